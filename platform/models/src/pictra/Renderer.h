// The renderer's state: what was defined on it, its objects and its view.
#pragma once

#include <cstdint>
#include <map>
#include <vector>
#include "ModelWalk.h"
#include "Pictra640.h"

namespace pictra {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

struct PenDef {
    int style = 0;   // 0 solid, 1 dashed
    int width = 1;   // pixels
    Rgb colour;
};

struct FontDef {
    int height = -12;
    Rgb colour;
};

struct TextureDef {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    double sizeU = 0, sizeV = 0;   // model units per texture; 0 = stretched over the face
};

struct Object {
    models::Vec3 origin;
    int mode = PZ_OBJ_FACES | PZ_OBJ_EDGES;
    models::Decoded shapes;
};

// Colour of a pen that was never defined: a small fixed palette.
PenDef DefaultPen(int number);

}  // namespace pictra

struct pz_renderer_s {
    int width = 0, height = 0;
    std::map<int, pictra::PenDef> pens;
    std::map<int, pictra::FontDef> fonts;
    std::map<int, pictra::TextureDef> textures;
    int resolution = 1, hiddenLineMode = 2, selfHideMode = 0, text3D = 0, picMode = 0;
    double limits[4] = {-50, -50, 50, 50};
    double arrowLength = -10;
    pictra::Rgb background{255, 255, 255};
    std::map<int, pictra::Object> objects;

    models::Vec3 viewpoint = models::V(0, 0, 1);
    double toView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double centerX = 0, centerY = 0, scaleX = 1, scaleY = 1;

    const pictra::PenDef& Pen(int number) const;
};
