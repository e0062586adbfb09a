#pragma once
// Turns canvases into draws. Each draw root (a root canvas, or a nested one that overrides sorting) takes its
// graphics in depth order, puts their vertices into its own space with tint and group alpha applied, cuts them
// to their masks, and joins neighbours that share material, texture and clip into one draw. A canvas whose
// graphics, places, tints and clips are all as they were keeps its buffers and rebuilds nothing.
//
// Drawing goes through the graphics device the render loop hands over: overlay canvases after every camera, by
// sorting layer, sorting order, then hierarchy, into the screen target; screen-space-camera canvases in the
// camera-canvas step of their camera (without one they are overlays); world canvases in that step of every camera
// that sees their layer.
//
// Each draw reaches the device as a DrawCommand: source Canvas with the draw root as its canvas, the batch's
// mesh, its material, a block holding "_MainTex" (the texture; unset for plain white) and, when clipped,
// "_ClipRect" (x min, y min, x max, y max in the canvas's space) with "_UseClipRect" 1.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {
class Camera;
class IGraphicsDevice;
class RenderTexture;
}  // namespace VornEngine

namespace VornEngine::UI {

class Canvas;

struct UIDrawBatch {
  Ref<Material> material;
  Ref<Texture> texture;  // null: plain white
  std::optional<VornEngine::Rect> clip;
  int vertexCount = 0;
  Ref<Mesh> mesh;
};

class CanvasBatcher {
 public:
  // ---- Batches ----
  // The draws of a draw root, made again only when something in it changed.
  static const std::vector<UIDrawBatch>& BatchesFor(Canvas& drawRoot);
  // How many times any canvas's buffers were made again, since the engine started.
  static std::uint64_t RebuildCount();
  // The draw roots drawn as overlays, in drawing order.
  static std::vector<Canvas*> OverlayOrder();

  // ---- Drawing (the render loop's UI steps) ----
  // Joins the running engine's render loop: overlays into the screen target in its overlay slot, camera
  // canvases in each camera's canvas slot. Graphics call it when they join a canvas.
  static void Attach();
  // Every overlay canvas into the bound target of the given size, in pixels.
  static void DrawOverlayCanvases(IGraphicsDevice& device, int targetWidth, int targetHeight);
  // The canvases the camera draws, inside its render.
  static void DrawCameraCanvases(IGraphicsDevice& device, const Camera& camera);
  // Binds the texture and draws every overlay canvas into it, as on the screen.
  static void RenderOverlaysInto(IGraphicsDevice& device, RenderTexture& target);
};

}  // namespace VornEngine::UI
