// The record line format that the server writes and tests read.
#include "HostRecord.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(HostRecord, AnyTextComesBackFromItsLine) {
  HostRecord record;
  record.kind = "SetStringValue";
  // The value carries tab, newline, backslash, carriage return and '=', every character a line or
  // field could break on. Both the field order and each text must survive the round trip.
  record.Add("path", "/Part/Package/PartList").Add("value", "a\tb\nc\\d\re=f").Add("empty", "");
  record.Add("count", 3).AddNumber("x", 0.1);
  std::string line = FormatHostRecord(record);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  HostRecord back;
  ASSERT_TRUE(ParseHostRecord(line, back));
  EXPECT_EQ(back.kind, "SetStringValue");
  EXPECT_EQ(back.fields, record.fields);
  EXPECT_EQ(back.Integer("count"), 3);
  EXPECT_EQ(back.Number("x"), 0.1);  // 17 digits read back exactly
  EXPECT_EQ(back.Get("missing"), "");
  EXPECT_FALSE(back.Has("missing"));
  // "value" does not hold an integer, so the default -7 is returned.
  EXPECT_EQ(back.Integer("value", -7), -7);
}

TEST(HostRecord, BrokenLinesAreRefused) {
  HostRecord record;
  // Refused lines: an empty line, an empty kind, a field without '=', and a trailing tab that
  // leaves an empty field.
  for (const char* line : {"", "\tpath=x", "GetVersion\tnoequals", "GetVersion\t"})
    EXPECT_FALSE(ParseHostRecord(line, record)) << line;
}

TEST(HostRecord, AFileIsReadInOrderAndFilteredByKind) {
  TempFolder folder;
  std::string path = folder.file("calls.txt");
  // CRLF and LF endings are mixed, "broken\t" must be dropped, and the last line has no newline at
  // all. Three records remain, in file order.
  ASSERT_TRUE(TempFolder::WriteFile(path, "GetVersion\tseq=1\r\nbroken\t\nFreeBinVar\tseq=2\nGetVersion\tseq=3"));
  std::vector<HostRecord> records = ReadHostRecords(path);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].kind, "FreeBinVar");
  std::vector<HostRecord> versions = HostRecordsOf(records, "GetVersion");
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(versions[1].Get("seq"), "3");
  // A file that does not exist reads as no records rather than failing.
  EXPECT_TRUE(ReadHostRecords(folder.file("none.txt")).empty());
}

}  // namespace
