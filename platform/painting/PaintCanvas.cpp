/*
 * Keeps the editable pixels of a paint texture on the CPU and copies changed blocks of them to the
 * texture. For hands out one canvas per key through a map of weak pointers, so the painters own it
 * and the map only finds it. An edit runs in a fixed order: NextDab gives the stamp value, the
 * painter writes into Pixels and calls MarkChanged, then Upload sends the block, empties it and
 * raises the change count.
 */
#include "platform/painting/PaintCanvas.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"

namespace Painting {
namespace {

using Key = std::pair<int, std::string>;  // the material's instance id and the property

std::map<Key, std::weak_ptr<PaintCanvas>>& Canvases() {
  static std::map<Key, std::weak_ptr<PaintCanvas>> canvases;
  return canvases;
}

// The texels of any texture at width x height: a readable picture of that size as it is, anything else drawn into a
// target of that size first, which also resamples it.
std::vector<VornEngine::Color32> PixelsOf(VornEngine::Texture& source, int width, int height) {
  auto* picture = dynamic_cast<VornEngine::Texture2D*>(&source);
  if (picture && picture->IsReadable() && picture->Width() == width && picture->Height() == height) {
    return picture->GetPixels32();
  }
  VornEngine::RenderTexture* target = VornEngine::RenderTexture::GetTemporary(width, height);
  VornEngine::Graphics::Blit(&source, target);
  std::vector<VornEngine::Color32> pixels = target->CpuPixels().Colors;
  VornEngine::RenderTexture::ReleaseTemporary(target);
  if (pixels.size() != static_cast<std::size_t>(width) * height) pixels.assign(pixels.size(), {255, 255, 255, 255});
  return pixels;
}

}  // namespace

std::shared_ptr<PaintCanvas> PaintCanvas::Find(const VornEngine::Material& material, const std::string& property) {
  auto found = Canvases().find({material.InstanceId(), property});
  if (found == Canvases().end()) return nullptr;
  std::shared_ptr<PaintCanvas> canvas = found->second.lock();
  // An instance id can come back in a later engine; a canvas whose material went is not this one's.
  return canvas && canvas->m_material.Get() == &material ? canvas : nullptr;
}

std::shared_ptr<PaintCanvas> PaintCanvas::For(VornEngine::Material& material, const std::string& property, int width,
                                              int height) {
  // A living canvas keeps its size; width and height count only when a new one is made.
  if (std::shared_ptr<PaintCanvas> alive = Find(material, property)) return alive;
  std::shared_ptr<PaintCanvas> canvas(new PaintCanvas(material, property, width, height));
  Canvases()[{material.InstanceId(), property}] = canvas;
  return canvas;
}

PaintCanvas::PaintCanvas(VornEngine::Material& material, std::string property, int width, int height)
    : m_material(&material),
      m_property(std::move(property)),
      m_width(width),
      m_height(height),
      m_x0(INT_MAX),
      m_y0(INT_MAX),
      m_x1(INT_MIN),
      m_y1(INT_MIN) {
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(width, height, VornEngine::TextureFormat::RGBA32, false);
  texture->SetName("Paint " + m_property);
  m_texture = texture;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  VornEngine::Texture* start = material.HasProperty(m_property) ? material.GetTexture(m_property) : nullptr;
  m_pixels = start ? PixelsOf(*start, width, height) : std::vector<VornEngine::Color32>(count, {255, 255, 255, 255});
  if (start) {
    texture->SetWrapMode(start->WrapMode());
    texture->SetFilterMode(start->FilterMode());
  }
  // Zero means no dab has touched the texel, which is why NextDab never returns it.
  m_stamps.assign(count, 0);
  texture->SetPixels32(m_pixels);
  texture->Apply(false);
}

PaintCanvas::~PaintCanvas() {
  auto found = Canvases().find({m_material.InstanceId(), m_property});
  // When the destructor runs, this canvas's weak entry has already expired. An entry still alive
  // under the key belongs to a canvas that took its place and must stay.
  if (found != Canvases().end() && found->second.expired()) Canvases().erase(found);
  if (VornEngine::Texture2D* texture = m_texture.Get()) VornEngine::Object::Destroy(texture);
}

void PaintCanvas::MarkChanged(int x, int y) {
  m_x0 = std::min(m_x0, x);
  m_y0 = std::min(m_y0, y);
  m_x1 = std::max(m_x1, x);
  m_y1 = std::max(m_y1, y);
}

void PaintCanvas::Upload() {
  VornEngine::Texture2D* texture = m_texture.Get();
  // An unmarked block still holds INT_MAX and INT_MIN, so this test must come before the size is
  // computed, which would overflow.
  if (m_x0 > m_x1 || !texture) return;
  const int width = m_x1 - m_x0 + 1, height = m_y1 - m_y0 + 1;
  std::vector<VornEngine::Color32> block(static_cast<std::size_t>(width) * height);
  for (int j = 0; j < height; ++j) {
    // Rows of the canvas are m_width apart, those of the block only width: with m_width 1024, m_x0
    // 10 and m_y0 2, the first row starts at texel 2058.
    const auto row = m_pixels.begin() + static_cast<std::ptrdiff_t>(m_y0 + j) * m_width + m_x0;
    std::copy(row, row + width, block.begin() + static_cast<std::ptrdiff_t>(j) * width);
  }
  texture->SetPixels32(m_x0, m_y0, width, height, block);
  texture->ApplyRegion(m_x0, m_y0, width, height);
  m_x0 = m_y0 = INT_MAX;
  m_x1 = m_y1 = INT_MIN;
  ++m_changeCount;
}

void PaintCanvas::Load(VornEngine::Texture2D& picture) {
  m_pixels = PixelsOf(picture, m_width, m_height);
  // Two opposite corners are enough to widen the block to the whole canvas.
  MarkChanged(0, 0);
  MarkChanged(m_width - 1, m_height - 1);
  Upload();
}

std::uint16_t PaintCanvas::NextDab() {
  // After 65535 the counter wraps to 0. Old stamps could then match numbers handed out again, so
  // they are cleared and counting restarts at 1.
  if (++m_dab == 0) {
    std::fill(m_stamps.begin(), m_stamps.end(), std::uint16_t{0});
    m_dab = 1;
  }
  return m_dab;
}

}  // namespace Painting
