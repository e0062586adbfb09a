#pragma once
// What the recording back end keeps of one frame: every camera render with its header, the steps it went through
// and its clears, draws and blits in order, plus the work done outside camera renders. Tests and the gizmo checks
// read these lists instead of pixels.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/CameraRenderInfo.h"
#include "platform/graphics/DrawCommand.h"
#include "platform/graphics/RenderStage.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/ShadowPass.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {

struct RecordedClear {
  Ref<RenderTexture> target;
  Rect viewport;
  bool depth = false;
  bool colour = false;
  Color colourValue;
};

struct RecordedDraw {
  DrawCommand command;
  std::optional<RenderStage> stage;  // none outside a camera render
  Ref<RenderTexture> target;
  Rect viewport;
  // A Canvas draw's canvas name when it was drawn, kept for reading the frame after the canvas is gone.
  std::string canvasName;
};

struct RecordedBlit {
  Ref<Texture> source;
  Ref<RenderTexture> destination;
  std::optional<DrawCommand> material;  // none for a plain copy
};

struct RecordedCameraRender {
  CameraRenderInfo info;             // camera, matrices, target, viewport, what the flags clear
  std::vector<RenderStage> stages;   // in the order they ran
  std::vector<RecordedClear> clears; // the flags' clear first, when they clear anything
  std::vector<RecordedDraw> draws;
  std::vector<RecordedBlit> blits;
  std::optional<ShadowPass> shadows;  // the shadow map drawn before the camera's own draws

  // ---- Queries ----
  std::vector<const RecordedDraw*> DrawsAt(RenderStage stage) const;
};

struct RecordedFrame {
  bool fromLoop = false;  // opened by the render loop; otherwise work done between loop frames
  bool presented = false;
  std::vector<RecordedCameraRender> cameras;
  // Outside camera renders.
  std::vector<RecordedClear> clears;
  std::vector<RecordedDraw> draws;
  std::vector<RecordedBlit> blits;

  // ---- Queries ----
  // Every draw of the frame: those of the camera renders in order, then those outside them.
  std::vector<const RecordedDraw*> AllDraws() const;
};

}  // namespace VornEngine
