// Placeholder geometry functions until the real ones land.
#include "Formek640.h"

extern "C" {
// Sets up an empty model with no items, zero count and zero capacity, and returns 0. A null
// pointer gives -1.
FK_API int fk_model_init(fk_model* m) { if (!m) return -1; m->items = nullptr; m->count = 0; m->capacity = 0; return 0; }
// Returns -1. Like every function after it, it never reads or writes its arguments.
FK_API int fk_model_release(fk_model*) { return -1; }
FK_API int fk_model_add(fk_model*, int, int, double, double, double) { return -1; }
// The destination's items are left as they are, so a caller that checks only for -1 still holds
// its old contents.
FK_API int fk_model_create_facemodel(const fk_model*, fk_model*, int) { return -1; }
FK_API int fk_model_trans_to_cs(fk_model*, const double*) { return -1; }
FK_API int fk_vector_trans_to_cs(const fk_vector*, const double*, fk_vector*) { return -1; }
FK_API int fk_vector_negacopy(fk_vector*, const fk_vector*) { return -1; }
FK_API int fk_vector_normalize(fk_vector*) { return -1; }
FK_API int fk_vector_set_len(fk_vector*, double) { return -1; }
FK_API int fk_vector_default_normal(const fk_vector*, fk_vector*) { return -1; }
FK_API int fk_eyeinfo_init(fk_eyeinfo*, const fk_vector*, const fk_vector*) { return -1; }
FK_API int fk_model_create_selfhided_edgepic(const fk_model*, const fk_eyeinfo*, fk_model*, int, int16_t) { return -1; }
FK_API int fk_edgepic_to_polypic(fk_model*, double) { return -1; }
FK_API int fk_edgepic_to_planpic(fk_model*) { return -1; }
}
