// The project description as the import reads it: parsed with its white
// space kept, refused when it nests too deeply, and checked whole (every
// block's items) before anything of it is imported.
#include "ProjectDescription.h"
#include "ProjectSample.h"

#include <ticpp.h>
#include <tinyxml.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace project_sample;

// Elements "a" nested depth levels deep.
std::string Nested(int depth) {
  // Writes the opening tags, then the closing ones, so depth 2 gives "<a><a></a></a>": depth
  // levels of nesting and no text.
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  return text;
}

// Parse errors are thrown here and not caught, so every text given to Check must parse; an empty
// string back means the description is accepted.
std::string Check(const std::string& text) {
  ticpp::Document document;
  ParseProjectDescription(text, document);
  return CheckProjectDescription(document);
}

// Each case changes one thing in a valid description. The expected text is the first problem the
// check finds, with blocks and items counted from 1; an empty text means the import would take it.
TEST(ProjectDescriptionCheck, FindsTheFirstThingTheImportWouldMiss) {
  struct Case {
    const char* name;
    std::string text;
    std::string problem;
  };
  // Two blocks, each holding an item of every kind, so the check has to walk past the first block.
  const std::string good = Project(AllKinds() + AllKinds());
  // A product_id that holds an element and no text counts as empty. A device class that begins
  // with a known one, as dExtractTypeB does, is accepted, and so are empty svdparams and a text
  // item with no text.
  const Case cases[] = {
      {"every kind in two blocks", good, ""},
      {"no block", "<project/>", ""},
      {"an empty block", Project("<block/>"), ""},
      {"root of another name", "<projekt>" + AllKinds() + "</projekt>",
       "Unknown element projekt in the project description"},
      {"another element beside the blocks", Project(AllKinds() + "<notes>x</notes>"),
       "Unknown element notes in the project description"},
      {"an item of unknown type", Project(Block(kHood + "<pipe/>")), "Block 1, item 2: unknown item type pipe"},
      {"hood without svdparams", Project(Block(Replaced(kHood, "<svdparams>L=1200;</svdparams>", ""))),
       "Block 1, item 1 (hood): no svdparams"},
      {"hood with an empty product id", Project(Block(Replaced(kHood, "H1-1200", ""))),
       "Block 1, item 1 (hood): product_id is empty"},
      {"hood product id holding an element", Project(Block(Replaced(kHood, "H1-1200", "<b/>"))),
       "Block 1, item 1 (hood): product_id is empty"},
      {"light without normal", Project(Block(Replaced(kLight, " normal=\"0 0 1\"", ""))),
       "Block 1, item 1 (light): no attribute normal"},
      {"light without wlx_class_id", Project(Block(Replaced(kLight, "<wlx_class_id>110</wlx_class_id>", ""))),
       "Block 1, item 1 (light): no wlx_class_id"},
      {"device without airflow", Project(Block(Replaced(kDevice, "<airflow_ls>25.000</airflow_ls>", ""))),
       "Block 1, item 1 (device): no airflow_ls"},
      {"device without position", Project(Block(Replaced(kDevice, "position=\"0 0 0\" ", ""))),
       "Block 1, item 1 (device): no attribute position"},
      {"hood with empty svdparams", Project(Block(Replaced(kHood, "L=1200;", ""))), ""},
      {"text without its text", Project(Block(Replaced(kText, "53W    53W", ""))), ""},
      {"device of a class the import does not know", Project(Block(Replaced(kDevice, "dSupplyType", "dSilencerType"))),
       "Block 1, item 1 (device): unknown device class dSilencerType"},
      {"device of a class beginning with a known one", Project(Block(Replaced(kDevice, "dSupplyType", "dExtractTypeB"))),
       ""},
      {"text without height", Project(Block(Replaced(kText, " height=\"250\"", ""))),
       "Block 1, item 1 (text): no attribute height"},
      {"mtext without flow direction", Project(Block(Replaced(kMText, " flowdirection=\"5\"", ""))),
       "Block 1, item 1 (mtext): no attribute flowdirection"},
      {"the second block's last item", Project(AllKinds() + Block(kHood + Replaced(kMText, " width=\"0\"", ""))),
       "Block 2, item 2 (mtext): no attribute width"},
  };
  // The case name is printed on failure, since all cases share one loop.
  for (const Case& c : cases) EXPECT_EQ(Check(c.text), c.problem) << c.name;
}

// A default-constructed document has no root element, which the check reports as a problem instead
// of failing on it.
TEST(ProjectDescriptionCheck, ADocumentWithoutElementsHasNoRoot) {
  ticpp::Document document;
  EXPECT_EQ(CheckProjectDescription(document), "The project description holds no element");
}

// TinyXML's white-space condensing is a process-wide setting; the parse must keep runs of blanks
// under either value and leave the setting as it found it.
TEST(ProjectDescriptionParse, KeepsRunsOfBlanksAndPutsTheSettingBack) {
  for (bool condensed : {true, false}) {
    TiXmlBase::SetCondenseWhiteSpace(condensed);
    ticpp::Document document;
    // Two texts that condensing would shorten: one with four blanks in the middle, one with two
    // leading blanks.
    ParseProjectDescription(Project(Block(kText + "<text>  two  leading</text>")), document);
    ticpp::Element block = document.FirstChildElement().FirstChildElement("block");
    ticpp::Element first = block.FirstChildElement("text");
    EXPECT_EQ(first.GetText(), "53W    53W");
    EXPECT_EQ(first.NextSiblingElement("text").GetText(), "  two  leading");
    EXPECT_EQ(TiXmlBase::IsWhiteSpaceCondensed(), condensed);
  }
  // Set back to true, TinyXML's default, so the tests that follow see the usual setting.
  TiXmlBase::SetCondenseWhiteSpace(true);
}

TEST(ProjectDescriptionParse, RefusesBrokenAndDeepTextsWithTheirReason) {
  struct Case {
    const char* name;
    std::string text;
    std::string reason;  // the beginning of the exception's text
  };
  // The depth cases show the limit: 64 levels parse, 65 are refused, and 100000 are refused with
  // the same reason rather than failing some other way. A document type written in small letters
  // is refused too.
  const Case cases[] = {
      {"empty", "", "XML parse error"},
      {"cut short", Project(AllKinds()).substr(0, 120), "XML parse error"},
      {"end tag of another name", "<project><block></blocx></project>", "XML parse error"},
      {"65 levels", Nested(65), "The project description nests too deeply."},
      {"document type", "<!DOCTYPE project>" + Project(AllKinds()),
       "The project description holds a document type declaration (<!DOCTYPE>), which project files never hold."},
      {"document type in small letters", "<!doctype project>" + Project(AllKinds()),
       "The project description holds a document type declaration (<!DOCTYPE>)"},
      {"entity declaration", "<!DOCTYPE project [<!ENTITY a \"aaaaaaaaaa\">]>" + Project(Block(Replaced(kText, "53W", "&a;"))),
       "The project description holds an entity declaration (<!ENTITY>), which project files never hold."},
      {"100000 levels", Nested(100000), "The project description nests too deeply."},
  };
  for (const Case& c : cases) {
    // Read before each case, so the check after it finds the setting put back even when the parse
    // throws.
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    ticpp::Document document;
    try {
      ParseProjectDescription(c.text, document);
      // Reaching this line means the text was accepted, which every case here expects not to
      // happen.
      ADD_FAILURE() << c.name << ": parsed";
    } catch (const ticpp::Exception& e) {
      // Only the beginning of the message is compared, so a reason can be given shortened, as in
      // the small-letters case.
      EXPECT_EQ(std::string(e.what()).substr(0, c.reason.size()), c.reason) << c.name << ": " << e.what();
    }
    EXPECT_EQ(TiXmlBase::IsWhiteSpaceCondensed(), condensed) << c.name;
  }
}

TEST(ProjectDescriptionParse, DeclarationsWrittenAsTextAreText) {
  ticpp::Document document;
  // Declarations escaped as entities are plain text: they pass the check, and GetText returns them
  // decoded.
  ParseProjectDescription(Project(Block(Replaced(kText, "53W    53W", "&lt;!DOCTYPE x&gt; &lt;!ENTITY y&gt;"))), document);
  EXPECT_EQ(CheckProjectDescription(document), "");
  EXPECT_EQ(document.FirstChildElement().FirstChildElement().FirstChildElement().GetText(),
            "<!DOCTYPE x> <!ENTITY y>");
}

// Every number the import reads: one that is no number or beyond its limit
// refuses the description, naming the block, the item, the value and its text.
TEST(ProjectDescriptionCheck, NamesTheFirstNumberOutsideItsRule) {
  struct Case {
    const char* name;
    std::string text;
    std::string problem;
  };
  // Values that do not read as finite numbers are refused as no number: NaN, inf, and 1e400, which
  // is beyond the range of a double. A finite value past its limit is out of range instead: 1e308
  // as a rotation exceeds 4 pi (about 12.57), and 1e300 exceeds the svdparams bound of 1e12.
  const Case cases[] = {
      {"hood position", Project(Block(Replaced(kHood, "1.00000 2.00000 0.00000", "NaN 2.00000 0.00000"))),
       "Block 1, item 1 (hood): position \"NaN 2.00000 0.00000\" is not three decimal numbers"},
      {"hood model at 1e300", Project(Block(Replaced(kHood, "L=1200;", "L=1e300;"))),
       "Block 1, item 1 (hood): svdparams entry \"L=1e300\" is out of range (within +-1e12)"},
      {"light normal", Project(Block(kHood + Replaced(kLight, "normal=\"0 0 1\"", "normal=\"0 0 0\""))),
       "Block 1, item 2 (light): normal \"0 0 0\" is not a unit vector"},
      {"device airflow", Project(AllKinds() + Block(Replaced(kDevice, "25.000", "NaN"))),
       "Block 2, item 1 (device): airflow_ls \"NaN\" is not a decimal number"},
      {"device grille angle", Project(Block(Replaced(kDevice, "<rotation_angle>0<", "<rotation_angle>abc<"))),
       "Block 1, item 1 (device): rotation_angle \"abc\" is not a decimal number"},
      {"device placement at infinity", Project(Block(Replaced(kDevice, "position=\"0 0 0\"", "position=\"inf 0 0\""))),
       "Block 1, item 1 (device): position \"inf 0 0\" is not three decimal numbers"},
      {"text height", Project(Block(Replaced(kText, "height=\"250\"", "height=\"NaN\""))),
       "Block 1, item 1 (text): height \"NaN\" is not a decimal number"},
      {"text rotation", Project(Block(Replaced(kText, "rotation=\"0\"", "rotation=\"1e308\""))),
       "Block 1, item 1 (text): rotation \"1e308\" is out of range (within two turns either way, +-4 pi radians)"},
      {"mtext width", Project(Block(Replaced(kMText, "width=\"0\"", "width=\"1e400\""))),
       "Block 1, item 1 (mtext): width \"1e400\" is not a decimal number"},
      {"mtext attachment", Project(Block(Replaced(kMText, "attachment=\"1\"", "attachment=\"\""))),
       "Block 1, item 1 (mtext): attachment \"\" is not a whole number"},
  };
  // Each case expects only the first problem, naming its block, item, value and text.
  for (const Case& c : cases) EXPECT_EQ(Check(c.text), c.problem) << c.name;
}

// 64 levels are the most the parse takes. The check then finds a root named a instead of project
// and names it.
TEST(ProjectDescriptionParse, SixtyFourLevelsAreParsed) {
  ticpp::Document document;
  ParseProjectDescription(Nested(64), document);
  EXPECT_EQ(CheckProjectDescription(document), "Unknown element a in the project description");
}

}  // namespace
