/*
 * Polls the tool and pivot keys in each update and writes the outcome into the editor's shared
 * RuntimeTools. OnCreate resolves the editor, the first frame selects Move, and OnUpdate passes
 * its blocking conditions before it asks the overridable action methods. Those methods read the
 * keyboard through KeyDown, which answers false without an editor.
 */
#include "scene_view/RuntimeToolsInput.h"

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"

namespace Arbelt::QvHandles {

using QvCommon::RuntimePivotMode;
using QvCommon::RuntimePivotRotation;
using QvCommon::RuntimeTool;
using VornEngine::KeyCode;

void RuntimeToolsInput::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
}

void RuntimeToolsInput::OnFirstFrame() {
  if (m_editor) m_editor->Tools()->SetCurrent(RuntimeTool::Move);
}

void RuntimeToolsInput::OnUpdate() {
  QvCommon::IQvE* editor = m_editor.Get();
  // Disabled stops the keys only; OnFirstFrame selects Move whatever its value.
  if (!editor || Disabled) return;
  QvCommon::RuntimeTools* tools = editor->Tools();
  if (tools->ActiveTool() || editor->IsInputFieldActive() || tools->IsViewing()) return;
  QvCommon::RuntimeWindow* active = editor->ActiveWindow();
  // Having no active window does not block the keys.
  if (active && active->WindowType() == QvCommon::RuntimeWindowType::Game) return;

  // At most one tool is set per frame and the first match wins: with W and E going down together,
  // Move is set and Rotate is passed over.
  if (ViewAction()) {
    tools->SetCurrent(RuntimeTool::View);
  } else if (MoveAction()) {
    tools->SetCurrent(RuntimeTool::Move);
  } else if (RotateAction()) {
    tools->SetCurrent(RuntimeTool::Rotate);
  } else if (ScaleAction()) {
    tools->SetCurrent(RuntimeTool::Scale);
  } else if (RectToolAction()) {
    tools->SetCurrent(RuntimeTool::Rect);
  }
  // The pivot toggles stand outside the tool chain, so X can flip the rotation in the same frame
  // as a tool key.
  if (PivotRotationAction()) {
    tools->SetPivotRotation(tools->PivotRotation() == RuntimePivotRotation::Local ? RuntimePivotRotation::Global
                                                                                  : RuntimePivotRotation::Local);
  }
  if (PivotModeAction()) {
    tools->SetPivotMode(tools->PivotMode() == RuntimePivotMode::Center ? RuntimePivotMode::Pivot
                                                                       : RuntimePivotMode::Center);
  }
}

bool RuntimeToolsInput::KeyDown(KeyCode key) const { return m_editor && m_editor->Input()->GetKeyDown(key); }

bool RuntimeToolsInput::ViewAction() const { return KeyDown(ViewKey); }
bool RuntimeToolsInput::MoveAction() const { return KeyDown(MoveKey); }
bool RuntimeToolsInput::RotateAction() const { return KeyDown(RotateKey); }
bool RuntimeToolsInput::ScaleAction() const { return KeyDown(ScaleKey); }
bool RuntimeToolsInput::RectToolAction() const { return KeyDown(RectToolKey); }
bool RuntimeToolsInput::PivotRotationAction() const { return KeyDown(PivotRotationKey); }

bool RuntimeToolsInput::PivotModeAction() const {
  // This early return also guards the next line: KeyDown is true only when m_editor is set.
  if (!KeyDown(PivotModeKey)) return false;
  QvCommon::IInput* input = m_editor->Input();
  return !input->GetKey(KeyCode::LeftControl) && !input->GetKey(KeyCode::LeftShift);
}

}  // namespace Arbelt::QvHandles
