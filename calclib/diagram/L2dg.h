// The throw-length diagram of a supply device: throw length L0.2 against
// airflow on logarithmic axes, one line L = c qv^e for the product or for
// the selected value of its "G" parameter, with an operating point on it.
// One diagram per process; its window class "ZVDDGRL02" is registered once,
// for the instance of the first initialisation.
#pragma once

#include <windows.h>

#include "Velmo640.h"

#ifdef __cplusplus
extern "C" {
#endif

// -1 when this call's window class registration fails, else the load result
// when it loads at once (record given, no list box), else 0. xunit 0..6.
int L2dg_init(HINSTANCE instance, xvdb db, xvrec record, int listBoxId, float qv, float throwLength,
              short xunit);
void L2dg_init_empty(HINSTANCE instance, xvdb db);
void L2dg_set_parameter(const char* name, const char* value);
void L2dg_reset_parameters();
void L2dg_set_title(const char* text);
void L2dg_set_damperpos_label(const char* text);
void L2dg_setcurveresolution(int n);
void L2dg_release();
void L2dg_resize(int left, int top, int right, int bottom);
void L2dg_resize_default();
void L2dg_create_drawing_tools();
void L2dg_destroy_drawing_tools();
LRESULT CALLBACK L2dg_diagram_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int L2dg_initdiagramdata(xvrec record);
void L2dg_draw_diagram(HDC dc);
void L2dg_fillsizeLB(HWND dialog);
void L2dg_update_from_list(HWND dialog);
int L2dg_fill_parameter_combo(HWND dialog, int comboId, int unused);
int L2dg_update_parameter_combo(HWND dialog, int comboId);

#ifdef __cplusplus
}
#endif
