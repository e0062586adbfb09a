#pragma once
// What one camera render starts with: the camera, its matrices, where it draws and what its flags clear. The loop
// still binds the target, sets the viewport and clears through the device's own calls; this is the header a
// recording keeps and a back end may use to prepare the render.

#include <optional>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraClearFlags.h"
#include "platform/graphics/RenderTexture.h"

namespace VornEngine {

struct CameraRenderInfo {
  Ref<Camera> camera;
  Matrix4x4 view = Matrix4x4::identity;        // WorldToCameraMatrix
  Matrix4x4 projection = Matrix4x4::identity;  // ProjectionMatrix
  Ref<RenderTexture> target;                   // the camera's target, or the screen target
  bool toScreen = false;                       // the target is RenderTexture::ScreenTarget()
  Rect viewport;                               // PixelRect, in target pixels
  std::optional<Rect> scissor;                 // ScissorRect: clears and draws keep inside it
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  bool clearColour = false;
  bool clearDepth = false;
  Color backgroundColor;                       // the colour a colour clear fills with
  // With post-processing: the linear picture the camera draws into before the image passes and, when ambient
  // occlusion darkens the ambient light alone, the target lit draws into the picture also write their ambient
  // term to. Null otherwise.
  Ref<RenderTexture> picture;
  Ref<RenderTexture> ambient;
};

}  // namespace VornEngine
