// An image owned by a button or static picture binding: a bitmap or an icon,
// loaded from a file when one of that name exists, else from the plug-in
// module's resources, and released by its kind.
#pragma once
#include <windows.h>

class PDialogImage {
 public:
  PDialogImage() = default;
  ~PDialogImage() { Release(); }
  PDialogImage(const PDialogImage&) = delete;
  PDialogImage& operator=(const PDialogImage&) = delete;

  // type: IMAGE_BITMAP or IMAGE_ICON. Replaces the held image; holds none when
  // the name is neither a file nor a resource. Returns the new image or NULL.
  HANDLE Load(const char* name, UINT type);
  // DestroyIcon for an icon, DeleteObject for a bitmap.
  void Release();

  HANDLE Get() const { return Handle; }
  UINT Type() const { return ImageType; }

 private:
  HANDLE Handle = nullptr;
  UINT ImageType = IMAGE_BITMAP;
};
