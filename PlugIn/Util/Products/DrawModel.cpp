/*
 * Loads a product's parametric model from the record database and renders it offscreen.
 * LoadSculVoModel finds the model id through the product's attributes, reads the model record's
 * block and applies the parameter text. DrawModel paints the background, checks its inputs, loads
 * the model, sets up a windowless renderer, adds the picture, picks a viewpoint, zooms, adjusts
 * the view values and draws into the device context.
 */
#include "DrawModel.h"

#include "AcadPrintf.h"
#include "ModelHandles.h"
#include "PluginTitle.h"
#include "SculVoParams.h"
#include "TextAttributes.h"
#include "VelmoHandles.h"

#include <Pictra640.h>

#include <string.h>

#include <string>

namespace {

// These are the attribute numbers FindTextAttribute reads for the model id and for the product's
// parameter text.
const uint16_t kAttModelId = 1525;
const uint16_t kAttModelParams = 1507;
const char kModelClass[] = "SVD";
// Each buffer is declared one byte larger than these sizes to hold the terminating zero.
const int kModelIdBytes = 128;
const int kModelParamsBytes = 1024;
const size_t kAppliedParamsMax = 1023;

bool IsEmpty(const char* text) { return !text || !*text; }

struct Colour {
  int red, green, blue;
};

// Only the blue picture type gets a coloured background; every other type is drawn on white.
Colour BackgroundOf(int type) {
  if (type == MODEL_PICTURE_BLUE) return {50, 180, 230};
  return {255, 255, 255};
}

// The direction from which the model is seen, by view code; false for the
// model's own default viewpoint.
bool ViewDirection(int view, fk_vector& direction) {
  // Codes 1-6 look along the axes and 8-11 along the diagonals of the xy plane; code 7 and any
  // unlisted code fall back to the model's default.
  switch (view) {
    case 1: direction = {1, 0, 0}; return true;
    case 2: direction = {-1, 0, 0}; return true;
    case 3: direction = {0, 1, 0}; return true;
    case 4: direction = {0, -1, 0}; return true;
    case 5: direction = {0, 0, 1}; return true;
    case 6: direction = {0, 0, -1}; return true;
    case 8: direction = {1, 1, 0}; return true;
    case 9: direction = {-1, 1, 0}; return true;
    case 10: direction = {1, -1, 0}; return true;
    case 11: direction = {-1, -1, 0}; return true;
    default: return false;
  }
}

// Textures from the model's materials, pens, font and drawing modes.
void SetUpRenderer(pzhandle renderer, svmodel model, int type, const Colour& background) {
  // Texture ids are the material index plus 1, so material 0 becomes texture 1; a material that
  // fails to read or has no texture is skipped.
  int materials = sv_material_count(model);
  for (int i = 0; i < materials; ++i) {
    sv_material material;
    memset(&material, 0, sizeof material);
    if (sv_material_at(model, i, &material) != 0 || !material.texture) continue;
    pz_create_texture(renderer, i + 1, material.texture, material.texture_bytes, material.texture_width_px,
                      material.texture_size_u, material.texture_size_v);
  }
  pz_create_pen(renderer, 1, 0, -1, 0, 128, 0);
  pz_create_pen(renderer, 2, 0, -1, 255, 0, 255);
  pz_create_pen(renderer, 1001, 0, -1, 255, 0, 255);
  pz_create_font(renderer, 1001, -16, 255, 0, 255);
  pz_calcresolution_set(renderer, 1);
  pz_hiddenlinemode_set(renderer, 2);
  pz_selfhidelinemode_set(renderer, 0);
  pz_set_text3Dmode(renderer, 1);
  pz_limits_set(renderer, -50, -50, 50, 50);
  pz_set_dimline_arrow_length(renderer, -10.0);
  pz_facepicbkg_set(renderer, static_cast<int16_t>(background.red), static_cast<int16_t>(background.green),
                    static_cast<int16_t>(background.blue));
  // Picture mode 1 is used only for the blue type, the same type that BackgroundOf colours.
  pz_picmode_set(renderer, type == MODEL_PICTURE_BLUE ? 1 : 0);
}

// The model's parameters: the product's own text, the caller's, then "cat=0".
std::string ModelParameterText(const char* productParams, const char* params, bool noCat) {
  // Example: a product text "a=1" with params "b=2" and noCat gives "a=1;b=2;cat=0".
  std::string text = productParams;
  if (params) text += std::string(";") + params;
  if (noCat) text += ";cat=0";
  // Cutting the text here can drop the trailing entries, including cat=0.
  if (text.size() > kAppliedParamsMax) text.resize(kAppliedParamsMax);
  return text;
}

}  // namespace

// The stock brush is selected back before DeleteObject, so the new brush is not deleted while it
// is still selected.
void FillBackground(HDC dc, int width, int height, int red, int green, int blue) {
  HBRUSH brush = CreateSolidBrush(RGB(red, green, blue));
  SelectObject(dc, brush);
  Rectangle(dc, 0, 0, width, height);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
}

svmodel LoadSculVoModel(xvdb db, const char* id, const char* id2, const char* cls, const char* params,
                        bool noCat) {
  if (IsEmpty(id) || IsEmpty(cls)) return nullptr;
  // When no family id is given, both model id lookups below use the product id.
  if (IsEmpty(id2)) id2 = id;

  char modelId[kModelIdBytes + 1];
  // The product's own model id wins; id2 is tried when that lookup fails or returns an empty text.
  if (!FindTextAttribute(db, cls, id, kAttModelId, modelId, sizeof modelId) || !modelId[0])
    FindTextAttribute(db, cls, id2, kAttModelId, modelId, sizeof modelId);
  if (!modelId[0]) {
    AcadPrintf("%s: Can't get sculvo id for device=%s from product database\n", KERLO_PLUGIN_TITLE, id);
    return nullptr;
  }

  char productParams[kModelParamsBytes + 1];
  FindTextAttribute(db, cls, id, kAttModelParams, productParams, sizeof productParams);

  // The model id is the key of a record in class SVD, found by exact match.
  RecordHandle record(xvfindrec(db, kModelClass, modelId, XV_FIND_EXACT));
  if (!record) {
    AcadPrintf("%s: Can't find sculvo=%s for device=%s from product database\n", KERLO_PLUGIN_TITLE, modelId,
               id);
    return nullptr;
  }
  ModelBlockHandle block;
  if (xvgetahmlen(db, record.Get()) == 0 || !block.Take(db, record.Get())) {
    AcadPrintf("%s: Can't get sculvo=%s for device=%s from product database\n", KERLO_PLUGIN_TITLE, modelId,
               id);
    return nullptr;
  }
  int16_t status = 0;
  svmodel model = sv_read_streambuf(0, block.Get(), block.Size(), &status);
  if (!model) return nullptr;

  std::string text = ModelParameterText(productParams, params, noCat);
  // Each name/value pair is set in text order: the product's own values, then the caller's, then
  // cat=0.
  for (const auto& entry : SplitSculVoParams(text.c_str()))
    sv_set_param_valuesz(model, entry.first.c_str(), entry.second.c_str());
  return model;
}

int DrawModel(HWND window, HDC dc, const char* /*file*/, fk_model* out, xvdb db, const char* id,
              const char* cls, const char* id2, const char* cls2, const char* params, int width, int height,
              int type, bool noCat, int view, double scale, double dx, double dy) {
  fk_warningmode_set(0);

  // A zero width or height takes the window's client size; without a window the given sizes stand.
  if (window && (width == 0 || height == 0)) {
    RECT client = {};
    GetClientRect(window, &client);
    width = client.right - client.left;
    height = client.bottom - client.top;
  }
  // WindowDC gets a null window when a dc is given, so it supplies a context only when the caller
  // passed none.
  WindowDC windowDc(dc ? nullptr : window);
  if (!dc) dc = windowDc.Get();

  const Colour background = BackgroundOf(type);
  // The background is painted before any check, so even a failed call leaves a cleared picture.
  if (dc) FillBackground(dc, width, height, background.red, background.green, background.blue);

  if (db < 0) {
    AcadPrintf("%s: Can't open product database\n", KERLO_PLUGIN_TITLE);
    return -1;
  }
  // A null cls fails here; an empty one is rejected just below, after cls2 has defaulted to it.
  if (IsEmpty(id) || !cls) return -1;
  if (IsEmpty(id2)) id2 = id;
  if (IsEmpty(cls2)) cls2 = cls;
  if (IsEmpty(cls) || IsEmpty(cls2)) return -1;

  SculvoModel model(LoadSculVoModel(db, id, id2, cls, params, noCat));
  if (!model) {
    AcadPrintf("%s: Can't find sculvo with id=%s\n", KERLO_PLUGIN_TITLE, id);
    return -1;
  }
  if (type == MODEL_PICTURE_DIMENSIONS) sv_set_dimtext_mode(model.Get(), 1);

  Renderer renderer(pz_create_without_wnd(nullptr, 0, width, height));
  if (!renderer) {
    AcadPrintf("%s: Can't pz_create_without_wnd()\n", KERLO_PLUGIN_TITLE);
    return -1;
  }
  SetUpRenderer(renderer.Get(), model.Get(), type, background);

  sv_update(model.Get());
  GeometryModel picture;
  // The picture is built after sv_update, so it reflects the applied parameters; out receives a
  // face model of it for type 5, otherwise a separate picture of its own.
  sv_create_pic(model.Get(), picture.Get());
  if (out) {
    if (type == MODEL_PICTURE_FACES)
      fk_model_create_facemodel(picture.Get(), out, 4);
    else
      sv_create_pic(model.Get(), out);
  }

  const fk_vector origin = {0, 0, 0};
  pz_obj_add(renderer.Get(), 1, &origin, 0, nullptr, picture.Get(), 65);

  fk_vector direction = {1, -1, 1};
  if (!ViewDirection(view, direction)) sv_get_default_viewpoint(model.Get(), &direction);
  // Normalising to length 1 turns, for example, (1, 1, 0) into about (0.707, 0.707, 0).
  fk_vector_set_len(&direction, 1.0);
  pz_vpoint_set(renderer.Get(), direction.x, direction.y, direction.z);
  pz_regen(renderer.Get());
  pz_zoom_all(renderer.Get());
  if (type == MODEL_PICTURE_DIMENSIONS) pz_zoom_minus(renderer.Get(), 0.8);

  double info[PZ_VIEW_COUNT] = {};
  pz_viewinfo_get(renderer.Get(), info);
  // Dimension pictures scale view entries 2 and 3 and ignore dx and dy. Example: with entry 2 at
  // 100, entry 2 becomes 90 and entry 3 becomes 81. Every other type shifts entries 0 and 1 by dx
  // and dy.
  if (type == MODEL_PICTURE_DIMENSIONS) {
    info[2] *= 0.9;
    info[3] = 0.9 * info[2];
  } else {
    info[0] += dx;
    info[1] += dy;
  }
  // A scale of 0 or below leaves the view as it is; a scale of 2 doubles both entries after the
  // adjustment above.
  if (scale > 0) {
    info[2] *= scale;
    info[3] *= scale;
  }
  int result = pz_viewinfo_set(renderer.Get(), info);

  // Drawing happens only when a context exists, but the result of setting the view is returned
  // either way.
  if (dc) pz_draw_to_hdc(renderer.Get(), dc);
  return result;
}
