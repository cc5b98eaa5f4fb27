// Outline edges of curved solids: an invisible face edge (a cylinder's seam)
// is drawn where it parts a face turned towards the eye from one turned away,
// so a cylinder shows its sides in every picture made of edges.
#pragma once

#include <map>
#include <tuple>
#include <vector>
#include "ModelWalk.h"

namespace models {

struct Edge {
    Vec3 a, b;
    int pen;
};

inline std::vector<Edge> SilhouetteEdges(const Decoded& d, const double toView[16])
{
    using Key = std::tuple<double, double, double, double, double, double>;
    struct Seen {
        int towards = 0, away = 0;
        Edge edge;
    };
    std::map<Key, Seen> seams;
    for (const Face& f : d.faces) {
        const Vec3* c = f.corner;
        Vec3 normal = f.corners == 4 ? Cross(c[2] - c[0], c[3] - c[1]) : Cross(c[1] - c[0], c[2] - c[0]);
        double facing = TransformDirection(toView, normal).z;
        for (int k = 0; k < f.corners; ++k) {
            if (f.edgeVisible[k]) continue;
            Vec3 a = c[k], b = c[(k + 1) % f.corners];
            Key ka(a.x, a.y, a.z, b.x, b.y, b.z), kb(b.x, b.y, b.z, a.x, a.y, a.z);
            Seen& s = seams[std::min(ka, kb)];
            s.edge = Edge{a, b, f.pen};
            if (facing > 0) ++s.towards;
            else if (facing < 0) ++s.away;
        }
    }
    std::vector<Edge> out;
    for (const auto& entry : seams)
        if (entry.second.towards == 1 && entry.second.away == 1) out.push_back(entry.second.edge);
    return out;
}

}  // namespace models
