/*
 * Turns device calls into entries of the open frame, and carries out clears and plain blits on the
 * targets' CPU pixels. Open supplies the frame, and OpenCamera the innermost camera render still
 * running in it; clears, draws and blits are filed there, or under the frame when no camera runs.
 * BeginCamera and EndCamera push and pop that stack, so they must pair up. Target and viewport
 * persist between calls and must be set before clearing or drawing.
 */
#include "platform/graphics/RecordingDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Color32.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/Texture2D.h"

namespace VornEngine {

namespace {

// The viewport's pixels inside the buffer, as [x0, x1) x [y0, y1).
struct PixelSpan {
  int x0, y0, x1, y1;
};

PixelSpan Clip(const Rect& viewport, const PixelBuffer& pixels) {
  auto edge = [](float value, int limit) {
    return static_cast<int>(std::clamp<long>(std::lround(value), 0L, static_cast<long>(limit)));
  };
  // Each edge is rounded, then limited to the buffer. With a width of 8, edges at 2.6 and 12.6
  // become 3 and 8, covering columns 3 to 7. A viewport wholly outside gives an empty span.
  return {edge(viewport.x, pixels.Width), edge(viewport.y, pixels.Height), edge(viewport.XMax(), pixels.Width),
          edge(viewport.YMax(), pixels.Height)};
}

// The source's texels as draws see them, or null when it has none (an uncreated target, an empty texture).
const std::vector<Color32>* SourceTexels(Texture& source, int& width, int& height) {
  width = source.Width();
  height = source.Height();
  if (auto* target = dynamic_cast<RenderTexture*>(&source)) {
    const PixelBuffer& pixels = target->CpuPixels();
    width = pixels.Width;
    height = pixels.Height;
    return pixels.Colors.empty() ? nullptr : &pixels.Colors;
  }
  if (auto* texture = dynamic_cast<Texture2D*>(&source)) {
    const std::vector<Color32>& texels = texture->AppliedPixels();
    // A texel count that does not match width times height gives null, so CopyStretched cannot
    // index past the end.
    return texels.size() == static_cast<std::size_t>(width) * height && !texels.empty() ? &texels : nullptr;
  }
  return nullptr;
}

// Nearest texel, stretched over the whole destination as a full-target quad samples it.
void CopyStretched(const std::vector<Color32>& source, int sourceWidth, int sourceHeight, PixelBuffer& destination) {
  // A target blitted onto itself would be read while it is overwritten.
  if (&source == &destination.Colors) return;
  for (int y = 0; y < destination.Height; ++y) {
    // Samples at the pixel's centre: from 2 rows to 4, destination rows 0 to 3 read source rows 0,
    // 0, 1, 1.
    int sy = std::min(sourceHeight - 1, static_cast<int>((y + 0.5) * sourceHeight / destination.Height));
    for (int x = 0; x < destination.Width; ++x) {
      int sx = std::min(sourceWidth - 1, static_cast<int>((x + 0.5) * sourceWidth / destination.Width));
      destination.Colors[destination.IndexOf(x, y)] = source[static_cast<std::size_t>(sy) * sourceWidth + sx];
    }
  }
}

}  // namespace

// ---- Recordings ----

const RecordedFrame* RecordingDevice::LastFrame() const {
  for (auto frame = m_frames.rbegin(); frame != m_frames.rend(); ++frame) {
    // Only the newest frame can be open, so a running loop frame is passed over for the finished
    // one before it.
    bool stillOpen = m_frameOpen && frame == m_frames.rbegin();
    if (frame->fromLoop && !stillOpen) return &*frame;
  }
  return nullptr;
}

void RecordingDevice::ClearRecordings() {
  m_frames.clear();
  m_frameOpen = false;
  m_cameras.clear();
}

RecordedFrame& RecordingDevice::Open() {
  if (!m_frameOpen) {
    Push({});
    m_frameOpen = true;
  }
  return m_frames.back();
}

RecordedCameraRender* RecordingDevice::OpenCamera() {
  if (m_cameras.empty()) return nullptr;
  // An index is kept rather than a pointer, because a nested BeginCamera may grow the vector and
  // move its elements.
  return &Open().cameras.at(m_cameras.back().first);
}

void RecordingDevice::Push(RecordedFrame frame) {
  m_frames.push_back(std::move(frame));
  while (m_frames.size() > kFramesKept) m_frames.pop_front();
}

// ---- Frames ----

void RecordingDevice::BeginFrame() {
  RecordedFrame frame;
  frame.fromLoop = true;
  Push(std::move(frame));
  m_frameOpen = true;
  // Indexes left from the previous frame would point into the wrong camera list.
  m_cameras.clear();
}

void RecordingDevice::Present() { Open().presented = true; }

void RecordingDevice::EndFrame() {
  m_frameOpen = false;
  m_cameras.clear();
}

// ---- Camera renders ----

void RecordingDevice::BeginCamera(const CameraRenderInfo& info) {
  RecordedCameraRender render;
  render.info = info;
  RecordedFrame& frame = Open();
  frame.cameras.push_back(std::move(render));
  // The stage stays empty until BeginStage, so a draw made before then is recorded without one.
  m_cameras.emplace_back(frame.cameras.size() - 1, std::nullopt);
}

void RecordingDevice::RenderShadows(const ShadowPass& shadows) {
  if (RecordedCameraRender* camera = OpenCamera()) camera->shadows = shadows;
}

void RecordingDevice::BeginStage(RenderStage stage) {
  if (RecordedCameraRender* camera = OpenCamera()) {
    camera->stages.push_back(stage);
    m_cameras.back().second = stage;
  }
}

void RecordingDevice::EndCamera() {
  if (!m_cameras.empty()) m_cameras.pop_back();
}

// ---- State ----

void RecordingDevice::SetRenderTarget(RenderTexture& colour, RenderTexture& depth) {
  m_colour = &colour;
  m_depth = &depth;
}

void RecordingDevice::SetViewport(const Rect& pixels) { m_viewport = pixels; }

// ---- Work ----

void RecordingDevice::Clear(bool clearDepth, bool clearColour, const Color& colour) {
  RecordedClear clear{m_colour, m_viewport, clearDepth, clearColour, colour};
  if (RecordedCameraRender* camera = OpenCamera()) {
    camera->clears.push_back(clear);
  } else {
    Open().clears.push_back(clear);
  }
  // The entry is recorded even without a target; the pixels need one.
  if (clearColour && m_colour) {
    PixelBuffer& pixels = m_colour->Pixels();
    PixelSpan span = Clip(m_viewport, pixels);
    Color32 fill = colour;
    for (int y = span.y0; y < span.y1; ++y) {
      std::fill_n(pixels.Colors.begin() + pixels.IndexOf(span.x0, y), span.x1 - span.x0, fill);
    }
  }
  if (clearDepth && m_depth) {
    PixelBuffer& pixels = m_depth->Pixels();
    PixelSpan span = Clip(m_viewport, pixels);
    for (int y = span.y0; y < span.y1; ++y) {
      // 1.0 is the far end of the usual depth range, so later geometry passes a less-than test.
      std::fill_n(pixels.Depth.begin() + pixels.IndexOf(span.x0, y), span.x1 - span.x0, 1.0f);
    }
  }
}

void RecordingDevice::Draw(const DrawCommand& command) {
  RecordedDraw draw{command, std::nullopt, m_colour, m_viewport, {}};
  if (const Object* canvas = command.canvas.Get()) draw.canvasName = canvas->Name();
  if (RecordedCameraRender* camera = OpenCamera()) {
    draw.stage = m_cameras.back().second;
    camera->draws.push_back(std::move(draw));
  } else {
    Open().draws.push_back(std::move(draw));
  }
}

void RecordingDevice::Blit(Texture& source, RenderTexture& destination, const DrawCommand* material) {
  RecordedBlit blit{&source, &destination, material ? std::optional<DrawCommand>(*material) : std::nullopt};
  if (RecordedCameraRender* camera = OpenCamera()) {
    camera->blits.push_back(std::move(blit));
  } else {
    Open().blits.push_back(std::move(blit));
  }
  // A blit through a material is recorded above but leaves the destination's pixels as they were.
  if (material) return;
  int width = 0;
  int height = 0;
  const std::vector<Color32>* texels = SourceTexels(source, width, height);
  PixelBuffer& pixels = destination.Pixels();
  if (!texels || pixels.Colors.empty()) return;
  CopyStretched(*texels, width, height, pixels);
}

}  // namespace VornEngine
