// Visible edges seen from an eye, and the edge-to-polyline and plan pictures.
#include <gtest/gtest.h>

#include <cmath>
#include "ModelSupport.h"

using namespace modeltest;

namespace {

// Hidden parts end a hair inside the faces that hide them.
const double kTol = 1e-3;

void AddSquare(Model& m, double x0, double y0, double x1, double y1, double z, int pen = 1)
{
    m.Add(2001, pen, x0, y0, z);
    m.Add(2002, pen, x1, y0, z);
    m.Add(2002, pen, x1, y1, z);
    m.Add(2002, pen, x0, y1, z);
}

double TotalLength(const fk_model& m)
{
    double total = 0;
    for (int i = 1; i < m.count; ++i) {
        if (m.items[i].code == 1001) continue;   // a new polyline starts
        const fk_model_item &a = m.items[i - 1], &b = m.items[i];
        total += std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    }
    return total;
}

fk_eyeinfo Eye(double x, double y, double z)
{
    fk_eyeinfo eye;
    fk_vector look{x, y, z}, up{};
    fk_vector_default_normal(&look, &up);
    fk_eyeinfo_init(&eye, &look, &up);
    return eye;
}

// A 10 x 10 square at z = 0 and a band across it at z = 5, from y = 4 to 6.
void BandOverSquare(Model& m)
{
    AddSquare(m, 0, 0, 10, 10, 0);
    AddSquare(m, -1, 4, 11, 6, 5);
}

TEST(HiddenLine, FromAboveTheBandHidesPartsOfTheSquaresSides)
{
    Model m, edges;
    BandOverSquare(m);
    fk_eyeinfo eye = Eye(0, 0, -1);
    ASSERT_EQ(fk_model_create_selfhided_edgepic(&m.m, &eye, &edges.m, 0, 2), 10);   // 2 + 2 x 2 + 4
    EXPECT_NEAR(TotalLength(edges.m), 40 - 2 * 2 + 2 * 12 + 2 * 2, kTol);
    for (int i = 0; i < edges.m.count; ++i) {
        EXPECT_EQ(edges[i].code, i % 2 == 0 ? 1001 : 1003);
        // No visible piece of the square's sides lies under the band.
        if (edges[i].z == 0 && (edges[i].x == 0 || edges[i].x == 10) && i % 2 == 0) {
            double y0 = std::min(edges[i].y, edges[i + 1].y), y1 = std::max(edges[i].y, edges[i + 1].y);
            EXPECT_TRUE(y1 <= 4 + kTol || y0 >= 6 - kTol) << y0 << ".." << y1;
        }
    }
}

TEST(HiddenLine, FromBelowTheSquareHidesTheBandInstead)
{
    Model m, edges;
    BandOverSquare(m);
    fk_eyeinfo eye = Eye(0, 0, 1);
    ASSERT_GT(fk_model_create_selfhided_edgepic(&m.m, &eye, &edges.m, 0, 2), 0);
    // Square whole (40); of the band only its ends outside the square: 4 x 1 + 2 x 2.
    EXPECT_NEAR(TotalLength(edges.m), 40 + 4 * 1 + 2 * 2, kTol);
}

TEST(HiddenLine, ModeOneKeepsEveryEdge)
{
    Model m, edges;
    BandOverSquare(m);
    fk_eyeinfo eye = Eye(0, 0, -1);
    ASSERT_EQ(fk_model_create_selfhided_edgepic(&m.m, &eye, &edges.m, 0, 1), 8);
    EXPECT_NEAR(TotalLength(edges.m), 40 + 2 * 12 + 2 * 2, kTol);
    EXPECT_EQ(fk_model_create_selfhided_edgepic(&m.m, &eye, &edges.m, 0, 3), -1);
}

TEST(HiddenLine, InvisibleFaceEdgesAreNoEdgesButStillHide)
{
    Model m, edges;
    AddSquare(m, 0, 0, 10, 10, 5, 99);     // an invisible lid
    m.Add(1001, 3, -5, 5, 0);              // a line under it
    m.Add(1003, 3, 15, 5, 0);
    fk_eyeinfo eye = Eye(0, 0, -1);
    ASSERT_EQ(fk_model_create_selfhided_edgepic(&m.m, &eye, &edges.m, 0, 2), 2);
    EXPECT_NEAR(TotalLength(edges.m), 10, kTol);
    EXPECT_EQ(edges[0].pen, 3);
}

TEST(HiddenLine, EdgesSeenEdgeOnAreNotHiddenByTheirOwnFaces)
{
    Model m, edges;
    AddSquare(m, 0, 0, 10, 10, 0);
    fk_eyeinfo eye = Eye(0, 1, 0);   // looking along the square's plane
    ASSERT_EQ(fk_model_create_selfhided_edgepic(&m.m, &eye, &edges.m, 0, 2), 4);
    EXPECT_NEAR(TotalLength(edges.m), 40, kTol);
}

TEST(HiddenLine, CylinderShowsItsOutlineButNotItsSeams)
{
    Parametric model("sculvo 1\ncylinder 0, 0, 0, 0, 0, 100, 50, seg=8\n");
    Model pic, edges;
    ASSERT_GT(sv_create_pic(model.h, &pic.m), 0);
    fk_eyeinfo eye = Eye(0, 1, 0);   // from the south, looking north
    ASSERT_GT(fk_model_create_selfhided_edgepic(&pic.m, &eye, &edges.m, 0, 2), 0);
    int outline = 0;
    for (int i = 0; i + 1 < edges.m.count; i += 2) {
        const fk_model_item &a = edges[i], &b = edges[i + 1];
        bool vertical = std::fabs(a.x - b.x) < kTol && std::fabs(a.y - b.y) < kTol;
        if (!vertical) continue;
        EXPECT_NEAR(std::fabs(a.x), 50, kTol);   // only the two outline seams, at the sides
        EXPECT_NEAR(std::fabs(a.z - b.z), 100, kTol);
        ++outline;
    }
    EXPECT_EQ(outline, 2);
}

TEST(EdgePictures, SegmentsThatMeetBecomeOnePolylinePerPen)
{
    Model m;
    m.Add(1001, 1, 0, 0, 0);
    m.Add(1003, 1, 1, 0, 0);
    m.Add(1001, 1, 2, 0, 0);   // reversed, meets the first at (1, 0, 0)
    m.Add(1003, 1, 1, 0, 0);
    m.Add(1001, 1, 2.003, 0, 0);   // a gap within the tolerance
    m.Add(1003, 1, 3, 1, 0);
    m.Add(1001, 2, 3, 1, 0);   // another pen stays apart
    m.Add(1003, 2, 4, 1, 0);
    m.Add(1001, 1, 50, 50, 0);   // far away
    m.Add(1003, 1, 51, 50, 0);
    ASSERT_EQ(fk_edgepic_to_polypic(&m.m, 0.01), 3);
    ASSERT_EQ(m.m.count, 4 + 2 + 2);
    EXPECT_EQ(m[0].code, 1001);
    EXPECT_EQ(m[1].code, 1002);
    EXPECT_EQ(m[2].code, 1002);
    EXPECT_EQ(m[3].code, 1003);
    EXPECT_NEAR(std::fabs(m[0].x - m[3].x), 3, 1e-9);   // runs from one end to the other
    EXPECT_EQ(fk_edgepic_to_polypic(&m.m, -1), -1);
}

TEST(EdgePictures, PlanPictureFlattensOntoZeroAndKeepsXY)
{
    Model m;
    m.Add(1001, 1, 1, 2, 3);
    m.Add(1002, 1, 4, 5, 6);
    m.Add(1003, 1, 7, 8, 9);
    ASSERT_EQ(fk_edgepic_to_planpic(&m.m), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m[i].z, 0.0);
        EXPECT_EQ(m[i].x, 1.0 + 3 * i);
    }
}

// The sequence a preview runs to get a plan of the visible edges of a product.
TEST(EdgePictures, ProductSeenFromItsViewpointGivesAFlatPolylinePicture)
{
    Parametric model(ExampleText("diffuser-round.svm"));
    ASSERT_NE(model.h, nullptr);
    Model picture, all, visible;
    ASSERT_GT(sv_create_pic(model.h, &picture.m), 0);
    fk_eyeinfo eye;
    ASSERT_EQ(DefaultEye(model.h, &eye), 0);
    ASSERT_GT(fk_model_create_selfhided_edgepic(&picture.m, &eye, &all.m, 0, 1), 0);
    ASSERT_GT(fk_model_create_selfhided_edgepic(&picture.m, &eye, &visible.m, 0, 2), 0);
    EXPECT_LT(TotalLength(visible.m), 0.8 * TotalLength(all.m));   // a solid hides much of itself
    ASSERT_EQ(fk_model_trans_to_cs(&visible.m, eye.to_view), 0);
    ASSERT_GT(fk_edgepic_to_polypic(&visible.m, 5.0), 0);
    ASSERT_EQ(fk_edgepic_to_planpic(&visible.m), 0);
    for (int i = 0; i < visible.m.count; ++i) {
        EXPECT_GE(visible[i].code, 1001);
        EXPECT_LE(visible[i].code, 1003);
        EXPECT_EQ(visible[i].z, 0.0);
    }
}

}  // namespace
