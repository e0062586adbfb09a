/*
 * Keeps two lists of sprite references, the built-in ones loaded at creation and the user's own,
 * and hands out plain pointers to those still alive. User sprites are either given directly or
 * rebuilt from textures, and the ones still held are destroyed with the source. Every list is made
 * afresh on request, so a caller can keep or change it without touching the source.
 */
#include "terrain/TerrainBrushSource.h"

#include <algorithm>

#include "platform/engine/Rect.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/TextureWrapMode.h"

namespace Arbelt::QvTerrain {

using namespace VornEngine;

namespace {

// Drops references that are empty or whose sprite is gone, keeping the order; the stored vector
// still holds them, so its size can exceed the result's.
std::vector<Sprite*> Live(const std::vector<Ref<Sprite>>& sprites) {
  std::vector<Sprite*> live;
  for (const Ref<Sprite>& sprite : sprites)
    if (sprite) live.push_back(sprite.Get());
  return live;
}

}  // namespace

void TerrainBrushSource::OnCreate() {
  for (Sprite* sprite : Resources::LoadAll<Sprite>(m_builtInBrushesPath)) m_builtInBrushes.emplace_back(sprite);
}

void TerrainBrushSource::OnDestroy() { DestroyUserImages(); }

std::vector<Sprite*> TerrainBrushSource::Brushes() const {
  std::vector<Sprite*> brushes = Live(m_builtInBrushes);
  // The search covers what was already added, so a sprite that is also built in stays at its
  // built-in place, and one listed twice by the user appears once.
  for (Sprite* sprite : Live(m_userBrushes))
    if (std::find(brushes.begin(), brushes.end(), sprite) == brushes.end()) brushes.push_back(sprite);
  return brushes;
}

std::vector<Sprite*> TerrainBrushSource::UserBrushes() const { return Live(m_userBrushes); }

void TerrainBrushSource::SetUserBrushes(const std::vector<Sprite*>& brushes) {
  m_userBrushes.assign(brushes.begin(), brushes.end());
}

std::vector<Texture2D*> TerrainBrushSource::UserTextures() const {
  std::vector<Texture2D*> textures;
  for (Sprite* sprite : Live(m_userBrushes)) textures.push_back(sprite->Texture());
  return textures;
}

void TerrainBrushSource::SetUserTextures(const std::vector<Texture2D*>& textures) {
  DestroyUserImages();
  for (Texture2D* texture : textures) {
    // A skipped null shortens the list, so a sprite's index need not be its texture's index.
    if (!texture) continue;
    texture->SetWrapMode(TextureWrapMode::Clamp);
    const Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    m_userBrushes.emplace_back(Sprite::Create(texture, whole, {0.5f, 0.5f}));
  }
}

bool TerrainBrushSource::IsBuiltInBrush(const Sprite* brush) const {
  // The null test comes first because a null brush would otherwise match a built-in reference that
  // has become empty.
  return brush && std::any_of(m_builtInBrushes.begin(), m_builtInBrushes.end(),
                              [brush](const Ref<Sprite>& sprite) { return sprite.Get() == brush; });
}

// The images are this source's own; their textures belong to the scene.
void TerrainBrushSource::DestroyUserImages() {
  for (Sprite* sprite : Live(m_userBrushes)) Object::Destroy(sprite);
  m_userBrushes.clear();
}

}  // namespace Arbelt::QvTerrain
