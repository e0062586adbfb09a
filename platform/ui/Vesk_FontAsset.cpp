#include "platform/ui/Vesk_FontAsset.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Exceptions.h"
#include "platform/ui/FontLibrary.h"

namespace VornEngine::UI {

Vesk_FontAsset* Vesk_FontAsset::Create(std::string faceName) {
  const bool bare = !faceName.empty() && std::all_of(faceName.begin(), faceName.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
  });
  if (!bare) throw ArgumentException("A font asset names a face by its bare file name.", "faceName");
  auto* asset = DataAsset::Create<Vesk_FontAsset>();
  asset->m_faceName = std::move(faceName);
  asset->SetName(asset->m_faceName);
  return asset;
}

std::shared_ptr<FontFace> Vesk_FontAsset::Face() const { return FontLibrary::Face(m_faceName); }

}  // namespace VornEngine::UI
