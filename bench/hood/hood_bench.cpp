// hood_bench: how long one change in the hood dialog takes as the user makes
// it - the dialog's whole recalculation (reading the controls, limits, the
// product list, model parameters, rewriting the controls) followed by the
// preview drawn into a device context - and the product list alone, on the
// installed sample and on a generated database of hood families.
//
//   hood_bench [families] [members per family] [repeats]
//
// Run it by hand under Wine from the bin folder; it is not a test. The
// settings it reads and writes go to a registry key of its own.
#include "AddHoodDialog.h"
#include "DrawModel.h"
#include "HoodValues.h"
#include "KerloApp.h"
#include "NodeListGetData.h"
#include "ProductDialogProcedure.h"
#include "resource.h"

#include "BenchClock.h"
#include "BenchFolder.h"
#include "BenchRecords.h"
#include "BenchRegistry.h"
#include "Store.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace velmo;

namespace {

// Copies the sample's wall hood model, so the generated hoods draw as the real ones do.
std::vector<uint8_t> SampleModel(const char* id) {
  std::vector<uint8_t> block;
  std::string sample = ProgramFolder() + "Kerlo_17a.zvd";
  xvdb db = xvopendatabase(nullptr, sample.c_str(), XV_OPEN_READ);
  if (db < 0) return block;
  if (xvrec rec = xvfindrec(db, "SVD", id, XV_FIND_EXACT)) {
    uint32_t length = 0;
    if (xvahm data = xvgetahm(db, rec, &length)) {
      block.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + length);
      xvreleaseahm(data);
    }
    xvreleaserec(rec);
  }
  xvclosedatabase(db);
  return block;
}

// Hood families (class OTP, kind 2, hood type 1) with their members, each
// member with the codes, parameters, shape and connection the sample's hoods have.
bool Generate(int families, int members, const std::string& path) {
  std::vector<Record> records;
  Record header;
  header.key = makeKey("000", "FILEHEADER");
  SetValues<int16_t>(header, 1049, {2});
  SetText(header, 1503, "Kerlo");
  records.push_back(header);
  Record model;
  model.key = makeKey("SVD", "SV-HOOD-WALL");
  model.model = SampleModel("SV-HOOD-WALL");
  if (model.model.empty()) return false;
  records.push_back(model);
  for (int f = 0; f < families; ++f) {
    char series[16];
    snprintf(series, sizeof series, "HB%04d", f);
    Record family;
    family.key = makeKey("OTP", (std::string(series) + "-*").c_str());
    SetValues<int16_t>(family, 1150, {2});
    SetText(family, 1503, "Kerlo");
    SetText(family, 1505, series);
    SetText(family, 1525, "SV-HOOD-WALL");
    SetText(family, 1529, "1");
    Attribute& list = family.attributes[1604];
    list.elementSize = 30;
    for (int m = 0; m < members; ++m) {
      int length = 1000 + 500 * m;
      std::string id = std::string(series) + "-" + std::to_string(length);
      Record member;
      member.key = makeKey("OTP", id.c_str());
      list.data.insert(list.data.end(), member.key.rawId(), member.key.rawId() + kIdLen);
      SetText(member, 1503, "Kerlo");
      SetText(member, 1505, id);
      SetText(member, 1507, "L=" + std::to_string(length) + ";W=1100;H=550;FIL=4;");
      SetValues<int16_t>(member, 1110, {182, int16_t(length), 550, 2});
      records.push_back(member);
    }
    records.push_back(family);
  }
  Store store;
  std::string error;
  if (!store.assign(records, &error)) return false;
  Buffer bytes = store.serialize();
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && written;
}

// Timings of one kind of operation.
struct Timing {
  std::vector<double> ms;
  void Add(double seconds) { ms.push_back(seconds * 1000.0); }
  double Median() {
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[ms.size() / 2];
  }
  double Mean() const {
    double sum = 0;
    for (double v : ms) sum += v;
    return ms.empty() ? 0 : sum / ms.size();
  }
};

void CopyText(char (&field)[KERLO_DIM_SIZE], const char* text) { snprintf(field, sizeof field, "%s", text); }

// The values a designer left in the last command: a 2000 x 1000 x 550 hood,
// North side indented.
void StartValues(KerloApp& app) {
  app.IHoodType = 1;
  CopyText(app.HoodLength_mm, "2000");
  CopyText(app.HoodWidth_mm, "1000");
  CopyText(app.HoodIHeight_mm, "550");
  CopyText(app.HoodHeightOfTop_mm, "2400");
  app.Indentation = 1;
  CopyText(app.StartingNorth_mm, "300");
  CopyText(app.LengthNorth_mm, "200");
  CopyText(app.WidthNorth_mm, "800");
}

void Measure(const char* name, KerloApp& app, int repeats) {
  // The dialog as the user has it open, with a hood chosen.
  AddHoodDialog dialog(&app);
  HWND window = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_ADD_HOOD), nullptr, ProductDialogProcedure,
                                   reinterpret_cast<LPARAM>(&dialog));
  if (!window) {
    fprintf(stderr, "hood_bench: the dialog cannot be made\n");
    exit(1);
  }
  HWND preview = GetDlgItem(window, IDC_HOOD_PREVIEW);
  RECT client;
  GetClientRect(preview, &client);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(dc, bitmap);
  ReleaseDC(nullptr, screen);

  Timing change, list, clamp, draw;
  int rows = 0;
  for (int i = 0; i < repeats; ++i) {
    // The user types a new length and leaves the field: the whole recalculation, then the repaint.
    SetDlgItemTextA(window, IDC_HOOD_LENGTH, i % 2 ? "2000" : "2500");
    double t0 = BenchNow();
    dialog.Update(true, true, true, false);
    const NodeListData* row = dialog.SelectedRow();
    DrawModel(nullptr, dc, nullptr, nullptr, app.GetDatabase(), row->ObjectId, row->ClassId, row->FamilyId,
              row->ClassId, dialog.ModelParams, client.right, client.bottom, MODEL_PICTURE_PREVIEW, false,
              MODEL_VIEW_DEFAULT, 0.9, 0, 0);
    change.Add(BenchNow() - t0);

    // The parts on their own.
    HoodValues values = dialog.Values;
    t0 = BenchNow();
    ClampHoodValues(values);
    clamp.Add(BenchNow() - t0);

    NodeListData* listRows = nullptr;
    ComboListData* items = nullptr;
    float selection = 0;
    t0 = BenchNow();
    GetList(app.GetDatabase(), PRODUCT_KIND_HOOD, 1, "", &listRows, &items, &selection);
    list.Add(BenchNow() - t0);
    rows = CountNodeListData(listRows);
    FreeNodeListData(&listRows);
    FreeComboListData(&items);

    t0 = BenchNow();
    DrawModel(nullptr, dc, nullptr, nullptr, app.GetDatabase(), row->ObjectId, row->ClassId, row->FamilyId,
              row->ClassId, dialog.ModelParams, client.right, client.bottom, MODEL_PICTURE_PREVIEW, false,
              MODEL_VIEW_DEFAULT, 0.9, 0, 0);
    draw.Add(BenchNow() - t0);
  }
  printf("%s: %d hood rows listed, preview %ldx%ld pixels, %d repeats\n", name, rows, client.right, client.bottom,
         repeats);
  printf("  one change (controls, limits, list, parameters, preview): median %8.3f ms, mean %8.3f ms\n",
         change.Median(), change.Mean());
  printf("  GetList alone:                                           median %8.3f ms, mean %8.3f ms\n",
         list.Median(), list.Mean());
  printf("  limits alone:                                            median %8.3f ms, mean %8.3f ms\n",
         clamp.Median(), clamp.Mean());
  printf("  preview into a device context alone:                     median %8.3f ms, mean %8.3f ms\n",
         draw.Median(), draw.Mean());

  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  DestroyWindow(window);
}

}  // namespace

int main(int argc, char** argv) {
  int families = argc > 1 ? atoi(argv[1]) : 5000;
  int members = argc > 2 ? atoi(argv[2]) : 4;
  int repeats = argc > 3 ? atoi(argv[3]) : 50;
  if (families < 1 || members < 1 || repeats < 1) return 2;

  PrivateRegistry registry;
  char temp[MAX_PATH + 1];
  GetTempPathA(sizeof temp, temp);
  std::string path = std::string(temp) + "hood_bench_" + std::to_string(GetCurrentProcessId()) + ".zvd";
  if (!Generate(families, members, path)) {
    fprintf(stderr, "hood_bench: cannot write %s\n", path.c_str());
    return 1;
  }
  {
    KerloApp app;
    if (app.GetDatabase() < 0) {
      fprintf(stderr, "hood_bench: the sample database does not open\n");
      return 1;
    }
    StartValues(app);
    app.IHoodID = 12;
    Measure("sample Kerlo_17a.zvd", app, repeats);

    if (app.ChangeDatabase(KERLO_DB_LOCAL, path.c_str(), nullptr) != KERLO_DB_OK) {
      fprintf(stderr, "hood_bench: the generated database does not open\n");
      return 1;
    }
    app.IHoodID = 0;
    char name[96];
    snprintf(name, sizeof name, "generated, %d hood families x %d members", families, members);
    Measure(name, app, repeats);
  }
  DeleteFileA(path.c_str());
  return 0;
}
