// Product shape pictures: a dimensioned outline of one product, chosen by the
// shape code of its record (attribute 1110) and labelled with its measures,
// painted in a window of the class "ZVDSHAPE" beside a member list box, or
// drawn into a caller's device context. One picture per process at a time.
//
// Calling order: zvdshapepic_init; a title with zvdshapepic_set_title after
// it; with a list box zvdshapepic_fillsizeLB and zvdshapepic_update_from_list
// (then repaint the "ZVDSHAPE" control); zvdshapepic_release at the end. To
// draw into a context of one's own: zvdshapepic_resize to its rectangle,
// zvdshapepic_create_drawing_tools, zvdshapepic_draw,
// zvdshapepic_destroy_drawing_tools.
#pragma once

#include <windows.h>

#include "Velmo640.h"

#ifdef __cplusplus
extern "C" {
#endif

// Forgets the previous picture, registers "ZVDSHAPE" (once per process, for
// the first caller's instance) and takes the product; without a list box
// (listBoxId 0) the record is loaded at once.
void zvdshapepic_init(HINSTANCE instance, xvdb db, xvrec record, int listBoxId);
// Window procedure of "ZVDSHAPE".
LRESULT CALLBACK zvdshapepic_picproc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Title and picture with the current tools and rectangle.
void zvdshapepic_draw(HDC dc);
// A title shown instead of the product code (at most 79 characters).
void zvdshapepic_set_title(const char* text);
// Frees the member list.
void zvdshapepic_release(void);
// The target rectangle in logical units; the title band is its upper twentieth.
void zvdshapepic_resize(int left, int top, int right, int bottom);
// The rectangle 0, 0, 500, 840 with the band ending at 40.
void zvdshapepic_resize_default(void);
// Loads title, shape data and duct data of a record.
void zvdshapepic_initdata(xvrec record);
// Fills the member list box with the family's product codes and selects the
// first without loading it.
void zvdshapepic_fillsizeLB(HWND dialog);
// Loads the member selected in the list box.
void zvdshapepic_update_from_list(HWND dialog);
void zvdshapepic_create_drawing_tools(void);
void zvdshapepic_destroy_drawing_tools(void);

#ifdef __cplusplus
}
#endif
