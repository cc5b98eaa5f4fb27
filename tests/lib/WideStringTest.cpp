// WideString: construction, capacity, resize, copies and conversions.
#include "WideString.h"

#include <gtest/gtest.h>

#include <string.h>
#include <wchar.h>
#include <string>

namespace {

// The emoji takes four UTF-8 bytes and, with a 16-bit wchar_t, two wide units, so the capacity
// check below counts both units.
const char kUtf8Text[] = "Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac \xf0\x9f\x98\x80";
const wchar_t kWideText[] = L"Gr\u00f6\u00dfe \u20ac \U0001F600";

// Capacities count the terminator, so "abc" gives 4. The narrow buffer exists only after
// ToMultiByte, and its capacity, 5, is one more than "abc" and its terminator.
TEST(WideString, FromAnsiTextCapacityIsTheConvertedLength) {
  WideString text("abc", CP_ACP);
  EXPECT_EQ(4u, text.WideCapacity());
  EXPECT_STREQ(L"abc", text.GetWide());
  EXPECT_EQ(0u, text.NarrowCapacity());
  EXPECT_STREQ("abc", text.ToMultiByte(CP_ACP));
  EXPECT_EQ(5u, text.NarrowCapacity());
}

// An empty string holds a null wide pointer, yet ToMultiByte still returns an empty text rather
// than null.
TEST(WideString, Construction) {
  WideString empty;
  EXPECT_EQ(nullptr, empty.GetWide());
  EXPECT_STREQ("", empty.ToMultiByte(CP_ACP));

  // A size gives that many zeroed wide units; a size of 0 allocates nothing.
  WideString sized(10);
  ASSERT_NE(nullptr, sized.GetWide());
  EXPECT_EQ(10u, sized.WideCapacity());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(L'\0', sized.GetWide()[i]);
  EXPECT_EQ(nullptr, WideString((size_t)0).GetWide());

  WideString wide(L"wide");
  EXPECT_EQ(5u, wide.WideCapacity());
  EXPECT_STREQ(L"wide", wide.GetWide());
  const wchar_t* pointer = L"pointed";
  // This constructor takes the address of a pointer and copies the text it points to.
  WideString fromAddress(&pointer);
  EXPECT_STREQ(L"pointed", fromAddress.GetWide());

  // A null input of any kind leaves the wide pointer null.
  EXPECT_EQ(nullptr, WideString((const wchar_t*)nullptr).GetWide());
  EXPECT_EQ(nullptr, WideString((const char*)nullptr, CP_ACP).GetWide());
  EXPECT_EQ(nullptr, WideString((const char*)nullptr).GetWide());

  WideString fromStd(std::string("Gr\xf6\xdf" "e"), CP_ACP);
  EXPECT_STREQ(L"Gr\u00f6\u00dfe", fromStd.GetWide());
}

TEST(WideString, Utf8RoundTrip) {
  // Without a code page, narrow text is read as UTF-8, as the matching wide text shows.
  WideString text(kUtf8Text);
  EXPECT_STREQ(kWideText, text.GetWide());
  EXPECT_EQ(wcslen(kWideText) + 1, text.WideCapacity());
  EXPECT_STREQ(kUtf8Text, text.ToUtf8());
  EXPECT_EQ(std::string(kUtf8Text), text.ToStdString());
  EXPECT_STREQ(kUtf8Text, WideString(std::string(kUtf8Text), CP_UTF8).ToUtf8());
  // The ANSI code page has no emoji: it turns into its default character.
  std::string ansi = text.ToMultiByte(CP_ACP);
  // Only the first 8 bytes, up to the blank before the emoji, are compared, so whatever replaces
  // the emoji is not pinned down.
  EXPECT_EQ("Gr\xf6\xdf" "e \x80 ", ansi.substr(0, 8)) << ansi;
}

// Resize(0) fails with -1 and keeps both buffers: the wide text of 5 units and the narrow text of
// 6 bytes.
TEST(WideString, ResizeToZeroChangesNothing) {
  WideString text(L"keep");
  text.ToMultiByte(CP_ACP);
  EXPECT_EQ(-1, text.Resize(0));
  EXPECT_STREQ(L"keep", text.GetWide());
  EXPECT_EQ(5u, text.WideCapacity());
  EXPECT_EQ(6u, text.NarrowCapacity());
}

TEST(WideString, ResizeKeepsTheLeadingTextAndDropsTheNarrowText) {
  struct Case {
    size_t capacity;
    const wchar_t* text;
  };
  // A capacity keeps its first capacity - 1 characters and a terminator: 3 gives "ab", 7 fits
  // "abcdef" exactly, and 20 pads with zeros.
  const Case cases[] = {{1, L""}, {3, L"ab"}, {6, L"abcde"}, {7, L"abcdef"}, {20, L"abcdef"}};
  for (const Case& c : cases) {
    WideString text(L"abcdef");
    text.ToMultiByte(CP_ACP);
    EXPECT_EQ(0, text.Resize(c.capacity));
    EXPECT_EQ(c.capacity, text.WideCapacity());
    EXPECT_STREQ(c.text, text.GetWide());
    for (size_t i = wcslen(c.text); i < c.capacity; ++i) EXPECT_EQ(L'\0', text.GetWide()[i]);
    EXPECT_EQ(0u, text.NarrowCapacity());
  }
  // Resizing a string with no buffer gives a zeroed buffer, that is an empty text.
  WideString none;
  EXPECT_EQ(0, none.Resize(4));
  EXPECT_STREQ(L"", none.GetWide());
}

// Copying and assigning give each string its own wide buffer and a narrow buffer of the same
// capacity.
TEST(WideString, CopiesAreIndependent) {
  WideString original(L"text");
  const char* narrow = original.ToMultiByte(CP_ACP);
  WideString copy(original);
  WideString assigned;
  assigned = original;
  for (WideString* other : {&copy, &assigned}) {
    EXPECT_NE(original.GetWide(), other->GetWide());
    EXPECT_STREQ(L"text", other->GetWide());
    EXPECT_EQ(original.NarrowCapacity(), other->NarrowCapacity());
  }
  original.GetWide()[0] = L'n';
  EXPECT_STREQ(L"next", original.GetWide());
  EXPECT_STREQ(L"text", copy.GetWide());
  EXPECT_STREQ(L"text", assigned.GetWide());
  // The narrow text taken before the edit still reads "text": writing through GetWide does not
  // update an existing narrow text.
  EXPECT_STREQ("text", narrow);
  EXPECT_STREQ("text", copy.ToMultiByte(CP_ACP));

  WideString& self = assigned;
  // Assigning a string to itself keeps its text.
  assigned = self;
  EXPECT_STREQ(L"text", assigned.GetWide());
  assigned = WideString();
  EXPECT_EQ(nullptr, assigned.GetWide());
  EXPECT_EQ(0u, assigned.WideCapacity());
}

// AllocSysString copies the whole capacity, not just the text: 8 units, of which the six past "ab"
// are zero. An empty string gives null.
TEST(WideString, SysStringCopiesTheWholeBuffer) {
  WideString text(8);
  swprintf(text.GetWide(), text.WideCapacity(), L"%ls", L"ab");
  BSTR bstr = text.AllocSysString();
  ASSERT_NE(nullptr, bstr);
  EXPECT_EQ(8u, SysStringLen(bstr));
  EXPECT_STREQ(L"ab", bstr);
  for (int i = 2; i < 8; ++i) EXPECT_EQ(L'\0', bstr[i]);
  SysFreeString(bstr);
  EXPECT_EQ(nullptr, WideString().AllocSysString());
}

// Clear releases both the wide and the narrow text, and a later ToUtf8 gives an empty text.
TEST(WideString, ClearFreesBothTexts) {
  WideString text(L"abc");
  text.ToUtf8();
  text.Clear();
  EXPECT_EQ(nullptr, text.GetWide());
  EXPECT_EQ(0u, text.WideCapacity());
  EXPECT_EQ(0u, text.NarrowCapacity());
  EXPECT_STREQ("", text.ToUtf8());
}

}  // namespace
