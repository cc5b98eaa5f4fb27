// Growable array of fixed-size elements. Its 16-byte layout is fixed: it heads
// the family member list that the plug-in module keeps on its own stack.
#pragma once

#pragma pack(push, 1)
struct gwarray {
  void* data;    // count elements end to end (gwGmalloc memory); NULL when empty
  int count;     // number of elements
  int elemSize;  // bytes per element
};
#pragma pack(pop)
static_assert(sizeof(gwarray) == 16, "gwarray crosses the module boundary");

#ifdef __cplusplus
extern "C" {
#endif

// Clears all fields and sets the element size. Always 0.
int gwarray_init(gwarray* array, int elemSize);
// Releases the elements and clears all three fields (element size too).
void gwarray_free(gwarray* array);
// Releases the elements; the element size stays, so the array can be refilled.
void gwarray_reset(gwarray* array);
// Appends a copy of one element: 0, or -2 when memory runs out; the array
// then keeps the elements it had.
int gwarray_append(gwarray* array, const void* element);
// Overwrites element index: 0, or -1 when index is not in 0..count-1.
int gwarray_set(gwarray* array, int index, const void* element);
// Copies element index into out: 0, or -1 (out zero-filled) when index is
// not in 0..count-1.
int gwarray_get(const gwarray* array, int index, void* out);

#ifdef __cplusplus
}
#endif
