/*
 * Keeps the terrain editor pointed at the selected terrain. OnFirstFrame finds the terrain editor,
 * subscribes to selection changes and creates a terrain; from then on each change runs
 * SelectedTerrain and passes the result to SetTerrain. The scene builder sets up the layout, the
 * terrain extension and this component.
 */
#include "samples/editor_examples/TerrainEditorDemo.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/terrain/Terrain.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "terrain/TerrainEditor.h"
#include "terrain/TerrainEditorTemplates.h"
#include "terrain/TerrainInit.h"
#include "ui_controls/LayoutInfo.h"

namespace Tavrin::Samples {

using Arbelt::QvTerrain::TerrainEditor;
using Arbelt::QvTerrain::TerrainInit;

VornEngine::Terrain* TerrainEditorDemo::SelectedTerrain(const Arbelt::QvCommon::IRuntimeSelection& selection) {
  // Without an active object the answer is null. Otherwise the first selected object with a
  // Terrain wins, which need not be the active one.
  if (selection.ActiveGameObject() == nullptr) return nullptr;
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection.GameObjects())
    if (auto* terrain = object ? object->GetComponent<VornEngine::Terrain>() : nullptr) return terrain;
  return nullptr;
}

void TerrainEditorDemo::OnFirstFrame() {
  if (!m_terrainEditor) m_terrainEditor = VornEngine::FindFirst<TerrainEditor>(true);
  auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  if (editor == nullptr || editor->Selection() == nullptr) {
    VornEngine::Debug::LogError("The terrain demo needs the editor: no editor was found");
    return;
  }
  // Subscribed before CreateTerrain, so a selection change during that call already reaches the
  // handler. The subscription also stays when the check below ends the method early.
  m_selectionChanged = editor->Selection()->SelectionChanged().Subscribe(
      [this](const Arbelt::QvCommon::ObjectArray&) { OnSelectionChanged(); });
  if (VornEngine::FindFirst<TerrainInit>(true) == nullptr) {
    VornEngine::Debug::LogError("The terrain demo needs the terrain tools: the scene has no terrain initializer");
    return;
  }
  TerrainInit::CreateTerrain();
}

void TerrainEditorDemo::OnSelectionChanged() {
  TerrainEditor* terrainEditor = m_terrainEditor.Get();
  auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  if (terrainEditor == nullptr || editor == nullptr || editor->Selection() == nullptr) return;
  // A selection without a terrain passes null, so the editor does not keep the previous one as its
  // target.
  terrainEditor->SetTerrain(SelectedTerrain(*editor->Selection()));
}

void BuildTerrainEditorDemoScene() {
  EditorExampleOptions options;
  options.layout = [](Arbelt::QvCommon::IWindowManager* wm) {
    return Arbelt::UIControls::LayoutInfo::Horizontal(
        wm->CreateLayoutInfo(TerrainInit::kWindowTypeName),
        wm->CreateLayoutInfo(Arbelt::DaRevadi::BuiltInWindowNames::Scene), 0.25f);
  };
  VornEngine::SceneObject& examples = BuildEditorExampleScene(options);
  Arbelt::QvTerrain::TerrainEditorTemplates::CreateExtension();
  // The component's OnFirstFrame searches the scene for the terrain editor and the initializer, so
  // both must be present by then.
  examples.AddComponent<TerrainEditorDemo>();
}

}  // namespace Tavrin::Samples
