#pragma once
// The one back end an engine draws through: recording (tests), offscreen GL (pixel tests) or the GL window (the
// app). The render loop, command buffers, Graphics and immediate drawing decide everything (which cameras, which
// renderers, in which order, with which resolved values) and call the device in that order; a device only carries
// the calls out, so a recording of the calls is exactly what GL draws.
//
// Calls come in this shape each frame:
//   BeginFrame
//   per camera render: BeginCamera, RenderShadows?, SetRenderTarget, SetViewport, Clear?, then per step BeginStage
//     and any of Draw / Clear / Blit / SetRenderTarget / SetViewport, then EndCamera
//   blits and buffer work outside cameras may come at any point, also outside a frame (Graphics::Blit)
//   Present (once, after the overlay slot), EndFrame
// Render targets are always real objects: the screen is RenderTexture::ScreenTarget(). A device that keeps pixels
// off the CPU installs RenderTexture::SetPixelSource so ReadPixels and CpuPixels see them, and treats a target's
// Texture::Version() change as "the CPU store is the truth now" (see RenderTexture.h).
// Everything is main-thread only.

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/graphics/CameraRenderInfo.h"
#include "platform/graphics/DrawCommand.h"
#include "platform/graphics/RenderStage.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/ShadowPass.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {

class IGraphicsDevice {
 public:
  virtual ~IGraphicsDevice() = default;

  // ---- Identity ----
  // Reported as SystemInfo::GraphicsDeviceName() while installed.
  virtual std::string Name() const = 0;

  // ---- Frames ----
  virtual void BeginFrame() = 0;
  // Shows the screen target (the window copies it); headless devices do nothing.
  virtual void Present() = 0;
  virtual void EndFrame() = 0;

  // ---- Camera renders ----
  virtual void BeginCamera(const CameraRenderInfo& info) = 0;
  // Draws the camera render's shadow map, which its draws that receive shadows read until EndCamera.
  virtual void RenderShadows(const ShadowPass& shadows) = 0;
  virtual void BeginStage(RenderStage stage) = 0;
  virtual void EndCamera() = 0;

  // ---- State ----
  // depth is the target whose depth buffer draws test and write: normally colour itself, or the camera's target
  // when a buffer binds another colour target with the camera depth.
  virtual void SetRenderTarget(RenderTexture& colour, RenderTexture& depth) = 0;
  // In pixels of the bound target, from its bottom left.
  virtual void SetViewport(const Rect& pixels) = 0;

  // ---- Work ----
  // Inside the viewport only; depth is cleared to 1.
  virtual void Clear(bool clearDepth, bool clearColour, const Color& colour) = 0;
  // Draws with the view and projection of the camera render in progress (identity outside one).
  virtual void Draw(const DrawCommand& command) = 0;
  // Into the whole destination, leaving the bound target and viewport as they were. Without a material command it
  // copies source (stretched to the destination's size); with one it draws a quad over the destination with the
  // command's shading, whose values hold "_MainTex" = source.
  virtual void Blit(Texture& source, RenderTexture& destination, const DrawCommand* material) = 0;
};

}  // namespace VornEngine
