// Painting a window into a bitmap and saving it.
#include "uiscreenshot.h"

#include <set>

namespace uidriver {
namespace {

// Small RAII holders for the GDI objects of one capture.
struct ScreenDc {
  HDC dc = GetDC(nullptr);
  ~ScreenDc() {
    if (dc) ReleaseDC(nullptr, dc);
  }
};
struct MemoryDc {
  HDC dc;
  explicit MemoryDc(HDC like) : dc(CreateCompatibleDC(like)) {}
  ~MemoryDc() {
    if (dc) DeleteDC(dc);
  }
};
struct Bitmap {
  HBITMAP bitmap = nullptr;
  ~Bitmap() {
    if (bitmap) DeleteObject(bitmap);
  }
};

// Creates every folder on the way to the file (both slash kinds).
void CreateFoldersFor(const std::string& path) {
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i] != '\\' && path[i] != '/') continue;
    if (path[i - 1] == ':') continue;
    CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
  }
}

}  // namespace

int Image::CountColours(int limit) const {
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 2 < rgb.size() && static_cast<int>(colours.size()) < limit; i += 3)
    colours.insert((uint32_t(rgb[i]) << 16) | (uint32_t(rgb[i + 1]) << 8) | rgb[i + 2]);
  return static_cast<int>(colours.size());
}

bool CaptureWindow(HWND window, Image& image, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  RECT rect;
  if (!window || !IsWindow(window) || !GetWindowRect(window, &rect)) return fail("no such window");
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return fail("the window has no size");

  ScreenDc screen;
  MemoryDc memory(screen.dc);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  Bitmap bitmap;
  bitmap.bitmap = CreateDIBSection(screen.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!memory.dc || !bitmap.bitmap || !bits) return fail("cannot create a bitmap");
  HGDIOBJ old = SelectObject(memory.dc, bitmap.bitmap);
  // Paint what is pending first, then copy the window as it stands (frame,
  // client and children). Wine keeps each window's pixels itself, so this works
  // also when the window is covered; its PrintWindow paints no children.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  HDC source = GetWindowDC(window);
  BOOL painted = source && BitBlt(memory.dc, 0, 0, width, height, source, 0, 0, SRCCOPY);
  if (source) ReleaseDC(window, source);
  if (!painted) painted = PrintWindow(window, memory.dc, 0);
  GdiFlush();
  SelectObject(memory.dc, old);
  if (!painted) return fail("the window could not be painted");

  image.width = width;
  image.height = height;
  image.rgb.resize(static_cast<size_t>(width) * height * 3);
  const uint8_t* src = static_cast<const uint8_t*>(bits);
  for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
    image.rgb[i * 3] = src[i * 4 + 2];  // BGRA to RGB
    image.rgb[i * 3 + 1] = src[i * 4 + 1];
    image.rgb[i * 3 + 2] = src[i * 4];
  }
  return true;
}

bool SaveWindowPng(HWND window, const std::string& path, std::string* error) {
  Image image;
  if (!CaptureWindow(window, image, error)) return false;
  CreateFoldersFor(path);
  return WritePng(path, image, error);
}

}  // namespace uidriver
