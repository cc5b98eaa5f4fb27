// Exported sv_ functions (placeholder until the model reader lands).
#include "Sculvo640.h"

extern "C" {
SV_API svmodel sv_read_streambuf(int, const void*, uint32_t, int16_t* status)
{
    if (status) *status = SV_STATUS_SYNTAX;
    return nullptr;
}
SV_API int sv_set_param_valuesz(svmodel, const char*, const char*) { return -1; }
SV_API int sv_update(svmodel) { return -1; }
SV_API int sv_set_dimtext_mode(svmodel, int16_t) { return -1; }
SV_API int sv_material_count(svmodel) { return 0; }
SV_API int sv_material_at(svmodel, int, sv_material*) { return -1; }
SV_API int sv_get_default_viewpoint(svmodel, fk_vector*) { return -1; }
SV_API int sv_create_pic(svmodel, fk_model*) { return -1; }
SV_API void sv_release(svmodel) {}
}
