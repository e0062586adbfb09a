#pragma once
// The inspector's block for terrains: the terrain window's content embedded under the header, editing the first
// inspected terrain, and a notice instead of it while several terrains are inspected at once. It has no property
// rows.

#include "inspector/ComponentEditor.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvTerrain {

class TerrainEditor;

class TerrainComponentEditor : public DaRevadi::ComponentEditor {
 public:
  static constexpr const char* kIconName = "Terrain Icon";

  TerrainComponentEditor() = default;
  // A copy of a template takes the template fields only.
  TerrainComponentEditor& operator=(const TerrainComponentEditor& other);

  // ---- Template fields ----
  VornEngine::Ref<TerrainEditor> m_terrainEditor;
  VornEngine::Ref<VornEngine::SceneObject> m_multiComponentEditingProhibited;

  void SetComponents(DaRevadi::Models::ObjectValues components) override;
  // The header, with the theme's terrain icon shown as the inspector settings say.
  void BuildEditor() override;

 protected:
  void BuildEditor(DaRevadi::IComponentDescriptor* descriptor,
                   const std::vector<DaRevadi::PropertyDescriptor>& rows) override;
  void DestroyEditor() override { DestroyGizmos(); }
};

}  // namespace Arbelt::QvTerrain
