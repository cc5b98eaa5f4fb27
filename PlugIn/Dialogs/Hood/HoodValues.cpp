/*
 * Copies the hood values between KerloApp and the dialog's HoodValues in both directions.
 * HoodValuesFromApp starts from a zeroed record, so a NULL app gives zero numbers and empty
 * measures. HoodValuesToApp writes the values back field by field. Each measure goes through
 * CopyDim, which cuts it to the smaller of the two arrays, and each flag is reduced to 0 or 1. The
 * side fields follow the app's naming, in which a side's depth is stored as Length and its length
 * along the edge as Width.
 */
#include "HoodValues.h"

#include "KerloApp.h"
#include "NumberField.h"

#include <string.h>

namespace {

// Copies at most min(N, M) - 1 characters and always terminates: from a longer app field into an
// 8-byte measure, at most 7 characters.
template <size_t N, size_t M>
void CopyDim(char (&out)[N], const char (&in)[M]) {
  // Refuses zero-sized arrays at compile time, where the size - 1 above would wrap.
  static_assert(N >= 1 && M >= 1, "fields");
  size_t n = strnlen(in, (N < M ? N : M) - 1);
  memcpy(out, in, n);
  out[n] = 0;
}

// The two overloads cover the two directions, char to uint8_t and back; any nonzero value becomes
// 1.
char Flag(uint8_t value) { return value ? 1 : 0; }
uint8_t Flag(char value) { return value ? 1 : 0; }

void SideFromApp(HoodSide& side, uint8_t visible, uint8_t cover, const char (&starting)[KERLO_DIM_SIZE],
                 const char (&depth)[KERLO_DIM_SIZE], const char (&length)[KERLO_DIM_SIZE]) {
  side.Visible = Flag(visible);
  side.CoverBoard = Flag(cover);
  CopyDim(side.Starting, starting);
  CopyDim(side.Depth, depth);
  CopyDim(side.Length, length);
}

void SideToApp(const HoodSide& side, uint8_t& visible, uint8_t& cover, char (&starting)[KERLO_DIM_SIZE],
               char (&depth)[KERLO_DIM_SIZE], char (&length)[KERLO_DIM_SIZE]) {
  visible = Flag(side.Visible);
  cover = Flag(side.CoverBoard);
  CopyDim(starting, side.Starting);
  CopyDim(depth, side.Depth);
  CopyDim(length, side.Length);
}

}  // namespace

HoodValues HoodValuesFromApp(const KerloApp* app) {
  HoodValues v;
  // Zeroing leaves every measure an empty string and every number 0.
  memset(&v, 0, sizeof v);
  if (!app) return v;
  v.HoodType = app->IHoodType;
  v.SelectedHood = app->IHoodID;
  CopyDim(v.HoodLength, app->HoodLength_mm);
  CopyDim(v.HoodWidth, app->HoodWidth_mm);
  CopyDim(v.HoodHeight, app->HoodIHeight_mm);
  CopyDim(v.HeightOfTop, app->HoodHeightOfTop_mm);
  CopyDim(v.HeightOfBottom, app->HoodHeightOfBottom_mm);
  CopyDim(v.CoverBoardHeight, app->IHeightCoverBoard_mm);
  v.ShowLogo = Flag(app->VisibleLogo);
  v.Indentation = static_cast<float>(app->Indentation);
  // The app names a side's depth "Length" and its length along the edge "Width".
  SideFromApp(v.North, app->VisibleNorth, app->VisibleCoverBoardNorth, app->StartingNorth_mm, app->LengthNorth_mm,
              app->WidthNorth_mm);
  SideFromApp(v.South, app->VisibleSouth, app->VisibleCoverBoardSouth, app->StartingSouth_mm, app->LengthSouth_mm,
              app->WidthSouth_mm);
  SideFromApp(v.West, app->VisibleWest, app->VisibleCoverBoardWest, app->StartingWest_mm, app->LengthWest_mm,
              app->WidthWest_mm);
  SideFromApp(v.East, app->VisibleEast, app->VisibleCoverBoardEast, app->StartingEast_mm, app->LengthEast_mm,
              app->WidthEast_mm);
  return v;
}

void HoodValuesToApp(const HoodValues& v, KerloApp& app) {
  app.IHoodType = v.HoodType;
  app.IHoodID = v.SelectedHood;
  CopyDim(app.HoodLength_mm, v.HoodLength);
  CopyDim(app.HoodWidth_mm, v.HoodWidth);
  CopyDim(app.HoodIHeight_mm, v.HoodHeight);
  CopyDim(app.HoodHeightOfTop_mm, v.HeightOfTop);
  CopyDim(app.HoodHeightOfBottom_mm, v.HeightOfBottom);
  CopyDim(app.IHeightCoverBoard_mm, v.CoverBoardHeight);
  app.VisibleLogo = Flag(v.ShowLogo);
  int indentation = TruncateToInt(v.Indentation);
  // A negative value is stored as 0, and a fraction is truncated: -1.5 gives 0 and 2.9 gives 2.
  app.Indentation = indentation > 0 ? static_cast<unsigned>(indentation) : 0u;
  SideToApp(v.North, app.VisibleNorth, app.VisibleCoverBoardNorth, app.StartingNorth_mm, app.LengthNorth_mm,
            app.WidthNorth_mm);
  SideToApp(v.South, app.VisibleSouth, app.VisibleCoverBoardSouth, app.StartingSouth_mm, app.LengthSouth_mm,
            app.WidthSouth_mm);
  SideToApp(v.West, app.VisibleWest, app.VisibleCoverBoardWest, app.StartingWest_mm, app.LengthWest_mm,
            app.WidthWest_mm);
  SideToApp(v.East, app.VisibleEast, app.VisibleCoverBoardEast, app.StartingEast_mm, app.LengthEast_mm,
            app.WidthEast_mm);
}
