// The renderer's calls: views and zooming, pens, fonts, textures, background,
// modes and objects, checked on the pixels it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include "ModelSupport.h"

using namespace modeltest;

namespace {

// The background when none is set; InkBounds and CountOtherPixels treat it as empty.
const Rgb kWhite{255, 255, 255};

// A face from (x0, y0) to (x1, y1) at height z, seen from above as drawn.
void AddRect(Model& m, double x0, double y0, double x1, double y1, double z, int pen = 1)
{
    // The corners run counter-clockwise seen from above, unlike the face in
    // SelfHideLeavesOutFacesTurnedAway whose clockwise corners look down.
    m.Add(2001, pen, x0, y0, z);
    m.Add(2002, pen, x1, y0, z);
    m.Add(2002, pen, x1, y1, z);
    m.Add(2002, pen, x0, y1, z);
}

// A plan view of the model, zoomed to fit, drawn into width x height.
struct Plan {
    // The renderer keeps the handle for the whole test; image is overwritten by each Draw.
    Renderer r;
    uidriver::Image image;
    // Adds the model as object 1 at the origin, views from +Z (a plan), and zooms so that the
    // whole model fits w x h.
    Plan(const Model& m, int w = 200, int h = 100) : r(w, h)
    {
        fk_vector origin{0, 0, 0};
        pz_obj_add(r.h, 1, &origin, 0, nullptr, &m.m, 65);
        pz_vpoint_set(r.h, 0, 0, 1);
        pz_zoom_all(r.h);
    }
    // After the first draw the image's own width is reused; the height is always read from the
    // view.
    bool Draw() { return DrawToImage(r.h, image.width ? image.width : Width(), Height(), &image); }
    // Reads the view's pixel size from the renderer each time, so it follows any size the view was
    // given.
    int Width() { double v[10]; pz_viewinfo_get(r.h, v); return static_cast<int>(v[PZ_VIEW_WIDTH]); }
    int Height() { double v[10]; pz_viewinfo_get(r.h, v); return static_cast<int>(v[PZ_VIEW_HEIGHT]); }
};

TEST(PictraCreate, SizesAndTheEmptyRenderer)
{
    // A creation call with these arguments yields no renderer, while a 0 x 0 renderer is still a
    // valid handle.
    EXPECT_EQ(pz_create_without_wnd(nullptr, 0, -1, 10), nullptr);
    Renderer empty(0, 0);
    ASSERT_NE(empty.h, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    // An empty renderer draws nothing and returns 0, but a null device context is refused with -1.
    EXPECT_EQ(pz_draw_to_hdc(empty.h, dc), 0);   // nothing to draw
    DeleteDC(dc);
    EXPECT_EQ(pz_draw_to_hdc(empty.h, nullptr), -1);
}

// What the insertion does: a renderer of size 0, zoom, view scale 1.
TEST(PictraView, RendererWithoutPictureStillTakesTheView)
{
    // Even with no picture size, the renderer accepts objects, a view point, regeneration and
    // zoom, and takes back the view it returned.
    Model m;
    AddRect(m, 0, 0, 1000, 500, 0);
    Renderer r(0, 0);
    fk_vector origin{0, 0, 0};
    ASSERT_EQ(pz_obj_add(r.h, 1, &origin, 0, nullptr, &m.m, 65), 0);
    ASSERT_EQ(pz_vpoint_set(r.h, 0.3, -0.5, 0.8), 0);
    ASSERT_EQ(pz_regen(r.h), 0);
    ASSERT_EQ(pz_zoom_all(r.h), 0);
    double info[PZ_VIEW_COUNT] = {};
    ASSERT_EQ(pz_viewinfo_get(r.h, info), 0);
    EXPECT_EQ(pz_viewinfo_set(r.h, info), 0);
}

TEST(PictraView, ZoomAllCentresAndFitsAndZoomMinusShrinks)
{
    Model m;
    AddRect(m, 0, 0, 100, 50, 0);
    Plan p(m, 200, 80);
    double v[PZ_VIEW_COUNT];
    ASSERT_EQ(pz_viewinfo_get(p.r.h, v), 0);
    EXPECT_NEAR(v[PZ_VIEW_CENTER_X], 50, 1e-9);
    EXPECT_NEAR(v[PZ_VIEW_CENTER_Y], 25, 1e-9);
    // The rectangle is 100 x 50 and the picture 200 x 80: 200 / 100 = 2 and 80 / 50 = 1.6, and the
    // smaller scale fits both ways.
    EXPECT_NEAR(v[PZ_VIEW_SCALE_X], 1.6, 1e-9);   // min(200 / 100, 80 / 50)
    EXPECT_NEAR(v[PZ_VIEW_SCALE_Y], 1.6, 1e-9);
    EXPECT_NEAR(v[PZ_VIEW_DIR_Z], -1, 1e-9);
    EXPECT_EQ(v[PZ_VIEW_WIDTH], 200);
    EXPECT_EQ(v[PZ_VIEW_HEIGHT], 80);
    // The factor multiplies the scale: 1.6 x 0.5 = 0.8; a factor of 0 is refused.
    ASSERT_EQ(pz_zoom_minus(p.r.h, 0.5), 0);
    pz_viewinfo_get(p.r.h, v);
    EXPECT_NEAR(v[PZ_VIEW_SCALE_X], 0.8, 1e-9);
    EXPECT_EQ(pz_zoom_minus(p.r.h, 0), -1);
}

TEST(PictraView, EmptyPictureZoomsToTheLimits)
{
    Renderer r(100, 50);
    // With no objects, zoom all fits the limits: 100 x 100 units into 100 x 50 pixels gives scale
    // min(1, 0.5) = 0.5 around centre 0.
    ASSERT_EQ(pz_limits_set(r.h, -50, -50, 50, 50), 0);
    ASSERT_EQ(pz_zoom_all(r.h), 0);
    double v[PZ_VIEW_COUNT];
    pz_viewinfo_get(r.h, v);
    EXPECT_EQ(v[PZ_VIEW_CENTER_X], 0);
    EXPECT_EQ(v[PZ_VIEW_SCALE_X], 0.5);
    // A minimum x above the maximum x is refused.
    EXPECT_EQ(pz_limits_set(r.h, 10, 0, 5, 1), -1);
}

TEST(PictraView, BadViewInformationIsRefusedAndChangesNothing)
{
    Model m;
    AddRect(m, 0, 0, 100, 50, 0);
    Plan p(m);
    double v[PZ_VIEW_COUNT], before[PZ_VIEW_COUNT];
    pz_viewinfo_get(p.r.h, before);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each pair puts one bad value into a fresh copy of the view, so a refusal is due to that
    // entry alone: 0 or -1 at the index shown, or NaN.
    for (auto bad : {std::make_pair(2, 0.0), std::make_pair(3, -1.0), std::make_pair(0, nan), std::make_pair(2, nan)}) {
        pz_viewinfo_get(p.r.h, v);
        v[bad.first] = bad.second;
        EXPECT_EQ(pz_viewinfo_set(p.r.h, v), -1);
    }
    pz_viewinfo_get(p.r.h, v);
    // The refused sets must leave the first four view entries as before.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], before[i]);
}

TEST(PictraView, ScaleAndShiftMoveThePicture)
{
    Model m;
    AddRect(m, 0, 0, 100, 50, 0);
    Plan p(m, 200, 100);
    int full[4], half[4], moved[4];
    ASSERT_TRUE(p.Draw());
    ASSERT_TRUE(InkBounds(p.image, kWhite, full));
    // The 100 x 50 rectangle fits 200 x 100 at scale 2, so its ink spans the full 200 pixels.
    EXPECT_NEAR(full[2] - full[0], 200, 2);
    double v[PZ_VIEW_COUNT];
    pz_viewinfo_get(p.r.h, v);
    // At half the scale (1 pixel per unit) the rectangle draws 100 x 50, still centred at x = 100.
    v[PZ_VIEW_SCALE_X] *= 0.5;
    v[PZ_VIEW_SCALE_Y] *= 0.5;
    ASSERT_EQ(pz_viewinfo_set(p.r.h, v), 0);
    ASSERT_TRUE(p.Draw());
    ASSERT_TRUE(InkBounds(p.image, kWhite, half));
    EXPECT_NEAR(half[2] - half[0], 100, 2);
    EXPECT_NEAR(half[3] - half[1], 50, 2);
    EXPECT_NEAR((half[0] + half[2]) / 2.0, 100, 2);
    v[PZ_VIEW_CENTER_X] += 40;   // 40 units at 1 pixel per unit: 40 pixels to the left
    ASSERT_EQ(pz_viewinfo_set(p.r.h, v), 0);
    ASSERT_TRUE(p.Draw());
    ASSERT_TRUE(InkBounds(p.image, kWhite, moved));
    EXPECT_NEAR(moved[0], half[0] - 40, 1);
}

// The plate is 1000 x 100 and the post at the origin rises 300, so the two views give clearly
// different shapes.
TEST(PictraView, ViewingDirectionTurnsThePicture)
{
    Model m;   // a long flat plate along x
    AddRect(m, 0, 0, 1000, 100, 0);
    m.Add(1001, 1, 0, 0, 0);
    m.Add(1003, 1, 0, 0, 300);   // and a post standing up
    Renderer r(200, 200);
    fk_vector origin{0, 0, 0};
    pz_obj_add(r.h, 1, &origin, 0, nullptr, &m.m, 65);
    int box[4];
    uidriver::Image img;
    pz_vpoint_set(r.h, 0, 0, 1);   // from above: wide and low
    // Zoom all is repeated after each change of view point, because the fit depends on the
    // direction.
    pz_zoom_all(r.h);
    ASSERT_TRUE(DrawToImage(r.h, 200, 200, &img));
    ASSERT_TRUE(InkBounds(img, kWhite, box));
    // From above the plate is 1000 wide and 100 deep, ten times as wide as high.
    EXPECT_GT(box[2] - box[0], 5 * (box[3] - box[1]));
    pz_vpoint_set(r.h, 1, 0, 0);   // from the east end: the post stands up
    pz_zoom_all(r.h);
    ASSERT_TRUE(DrawToImage(r.h, 200, 200, &img));
    ASSERT_TRUE(InkBounds(img, kWhite, box));
    // From the east the plate shows only its depth of 100 while the post stands 300 high.
    EXPECT_GT(box[3] - box[1], 2 * (box[2] - box[0]));
    EXPECT_EQ(pz_vpoint_set(r.h, 0, 0, 0), -1);
}

TEST(PictraDraw, BackgroundPensAndPenWidths)
{
    Model m;
    m.Add(1001, 5, 0, 0, 0);
    m.Add(1003, 5, 100, 0, 0);
    m.Add(1001, 6, 0, 30, 0);
    m.Add(1003, 6, 100, 30, 0);
    Plan p(m, 200, 100);
    // Shrinking to 0.8 keeps both lines off the picture's border.
    pz_zoom_minus(p.r.h, 0.8);
    ASSERT_EQ(pz_facepicbkg_set(p.r.h, 10, 20, 30), 0);
    ASSERT_EQ(pz_create_pen(p.r.h, 5, 0, -1, 200, 0, 0), 0);
    // Pen 6 is 3 pixels wide, which is why its blue count must exceed twice the red count of the
    // thin pen 5.
    ASSERT_EQ(pz_create_pen(p.r.h, 6, 0, 3, 0, 0, 200), 0);
    ASSERT_TRUE(p.Draw());
    int red = CountPixels(p.image, Rgb{200, 0, 0}), blue = CountPixels(p.image, Rgb{0, 0, 200});
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 2 * red);   // three pixels wide
    // Every pixel is either background or one of the two pen colours, so nothing is blended at the
    // default resolution.
    EXPECT_EQ(CountPixels(p.image, Rgb{10, 20, 30}) + red + blue, 200 * 100);
    // The same pen, redefined with the dashed style and width 1, now draws only part of its line,
    // between a quarter and three quarters of the solid thin line's pixels.
    ASSERT_EQ(pz_create_pen(p.r.h, 6, 1, 1, 0, 0, 200), 0);   // dashed
    ASSERT_TRUE(p.Draw());
    int dashed = CountPixels(p.image, Rgb{0, 0, 200});
    EXPECT_GT(dashed, red / 4);
    EXPECT_LT(dashed, red * 3 / 4);
}

TEST(PictraDraw, HiddenLineModes)
{
    Model m;
    // The lid at z = 10 has pen 99 edges, so only its face hides the line below it.
    AddRect(m, 0, 0, 100, 100, 10, 99);   // a lid without visible edges
    m.Add(1001, 5, -20, 50, 0);           // a line under it, longer than the lid
    m.Add(1003, 5, 120, 50, 0);
    Plan p(m, 200, 200);
    pz_create_pen(p.r.h, 1, 0, -1, 0, 128, 0);
    pz_create_pen(p.r.h, 5, 0, -1, 200, 0, 0);
    int counts[3];
    uidriver::Image images[3];
    for (int mode = 0; mode < 3; ++mode) {
        ASSERT_EQ(pz_hiddenlinemode_set(p.r.h, mode), 0);
        ASSERT_TRUE(p.Draw());
        counts[mode] = CountPixels(p.image, Rgb{200, 0, 0});
        images[mode] = p.image;
    }
    // The fit covers x from -20 to 120 and y from 0 to 100: scale min(200 / 140, 200 / 100) is
    // about 1.43, so the line runs about 200 pixels.
    EXPECT_GT(counts[0], 150);                 // the whole line
    // Only the two ends outside the lid, 40 units or about 57 pixels in all, stay red.
    EXPECT_LT(counts[2], counts[0] / 3);       // only the ends beside the lid
    EXPECT_EQ(counts[1], counts[2]);           // mode 1: the hidden part is only a tint ...
    int tinted = 0;
    // Counts pixels whose red channel differs between modes 1 and 2, which is where mode 1 drew
    // the hidden part in another colour.
    for (size_t i = 0; i < images[1].rgb.size(); i += 3)
        if (images[1].rgb[i] != images[2].rgb[i]) ++tinted;
    EXPECT_GT(tinted, 80);                     // ... but it is there
    // Mode 3 is refused; only 0 to 2 are accepted.
    EXPECT_EQ(pz_hiddenlinemode_set(p.r.h, 3), -1);
}

TEST(PictraDraw, PictureModeOneDrawsEdgesOnly)
{
    Model m;
    AddRect(m, 0, 0, 100, 100, 0, 5);
    Plan p(m, 100, 100);
    pz_zoom_minus(p.r.h, 0.9);
    pz_create_pen(p.r.h, 5, 0, -1, 200, 0, 0);
    ASSERT_TRUE(p.Draw());
    int filled = CountOtherPixels(p.image, kWhite);
    ASSERT_EQ(pz_picmode_set(p.r.h, 1), 0);
    ASSERT_TRUE(p.Draw());
    int edges = CountOtherPixels(p.image, kWhite);
    // At 0.9 the 100 x 100 face covers about 90 x 90 pixels when filled.
    EXPECT_GT(filled, 85 * 85);
    EXPECT_LT(edges, 400);
    // In mode 1 only the outline remains: 4 x 90 = 360 pixels, within 340 to 400.
    EXPECT_GT(edges, 340);   // the four edges, 90 pixels each
}

TEST(PictraDraw, SelfHideLeavesOutFacesTurnedAway)
{
    Model m;   // corners clockwise seen from above: it looks down
    // The corners run clockwise seen from above, so the face looks away from the plan's eye.
    m.Add(2001, 5, 0, 0, 0);
    m.Add(2002, 5, 0, 100, 0);
    m.Add(2002, 5, 100, 100, 0);
    m.Add(2002, 5, 100, 0, 0);
    Plan p(m, 100, 100);
    pz_picmode_set(p.r.h, 0);
    ASSERT_TRUE(p.Draw());
    EXPECT_GT(CountOtherPixels(p.image, kWhite), 90 * 90);
    ASSERT_EQ(pz_selfhidelinemode_set(p.r.h, 1), 0);
    ASSERT_TRUE(p.Draw());
    EXPECT_LT(CountOtherPixels(p.image, kWhite), 500);   // its edges only
}

TEST(PictraDraw, TexturesCoverTheirFaces)
{
    Model m;
    // The 2010 item picks texture 3, by its x, for the faces after it.
    m.Add(2010, 0, 3, 0, 0);   // texture 3
    AddRect(m, 0, 0, 200, 100, 0);
    Plan p(m, 200, 100);
    // Two pixels of RGB bytes, red then blue, in one row 2 pixels wide; stretched over the face
    // they split it into a red half and a blue half.
    const unsigned char pixels[] = {200, 0, 0, 0, 0, 200};   // red | blue, one row
    ASSERT_EQ(pz_create_texture(p.r.h, 3, pixels, sizeof pixels, 2, 0, 0), 0);
    ASSERT_TRUE(p.Draw());
    int red = CountPixels(p.image, Rgb{200, 0, 0}, 12), blue = CountPixels(p.image, Rgb{0, 0, 200}, 12);
    EXPECT_GT(red, 80 * 90);
    EXPECT_GT(blue, 80 * 90);
    uidriver::Image& img = p.image;
    // The pixel offset is (row x width + column) x 3 plus the channel: row 50, column 20 checks
    // the red channel and column 180 the blue one.
    EXPECT_GT(img.rgb[(50 * 200 + 20) * 3 + 0], 150);   // left half red
    EXPECT_GT(img.rgb[(50 * 200 + 180) * 3 + 2], 150);  // right half blue
    // 5 bytes are not a whole number of 2-pixel rows of 6 bytes, so they are refused, as is null
    // pixel data.
    EXPECT_EQ(pz_create_texture(p.r.h, 4, pixels, 5, 2, 0, 0), -1);   // not whole rows
    EXPECT_EQ(pz_create_texture(p.r.h, 4, nullptr, 6, 2, 0, 0), -1);
}

TEST(PictraDraw, DimensionTextsUseTheirFont)
{
    Model m;
    AddRect(m, 0, 0, 100, 40, 0, 9);
    // The dimension starts at (50, -20), spans (100, 0), and shows the value 100 in font 1001.
    m.Add(3001, 2, 50, -20, 0);
    m.Add(3002, 2, 100, 0, 0);
    m.Add(3003, 2, 100, 1001, 0);
    Plan p(m, 300, 150);
    pz_zoom_minus(p.r.h, 0.7);
    pz_create_pen(p.r.h, 2, 0, -1, 255, 0, 255);
    ASSERT_TRUE(p.Draw());
    // Before font 1001 exists, no blue appears, so the text is not drawn in that colour.
    EXPECT_EQ(CountPixels(p.image, Rgb{0, 0, 255}, 60), 0);
    EXPECT_GT(CountPixels(p.image, Rgb{255, 0, 255}), 100);   // the dimension line and its arrows
    ASSERT_EQ(pz_create_font(p.r.h, 1001, -16, 0, 0, 255), 0);
    ASSERT_TRUE(p.Draw());
    EXPECT_GT(CountPixels(p.image, Rgb{0, 0, 255}, 60), 20);   // the text "100"
    // Font number 1 with these values is refused.
    EXPECT_EQ(pz_create_font(p.r.h, 1, 0, 0, 0, 0), -1);
    EXPECT_EQ(pz_set_text3Dmode(p.r.h, 1), 0);
    // The arrow length and 3D text mode calls are accepted, and drawing with them still succeeds.
    EXPECT_EQ(pz_set_dimline_arrow_length(p.r.h, -10.0), 0);
    ASSERT_TRUE(p.Draw());
}

TEST(PictraObjects, ObjectsAreCopiedAndReplacedByNumber)
{
    Renderer r(100, 100);
    fk_vector origin{0, 0, 0};
    {
        Model m;
        AddRect(m, 0, 0, 100, 100, 0);
        ASSERT_EQ(pz_obj_add(r.h, 1, &origin, 0, nullptr, &m.m, 65), 0);
    }   // the caller's model is gone; the renderer keeps its copy
    pz_vpoint_set(r.h, 0, 0, 1);
    pz_zoom_all(r.h);
    uidriver::Image img;
    ASSERT_TRUE(DrawToImage(r.h, 100, 100, &img));
    EXPECT_GT(CountOtherPixels(img, kWhite), 90 * 90);
    Model line;
    line.Add(1001, 1, 0, 0, 0);
    line.Add(1003, 1, 100, 100, 0);
    // Adding object number 1 again replaces the square with the line instead of adding beside it.
    ASSERT_EQ(pz_obj_add(r.h, 1, &origin, 0, nullptr, &line.m, 65), 0);
    ASSERT_TRUE(DrawToImage(r.h, 100, 100, &img));
    EXPECT_LT(CountOtherPixels(img, kWhite), 500);
    fk_vector shifted{1000, 0, 0};
    ASSERT_EQ(pz_obj_add(r.h, 2, &shifted, 0, nullptr, &line.m, 65), 0);
    pz_zoom_all(r.h);
    double v[PZ_VIEW_COUNT];
    pz_viewinfo_get(r.h, v);
    EXPECT_NEAR(v[PZ_VIEW_CENTER_X], 550, 1e-9);   // both objects, the second moved
}

TEST(PictraObjects, NullHandlesAreRefused)
{
    fk_model m{};
    fk_vector o{0, 0, 0};
    double v[PZ_VIEW_COUNT];
    EXPECT_EQ(pz_obj_add(nullptr, 1, &o, 0, nullptr, &m, 65), -1);
    EXPECT_EQ(pz_create_pen(nullptr, 1, 0, -1, 0, 0, 0), -1);
    EXPECT_EQ(pz_create_font(nullptr, 1, -16, 0, 0, 0), -1);
    EXPECT_EQ(pz_calcresolution_set(nullptr, 1), -1);
    EXPECT_EQ(pz_hiddenlinemode_set(nullptr, 2), -1);
    EXPECT_EQ(pz_selfhidelinemode_set(nullptr, 0), -1);
    EXPECT_EQ(pz_set_text3Dmode(nullptr, 1), -1);
    EXPECT_EQ(pz_picmode_set(nullptr, 1), -1);
    EXPECT_EQ(pz_limits_set(nullptr, -1, -1, 1, 1), -1);
    EXPECT_EQ(pz_set_dimline_arrow_length(nullptr, 1), -1);
    EXPECT_EQ(pz_facepicbkg_set(nullptr, 1, 1, 1), -1);
    EXPECT_EQ(pz_vpoint_set(nullptr, 0, 0, 1), -1);
    EXPECT_EQ(pz_regen(nullptr), -1);
    EXPECT_EQ(pz_zoom_all(nullptr), -1);
    EXPECT_EQ(pz_zoom_minus(nullptr, 0.8), -1);
    EXPECT_EQ(pz_viewinfo_get(nullptr, v), -1);
    EXPECT_EQ(pz_viewinfo_set(nullptr, v), -1);
    EXPECT_EQ(pz_draw_to_hdc(nullptr, nullptr), -1);
    // Releasing a null handle has nothing to check and must simply return.
    pz_release(nullptr);
}

TEST(PictraDraw, HigherCalculationResolutionSmoothsEdges)
{
    Model m;
    m.Add(1001, 5, 0, 0, 0);
    m.Add(1003, 5, 100, 37, 0);
    Plan p(m, 100, 100);
    pz_create_pen(p.r.h, 5, 0, -1, 0, 0, 0);
    ASSERT_TRUE(p.Draw());
    // At the default resolution the black line on white shows only the two colours.
    int plainColours = p.image.CountColours();
    // At resolution 3 the slanted edge gains grey steps, so the picture has more distinct colours.
    ASSERT_EQ(pz_calcresolution_set(p.r.h, 3), 0);
    ASSERT_TRUE(p.Draw());
    EXPECT_GT(p.image.CountColours(), plainColours);   // grey steps along the line
}

}  // namespace

namespace {

// A dimension along a slanted line, in a plan view.
struct SlantedDimension {
    Model m;
    SlantedDimension()
    {
        // A 45 degree dimension of length 100 x sqrt(2), about 141, the value in the last item,
        // shown in font 1001.
        m.Add(3001, 2, 50, 50, 0);
        m.Add(3002, 2, 100, 100, 0);
        m.Add(3003, 2, 141, 1001, 0);
    }
};

TEST(PictraDraw, ArrowLengthInPixelsOrModelUnits)
{
    SlantedDimension d;
    Plan p(d.m, 200, 200);
    pz_zoom_minus(p.r.h, 0.8);
    pz_create_pen(p.r.h, 2, 0, -1, 255, 0, 255);
    int counts[3];
    // Negative lengths count pixels and positive ones model units: the 100 x 100 box fits 200
    // pixels at scale 2, times 0.8 gives 1.6, and 30 units x 1.6 = 48 pixels.
    const double lengths[3] = {-4, -16, 30};   // 4 and 16 pixels; 30 units (about 48 pixels here)
    for (int i = 0; i < 3; ++i) {
        pz_set_dimline_arrow_length(p.r.h, lengths[i]);
        ASSERT_TRUE(p.Draw());
        counts[i] = CountPixels(p.image, Rgb{255, 0, 255});
    }
    // Each longer arrow must add more than 20 magenta pixels.
    EXPECT_GT(counts[1], counts[0] + 20);
    EXPECT_GT(counts[2], counts[1] + 20);
}

TEST(PictraDraw, TextsFollowTheirDimensionLineIn3DMode)
{
    SlantedDimension d;
    Plan p(d.m, 200, 200);
    pz_zoom_minus(p.r.h, 0.8);
    pz_create_font(p.r.h, 1001, -20, 0, 0, 255);
    pz_create_pen(p.r.h, 2, 0, -1, 255, 0, 255);
    // Draws in the given text mode, whitens every pixel that is not clearly blue, and takes the
    // bounds of what is left, which is the text alone.
    auto textBox = [&](int mode, int box[4]) {
        pz_set_text3Dmode(p.r.h, mode);
        ASSERT_TRUE(p.Draw());
        // The text's pixels only: blue ones.
        uidriver::Image only = p.image;
        for (size_t i = 0; i < only.rgb.size(); i += 3)
            if (!(only.rgb[i] < 80 && only.rgb[i + 1] < 80 && only.rgb[i + 2] > 170)) only.rgb[i] = only.rgb[i + 1] = only.rgb[i + 2] = 255;
        ASSERT_TRUE(InkBounds(only, Rgb{255, 255, 255}, box));
    };
    int flat[4], slanted[4];
    textBox(0, flat);
    textBox(1, slanted);
    // Upright text is wider than high; text along a 45 degree line is about square.
    EXPECT_GT(flat[2] - flat[0], 1.5 * (flat[3] - flat[1]));
    EXPECT_LT(slanted[2] - slanted[0], 1.5 * (slanted[3] - slanted[1]));
}

}  // namespace

namespace {

TEST(PictraDraw, LongLinesAreCutToThePictureAndHugeOnesDoNoHarm)
{
    Model m;
    m.Add(1001, 5, -1e7, 50, 0);
    m.Add(1003, 5, 1e7, 50, 0);
    // Coordinates of 1e300 make the projected values overflow; the draw must still succeed and
    // leave the line at y = 50 intact.
    m.Add(1001, 5, -1e300, 20, 0);
    m.Add(1003, 5, 1e300, 1e300, 0);
    m.Add(2001, 5, -1e300, -1e300, 0);
    m.Add(2002, 5, 1e300, -1e300, 0);
    m.Add(2003, 5, 0, 1e300, 0);
    Plan p(m, 100, 100);
    pz_create_pen(p.r.h, 5, 0, -1, 200, 0, 0);
    // Mode 1 draws edges only, so the huge triangle adds outlines, not a fill over the whole
    // picture.
    pz_picmode_set(p.r.h, 1);
    double v[PZ_VIEW_COUNT];
    pz_viewinfo_get(p.r.h, v);
    v[PZ_VIEW_CENTER_X] = 50;
    v[PZ_VIEW_CENTER_Y] = 50;
    // Centre (50, 50) at 1 pixel per unit puts model units 0 to 100 across the 100 x 100 picture.
    v[PZ_VIEW_SCALE_X] = v[PZ_VIEW_SCALE_Y] = 1;
    ASSERT_EQ(pz_viewinfo_set(p.r.h, v), 0);
    ASSERT_TRUE(p.Draw());
    // The 2e7 long line at y = 50 is cut to the picture and crosses all 100 columns.
    EXPECT_GE(CountPixels(p.image, Rgb{200, 0, 0}), 100);   // the row at y = 50, edge to edge
}

}  // namespace
