// Lists for the combo and list boxes of the dialogs: one contiguous block from
// gwGmalloc holding the items in order and an end item whose value is
// NULLFLOAT. An empty list is no block at all (NULL). Whoever holds the pointer
// owns the list; the combo and list box controls take it over when they show it.
#pragma once

enum { COMBO_LIST_TEXT_SIZE = 128 };

struct ComboListDataItem {
  float Value;                      // the number the item stands for
  char Text[COMBO_LIST_TEXT_SIZE];  // shown text, at most 127 characters
};

typedef ComboListDataItem ComboListData;

// Appends an item (value stored as float; a missing or empty text as " ",
// longer texts cut to 127 characters). Returns 0, or -1 when list is NULL or
// memory runs out (the list then stays as it was). The last argument is not
// used.
int InsertComboListDataItem(ComboListData** list, double value, const char* text, int unused = 0);
// The same for count items at once (one reallocation for all of them): values[i]
// with texts[i]. count 0 changes nothing.
int AppendComboListDataItems(ComboListData** list, const double* values, const char* const* texts, int count);

// Frees the list and sets *list to NULL; returns 0. A NULL address is ignored.
int FreeComboListData(ComboListData** list);
