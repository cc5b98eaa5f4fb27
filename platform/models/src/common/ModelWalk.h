// Decodes the items of a geometry model into faces, polylines and dimension
// texts, walking them the way the block builder does (same item counts, same
// end-of-model rules), so every reader agrees on what a model shows.
#pragma once

#include <vector>
#include "Formek640.h"
#include "Vec3.h"

namespace models {

struct Face {
    Vec3 corner[4];
    int corners = 3;
    bool edgeVisible[4] = {true, true, true, false};
    int edgePen[4] = {1, 1, 1, 1};
    int pen = 1;        // colour: the first corner pen that is not the invisible pen
    int texture = 0;    // from the last surface marker, 0 = none
};

struct Polyline {
    std::vector<Vec3> points;
    int pen = 1;
};

struct DimText {
    Vec3 position;   // middle of the dimension line
    Vec3 span;       // from its start to its end
    double value = 0;
    int font = 0;
    int pen = 2;
};

struct Decoded {
    std::vector<Face> faces;
    std::vector<Polyline> lines;   // polylines, circles and ellipses
    std::vector<DimText> texts;
};

inline Vec3 ItemPoint(const fk_model_item& it) { return V(it.x, it.y, it.z); }

// Points of an arc of the ellipse around centre with the major axis and the
// minor axis normal x major scaled by ratio, from angle a0 to a1 (radians).
inline void AppendEllipsePoints(std::vector<Vec3>& out, Vec3 centre, Vec3 normal, Vec3 major,
                                double ratio, double a0, double a1, int segments)
{
    Vec3 minor = Unit(Cross(Unit(normal), major)) * (Length(major) * ratio);
    if (a1 <= a0) a1 += 2 * kPi;
    for (int i = 0; i <= segments; ++i) {
        double t = a0 + (a1 - a0) * i / segments;
        out.push_back(centre + major * std::cos(t) + minor * std::sin(t));
    }
}

inline Decoded Decode(const fk_model_item* items, int count, int circleSegments = 48,
                      bool withCurves = true)
{
    Decoded d;
    int texture = 0;
    int p = 0;
    while (items && p < count) {
        const fk_model_item& it = items[p];
        if (it.code == FK_POLY_FIRST) {
            Polyline line;
            line.pen = it.pen;
            line.points.push_back(ItemPoint(it));
            for (;;) {
                ++p;
                if (p >= count) break;
                line.points.push_back(ItemPoint(items[p]));
                if (items[p].code == FK_POLY_LAST) { ++p; break; }
            }
            d.lines.push_back(line);
        } else if (it.code == FK_CIRCLE && p <= count - 3) {
            if (withCurves) {
                Polyline line;
                line.pen = it.pen;
                Vec3 n = Unit(ItemPoint(items[p + 1]));
                if (Length(n) == 0) n = V(0, 0, 1);
                Vec3 major = DefaultNormal(n) * items[p + 2].x;
                AppendEllipsePoints(line.points, ItemPoint(it), n, major, 1.0, 0, 2 * kPi, circleSegments);
                d.lines.push_back(line);
            }
            p += 3;
        } else if (it.code == FK_ELLIPSE && p <= count - 4) {
            if (withCurves) {
                Polyline line;
                line.pen = it.pen;
                Vec3 n = ItemPoint(items[p + 1]);
                if (Length(n) == 0) n = V(0, 0, 1);
                const fk_model_item& a = items[p + 3];
                AppendEllipsePoints(line.points, ItemPoint(it), n, ItemPoint(items[p + 2]), a.z, a.x, a.y,
                                    circleSegments);
                d.lines.push_back(line);
            }
            p += 4;
        } else if (it.code == FK_FACE_FIRST && p <= count - 3) {
            Face f;
            f.corners = (items[p + 2].code == FK_FACE_NEXT && p + 3 < count) ? 4 : 3;
            f.pen = 0;
            for (int k = 0; k < f.corners; ++k) {
                const fk_model_item& c = items[p + k];
                f.corner[k] = ItemPoint(c);
                f.edgeVisible[k] = c.pen != FK_PEN_INVISIBLE;
                f.edgePen[k] = c.pen;
                if (f.pen == 0 && c.pen != FK_PEN_INVISIBLE) f.pen = c.pen;
            }
            if (f.corners == 3) f.edgeVisible[3] = false;
            if (f.pen == 0) f.pen = 1;
            for (int k = 0; k < f.corners; ++k)
                if (!f.edgeVisible[k]) f.edgePen[k] = f.pen;
            f.texture = texture;
            d.faces.push_back(f);
            p += f.corners;
        } else if (it.code == FK_SURFACE) {
            texture = static_cast<int>(it.x);
            p += 1;
        } else if (it.code == FK_DIMTEXT && p <= count - 3) {
            DimText t;
            t.position = ItemPoint(it);
            t.span = ItemPoint(items[p + 1]);
            t.value = items[p + 2].x;
            t.font = static_cast<int>(items[p + 2].y);
            t.pen = it.pen;
            d.texts.push_back(t);
            p += 3;
        } else {
            p += 1;
        }
    }
    return d;
}

}  // namespace models
