// Smooth curve generator. All tangents and the points of the segment being
// read live in one memory block; segments are filled as the caller reads.
#include "gw_curve.h"

#include <math.h>

#include "gw_memory.h"

namespace {
const float kPi = 3.1415927f;
const float kTwoPi = 6.2831855f;
const float kHalfPi = 1.5707964f;
const float kStraight = 0.00031415926f;  // pi / 10000: a turn below this is none
const int kTag = 9001;
// gwcurve_next fills the next segment once position reaches a segment's last index; 999 is above
// the largest such index, 64.
const int kSegmentDue = 999;

struct Point {
  float x, y;
};

struct Curve {
  int n = 0;
  const float* input = nullptr;
  bool logX = false, logY = false;
  int perSegment = 0;
  int segment = -1;
  int position = kSegmentDue;
  float* block = nullptr;  // n input tangents, perSegment tangents, perSegment points
  float* tangents() const { return block; }
  float* segmentTangents() const { return block + n; }
  Point* segmentPoints() const { return reinterpret_cast<Point*>(block + n + perSegment); }
};

Curve g_curve;

// Only positive values take log10 on a logarithmic axis; zero and negative values stay as they
// are.
float Working(float v, bool log) { return log && v > 0 ? static_cast<float>(log10(v)) : v; }

Point InputPoint(int i) {
  return {Working(g_curve.input[2 * i], g_curve.logX), Working(g_curve.input[2 * i + 1], g_curve.logY)};
}

// The chord angle gets pi added for leftward chords and 2 pi for rightward downward ones, so (0,0)
// to (-1,-1) gives 5 pi/4. Nearly vertical chords give pi/2 upward or -pi/2 downward.
float Direction(Point a, Point b) {
  if (fabsf(b.x / 10000) > fabsf(a.x - b.x)) return a.y > b.y ? -kHalfPi : kHalfPi;
  float angle = static_cast<float>(atan(static_cast<double>(b.y - a.y) / (b.x - a.x)));
  if (a.x > b.x)
    angle += kPi;
  else if (angle < 0)
    angle += kTwoPi;
  return angle;
}

float Normalise(float a) {
  while (a < 0) a += kTwoPi;
  while (a >= kTwoPi) a -= kTwoPi;
  return a;
}

float Turn(float a0, float a1) {
  float d = a1 - a0;
  if (a1 > a0 && d > kPi) return d - kTwoPi;
  if (a0 > a1 && d < -kPi) return d + kTwoPi;
  return d;
}

// The bisector of the two chords at p1.
float Tangent(Point p0, Point p1, Point p2) {
  float a = Direction(p0, p1), b = Direction(p1, p2);
  return Normalise(a + Turn(a, b) * 0.5f);
}

// A line whose cosine is under 1e-6 counts as vertical. The result is false when both lines are
// vertical or their slopes differ by under 1e-6.
bool Intersect(Point p0, float a0, Point p1, float a1, Point* out) {
  bool vertical0 = fabs(cos(a0)) < 1e-6, vertical1 = fabs(cos(a1)) < 1e-6;
  float slope0 = vertical0 ? 0 : static_cast<float>(tan(a0));
  float slope1 = vertical1 ? 0 : static_cast<float>(tan(a1));
  float offset0 = p0.y - slope0 * p0.x, offset1 = p1.y - slope1 * p1.x;
  if (vertical0 && vertical1) return false;
  if (vertical1) {
    *out = {p1.x, slope0 * p1.x + offset0};
  } else if (vertical0) {
    *out = {p0.x, slope1 * p0.x + offset1};
  } else {
    if (fabsf(slope0 - slope1) < 1e-6f) return false;
    float x = (offset1 - offset0) / (slope0 - slope1);
    *out = {x, slope1 * x + offset1};
  }
  return true;
}

float Length(float dx, float dy) { return static_cast<float>(sqrt(static_cast<double>(dx) * dx + dy * dy)); }

// The point between segment points i and j and its tangent.
void Midpoint(int i, int j, int m) {
  Point* s = g_curve.segmentPoints();
  float* t = g_curve.segmentTangents();
  Point si = s[i], sj = s[j];
  Point middle = {(si.x + sj.x) / 2, (si.y + sj.y) / 2};
  float c = Direction(si, sj);
  float d0 = Turn(t[i], c), d1 = Turn(c, t[j]);
  bool straight0 = fabsf(d0) < kStraight, straight1 = fabsf(d1) < kStraight;
  if (straight0 && straight1) {
    s[m] = middle;
    t[m] = c;
    return;
  }
  float t0 = t[i], t1 = t[j];
  bool straight = straight0 || straight1;
  // A straight end's tangent takes the other end's turn, halved and mirrored. The new point then
  // gets the chord direction.
  if (straight0) {
    t0 = Normalise(c - d1 * 0.5f);
  } else if (straight1) {
    t1 = Normalise(c + d0 * 0.5f);
  } else if ((d0 < 0) != (d1 < 0)) {
    // An S-bend: the point goes onto the chord, nearer the sharper end.
    float f = fabsf(d0) / (fabsf(d1) + fabsf(d0));
    // d0 = 0.3 and d1 = -0.1 give f = 0.75, three quarters of the way from s[i]; the clamp keeps f
    // within 0.25..0.75.
    f = f < 0.25f ? 0.25f : (f > 0.75f ? 0.75f : f);
    s[m] = {si.x + (sj.x - si.x) * f, si.y + (sj.y - si.y) * f};
    t[m] = f > 0.5f ? Normalise(c - d1 * 0.5f) : Normalise(c + d0 * 0.5f);
    return;
  }
  Point p;
  if (!Intersect(si, t0, sj, t1, &p)) {
    // Parallel tangents give no corner to pull towards: the chord's middle
    // keeps the curve going instead of ending it here.
    s[m] = middle;
    t[m] = c;
    return;
  }
  float chord = Length(sj.x - si.x, sj.y - si.y);
  float pull = Length(p.x - middle.x, p.y - middle.y);
  // w is the share of the way towards the tangents' corner. It falls from 0.5 (r below 0.1) to 0.3
  // at r = 1, then becomes the smaller of 0.5/r and 0.3 r^-0.68: r = 0.55 gives 0.4 and r = 2
  // about 0.19.
  float r = chord > 0 ? pull / chord : 0;
  float w;
  if (r < 0.1f)
    w = 0.5f;
  else if (r < 1.0f)
    w = 0.5f - (r - 0.1f) * 0.2f / 0.9f;
  else {
    float byChord = chord * 0.5f / pull;
    float byRatio = static_cast<float>(0.3 * pow(r, -0.68));
    w = byChord < byRatio ? byChord : byRatio;
  }
  s[m] = {middle.x + (p.x - middle.x) * w, middle.y + (p.y - middle.y) * w};
  t[m] = straight ? c : Tangent(si, s[m], sj);
}

// j - i is always a power of two, so halving reaches every index. For last = 8 the order is 4, 2,
// 1, 3, 6, 5, 7, and each midpoint is set before the halves that read it.
void Subdivide(int i, int j) {
  int m = (i + j) / 2;
  Midpoint(i, j, m);
  if (m - i >= 2) {
    Subdivide(i, m);
    Subdivide(m, j);
  }
}

void FillSegment(int k) {
  int last = g_curve.perSegment - 1;
  g_curve.segmentPoints()[0] = InputPoint(k);
  g_curve.segmentPoints()[last] = InputPoint(k + 1);
  g_curve.segmentTangents()[0] = g_curve.tangents()[k];
  g_curve.segmentTangents()[last] = g_curve.tangents()[k + 1];
  Subdivide(0, last);
}

void InputTangents() {
  int n = g_curve.n;
  float* t = g_curve.tangents();
  if (n == 2) {
    t[0] = Direction(InputPoint(0), InputPoint(1));
    t[1] = Direction(InputPoint(1), InputPoint(0));
    return;
  }
  for (int i = 1; i <= n - 2; ++i) t[i] = Tangent(InputPoint(i - 1), InputPoint(i), InputPoint(i + 1));
  // The end tangents turn the end chord away from the neighbouring tangent by half their
  // difference: chord 0 with t[1] = 0.2 gives t[0] = 2 pi - 0.1.
  float a = Direction(InputPoint(0), InputPoint(1));
  t[0] = Normalise(a - Turn(a, t[1]) * 0.5f);
  float b = Direction(InputPoint(n - 2), InputPoint(n - 1));
  t[n - 1] = Normalise(b + Turn(t[n - 2], b) * 0.5f);
}

float CallerScale(float v, bool log) { return log ? static_cast<float>(pow(10.0, v)) : v; }
}  // namespace

int gwcurve_init(int n, const float* xy, bool logX, bool logY, int resolution) {
  // Any earlier curve is released first, so a failed call leaves no curve.
  gwcurve_free();
  if (n < 2 || !xy) return -1;
  int k = resolution < 1 ? 1 : (resolution > 6 ? 6 : resolution);
  int perSegment = (1 << k) + 1;
  // n = 5 with resolution 3 gives perSegment 9, so 5 + 27 = 32 floats, 128 bytes.
  float* block = static_cast<float*>(gwGmalloc(static_cast<unsigned>(n + 3 * perSegment) * 4, kTag));
  if (!block) return -1;
  g_curve.n = n;
  g_curve.input = xy;
  g_curve.logX = logX;
  g_curve.logY = logY;
  g_curve.perSegment = perSegment;
  g_curve.block = block;
  g_curve.segment = -1;
  g_curve.position = kSegmentDue;
  InputTangents();
  return 0;
}

int gwcurve_first(float* x, float* y) {
  if (!g_curve.block) return 0;
  g_curve.segment = -1;
  // The next gwcurve_next then fills segment 0. The first point is returned as given, not passed
  // through the log and back.
  g_curve.position = kSegmentDue;
  *x = g_curve.input[0];
  *y = g_curve.input[1];
  return 1;
}

int gwcurve_next(float* x, float* y) {
  if (!g_curve.block) return 0;
  // Index 0 of each segment repeats the point returned before it and is skipped: n = 3 with
  // perSegment 9 gives 16 points after the first.
  if (g_curve.position >= g_curve.perSegment - 1) {
    if (g_curve.segment >= g_curve.n - 2) return 0;
    FillSegment(g_curve.segment + 1);
    ++g_curve.segment;
    g_curve.position = 0;
  }
  ++g_curve.position;
  Point p = g_curve.segmentPoints()[g_curve.position];
  *x = CallerScale(p.x, g_curve.logX);
  *y = CallerScale(p.y, g_curve.logY);
  return 1;
}

void gwcurve_free() {
  gwGfree(g_curve.block);
  // With a null block, gwcurve_first and gwcurve_next give 0 until the next gwcurve_init.
  g_curve = Curve();
}
