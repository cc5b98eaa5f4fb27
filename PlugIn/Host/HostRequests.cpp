/*
 * Builds the host's XML requests by appending fixed tags with, between them, each caller value
 * escaped on its own through AppendEscaped, where a NULL value becomes empty text.
 * CustomPartRequest and DuctDeviceRequest write a CreatePart, ProductDataRequest a
 * ManageProductData with the Add function, and LinetypeDefinitions the line-type list of a custom
 * part. Numbers and the plug-in's constants go in through AppendFormat.
 */
#include "HostRequests.h"

#include "TextBuilder.h"

namespace {

const char kLinetypeLayer[] = "Kerlo";
const char kDefaultCustomType[] = "Special";
const int kLinetypeCount = 4;

// Appends before, the value escaped, after.
void AppendEscaped(std::string& out, const char* before, const char* value, const char* after) {
  AppendText(out, before);
  // The value is the argument of a fixed "%s", never the format itself, so a '%' in project text
  // stays literal.
  AppendText(out, FormatXmlEscaped("%s", value ? value : "").c_str());
  AppendText(out, after);
}

}  // namespace

std::string ProductDataRequest(const char* databaseFile, const char* wlxClassName, const char* userCode,
                               const char* familyId) {
  std::string request;
  AppendText(request, "<ManageProductData>");
  AppendText(request, "<Function><Name>Add</Name></Function>");
  AppendEscaped(request, "<ZVD><Filename>", databaseFile, "</Filename></ZVD>");
  AppendEscaped(request, "<ZVDClass><Name>", wlxClassName, "</Name></ZVDClass>");
  AppendEscaped(request, "<Usercode>", userCode, "</Usercode>");
  AppendEscaped(request, "<Productfamilykey>", familyId, "</Productfamilykey>");
  AppendText(request, "</ManageProductData>");
  return request;
}

std::string CustomPartRequest(int systemId, const char* position, const char* direction, const char* normal,
                              const char* customType, const char* productCode, const char* layer) {
  // An empty customType counts as missing, so the two type elements below never come out empty.
  const char* type = customType && *customType ? customType : kDefaultCustomType;
  std::string request;
  AppendText(request, "<CreatePart>");
  AppendText(request, "<Part>");
  AppendText(request, "<Type><Define>VNTPART_CUSTOM</Define></Type>");
  AppendFormat(request, "<System><ID>%d</ID></System>", systemId);
  AppendEscaped(request, "<Position><WCS>", position, "</WCS></Position>");
  AppendEscaped(request, "<Direction><WCS>", direction, "</WCS></Direction>");
  AppendEscaped(request, "<Normal><WCS>", normal, "</WCS></Normal>");
  // Productcode is left out for a NULL or empty code, unlike the other elements, which are written
  // even when their value is empty.
  if (productCode && *productCode) AppendEscaped(request, "<Productcode>", productCode, "</Productcode>");
  // The type is written unescaped and twice, as both CustomPartType and ifcClassType.
  AppendFormat(request, "<CustomPartType>%s</CustomPartType>", type);
  AppendFormat(request, "<ifcClassType>%s</ifcClassType>", type);
  AppendEscaped(request, "<Geometry><Layer><Name>", layer, "</Name></Layer></Geometry>");
  AppendText(request, "</Part>");
  AppendText(request, "</CreatePart>");
  return request;
}

std::string DuctDeviceRequest(const DuctDeviceValues& device) {
  std::string request;
  AppendText(request, "<CreatePart>");
  // Unlike the custom part request, the product identification sits in CreatePart ahead of Part.
  AppendEscaped(request, "<ZVDClass><Name>", device.wlxClassName, "</Name></ZVDClass>");
  AppendEscaped(request, "<Usercode>", device.userCode, "</Usercode>");
  AppendEscaped(request, "<Productfamilykey>", device.familyId, "</Productfamilykey>");
  AppendEscaped(request, "<Productkey>", device.productId, "</Productkey>");
  AppendText(request, "<Part>");
  AppendEscaped(request, "<Type><Define>", device.define, "</Define></Type>");
  AppendFormat(request, "<System><ID>%d</ID></System>", device.systemId);
  AppendEscaped(request, "<Position><WCS>", device.position, "</WCS></Position>");
  // The direction is the only device value formatted from numbers, each with %f's six decimals,
  // e.g. 0 1 0 gives "0.000000 1.000000 0.000000".
  AppendFormat(request, "<Direction><WCS>%f %f %f</WCS></Direction>", device.direction[0], device.direction[1],
               device.direction[2]);
  AppendEscaped(request, "<Normal><WCS>", device.normal, "</WCS></Normal>");
  AppendEscaped(request, "<GrilleAngle>", device.rotationAngle, "</GrilleAngle>");
  // Only collarLength is optional: NULL drops the element, while NULL in any other field writes
  // the element empty.
  if (device.collarLength) AppendEscaped(request, "<CollarLength>", device.collarLength, "</CollarLength>");
  AppendEscaped(request, "<qv_set><ls>", device.airflowLs, "</ls></qv_set>");
  AppendText(request, "</Part>");
  AppendText(request, "</CreatePart>");
  return request;
}

std::string LinetypeDefinitions() {
  std::string value;
  AppendText(value, "<Linetypedef>");
  // Ids run from 1 to kLinetypeCount inclusive, giving four Linetype elements that all name the
  // layer Kerlo.
  for (int n = 1; n <= kLinetypeCount; ++n) {
    AppendFormat(value, "<Linetype id=\"%d\">", n);
    AppendFormat(value, "<Layer><Name>%s</Name></Layer>", kLinetypeLayer);
    AppendText(value, "</Linetype>");
  }
  AppendText(value, "</Linetypedef>");
  return value;
}
