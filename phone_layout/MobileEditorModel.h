#pragma once
// The phone editor model, the fallback IMobileEditorModel while it lives. It shows the inspector's region only
// while the inspector is open (again after every layout, which rebuilds the regions), and owns the main-menu
// popup: opened by the flag, closed by the flag, by the popup's destruction, or by the release of a press or key
// that went down outside the popup.

#include <vector>

#include "core/IQvE.h"
#include "editor_shell/IWindowManager.h"
#include "phone_layout/IMobileEditorModel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui_controls/Region.h"

namespace Arbelt::DaRevadi {

class MobileEditorModel : public VornEngine::ScriptBehaviour, public IMobileEditorModel {
 public:
  FlagChanged& IsInspectorOpenedChanged() override { return m_isInspectorOpenedChanged; }
  bool IsInspectorOpened() const override { return m_isInspectorOpened; }
  void SetIsInspectorOpened(bool value) override;
  FlagChanged& IsMainMenuOpenedChanged() override { return m_isMainMenuOpenedChanged; }
  bool IsMainMenuOpened() const override { return m_isMenuOpened; }
  void SetIsMainMenuOpened(bool value) override;
  const std::vector<MobileMenuItemModel::Ptr>& MainMenuItems() const override { return m_mainMenuItems; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void FindInspectorRegion();
  void WatchForOutsidePress();

  FlagChanged m_isInspectorOpenedChanged;
  FlagChanged m_isMainMenuOpenedChanged;
  bool m_isInspectorOpened = false;
  bool m_isMenuOpened = false;
  std::vector<MobileMenuItemModel::Ptr> m_mainMenuItems;
  QvCommon::IQvE* m_rte = nullptr;
  QvCommon::IWindowManager* m_wm = nullptr;
  VornEngine::ScopedConnection m_windowDestroyed;
  VornEngine::ScopedConnection m_afterLayout;
  VornEngine::Ref<VornEngine::Transform> m_inspector;
  VornEngine::Ref<UIControls::Region> m_inspectorRegion;
  VornEngine::Ref<VornEngine::Transform> m_mainMenu;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_mainMenuWindow;
  // The close watcher: runs while the menu is open, from the frame after the one that opened it.
  bool m_watching = false;
  int m_openedFrame = 0;
  bool m_closing = false;
};

}  // namespace Arbelt::DaRevadi
