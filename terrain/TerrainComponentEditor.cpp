/*
 * Connects the inspector to the embedded terrain window. A new selection decides whether the
 * window or the notice is shown and which terrain the window edits, while building the editor
 * fills in the header icon and the gizmos.
 */
#include "terrain/TerrainComponentEditor.h"

#include "core/IOC.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/terrain/Terrain.h"
#include "terrain/TerrainEditor.h"

namespace Arbelt::QvTerrain {

TerrainComponentEditor& TerrainComponentEditor::operator=(const TerrainComponentEditor& other) {
  DaRevadi::ComponentEditor::operator=(other);
  m_terrainEditor = other.m_terrainEditor;
  m_multiComponentEditingProhibited = other.m_multiComponentEditingProhibited;
  return *this;
}

void TerrainComponentEditor::SetComponents(DaRevadi::Models::ObjectValues components) {
  DaRevadi::ComponentEditor::SetComponents(std::move(components));
  const DaRevadi::Models::ObjectValues& edited = Components();
  if (TerrainEditor* editor = m_terrainEditor.Get()) {
    // One inspected value shows the editor, two or more show the notice, and an empty selection
    // shows neither.
    editor->SceneObject()->SetActive(edited.size() == 1);
    VornEngine::Terrain* first = nullptr;
    for (const Reflection::Value& value : edited) {
      // The cast gives null for a value that is not a terrain, so the loop goes on to the next.
      // With no terrain at all, the editor is given null and lets go of the previous one.
      first = dynamic_cast<VornEngine::Terrain*>(value.EngineObject());
      if (first) break;
    }
    editor->SetTerrain(first);
  }
  if (VornEngine::SceneObject* notice = m_multiComponentEditingProhibited.Get()) notice->SetActive(edited.size() > 1);
}

void TerrainComponentEditor::BuildEditor() {
  DaRevadi::ComponentEditor::BuildEditor();
  VornEngine::UI::Image* icon = m_iconImage.Get();
  auto* settings = QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>();
  DaRevadi::ThemeAsset* theme = settings ? settings->SelectedTheme() : nullptr;
  if (!icon || !theme) return;
  icon->SetSprite(theme->GetIcon(kIconName));
  // The switch acts on the icon's parent, so whatever frames the icon disappears with it.
  if (VornEngine::Transform* parent = icon->Transform()->Parent())
    parent->SceneObject()->SetActive(CurrentSettings()->ShowIcon);
}

void TerrainComponentEditor::BuildEditor(DaRevadi::IComponentDescriptor* descriptor,
                                         const std::vector<DaRevadi::PropertyDescriptor>&) {
  // Old gizmos go first, otherwise a rebuild would add a second set. The property rows are ignored
  // on purpose, as the terrain window replaces them.
  DestroyEditor();
  TryCreateGizmos(descriptor);
}

}  // namespace Arbelt::QvTerrain
