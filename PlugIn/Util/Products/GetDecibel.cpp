#include "GetDecibel.h"

#include "Dbg.h"
#include "ProductRecordData.h"

#include <zvd129.h>

#include <string.h>

namespace {

const float kPressure = 50;      // Pa: the operating pressure of the levels
const double kLevel = 30;        // dB(A) sought
const double kResolution = 1;    // l/s: the search stops within this
const int kMostHalvings = 100;

// The A-weighted level at the airflow and 50 Pa (of the zero levels the sound
// power gives when it fails); false when the sound power cannot be had.
bool LevelAt(const zvca_flowdata& data, float airflow, float& level) {
  float lw[8] = {};
  const short result = zvca_lw(&data, airflow, kPressure, lw, nullptr);
  level = zvca_LpA(lw);
  return result >= 0;
}

}  // namespace

bool GetDecibel(uint16_t db, xvrec rec, double* levelAtLow, double* levelAtHigh, double* airflowAt30) {
  // Nothing is worked out from data that did not load.
  zvca_flowdata data;
  memset(&data, 0, sizeof data);
  if (zvca_load_flowdata(static_cast<xvdb>(db), rec, &data) < 0) {
    return false;
  }
  float lowest = 0, highest = 0;
  if (!GetAirflowLimits(static_cast<xvdb>(db), rec, &lowest, &highest, nullptr, nullptr, nullptr)) {
    DBG_ERROR("Could not get airflow limits!");
    return false;
  }

  float atLow = 0, atHigh = 0;
  LevelAt(data, lowest, atLow);
  LevelAt(data, highest, atHigh);
  if (levelAtLow) *levelAtLow = atLow;
  if (levelAtHigh) *levelAtHigh = atHigh;
  if (!airflowAt30) return true;

  if (atLow > kLevel) {
    *airflowAt30 = lowest;
    return true;
  }
  if (atHigh < kLevel) {
    *airflowAt30 = highest;
    return true;
  }
  double low = lowest, high = highest;
  bool failed = false;
  for (int i = 0; i < kMostHalvings && high - low > kResolution; ++i) {
    const double mid = (high + low) / 2;
    float dpMin = 0, dpMax = 0, level = 0;
    if (zvca_minmaxdptot(&data, static_cast<float>(mid), &dpMin, &dpMax) < 0 ||
        !LevelAt(data, static_cast<float>(mid), level)) {
      failed = true;
      break;
    }
    if (level > kLevel) high = mid;
    if (level < kLevel) low = mid;
    if (level == kLevel) break;
  }
  if (failed) DBG_WARNING("DB30 calculation not succeeded?");
  *airflowAt30 = (high + low) / 2;
  return true;
}
