/*
 * Draws a sprite through a four-vertex quad that is built only when a draw asks for it. SetSprite
 * just stores the reference; DrawnMesh notices that the quad was built for another sprite and has
 * BuildQuad refill the same mesh.
 */
#include "platform/graphics/SpriteRenderer.h"

#include <vector>

#include "platform/engine/Transform.h"

namespace VornEngine {

SpriteRenderer& SpriteRenderer::operator=(const SpriteRenderer& other) {
  Renderer::operator=(other);
  m_sprite = other.m_sprite;
  m_color = other.m_color;
  m_stored = other.m_stored;
  return *this;
}

void SpriteRenderer::OnDestroy() { Object::Destroy(m_quad.Get()); }

// ---- Picture ----

void SpriteRenderer::SetSprite(VornEngine::Sprite* sprite) { m_sprite = sprite; }

void SpriteRenderer::SetColor(const VornEngine::Color& color) {
  m_color = color;
  // DrawnMesh does not compare colours, so an existing quad is recoloured at once; one not built
  // yet takes the colour in BuildQuad.
  if (Mesh* quad = m_quad.Get(); quad && quad->VertexCount() == 4) quad->SetColors(std::vector(4, color));
}

// ---- For the render loop ----

VornEngine::Bounds SpriteRenderer::Bounds() const {
  if (const VornEngine::Sprite* sprite = Sprite()) {
    return WorldBox(Transform()->LocalToWorldMatrix(), sprite->Bounds());
  }
  return {Transform()->Position(), Vector3::zero};
}

Mesh* SpriteRenderer::DrawnMesh() const {
  if (!Sprite()) return nullptr;
  // Sprites are compared by reference, so drawing the same one again reuses the quad.
  if (!m_quad || m_quadSprite != m_sprite) BuildQuad();
  return m_quad.Get();
}

void SpriteRenderer::BuildQuad() const {
  const VornEngine::Sprite* sprite = Sprite();
  if (!m_quad) m_quad = Mesh::Create();
  Mesh* quad = m_quad.Get();
  quad->Clear();
  quad->SetName(sprite->Name());

  // Clockwise from the bottom left as a camera looking along +Z sees them: the front face.
  const VornEngine::Bounds box = sprite->Bounds();
  const Vector3 min = box.Min();
  const Vector3 max = box.Max();
  quad->SetVertices({{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}});

  // Texture coordinates of the sprite's rectangle; the whole texture once the texture is gone.
  Vector2 uvMin{0, 0};
  Vector2 uvMax{1, 1};
  if (const Texture2D* texture = sprite->Texture()) {
    const VornEngine::Rect rect = sprite->TextureRect();
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    // Pixels become fractions of the texture: a rectangle from x = 32 to 64 in a texture 128 wide
    // spans u from 0.25 to 0.5.
    uvMin = {rect.XMin() / width, rect.YMin() / height};
    uvMax = {rect.XMax() / width, rect.YMax() / height};
  }
  // Same corner order as the vertices; changing only one of the two lists would twist or mirror
  // the picture.
  quad->SetUv({{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}});
  quad->SetNormals(std::vector(4, Vector3{0, 0, -1}));
  quad->SetColors(std::vector(4, m_color));
  // Both triangles share the diagonal from corner 0 to 2 and keep the clockwise order, so they
  // face the same way.
  quad->SetTriangles({0, 1, 2, 0, 2, 3});
  // Marks the quad as current; without it each draw would build it again.
  m_quadSprite = m_sprite;
}

}  // namespace VornEngine
