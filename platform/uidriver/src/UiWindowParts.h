// Small window facts shared by the driver and the window descriptions.
#pragma once

#include <windows.h>

#include <string>

namespace uidriver {

// The file name field of the common file dialogs (cmb13: a ComboBoxEx under
// Wine, a combo box on Windows) and the older edit field (edt1).
const int kFileNameCombo = 1148;
const int kFileNameEdit = 1152;

// The window's class name ("Edit", "#32770").
std::string ClassOf(HWND window);

}  // namespace uidriver
