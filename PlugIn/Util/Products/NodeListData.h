// The product rows of a product dialog: one row per offered product (a member
// of a listed family), kept parallel to the ComboListData that the dialog's
// combo box shows (each combo item's value is its row's index).
//
// The rows are one contiguous block from the plug-in's allocator (gwGmalloc),
// ended by an all-zero row; a row whose object id is empty ends the array.
// Whoever holds the pointer owns the block and frees it with FreeNodeListData.
#pragma once

#include <stdint.h>

enum {
  NODE_LIST_ID_SIZE = 32,      // object ids: at most 30 characters and a terminator
  NODE_LIST_CLASS_SIZE = 5,    // record class: 3 characters and a terminator
  NODE_LIST_CODE_SIZE = 33,    // product code: 32 characters always keep their terminator
  NODE_LIST_PARAMS_SIZE = 64,  // model parameter text
};

struct NodeListData {
  char ObjectId[NODE_LIST_ID_SIZE];     // the member's object id, trailing blanks removed
  char ClassId[NODE_LIST_CLASS_SIZE];   // the member's (and its family's) record class
  char FamilyId[NODE_LIST_ID_SIZE];     // object id of the family the member was found in
  char ProductCode[NODE_LIST_CODE_SIZE];
  char ModelParams[NODE_LIST_PARAMS_SIZE];  // name=value; pairs for the model (left empty)
  int32_t SizeIndex;                    // left 0
  double FreeArea;                      // duct cross-section in mm2 (airflow filter only)
};

// Appends a copy of *data behind the existing rows; a NULL *list starts a new
// array. The array always keeps one zero row behind the last row. 0, or -1
// (reported) for a missing list address or data, and -1 when the array cannot
// grow (it then stays as it was).
int InsertNodeListDataItem(NodeListData** list, const NodeListData* data);
// The same for count rows at once (one reallocation for all of them); count 0
// changes nothing.
int AppendNodeListData(NodeListData** list, const NodeListData* data, int count);

// Frees the array (when there is one) and sets *list to NULL. Returns 0.
int FreeNodeListData(NodeListData** list);

// The number of leading rows with a non-empty object id; 0 for NULL.
int CountNodeListData(const NodeListData* list);

// The row a dialog's selection (a row index) names: the first row when the
// index is out of range (an empty list gives its end row); NULL for NULL.
const NodeListData* SelectedNodeListRow(const NodeListData* list, float selection);
