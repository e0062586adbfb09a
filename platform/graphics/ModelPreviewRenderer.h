#pragma once
// Renders an object or a material into a picture (thumbnails, exports): the object's renderers, children included,
// are fitted into the picture along the view direction and lit by a light of the renderer's own, on a private
// layer that no scene camera or light sees. The caller owns the picture. On the recording back end the picture is
// the background colour.

#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

class Material;
class SceneObject;
class Shader;
class Texture2D;

class ModelPreviewRenderer {
 public:
  enum class Shape { Sphere, Cube };
  static constexpr int kPrivateLayer = 31;

  // ---- Settings ----
  // False makes the picture non-readable (it still draws).
  bool KeepReadable() const { return m_keepReadable; }
  void SetKeepReadable(bool keep) { m_keepReadable = keep; }
  // From the camera toward the object; a zero direction looks along +Z.
  Vector3 ViewDirection() const { return m_viewDirection; }
  void SetViewDirection(const Vector3& direction) { m_viewDirection = direction; }
  VornEngine::Color BackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(const VornEngine::Color& color) { m_backgroundColor = color; }

  // ---- Rendering ----
  // Null without a root or without renderers under it. With a shader, draws through it as a replacement (tag as in
  // Camera::RenderWithReplacement). cloneFirst renders a copy, leaving the root untouched even for a moment;
  // skipParticles leaves out renderers kept out of bounds. Sizes are checked as for textures.
  Texture2D* RenderObject(SceneObject* root, Shader* shader = nullptr, std::string_view tag = "", int width = 256,
                          int height = 256, bool cloneFirst = false, bool skipParticles = true);
  // The material on a shape of unit size.
  Texture2D* RenderMaterial(Material* material, Shape shape, int width, int height);

 private:
  bool m_keepReadable = true;
  Vector3 m_viewDirection{-1, -1, 1};
  VornEngine::Color m_backgroundColor{0.3f, 0.3f, 0.3f, 1};
};

}  // namespace VornEngine
