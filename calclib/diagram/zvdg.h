// The flow/pressure diagram of one product: pressure drop against airflow
// with the product's curves, sound-level isolines, an operating point and
// airflow limit marks. One diagram per process; every function works on the
// same state. A caller either draws into a device context of its own
// (zvdg_init_empty ... zvdg_draw_diagram ... zvdg_release) or creates a
// window of class "ZVDDGR" after zvdg_init, which paints the diagram.
// Airflow and pressure arguments are in base units (l/s or m/s, Pa).
#pragma once

#include <windows.h>

#include "Velmo640.h"

#ifdef __cplusplus
extern "C" {
#endif

// Settings.
void zvdg_set_parameter(const char* name, const char* value);
void zvdg_reset_parameters();
void zvdg_set_LpA_label(const char* text);
void zvdg_set_damperpos_label(const char* text);
void zvdg_set_title(const char* text);
void zvdg_set_dptype(int type);
void zvdg_set_xunit(int code);
void zvdg_set_yunit(int code);
void zvdg_set_xv(xvdb db);
void zvdg_set_operation_point(float qv, float dp);
void zvdg_set_qvlimits(float qv1, float qv2);
void zvdg_setcurveresolution(int n);

// Release, layout and drawing tools.
void zvdg_release();
void zvdg_resize(int left, int top, int right, int bottom);
void zvdg_resize_default();
void zvdg_create_drawing_tools();
void zvdg_destroy_drawing_tools();

// Loading and the dialog's size list and parameter combo box.
int zvdg_initdiagramdata(xvrec record);
void zvdg_fillsizeLB(HWND dialog);
void zvdg_update_from_list(HWND dialog);
int zvdg_fill_parameter_combo(HWND dialog, int comboId, int unused);
int zvdg_update_parameter_combo(HWND dialog, int comboId);

// Drawing.
void zvdg_draw_diagram(HDC dc);

// Initialisation and the window class.
void zvdg_init(HINSTANCE instance, xvdb db, xvrec record, int listBoxId, float qv, float dp);
void zvdg_init_empty(HINSTANCE instance, xvdb db);
LRESULT CALLBACK zvdg_diagram_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif
