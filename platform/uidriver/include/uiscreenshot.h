// Pictures of windows as they are shown, saved as PNG files so that a person can
// look at what a dialog displayed during a test.
#pragma once

#include <windows.h>

#include <stdint.h>
#include <string>
#include <vector>

namespace uidriver {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, 3 bytes per pixel

  // Number of different colours, counted up to limit.
  int CountColours(int limit = 256) const;
};

// The window with its frame and controls as shown. False with a reason when
// the window is missing or cannot be copied.
bool CaptureWindow(HWND window, Image& image, std::string* error = nullptr);

// Writes an 8-bit RGB PNG. False with a reason when the file cannot be written.
bool WritePng(const std::string& path, const Image& image, std::string* error = nullptr);

// CaptureWindow and WritePng; the folders of the path are created.
bool SaveWindowPng(HWND window, const std::string& path, std::string* error = nullptr);

}  // namespace uidriver
