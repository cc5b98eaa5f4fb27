// Exported sv_ functions over a compiled model text and its current values.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>
#include "ModelText.h"
#include "PictureBuilder.h"
#include "Sculvo640.h"
#include "Vec3.h"

// given, givenText and values are indexed by name index and sized to the name table; sizeU and
// sizeV run parallel to the materials.
struct sv_model_s {
    sculvo::ModelText text;
    std::vector<bool> given;           // per name: a value was set
    std::vector<std::string> givenText;
    std::vector<double> values;        // per name, from the last update
    std::vector<fk_model_item> picture;
    std::vector<float> sizeU, sizeV;   // per material, from the last update
    models::Vec3 viewpoint = models::V(1, -1, 1);
    bool dimensions = false;
};

namespace {

// The first definition with this index decides; a name with no definition is not a parameter.
bool IsParameter(const sculvo::ModelText& t, int index)
{
    for (const sculvo::Definition& d : t.definitions)
        if (d.index == index) return d.isParam;
    return false;
}

// Definitions are evaluated in text order against values zeroed first, so a formula that uses a
// later name sees 0. A given parameter's text is read with strtod, and text that is not a number
// gives 0.
void Recompute(sv_model_s* m)
{
    m->values.assign(m->text.names.Size(), 0.0);
    for (const sculvo::Definition& d : m->text.definitions) {
        size_t i = static_cast<size_t>(d.index);
        m->values[i] = (d.isParam && m->given[i]) ? std::strtod(m->givenText[i].c_str(), nullptr)
                                                  : d.expr.Evaluate(m->values);
    }
    models::Vec3 view = models::V(1, -1, 1);
    if (m->text.view.size() == 3)
        view = models::V(m->text.view[0].Evaluate(m->values), m->text.view[1].Evaluate(m->values),
                         m->text.view[2].Evaluate(m->values));
    // NaN fails the > 0 test, so zero-length, NaN and infinite views all fall back to (1,-1,1).
    if (!(models::Length(view) > 0) || !std::isfinite(models::Length(view))) view = models::V(1, -1, 1);
    m->viewpoint = models::Unit(view);
    m->sizeU.clear();
    m->sizeV.clear();
    for (const sculvo::Material& mat : m->text.materials) {
        // An empty size gives 0, which stands for a stretched texture.
        m->sizeU.push_back(mat.sizeU.Empty() ? 0.0f : static_cast<float>(mat.sizeU.Evaluate(m->values)));
        m->sizeV.push_back(mat.sizeV.Empty() ? 0.0f : static_cast<float>(mat.sizeV.Evaluate(m->values)));
    }
    // The picture is built last, so it sees the final values and the current dimension flag.
    sculvo::BuildPicture(m->text, m->values, m->dimensions, m->picture);
}

}  // namespace

extern "C" {

SV_API svmodel sv_read_streambuf(int flags, const void* block, uint32_t length, int16_t* status)
{
    int16_t dummy;
    // status may be null; results then go to a local.
    if (!status) status = &dummy;
    if (flags != 0 || !block) {
        *status = SV_STATUS_BAD_ARGUMENT;
        return nullptr;
    }
    try {
        // Owned until it is handed out: a failure on the way frees it.
        std::unique_ptr<sv_model_s> m(new sv_model_s);
        std::string error;
        if (!sculvo::ParseModelText(static_cast<const char*>(block), length, &m->text, &error)) {
            *status = SV_STATUS_SYNTAX;
            return nullptr;
        }
        // The per-name arrays can be sized only after parsing has filled the name table.
        m->given.assign(m->text.names.Size(), false);
        m->givenText.assign(m->text.names.Size(), std::string());
        Recompute(m.get());
        *status = SV_STATUS_OK;
        return m.release();
    } catch (...) {
        *status = SV_STATUS_NO_MEMORY;
        return nullptr;
    }
}

// Returns 0 when set, 1 for an empty or unknown name or a derived value, and -1 without a model or
// on failure. The text takes effect only at the next sv_update; a null value is stored as empty,
// which reads as 0.
SV_API int sv_set_param_valuesz(svmodel model, const char* name, const char* value)
{
    if (!model) return -1;
    if (!name || !*name) return 1;
    int index = model->text.names.Find(name);
    if (index < 0 || !IsParameter(model->text, index)) return 1;
    try {
        model->givenText[static_cast<size_t>(index)] = value ? value : "";
        model->given[static_cast<size_t>(index)] = true;
        return 0;
    } catch (...) {
        return -1;
    }
}

SV_API int sv_update(svmodel model)
{
    if (!model) return -1;
    try {
        Recompute(model);
        return 0;
    } catch (...) {
        return -1;
    }
}

SV_API int sv_set_dimtext_mode(svmodel model, int16_t mode)
{
    if (!model) return -1;
    // The flag is read only by Recompute, so it applies from the next sv_update.
    model->dimensions = mode != 0;
    return 0;
}

SV_API int sv_material_count(svmodel model)
{
    return model ? static_cast<int>(model->text.materials.size()) : 0;
}

SV_API int sv_material_at(svmodel model, int index, sv_material* out)
{
    if (!model || !out || index < 0 || index >= static_cast<int>(model->text.materials.size())) return -1;
    const sculvo::Material& mat = model->text.materials[static_cast<size_t>(index)];
    std::memset(out, 0, sizeof(*out));
    // After the memset, copying at most size-1 bytes leaves the name terminated; longer names are
    // cut.
    std::strncpy(out->name, mat.name.c_str(), sizeof(out->name) - 1);
    out->red = mat.red;
    out->green = mat.green;
    out->blue = mat.blue;
    if (static_cast<size_t>(index) < model->sizeU.size()) {
        out->texture_size_u = model->sizeU[static_cast<size_t>(index)];
        out->texture_size_v = model->sizeV[static_cast<size_t>(index)];
    }
    if (mat.texture >= 0) {
        const sculvo::Texture& t = model->text.textures[static_cast<size_t>(mat.texture)];
        // The pointer refers to the model's own texture data, which nothing shown changes after
        // reading; it lasts until sv_release.
        out->texture = t.rgb.data();
        out->texture_bytes = static_cast<uint32_t>(t.rgb.size());
        out->texture_width_px = static_cast<uint16_t>(t.width);
        out->texture_height_px = static_cast<uint16_t>(t.height);
    }
    return 0;
}

SV_API int sv_get_default_viewpoint(svmodel model, fk_vector* direction)
{
    if (!model || !direction) return -1;
    *direction = fk_vector{model->viewpoint.x, model->viewpoint.y, model->viewpoint.z};
    return 0;
}

SV_API int sv_create_pic(svmodel model, fk_model* picture)
{
    if (!model || !picture) return -1;
    // The picture is built into a local first, so on failure the caller's picture stays untouched;
    // only after success is the old one released and replaced.
    fk_model result;
    fk_model_init(&result);
    for (const fk_model_item& it : model->picture)
        if (fk_model_add(&result, it.code, it.pen, it.x, it.y, it.z) != 0) {
            fk_model_release(&result);
            return -1;
        }
    fk_model_release(picture);
    *picture = result;
    return result.count;
}

SV_API void sv_release(svmodel model)
{
    delete model;
}

}  // extern "C"
