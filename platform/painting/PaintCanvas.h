#pragma once
// The paint texture of one (material, texture property): every PaintableTexture painting that pair shares it, so
// strokes on any object using the material land in one picture. It starts as a copy of the material's texture at
// the first painter's size (a render or non-readable texture is drawn into a readable one first), else opaque white.
// Dabs edit the CPU pixels and mark the block they changed; Upload applies that block alone. It lives while a
// PaintableTexture holds it and destroys its texture with it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/engine/Ref.h"

namespace VornEngine {
class Material;
class Texture2D;
}  // namespace VornEngine

namespace Painting {

class PaintCanvas {
 public:
  // The shared canvas of the pair, made when none is alive.
  static std::shared_ptr<PaintCanvas> For(VornEngine::Material& material, const std::string& property, int width,
                                          int height);
  // The canvas alive for the pair, or null.
  static std::shared_ptr<PaintCanvas> Find(const VornEngine::Material& material, const std::string& property);

  PaintCanvas(const PaintCanvas&) = delete;
  PaintCanvas& operator=(const PaintCanvas&) = delete;
  ~PaintCanvas();

  VornEngine::Texture2D* Texture() const { return m_texture.Get(); }
  int Width() const { return m_width; }
  int Height() const { return m_height; }

  // ---- Editing ----
  // Bottom-up rows, width * height texels.
  std::vector<VornEngine::Color32>& Pixels() { return m_pixels; }
  // Widens the changed block to hold the texel.
  void MarkChanged(int x, int y);
  // Applies the changed block to the texture; counts a change when there was one.
  void Upload();
  // Replaces every texel with the picture's (resampled when its size differs) and uploads.
  void Load(VornEngine::Texture2D& picture);
  // Goes up by one for every upload that changed pixels.
  std::uint64_t ChangeCount() const { return m_changeCount; }

  // ---- Per dab ----
  // A number unique to each dab since the stamps were last cleared, and a stamp per texel, so that a texel two
  // triangles share is painted once a dab. Sixteen bits keep the stamps small next to the pixels; they are cleared
  // when the numbers run out.
  std::uint16_t NextDab();
  std::vector<std::uint16_t>& Stamps() { return m_stamps; }

 private:
  PaintCanvas(VornEngine::Material& material, std::string property, int width, int height);

  VornEngine::Ref<VornEngine::Material> m_material;
  std::string m_property;
  int m_width;
  int m_height;
  VornEngine::Ref<VornEngine::Texture2D> m_texture;
  std::vector<VornEngine::Color32> m_pixels;
  std::vector<std::uint16_t> m_stamps;
  std::uint16_t m_dab = 0;
  int m_x0, m_y0, m_x1, m_y1;  // the changed block, empty when x0 > x1
  std::uint64_t m_changeCount = 0;
};

}  // namespace Painting
