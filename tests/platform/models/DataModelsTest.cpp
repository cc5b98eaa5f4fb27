// Every model block of the sample database reads, gives a well-formed picture
// and a face model, and renders; the pictures are kept for people to look at.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include "ModelSupport.h"

using namespace modeltest;

namespace {

std::vector<std::string> DataModelFiles()
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((std::string(KERLO_DATA_MODELS) + "/*.svm").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileA(h, &found));
    FindClose(h);
    return names;
}

std::string ReadData(const std::string& name)
{
    std::ifstream in(std::string(KERLO_DATA_MODELS) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DataModels, EveryModelReadsAndRenders)
{
    std::vector<std::string> files = DataModelFiles();
    ASSERT_FALSE(files.empty()) << "no model blocks in " << KERLO_DATA_MODELS;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Parametric model(ReadData(file));
        ASSERT_NE(model.h, nullptr);
        EXPECT_EQ(model.status, SV_STATUS_OK);
        Model picture, faces;
        EXPECT_GT(sv_create_pic(model.h, &picture.m), 0);
        EXPECT_GT(fk_model_create_facemodel(&picture.m, &faces.m, 4), 0);
        uidriver::Image image;
        ASSERT_TRUE(RenderPreview(model.h, 320, 240, 2, 0.9, &image));
        EXPECT_GT(CountOtherPixels(image, Rgb{255, 255, 255}), 320 * 240 / 50);
        SavePicture("data-" + file.substr(0, file.size() - 4), image);

        // The plan of its visible edges, as a preview prepares it for a file.
        fk_eyeinfo eye;
        ASSERT_EQ(DefaultEye(model.h, &eye), 0);
        Model edges;
        EXPECT_GT(fk_model_create_selfhided_edgepic(&picture.m, &eye, &edges.m, 0, 2), 0);
        EXPECT_EQ(fk_model_trans_to_cs(&edges.m, eye.to_view), 0);
        EXPECT_GT(fk_edgepic_to_polypic(&edges.m, 5.0), 0);
        EXPECT_EQ(fk_edgepic_to_planpic(&edges.m), 0);
    }
}

}  // namespace
