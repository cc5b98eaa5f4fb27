// Renders the example models as the product dialogs preview them and keeps the
// pictures (build folder, pictures/models/*.png) for people to look at.
#include <gtest/gtest.h>

#include "ModelSupport.h"

using namespace modeltest;

namespace {

const Rgb kWhite{255, 255, 255};
const Rgb kBlue{50, 180, 230};
const Rgb kPen1{0, 128, 0};

struct Case {
    const char* file;
    const char* params;
    int type;
    const char* picture;
    double fill;      // least share of the picture's width or height the model spans
    int inkPerMille;  // least share of the pixels that are not background
};

class PreviewTest : public ::testing::TestWithParam<Case> {};

TEST_P(PreviewTest, DrawsTheModelInsideThePictureOnItsBackground)
{
    const Case& c = GetParam();
    Parametric model(ExampleText(c.file));
    ASSERT_NE(model.h, nullptr);
    model.Set(c.params);
    uidriver::Image image;
    int viewResult = -1;
    ASSERT_TRUE(RenderPreview(model.h, 400, 300, c.type, 0.9, &image, &viewResult));
    EXPECT_EQ(viewResult, 0);
    SavePicture(c.picture, image);

    Rgb bg = c.type == 1 ? kBlue : kWhite;
    // The corners stay background (the scale 0.9 leaves a margin) ...
    int box[4];
    ASSERT_TRUE(InkBounds(image, bg, box));
    EXPECT_GT(box[0], 2);
    EXPECT_GT(box[1], 2);
    EXPECT_LT(box[2], 397);
    EXPECT_LT(box[3], 297);
    // ... and the model fills most of the picture in one direction at least.
    EXPECT_TRUE(box[2] - box[0] > 400 * c.fill || box[3] - box[1] > 300 * c.fill)
        << box[0] << "," << box[1] << " " << box[2] << "," << box[3];
    // A real amount of drawing, not a few stray lines.
    EXPECT_GT(CountOtherPixels(image, bg), 400 * 300 * c.inkPerMille / 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PreviewTest,
    ::testing::Values(Case{"hood-wall.svm", "L=2000;W=1000;H=550;CPH=0;LOG=1;", 2, "hood-wall", 0.75, 200},
                      Case{"hood-wall.svm", "L=1800;W=1200;H=500;CPH=400;LOG=1;TYP=2;XYI=300;DI=300;LI=800;CP1=1;CP2=1;CP3=1;CP4=1;", 2,
                           "hood-indented-cover-boards", 0.75, 200},
                      Case{"light-pendant.svm", "HI=180;", 2, "light-pendant", 0.75, 50},
                      Case{"diffuser-round.svm", "D=250;", 2, "diffuser-round", 0.75, 200},
                      Case{"hood-wall.svm", "L=1200;W=900;H=550;", 3, "hood-wall-dimensions", 0.55, 100},
                      Case{"diffuser-round.svm", "D=200;", 1, "diffuser-round-edges", 0.75, 10}));

}  // namespace
