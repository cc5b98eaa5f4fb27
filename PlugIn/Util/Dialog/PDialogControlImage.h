// Binds a static picture (SS_BITMAP or SS_ICON) to an image name: a file of that
// name, else a resource of the plug-in module. Other static controls are left
// as they are.
#pragma once
#include "PDialogControl.h"
#include "PDialogImage.h"

class PDialogControlStaticImage : public PDialogControl {
 public:
  PDialogControlStaticImage(HWND window, int state, const char* toolTipText, const char* imageName);
  int ToDialog() override;

 protected:
  PDialogImage Image;
  std::string ImageName;
};
