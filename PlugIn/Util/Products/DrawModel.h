// The parametric model of a product: loaded from its model record, filled
// from the product record and the caller's parameter text, and drawn into a
// window or device context (the dialogs' previews) or handed back as a
// geometry model (block insertion, host import).
#pragma once

#include <Formek640.h>
#include <Sculvo640.h>
#include <Velmo640.h>

#include <windows.h>

// Picture types of DrawModel.
enum {
  MODEL_PICTURE_BLUE = 1,        // blue background, edges only
  MODEL_PICTURE_PREVIEW = 2,     // what the dialogs pass
  MODEL_PICTURE_DIMENSIONS = 3,  // dimension texts on, zoomed out
  MODEL_PICTURE_EDGES = 4,
  MODEL_PICTURE_FACES = 5        // out gets the picture's face model
};

// The view code every caller passes: the model's own default viewpoint.
enum { MODEL_VIEW_DEFAULT = 7 };

// Draws the model of the product (cls, id) - or of its family id2 when the
// product names no model - with params (may be NULL). window: the picture
// goes into its client area (width and height 0: the client size) through its
// own device context unless dc is given. dc: drawn into. out (may be NULL):
// filled with a geometry model of the picture. cls2 is only checked for being
// empty (NULL or empty: cls; NULL or empty id2: id). file is not used.
// Returns -1 when the database handle is not valid, an id or class is missing,
// or the model or the renderer cannot be had (a line on the command line says
// which); otherwise the result of applying the view (0 when it applied).
// Everything taken is given back on every path.
int DrawModel(HWND window, HDC dc, const char* file, fk_model* out, xvdb db, const char* id, const char* cls,
              const char* id2, const char* cls2, const char* params, int width, int height, int type,
              bool noCat, int view, double scale, double dx, double dy);

// The model of (cls, id), or of (cls, id2) when the product has no model id,
// with the product's own parameter text (1507), then params and, with noCat,
// "cat=0" applied in that order (the whole text at most 1023 characters).
// NULL when it cannot be had (printed, except for an unreadable block). The
// caller releases the model (sv_release).
svmodel LoadSculVoModel(xvdb db, const char* id, const char* id2, const char* cls, const char* params,
                        bool noCat);

// Fills (0, 0)-(width, height) with a solid brush of the colour, outlined with
// the context's current pen; leaves the stock white brush selected.
void FillBackground(HDC dc, int width, int height, int red, int green, int blue);
