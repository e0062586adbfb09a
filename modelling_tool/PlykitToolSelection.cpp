// Selection operations: direct assignment, selection by material in element and object modes, and CenterPivot.

#include <algorithm>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/Toast.h"
#include "mesh/model/MeshModifierByName.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Renderer.h"

namespace Arbelt::DeDudaziv {

using QvCommon::ObjectArray;
using QvCommon::Record;
using QvCommon::Toast;

void PlykitTool::SetSelection(Selection selection) {
  IMeshEditor* editor = GetEditor();
  if (!editor) return;
  SetCurrentSelection(std::move(selection));
  editor->SetSelection(m_currentSelection);
  RefreshPivot(editor, false);
  OnSelectionChanged();
}

void PlykitTool::SelectMaterial(const VornEngine::Material* material) {
  if (GetEditor()) {
    SelectFaces(material);
  } else {
    SelectObjectsByMaterial(material);
  }
}

void PlykitTool::SelectFaces(const VornEngine::Material* material) { SelectByMaterial(material, false); }

void PlykitTool::UnselectFaces(const VornEngine::Material* material) {
  if (PivotIsActive()) SelectByMaterial(material, true);
}

void PlykitTool::SelectByMaterial(const VornEngine::Material* material, bool unselect) {
  IMeshEditor* editor = GetEditor();
  if (!editor || !m_rte) return;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  const Selection oldSelection = m_currentSelection;
  if (!unselect) editor->ClearSelection();
  const Selection change = unselect ? editor->Unselect(material) : editor->Select(material);
  if (change) {
    SetCurrentSelection(editor->GetSelection());
    RecordMeshSelection(oldSelection, m_currentSelection, true, true, true);
  }
  RefreshPivot(editor, true);
  undo->EndRecord();
}

void PlykitTool::SelectObjectsByMaterial(const VornEngine::Material* material) {
  if (!m_rte || !m_rte->Object()) return;
  ObjectArray kept;
  for (QvCommon::ExposeToEditor* exposed : m_rte->Object()->Get(false, false)) {
    VornEngine::SceneObject* object = exposed ? exposed->SceneObject() : nullptr;
    if (!object || !PlykitIntegration::MeshModifierByName::IsVisible(*object)) continue;
    const auto* renderer = object->GetComponent<VornEngine::Renderer>();
    if (!renderer) continue;
    const auto materials = renderer->SharedMaterials();
    if (std::find(materials.begin(), materials.end(), material) != materials.end()) kept.emplace_back(object);
  }
  if (kept.empty()) return;
  const std::string name = "Select Objects with Material";
  Toast::ShowToast(name);
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  QvCommon::IRuntimeSelection* selection = m_rte->Selection();
  undo->BeginRecord();
  const VornEngine::Ref<VornEngine::Object> oldActive(selection->ActiveObject());
  const ObjectArray oldObjects = selection->Objects();
  selection->Select(kept.front().Get(), kept);
  const VornEngine::Ref<VornEngine::Object> newActive(selection->ActiveObject());
  const ObjectArray newObjects = selection->Objects();
  const auto replay = [this, name](const std::string& prefix, const VornEngine::Ref<VornEngine::Object>& active,
                                   const ObjectArray& objects) {
    Toast::ShowToast(prefix + name);
    m_rte->Selection()->Select(active.Get(), objects);
    m_rte->Tools()->Refresh();
    return true;
  };
  undo->CreateRecord([replay, newActive, newObjects](Record&) { return replay("Redo ", newActive, newObjects); },
                     [replay, oldActive, oldObjects](Record&) { return replay("Undo ", oldActive, oldObjects); });
  undo->EndRecord();
}

void PlykitTool::CenterPivot() {
  RunPKMeshAction([](PlykitIntegration::PKMesh& mesh) { mesh.CenterPivot(); }, "Center Pivot");
}

}  // namespace Arbelt::DeDudaziv
