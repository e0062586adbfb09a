/*
 * Makes font assets that hold a checked face name and look the face up in the font library when
 * asked. The atlas texture and fallback lists are held as Refs inside and exchanged as plain
 * pointers.
 */
#include "platform/ui/Vesk_FontAsset.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Exceptions.h"
#include "platform/ui/FontLibrary.h"

namespace VornEngine::UI {

Vesk_FontAsset* Vesk_FontAsset::Create(std::string faceName) {
  // The empty test is needed because all_of is true for an empty range. "Sans-Bold" passes;
  // "fonts/Sans" and "Sans.ttf" fail on the slash and the dot.
  const bool bare = !faceName.empty() && std::all_of(faceName.begin(), faceName.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
  });
  if (!bare) throw ArgumentException("A font asset names a face by its bare file name.", "faceName");
  auto* asset = DataAsset::Create<Vesk_FontAsset>();
  asset->m_faceName = std::move(faceName);
  // The parameter has been moved from, so the name is read from the member.
  asset->SetName(asset->m_faceName);
  return asset;
}

std::shared_ptr<FontFace> Vesk_FontAsset::Face() const { return FontLibrary::Face(m_faceName); }

namespace {

template <class T>
std::vector<T*> Pointers(const std::vector<Ref<T>>& refs) {
  std::vector<T*> pointers;
  pointers.reserve(refs.size());
  // Null entries are kept, so positions match the stored list.
  for (const Ref<T>& ref : refs) pointers.push_back(ref.Get());
  return pointers;
}

}  // namespace

std::vector<Texture2D*> Vesk_FontAsset::AtlasTextures() const { return Pointers(m_atlasTextures); }

void Vesk_FontAsset::SetAtlasTextures(const std::vector<Texture2D*>& textures) {
  m_atlasTextures.assign(textures.begin(), textures.end());
}

std::vector<Vesk_FontAsset*> Vesk_FontAsset::FallbackFontAssetTable() const {
  return Pointers(m_fallbackFontAssetTable);
}

void Vesk_FontAsset::SetFallbackFontAssetTable(const std::vector<Vesk_FontAsset*>& fallbacks) {
  m_fallbackFontAssetTable.assign(fallbacks.begin(), fallbacks.end());
}

}  // namespace VornEngine::UI
