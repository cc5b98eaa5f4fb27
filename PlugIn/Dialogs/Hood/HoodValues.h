// The values the hood dialog edits: installation type, chosen row, the hood's
// measures as typed, the logo, the indented side and the four side blocks.
// They start from KerloApp and go back to it when the dialog ends with OK.
// The rules here (limits, height of the bottom, model parameters) are what
// every change in the dialog applies.
#pragma once

#include <stddef.h>

class KerloApp;

enum {
  HOOD_DIM_SIZE = 8,      // measures as typed: at most 7 characters
  HOOD_PARAMS_SIZE = 256  // model parameter text
};

// Indentation values: the indented side.
enum { HOOD_SIDE_NORTH = 1, HOOD_SIDE_WEST = 2, HOOD_SIDE_EAST = 3, HOOD_SIDE_SOUTH = 4 };

struct HoodSide {
  char Visible;
  char CoverBoard;
  char Starting[HOOD_DIM_SIZE];  // start of the indentation along the side
  char Depth[HOOD_DIM_SIZE];     // how deep it goes into the hood
  char Length[HOOD_DIM_SIZE];    // its length along the side
};

struct HoodValues {
  float HoodType;      // 1 "Hood", 2 "Ventilated ceiling"
  float SelectedHood;  // row index in the product list
  char HoodLength[HOOD_DIM_SIZE];
  char HoodWidth[HOOD_DIM_SIZE];
  char HoodHeight[HOOD_DIM_SIZE];
  char HeightOfTop[HOOD_DIM_SIZE];
  char HeightOfBottom[HOOD_DIM_SIZE];
  char CoverBoardHeight[HOOD_DIM_SIZE];
  char ShowLogo;
  float Indentation;  // HOOD_SIDE_*; anything else: no indented side
  HoodSide North, South, West, East;
};

// The app's hood values (zero for a NULL app).
HoodValues HoodValuesFromApp(const KerloApp* app);
// Writes the values back into the app (Indentation truncated to an integer).
void HoodValuesToApp(const HoodValues& values, KerloApp& app);

// Keeps the typed measures within their limits, each rewritten with "%.0f" to
// the nearer limit when outside: length, width, height and cover board height
// [0, 999999]; North and South start [0, L], depth [0, W], length [0, L -
// start]; West and East start [0, W], depth [0, L], length [0, W - start];
// the height of the top [-999999, 9999999], the range the bottom is held to.
// A measure that is no plain number (empty, "abc", "NaN") becomes "0".
void ClampHoodValues(HoodValues& values);

// Whether any of the four sides carries a cover board.
bool HasCoverBoard(const HoodValues& values);

// Height of the bottom = top - height (- cover board height when a side
// carries a cover board), written into HeightOfBottom; a result that does not
// fit 7 characters is held at the field's range [-999999, 9999999].
void UpdateHeightOfBottom(HoodValues& values);

// The hood's model parameter text: start (the row's own text, may be NULL),
// then L, W, H, CPH, LOG, TYP with the indented side's XYI, DI, LI (a K
// product: TYP 5 and no side; no side indented: no TYP), then the visible and
// cover board flags W2 W4 W1 W3 CP2 CP4 CP1 CP3. Written into out (cut to
// fit size with its terminator).
void ComposeHoodModelParams(const HoodValues& values, bool kProduct, const char* start, char* out, size_t size);

// A K product (no indentation) has a capital K in its object id.
bool IsKProduct(const char* objectId);
