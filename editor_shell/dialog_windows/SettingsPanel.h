#pragma once
// The set-up of the settings column, one piece for the window and the view form of the settings dialog: the frame's
// buttons, the rows bound to the settings service with undo (the auto-scale row to the owner's own "UIAutoScale"
// property), the scale row's visibility and refit, the graphics rows, the theme options, the extra panels other
// parts registered, and the reset that asks first.

#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/InterfaceRef.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/dialog_windows/SettingsRows.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi {

class SettingsPanel {
 public:
  // The owner hosts the refit routine and has the rows; both outlive the panel (it is the owner's member).
  SettingsPanel(VornEngine::Behaviour& owner, SettingsRows& rows) : m_owner(&owner), m_rows(&rows) {}
  SettingsPanel(const SettingsPanel&) = delete;
  // A scene copy of the owner copies its rows only: the services and the panels made belong to each instance.
  SettingsPanel& operator=(const SettingsPanel&) { return *this; }

  void ResolveServices();
  // Once, on the owner's first frame.
  void Build();
  void StopListening();

  // Shows the scale row exactly while auto scale is off; turning it on stores a scale of 1.
  bool UIAutoScale() const;
  void SetUIAutoScale(bool value);

  const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& CustomSettings() const { return m_customSettings; }

 private:
  std::string Text(const char* id, const char* fallback) const;
  std::string Text(const char* id) const;
  void SetUpFrame();
  void BindRows();
  void BindScaleRows(const Reflection::Value& service);
  void BindThemes(const Reflection::Value& service);
  void AddCustomSettings();
  void SetUIScaleEditorVisible();
  void OnUIScaleEndEdit();
  VornEngine::Routine CoFitParentRegion();
  void OnResetClick();
  void ResetToDefaults();

  VornEngine::Behaviour* m_owner;
  SettingsRows* m_rows;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<QvCommon::ISettingsComponent> m_settings;
  VornEngine::Ref<UIControls::Dialog> m_parentDialog;
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_customSettings;
};

// A component with the settings rows and the column over them; the owner runs the column's steps from its own.
template <class Base>
class SettingsColumn : public Base, public SettingsRows {
 public:
  // Shows the scale editor exactly while auto scale is off; turning it on stores a scale of 1.
  bool UIAutoScale() const { return m_setup.UIAutoScale(); }
  void SetUIAutoScale(bool value) { m_setup.SetUIAutoScale(value); }

  // The extra panels this column made.
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& CustomSettings() const {
    return m_setup.CustomSettings();
  }

 protected:
  SettingsPanel m_setup{*this, *this};
};

}  // namespace Arbelt::DaRevadi
