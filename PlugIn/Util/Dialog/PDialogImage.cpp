/*
 * Loads and frees the single image a PDialogImage holds. Load always releases first, so an object
 * holds at most one handle, and ImageType records which free call the image needs.
 */
#include "PDialogImage.h"

#include "PDialogInstance.h"

#include <io.h>

namespace {

HANDLE LoadNamedImage(const char* name, UINT type) {
  if (!name || !*name) return nullptr;
  // The image's own size; a file of that name wins over a resource.
  if (_access(name, 0) != 0) return LoadImageA(PDialogInstance(), name, type, 0, 0, LR_LOADMAP3DCOLORS);
  return LoadImageA(nullptr, name, type, 0, 0, LR_LOADMAP3DCOLORS | LR_LOADFROMFILE);
}

void ReleaseImage(HANDLE image, UINT type) {
  if (!image) return;
  if (type == IMAGE_ICON)
    DestroyIcon(static_cast<HICON>(image));
  else
    DeleteObject(image);
}

}  // namespace

HANDLE PDialogImage::Load(const char* name, UINT type) {
  Release();
  Handle = LoadNamedImage(name, type);
  ImageType = type;
  return Handle;
}

void PDialogImage::Release() {
  ReleaseImage(Handle, ImageType);
  // Clearing Handle keeps a later Release or the destructor from freeing the same image twice.
  Handle = nullptr;
}
