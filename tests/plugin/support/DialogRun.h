// Running a product dialog as a user would, through the UI driver, and
// reading what it showed and what record it built.
#pragma once

#include "KerloAppEnvironment.h"
#include "NodeListGetData.h"

#include <uidriver.h>
#include <ticpp.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// What one run of a dialog gave.
struct DialogRun {
  int result = 0;
  std::string info;
  std::vector<uidriver::WindowRecord> snapshots;  // in the order they were taken
  std::vector<uidriver::WindowRecord> records;
  std::vector<std::string> errors;
  size_t pending = 0;
};

// Runs show (a dialog's run function writing the record into its argument)
// with the actions performed by the driver.
inline DialogRun RunDialogWith(const std::vector<uidriver::Action>& actions,
                               const std::function<int(std::string*)>& show) {
  uidriver::Driver driver;
  for (const uidriver::Action& action : actions) driver.Add(action);
  driver.SetIdleTimeout(8000);
  driver.Start();
  DialogRun run;
  run.info = "untouched";
  run.result = show(&run.info);
  driver.Stop();
  run.records = driver.Records();
  for (const uidriver::WindowRecord& r : run.records)
    if (r.why == "snapshot") run.snapshots.push_back(r);
  run.errors = driver.Errors();
  run.pending = driver.Pending();
  return run;
}

// No driver error and every action used.
inline void ExpectCleanRun(const DialogRun& run) {
  EXPECT_TRUE(run.errors.empty()) << (run.errors.empty() ? "" : run.errors.front());
  EXPECT_EQ(run.pending, 0u);
}

inline const uidriver::ControlState& Control(const uidriver::WindowRecord& record, int id) {
  static uidriver::ControlState missing;
  const uidriver::ControlState* state = record.Find(id);
  EXPECT_NE(state, nullptr) << "control " << id;
  return state ? *state : missing;
}

inline std::string Text(const uidriver::WindowRecord& record, int id) { return Control(record, id).text; }
inline bool Enabled(const uidriver::WindowRecord& record, int id) { return Control(record, id).enabled; }
inline int Check(const uidriver::WindowRecord& record, int id) { return Control(record, id).check; }
inline std::string Selected(const uidriver::WindowRecord& record, int id) {
  const uidriver::ControlState& c = Control(record, id);
  return c.selected >= 0 && c.selected < static_cast<int>(c.items.size()) ? c.items[c.selected] : "";
}

// The attributes of an element in their order.
inline std::vector<std::pair<std::string, std::string>> Attributes(const ticpp::Element& element) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const TiXmlAttribute* a = element.GetTiXmlPointer()->FirstAttribute(); a; a = a->Next())
    out.emplace_back(a->Name(), a->Value());
  return out;
}

// The child elements with their texts, in their order.
inline std::vector<std::pair<std::string, std::string>> Children(const ticpp::Element& element) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const ticpp::Element& child : element.ChildElements()) out.emplace_back(child.Value(), child.GetText(false));
  return out;
}

// Screenshots go beside the test programs, under the build folder.
inline std::string ScreenshotPath(const std::string& name) {
  return KerloAppEnvironment::ProgramFolder() + "\\..\\screenshots\\" + name + ".png";
}

// The ids of the rows GetList offers for a kind, filter and airflow.
inline std::vector<std::string> ListedIds(xvdb db, int kind, int filter, const char* airflow = "") {
  NodeListData* rows = nullptr;
  ComboListData* items = nullptr;
  float selection = 0;
  GetList(db, kind, filter, airflow, &rows, &items, &selection);
  std::vector<std::string> ids;
  for (int i = 0; i < CountNodeListData(rows); ++i) ids.push_back(rows[i].ObjectId);
  FreeNodeListData(&rows);
  FreeComboListData(&items);
  return ids;
}

// The index of id among ids, -1 when it is not there.
inline int IndexOf(const std::vector<std::string>& ids, const std::string& id) {
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) return static_cast<int>(i);
  return -1;
}
