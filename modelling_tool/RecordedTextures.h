#pragma once
// The textures that the tool's texture records hold. Undo may be the last holder of a texture (an albedo texture
// added and undone, the texture before a paint stroke), so when the last record holding one is purged, a texture that
// no material it was recorded for and no palette material shows any more is destroyed instead of staying in memory.

#include <unordered_map>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"

namespace Arbelt::DeDudaziv {

class RecordedTextures {
 public:
  // One more record holds the texture for the material; a null texture is not held.
  void Hold(VornEngine::Texture* texture, VornEngine::Material* material);
  // A record that held the texture was purged.
  void Release(const VornEngine::Ref<VornEngine::Texture>& texture);

 private:
  struct Entry {
    int holders = 0;
    std::vector<VornEngine::Ref<VornEngine::Material>> materials;
  };
  bool IsShown(const VornEngine::Texture* texture, const Entry& entry) const;

  // By texture instance id.
  std::unordered_map<int, Entry> m_entries;
};

}  // namespace Arbelt::DeDudaziv
