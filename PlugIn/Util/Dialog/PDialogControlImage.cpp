/*
 * Loads the image for a static picture control, choosing an icon or a bitmap from the control's
 * SS_ICON or SS_BITMAP style, and hands it to the control with STM_SETIMAGE.
 */
#include "PDialogControlImage.h"

PDialogControlStaticImage::PDialogControlStaticImage(HWND window, int state, const char* toolTipText,
                                                     const char* imageName)
    : PDialogControl(window, state, toolTipText), ImageName(imageName ? imageName : "") {}

int PDialogControlStaticImage::ToDialog() {
  PDialogControl::ToDialog();
  LONG type = GetWindowLongA(Window, GWL_STYLE) & SS_TYPEMASK;
  if (type != SS_ICON && type != SS_BITMAP) return 0;
  UINT imageType = type == SS_ICON ? IMAGE_ICON : IMAGE_BITMAP;
  // The held PDialogImage owns the handle and releases any image from an earlier ToDialog before
  // loading.
  HANDLE image = Image.Load(ImageName.c_str(), imageType);
  SendMessageA(Window, STM_SETIMAGE, imageType, reinterpret_cast<LPARAM>(image));
  return 0;
}
