#pragma once
// The extension that owns the window layout: registers window types, installs its layout as the window manager's
// default (and lays it out when the editor is open already), restores a stored layout when asked to persist it and
// saves it back on clean-up and when the application quits.

#include <memory>
#include <string>

#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Connection.h"
#include "view_models/base/ILayoutStorageModel.h"

namespace Arbelt::DaRevadi {

class LayoutExtension : public QvCommon::EditorExtension {
 public:
  using Layout = QvCommon::IWindowManager::Layout;

  const std::string& PersistentLayoutName() const { return m_persitentLayoutName; }
  void SetPersistentLayoutName(std::string name) { m_persitentLayoutName = std::move(name); }
  bool PersistentLayout() const { return m_persistentLayout; }
  void SetPersistentLayout(bool value) { m_persistentLayout = value; }

  // ---- Scene data ----
  std::string m_persitentLayoutName;
  bool m_persistentLayout = false;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnEditorExist() override;
  void OnEditorCreated(VornEngine::Object* editor) override;
  void OnInit() override;
  void OnCleanup() override;

  virtual void OnRegisterWindows(QvCommon::IWindowManager& wm) { (void)wm; }
  virtual void OnBeforeBuildLayout(QvCommon::IWindowManager& wm) { (void)wm; }
  virtual void OnAfterBuildLayout(QvCommon::IWindowManager& wm) { (void)wm; }
  // The stored layout; none when nothing usable is stored.
  virtual Layout GetSavedLayoutInfo(QvCommon::IWindowManager& wm);
  // The window manager's built-in default.
  virtual Layout GetLayoutInfo(QvCommon::IWindowManager& wm);
  virtual void DeleteLayout();

  // The layout builder: the stored layout when persisting and valid, else GetLayoutInfo.
  Layout DefaultLayout(QvCommon::IWindowManager& wm);
  void OverrideDefaultLayout();
  static void RegisterWindow(QvCommon::IWindowManager& wm, const std::string& typeName, const std::string& header,
                             VornEngine::Sprite* icon, VornEngine::SceneObject* prefab, bool isDialog = false,
                             int maxWindows = 1);
  static void RegisterWindow(QvCommon::IWindowManager& wm, const std::string& typeName, const std::string& header,
                             VornEngine::Sprite* icon, UIControls::Tab* tabPrefab,
                             VornEngine::SceneObject* prefab, bool isDialog, int maxWindows);

 private:
  QvCommon::IWindowManager::LayoutBuilder Builder();
  void OnAfterLayout(QvCommon::IWindowManager* wm);
  VornEngine::Routine CoAfterBuildLayout(QvCommon::IWindowManager* wm);
  void OnApplicationQuit();
  void SaveLayout();

  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  QvCommon::InterfaceRef<Models::ILayoutStorageModel> m_layoutStorage;
  bool m_setLayout = true;
  VornEngine::ScopedConnection m_afterLayout;
  VornEngine::ScopedConnection m_quitting;
};

}  // namespace Arbelt::DaRevadi
