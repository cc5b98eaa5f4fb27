// The model block text, compiled: parameters, derived values, textures,
// materials and shapes (the format is described in platform/models/FORMAT.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "Expression.h"

namespace sculvo {

enum class ShapeKind { Box, Cylinder, Plate, Circle, Ellipse, Line, Dim };

struct Definition {
    bool isParam;       // a parameter (settable) or a derived value
    int index;          // in the name table
    Expression expr;    // default or formula
};

struct Texture {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;   // rows from the top
};

struct Material {
    std::string name;
    uint8_t red = 0, green = 0, blue = 0;
    int texture = -1;           // index into textures, -1 none
    Expression sizeU, sizeV;    // model units per texture; empty = stretched
};

struct Shape {
    ShapeKind kind;
    std::vector<Expression> args;
    Expression pen, material, condition, segments;   // empty = default
    int line = 0;
};

struct ModelText {
    std::string name;
    NameTable names;
    std::vector<Definition> definitions;   // in text order
    std::vector<Expression> view;          // 3 when given
    std::vector<Texture> textures;
    std::vector<Material> materials;
    std::vector<Shape> shapes;
};

// false with "line N: reason" on any error.
bool ParseModelText(const char* text, size_t length, ModelText* out, std::string* error);

}  // namespace sculvo
