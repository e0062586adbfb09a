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
