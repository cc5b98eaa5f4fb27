// Internal: what a diagram's drawing step selects into the device context
// (pens, brush, font, text colour and alignment), put back when it ends.
#pragma once

#include <windows.h>

#include "gw_draw.h"

// Pens, brush, font and text colour selected for one drawing step and
// reselected when it ends, on every path.
class dg_selection {
 public:
  explicit dg_selection(HDC dc) : dc_(dc) {}
  ~dg_selection() {
    for (int i = count_ - 1; i >= 0; --i) gwselectobject(dc_, previous_[i]);
    if (colourSet_) SetTextColor(dc_, colour_);
    if (alignSet_) SetTextAlign(dc_, align_);
  }
  void select(HGDIOBJ object) {
    HGDIOBJ previous = gwselectobject(dc_, object);
    if (previous && count_ < 8) previous_[count_++] = previous;
  }
  void textColour(COLORREF colour) {
    COLORREF previous = SetTextColor(dc_, colour);
    if (!colourSet_) colour_ = previous;
    colourSet_ = true;
  }
  void align(UINT align) {
    UINT previous = SetTextAlign(dc_, align);
    if (!alignSet_) align_ = previous;
    alignSet_ = true;
  }

 private:
  HDC dc_;
  HGDIOBJ previous_[8] = {};
  int count_ = 0;
  COLORREF colour_ = 0;
  bool colourSet_ = false;
  UINT align_ = 0;
  bool alignSet_ = false;
};

