/*
 * Builds sample databases and dictionaries from source text for the database tests, reads and
 * writes whole files, and formats a record's class and id as one key. buildFromSource parses the
 * source once. It puts the records into a store with the parsed declarations and writes that store
 * to the database path. When a dictionary path is given, it writes a second store of kind
 * Dictionary with the same declarations and no records. Failures are reported through ADD_FAILURE,
 * so the test is marked failed but keeps running, and the caller gets false.
 */
#include "VelmoFixture.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include "SourceText.h"
#include "Store.h"

namespace velmotest {

// Nothing is written when parsing or assigning fails; when the database file cannot be written,
// the dictionary is not attempted either.
bool buildFromSource(const std::string& source, const std::string& zvdPath, const std::string& wlxPath) {
  velmo::Source parsed;
  std::string error;
  if (!velmo::readSourceText(source, "test", parsed, &error)) {
    ADD_FAILURE() << error;
    return false;
  }
  velmo::Store store;
  store.declarations = parsed.declarations;
  if (!store.assign(parsed.records, &error)) {
    ADD_FAILURE() << error;
    return false;
  }
  velmo::Buffer bytes = store.serialize();
  if (!writeBytes(zvdPath, std::string(bytes.begin(), bytes.end()))) return false;
  if (!wlxPath.empty()) {
    velmo::Store dictionary;
    // The dictionary store gets only the declarations; its records stay empty.
    dictionary.kind = velmo::FileKind::Dictionary;
    dictionary.declarations = parsed.declarations;
    bytes = dictionary.serialize();
    if (!writeBytes(wlxPath, std::string(bytes.begin(), bytes.end()))) return false;
  }
  return true;
}

std::string readBytes(const std::string& path) {
  std::string out;
  // A failed read returns an empty string, so a missing file and an empty file look the same to
  // callers.
  if (!TempFolder::ReadFile(path, out)) out.clear();
  return out;
}

bool writeBytes(const std::string& path, const std::string& bytes) {
  if (TempFolder::WriteFile(path, bytes)) return true;
  ADD_FAILURE() << "cannot write " << path;
  return false;
}

std::string keyOf(xvdb db, xvrec rec) {
  // Both buffers start zeroed, so the class text is terminated whenever xvgetID fills at most
  // three characters.
  char cls[4] = {};
  char id[31] = {};
  // A record whose id cannot be read gives "?", which makes a key comparison fail instead of using
  // unset buffers.
  if (xvgetID(db, rec, cls, id) != XV_OK) return "?";
  // The conversion writes its result back into the same buffer it reads from.
  xvobjIDtosz(db, id, id);
  return std::string(cls) + ":" + id;
}

// Each class line is a three-character code and a name. Each attribute line is a number, a layout
// of one or more comma-separated fields, and a name.
const char* const kDictionarySource =
    "class 000 dFileHeader\n"
    "class 110 dLightType\n"
    "class AED dExtractType\n"
    "class ASD dSupplyType\n"
    "class OTP dHoodType\n"
    "class SVD dModelType\n"
    "class ZZZ aSymbolOfExactly24Chars_\n"
    "\n"
    "attribute 1049 i16 charset\n"
    "attribute 1110 i16 shape\n"
    "attribute 1150 i16 kind\n"
    "attribute 1302 f32 size_exponent\n"
    "attribute 1503 text vendor\n"
    "attribute 1505 text code\n"
    "attribute 1525 text model\n"
    "attribute 1562 text code_utf8\n"
    "attribute 1604 id members\n"
    "attribute 1650 i16,i16,i16,f32,f32,f32,f32 duct\n"
    "attribute 1653 f32,f32,u8[8] sound\n"
    "attribute 1660 char[6],f32,f32 keyed_throw\n";

// The records include wildcard ids, a text in UTF-8 and one in a single-byte code page, a model
// block closed by END, and two OTP ids that differ only by blank or dash.
const char* const kSampleRecords =
    "record OTP \"HMW-*\"\n"
    "  1150 = 2\n"
    "  1604 = \"HMW-1000\" \"HMW-1500\"\n"
    "record 000 \"FILEHEADER\"\n"
    "  1049 = 2\n"
    "  1503 = \"Kerlo\"\n"
    "record ASD \"CDR-125\"\n"
    "  1110 = 101 125 250 300 40\n"
    "  1505 = \"CDR 125\"\n"
    "  1562 = \"CDR \xC3\x98" "125\"\n"  // U+00D8 in UTF-8
    "  1650 = (101 125 0 18.5 61 5 150)\n"
    "  1653 = (18.5 5 30 28 26 24 22 19 14 8) (61 150 50 48 46 44 42 39 34 28)\n"
    "  1660 = (\"1\" 20 1.5) (\"2\" 40 2.5)\n"
    "record ASD \"CDR-*\"\n"
    "  1150 = 2\n"
    "  1604 = \"CDR-125\"\n"
    "record AED \"EVD-100\"\n"
    "  1505 = \"EVD \xD8" "100\"\n"  // U+00D8 in code page 1252
    "record 110 \"LHR-600\"\n"
    "  1525 = \"SV-LIGHT\"\n"
    "record SVD \"SV-LIGHT\"\n"
    "  model <<END\n"
    "box L=600 W=600 H=80\n"
    "END\n"
    "record OTP \"HMW-1000\"\n"
    "  1503 = \"Kerlo\"\n"
    "record OTP \"HMW 1000\"\n"
    "  1503 = \"blank, not dash\"\n";

}  // namespace velmotest

namespace velmotest {
// The order is ascending byte order of the key: digits before letters for classes, and within OTP,
// blank (0x20) before '*' (0x2A) before '1' (0x31). Class ZZZ has no records and does not appear.
const char* const kSampleOrder[] = {"000:FILEHEADER", "110:LHR-600", "AED:EVD-100", "ASD:CDR-*",
                                    "ASD:CDR-125",    "OTP:HMW 1000", "OTP:HMW-*",   "OTP:HMW-1000",
                                    "SVD:SV-LIGHT"};
// Derived from the array, so it is 9 and follows any change to kSampleOrder.
const int kSampleCount = int(sizeof kSampleOrder / sizeof kSampleOrder[0]);

// The added newline keeps the dictionary's last line apart from the first record line.
std::string sampleSource() { return std::string(kDictionarySource) + "\n" + kSampleRecords; }
}  // namespace velmotest
