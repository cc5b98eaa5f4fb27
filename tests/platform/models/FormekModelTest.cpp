// Geometry model storage, face models, transformations, vectors and eye records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include "ModelSupport.h"

using namespace modeltest;

namespace {

// Row-major 4 x 4 matrix with the translation in the last column (indices 3, 7 and 11): a quarter
// turn about Z, so x' = -y and y' = x; (1, 0, 0) goes to (0, 1, 0).
const double kQuarterTurn[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The 1e-9 tolerance absorbs rounding from matrix products and square roots.
void ExpectVector(const fk_vector& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, 1e-9);
    EXPECT_NEAR(v.y, y, 1e-9);
    EXPECT_NEAR(v.z, z, 1e-9);
}

// The code must match exactly while the coordinates are compared with a tolerance; the pen is not
// checked here.
void ExpectItem(const fk_model_item& it, int code, double x, double y, double z)
{
    EXPECT_EQ(it.code, code);
    EXPECT_NEAR(it.x, x, 1e-9);
    EXPECT_NEAR(it.y, y, 1e-9);
    EXPECT_NEAR(it.z, z, 1e-9);
}

// An item is a 16-bit code, a 16-bit pen and three doubles at offsets 4, 12 and 20 with no
// padding, so a double is not aligned to 8 bytes.
TEST(FormekLayout, ItemsArePacked28BytesAsTheyCrossModules)
{
    EXPECT_EQ(sizeof(fk_model_item), 28u);
    EXPECT_EQ(sizeof(fk_model), 16u);
    EXPECT_EQ(sizeof(fk_eyeinfo), 176u);
    EXPECT_EQ(offsetof(fk_eyeinfo, to_view), 48u);
    Model m;
    m.Add(2001, 99, 1.5, -2.25, 3.0);
    // The raw bytes are read rather than the fields, so this checks the real layout; memcpy makes
    // the unaligned doubles safe to read.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(m.m.items);
    int16_t code, pen;
    double x, y, z;
    std::memcpy(&code, bytes + 0, 2);
    std::memcpy(&pen, bytes + 2, 2);
    std::memcpy(&x, bytes + 4, 8);
    std::memcpy(&y, bytes + 12, 8);
    std::memcpy(&z, bytes + 20, 8);
    EXPECT_EQ(code, 2001);
    EXPECT_EQ(pen, 99);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, -2.25);
    EXPECT_EQ(z, 3.0);
}

TEST(FormekModel, InitAddReleaseLeaveAnEmptyModel)
{
    fk_model m;
    // Zeroed first so that a count of 0 afterwards shows init set it, not leftover stack bytes.
    std::memset(&m, 0, sizeof m);
    ASSERT_EQ(fk_model_init(&m), 0);
    EXPECT_EQ(m.count, 0);
    // The last item's x equal to its index shows that all 1000 adds landed in order while the
    // storage grew.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(fk_model_add(&m, 1002, 1, i, 0, 0), 0);
    EXPECT_EQ(m.count, 1000);
    EXPECT_EQ(m.items[999].x, 999.0);
    // Release frees the items and leaves a null pointer and a zero count, so a second release
    // finds nothing to free and still returns 0.
    EXPECT_EQ(fk_model_release(&m), 0);
    EXPECT_EQ(m.items, nullptr);
    EXPECT_EQ(m.count, 0);
    EXPECT_EQ(fk_model_release(&m), 0);   // twice is harmless
    EXPECT_EQ(fk_model_init(nullptr), -1);
    EXPECT_EQ(fk_model_release(nullptr), -1);
}

TEST(FormekModel, WarningModeIsRememberedAndNeverShowsAnything)
{
    // The setter returns the previous mode, so the mode is reset first to make the next return
    // value known whatever earlier tests left.
    fk_warningmode_set(0);
    EXPECT_EQ(fk_warningmode_set(1), 0);
    EXPECT_EQ(fk_warningmode_set(0), 1);
}

// One element of every kind, in the order the block builder would meet them.
void FillMixed(Model& m)
{
    // 22 items at known indexes: 0-2 polyline, 3-5 circle, 6-9 ellipse, 10 texture, 11-14
    // four-corner face, 15-17 three-corner face, 18-20 dimension, 21 unknown; later tests address
    // items by these indexes.
    m.Add(1001, 1, 0, 0, 0);     // polyline: 3 items
    m.Add(1002, 1, 1, 0, 0);
    m.Add(1003, 1, 1, 1, 0);
    m.Add(1021, 2, 5, 5, 0);     // circle: 3 items
    m.Add(1022, 2, 0, 0, 1);
    m.Add(1023, 2, 2, 0, 0);
    m.Add(1011, 3, 9, 9, 0);     // ellipse: 4 items
    m.Add(1012, 3, 0, 0, 1);
    m.Add(1013, 3, 4, 0, 0);
    m.Add(1014, 3, 0, 6.28, 0.5);
    m.Add(2010, 0, 1, 0, 0);     // texture 1 for the faces after it
    m.Add(2001, 1, 0, 0, 0);     // 4-corner face
    // Pen 99 on a face corner marks an edge that is not drawn; the face model has to carry it over
    // unchanged.
    m.Add(2002, 99, 1, 0, 0);
    m.Add(2002, 1, 1, 1, 0);
    m.Add(2002, 99, 0, 1, 0);
    m.Add(2001, 4, 0, 0, 1);     // 3-corner face
    m.Add(2002, 4, 1, 0, 1);
    m.Add(2003, 4, 0, 1, 1);
    m.Add(3001, 2, 0, -1, 0);    // dimension: 3 items
    m.Add(3002, 2, 1, 0, 0);
    // The dimension's last item carries the value in x and the font number in y.
    m.Add(3003, 2, 1, 1001, 0);
    m.Add(7777, 1, 0, 0, 0);     // unknown
}

// One face-model mode and the codes it must leave, in order.
struct FaceModelCase {
    int mode;
    std::vector<int> codes;
};

class FaceModelTest : public ::testing::TestWithParam<FaceModelCase> {};

TEST_P(FaceModelTest, KeepsTheChosenKindsInOrder)
{
    Model source, dest;
    FillMixed(source);
    // Something is already in dest so that a result of exactly the expected codes proves the old
    // content is replaced, not appended to.
    dest.Add(1001, 1, 0, 0, 0);   // old content goes
    const FaceModelCase& c = GetParam();
    // The return value is the number of items kept, and it must equal the new count.
    ASSERT_EQ(fk_model_create_facemodel(&source.m, &dest.m, c.mode), static_cast<int>(c.codes.size()));
    ASSERT_EQ(dest.m.count, static_cast<int>(c.codes.size()));
    for (size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(dest[static_cast<int>(i)].code, c.codes[i]) << i;
}

// The modes act as bits: 1 keeps polylines, 2 circles and ellipses, 4 the texture and faces, and 7
// all three in source order; dimensions and code 7777 are dropped in every mode, and 0 keeps
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, FaceModelTest,
    ::testing::Values(FaceModelCase{4, {2010, 2001, 2002, 2002, 2002, 2001, 2002, 2003}},
                      FaceModelCase{1, {1001, 1002, 1003}},
                      FaceModelCase{2, {1021, 1022, 1023, 1011, 1012, 1013, 1014}},
                      FaceModelCase{0, {}},
                      FaceModelCase{7, {1001, 1002, 1003, 1021, 1022, 1023, 1011, 1012, 1013, 1014, 2010, 2001, 2002,
                                        2002, 2002, 2001, 2002, 2003}}));

TEST(FormekModel, FaceModelKeepsFacesAndEdgeVisibilityAndMayWorkInPlace)
{
    Model m;
    FillMixed(m);
    // Source and destination are the same model: items 10-17 move down to 0-7, so the pen 99
    // corners of former items 12 and 14 land at 2 and 4, and former item 13 lands at 3.
    ASSERT_EQ(fk_model_create_facemodel(&m.m, &m.m, 4), 8);
    EXPECT_EQ(m[2].pen, 99);
    EXPECT_EQ(m[4].pen, 99);
    ExpectItem(m[3], 2002, 1, 1, 0);
}

TEST(FormekModel, FaceTooNearTheEndIsNoFace)
{
    Model m, out;
    m.Add(2001, 1, 0, 0, 0);
    m.Add(2002, 1, 1, 0, 0);
    // A 2001 followed by only one 2002 cannot make a face, so nothing is kept and the result is 0.
    EXPECT_EQ(fk_model_create_facemodel(&m.m, &out.m, 4), 0);
    Model three;   // a third item that is 2002 without a fourth: a 3-corner face
    three.Add(2001, 1, 0, 0, 0);
    three.Add(2002, 1, 1, 0, 0);
    three.Add(2002, 1, 1, 1, 0);
    // With no fourth item, the trailing 2002 is taken as the last corner, so all 3 items are kept.
    EXPECT_EQ(fk_model_create_facemodel(&three.m, &out.m, 4), 3);
}

TEST(FormekTransform, QuarterTurnMovesPointsAndTurnsDirectionsButNotValues)
{
    Model m;
    FillMixed(m);
    // Points turn, directions turn without moving, and scalars such as radius, angles, ratio,
    // texture number, value and font are left alone.
    ASSERT_EQ(fk_model_trans_to_cs(&m.m, kQuarterTurn), 0);
    ExpectItem(m[1], 1002, 0, 1, 0);        // (1, 0, 0) turns to (0, 1, 0)
    // The centre (5, 5) turns to (-5, 5) because x' = -y and y' = x.
    ExpectItem(m[3], 1021, -5, 5, 0);       // circle centre
    ExpectItem(m[5], 1023, 2, 0, 0);        // radius stays
    ExpectItem(m[8], 1013, 0, 4, 0);        // major axis turns
    ExpectItem(m[9], 1014, 0, 6.28, 0.5);   // angles and ratio stay
    ExpectItem(m[10], 2010, 1, 0, 0);       // texture number stays
    ExpectItem(m[12], 2002, 0, 1, 0);
    ExpectItem(m[19], 3002, 0, 1, 0);       // dimension span turns
    ExpectItem(m[20], 3003, 1, 1001, 0);    // value and font stay
}

TEST(FormekTransform, TranslationMovesPointsOnly)
{
    // The identity with (10, 20, 30) in the last column: only the circle's centre, a point, moves;
    // its normal (1022) and radius (1023) do not.
    const double shift[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    Model m;
    m.Add(1021, 1, 1, 2, 3);
    m.Add(1022, 1, 0, 0, 1);
    m.Add(1023, 1, 5, 0, 0);
    ASSERT_EQ(fk_model_trans_to_cs(&m.m, shift), 0);
    ExpectItem(m[0], 1021, 11, 22, 33);
    ExpectItem(m[1], 1022, 0, 0, 1);
    ExpectItem(m[2], 1023, 5, 0, 0);
    // A null model or a null matrix is refused with -1.
    EXPECT_EQ(fk_model_trans_to_cs(nullptr, shift), -1);
    EXPECT_EQ(fk_model_trans_to_cs(&m.m, nullptr), -1);
}

TEST(FormekVector, TransformIgnoresTheTranslation)
{
    // Only the upper-left 3 x 3 part is applied: the shift (100, 200, 300) is ignored and (1, 0,
    // 0) becomes (0, 1, 0).
    const double turnAndShift[16] = {0, -1, 0, 100, 1, 0, 0, 200, 0, 0, 1, 300, 0, 0, 0, 1};
    fk_vector in{1, 0, 0}, out{};
    ASSERT_EQ(fk_vector_trans_to_cs(&in, turnAndShift, &out), 0);
    ExpectVector(out, 0, 1, 0);
    in = fk_vector{0.5, 2, -1};
    ASSERT_EQ(fk_vector_trans_to_cs(&in, kQuarterTurn, &out), 0);
    // (0.5, 2, -1) turns to (-2, 0.5, -1): x' = -y and y' = x, with z unchanged.
    ExpectVector(out, -2, 0.5, -1);
}

TEST(FormekVector, NegateNormalizeAndSetLength)
{
    fk_vector v{3, 0, 4}, n{};
    // The copy is written to the first argument from the second, and the source stays unchanged.
    ASSERT_EQ(fk_vector_negacopy(&n, &v), 0);
    ExpectVector(n, -3, 0, -4);
    ExpectVector(v, 3, 0, 4);
    // (3, 0, 4) has length 5, so it normalizes to (0.6, 0, 0.8), and a length of 10 scales that to
    // (6, 0, 8).
    ASSERT_EQ(fk_vector_normalize(&v), 0);
    ExpectVector(v, 0.6, 0, 0.8);
    ASSERT_EQ(fk_vector_set_len(&v, 10), 0);
    ExpectVector(v, 6, 0, 8);
    fk_vector zero{0, 0, 0};
    // A zero vector has no direction: both calls refuse it with -1 and leave it as it was.
    EXPECT_EQ(fk_vector_normalize(&zero), -1);
    EXPECT_EQ(fk_vector_set_len(&zero, 1), -1);
    ExpectVector(zero, 0, 0, 0);
}

TEST(FormekVector, DefaultNormalIsAUnitVectorAtRightAngles)
{
    // Vectors in the XY plane get +Z as their normal, and vectors along Z of either sign get +Y.
    struct { fk_vector v; fk_vector expected; } cases[] = {
        {{1, 0, 0}, {0, 0, 1}}, {{0, -5, 0}, {0, 0, 1}}, {{0, 0, 2}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}};
    for (const auto& c : cases) {
        fk_vector n{};
        ASSERT_EQ(fk_vector_default_normal(&c.v, &n), 0);
        ExpectVector(n, c.expected.x, c.expected.y, c.expected.z);
    }
    fk_vector slanted{1, 1, 1}, n{};
    ASSERT_EQ(fk_vector_default_normal(&slanted, &n), 0);
    EXPECT_NEAR(n.x * slanted.x + n.y * slanted.y + n.z * slanted.z, 0, 1e-12);
    EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1, 1e-12);
    EXPECT_GT(n.z, 0);   // "up" leans towards Z
    fk_vector zero{0, 0, 0};
    EXPECT_EQ(fk_vector_default_normal(&zero, &n), -1);
}

// Applies to_view as a row-major 4 x 4 matrix to a point, translation included, and drops the
// fourth row.
fk_vector ToView(const fk_eyeinfo& eye, double x, double y, double z)
{
    const double* m = eye.to_view;
    return fk_vector{m[0] * x + m[1] * y + m[2] * z + m[3], m[4] * x + m[5] * y + m[6] * z + m[7],
                     m[8] * x + m[9] * y + m[10] * z + m[11]};
}

TEST(FormekEye, LookingDownIsThePlan)
{
    fk_eyeinfo eye;
    fk_vector down{0, 0, -7}, north{0, 1, 0};
    // The length 7 of the direction does not matter: it is normalized, which the check of the
    // direction below shows.
    ASSERT_EQ(fk_eyeinfo_init(&eye, &down, &north), 0);
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Looking straight down with north up needs no change of axes, so to_view is the identity.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(eye.to_view[i], identity[i], 1e-12) << i;
    ExpectVector(eye.direction, 0, 0, -1);
}

TEST(FormekEye, LookingNorthPutsZUpAndTheEyeSideTowardsTheViewer)
{
    fk_eyeinfo eye;
    fk_vector look{0, 1, 0}, up{};
    // By the cases above, a direction in the XY plane gets +Z as its up.
    ASSERT_EQ(fk_vector_default_normal(&look, &up), 0);
    ASSERT_EQ(fk_eyeinfo_init(&eye, &look, &up), 0);
    // View axes are x right, y up and z towards the eye, so when looking north, south (0, -1, 0)
    // maps to +z.
    ExpectVector(ToView(eye, 1, 0, 0), 1, 0, 0);    // east stays right
    ExpectVector(ToView(eye, 0, 0, 1), 0, 1, 0);    // up is up
    ExpectVector(ToView(eye, 0, -1, 0), 0, 0, 1);   // south is towards the eye
    fk_vector zero{0, 0, 0};
    EXPECT_EQ(fk_eyeinfo_init(&eye, &zero, &up), -1);
}

TEST(FormekEye, AnUpThatIsNotOnTheScreenIsStraightened)
{
    fk_eyeinfo eye;
    fk_vector look{0, 1, 0}, slanted{0, 1, 1};
    // The up (0, 1, 1) leans along the look (0, 1, 0); that part is removed and the rest
    // normalized to (0, 0, 1).
    ASSERT_EQ(fk_eyeinfo_init(&eye, &look, &slanted), 0);
    ExpectVector(eye.up, 0, 0, 1);
}

}  // namespace
