/*
 * Keeps one entry per texture instance id: Hold adds a holder and its material, Release takes a
 * holder off, and the last Release asks IsShown whether the texture may go.
 */
#include "modelling_tool/RecordedTextures.h"

#include "modelling_tool/base/MaterialPalette.h"

namespace Arbelt::DeDudaziv {

using VornEngine::Material;
using VornEngine::Texture;

void RecordedTextures::Hold(Texture* texture, Material* material) {
  if (!texture) return;
  Entry& entry = m_entries[texture->InstanceId()];
  ++entry.holders;
  entry.materials.emplace_back(material);
}

void RecordedTextures::Release(const VornEngine::Ref<Texture>& texture) {
  const Texture* live = texture.Get();
  if (!live) return;
  const auto found = m_entries.find(live->InstanceId());
  // With two holders, the first Release counts down to 1 and returns; the second reaches 0 and
  // goes on.
  if (found == m_entries.end() || --found->second.holders > 0) return;
  // Must run before the erase, because it reads the materials from the entry.
  const bool shown = IsShown(live, found->second);
  m_entries.erase(found);
  if (!shown) VornEngine::Object::Destroy(texture.Get());
}

bool RecordedTextures::IsShown(const Texture* texture, const Entry& entry) const {
  for (const auto& material : entry.materials)
    if (material && material->MainTexture() == texture) return true;
  // Without a palette, the recorded materials alone decide.
  if (const MaterialPalette* palette = MaterialPalette::Instance.Get()) {
    for (const auto* list : {&palette->Materials, &palette->ModelingMaterials, &palette->ModelingXrayMaterials})
      for (const auto& material : *list)
        if (material && material->MainTexture() == texture) return true;
  }
  return false;
}

}  // namespace Arbelt::DeDudaziv
