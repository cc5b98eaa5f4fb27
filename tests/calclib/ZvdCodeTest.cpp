// Product codes expanded from code templates for one or two duct sizes, and
// product ids of records (fixtures/codes.txt and the sample's charset fixtures).
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "Fixtures.h"
#include "zvd_code.h"

using calclibtest::DataPath;
using calclibtest::FixtureDatabase;
using calclibtest::Record;

namespace {
// A first member of 0 is a round size that D fields read; 1 is a rectangular size read by B and H.
// Measures are in mm, as the cm and dm results below show.
const vntds kRound50 = {0, 50, 50};
const vntds kRound160 = {0, 160, 160};
const vntds kRound200 = {0, 200, 200};
const vntds kRect600x300 = {1, 600, 300};

struct Built {
  short code;
  std::string text;  // the whole output, blanks included
};

// The buffer is filled with '#' before the call, and exactly size characters are kept, blanks
// included. The check that out[size] is still '#' shows that nothing is written past the given
// size.
Built Build(const char* templateText, const vntds* size1, const vntds* size2 = nullptr, int size = 20) {
  char out[64];
  memset(out, '#', sizeof out);
  Built built;
  built.code = zvd_build_code_ds2(out, size, templateText, size1, size2);
  built.text.assign(out, size);
  EXPECT_EQ(out[size], '#') << "written beyond the output";
  return built;
}

// The builder pads its output with blanks and writes no terminator, so expected texts are
// blank-padded to the same size; text must not be longer than size.
std::string Padded(const std::string& text, int size = 20) { return text + std::string(size - text.size(), ' '); }
}  // namespace

TEST(ZvdCode, FieldsTakeTheSizesMeasures) {
  struct Case {
    const char* templateText;
    const vntds* size1;
    const vntds* size2;
    const char* text;
  };
  // A field is a letter, an optional selector, then optionally a width and a unit (mm, cm, dm).
  // The measure is divided toward zero and zero-padded to the width. For example, {D:2dm} of 160
  // mm gives 160/100 = 1, written "01". A value of 0 with no width writes nothing, but with width
  // 1 writes "0".
  const Case cases[] = {
      {"WGR {B:cm}x{H:cm}", &kRect600x300, nullptr, "WGR 60x30"},
      {"TSD-{D:3mm}", &kRound50, nullptr, "TSD-050"},
      {"TSD-{d:3mm}", &kRound50, nullptr, "TSD-050"},        // the letter in either case
      {"{D:2dm}", &kRound160, nullptr, "01"},                 // mm / 100 toward zero
      {"{D:cm}", &kRound160, nullptr, "16"},
      {"{D}", &kRound160, nullptr, "160"},                    // as stored, no width
      {"{D:}", &kRound160, nullptr, "160"},
      {"{D:4}", &kRound160, nullptr, "0160"},                 // width without a unit: mm
      {"{D:::mm}", &kRound160, nullptr, "160"},               // further colons are skipped
      {"{D1}-{D2}", &kRound200, &kRound160, "200-160"},
      {"{B9:cm}", &kRound200, &kRect600x300, "60"},           // selectors above 1 take size 2
      {"{D:cm}", &kRound50, nullptr, "5"},
      {"x{H:dm}y", &kRect600x300, nullptr, "x3y"},
      {"{D:dm}", &kRound50, nullptr, ""},                     // 0 without a width: nothing
      {"{D:1dm}", &kRound50, nullptr, "0"},
      {"plain", &kRound50, nullptr, "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateText);
    Built built = Build(c.templateText, c.size1, c.size2);
    EXPECT_EQ(built.code, 0);
    EXPECT_EQ(built.text, Padded(c.text));
  }
}

TEST(ZvdCode, TemplateErrorsKeepWhatWasWritten) {
  struct Case {
    const char* templateText;
    const vntds* size1;
    short code;
    const char* written;
  };
  // A failing field stops the build: the text written before it stays and the rest is blanks. -1
  // covers a measure the size lacks, such as D on a rectangle or B on a round size. -2 covers an
  // unknown letter or selector, -3 a field left open or a misspelt unit, -4 a width at the
  // template's end and -5 an unknown unit.
  const Case cases[] = {
      {"AB{", &kRound50, -1, "AB"},          {"AB-{D}", &kRect600x300, -1, "AB-"},
      {"AB-{B}", &kRound50, -1, "AB-"},      {"AB-{X}", &kRound50, -2, "AB-"},
      {"AB-{D;}", &kRound50, -2, "AB-"},     {"AB-{D12}", &kRound50, -2, "AB-"},
      {"AB-{D", &kRound50, -3, "AB-"},       {"AB-{D:", &kRound50, -3, "AB-"},
      {"AB-{D:3mm", &kRound50, -3, "AB-"},   {"AB-{D:mmx}", &kRound50, -3, "AB-"},
      {"AB-{D:3m", &kRound50, -3, "AB-"},    {"AB-{D:3", &kRound50, -4, "AB-"},
      {"AB-{D:3xx}", &kRound50, -5, "AB-"},  {"{D}-{D:km}", &kRound50, -5, "50-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateText);
    Built built = Build(c.templateText, c.size1);
    EXPECT_EQ(built.code, c.code);
    EXPECT_EQ(built.text, Padded(c.written));
  }
}

// A size that a field selects but that was not given is an error, not a read
// through a null pointer.
TEST(ZvdCode, MissingSizeIsAnError) {
  // A field selecting an absent size returns -1 after the text before it, while a template with no
  // fields needs no size.
  Built first = Build("AB-{D}", nullptr, &kRound50);
  EXPECT_EQ(first.code, -1);
  EXPECT_EQ(first.text, Padded("AB-"));
  Built second = Build("{D}-{D2}", &kRound50, nullptr);
  EXPECT_EQ(second.code, -1);
  EXPECT_EQ(second.text, Padded("50-"));
  EXPECT_EQ(Build("plain", nullptr, nullptr).code, 0);
}

TEST(ZvdCode, OutputIsCutAndNeverTerminated) {
  // With size 16, template text past the sixteenth character is dropped. A field is cut mid-value
  // ("050" at position 14 leaves "05"), and a field starting at or past the end is never parsed,
  // so {X} causes no -2.
  Built cut = Build("ABCDEFGHIJ-{D:3mm}-KLMNOPQRSTUVWXYZ", &kRound50, nullptr, 16);
  EXPECT_EQ(cut.code, 0);
  EXPECT_EQ(cut.text, "ABCDEFGHIJ-050-K");
  Built field = Build("ABCDEFGHIJKLMN{D:3mm}", &kRound50, nullptr, 16);
  EXPECT_EQ(field.text, "ABCDEFGHIJKLMN05");
  // A field beyond the output is never read.
  EXPECT_EQ(Build("ABCDEFGHIJKLMNOP{X}", &kRound50, nullptr, 16).code, 0);

  // The fixed form writes exactly 30 blank-padded characters with no terminator, leaving fixed[30]
  // untouched.
  char fixed[32];
  memset(fixed, '#', sizeof fixed);
  EXPECT_EQ(zvd_build_code_ds(fixed, "TSD-{D:3mm}", &kRound50, nullptr), 0);
  EXPECT_EQ(std::string(fixed, 30), Padded("TSD-050", 30));
  EXPECT_EQ(fixed[30], '#');
}

TEST(ZvdCode, WideTemplatesGoThroughUtf8) {
  wchar_t out[300];
  wmemset(out, L'#', 300);
  // The wide form terminates its result and trims trailing blanks. Up to its size of 12 it writes
  // zeros after the text, so out[11] is 0 and out[12] keeps its '#'.
  EXPECT_EQ(zvd_build_code_dsw2(out, 12, L"\u00c4\u03a9-{D:3mm}  ", &kRound50, nullptr), 0);
  EXPECT_EQ(std::wstring(out), L"\u00c4\u03a9-050");
  EXPECT_EQ(out[11], L'\0');
  EXPECT_EQ(out[12], L'#');  // cleared over its own width only

  EXPECT_EQ(zvd_build_code_dsw2(out, 5, L"WGR {B:cm}x{H:cm}", &kRect600x300, nullptr), 0);
  EXPECT_EQ(std::wstring(out), L"WGR ");  // the code without trailing blanks, cut to size - 1
  EXPECT_EQ(zvd_build_code_dsw2(out, 40, L"AB-{D}", &kRect600x300, nullptr), -1);
  EXPECT_EQ(std::wstring(out), L"AB-");

  wmemset(out, L'#', 300);
  // The size-less wide form clears all 256 characters after the code.
  EXPECT_EQ(zvd_build_code_dsw(out, L"\u00c4-{D:cm}", &kRound200, nullptr), 0);
  EXPECT_EQ(std::wstring(out), L"\u00c4-20");
  for (int i = 4; i < 256; ++i) ASSERT_EQ(out[i], L'\0') << i;
}

TEST(ZvdProductId, ExpandedTemplateOrObjectId) {
  FixtureDatabase fixture("codes.zvd");
  ASSERT_TRUE(fixture.ok());
  struct Case {
    const char* id;
    const vntds* size1;
    const vntds* size2;
    const char* productId;
  };
  // When the record's template fails, or it has none or a broken one, the record's own id is
  // returned instead. A missing second size counts as a zero size, so its field writes nothing.
  const Case cases[] = {
      {"CODE-ROUND", &kRound50, nullptr, "TSD-050"},
      {"CODE-RECT", &kRect600x300, nullptr, "WGR 60x30"},
      {"CODE-TWO", &kRound200, &kRound160, "RED-200-160"},
      {"CODE-TWO", &kRound200, nullptr, "RED-200-"},      // no second size: a zero size
      {"CODE-RECT", &kRound200, nullptr, "CODE-RECT"},     // the template fails: the id
      {"CODE-ROUND", nullptr, nullptr, "CODE-ROUND"},
      {"CODE-BROKEN", &kRound50, nullptr, "CODE-BROKEN"},
      {"CODE-NONE", &kRound50, nullptr, "CODE-NONE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Record rec(fixture.db(), "ASD", c.id);
    ASSERT_TRUE(rec);
    char out[40];
    memset(out, '#', sizeof out);
    // All three forms (sized narrow, fixed narrow and sized wide) must give the same id for each
    // case.
    EXPECT_EQ(zvd_build_productId_ds2(fixture.db(), out, 40, rec.get(), c.size1, c.size2), 0);
    EXPECT_STREQ(out, c.productId);
    memset(out, '#', sizeof out);
    EXPECT_EQ(zvd_build_productId_ds(fixture.db(), out, rec.get(), c.size1, c.size2), 0);
    EXPECT_STREQ(out, c.productId);
    wchar_t wide[300];
    EXPECT_EQ(zvd_build_productId_dsw2(fixture.db(), wide, 300, rec.get(), c.size1, c.size2), 0);
    EXPECT_EQ(std::wstring(wide), std::wstring(c.productId, c.productId + strlen(c.productId)));
  }

  // Long codes: cut at the output, 30 characters for the fixed form.
  Record longCode(fixture.db(), "ASD", "CODE-LONG");
  char out[64];
  // The sized narrow form keeps size − 1 = 11 characters plus a terminator. The fixed forms stop
  // at 30 characters, and the sized wide form with 300 keeps the whole code.
  EXPECT_EQ(zvd_build_productId_ds2(fixture.db(), out, 12, longCode.get(), &kRound50, nullptr), 0);
  EXPECT_STREQ(out, "LONG-012345");
  EXPECT_EQ(zvd_build_productId_ds(fixture.db(), out, longCode.get(), &kRound50, nullptr), 0);
  EXPECT_STREQ(out, "LONG-0123456789012345678901234");
  wchar_t wide[300];
  EXPECT_EQ(zvd_build_productId_dsw(fixture.db(), wide, longCode.get(), &kRound50, nullptr), 0);
  EXPECT_EQ(std::wstring(wide), L"LONG-0123456789012345678901234");
  EXPECT_EQ(zvd_build_productId_dsw2(fixture.db(), wide, 300, longCode.get(), &kRound50, nullptr), 0);
  EXPECT_EQ(std::wstring(wide), L"LONG-0123456789012345678901234567890123456789-50");

  // An ANSI database: its bytes in the ANSI code page.
  Record latin(fixture.db(), "ASD", "CODE-LATIN");
  EXPECT_EQ(zvd_build_productId_dsw(fixture.db(), wide, latin.get(), &kRound50, nullptr), 0);
  EXPECT_EQ(std::wstring(wide), L"\u00c4R-50");
}

TEST(ZvdProductId, WideIdsByTheDatabasesCharset) {
  FixtureDatabase utf8(DataPath("fixtures\\hdr-charset-utf8.zvd"));
  ASSERT_TRUE(utf8.ok());
  // In the UTF-8 database the record id is itself stored as UTF-8 bytes, and the wide id decodes
  // them to one Ü.
  Record dus(utf8.db(), "ASD", "D\xc3\x9cS-200");
  ASSERT_TRUE(dus);
  wchar_t wide[256];
  EXPECT_EQ(zvd_build_productId_dsw(utf8.db(), wide, dus.get(), &kRound200, nullptr), 0);
  EXPECT_EQ(std::wstring(wide), L"D\u00dcS-200");

  FixtureDatabase other(DataPath("fixtures\\hdr-charset-5.zvd"));
  ASSERT_TRUE(other.ok());
  Record cdr(other.db(), "ASD", "CDR-160");
  ASSERT_TRUE(cdr);
  wmemset(wide, L'#', 256);
  // For this database the wide form returns an empty string with all 256 characters zeroed, while
  // the narrow form still gives the id.
  EXPECT_EQ(zvd_build_productId_dsw2(other.db(), wide, 256, cdr.get(), &kRound160, nullptr), 0);
  EXPECT_EQ(std::wstring(wide), L"");
  for (wchar_t c : wide) ASSERT_EQ(c, L'\0');
  char narrow[40];
  EXPECT_EQ(zvd_build_productId_ds(other.db(), narrow, cdr.get(), &kRound160, nullptr), 0);
  EXPECT_STREQ(narrow, "CDR-160");
}
