// The XML texts sent to the host: fixed templates, each value escaped alone.
#include "HostRequests.h"

#include <gtest/gtest.h>

namespace {

TEST(HostRequests, ProductDataRequestEscapesEachValue) {
  // Only the values are escaped: < and > in the file name, quotes in the user code and & in the
  // family key; backslashes go through unchanged.
  EXPECT_EQ(ProductDataRequest("C:\\Temp\\Ker<2>.tmp", "ASD", "KRL\"S\"", "A&B"),
            "<ManageProductData><Function><Name>Add</Name></Function>"
            "<ZVD><Filename>C:\\Temp\\Ker&lt;2&gt;.tmp</Filename></ZVD>"
            "<ZVDClass><Name>ASD</Name></ZVDClass>"
            "<Usercode>KRL&quot;S&quot;</Usercode>"
            "<Productfamilykey>A&amp;B</Productfamilykey></ManageProductData>");
}

// Percent signs appear literally in the request, so no value is used as a format; a single quote
// becomes &apos;.
TEST(HostRequests, ValuesAreNeverFormats) {
  std::string request = ProductDataRequest("%s%n%d", "%%", "'", "100%");
  EXPECT_NE(request.find("<Filename>%s%n%d</Filename>"), std::string::npos);
  EXPECT_NE(request.find("<Name>%%</Name>"), std::string::npos);
  EXPECT_NE(request.find("<Usercode>&apos;</Usercode>"), std::string::npos);
  EXPECT_NE(request.find("<Productfamilykey>100%</Productfamilykey>"), std::string::npos);
}

TEST(HostRequests, CustomPartRequestInItsOrder) {
  // Arguments go system id, position, direction, normal, custom type, product code, layer; the
  // custom type fills both CustomPartType and ifcClassType, and the product code is escaped.
  EXPECT_EQ(CustomPartRequest(12, "1 2 3", "1 0 0", "0 0 1", "Kerlo module", "HMI-1500 & co", "Kerlo"),
            "<CreatePart><Part><Type><Define>VNTPART_CUSTOM</Define></Type><System><ID>12</ID></System>"
            "<Position><WCS>1 2 3</WCS></Position><Direction><WCS>1 0 0</WCS></Direction>"
            "<Normal><WCS>0 0 1</WCS></Normal><Productcode>HMI-1500 &amp; co</Productcode>"
            "<CustomPartType>Kerlo module</CustomPartType><ifcClassType>Kerlo module</ifcClassType>"
            "<Geometry><Layer><Name>Kerlo</Name></Layer></Geometry></Part></CreatePart>");
}

TEST(HostRequests, CustomPartWithoutCodeOrType) {
  struct Case {
    const char* customType;
    const char* productCode;
  };
  // Null and empty are handled alike: no Productcode element at all, and the type becomes
  // "Special".
  for (const Case& c : {Case{nullptr, nullptr}, Case{"", ""}}) {
    // A negative system id is printed as it is, a null normal gives an empty WCS, and the position
    // and layer are still escaped.
    std::string request = CustomPartRequest(-1, "<0>", "", nullptr, c.customType, c.productCode, "L&1");
    EXPECT_EQ(request.find("Productcode"), std::string::npos);
    EXPECT_NE(request.find("<CustomPartType>Special</CustomPartType><ifcClassType>Special</ifcClassType>"),
              std::string::npos);
    EXPECT_NE(request.find("<System><ID>-1</ID></System><Position><WCS>&lt;0&gt;</WCS></Position>"
                           "<Direction><WCS></WCS></Direction><Normal><WCS></WCS></Normal>"),
              std::string::npos);
    EXPECT_NE(request.find("<Layer><Name>L&amp;1</Name></Layer>"), std::string::npos);
  }
}

TEST(HostRequests, LinetypeDefinitionsForTypesOneToFour) {
  // Line types 1 to 4 each get one definition on the Kerlo layer, in order.
  std::string expected = "<Linetypedef>";
  for (char n = '1'; n <= '4'; ++n)
    expected += std::string("<Linetype id=\"") + n + "\"><Layer><Name>Kerlo</Name></Layer></Linetype>";
  expected += "</Linetypedef>";
  EXPECT_EQ(LinetypeDefinitions(), expected);
}

}  // namespace
