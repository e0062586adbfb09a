// The texture-group and UV-kind commands on the element selection.

#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "modelling_tool/PlykitTool.h"

namespace Arbelt::DeDudaziv {

void PlykitTool::GroupFaces() {
  RunUVEditingAction([this](const Selection& selection) { m_autoUVEditor->GroupFaces(selection); }, "Group Faces");
}

void PlykitTool::UngroupFaces() {
  RunUVEditingAction([this](const Selection& selection) { m_autoUVEditor->UngroupFaces(selection); },
                     "Ungroup Faces");
}

void PlykitTool::ConvertUVs(bool autoUV) {
  RunUVEditingAction([this, autoUV](const Selection& selection) { m_autoUVEditor->SetAutoUV(selection, autoUV); },
                     "Convert UVs");
}

void PlykitTool::ResetUVs() {
  RunStateChangeAction([](IMeshEditor& editor) { editor.UVReset(); }, "Reset UVs to Auto");
}

// The 2D UV view's resize handle, released: the editor moves the selected manual coordinates (and refuses automatic
// ones with its own toast); the step records the state either way.
void PlykitTool::TransformUVs(const PlykitIntegration::UVHandleSizeChange& change) {
  RunStateChangeAction([&change](IMeshEditor& editor) { editor.TransformUVs(change); }, "UV Transform");
}

// The element the user touched in the 2D UV view: the mesh by its place among the selected meshes, the face, edge or
// vertex by its index; multiSelect adds it instead of replacing the selection.
void PlykitTool::SelectIndex(int mesh, int face, int edge, int index, bool multiSelect) {
  RunStateChangeAction(
      [=](IMeshEditor& editor) { editor.SelectIndex(mesh, face, edge, index, multiSelect); }, "UV Map Select");
}

void PlykitTool::SelectFaceGroup() {
  IMeshEditor* editor = GetEditor();
  if (!editor || !m_rte || !m_autoUVEditor) return;
  const Selection group = m_autoUVEditor->SelectFaceGroup(m_currentSelection);
  if (!group) return;
  editor->SetSelection(group);
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  const Selection oldSelection = m_currentSelection;
  SetCurrentSelection(editor->GetSelection());
  RecordMeshSelection(oldSelection, m_currentSelection, true, true, true);
  RefreshPivot(editor, true);
  undo->EndRecord();
}

}  // namespace Arbelt::DeDudaziv
