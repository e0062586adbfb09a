#pragma once
// Tool, pivot-rotation and pivot-mode keys. Keys are ignored while a handle drags, an input field is active, a
// Game window is active or the camera is being navigated, so the same letters can steer the camera meanwhile.

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::QvCommon {
class IQvE;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

class RuntimeToolsInput : public VornEngine::ScriptBehaviour {
 public:
  // ---- Keys ----
  VornEngine::KeyCode ViewKey = VornEngine::KeyCode::Q;
  VornEngine::KeyCode MoveKey = VornEngine::KeyCode::W;
  VornEngine::KeyCode RotateKey = VornEngine::KeyCode::E;
  VornEngine::KeyCode ScaleKey = VornEngine::KeyCode::R;
  VornEngine::KeyCode RectToolKey = VornEngine::KeyCode::T;
  VornEngine::KeyCode PivotRotationKey = VornEngine::KeyCode::X;
  VornEngine::KeyCode PivotModeKey = VornEngine::KeyCode::Z;
  bool Disabled = false;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

  // ---- Actions ----
  virtual bool ViewAction() const;
  virtual bool MoveAction() const;
  virtual bool RotateAction() const;
  virtual bool ScaleAction() const;
  virtual bool RectToolAction() const;
  virtual bool PivotRotationAction() const;
  // Z with Control or Shift belongs to other commands (undo, redo).
  virtual bool PivotModeAction() const;

 private:
  bool KeyDown(VornEngine::KeyCode key) const;

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
};

}  // namespace Arbelt::QvHandles
