// diagram_bench: how long the device dialog's diagram takes to draw.
//  - repaint: a loaded diagram redrawn (tools made, diagram drawn, tools
//    deleted) into a memory device context of the dialog's diagram size;
//  - airflow change: what the dialog does when the airflow changes - the
//    library's whole sequence from zvdg_init_empty to zvdg_release with the
//    new operating airflow, the repaint included.
//
//   diagram_bench [repeats]
//
// Run it by hand under Wine from the bin folder; it is not a test.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zvd129.h"

namespace {

// The dialog's diagram control: 182 x 171 dialog units at the 6 x 13 pixel
// base units of its font.
const int kWidth = 182 * 6 / 4, kHeight = 171 * 13 / 8;

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(frequency.QuadPart);
}

std::string ProgramFolder() {
  char path[MAX_PATH] = "";
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, n < MAX_PATH ? n : 0);
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

// A white bitmap of the control's size selected into a memory context.
class Canvas {
 public:
  Canvas() {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, kWidth, kHeight);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC Clear() {
    RECT all = {0, 0, kWidth, kHeight};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return dc_;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// The dialog's whole drawing of one product at one airflow.
void DrawAtAirflow(HDC dc, xvdb db, xvrec rec, float qv) {
  zvdg_init_empty(GetModuleHandleA(nullptr), db);
  zvdg_set_dptype(1);
  zvdg_set_LpA_label("Lp10A");
  zvdg_set_operation_point(qv, 0);
  zvdg_initdiagramdata(rec);
  zvdg_resize(0, 0, kWidth, kHeight);
  zvdg_create_drawing_tools();
  zvdg_draw_diagram(dc);
  zvdg_destroy_drawing_tools();
  zvdg_release();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Product {
  const char* classId;
  const char* id;
  float qvLow, qvHigh;
};

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? atoi(argv[1]) : 200;
  if (repeats < 1) repeats = 1;
  zvdcore_init(0, nullptr, "");
  std::string path = ProgramFolder() + "Kerlo_17a.zvd";
  xvdb db = xvopendatabase("", path.c_str(), XV_OPEN_READ);
  if (db < 0) {
    fprintf(stderr, "cannot open %s\n", path.c_str());
    return 1;
  }
  const Product products[] = {
      {"ASD", "CDR-160", 35, 95},  {"ASD", "LVN-200", 50, 150}, {"ASD", "CDP-200", 50, 150},
      {"ASD", "DUR-200", 50, 150}, {"AED", "QTS-8+UV", 100, 700},
  };
  Canvas canvas;
  printf("diagram %d x %d pixels, %d repeats, median per operation\n", kWidth, kHeight, repeats);
  printf("%-10s %12s %18s\n", "product", "repaint ms", "airflow change ms");
  for (const Product& p : products) {
    xvrec rec = xvfindrec(db, p.classId, p.id, XV_FIND_EXACT);
    if (!rec) {
      fprintf(stderr, "no %s\n", p.id);
      continue;
    }
    // Repaint of a loaded diagram.
    zvdg_init_empty(GetModuleHandleA(nullptr), db);
    zvdg_set_dptype(1);
    zvdg_set_LpA_label("Lp10A");
    zvdg_set_operation_point(p.qvLow, 0);
    zvdg_initdiagramdata(rec);
    zvdg_resize(0, 0, kWidth, kHeight);
    std::vector<double> repaint;
    for (int i = 0; i < repeats; ++i) {
      HDC dc = canvas.Clear();
      double start = Now();
      zvdg_create_drawing_tools();
      zvdg_draw_diagram(dc);
      zvdg_destroy_drawing_tools();
      GdiFlush();
      repaint.push_back(Now() - start);
    }
    zvdg_release();
    // One change of airflow with its repaint.
    std::vector<double> change;
    for (int i = 0; i < repeats; ++i) {
      HDC dc = canvas.Clear();
      float qv = p.qvLow + (p.qvHigh - p.qvLow) * (i % 10) / 10;
      double start = Now();
      DrawAtAirflow(dc, db, rec, qv);
      GdiFlush();
      change.push_back(Now() - start);
    }
    xvreleaserec(rec);
    printf("%-10s %12.3f %18.3f\n", p.id, Median(repaint) * 1000, Median(change) * 1000);
  }
  xvclosedatabase(db);
  return 0;
}
