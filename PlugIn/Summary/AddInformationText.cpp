// The information text: the summary of the selected products placed as an
// MText where the user points, at the height of the hoods' top, carrying its
// own "mtext" record.
#include "KerloApp.h"

#include "DrawingTexts.h"
#include "InfoXData.h"
#include "ReportException.h"
#include "TextBuilder.h"
#include "WideString.h"

#include <acad/AcDbEntities.h>
#include <acad/aced.h>
#include <ticpp.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace {

const double kTextHeight = 100;
const int kAttachTopLeft = 1;
const int kFlowByStyle = 5;

// The "mtext" record; the summary holds product ids, so it is escaped.
ticpp::Element MTextRecord(ticpp::Document& document, const std::string& summary) {
  std::string text = "<mtext>";
  AppendText(text, FormatXmlEscaped("%s", summary.c_str()).c_str());
  AppendText(text, "</mtext>");
  document.Parse(text);
  return document.FirstChildElement();
}

}  // namespace

int KerloApp::AddInformationText() {
  std::string summary;
  if (GetBlockInfo(summary) < 0) return -1;
  try {
    ads_point picked, world;
    if (acedGetPoint(nullptr, L"\nKerlo: Select position of information text:", picked) != RTNORM) return -1;
    if (acdbUcs2Wcs(picked, world, 0) != RTNORM) return -1;
    double z = atof(std::string(HoodHeightOfTop_mm, strnlen(HoodHeightOfTop_mm, KERLO_DIM_SIZE)).c_str());
    if (!isfinite(z)) z = 0;
    // The summary is made of record texts, which come in the ANSI code page;
    // the drawing takes UTF-8. The record keeps the summary as it was read.
    WideString contents(summary, CP_ACP);
    AcDbObjectId id;
    AddMText(this, id, AcGePoint3d(world[0], world[1], z), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1),
             kTextHeight, 0, 0, kAttachTopLeft, kFlowByStyle, contents.ToUtf8(), "STANDARD", "Kerlo");
    if (id.isNull()) throw "Can't add text object";
    ticpp::Document document;
    if (WriteXData(this, id, MTextRecord(document, summary)) < 0) throw "Can't store object information";
    return 0;
  } catch (...) {
    ReportException("KerloAddInfo");
    return -1;
  }
}
