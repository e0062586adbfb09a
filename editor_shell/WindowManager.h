#pragma once
// The editor's window manager: the registry of window types (built-in slots set up in the scene and registrations
// by lower-cased name), the built-in default layout, and the front of the workspace that does all layout, window
// and dialog work. Once per input update it routes the pointer (WindowManagerRouting.cpp): it activates the window
// a press, a scroll or a key belongs to, closes the top dialog on Escape and leaves only the active window taking
// the pointer. Until a dock panel is given there is no workspace: the manager logs so at creation, and every
// operation it would forward answers nothing, false or an empty list, or does nothing.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IQvE.h"
#include "core/IQvEInputModule.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RaycastResult.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockPanel.h"

namespace Arbelt::DaRevadi {

class Workspace;

class WindowManager : public VornEngine::ScriptBehaviour, public QvCommon::IWindowManager {
 public:
  using Descriptor = std::shared_ptr<QvCommon::WindowDescriptor>;
  using RectTransform = VornEngine::UI::RectTransform;
  using Sprite = VornEngine::Sprite;

  WindowManager();
  // Copies the configuration; the registrations, the workspace and the subscriptions are the copy's own.
  WindowManager& operator=(const WindowManager& other);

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
  VornEngine::Ref<RectTransform> m_toolsRoot, m_topBar, m_bottomBar, m_leftBar, m_rightBar;
  // The prompt's content template: a rectangle carrying the input view model.
  VornEngine::Ref<VornEngine::Transform> m_inputDialog;

  bool UseLegacyBuiltInWindows() const { return m_useLegacyBuiltInWindows; }
  QvCommon::IInput* Input() const { return m_editor ? m_editor->Input() : nullptr; }
  QvCommon::RuntimeWindow* ActiveWindow() const { return m_editor ? m_editor->ActiveWindow() : nullptr; }
  const QvCommon::RuntimeWindowArray* Windows() const { return m_editor ? &m_editor->Windows() : nullptr; }
  QvCommon::IUIRaycaster* Raycaster() const { return m_editor ? m_editor->Raycaster() : nullptr; }
  bool IsInputFieldFocused() const { return m_editor && m_editor->IsInputFieldFocused(); }

  // ---- Roots and events ----
  bool IsDialogOpened() const override;
  RectTransform* PopupRoot() const override;
  VornEngine::Transform* ComponentsRoot() const override;
  QvCommon::QvEEvent<IWindowManager*>& AfterLayout() override { return m_afterLayout; }
  QvCommon::QvEEvent<VornEngine::Transform*>& WindowCreated() override { return m_windowCreated; }
  QvCommon::QvEEvent<VornEngine::Transform*>& WindowDestroyed() override { return m_windowDestroyed; }
  Workspace* ActiveWorkspace() const override { return m_activeWorkspace.Get(); }
  // Moves the four workspace subscriptions to the new one.
  void SetActiveWorkspace(Workspace* workspace) override;

  // ---- Layouts ----
  Layout CreateLayoutInfo(const std::string& windowTypeName) override;
  Layout CreateLayoutInfo(const std::string& windowTypeName, const std::string& args) override;
  Layout CreateLayoutInfo(VornEngine::Transform* content, const QvCommon::WindowDescriptor& descriptor) override;
  Layout CreateLayoutInfo(VornEngine::Transform* content, const std::string& header, Sprite* icon) override;
  bool ValidateLayout(const Layout& layout) override;
  void OverrideDefaultLayout(LayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) override;
  void SetDefaultLayout() override;
  void SetLayout(PlainLayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) override;
  void SetLayout(LayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) override;
  Layout GetLayout() override;

  // ---- Registry ----
  void OverrideWindow(const std::string& windowTypeName, Descriptor descriptor) override;
  void OverrideWindow(const std::string& windowTypeName, VornEngine::SceneObject* contentPrefab) override;
  void OverrideTools(VornEngine::Transform* toolsPrefab) override;
  void SetTools(VornEngine::Transform* tools) override;
  void SetLeftBar(VornEngine::Transform* bar) override;
  void SetRightBar(VornEngine::Transform* bar) override;
  void SetTopBar(VornEngine::Transform* bar) override;
  void SetBottomBar(VornEngine::Transform* bar) override;
  bool IsWindowRegistered(const std::string& windowTypeName) override;
  bool RegisterWindow(const QvCommon::CustomWindowDescriptor& descriptor) override;
  Descriptor GetWindowDescriptor(const std::string& windowTypeName, bool& isDialog) override;

  // ---- Open windows ----
  std::string GetWindowTypeName(VornEngine::Transform* content) override;
  VornEngine::Transform* GetWindow(const std::string& windowTypeName) override;
  std::vector<VornEngine::Transform*> GetWindows() override;
  std::vector<VornEngine::Transform*> GetWindows(const std::string& windowTypeName) override;
  std::vector<VornEngine::Transform*> GetComponents(VornEngine::Transform* content) override;
  bool Exists(const std::string& windowTypeName) override { return GetWindow(windowTypeName) != nullptr; }
  bool IsActive(const std::string& windowTypeName) override;
  bool IsActive(VornEngine::Transform* content) override;
  VornEngine::Transform* FindPointerOverWindow(QvCommon::RuntimeWindow* exceptWindow) override;
  bool ActivateWindow(const std::string& windowTypeName) override;
  bool ActivateWindow(VornEngine::Transform* content) override;

  // ---- Creating and destroying ----
  VornEngine::Transform* CreateWindow(const std::string& windowTypeName, Descriptor& wd) override;
  VornEngine::Transform* CreateWindow(const std::string& windowTypeName, Descriptor& wd, bool& isDialog) override;
  VornEngine::Transform* CreateWindow(const std::string& windowTypeName, Descriptor& wd, VornEngine::SceneObject*& content,
                          bool& isDialog) override;
  VornEngine::Transform* CreateWindow(const std::string& windowTypeName, bool isFree, UIControls::RegionSplitType splitType,
                          float flexibleSize, VornEngine::Transform* parentWindow) override;
  VornEngine::Transform* CreatePopup(const std::string& windowTypeName, bool canResize, float minWidth,
                         float minHeight) override;
  bool ScreenPointToLocalPointInRectangle(RectTransform* rectTransform, VornEngine::Vector2 screenPoint,
                                          VornEngine::Vector2& position) override;
  VornEngine::Transform* CreatePopup(const std::string& windowTypeName, VornEngine::Vector2 position, bool canResize,
                         float minWidth, float minHeight) override;
  VornEngine::Transform* CreateDropdown(const std::string& windowTypeName, RectTransform* anchor, bool canResize, float minWidth,
                            float minHeight) override;
  void SetWindowArgs(VornEngine::Transform* content, const std::string& args) override;
  void DestroyWindow(VornEngine::Transform* content) override;
  void DestroyWindowsOfType(const std::string& windowTypeName) override;

  // ---- Dialogs ----
  VornEngine::Transform* CreateDialogWindow(const std::string& windowTypeName, const std::string& header, DialogAction okAction,
                                DialogAction cancelAction, bool canResize, float minWidth, float minHeight) override;
  VornEngine::Transform* CreateDialogWindow(const std::string& windowTypeName, const std::string& header, DialogAction okAction,
                                DialogAction cancelAction, float minWidth, float minHeight, float preferredWidth,
                                float preferredHeight, bool canResize) override;
  void DestroyDialogWindow() override;
  void MessageBox(const std::string& header, const std::string& text, DialogAction ok) override;
  void MessageBox(Sprite* icon, const std::string& header, const std::string& text, DialogAction ok) override;
  void Confirmation(const std::string& header, const std::string& text, DialogAction ok, DialogAction cancel,
                    const std::string& okText, const std::string& cancelText) override;
  void Confirmation(Sprite* icon, const std::string& header, const std::string& text, DialogAction ok,
                    DialogAction cancel, const std::string& okText, const std::string& cancelText) override;
  void Confirmation(const std::string& header, const std::string& text, DialogAction ok, DialogAction cancel,
                    DialogAction alt, const std::string& okText, const std::string& cancelText,
                    const std::string& altText) override;
  void Confirmation(Sprite* icon, const std::string& header, const std::string& text, DialogAction ok,
                    DialogAction cancel, DialogAction alt, const std::string& okText, const std::string& cancelText,
                    const std::string& altText) override;
  void Prompt(const std::string& header, const std::string& text, PromptAction ok, PromptAction cancel,
              const std::string& okText, const std::string& cancelText) override;
  void Prompt(Sprite* icon, const std::string& header, const std::string& text, PromptAction ok,
              PromptAction cancel, const std::string& okText, const std::string& cancelText) override;
  void Dialog(const std::string& header, VornEngine::Transform* content, DialogAction ok, const std::string& okText,
              DialogAction cancel, const std::string& cancelText, bool canResize, float minWidth,
              float minHeight) override;
  void Dialog(Sprite* icon, const std::string& header, VornEngine::Transform* content, DialogAction ok, const std::string& okText,
              DialogAction cancel, const std::string& cancelText, bool canResize, float minWidth,
              float minHeight) override;
  void Dialog(const std::string& header, VornEngine::Transform* content, DialogAction ok, const std::string& okText,
              DialogAction cancel, const std::string& cancelText, float minWidth, float minHeight,
              float preferredWidth, float preferredHeight, bool canResize) override;
  void Dialog(Sprite* icon, const std::string& header, VornEngine::Transform* content, DialogAction ok, const std::string& okText,
              DialogAction cancel, const std::string& cancelText, float minWidth, float minHeight,
              float preferredWidth, float preferredHeight, bool canResize) override;

  // ---- Window placement and headers ----
  void CopyTransform(VornEngine::Transform* targetContent, VornEngine::Transform* sourceContent) override;
  void SetTransform(VornEngine::Transform* content, VornEngine::Vector2 anchoredPosition, VornEngine::Vector2 anchorMin,
                    VornEngine::Vector2 anchorMax, VornEngine::Vector2 sizeDelta) override;
  std::string GetHeaderText(VornEngine::Transform* content) override;
  void SetHeaderText(VornEngine::Transform* content, const std::string& headerText) override;
  Sprite* GetHeaderIcon(VornEngine::Transform* content) override;
  void SetHeaderIcon(VornEngine::Transform* content, Sprite* icon) override;
  void ForceLayoutUpdate() override;

  // ---- Named layouts ----
  std::string DefaultPersistentLayoutName() const override { return "Persistent_Layout"; }
  bool LayoutExist(const std::string& name) override;
  void SaveLayout(const std::string& name) override;
  Layout GetLayout(const std::string& name, UIControls::Tab* tabPrefab) override;
  void LoadLayout(const std::string& name, UIControls::Tab* tabPrefab) override;
  void DeleteLayout(const std::string& name) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // The registration under the lower-cased name, or none.
  const QvCommon::CustomWindowDescriptor* FindRegistration(const std::string& key) const;
  // The workspace, made from this manager's parts when there is none yet; none without a dock panel.
  Workspace* EnsureWorkspace();

  // ---- Pointer routing (WindowManagerRouting.cpp) ----
  // One pass per input update.
  void RoutePointer();
  void EnableOrDisableRaycasts();
  // Another window than the two lies above the tested one and holds the pointer.
  bool IsOverlapped(QvCommon::RuntimeWindow* testWindow, QvCommon::RuntimeWindow* exceptWindow) const;
  // The pointer lies in the drag rectangle of the active window's region.
  bool IsPointerInActiveRegion(QvCommon::RuntimeWindow* activeWindow) const;

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<QvCommon::IQvEInputModule> m_inputModule;
  VornEngine::Ref<Workspace> m_activeWorkspace;
  QvCommon::QvEEvent<IWindowManager*> m_afterLayout;
  QvCommon::QvEEvent<VornEngine::Transform*> m_windowCreated;
  QvCommon::QvEEvent<VornEngine::Transform*> m_windowDestroyed;
  std::vector<VornEngine::ScopedConnection> m_workspaceConnections;
  VornEngine::ScopedConnection m_inputModuleUpdate;
  // The last rounded-up magnitude of the scroll axis.
  float m_zAxis = 0.0f;
  // Skip the next routing pass.
  bool m_skipUpdate = false;
  // Lower-cased type name to registration, compared exactly.
  std::unordered_map<std::string, QvCommon::CustomWindowDescriptor> m_typeToCustomWindow;
  std::vector<VornEngine::UI::RaycastResult> m_hits;
};

}  // namespace Arbelt::DaRevadi
