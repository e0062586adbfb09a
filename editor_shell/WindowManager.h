#pragma once
// The editor's window manager: the registry of window types (built-in slots set up in the scene and registrations
// by lower-cased name) and the operations the workspace carries out. Until a dock panel is given there is no
// workspace: the manager logs so at creation, and every operation it would forward answers nothing, false or an
// empty list, or does nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockPanel.h"

namespace Arbelt::DaRevadi {

class WindowManager : public VornEngine::ScriptBehaviour, public QvCommon::IWindowManager {
 public:
  using Descriptor = std::shared_ptr<QvCommon::WindowDescriptor>;

  WindowManager();

  // ---- Configuration (set before the creation step) ----
  // With legacy windows the built-in slots win over registrations of the same name.
  bool m_useLegacyBuiltInWindows = false;
  VornEngine::Ref<UIControls::DialogManager> m_dialogManager;
  // The built-in windows; every slot holds a descriptor.
  Descriptor m_sceneWindow, m_gameWindow, m_hierarchyWindow, m_inspectorWindow, m_projectWindow, m_consoleWindow,
      m_animationWindow, m_saveSceneDialog, m_saveAssetDialog, m_openProjectDialog, m_selectAssetLibraryDialog,
      m_toolsWindow, m_importAssetsDialog, m_aboutDialog, m_selectObjectDialog, m_selectColorDialog,
      m_selectAnimationPropertiesDialog, m_saveFileDialog, m_openFileDialog, m_emptyDialog, m_empty;
  // Registered on the first frame, the first of a name winning.
  std::vector<QvCommon::CustomWindowDescriptor> m_customWindows;
  VornEngine::Ref<UIControls::DockPanel> m_dockPanels;
  // This component's transform when unset.
  VornEngine::Ref<VornEngine::Transform> m_componentsRoot;

  bool UseLegacyBuiltInWindows() const { return m_useLegacyBuiltInWindows; }

  // ---- Events ----
  QvCommon::QvEEvent<VornEngine::Transform*>& WindowCreated() override { return m_windowCreated; }
  QvCommon::QvEEvent<VornEngine::Transform*>& WindowDestroyed() override { return m_windowDestroyed; }
  QvCommon::QvEEvent<IWindowManager*>& AfterLayout() override { return m_afterLayout; }

  // ---- Windows ----
  bool IsDialogOpened() const override;
  VornEngine::Transform* ComponentsRoot() const override { return m_componentsRoot.Get(); }
  void SetDefaultLayout() override {}

  // ---- Registry ----
  void OverrideWindow(const std::string& windowTypeName, Descriptor descriptor) override;
  void OverrideWindow(const std::string& windowTypeName, VornEngine::SceneObject* contentPrefab) override;
  void OverrideTools(VornEngine::Transform* toolsPrefab) override;
  bool IsWindowRegistered(const std::string& windowTypeName) override;
  bool RegisterWindow(const QvCommon::CustomWindowDescriptor& descriptor) override;
  Descriptor GetWindowDescriptor(const std::string& windowTypeName, bool& isDialog) override;

  // ---- Open windows ----
  VornEngine::Transform* GetWindow(const std::string&) override { return nullptr; }
  std::vector<VornEngine::Transform*> GetWindows(const std::string&) override { return {}; }
  bool Exists(const std::string& windowTypeName) override { return GetWindow(windowTypeName) != nullptr; }
  bool IsActive(const std::string&) override { return false; }
  bool ActivateWindow(const std::string&) override { return false; }
  bool ActivateWindow(VornEngine::Transform*) override { return false; }
  VornEngine::Transform* CreateWindow(const std::string&, bool, UIControls::RegionSplitType, float,
                                      VornEngine::Transform*) override {
    return nullptr;
  }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  // The registration under the lower-cased name, or none.
  const QvCommon::CustomWindowDescriptor* FindRegistration(const std::string& key) const;

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::QvEEvent<IWindowManager*> m_afterLayout;
  QvCommon::QvEEvent<VornEngine::Transform*> m_windowCreated;
  QvCommon::QvEEvent<VornEngine::Transform*> m_windowDestroyed;
  // Lower-cased type name to registration, compared exactly.
  std::map<std::string, QvCommon::CustomWindowDescriptor> m_typeToCustomWindow;
};

}  // namespace Arbelt::DaRevadi
