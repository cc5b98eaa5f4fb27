// Edge pictures: joining segments into polylines and flattening onto the plan.
#include <cmath>
#include <deque>
#include <vector>
#include "Formek640.h"
#include "ModelWalk.h"

using models::Vec3;

namespace {

// A polyline being joined. used marks one that has already been emitted or absorbed into another
// chain.
struct Chain {
    std::deque<Vec3> points;
    int pen;
    bool used = false;
};

// The distance test is inclusive, so a tolerance of 0 joins only exactly equal points.
bool Near(Vec3 a, Vec3 b, double tol) { return Length(a - b) <= tol; }

// Extends chain c at its tail, then its head, with chains that meet it.
void Grow(std::vector<Chain>& chains, size_t c, double tol)
{
    // Each pass takes the first unused chain with the same pen whose head or tail meets the
    // current end, splices it on and rescans, until none meets. The tail is grown first, then the
    // head.
    for (bool atTail : {true, false}) {
        bool grown = true;
        while (grown) {
            grown = false;
            Vec3 end = atTail ? chains[c].points.back() : chains[c].points.front();
            for (size_t i = 0; i < chains.size(); ++i) {
                Chain& o = chains[i];
                if (o.used || i == c || o.pen != chains[c].pen) continue;
                bool headMeets = Near(o.points.front(), end, tol);
                // The head is tested first, so when both ends of the other chain meet, its head
                // wins.
                bool tailMeets = !headMeets && Near(o.points.back(), end, tol);
                if (!headMeets && !tailMeets) continue;
                std::deque<Vec3> pts = o.points;
                // The other chain is reversed so that its meeting point sits next to the current
                // end: at the tail its head must come first, at the head its tail must come last.
                if (atTail == tailMeets) pts = std::deque<Vec3>(o.points.rbegin(), o.points.rend());
                // The meeting point itself is dropped, because the current end already stands for
                // it. Joining (0,0)-(1,0) with (1,0)-(2,0) at the tail appends only (2,0).
                if (atTail) chains[c].points.insert(chains[c].points.end(), pts.begin() + 1, pts.end());
                else chains[c].points.insert(chains[c].points.begin(), pts.begin(), pts.end() - 1);
                o.used = true;
                grown = true;
                break;
            }
        }
    }
}

}  // namespace

extern "C" {

FK_API int fk_edgepic_to_polypic(fk_model* model, double tolerance)
{
    // Writing !(tolerance >= 0) also rejects NaN.
    if (!model || model->count < 0 || (model->count > 0 && !model->items) || !(tolerance >= 0)) return -1;
    // Circles and ellipses come back as polylines and are joined too. Faces and dimension texts
    // are left out of the result.
    models::Decoded d = models::Decode(model->items, model->count);
    std::vector<Chain> chains;
    for (const models::Polyline& l : d.lines) {
        if (l.points.size() < 2) continue;
        Chain c;
        c.points.assign(l.points.begin(), l.points.end());
        c.pen = l.pen;
        chains.push_back(c);
    }
    fk_model result;
    fk_model_init(&result);
    int polylines = 0;
    for (size_t c = 0; c < chains.size(); ++c) {
        if (chains[c].used) continue;
        // The seed is marked before growing, so that later seeds cannot absorb it.
        chains[c].used = true;
        Grow(chains, c, tolerance);
        const std::deque<Vec3>& pts = chains[c].points;
        for (size_t i = 0; i < pts.size(); ++i) {
            int code = i == 0 ? FK_POLY_FIRST : (i + 1 == pts.size() ? FK_POLY_LAST : FK_POLY_NEXT);
            // On failure the partial result is released and the caller's model is left untouched.
            if (fk_model_add(&result, code, chains[c].pen, pts[i].x, pts[i].y, pts[i].z) != 0) {
                fk_model_release(&result);
                return -1;
            }
        }
        ++polylines;
    }
    // The old items are released only after the whole result has been built.
    fk_model_release(model);
    *model = result;
    return polylines;
}

FK_API int fk_edgepic_to_planpic(fk_model* model)
{
    if (!model || model->count < 0 || (model->count > 0 && !model->items)) return -1;
    for (int i = 0; i < model->count; ++i) {
        int16_t code = model->items[i].code;
        // Only polyline items are flattened; items with any other code keep their z.
        if (code == FK_POLY_FIRST || code == FK_POLY_NEXT || code == FK_POLY_LAST) model->items[i].z = 0;
    }
    return 0;
}

}  // extern "C"
