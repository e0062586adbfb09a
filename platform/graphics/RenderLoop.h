#pragma once
// The frame's drawing, run from the engine's render hook: every enabled camera on an active object by ascending
// depth (ties in creation order), each one culling and sorting the renderers, running its command buffers at their
// events and its callbacks, then the overlay slot, present and the renderers' visibility. Culling, sorting and
// event order live here and nowhere in the back ends, so a recording shows exactly what GL draws.
//
// Per camera render: OnPreRender; bind the target, viewport = pixel rect; clear by the flags; opaque draws (queue
// <= 2500) by queue then creation order; the opaque-effects slot; AfterImageEffectsOpaque; transparent draws by
// queue, farthest box centre first, then creation order; the camera-canvas slot; AfterForwardAlpha;
// BeforeImageEffects; the image-effects slot; AfterImageEffects; OnPostRender (immediate drawing allowed); release of
// the temporaries its buffers still hold.

#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Matrix4x4.h"

namespace VornEngine {

class Camera;
struct CollectedDraw;
class Material;
class MaterialPropertyBlock;
class Mesh;
class Renderer;
class RenderTexture;
class Shader;
class Texture;

// Registers the loop's per-engine state and installs immediate drawing's pass handler. Called by
// RegisterGraphicsTypes.
void RegisterRenderLoopTypes();

class RenderLoop {
 public:
  // ---- Frames ----
  // One frame of every loop camera; hooked to the render hook by GraphicsDevices::Install.
  static void RenderFrame();
  // One camera render now, also of a disabled camera. With a replacement shader and a tag, only renderers whose
  // material has the tag draw, each with the replacement's sub-shader for the same tag value (else its first);
  // with an empty tag every renderer draws with the first sub-shader. Values still come from the material and
  // its blocks.
  static void RenderCamera(Camera& camera, Shader* replacement = nullptr, std::string_view replacementTag = "");
  // The camera being rendered; null between camera renders.
  static Camera* CurrentCamera();
  // On-demand rendering: the loop draws every n-th frame only (1 by default, every frame); below 1 counts as 1.
  static int RenderFrameInterval();
  static void SetRenderFrameInterval(int interval);

  // ---- UI slots (the running engine's) ----
  // In every camera render, after the transparent draws: canvases drawn by that camera.
  static Event<Camera&>& CameraCanvasSlot();
  // After every camera, before present: overlay canvases, drawn last.
  static Event<>& OverlaySlot();

  // ---- Per-camera hook ----
  // Raised before a renderer is drawn for a camera: by the camera's own draws (before the frustum test, for every
  // enabled renderer its mask takes in) and by a command buffer's renderer draw. What turns towards the viewer
  // turns here, once for each camera that draws it. Handlers must not add or remove renderers.
  static Event<Renderer&, Camera&>& RendererWillRender();
  // Raised in every camera render (the loop's and RenderCamera's) after the renderers are culled: what the scene
  // shows without a renderer of its own (terrains) adds its draws for that camera to the list. The loop culls them
  // by their box and the camera's mask and sorts them with the renderers by the material's queue, after the
  // renderers of the same queue. Handlers must not add or remove renderers.
  static Event<Camera&, std::vector<CollectedDraw>&>& CollectingDraws();

  // ---- For Graphics ----
  static void QueueDrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer, Camera* camera,
                            int submesh, const MaterialPropertyBlock* block);
  // A blit through the device: a plain copy without material, else a quad with "_MainTex" = source.
  static void BlitNow(Texture& source, RenderTexture& destination, Material* material, int pass);
};

}  // namespace VornEngine
