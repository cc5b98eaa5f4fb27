// Placement of dialogs: centre a window on the screen or on its parent without
// changing its size or Z order.
#pragma once
#include <windows.h>

void CenterWindowOnScreen(HWND window);
// Without a parent window this centres on the screen.
void CenterWindowOnParent(HWND window);
