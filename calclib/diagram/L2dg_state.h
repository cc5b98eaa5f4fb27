// Internal: the throw-length diagram's one global state.
#pragma once

#include <windows.h>

#include "Velmo640.h"
#include "dg_shared.h"
#include "dgcore.h"
#include "zvca_flowdata.h"
#include "zvfm.h"

struct L2dg_state {
  zvfm_list members;
  xvrec record;
  HPEN redpen, blackpen, bluepen;
  HFONT font;
  dgcore* core;  // NULL when none is loaded
  xvdb db;
  zvca_flowdata flow;
  char classid[4];
  char code[80];
  char title[80];
  char damperlabel[50];  // kept, never shown
  short listboxid;
  short error;
  float opqv;
  float opthrow;  // replaced at every drawing by the line's value at opqv
  int width, height;
  int resolution;
  short xunit, yunit;
  float xfactor, yfactor;
  // Kept across an init:
  unsigned char registered;
  dg_paramslot params[2];
  char gvalue[10];
};

extern L2dg_state l2dg;

void L2dg_line(HDC dc, float x1, float y1, float x2, float y2);
int L2dg_xpix(float qv);
int L2dg_ypix(float length);
void L2dg_get_range(float* xmin, float* ymin, float* xmax, float* ymax);
// Draws the line through pairs (fitted as L = c qv^e) labelled with label.
void L2dg_draw_throwline(HDC dc, const zvca_point2* pairs, int n, const char* label);
