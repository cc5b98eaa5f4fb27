/*
 * Implements the owners declared in the header. Each owner wraps one object, gives it back with
 * its library's call when it goes, and keeps a per-kind atomic count of the objects held. The
 * count rises only when a non-null object is taken, and falls when the object is released or
 * handed over.
 */
#include "ModelHandles.h"

#include <string.h>

#include <atomic>

namespace {
std::atomic<int> heldModels{0};
std::atomic<int> heldGeometry{0};
std::atomic<int> heldRenderers{0};
std::atomic<int> heldDcs{0};
}  // namespace

SculvoModel::SculvoModel(svmodel model) : Model(model) {
  if (Model) ++heldModels;
}

SculvoModel::~SculvoModel() {
  if (Model) {
    sv_release(Model);
    --heldModels;
  }
}

svmodel SculvoModel::Release() {
  svmodel model = Model;
  // Handing the model over lowers the count, because the caller now holds it. The destructor then
  // sees null and releases nothing.
  if (Model) --heldModels;
  Model = nullptr;
  return model;
}

int SculvoModel::HeldCount() { return heldModels; }

GeometryModel::GeometryModel() {
  memset(&Model, 0, sizeof Model);
  fk_model_init(&Model);
  ++heldGeometry;
}

GeometryModel::~GeometryModel() {
  fk_model_release(&Model);
  --heldGeometry;
}

int GeometryModel::HeldCount() { return heldGeometry; }

Renderer::Renderer(pzhandle renderer) : Handle(renderer) {
  if (Handle) ++heldRenderers;
}

Renderer::~Renderer() {
  if (Handle) {
    pz_release(Handle);
    --heldRenderers;
  }
}

int Renderer::HeldCount() { return heldRenderers; }

WindowDC::WindowDC(HWND window) : Window(window), Dc(window ? GetDC(window) : nullptr) {
  if (Dc) ++heldDcs;
}

WindowDC::~WindowDC() {
  if (Dc) {
    ReleaseDC(Window, Dc);
    --heldDcs;
  }
}

int WindowDC::HeldCount() { return heldDcs; }
