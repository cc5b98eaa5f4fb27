// The summary of the products the user selects: each selected object's
// information record is read and added to an InformationSummary; objects
// without a record, or with a record of another kind, are passed over. The
// selection is freed, and every opened object closed, on every path.
#include "KerloApp.h"

#include "AcadPrintf.h"
#include "InfoXData.h"
#include "InformationSummary.h"
#include "ObjectHolder.h"
#include "PluginTitle.h"
#include "ReportException.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

namespace {

const char* const kSideNames[4] = {"North", "South", "West", "East"};

HoodSummaryValues ReadHoodValues(const ticpp::Element& hood) {
  HoodSummaryValues values;
  ticpp::Element info = hood.FirstChildElement("info", false);
  if (info) values.Info = info.GetText(false);
  values.Indentation = hood.GetAttribute("Indentation");
  values.HoodLength_mm = hood.GetAttribute("HoodLength_mm");
  values.HoodWidth_mm = hood.GetAttribute("HoodWidth_mm");
  values.IHeightCoverBoard_mm = hood.GetAttribute("IHeightCoverBoard_mm");
  for (int i = 0; i < 4; ++i) {
    const std::string side = kSideNames[i];
    values.Sides[i].VisibleCoverBoard = hood.GetAttribute("VisibleCoverBoard" + side);
    values.Sides[i].Starting_mm = hood.GetAttribute("Starting" + side + "_mm");
    values.Sides[i].Length_mm = hood.GetAttribute("Length" + side + "_mm");
    values.Sides[i].Width_mm = hood.GetAttribute("Width" + side + "_mm");
  }
  return values;
}

// The object's geometric extents; false when it cannot be opened or measured.
bool ReadExtents(AcDbObjectId id, SummaryExtents& out) {
  ObjectHolder<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return false;
  AcDbExtents extents;
  if (entity->getGeomExtents(extents) != Acad::eOk) return false;
  out = {extents.minPoint().x, extents.minPoint().y, extents.minPoint().z,
         extents.maxPoint().x, extents.maxPoint().y, extents.maxPoint().z};
  return true;
}

}  // namespace

int KerloApp::GetBlockInfo(std::string& summary) {
  InformationSummary builder;
  summary = builder.Text();
  try {
    AcadPrintf("\n%s: Select a hood. (press Enter after the last hood):", KERLO_PLUGIN_TITLE);
    SelectionSet selection;
    if (selection.Get(nullptr, nullptr) != RTNORM || selection.Length() <= 0) return 1;
    for (Adesk::Int32 i = 0; i < selection.Length(); ++i) {
      AcDbObjectId id;
      if (!selection.ObjectAt(i, id)) return -1;
      ticpp::Element scratch("block");
      ticpp::Element record;
      if (ReadXData(this, id, &scratch, &record) < 0) continue;  // not one of ours
      if (!record) return -1;
      const std::string kind = record.Value();
      if (kind == "hood") {
        SummaryExtents extents;
        if (!ReadExtents(id, extents)) return -1;
        builder.AddHood(ReadHoodValues(record), extents);
      } else if (kind == "device") {
        ticpp::Element info = record.FirstChildElement("info", false);
        ticpp::Element airflow = record.FirstChildElement("airflow_ls", false);
        const std::string airflowText = airflow ? airflow.GetText(false) : "";
        builder.AddDevice(info ? info.GetText(false) : "", airflow ? &airflowText : nullptr);
      }
    }
    summary = builder.Text();
    return 0;
  } catch (...) {
    ReportException("GetBlockInfo");
    return -1;
  }
}
