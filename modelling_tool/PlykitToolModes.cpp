// The mode machine, the UV editing mode, the state queries and the selection notification.

#include <vector>

#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/UndoEnabledScope.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/graphics/Camera.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::DeDudaziv {

using QvCommon::RuntimeTool;

namespace {

// Tools outside this list are replaced by Move when ReselectTool is asked to filter.
bool IsKeptTool(RuntimeTool tool) {
  return tool == RuntimeTool::Move || tool == RuntimeTool::Rotate || tool == RuntimeTool::Scale ||
         tool == RuntimeTool::Sculpt || tool == RuntimeTool::Paint || tool == RuntimeTool::Render;
}

// An entry with a null or empty face list does not count, so a selection that merely mentions an
// object still gives false.
bool HoldsElements(const IPlykitTool::Selection& selection) {
  if (!selection) return false;
  for (const auto& [object, faces] : selection->SelectedFaces)
    if (faces && !faces->empty()) return true;
  return false;
}

}  // namespace

// ---- The editors table ----

PlykitTool::IMeshEditor* PlykitTool::EditorAt(PlykitToolMode mode) const {
  // The index is unsigned, so the one comparison also turns away a negative mode value. A mode
  // without an editor gives null, and callers take that to mean that no elements can be edited.
  const auto index = static_cast<std::size_t>(mode);
  return index < m_meshEditors.size() ? m_meshEditors[index].Get() : nullptr;
}

// Empty slots are left out, so a position in this list is not a mode number; use EditorAt to look
// one up.
std::vector<PlykitTool::IMeshEditor*> PlykitTool::Editors() const {
  std::vector<IMeshEditor*> editors;
  for (const auto& entry : m_meshEditors)
    if (IMeshEditor* editor = entry.Get()) editors.push_back(editor);
  return editors;
}

// ---- Mode ----

void PlykitTool::SetMode(PlykitToolMode value) {
  // A mode change requested while another is under way is dropped, not queued. The guard lasts to
  // the end of the method, so this also holds for handlers of m_modeChangedEvent.
  if (m_modeChaning) return;
  VornEngine::ScopedFlag guard(m_modeChaning);
  const PlykitToolMode oldMode = m_mode;
  m_mode = value;
  // Runs before the event is raised, so listeners find the editors and the pivot already switched
  // over.
  OnCurrentModeChanged(oldMode);
  m_modeChangedEvent.Raise(oldMode);
}

void PlykitTool::ReselectTool(bool keepSculptingTools) {
  if (!m_rte) return;
  QvCommon::RuntimeTools* tools = m_rte->Tools();
  const RuntimeTool current = tools->Current();
  // Passing through None makes the following assignment a real change of value even when the same
  // tool is chosen again.
  tools->SetCurrent(RuntimeTool::None);
  if (!keepSculptingTools) {
    tools->SetCurrent(current);
    return;
  }
  tools->SetCurrent(IsKeptTool(current) ? current : RuntimeTool::Move);
}

// The old editor is read and cleared before the new one is filled. What moves between element
// modes is m_currentSelection, not the old editor's own selection.
void PlykitTool::OnCurrentModeChanged(PlykitToolMode oldMode) {
  if (m_mode != PlykitToolMode::Object) ReselectTool(true);
  IMeshEditor* oldEditor = EditorAt(oldMode);
  IMeshEditor* newEditor = EditorAt(m_mode);
  if (oldEditor) {
    const Selection selection = oldEditor->GetSelection();
    // When the new mode has no editor, the objects whose elements were selected become the object
    // selection, so the user keeps hold of what was being edited. This must happen before
    // ClearSelection.
    if (selection && !newEditor && m_rte && VornEngine::Camera::Main()) {
      const std::vector<VornEngine::SceneObject*> objects = selection->GetSelectedObjects();
      if (!objects.empty()) SelectObjects(objects);
    }
    oldEditor->ClearSelection();
  }
  // The editor gets its selection first, because the pivot calls and OnSelectionChanged that
  // follow work from it.
  if (newEditor && m_currentSelection) {
    newEditor->SetSelection(m_currentSelection);
    TryUpdatePivotTransform();
    TrySelectPivot(newEditor, false);
    OnSelectionChanged();
  }
  SetCanSelect(m_mode == PlykitToolMode::Object);
  TryUpdatePivotVisibility();
}

void PlykitTool::SetCustomTool(ToolName value) {
  if (value == m_customTool) return;
  // The old name is moved out before the new one is stored, so listeners receive the previous tool
  // while the member already holds the current one.
  ToolName previous = std::move(m_customTool);
  m_customTool = std::move(value);
  m_customToolChanged.Raise(previous);
}

// ---- Queries ----

bool PlykitTool::HasSelection() {
  IMeshEditor* editor = GetEditor();
  return editor && editor->HasSelection();
}

bool PlykitTool::HasSelectedFaces() {
  // This test also proves that GetEditor is not null for the next line.
  if (!HasSelection()) return false;
  const Selection selection = GetEditor()->GetSelection();
  // The selection is converted to faces before counting, so it is the resulting faces that decide,
  // whatever kind of element was picked.
  return selection && HoldsElements(selection->ToFaces(false, false));
}

bool PlykitTool::HasSelectedManualUVs() {
  // Same query as for auto UVs with the flag reversed; without a selection or a UV editor both
  // answer false.
  return HasSelection() && m_autoUVEditor && m_autoUVEditor->HasAutoUV(GetEditor()->GetSelection(), false);
}

bool PlykitTool::HasSelectedAutoUVs() {
  return HasSelection() && m_autoUVEditor && m_autoUVEditor->HasAutoUV(GetEditor()->GetSelection(), true);
}

bool PlykitTool::IsDepthTestEnabled(const QvCommon::RuntimeWindow*) const { return !MaterialPalette::Xray; }

// Keeps the face group in step with the selection. Outside UV editing mode the group is null, and
// OnUVChanged then applies nothing, so assigning m_currentSelection directly would leave a stale
// group behind.
void PlykitTool::SetCurrentSelection(Selection value) {
  m_currentSelection = std::move(value);
  m_faceGroupSelection = m_currentSelection && m_uvEditingMode && m_autoUVEditor
                             ? m_autoUVEditor->SelectFaceGroup(m_currentSelection)
                             : nullptr;
}

// ---- UV editing mode ----

void PlykitTool::SetUVEditingMode(bool value) {
  if (value == m_uvEditingMode) return;
  const bool previous = m_uvEditingMode;
  // Set before the rest, because SetCurrentSelection below reads it to decide whether to build a
  // face group.
  m_uvEditingMode = value;
  UpdatePivotLockAxesState();
  if (PivotIsActive()) {
    // Only for the handles to take the new locks: the user changed no selection, so no undo step is made of it.
    UndoEnabledScope scope(m_rte->Undo(), false);
    QvCommon::IRuntimeSelection* selection = m_rte->Selection();
    selection->SetActiveObject(nullptr);
    selection->SetActiveObject(Pivot()->SceneObject());
  }
  for (IMeshEditor* editor : Editors()) editor->SetUVEditingMode(value);
  // Done after the editors have learned the new mode, so the position and rotation taken for the
  // pivot are those that hold in it.
  if (IMeshEditor* editor = GetEditor(); editor && Pivot()) {
    SetPivotPosition(editor->Position());
    Pivot()->SetRotation(GetPivotRotation(editor));
  }
  // Assigns the selection to itself to build the face group for what was selected before the mode
  // was turned on.
  if (value) SetCurrentSelection(m_currentSelection);
  m_uvEditingModeChanged.Raise(previous);
}

// ---- Notifications ----

void PlykitTool::OnSelectionChanged() {
  // Raised before the UV settings are refreshed, while m_selectionChanged comes after, so its
  // listeners read settings that match the new selection.
  m_selectionChanging.Raise();
  if (IMeshEditor* editor = GetEditor()) {
    if (m_autoUVEditor) {
      // If the selection yields no settings, the previous values stay in m_uv. They are copied
      // into the existing object, so whoever refers to it keeps a valid reference.
      if (const auto settings = m_autoUVEditor->GetSettings(editor->GetSelection())) m_uv->CopyFrom(*settings);
    }
    UpdatePivotLockAxesState();
  }
  m_selectionChanged.Raise();
}

// Applies the settings to the face group, then moves the pivot to match. During a handle drag the
// pivot is left alone: ApplyUVDrag computes the settings from it, so moving it here would feed the
// result back into the next frame.
void PlykitTool::OnUVChanged() {
  if (m_faceGroupSelection && m_autoUVEditor) m_autoUVEditor->ApplySettings(*m_uv, m_faceGroupSelection);
  QvCommon::IRuntimeSelectionComponent* component = m_selectionComponent.Get();
  const auto dragging = [](const QvHandles::BaseHandle* handle) { return handle && handle->IsDragging(); };
  if (component && (dragging(component->PositionHandle()) || dragging(component->RotationHandle()) ||
                    dragging(component->ScaleHandle())))
    return;
  TryUpdatePivotTransform();
}

}  // namespace Arbelt::DeDudaziv
