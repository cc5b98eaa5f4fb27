// Flow/pressure diagram: loading a product (title, flow data with the chosen
// parameter values, the checks that it can be drawn, labels and axes).
#include <stdio.h>
#include <string.h>

#include "zvca_basic.h"
#include "zvca_flowdata_load.h"
#include "zvca_param.h"
#include "zvdf.h"
#include "zvdg.h"
#include "zvdg_state.h"

namespace {
// Flow type that is drawn on linear axes and whose airflow and pressure range may start at 0;
// every other type gets logarithmic axes below.
const short kFan = 40;
const int kNarrow = 0, kWide = 1, kNarrow2 = 2;  // header character sets
const float kAlmostZero = 0.0001f;

// The database's character set picks which of the two title and axis-label paths
// zvdg_initdiagramdata takes: char text for 0 and 2, wide text for 1.
short HeaderCharset(xvdb db) {
  short charset = 0;
  xvfindatt(db, XV_HEADER_CLASS, XV_HEADER_ID, XV_ATT_CHARSET, nullptr, &charset, sizeof charset);
  return charset;
}

// These two flow types get a velocity axis, labelled in m/s with factor 1, instead of the chosen
// airflow unit.
bool VelocityBased(short flowType) { return flowType == 11 || flowType == 22; }

// Needs at least one duct record and a range whose maximum lies strictly above its minimum on both
// axes. A fan may start at 0 because its axes are linear; other types need strictly positive
// minimums for their logarithmic axes.
bool Drawable(const zvca_flowdata& flow) {
  const zvca_ductrecord& r = flow.duct;
  if (flow.ductCount < 1 || r.qvMax <= r.qvMin || r.dpMax <= r.dpMin) return false;
  if (flow.flowType == kFan) return r.qvMin >= 0 && r.dpMin >= 0;
  return r.qvMin > 0 && r.dpMin > 0;
}

// Each byte becomes the wide character of its unsigned value, so only single-byte text maps one to
// one. At most size - 1 characters are copied and the result is always terminated.
void Widen(wchar_t* out, const char* text, int size) {
  int i = 0;
  for (; text[i] && i < size - 1; ++i) out[i] = static_cast<unsigned char>(text[i]);
  out[i] = 0;
}

// Only slots with both a name and a value are applied, after the flow data is loaded, so the
// values act on the freshly loaded product.
void ApplyParameterSlots() {
  for (const dg_paramslot& slot : zvdg.params)
    if (slot.name[0] && slot.value[0]) zvca_param_setvalue(&zvdg.flow, slot.name, slot.value);
}
}  // namespace

// Decimals grow while value is not above 0.9999, 0.09999 and so on, up to 8. The width starts at
// decimals + 3 and grows by one per power of ten above 9.9999. For 0.05: 2 decimals, 5 chars. For
// 250: 0 decimals, 5 chars. For 0: 8 decimals, 11 chars.
void zvdg_label_width(float value, short* chars, short* decimals) {
  short d = 0;
  float t = 0.9999f;
  for (int i = 0; i < 8 && !(value > t); ++i) {
    ++d;
    t /= 10;
  }
  short c = static_cast<short>(d > 0 ? d + 3 : 3);
  t = 9.9999f;
  for (int i = 0; i < 10 && !(t >= value); ++i) {
    ++c;
    t *= 10;
  }
  *chars = c;
  *decimals = d;
}

// Each pass tries steps of 1, 2 and 5 times a power of ten, scaling each by 10 until the range
// holds 4 to 10 steps. For 0 to 300 this gives 50. An empty or inverted range returns -1 with step
// 5.
int zvdg_nice_step(float low, float high, float* step) {
  *step = 5.0f;
  if (low >= high) return -1;
  float candidates[3] = {0.00001f, 0.00002f, 0.00005f};
  for (int pass = 0; pass < 1000; ++pass) {
    for (float& candidate : candidates) {
      float n = (high - low) / candidate;
      if (n >= 4 && n <= 10) {
        *step = candidate;
        return 0;
      }
      if (n > 10)
        candidate *= 10;
      else if (n < 4)
        candidate /= 10;
    }
  }
  return 0;
}

// The old core is freed and ready and error are cleared first, so any failure below leaves nothing
// for the window to paint. It returns -1 for a null record, undrawable data or a core that could
// not be created.
int zvdg_initdiagramdata(xvrec record) {
  zvdg.ready = 0;
  zvdg.error = 0;
  dgcore_free(zvdg.core);
  zvdg.core = nullptr;
  if (!record) return -1;

  short charset = HeaderCharset(zvdg.db);
  bool narrow = charset == kNarrow || charset == kNarrow2;
  if (narrow) {
    if (zvdg.title[0])
      dg_copy_text(zvdg.code, sizeof zvdg.code, zvdg.title);
    else
      zvdf_copyproductcode(zvdg.db, record, zvdg.code, 80);
  } else if (charset == kWide) {
    zvdf_copyproductcodew(zvdg.db, record, zvdg.codew, 80);
  }

  zvca_load_flowdata(zvdg.db, record, &zvdg.flow);
  ApplyParameterSlots();
  zvca_check_end_reflection(&zvdg.flow);
  if (!Drawable(zvdg.flow)) {
    zvdg.error = -1;
    return -1;
  }

  short type = zvdg.flow.flowType;
  char xlabel[20], ylabel[20];
  if (VelocityBased(type)) {
    snprintf(xlabel, sizeof xlabel, "%s", "v [m/s]");
    zvdg.xfactor = 1.0f;
  } else {
    snprintf(xlabel, sizeof xlabel, "%s", dg_xunit_label(zvdg.xunit));
    zvdg.xfactor = dg_xunit_factor(zvdg.xunit);
  }
  // A dptype of 1 labels the axis as static pressure; anything else labels it as total pressure.
  snprintf(ylabel, sizeof ylabel, "%s%s", zvdg.dptype == 1 ? "dpst " : "dpt ", dg_yunit_text(zvdg.yunit));
  zvdg.yfactor = dg_yunit_factor(zvdg.yunit);
  wchar_t xlabelw[20], ylabelw[20];
  Widen(xlabelw, xlabel, 20);
  Widen(ylabelw, ylabel, 20);

  const zvca_ductrecord& range = zvdg.flow.duct;
  // The range is scaled to display units before the label widths and steps are worked out from it.
  float xlo = zvdg.xfactor * range.qvMin, xhi = zvdg.xfactor * range.qvMax;
  float ylo = zvdg.yfactor * range.dpMin, yhi = zvdg.yfactor * range.dpMax;
  short xchars, xdec, ychars, ydec;
  zvdg_label_width(xlo, &xchars, &xdec);
  zvdg_label_width(ylo, &ychars, &ydec);
  unsigned char logarithmic = 1;
  float xstep = 0, ystep = 0;
  if (type == kFan) {
    // A fan's range starts at 0: linear axes, whole-number labels there.
    if (range.qvMin < kAlmostZero) {
      // A zero lower end makes zvdg_label_width count 8 decimals, because 0 never exceeds its
      // threshold; dropping them gives whole-number labels.
      xchars = static_cast<short>(xchars - xdec);
      xdec = 0;
    }
    if (range.dpMin < kAlmostZero) {
      ychars = static_cast<short>(ychars - ydec);
      ydec = 0;
    }
    logarithmic = 0;
    zvdg_nice_step(xlo, xhi, &xstep);
    zvdg_nice_step(ylo, yhi, &ystep);
  }

  // A character set that is neither narrow nor wide creates no core, and the check below turns
  // that into an error.
  if (narrow)
    zvdg.core = dgcore_create(logarithmic, logarithmic, xlo, ylo, xhi, yhi, xstep, ystep, xchars, xdec, ychars,
                              ydec, xlabel, ylabel, zvdg.code);
  else if (charset == kWide)
    zvdg.core = dgcore_createw(logarithmic, logarithmic, xlo, ylo, xhi, yhi, xstep, ystep, xchars, xdec,
                               ychars, ydec, xlabelw, ylabelw, zvdg.codew);
  if (!zvdg.core) {
    zvdg.error = -1;
    return -1;
  }
  zvdg.ready = 1;
  return 0;
}
