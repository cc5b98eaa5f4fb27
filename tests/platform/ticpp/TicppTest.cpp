// ticpp: lookups and their error texts, typed values, escaping and round trips.
#include <ticpp.h>

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>
#include <string>
#include <vector>

namespace {

// A shared record with numeric and text attributes, an entity in a text, an empty element and one
// with only a child element, so each kind of lookup error can be reached.
const char kRecord[] =
    "<hood id=\"H1\" height=\"2350.5\" count=\"3\">"
    "<wlx_class_id>KHM</wlx_class_id>"
    "<product_id>A&amp;B</product_id>"
    "<svdparams></svdparams>"
    "<fk_model><x/></fk_model>"
    "</hood>";

// The returned handle points into the document's tree. Parse throws on bad text, and
// FirstChildElement throws when there is no element.
ticpp::Element ParseRoot(ticpp::Document& document, const std::string& text) {
  document.Parse(text);
  return document.FirstChildElement();
}

// Only ticpp::Exception is caught, so any other exception fails the test. An action that throws
// nothing gives the marker text.
std::string ThrownText(void (*action)()) {
  try {
    action();
  } catch (const ticpp::Exception& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

TEST(TicppLookup, ReadsChildTextsAndTypedAttributes) {
  ticpp::Document document;
  ticpp::Element hood = ParseRoot(document, kRecord);
  EXPECT_EQ("hood", hood.Value());
  EXPECT_EQ("KHM", hood.FirstChildElement("wlx_class_id").GetText());
  // The entity is decoded when the text is read.
  EXPECT_EQ("A&B", hood.FirstChildElement("product_id").GetText());
  double height = 0;
  hood.GetAttribute("height", &height);
  EXPECT_DOUBLE_EQ(2350.5, height);
  int count = 0;
  hood.GetAttribute("count", &count);
  EXPECT_EQ(3, count);
  EXPECT_EQ("H1", hood.GetAttribute("id"));
  // The one-argument form gives an empty text for a missing attribute, while the typed form
  // throws, as the next test shows.
  EXPECT_EQ("", hood.GetAttribute("absent"));
  // A missing attribute gives the default, here 1.
  EXPECT_EQ(1, hood.GetAttributeOrDefault("IHoodType", 1));
}

TEST(TicppLookup, MissingRequiredPiecesThrowWithNames) {
  struct Case {
    void (*action)();
    const char* text;
  };
  // Each action is a lambda without captures so that it converts to the plain function pointer,
  // and each builds its own document.
  const Case cases[] = {
      {[] {
         ticpp::Document d;
         ParseRoot(d, kRecord).FirstChildElement("family_id");
       },
       "Element 'hood' has no child element 'family_id'"},
      {[] {
         ticpp::Document d;
         ParseRoot(d, "<a/>").FirstChildElement();
       },
       "Element 'a' has no child element"},
      {[] {
         ticpp::Document d;
         int v;
         ParseRoot(d, kRecord).GetAttribute("IHoodType", &v);
       },
       "Element 'hood' has no attribute 'IHoodType'"},
      {[] {
         ticpp::Document d;
         // svdparams is empty, so the throwing GetText fails, while GetText(false) gives an empty
         // text instead.
         ParseRoot(d, kRecord).FirstChildElement("svdparams").GetText();
       },
       "Element 'svdparams' has no text"},
      {[] {
         ticpp::Document d;
         int v;
         // H1 is not a number, and the message quotes the value found.
         ParseRoot(d, kRecord).GetAttribute("id", &v);
       },
       "Attribute 'id' of element 'hood' is not a valid value: 'H1'"},
      {[] {
         ticpp::Document d;
         ParseRoot(d, kRecord).FirstChildElement("wlx_class_id").NextSiblingElement("none");
       },
       "Element 'wlx_class_id' has no next sibling element 'none'"},
      {[] {
         ticpp::Document d;
         d.FirstChildElement();
       },
       "Document has no element"},
      {[] { ticpp::Element().GetText(); }, "Null element"},
  };
  // Whole texts are compared, so any change of wording fails here.
  for (const Case& c : cases) EXPECT_EQ(c.text, ThrownText(c.action));
}

TEST(TicppLookup, NonThrowingFormsGiveNullOrEmpty) {
  ticpp::Document document;
  ticpp::Element hood = ParseRoot(document, kRecord);
  // With false, a lookup that would throw gives a null element instead.
  EXPECT_TRUE(hood.FirstChildElement("family_id", false).IsNull());
  EXPECT_EQ("", hood.FirstChildElement("svdparams").GetText(false));
  int value = 7;
  // value keeps 7, because nothing is written when the attribute is absent.
  hood.GetAttribute("missing", &value, false);
  EXPECT_EQ(7, value);
  // fk_model is hood's last child element.
  EXPECT_TRUE(hood.FirstChildElement("fk_model").NextSiblingElement(false).IsNull());
  // The root element's parent is the document, which Parent returns as a null Element.
  EXPECT_TRUE(hood.Parent().IsNull());
}

TEST(TicppParse, ErrorTextNamesTheProblemAndPlace) {
  ticpp::Document document;
  try {
    // The mismatched closing tag is on the second line, so the place given is row 2.
    document.Parse("<a>\n<b></a>");
    FAIL() << "no exception";
  } catch (const ticpp::Exception& e) {
    std::string text = e.what();
    EXPECT_EQ(0u, text.find("XML parse error: ")) << text;
    EXPECT_NE(std::string::npos, text.find("row 2")) << text;
  }
  EXPECT_THROW(document.Parse(""), ticpp::Exception);
  EXPECT_THROW(document.Parse("not xml"), ticpp::Exception);
  // With false, a malformed text does not throw.
  EXPECT_NO_THROW(document.Parse("<a><b></a>", false));
}

TEST(TicppParse, ParseReplacesEarlierContent) {
  ticpp::Document document;
  document.Parse("<first/>");
  // The second Parse replaces the first tree, so second is the only root element left.
  document.Parse("<second/>");
  EXPECT_EQ("second", document.FirstChildElement().Value());
  EXPECT_TRUE(document.FirstChildElement().NextSiblingElement(false).IsNull());
}

TEST(TicppValues, NumbersHaveSixSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // Six significant digits: 1234567 needs seven, so it is rounded to 1.23457e+06, and 3.14159265
  // is cut to 3.14159. 2350 prints without a point.
  const Case cases[] = {{2350, "2350"}, {2350.25, "2350.25"}, {0.1, "0.1"},
                        {-12.5, "-12.5"}, {1234567, "1.23457e+06"}, {3.14159265, "3.14159"}};
  ticpp::Element element("device");
  for (const Case& c : cases) {
    // Setting the same attribute again replaces its value on each round.
    element.SetAttribute("AdjustHeight_mm", c.value);
    EXPECT_EQ(c.text, element.GetAttribute("AdjustHeight_mm"));
  }
  element.SetAttribute("n", 42);
  EXPECT_EQ("42", element.GetAttribute("n"));
  element.SetText(2350.25);
  // 2350.25 has six significant digits, so it survives the text round trip exactly.
  EXPECT_EQ(2350.25, element.GetTextOrDefault(0.0));
}

TEST(TicppValues, NumbersMustBeWhole) {
  ticpp::Element element("e");
  // An empty text, letters before or after the digits, and a blank between digits all throw.
  const char* bad[] = {"", "12x", "x12", "1 2"};
  for (const char* text : bad) {
    element.SetAttribute("v", text);
    int value = 0;
    EXPECT_THROW(element.GetAttribute("v", &value), ticpp::Exception) << text;
  }
  // Blanks around the digits are accepted when the value is read as a number.
  element.SetAttribute("v", " 12 ");
  EXPECT_EQ(12, element.GetAttributeOrDefault("v", 0));
  // A text attribute is read as it is, blanks included.
  std::string text;
  element.GetAttribute("v", &text);
  EXPECT_EQ(" 12 ", text);
}

TEST(TicppValues, NewAttributesGoBehindAndExistingAreReplacedInPlace) {
  ticpp::Document document;
  ticpp::Element hood = ParseRoot(document, "<hood a=\"1\" b=\"2\"/>");
  hood.SetAttribute("c", 3);
  hood.SetAttribute("a", "x");
  // c goes behind the existing attributes and a keeps its place. The print puts a blank before
  // "/>".
  EXPECT_EQ("<hood a=\"x\" b=\"2\" c=\"3\" />", hood.ToString());
  hood.RemoveAttribute("b");
  EXPECT_FALSE(hood.HasAttribute("b"));
  EXPECT_EQ("<hood a=\"x\" c=\"3\" />", hood.ToString());
}

TEST(TicppValues, SetTextReplacesTextAndKeepsChildren) {
  ticpp::Document document;
  ticpp::Element root = ParseRoot(document, "<r>old<c/></r>");
  root.SetText("new");
  // The text node is replaced in place, ahead of the child.
  EXPECT_EQ("<r>new<c /></r>", root.ToString());
  // This element has no text node, so SetText adds one and keeps child c.
  ticpp::Element bare = ParseRoot(document, "<r><c/></r>");
  bare.SetText("t");
  EXPECT_EQ("t", bare.GetText());
  EXPECT_FALSE(bare.FirstChildElement("c", false).IsNull());
}

TEST(TicppPrint, EscapesMarkupInTextsAndAttributes) {
  // The two-argument constructor sets the element's text.
  ticpp::Element item("item", "a&b <c> \"d\" 'e'");
  item.SetAttribute("id", "A&B<x>");
  item.SetAttribute("q", "say \"hi\"");
  // TinyXML quotes a value that holds a double quote with single quotes.
  EXPECT_EQ(
      "<item id=\"A&amp;B&lt;x&gt;\" q='say &quot;hi&quot;'>"
      "a&amp;b &lt;c&gt; &quot;d&quot; &apos;e&apos;</item>",
      item.ToString());
}

TEST(TicppPrint, EscapedRecordRoundTripsUnchanged) {
  // Ampersand, angle brackets, quotes, an apostrophe and multi-byte UTF-8 are each tried in an
  // attribute and in a text.
  const std::string texts[] = {"A&B", "<tag>", "50% \"quoted\"", "x'y", "\xc3\xa5\xc3\xa4\xc3\xb6"};
  for (const std::string& text : texts) {
    ticpp::Element record("text");
    record.SetAttribute("label", text);
    record.InsertEndChild(ticpp::Element("product_id", text));
    ticpp::Document document;
    ticpp::Element back = ParseRoot(document, record.ToString());
    EXPECT_EQ(text, back.GetAttribute("label"));
    EXPECT_EQ(text, back.FirstChildElement("product_id").GetText());
    // Printing the parsed copy gives the same text, so escaping is stable over a round trip.
    EXPECT_EQ(record.ToString(), back.ToString());
  }
}

TEST(TicppTree, IteratesChildrenInOrder) {
  ticpp::Document document;
  ticpp::Element index = ParseRoot(
      document,
      "<index><products><FileUpdate><Name>a</Name></FileUpdate><Other/>"
      "<FileUpdate><Name>b</Name></FileUpdate></products></index>");
  std::vector<std::string> names;
  // ChildElements with a name skips the Other element between the two FileUpdate ones.
  for (const ticpp::Element& update : index.FirstChildElement("products").ChildElements("FileUpdate"))
    names.push_back(update.FirstChildElement("Name").GetText());
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), names);
  int all = 0;
  for (const ticpp::Element& child : index.FirstChildElement("products").ChildElements()) {
    (void)child;
    ++all;
  }
  // Without a name, all three children are visited: two FileUpdate and one Other.
  EXPECT_EQ(3, all);
  int none = 0;
  // A missing name gives an empty range, not an exception.
  for (const ticpp::Element& child : index.ChildElements("missing")) {
    (void)child;
    ++none;
  }
  EXPECT_EQ(0, none);
}

TEST(TicppTree, InsertedChildIsACopyAndRemovedChildLeavesThePrint) {
  ticpp::Element parent("block");
  ticpp::Element record("hood");
  // InsertEndChild inserts a copy and returns a handle to it, so later changes to record do not
  // reach added.
  ticpp::Element added = parent.InsertEndChild(record);
  record.SetAttribute("late", 1);
  EXPECT_FALSE(added.HasAttribute("late"));
  EXPECT_EQ(parent, added.Parent());

  ticpp::Document document;
  ticpp::Element hood = ParseRoot(document, kRecord);
  // Removing fk_model drops it from the print, and the empty svdparams prints as a self-closed
  // tag.
  hood.RemoveChild(hood.FirstChildElement("fk_model"));
  EXPECT_EQ(
      "<hood id=\"H1\" height=\"2350.5\" count=\"3\"><wlx_class_id>KHM</wlx_class_id>"
      "<product_id>A&amp;B</product_id><svdparams /></hood>",
      hood.ToString());
  // parent is not a child of hood, so removing it throws.
  EXPECT_THROW(hood.RemoveChild(parent), ticpp::Exception);
}

TEST(TicppTree, HandlesKeepTheirTreeAlive) {
  ticpp::Element product;
  {
    ticpp::Document document;
    // The handle outlives the document object and still reads the text.
    product = ParseRoot(document, kRecord).FirstChildElement("product_id");
  }
  EXPECT_EQ("A&B", product.GetText());
  // Clone makes a separate copy, so setting its text leaves product's text as it was.
  ticpp::Element copy = product.Clone();
  copy.SetText("other");
  EXPECT_EQ("A&B", product.GetText());
}

TEST(TicppFile, SaveAndLoadRoundTrip) {
  TempFolder folder;
  std::string path = folder.file("Project.xml");
  {
    ticpp::Document document;
    ticpp::Element project = document.InsertEndChild(ticpp::Element("project"));
    ticpp::Element block = project.InsertEndChild(ticpp::Element("block"));
    block.InsertEndChild(ticpp::Element("text", "A&B <1>"));
    // The document goes out of scope after saving, so the load below reads only the file.
    document.SaveFile(path);
  }
  ticpp::Document loaded;
  loaded.LoadFile(path);
  EXPECT_EQ("A&B <1>",
            loaded.FirstChildElement("project").FirstChildElement("block").FirstChildElement("text").GetText());
  // The text is escaped again when the loaded tree is printed.
  EXPECT_EQ("<project><block><text>A&amp;B &lt;1&gt;</text></block></project>", loaded.ToString());
  // Once the file is gone, LoadFile throws with a message that begins with the path.
  DeleteFileA(path.c_str());
  try {
    loaded.LoadFile(path);
    FAIL() << "no exception";
  } catch (const ticpp::Exception& e) {
    EXPECT_EQ(0u, std::string(e.what()).find("Can't load XML file '" + path + "'")) << e.what();
  }
}

}  // namespace
