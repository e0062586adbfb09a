#include "app/editing_screen/SimpleEditor.h"

#include "core/IOC.h"
#include "core/RuntimeTools.h"

namespace Arbelt::QvHandles::Demo {

using QvCommon::RuntimeTool;

void SimpleEditor::OnCreate() { Instance = this; }

void SimpleEditor::OnFirstFrame() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  GesturesEnabled = true;
}

QvCommon::RuntimeTools* SimpleEditor::Tools() {
  if (!m_editor) m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  return m_editor ? m_editor->Tools() : nullptr;
}

void SimpleEditor::ChangeToModel() {
  SetToastModeChangedEnabled(false);
  const RuntimeTool current = GetTool();
  if (current != RuntimeTool::Move && current != RuntimeTool::Rotate && current != RuntimeTool::Scale) {
    SetTool(RuntimeTool::Move);
  }
  modeAllowsMultiSelect = true;
  SetToastModeChangedEnabled(true);
}

void SimpleEditor::ChangeToPaint() {
  ChangeToModel();
  SetTool(RuntimeTool::Paint);
  modeAllowsMultiSelect = false;
  SetToastModeChangedEnabled(false);
}

void SimpleEditor::ChangeToSculpt() {
  ChangeToModel();
  SetTool(RuntimeTool::Sculpt);
  modeAllowsMultiSelect = false;
  SetToastModeChangedEnabled(false);
}

void SimpleEditor::ChangeToRender() {
  SetTool(RuntimeTool::Render);
  modeAllowsMultiSelect = false;
  SetToastModeChangedEnabled(false);
}

void SimpleEditor::EnableMultiSelect(bool enable) {
  if (QvCommon::RuntimeTools* tools = Tools()) {
    tools->SetMultiSelectionMode(enable ? QvCommon::MultiSelectionMode::Multi : QvCommon::MultiSelectionMode::Single);
  }
}

void SimpleEditor::SetTool(RuntimeTool tool) {
  if (QvCommon::RuntimeTools* tools = Tools()) tools->SetCurrent(tool);
}

RuntimeTool SimpleEditor::GetTool() {
  QvCommon::RuntimeTools* tools = Tools();
  return tools ? tools->Current() : RuntimeTool::None;
}

}  // namespace Arbelt::QvHandles::Demo
