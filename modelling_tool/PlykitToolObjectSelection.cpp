// The object selection as undo steps (all, none, inverse, a tap) and the object queries the editing screen asks
// before it offers a command.

#include <algorithm>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/Toast.h"
#include "core/TransformUtility.h"
#include "mesh/model/MeshModifierByName.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::PKMesh;
using QvCommon::ObjectArray;
using QvCommon::Record;
using QvCommon::Toast;
using VornEngine::Ref;
using VornEngine::Vector3;
namespace Modifier = PlykitIntegration::MeshModifierByName;

namespace {

// The object selection as it stands, for a selection record's replay.
struct ObjectSelectionState {
  // The active object is kept as a Ref, so if it is destroyed before a replay, Get() yields null
  // and the selection is restored without an active object.
  Ref<VornEngine::Object> active;
  ObjectArray objects;

  static ObjectSelectionState Of(const QvCommon::IRuntimeSelection& selection) {
    return {Ref<VornEngine::Object>(selection.ActiveObject()), selection.Objects()};
  }
};

// Order is kept, which matters because callers pass the first object of the same list as the
// active one.
ObjectArray ToArray(const std::vector<VornEngine::SceneObject*>& objects) {
  ObjectArray array;
  for (VornEngine::SceneObject* object : objects) array.emplace_back(object);
  return array;
}

}  // namespace

// ---- Visible objects ----

std::vector<VornEngine::SceneObject*> PlykitTool::VisibleObjects() const {
  // An empty list also stands for a missing runtime or object registry. SelectAllObjects and
  // SelectInvertObjects depend on that: their check for an empty list is what protects their later
  // use of m_rte.
  std::vector<VornEngine::SceneObject*> visible;
  if (!m_rte || !m_rte->Object()) return visible;
  for (QvCommon::ExposeToEditor* exposed : m_rte->Object()->Get(false, false)) {
    VornEngine::SceneObject* object = exposed ? exposed->SceneObject() : nullptr;
    // The tool's own pivot is registered but hidden from the hierarchy: it is no object the user sees.
    if (!object || VornEngine::HasFlag(object->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy)) continue;
    if (Modifier::IsVisible(*object)) visible.push_back(object);
  }
  return visible;
}

// ---- Select all, none, inverse ----

void PlykitTool::RecordObjectSelection(const std::string& actionName, VornEngine::Object* active,
                                       const ObjectArray& objects, bool replayToasts) {
  // This both applies the selection and records it. It neither checks m_rte nor opens a record, so
  // the caller must have done the first and decides on the second.
  QvCommon::IRuntimeSelection* selection = m_rte->Selection();
  const ObjectSelectionState before = ObjectSelectionState::Of(*selection);
  selection->Select(active, objects);
  // The new state is read back after Select instead of being built from the arguments, so redo
  // restores what the selection really held.
  const ObjectSelectionState after = ObjectSelectionState::Of(*selection);
  const auto replay = [this, actionName, replayToasts](const std::string& prefix,
                                                       const ObjectSelectionState& state) {
    // The lambda runs long after this call, when the runtime may be gone, so m_rte is tested
    // again. Returning false reports that nothing was replayed.
    if (!m_rte) return false;
    m_rte->Selection()->Select(state.active.Get(), state.objects);
    // The tools are refreshed on replay, while the first application leaves that out.
    m_rte->Tools()->Refresh();
    if (replayToasts) Toast::ShowToast(prefix + actionName);
    return true;
  };
  m_rte->Undo()->CreateRecord([replay, after](Record&) { return replay("Redo ", after); },
                              [replay, before](Record&) { return replay("Undo ", before); });
}

void PlykitTool::SelectAllObjects() {
  const std::vector<VornEngine::SceneObject*> visible = VisibleObjects();
  if (visible.empty()) return;
  const std::string actionName = "Select All Objects";
  Toast::ShowToast(actionName);
  m_rte->Undo()->BeginRecord();
  // The first visible object becomes the active one.
  RecordObjectSelection(actionName, visible.front(), ToArray(visible), true);
  m_rte->Undo()->EndRecord();
}

void PlykitTool::SelectNoObjects() {
  // Clearing an already empty selection adds no undo step.
  if (!m_rte || m_rte->Selection()->GameObjects().empty()) return;
  const std::string actionName = "Clear Selection";
  m_rte->Undo()->BeginRecord();
  Toast::ShowToast(actionName);
  RecordObjectSelection(actionName, nullptr, {}, true);
  m_rte->Undo()->EndRecord();
}

void PlykitTool::SelectInvertObjects() {
  const std::vector<VornEngine::SceneObject*> visible = VisibleObjects();
  if (visible.empty()) return;
  const std::string actionName = "Invert Selection Objects";
  Toast::ShowToast(actionName);
  m_rte->Undo()->BeginRecord();
  std::vector<VornEngine::SceneObject*> inverted;
  // The loop walks the visible objects, so a selected object that is hidden drops out of the
  // result. With A, B and C visible and B selected, the result is A and C with A active. If all
  // three are selected, the result is empty and the active object is null.
  for (VornEngine::SceneObject* object : visible)
    if (!m_rte->Selection()->IsSelected(object)) inverted.push_back(object);
  RecordObjectSelection(actionName, inverted.empty() ? nullptr : inverted.front(), ToArray(inverted), true);
  m_rte->Undo()->EndRecord();
}

// ---- A tap on an object ----

bool PlykitTool::IsInSelection(VornEngine::SceneObject* go) {
  if (!go) return false;
  // What counts as selected depends on the mode: in Object mode it is membership in the runtime
  // selection, in the others it is owning a mesh that the editor's selection touches.
  if (m_mode == PlykitToolMode::Object) {
    if (!m_rte) return false;
    const auto objects = m_rte->Selection()->GameObjects();
    return std::any_of(objects.begin(), objects.end(), [go](const auto& object) { return object.Get() == go; });
  }
  IMeshEditor* editor = GetEditor();
  const Selection selection = editor ? editor->GetSelection() : nullptr;
  if (!selection) return false;
  const std::vector<PKMesh*> meshes = selection->GetSelectedMeshes();
  // The comparison is by scene object, so a face, edge or vertex selected on the object's mesh is
  // enough.
  return std::any_of(meshes.begin(), meshes.end(),
                     [go](const PKMesh* mesh) { return mesh && mesh->SceneObject() == go; });
}

void PlykitTool::SelectObject(VornEngine::SceneObject* go, bool multiselect, bool showToast) {
  // A multiselect tap toggles: an object already selected is removed, another is added. A plain
  // tap adds in every case, because the selection is cleared first and the tapped object is what
  // remains.
  const bool add = multiselect ? !IsInSelection(go) : true;
  const bool clearFirst = !multiselect;
  if (m_mode == PlykitToolMode::Object)
    SelectObjectWithUndo(go, add, clearFirst, showToast);
  else
    RunSelectionChange(go, add, clearFirst, showToast);
}

void PlykitTool::SelectObjectWithUndo(VornEngine::SceneObject* go, bool addTrueRemoveFalse, bool clearSelectionFirst,
                                      bool showToast) {
  // With no registered objects there is nothing to select, so no record is made.
  if (!m_rte || !m_rte->Object() || m_rte->Object()->Get(false).empty()) return;
  const std::string actionName = "Selection Changed";
  if (showToast) Toast::ShowToast(actionName);
  // The work is done on a copy, leaving the live selection untouched until RecordObjectSelection
  // has captured the state before the change.
  ObjectArray objects = clearSelectionFirst ? ObjectArray{} : m_rte->Selection()->Objects();
  // The object is listed once: an added one moves to the front, where the most recent tap goes.
  std::erase_if(objects, [go](const Ref<VornEngine::Object>& object) { return object.Get() == go; });
  // From [B, A], adding C gives [C, B, A] with C active, and removing C again gives [B, A] with B
  // active. A null object with clearing on leaves the list empty, which deselects everything.
  if (addTrueRemoveFalse && go) objects.insert(objects.begin(), Ref<VornEngine::Object>(go));
  // No record is opened here, so the entry joins whichever record the caller has open, as
  // ShowVisibility does.
  RecordObjectSelection(actionName, objects.empty() ? nullptr : objects.front().Get(), objects, showToast);
}

void PlykitTool::RunSelectionChange(VornEngine::SceneObject* go, bool addTrueRemoveFalse, bool clearSelectionFirst,
                                    bool showToast) {
  IMeshEditor* editor = GetEditor();
  if (!editor) return;
  // The old selection has to be kept before ModifySelection and SetCurrentSelection run, since it
  // is both the test for a change and the undo state.
  const Selection oldSelection = m_currentSelection;
  editor->ModifySelection(go, addTrueRemoveFalse, clearSelectionFirst);
  SetCurrentSelection(editor->GetSelection());
  // A tap that changes nothing leaves no undo step and does not move the pivot.
  if (m_currentSelection == oldSelection) return;
  RecordMeshSelection(oldSelection, m_currentSelection, true, true, showToast);
  RefreshPivot(editor, true);
}

void PlykitTool::RefreshMeshEditorSelection() {
  IMeshEditor* editor = GetEditor();
  // Here the data flows the other way from RunSelectionChange: the tool's stored selection is
  // pushed into the editor, and the pivot follows without being recorded.
  if (!editor || !m_currentSelection) return;
  editor->SetSelection(m_currentSelection);
  RefreshPivot(editor, false);
}

// ---- Queries ----

bool PlykitTool::HasMirrorModifier() {
  if (!m_rte) return false;
  for (const auto& object : m_rte->Selection()->GameObjects()) {
    // Objects without the modifier are passed over, and one mirrored axis on one selected object
    // is enough for a true answer.
    VornEngine::Component* modifier = object ? Modifier::Find(*object) : nullptr;
    if (!modifier) continue;
    if (Modifier::Flag(*modifier, "MirrorX") || Modifier::Flag(*modifier, "MirrorY") ||
        Modifier::Flag(*modifier, "MirrorZ"))
      return true;
  }
  return false;
}

bool PlykitTool::HasAllObjectsSelected() {
  // An empty selection is ruled out first, otherwise zero selected against zero visible would
  // count as everything selected. After that just the two counts are compared.
  if (!m_rte || m_rte->Selection()->Objects().empty()) return false;
  return m_rte->Selection()->Objects().size() == VisibleObjects().size();
}

bool PlykitTool::HasAllConnectedSelected() {
  IMeshEditor* editor = GetEditor();
  return editor && editor->HasAllConnectedSelected();
}

Vector3 PlykitTool::GetBounds(bool isObjectMode) {
  if (!isObjectMode) {
    IMeshEditor* editor = GetEditor();
    return editor ? editor->GetBounds() : Vector3::zero;
  }
  if (!m_rte) return Vector3::zero;
  // Hidden objects do not contribute to the size. If none is left, the result is zero instead of a
  // bounds calculation over an empty list.
  std::vector<VornEngine::Transform*> transforms;
  for (const auto& object : m_rte->Selection()->GameObjects())
    if (object && Modifier::IsVisible(*object)) transforms.push_back(object->Transform());
  if (transforms.empty()) return Vector3::zero;
  const VornEngine::LayerMask everyLayer{VornEngine::LayerMask::Everything};
  // The caller gets the extent along each axis and not where the box lies.
  return QvCommon::TransformUtility::CalculateBounds(transforms, everyLayer, true).Size();
}

bool PlykitTool::ObjectHasMaterial(VornEngine::SceneObject* go, const VornEngine::Material* material) {
  // This query and the two below answer false for a null object or one without a PKMesh, so
  // callers need not test for either.
  const PKMesh* mesh = go ? go->GetComponent<PKMesh>() : nullptr;
  return mesh && mesh->ObjectHasMaterial(material);
}

bool PlykitTool::ObjectHasMoreThanOneMaterial(VornEngine::SceneObject* go) {
  const PKMesh* mesh = go ? go->GetComponent<PKMesh>() : nullptr;
  return mesh && mesh->ObjectHasMoreThanOneMaterial();
}

bool PlykitTool::ObjectHasAutoUvLayout(VornEngine::SceneObject* go) {
  const PKMesh* mesh = go ? go->GetComponent<PKMesh>() : nullptr;
  return mesh && mesh->ObjectHasAutoUvLayout();
}

}  // namespace Arbelt::DeDudaziv
