#pragma once
// The editing screen's shell: it moves the scene between the model, paint, sculpt and render workspaces for the
// workspace manager, and carries the switches the screen's dialogs and controller read (gestures, mode toasts).
//
// So far it holds what the workspace manager and the controller call: the workspace switches (the tools' current
// tool and the multi-selection rule), the tool and multi-selection access, and the two switches.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvHandles::Demo {

class SimpleEditor : public VornEngine::ScriptBehaviour {
 public:
  // ---- Class-wide ----
  // The shell, set in its creation step.
  static inline VornEngine::Ref<SimpleEditor> Instance;
  // Gesture recognition runs; the screen's modal dialogs clear it while they are open.
  static inline bool GesturesEnabled = true;

  // ---- Switches ----
  // Whether the controller toasts element-mode changes.
  bool ToastModeChangedEnabled() const { return m_toastModeChangedEnabled; }
  void SetToastModeChangedEnabled(bool value) { m_toastModeChangedEnabled = value; }
  // True in the model workspace only.
  bool modeAllowsMultiSelect = true;

  // ---- Workspaces ----
  // Keeps a Move, Rotate or Scale tool, else takes Move.
  void ChangeToModel();
  void ChangeToPaint();
  void ChangeToSculpt();
  // Does not pass through ChangeToModel: the workspace manager calls that just before.
  void ChangeToRender();

  // ---- Tools ----
  void EnableMultiSelect(bool enable);
  void SetTool(QvCommon::RuntimeTool tool);
  // None without an editor.
  QvCommon::RuntimeTool GetTool();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  QvCommon::RuntimeTools* Tools();

  bool m_toastModeChangedEnabled = true;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
};

}  // namespace Arbelt::QvHandles::Demo
