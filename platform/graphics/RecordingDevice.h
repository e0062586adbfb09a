#pragma once
// The back end of tests: every frame becomes data (RecordedFrame) instead of pixels. Targets are the CPU pixel
// buffers of the render textures: clears fill them and plain blits copy into them, so ReadPixels after a clear or a
// copy reads what GL would. Draws, and blits through a material, are kept but not rasterised.
//
// Work done between loop frames (Camera::Render from a test, Graphics::Blit) goes into a frame of its own that the
// next loop frame closes. Only the last kFramesKept frames are kept.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/IGraphicsDevice.h"
#include "platform/graphics/RecordedFrame.h"

namespace VornEngine {

class RecordingDevice : public IGraphicsDevice {
 public:
  static constexpr std::size_t kFramesKept = 16;

  // ---- Recordings ----
  // Oldest first; the last one may still be open.
  const std::deque<RecordedFrame>& Frames() const { return m_frames; }
  // The last frame the render loop finished; null before the first.
  const RecordedFrame* LastFrame() const;
  void ClearRecordings();

  // ---- IGraphicsDevice ----
  std::string Name() const override { return "Recording"; }
  void BeginFrame() override;
  void Present() override;
  void EndFrame() override;
  void BeginCamera(const CameraRenderInfo& info) override;
  void RenderShadows(const ShadowPass& shadows) override;
  void BeginStage(RenderStage stage) override;
  void EndCamera() override;
  void SetRenderTarget(RenderTexture& colour, RenderTexture& depth) override;
  void SetViewport(const Rect& pixels) override;
  void Clear(bool clearDepth, bool clearColour, const Color& colour) override;
  void Draw(const DrawCommand& command) override;
  void Blit(Texture& source, RenderTexture& destination, const DrawCommand* material) override;

 private:
  // The frame being recorded, opening one for work outside the loop when none is open.
  RecordedFrame& Open();
  RecordedCameraRender* OpenCamera();
  void Push(RecordedFrame frame);

  std::deque<RecordedFrame> m_frames;
  bool m_frameOpen = false;
  // Camera renders of the open frame still running, innermost last (a callback may render another camera), each
  // with the step it is in.
  std::vector<std::pair<std::size_t, std::optional<RenderStage>>> m_cameras;
  Ref<RenderTexture> m_colour;
  Ref<RenderTexture> m_depth;
  Rect m_viewport;
};

}  // namespace VornEngine
