// Owners of what the model preview takes from the model libraries and from
// Windows: a parametric model, a geometry model, a renderer and a window's
// device context. Each gives its object back when it goes, on every path.
// Each kind counts the objects it holds at the moment (HeldCount), so that a
// caller can check that nothing stays taken.
#pragma once

#include <Formek640.h>
#include <Pictra640.h>
#include <Sculvo640.h>

#include <windows.h>

// A parametric model (sv_release).
class SculvoModel {
 public:
  SculvoModel() = default;
  explicit SculvoModel(svmodel model);
  ~SculvoModel();
  SculvoModel(SculvoModel&& other) noexcept : Model(other.Model) { other.Model = nullptr; }
  SculvoModel(const SculvoModel&) = delete;
  SculvoModel& operator=(const SculvoModel&) = delete;
  SculvoModel& operator=(SculvoModel&&) = delete;

  svmodel Get() const { return Model; }
  explicit operator bool() const { return Model != nullptr; }
  // Hands the model over to the caller, who releases it.
  svmodel Release();
  static int HeldCount();

 private:
  svmodel Model = nullptr;
};

// A geometry model initialised here and released (fk_model_release) at the end.
class GeometryModel {
 public:
  GeometryModel();
  ~GeometryModel();
  GeometryModel(const GeometryModel&) = delete;
  GeometryModel& operator=(const GeometryModel&) = delete;

  fk_model* Get() { return &Model; }
  const fk_model* Get() const { return &Model; }
  static int HeldCount();

 private:
  fk_model Model;
};

// A renderer (pz_release).
class Renderer {
 public:
  explicit Renderer(pzhandle renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  pzhandle Get() const { return Handle; }
  explicit operator bool() const { return Handle != nullptr; }
  static int HeldCount();

 private:
  pzhandle Handle;
};

// A window's device context taken with GetDC (ReleaseDC); none without a window.
class WindowDC {
 public:
  explicit WindowDC(HWND window);
  ~WindowDC();
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;

  HDC Get() const { return Dc; }
  static int HeldCount();

 private:
  HWND Window;
  HDC Dc;
};
