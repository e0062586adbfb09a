#pragma once
// Pixel-accurate picking in one scene window: every candidate renderer is drawn off screen in a flat colour that
// encodes its position in the candidate list (candidate k as k + 1, red bits 16-23, green 8-15, blue 0-7, alpha 255,
// on opaque white), the pixels are read back and the colours found under a point or inside a rectangle are mapped
// back to renderers. A pick can be split into one render (BeginPick) and many decodes (EndPick).

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RenderTextureFormat.h"
#include "platform/graphics/Renderer.h"
#include "scene_view/FilteringArgs.h"

namespace VornEngine {
class Camera;
class Shader;
namespace UI {
class Canvas;
class RectTransform;
}  // namespace UI
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class RuntimeWindow;

class SelectionPicker {
 public:
  using FilterCallback = std::function<void(FilteringArgs&)>;
  using Renderers = std::vector<VornEngine::Renderer*>;
  using Pixels = std::vector<VornEngine::Color32>;
  struct TextureSize {
    int width = 0;
    int height = 0;
  };

  SelectionPicker(RuntimeWindow* window, FilterCallback filterCallback);
  virtual ~SelectionPicker() = default;

  // ---- Candidates ----
  // Every renderer of the scene without hide flags that some camera drew last frame.
  virtual Renderers GetRenderers() const;
  // The renderers whose objects the filter callback does not cancel, each once; all without a callback.
  virtual Renderers FilterObjects(FilteringArgs& args, const Renderers& renderers) const;

  // ---- Picking (null renderers: GetRenderers) ----
  // Under the window pointer's screen point.
  Renderers Pick(const Renderers* renderers, bool filterObjects) const;
  // Inside the screen rectangle spanned by the bounds' minimum and maximum x and y.
  Renderers Pick(const Renderers* renderers, const VornEngine::Bounds& screenBounds, bool filterObjects) const;
  Renderers PixelPerfectDepthTest(const Renderers& renderers, const VornEngine::Bounds& screenBounds) const;

  // ---- Split picking: one render, many decodes with the same candidates ----
  Pixels BeginPick(TextureSize& textureSize, const Renderers* renderers) const;
  Renderers EndPick(const Pixels& pixels, const TextureSize& textureSize, const Renderers* renderers) const;
  Renderers EndPick(const Pixels& pixels, const TextureSize& textureSize, const Renderers* renderers,
                    const VornEngine::Bounds& screenBounds) const;

  // ---- Class-wide ----
  static Renderers PickRenderersInRect(VornEngine::Camera& camera, const VornEngine::Rect& selectionRect,
                                       const Renderers& renderers, int textureWidth, int textureHeight);
  // Decodes only. Rows are scanned from the bottom, columns left to right; the renderers come back in the order
  // first found, and the scan stops once every candidate was found.
  static Renderers PickRenderersInRect(const VornEngine::Camera& camera, const VornEngine::Rect& selectionRect,
                                       const Renderers& renderers, const Pixels& pixels,
                                       const TextureSize& textureSize);
  // Draws the candidates in their id colours; a negative size takes the camera's pixel size.
  static Pixels Render(VornEngine::Camera& camera, const Renderers& renderers, TextureSize requestedSize,
                       TextureSize& textureSize);
  static VornEngine::Color32 EncodeRGBA(std::uint32_t id);
  static std::uint32_t DecodeRGBA(const VornEngine::Color32& color);

 private:
  // ---- Helpers ----
  static void Init();
  // Screen bounds into the camera's pixel space of the texture, y from the bottom of the canvas.
  static VornEngine::Rect SelectionBoundsToSelectionRect(const VornEngine::Camera& sceneCamera,
                                                         const VornEngine::Bounds& screenBounds,
                                                         const VornEngine::UI::Canvas& canvas,
                                                         const VornEngine::UI::RectTransform& sceneOutput);
  static Pixels RenderWith(VornEngine::Camera& camera, VornEngine::Shader* shader, const Renderers& renderers,
                           int width, int height);
  // The window's canvas, output rectangle and the canvas pixel size rounded half to even; false without them.
  bool WindowParts(VornEngine::UI::Canvas*& canvas, VornEngine::UI::RectTransform*& sceneOutput,
                   TextureSize& canvasSize) const;
  VornEngine::Bounds PointerBounds() const;
  Renderers Decode(const Pixels& pixels, const TextureSize& textureSize, const Renderers& renderers,
                   const VornEngine::Bounds& screenBounds) const;
  Renderers Filtered(const Renderers& renderers, bool filterObjects) const;

  VornEngine::Ref<RuntimeWindow> m_window;
  FilterCallback m_filterCallback;

  static VornEngine::RenderTextureFormat s_renderTextureFormat;
  static bool s_initialized;
  static const std::vector<VornEngine::RenderTextureFormat> s_preferredFormats;
  static VornEngine::Ref<VornEngine::Shader> s_objectSelectionShader;
};

}  // namespace Arbelt::QvCommon
