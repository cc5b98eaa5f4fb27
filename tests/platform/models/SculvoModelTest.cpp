// Parametric models: reading model blocks, parameters, recomputation,
// materials, viewpoints and the geometry items the block builder walks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include "ModelSupport.h"

using namespace modeltest;

namespace {

// Walks the items the way the block builder does and reports every position
// where an element starts; the models must never make it start mid-element.
std::vector<int> BuilderStarts(const fk_model& m)
{
    // Each element is jumped over as one block from its first item, so every recorded position is
    // where the builder would begin reading a shape.
    std::vector<int> starts;
    int p = 0, count = m.count;
    while (p < count) {
        starts.push_back(p);
        int code = m.items[p].code;
        // A line runs from its 1001 item up to and including the next 1003, as the three-point
        // line in the shape tests gives 1001, 1002, 1003; with no 1003 left, the walk simply ends.
        if (code == 1001) {
            for (;;) {
                ++p;
                if (p >= count) break;
                if (m.items[p].code == 1003) { ++p; break; }
            }
        } else if (code == 1021 && p <= count - 3) {
            // A 1021 element (the circle's three items) is skipped whole only when all three
            // remain; nearer the end it falls to the one-item step below.
            p += 3;
        } else if (code == 1011 && p <= count - 4) {
            // A 1011 element (the ellipse's four items) likewise needs all four to remain.
            p += 4;
        } else if (code == 2001 && p <= count - 3) {
            // A face takes four items when its third is 2002 and a fourth exists, else three; e.g.
            // a plate's 2001, 2002, 2002, 2002 takes four, while a cylinder end whose third item
            // is 2003 takes three.
            p += (m.items[p + 2].code == 2002 && p + 3 < count) ? 4 : 3;
        } else {
            // Any other code counts as a one-item element, so a stray corner or middle point
            // becomes a start that ExpectWellFormed can flag.
            p += 1;
        }
    }
    return starts;
}

void ExpectWellFormed(const fk_model& m)
{
    // Codes an element may begin with; landing on anything else, such as a line's 1002 or a face's
    // 2002, means a walk began mid-element.
    const std::set<int> starters = {1001, 1011, 1021, 2001, 2010, 3001, 3002, 3003};
    for (int p : BuilderStarts(m)) EXPECT_TRUE(starters.count(m.items[p].code)) << "item " << p << " code " << m.items[p].code;
}

TEST(SculvoRead, ExampleModelsReadAndGiveWellFormedPictures)
{
    for (const char* file : {"hood-wall.svm", "light-pendant.svm", "diffuser-round.svm"}) {
        SCOPED_TRACE(file);
        Parametric model(ExampleText(file));
        ASSERT_NE(model.h, nullptr);
        EXPECT_EQ(model.status, SV_STATUS_OK);
        Model picture;
        // The returned count must equal the count stored in the picture, so callers may rely on
        // either.
        int n = sv_create_pic(model.h, &picture.m);
        EXPECT_GT(n, 20);
        EXPECT_EQ(n, picture.m.count);
        ExpectWellFormed(picture.m);
    }
}

// The name becomes the suffix of the generated test name, so each one must be unique and usable as
// an identifier.
struct BrokenCase {
    const char* name;
    std::string text;
};

class BrokenBlockTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBlockTest, IsRefusedWithASyntaxStatus)
{
    const std::string& text = GetParam().text;
    int16_t status = -1;
    // The buffer is passed with its exact length and no closing NUL, which the truncated example
    // needs.
    svmodel m = sv_read_streambuf(0, text.data(), static_cast<uint32_t>(text.size()), &status);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(status, SV_STATUS_SYNTAX);
    // The null result is released too, since sv_release must accept null.
    sv_release(m);
}

// Cuts the hood example forty characters after its logo texture begins, so the block ends partway
// through the pixel rows and must be refused instead of read short.
std::string Truncated()
{
    std::string hood = ExampleText("hood-wall.svm");
    return hood.substr(0, hood.find("texture logo") + 40);   // stops inside the texture rows
}

// TexturedAfterPlain shows that a textured material may not follow a plain one, which is why the
// materials test lists its textured material first.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BrokenBlockTest,
    ::testing::Values(BrokenCase{"Empty", ""}, BrokenCase{"Garbage", std::string("\x01\xff\x7fPK\x03\x04", 7)},
                      BrokenCase{"OtherVersion", "sculvo 2\nbox 0,0,0,1,1,1\n"},
                      BrokenCase{"NoMagic", "box 0,0,0,1,1,1\n"},
                      BrokenCase{"UnknownName", "sculvo 1\nbox 0,0,0,L,1,1\n"},
                      BrokenCase{"SelfReference", "sculvo 1\nparam L = L + 1\n"},
                      BrokenCase{"DefinedTwice", "sculvo 1\nparam L = 1\nlet L = 2\n"},
                      BrokenCase{"TooFewArguments", "sculvo 1\nbox 0,0,0,1,1\n"},
                      BrokenCase{"LineNotTriples", "sculvo 1\nline 0,0,0,1,1\n"},
                      BrokenCase{"UnknownStatement", "sculvo 1\nsphere 0,0,0,1\n"},
                      BrokenCase{"UnknownOption", "sculvo 1\nbox 0,0,0,1,1,1,colour=3\n"},
                      BrokenCase{"EmptyOption", "sculvo 1\nbox 0,0,0,1,1,1,pen=\n"},
                      BrokenCase{"Unbalanced", "sculvo 1\nbox (0,0,0,1,1,1\n"},
                      BrokenCase{"UnknownFunction", "sculvo 1\nbox 0,0,0,cube(1),1,1\n"},
                      BrokenCase{"BadPixel", "sculvo 1\ntexture t 2 1\nxz\n"},
                      BrokenCase{"ShortTextureRow", "sculvo 1\ntexture t 3 1\n..\n"},
                      BrokenCase{"TexturedAfterPlain",
                                 "sculvo 1\ntexture t 1 1\n.\nmaterial a, 1, 2, 3\nmaterial b, 1, 2, 3, texture=t\n"},
                      BrokenCase{"UnknownTexture", "sculvo 1\nmaterial a, 1, 2, 3, texture=none\n"},
                      BrokenCase{"TruncatedExample", Truncated()}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(SculvoRead, BadArgumentsAreRefused)
{
    const char text[] = "sculvo 1\n";
    int16_t status = -1;
    // A null buffer with a non-zero length is refused.
    EXPECT_EQ(sv_read_streambuf(0, nullptr, 10, &status), nullptr);
    EXPECT_EQ(status, SV_STATUS_BAD_ARGUMENT);
    // Type 1 is refused even with a valid block.
    EXPECT_EQ(sv_read_streambuf(1, text, sizeof text, &status), nullptr);
    EXPECT_EQ(status, SV_STATUS_BAD_ARGUMENT);
    svmodel m = sv_read_streambuf(0, text, sizeof text, nullptr);   // a NUL-ended block, no status wanted
    EXPECT_NE(m, nullptr);
    sv_release(m);
    // Releasing null must do nothing.
    sv_release(nullptr);
}

// One line from the origin to (L2, 0, H) with L2 = 2 × L, so BarEnd reads 200 with the defaults
// and twice any new L after an update.
const char kBar[] =
    "sculvo 1\n"
    "param L = 100\n"
    "param H = 10\n"
    "let L2 = L * 2\n"
    "line 0, 0, 0, L2, 0, H\n";

// Returns -1 unless the picture is exactly the two items of one line, so a dropped or extra shape
// cannot pass as a value.
double BarEnd(svmodel m)
{
    Model pic;
    if (sv_create_pic(m, &pic.m) != 2) return -1;
    return pic[1].x;
}

TEST(SculvoParams, LaterValuesWinAndTakeEffectAtUpdate)
{
    Parametric model(kBar);
    ASSERT_NE(model.h, nullptr);
    EXPECT_EQ(BarEnd(model.h), 200);                  // defaults are computed on reading
    // Setting only stores the value and returns 0; the second call replaces the first, so the
    // update below uses 400 and gives L2 = 800.
    EXPECT_EQ(sv_set_param_valuesz(model.h, "L", "300"), 0);
    EXPECT_EQ(sv_set_param_valuesz(model.h, "L", "400"), 0);
    EXPECT_EQ(BarEnd(model.h), 200);                  // not yet recomputed
    ASSERT_EQ(sv_update(model.h), 0);
    EXPECT_EQ(BarEnd(model.h), 800);
}

TEST(SculvoParams, EmptyUnknownAndDerivedNamesAreIgnored)
{
    Parametric model(kBar);
    // Names that are empty, null, unknown, wrongly cased or derived give 1 and change nothing; a
    // null model gives -1.
    EXPECT_EQ(sv_set_param_valuesz(model.h, "", "5"), 1);
    EXPECT_EQ(sv_set_param_valuesz(model.h, nullptr, "5"), 1);
    EXPECT_EQ(sv_set_param_valuesz(model.h, "X", "5"), 1);
    EXPECT_EQ(sv_set_param_valuesz(model.h, "l", "5"), 1);    // names keep their case
    EXPECT_EQ(sv_set_param_valuesz(model.h, "L2", "5"), 1);   // derived, not settable
    EXPECT_EQ(sv_set_param_valuesz(nullptr, "L", "5"), -1);
    sv_update(model.h);
    // Still 200 after updating, which proves no ignored call reached L.
    EXPECT_EQ(BarEnd(model.h), 200);
}

TEST(SculvoParams, ValuesAreReadAsNumbers)
{
    struct { const char* value; double end; } cases[] = {
        {"12.5", 25}, {"1e2", 200}, {"", 0}, {nullptr, 0}, {"abc", 0}, {"7mm", 14}};
    for (const auto& c : cases) {
        Parametric model(kBar);
        sv_set_param_valuesz(model.h, "L", c.value);
        sv_update(model.h);
        EXPECT_EQ(BarEnd(model.h), c.end) << (c.value ? c.value : "(null)");
    }
}

class ExpressionTest : public ::testing::TestWithParam<std::pair<const char*, double>> {};

TEST_P(ExpressionTest, Evaluates)
{
    // The expression becomes the end x of a line with A = 3, so BarEnd returns its value; e.g. "-2
    // * -A" is -2 × -3 = 6.
    std::string text = std::string("sculvo 1\nparam A = 3\nline 0, 0, 0, ") + GetParam().first + ", 0, 0\n";
    Parametric model(text);
    ASSERT_NE(model.h, nullptr) << GetParam().first;
    EXPECT_DOUBLE_EQ(BarEnd(model.h), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionTest,
    ::testing::Values(std::make_pair("1 + 2 * 3", 7.0), std::make_pair("(1 + 2) * 3", 9.0),
                      std::make_pair("-2 * -A", 6.0), std::make_pair("10 / 4", 2.5), std::make_pair("A - 1 - 1", 1.0),
                      std::make_pair("min(A, 4)", 3.0), std::make_pair("max(A, 4)", 4.0),
                      std::make_pair("if(A > 2, 5, 6)", 5.0), std::make_pair("if(A > 3, 5, 6)", 6.0),
                      std::make_pair("(A <= 3) + (A >= 4) + (A != 3) + (A == 3)", 2.0),
                      std::make_pair("1 == 1 && 0", 0.0), std::make_pair("0 || 2", 1.0), std::make_pair("!0 + !A", 1.0),
                      std::make_pair("abs(-A)", 3.0), std::make_pair("round(2.5)", 3.0), std::make_pair("floor(-0.5)", -1.0),
                      std::make_pair("sqrt(16)", 4.0), std::make_pair(".5 + 1e1", 10.5)));

TEST(SculvoParams, ShapesWithNonFiniteValuesAreLeftOut)
{
    // With A = 0, 1 / A is infinite, so the line is dropped while the read and the box still
    // succeed.
    Parametric model("sculvo 1\nparam A = 0\nline 0, 0, 0, 1 / A, 0, 0\nbox 0, 0, 0, 1, 1, 1\n");
    ASSERT_NE(model.h, nullptr);
    Model pic;
    EXPECT_EQ(sv_create_pic(model.h, &pic.m), 24);   // the box only
}

TEST(SculvoParams, ConditionsChooseShapes)
{
    // The if option keeps a shape only while its expression is non-zero: S = 0 shows only the
    // two-item line, and S = 1 only the 24-item box.
    Parametric model("sculvo 1\nparam S = 0\nbox 0, 0, 0, 1, 1, 1, if=S\nline 0, 0, 0, 1, 1, 1, if=!S\n");
    Model pic;
    EXPECT_EQ(sv_create_pic(model.h, &pic.m), 2);
    model.Set("S=1;");
    EXPECT_EQ(sv_create_pic(model.h, &pic.m), 24);
}

// The face model the insertion builds a block from (type 5, cat=0).
Box3 HoodFaceBounds(const std::string& params)
{
    Parametric model(ExampleText("hood-wall.svm"));
    // cat=0 comes after the case's own values, so it wins over any cat they set; Set then updates
    // the model.
    model.Set(params + "cat=0;");
    Model pic, faces;
    sv_create_pic(model.h, &pic.m);
    // Bounds come from the face model rather than the picture, so only what becomes faces counts.
    fk_model_create_facemodel(&pic.m, &faces.m, 4);
    return PointBounds(faces.m);
}

TEST(SculvoHood, BlockMeasuresLengthWidthAndHeightWithCoverBoards)
{
    // x spans L and y spans W; z reaches down to -H and up to CPH only when a cover board flag is
    // set: CP2=1 gives -300..400, while no flag, or CPH=0 with CP4=1, stays at -300..0.
    struct { const char* params; double zlo, zhi; } cases[] = {
        {"L=3000;W=1500;H=300;CPH=400;CP2=1;", -300, 400},
        {"L=3000;W=1500;H=300;CPH=400;", -300, 0},   // no board asked for
        {"L=3000;W=1500;H=300;CPH=400;CP1=1;CP3=1;TYP=2;XYI=300;DI=200;LI=800;", -300, 400},
        {"L=3000;W=1500;H=300;CPH=0;CP4=1;TYP=4;XYI=300;DI=200;LI=800;W1=0;W2=0;W3=0;W4=0;", -300, 0},
        {"L=3000;W=1500;H=300;TYP=1;XYI=100;DI=300;LI=500;", -300, 0},
        {"L=3000;W=1500;H=300;TYP=5;XYI=100;DI=300;LI=500;", -300, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        Box3 b = HoodFaceBounds(c.params);
        EXPECT_DOUBLE_EQ(b.lo[0], 0);
        EXPECT_DOUBLE_EQ(b.hi[0], 3000);
        EXPECT_DOUBLE_EQ(b.lo[1], 0);
        EXPECT_DOUBLE_EQ(b.hi[1], 1500);
        EXPECT_DOUBLE_EQ(b.lo[2], c.zlo);
        EXPECT_DOUBLE_EQ(b.hi[2], c.zhi);
    }
}

TEST(SculvoHood, LogoIsACatalogueExtraOnATexturedFace)
{
    Parametric model(ExampleText("hood-wall.svm"));
    model.Set("L=2000;W=1000;H=550;LOG=1;");
    Model pic;
    sv_create_pic(model.h, &pic.m);
    int textured = 0;
    for (int i = 0; i < pic.m.count; ++i)
        if (pic[i].code == 2010 && pic[i].x == 1) ++textured;
    EXPECT_EQ(textured, 1);
    EXPECT_LT(PointBounds(pic.m).lo[1], 0);   // in front of the hood
    // With cat=0, the face model the insertion uses, the logo must vanish because it is a
    // catalogue extra.
    model.Set("cat=0;");
    sv_create_pic(model.h, &pic.m);
    for (int i = 0; i < pic.m.count; ++i) EXPECT_FALSE(pic[i].code == 2010 && pic[i].x == 1);
}

TEST(SculvoMaterials, RecordsHaveTheFixedLayoutAndTheTexturePixels)
{
    // The record has a fixed, packed binary layout: texture_size_u sits at byte 27 and the texture
    // pointer at 37, with 56 bytes in all, so any reordering or padding breaks these checks.
    EXPECT_EQ(sizeof(sv_material), 56u);
    EXPECT_EQ(offsetof(sv_material, texture_size_u), 27u);
    EXPECT_EQ(offsetof(sv_material, texture_size_v), 31u);
    EXPECT_EQ(offsetof(sv_material, texture_width_px), 35u);
    EXPECT_EQ(offsetof(sv_material, texture), 37u);
    EXPECT_EQ(offsetof(sv_material, texture_bytes), 45u);
    Parametric model(
        "sculvo 1\nparam S = 50\ntexture t 2 2\nkr\nb.\nmaterial logo, 1, 2, 3, texture=t, u=S * 2, v=S\n"
        "material plain, 200, 201, 202\n");
    ASSERT_NE(model.h, nullptr);
    ASSERT_EQ(sv_material_count(model.h), 2);
    sv_material mat;
    ASSERT_EQ(sv_material_at(model.h, 0, &mat), 0);
    EXPECT_STREQ(mat.name, "logo");
    ASSERT_NE(mat.texture, nullptr);
    EXPECT_EQ(mat.texture_bytes, 12u);
    EXPECT_EQ(mat.texture_width_px, 2);
    EXPECT_EQ(mat.texture_height_px, 2);
    EXPECT_FLOAT_EQ(mat.texture_size_u, 100);
    EXPECT_FLOAT_EQ(mat.texture_size_v, 50);
    const unsigned char* px = static_cast<const unsigned char*>(mat.texture);
    EXPECT_EQ(px[0], 0);      // k: black, top left
    EXPECT_EQ(px[3], 200);    // r: red
    // Rows are width × 3 = 6 bytes, so byte 8 is the blue channel of the second row's first pixel.
    EXPECT_EQ(px[6 + 2], 140);   // b: blue, second row
    EXPECT_EQ(px[9], 255);    // .: white
    // Set updates the model, and the texture size follows S: u = 10 × 2 = 20.
    model.Set("S=10;");
    sv_material_at(model.h, 0, &mat);
    EXPECT_FLOAT_EQ(mat.texture_size_u, 20);
    ASSERT_EQ(sv_material_at(model.h, 1, &mat), 0);
    EXPECT_EQ(mat.texture, nullptr);
    EXPECT_EQ(mat.red, 200);
    EXPECT_EQ(mat.blue, 202);
    // An index outside 0..count-1 gives -1.
    EXPECT_EQ(sv_material_at(model.h, 2, &mat), -1);
    EXPECT_EQ(sv_material_at(model.h, -1, &mat), -1);
    EXPECT_EQ(sv_material_count(nullptr), 0);
}

TEST(SculvoView, DefaultViewpointIsTheModelsOwnAtUnitLength)
{
    Parametric hood(ExampleText("hood-wall.svm"));
    fk_vector v;
    ASSERT_EQ(sv_get_default_viewpoint(hood.h, &v), 0);
    // The hood file's own viewpoint (1, -1.6, -0.8) comes back scaled to unit length; a model
    // without one falls back to a direction whose x and y are 1/√3 and -1/√3.
    double len = std::sqrt(1 + 1.6 * 1.6 + 0.8 * 0.8);
    EXPECT_NEAR(v.x, 1 / len, 1e-12);
    EXPECT_NEAR(v.y, -1.6 / len, 1e-12);
    EXPECT_NEAR(v.z, -0.8 / len, 1e-12);
    Parametric plain("sculvo 1\nbox 0,0,0,1,1,1\n");
    ASSERT_EQ(sv_get_default_viewpoint(plain.h, &v), 0);
    EXPECT_NEAR(v.x, 1 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(v.y, -1 / std::sqrt(3.0), 1e-12);
    EXPECT_EQ(sv_get_default_viewpoint(nullptr, &v), -1);
}

TEST(SculvoDimensions, ShownOnlyInDimensionTextMode)
{
    Parametric hood(ExampleText("hood-wall.svm"));
    hood.Set("L=1500;W=800;H=500;");
    Model pic;
    sv_create_pic(hood.h, &pic.m);
    // Before the mode is switched on, no 3001 item appears.
    for (int i = 0; i < pic.m.count; ++i) EXPECT_NE(pic[i].code, 3001);
    ASSERT_EQ(sv_set_dimtext_mode(hood.h, 1), 0);
    sv_update(hood.h);
    sv_create_pic(hood.h, &pic.m);
    std::vector<double> values;
    // Each dimension is 3001, 3002, 3003, with its measured value in the third item's x; the bound
    // keeps i + 2 inside the picture, and the hood reports L, W and H in that order.
    for (int i = 0; i + 2 < pic.m.count; ++i)
        if (pic[i].code == 3001) {
            EXPECT_EQ(pic[i + 1].code, 3002);
            EXPECT_EQ(pic[i + 2].code, 3003);
            values.push_back(pic[i + 2].x);
        }
    EXPECT_EQ(values, (std::vector<double>{1500, 800, 500}));
}

TEST(SculvoShapes, BoxFacesLookOutward)
{
    Parametric model("sculvo 1\nbox 10, 20, 30, -4, 6, 8\n");   // a negative size counts from the other side
    Model pic;
    ASSERT_EQ(sv_create_pic(model.h, &pic.m), 24);
    // A size of -4 runs x from 10 - 4 = 6 to 10; y runs 20..26 and z 30..38, so the centre is (8,
    // 23, 34).
    const double centre[3] = {8, 23, 34};
    for (int f = 0; f < 6; ++f) {
        const fk_model_item* c = &pic.m.items[f * 4];
        EXPECT_EQ(c[0].code, 2001);
        double ux = c[1].x - c[0].x, uy = c[1].y - c[0].y, uz = c[1].z - c[0].z;
        double vx = c[3].x - c[0].x, vy = c[3].y - c[0].y, vz = c[3].z - c[0].z;
        // Cross product of the edges from corner 0 to corners 1 and 3; a positive dot product with
        // the vector from the centre to corner 0 means the corners turn counter-clockwise when
        // seen from outside.
        double n[3] = {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
        double out[3] = {c[0].x - centre[0], c[0].y - centre[1], c[0].z - centre[2]};
        EXPECT_GT(n[0] * out[0] + n[1] * out[1] + n[2] * out[2], 0) << "face " << f;
    }
    Box3 b = PointBounds(pic.m);
    EXPECT_EQ(b.lo[0], 6);
    EXPECT_EQ(b.hi[0], 10);
}

TEST(SculvoShapes, CylinderSeamsAreInvisibleAndItsEndsAreThreeCornerFaces)
{
    Parametric model("sculvo 1\ncylinder 0, 0, 0, 0, 0, 100, 50, pen=4, seg=8\n");
    Model pic;
    // Eight side quads of four items plus two ends of eight three-item triangles: 32 + 48 = 80.
    ASSERT_EQ(sv_create_pic(model.h, &pic.m), 8 * 4 + 2 * 8 * 3);
    for (int s = 0; s < 8; ++s) {
        const fk_model_item* q = &pic.m.items[s * 4];
        EXPECT_EQ(q[2].code, 2002);                   // 4 corners
        int invisible = 0;
        for (int k = 0; k < 4; ++k) invisible += q[k].pen == 99;
        EXPECT_EQ(invisible, 2);                      // the two seams
    }
    // The end triangles follow the 32 quad items.
    for (int t = 0; t < 16; ++t) {
        const fk_model_item* tri = &pic.m.items[32 + t * 3];
        EXPECT_EQ(tri[0].code, 2001);
        EXPECT_EQ(tri[2].code, 2003);
        EXPECT_EQ(tri[0].pen, 99);                    // edges to the centre are invisible
    }
    Box3 b = PointBounds(pic.m);
    EXPECT_NEAR(b.hi[0], 50, 1e-9);
    EXPECT_NEAR(b.hi[2], 100, 1e-9);
}

TEST(SculvoShapes, CirclesEllipsesAndLinesKeepTheirItems)
{
    Parametric model("sculvo 1\ncircle 1, 2, 3, 0, 0, 2, 5, pen=2\n"
                     "ellipse 0, 0, 0, 0, 0, 1, 10, 0, 0, 0.5, 90, 180, pen=3\n"
                     "line 0,0,0, 1,0,0, 1,1,0, pen=4\nplate 0,0,0, 2,0,0, 0,3,0\n");
    Model pic;
    ASSERT_EQ(sv_create_pic(model.h, &pic.m), 3 + 4 + 3 + 4);
    const int codes[] = {1021, 1022, 1023, 1011, 1012, 1013, 1014, 1001, 1002, 1003, 2001, 2002, 2002, 2002};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(pic[i].code, codes[i]) << i;
    // The circle's normal (0, 0, 2) is stored at unit length.
    EXPECT_EQ(pic[1].z, 1);        // unit normal
    EXPECT_EQ(pic[2].x, 5);        // radius
    // The ellipse's 90 and 180 degree angles are stored in radians in x and y, with the 0.5 ratio
    // in z.
    EXPECT_NEAR(pic[6].x, M_PI / 2, 1e-12);
    EXPECT_NEAR(pic[6].y, M_PI, 1e-12);
    EXPECT_EQ(pic[6].z, 0.5);
    // A pen option reaches the first item of its element.
    EXPECT_EQ(pic[7].pen, 4);
    EXPECT_EQ(pic[3].pen, 3);
}

TEST(SculvoShapes, CreatePicReplacesWhatTheModelHeld)
{
    Parametric model("sculvo 1\nline 0,0,0, 1,0,0\n");
    Model pic;
    // Five leftover items must be replaced, not appended to.
    for (int i = 0; i < 5; ++i) pic.Add(2001, 1, 0, 0, 0);
    EXPECT_EQ(sv_create_pic(model.h, &pic.m), 2);
    EXPECT_EQ(pic.m.count, 2);
    EXPECT_EQ(sv_create_pic(model.h, nullptr), -1);
    EXPECT_EQ(sv_create_pic(nullptr, &pic.m), -1);
    EXPECT_EQ(sv_update(nullptr), -1);
    EXPECT_EQ(sv_set_dimtext_mode(nullptr, 1), -1);
}

}  // namespace

namespace {

// Whatever a dialog passes, the model gives a picture and never fails.
TEST(SculvoParams, OddDimensionsNeverBreakTheModel)
{
    // Zero, negative, overflowing, non-numeric and out-of-range values, any of which a dialog
    // might pass.
    const char* cases[] = {"L=0;W=0;H=0;", "L=-500;W=-200;H=-50;", "L=1e300;W=1e300;H=1e300;CPH=1e308;CP1=1;",
                           "L=abc;W=;H=;", "TYP=2;XYI=-100;DI=5000;LI=99999;", "TYP=1;XYI=1e9;DI=1;LI=1;"};
    for (const char* params : cases) {
        SCOPED_TRACE(params);
        Parametric model(ExampleText("hood-wall.svm"));
        model.Set(params);
        Model pic, faces;
        EXPECT_GE(sv_create_pic(model.h, &pic.m), 0);
        EXPECT_GE(fk_model_create_facemodel(&pic.m, &faces.m, 4), 0);
        for (int i = 0; i < pic.m.count; ++i)
            if (pic[i].code != 2010) EXPECT_TRUE(std::isfinite(pic[i].x + pic[i].y + pic[i].z)) << i;
    }
}

}  // namespace
