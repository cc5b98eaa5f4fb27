/*
 * Applies the rules that every change in the hood dialog goes through: clamping the typed
 * measures, deriving the height of the bottom, and composing the model parameter text. Update runs
 * ClampHoodValues before ComposeHoodModelParams and UpdateHeightOfBottom, so both of those work on
 * clamped measures. The side limits depend on the length and width that were clamped just before
 * them. All measures are text converted with atof, so an empty field counts as zero.
 */
#include "HoodValues.h"

#include "NumberField.h"
#include "SculVoParams.h"
#include "TextFunctions.h"

#include <stdlib.h>
#include <string.h>

namespace {

const double kDimMax = 999999;
// What a 7-character field can show of a computed height.
const double kHeightMin = -999999;
const double kHeightMax = 9999999;

// along is the side's own direction. The length limit uses the start as already clamped, so start
// plus length never exceeds along: with along 1000 and start 300, the length is held to [0, 700].
void ClampSide(HoodSide& side, double along, double across) {
  ClampNumberText(side.Starting, sizeof side.Starting, 0, along);
  ClampNumberText(side.Depth, sizeof side.Depth, 0, across);
  ClampNumberText(side.Length, sizeof side.Length, 0, along - atof(side.Starting));
}

// An empty field is sent as "0", so no parameter gets an empty value.
const char* OrZero(const char* text) { return *text ? text : "0"; }
const char* FlagText(char flag) { return flag ? "1" : "0"; }

}  // namespace

void ClampHoodValues(HoodValues& v) {
  ClampNumberText(v.HoodLength, sizeof v.HoodLength, 0, kDimMax);
  ClampNumberText(v.HoodWidth, sizeof v.HoodWidth, 0, kDimMax);
  ClampNumberText(v.HoodHeight, sizeof v.HoodHeight, 0, kDimMax);
  ClampNumberText(v.CoverBoardHeight, sizeof v.CoverBoardHeight, 0, kDimMax);
  // The top is typed freely: held within what the bottom is held to.
  ClampNumberText(v.HeightOfTop, sizeof v.HeightOfTop, kHeightMin, kHeightMax);
  const double length = atof(v.HoodLength);
  const double width = atof(v.HoodWidth);
  ClampSide(v.North, length, width);
  ClampSide(v.South, length, width);
  // West and East swap the limits, because their along-direction is the hood's width.
  ClampSide(v.West, width, length);
  ClampSide(v.East, width, length);
}

bool HasCoverBoard(const HoodValues& v) {
  return v.North.CoverBoard || v.South.CoverBoard || v.West.CoverBoard || v.East.CoverBoard;
}

void UpdateHeightOfBottom(HoodValues& v) {
  double bottom = atof(v.HeightOfTop) - atof(v.HoodHeight);
  // The cover height is subtracted only when some side carries a cover board: top 2400, height 500
  // and cover 100 give 1800, or 1900 without a cover board.
  if (HasCoverBoard(v)) bottom -= atof(v.CoverBoardHeight);
  FormatNumberField(v.HeightOfBottom, sizeof v.HeightOfBottom, bottom, kHeightMin, kHeightMax);
}

bool IsKProduct(const char* objectId) { return objectId && strchr(objectId, 'K') != nullptr; }

// The text is built in a local buffer of SCULVO_PARAMS_MAX and only then copied into out, so out
// is untouched until the end.
void ComposeHoodModelParams(const HoodValues& v, bool kProduct, const char* start, char* out, size_t size) {
  if (!out || size == 0) return;
  char work[SCULVO_PARAMS_MAX] = "";
  if (start) {
    // A start text longer than the buffer is cut to fit it with its terminator.
    size_t n = strnlen(start, sizeof work - 1);
    memcpy(work, start, n);
    work[n] = 0;
  }
  const int len = sizeof work;
  SetSculVoParam(work, len, "L", OrZero(v.HoodLength));
  SetSculVoParam(work, len, "W", OrZero(v.HoodWidth));
  SetSculVoParam(work, len, "H", OrZero(v.HoodHeight));
  SetSculVoParam(work, len, "CPH", OrZero(v.CoverBoardHeight));
  SetSculVoParam(work, len, "LOG", FlagText(v.ShowLogo));

  const HoodSide* side = nullptr;
  const char* type = nullptr;
  // A K product has no indentation: TYP 5 and no XYI, DI or LI.
  if (kProduct) {
    type = "5";
  } else {
    // The TYP numbers follow the same side numbering as the W and CP flags below: west 1, north 2,
    // east 3, south 4.
    switch (TruncateToInt(v.Indentation)) {
      case HOOD_SIDE_NORTH: type = "2"; side = &v.North; break;
      case HOOD_SIDE_WEST: type = "1"; side = &v.West; break;
      case HOOD_SIDE_EAST: type = "3"; side = &v.East; break;
      case HOOD_SIDE_SOUTH: type = "4"; side = &v.South; break;
      // For any other Indentation no TYP is written, which leaves whatever the row's own text
      // holds.
      default: break;
    }
  }
  if (type) SetSculVoParam(work, len, "TYP", type);
  if (side) {
    SetSculVoParam(work, len, "XYI", OrZero(side->Starting));
    SetSculVoParam(work, len, "DI", OrZero(side->Depth));
    SetSculVoParam(work, len, "LI", OrZero(side->Length));
  }
  SetSculVoParam(work, len, "W2", FlagText(v.North.Visible));
  SetSculVoParam(work, len, "W4", FlagText(v.South.Visible));
  SetSculVoParam(work, len, "W1", FlagText(v.West.Visible));
  SetSculVoParam(work, len, "W3", FlagText(v.East.Visible));
  SetSculVoParam(work, len, "CP2", FlagText(v.North.CoverBoard));
  SetSculVoParam(work, len, "CP4", FlagText(v.South.CoverBoard));
  SetSculVoParam(work, len, "CP1", FlagText(v.West.CoverBoard));
  SetSculVoParam(work, len, "CP3", FlagText(v.East.CoverBoard));

  // out gets at most size-1 characters plus the terminator; a size of 0 returned earlier.
  size_t n = strnlen(work, size - 1);
  memcpy(out, work, n);
  out[n] = 0;
}
