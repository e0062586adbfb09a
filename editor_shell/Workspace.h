#pragma once
// The layout host behind the window manager: it owns the dock panel, the tool strip and the four bars, knows which
// window contents exist and of which type, builds a dock layout from a layout tree and captures it back, keeps
// named layouts through the layout storage, creates, places, activates and destroys windows within each type's
// limit, and opens dialogs, message boxes and prompts. It keeps windows consistent when the dock panel reports tab
// and region changes. Definitions: WorkspaceLayout.cpp (layouts, bars, dock events), WorkspaceWindows.cpp (single
// windows), WorkspaceDialogs.cpp (dialogs).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IInput.h"
#include "core/ILocalization.h"
#include "core/IQvE.h"
#include "core/IUIRaycaster.h"
#include "core/InterfaceRef.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/PromptDialogArgs.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/LayoutInfo.h"
#include "view_models/base/ILayoutStorageModel.h"

namespace Arbelt::DaRevadi {

class Workspace : public VornEngine::ScriptBehaviour {
 public:
  using Layout = QvCommon::IWindowManager::Layout;
  using LayoutBuilder = QvCommon::IWindowManager::LayoutBuilder;
  using DialogAction = QvCommon::IWindowManager::DialogAction;
  using Descriptor = std::shared_ptr<QvCommon::WindowDescriptor>;

  Workspace() = default;
  // Copies the parts; the windows, the services and the subscriptions are the copy's own.
  Workspace& operator=(const Workspace& other);

  // ---- Events ----
  VornEngine::Event<Workspace*> AfterLayout;
  // The window's content transform.
  VornEngine::Event<VornEngine::Transform*> WindowCreated;
  VornEngine::Event<VornEngine::Transform*> WindowDestroyed;
  // The window manager skips its next routing pass.
  VornEngine::Event<> DeferUpdate;

  // ---- Parts (the window manager fills them before Init) ----
  UIControls::DialogManager* DialogManager() const { return m_dialogManager.Get(); }
  void SetDialogManager(UIControls::DialogManager* value) { m_dialogManager = value; }
  // The template of the prompt's content: a rectangle whose object carries the input view model.
  VornEngine::Transform* InputDialog() const { return m_inputDialog.Get(); }
  void SetInputDialog(VornEngine::Transform* value) { m_inputDialog = value; }
  UIControls::DockPanel* DockPanel() const { return m_dockPanel.Get(); }
  void SetDockPanel(UIControls::DockPanel* value) { m_dockPanel = value; }
  VornEngine::Transform* ComponentsRoot() const { return m_componentsRoot.Get(); }
  void SetComponentsRoot(VornEngine::Transform* value) { m_componentsRoot = value; }
  VornEngine::UI::RectTransform* ToolsRoot() const { return m_toolsRoot.Get(); }
  void SetToolsRoot(VornEngine::UI::RectTransform* value) { m_toolsRoot = value; }
  VornEngine::UI::RectTransform* TopBar() const { return m_topBar.Get(); }
  void SetTopBar(VornEngine::UI::RectTransform* value) { m_topBar = value; }
  VornEngine::UI::RectTransform* BottomBar() const { return m_bottomBar.Get(); }
  void SetBottomBar(VornEngine::UI::RectTransform* value) { m_bottomBar = value; }
  VornEngine::UI::RectTransform* LeftBar() const { return m_leftBar.Get(); }
  void SetLeftBar(VornEngine::UI::RectTransform* value) { m_leftBar = value; }
  VornEngine::UI::RectTransform* RightBar() const { return m_rightBar.Get(); }
  void SetRightBar(VornEngine::UI::RectTransform* value) { m_rightBar = value; }

  // The pointer is over the active window's region and the other windows' raycasts are off.
  bool IsPointerOverActiveWindow() const { return m_isPointerOverActiveWindow; }
  void SetIsPointerOverActiveWindow(bool value) { m_isPointerOverActiveWindow = value; }
  // The editor's; none without an editor.
  const QvCommon::RuntimeWindowArray* Windows() const;
  QvCommon::IInput* Input() const;
  QvCommon::IUIRaycaster* Raycaster() const;

  // Resolves the services and subscribes to the dock panel and the dialog manager; safe to repeat.
  void Init();

  // ---- Layouts (WorkspaceLayout.cpp) ----
  void SetDefaultLayout();
  // Tears the layout down and builds the builder's tree, at the end of the frame when regions were split.
  void SetLayout(LayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType);
  // False until the first SetLayout, which the window manager makes with the default layout at its first frame.
  bool IsLayoutSet() const { return m_isLayoutSet; }
  void OverrideDefaultLayout(LayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType);
  Layout GetLayout();
  bool ValidateLayout(const Layout& layout);
  Layout CreateLayoutInfo(VornEngine::Transform* content, UIControls::Tab* tabPrefab, const std::string& args,
                          const std::string& header, VornEngine::Sprite* icon);
  Layout CreateLayoutInfo(VornEngine::Transform* content, UIControls::Tab* tabPrefab, const std::string& header,
                          VornEngine::Sprite* icon);
  Layout CreateLayoutInfo(VornEngine::Transform* content, const std::string& header, VornEngine::Sprite* icon);
  bool LayoutExist(const std::string& name);
  void SaveLayout(const std::string& name);
  Layout GetLayout(const std::string& name, UIControls::Tab* tabPrefab);
  void LoadLayout(const std::string& name, UIControls::Tab* tabPrefab);
  void DeleteLayout(const std::string& name);
  void SetTools(VornEngine::Transform* tools);
  void SetLeftBar(VornEngine::Transform* bar) { SetContent(m_leftBar.Get(), bar); }
  void SetRightBar(VornEngine::Transform* bar) { SetContent(m_rightBar.Get(), bar); }
  void SetTopBar(VornEngine::Transform* bar) { SetContent(m_topBar.Get(), bar); }
  void SetBottomBar(VornEngine::Transform* bar) { SetContent(m_bottomBar.Get(), bar); }
  // Replaces the root's children by the content, stretched over it.
  void SetContent(VornEngine::Transform* root, VornEngine::Transform* content);
  // Nothing while a layout is torn down or built.
  void ForceLayoutUpdate();

  // ---- Windows (WorkspaceWindows.cpp) ----
  VornEngine::Transform* CreateWindow(const std::string& windowTypeName, Descriptor& wd,
                                      VornEngine::SceneObject*& content, bool& isDialog);
  VornEngine::Transform* CreateWindow(const std::string& windowTypeName, bool isFree,
                                      UIControls::RegionSplitType splitType, float flexibleSize,
                                      VornEngine::Transform* parentWindow);
  VornEngine::Transform* CreateWindow(const std::string& windowTypeName, bool isFree,
                                      UIControls::RegionSplitType splitType, float flexibleSize,
                                      VornEngine::Transform* parentWindow, UIControls::Dialog*& dialog);
  VornEngine::Transform* CreatePopup(const std::string& windowTypeName, VornEngine::Vector2 position, bool canResize,
                                     float minWidth, float minHeight);
  VornEngine::Transform* CreatePopup(const std::string& windowTypeName, bool canResize, float minWidth,
                                     float minHeight) {
    return CreatePopup(windowTypeName, VornEngine::Vector2{0, 0}, canResize, minWidth, minHeight);
  }
  VornEngine::Transform* CreateDropdown(const std::string& windowTypeName, VornEngine::UI::RectTransform* anchor,
                                        bool canResize, float minWidth, float minHeight);
  bool ActivateWindow(VornEngine::Transform* content);
  bool ActivateWindow(const std::string& windowTypeName);
  bool IsActive(VornEngine::Transform* content) const;
  bool IsActive(const std::string& windowTypeName) const;
  VornEngine::Transform* GetWindow(const std::string& windowTypeName) const;
  std::vector<VornEngine::Transform*> GetWindows() const;
  std::vector<VornEngine::Transform*> GetWindows(const std::string& windowTypeName) const;
  std::string GetWindowTypeName(VornEngine::Transform* content) const;
  std::vector<VornEngine::Transform*> GetComponents(VornEngine::Transform* content) const;
  VornEngine::Transform* FindPointerOverWindow(QvCommon::RuntimeWindow* exceptWindow) const;
  bool IsPointerOver(QvCommon::RuntimeWindow* window) const;
  void DestroyWindow(VornEngine::Transform* content);
  void DestroyWindowsOfType(const std::string& windowTypeName);
  void SetWindowArgs(VornEngine::Transform* content, const std::string& args);
  std::string GetHeaderText(VornEngine::Transform* content) const;
  void SetHeaderText(VornEngine::Transform* content, const std::string& headerText);
  VornEngine::Sprite* GetHeaderIcon(VornEngine::Transform* content) const;
  void SetHeaderIcon(VornEngine::Transform* content, VornEngine::Sprite* icon);
  void CopyTransform(VornEngine::Transform* targetContent, VornEngine::Transform* sourceContent);
  void SetTransform(VornEngine::Transform* content, VornEngine::Vector2 anchoredPosition,
                    VornEngine::Vector2 anchorMin, VornEngine::Vector2 anchorMax, VornEngine::Vector2 sizeDelta);
  bool ScreenPointToLocalPointInRectangle(VornEngine::UI::RectTransform* rectTransform,
                                          VornEngine::Vector2 screenPoint, VornEngine::Vector2& position) const;

  // ---- Dialogs (WorkspaceDialogs.cpp) ----
  bool IsDialogOpened() const { return m_dialogManager && m_dialogManager->IsDialogOpened(); }
  VornEngine::Transform* CreateDialogWindow(const std::string& windowTypeName, const std::string& header,
                                            DialogAction okAction, DialogAction cancelAction, float minWidth,
                                            float minHeight, float preferredWidth, float preferredHeight,
                                            bool canResize);
  void DestroyDialogWindow();
  void MessageBox(VornEngine::Sprite* icon, const std::string& header, const std::string& text, DialogAction ok);
  void Confirmation(VornEngine::Sprite* icon, const std::string& header, const std::string& text, DialogAction ok,
                    DialogAction cancel, const std::string& okText, const std::string& cancelText);
  void Confirmation(VornEngine::Sprite* icon, const std::string& header, const std::string& text, DialogAction ok,
                    DialogAction cancel, DialogAction alt, const std::string& okText, const std::string& cancelText,
                    const std::string& altText);
  virtual void Prompt(VornEngine::Sprite* icon, const std::string& header, const std::string& text,
                      PromptDialogArgs::Action ok, PromptDialogArgs::Action cancel, const std::string& okText,
                      const std::string& cancelText);
  // Preferred sizes below 0 take the content rectangle's size, or the minimum for content without one.
  void Dialog(VornEngine::Sprite* icon, const std::string& header, VornEngine::Transform* content, DialogAction ok,
              const std::string& okText, DialogAction cancel, const std::string& cancelText, float minWidth,
              float minHeight, float preferredWidth, float preferredHeight, bool canResize);

 protected:
  void OnDestroy() override;

 private:
  // ---- Layouts ----
  // Closes every tab of the root region and every free region; false when that failed.
  bool TearDownLayout();
  VornEngine::Routine BuildLayout(LayoutBuilder buildLayoutCallback, std::string activateWindowOfType,
                                  bool waitForEndOfFrame);
  void EnableRaycastsAndResize();
  void FillLayout(UIControls::LayoutInfo& node, UIControls::Region& region);
  void FillLeaf(UIControls::LayoutInfo& node, VornEngine::Transform* content, const UIControls::Region& region);
  void StartDeferredLayoutUpdate();
  VornEngine::Routine DeferredLayoutUpdate();

  // ---- Dock events ----
  void Subscribe();
  void OnTabActivated(UIControls::Region* region, VornEngine::Transform* content);
  void OnTabDeactivated(UIControls::Region* region, VornEngine::Transform* content);
  void OnTabClosed(UIControls::Region* region, VornEngine::Transform* content);
  void OnRegionEnabled(UIControls::Region* region);
  void OnRegionDisabled(UIControls::Region* region);
  void OnRegionMaximized(UIControls::Region* region, bool maximized);
  void OnRegionDepthChanged(UIControls::Region* region, int depth);
  void SetExtraObjectsActive(VornEngine::Transform* content, bool active);

  // ---- Windows ----
  void ActivateContent(const QvCommon::WindowDescriptor& descriptor, VornEngine::SceneObject* content);
  UIControls::Tab* CreateTab(const QvCommon::WindowDescriptor& descriptor);
  VornEngine::UI::Canvas* ForegroundCanvas() const;
  bool PointerInside(VornEngine::UI::RectTransform* rect) const;
  // Forgets a destroyed content and its extra objects, then brings the layout up to date.
  void OnContentDestroyed(VornEngine::Transform* content);

  // ---- Dialogs ----
  void OnDialogCreated(UIControls::Dialog* dialog);
  void OnDialogDestroyed(UIControls::Dialog* dialog);
  void SetBarsBlockRaycasts(bool value);
  std::string OkText() const;
  std::string CancelText() const;
  // Logs that the operation needs a dialog manager; false without one.
  bool RequireDialogManager(const char* operation) const;

  VornEngine::Ref<UIControls::DialogManager> m_dialogManager;
  VornEngine::Ref<VornEngine::Transform> m_inputDialog;
  VornEngine::Ref<UIControls::DockPanel> m_dockPanel;
  VornEngine::Ref<VornEngine::Transform> m_componentsRoot;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_toolsRoot;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_topBar;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_bottomBar;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_leftBar;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_rightBar;
  bool m_isPointerOverActiveWindow = true;
  std::unordered_map<VornEngine::Ref<VornEngine::Transform>, std::string> m_windowToType;
  // Lower-cased type to its contents in creation order; no empty lists are kept.
  std::unordered_map<std::string, std::vector<VornEngine::Ref<VornEngine::Transform>>> m_windows;
  // The types in the order their first window was made, so every query walks the windows in one order.
  std::vector<std::string> m_typeOrder;
  std::unordered_map<VornEngine::Ref<VornEngine::Transform>, std::vector<VornEngine::Ref<VornEngine::Transform>>>
      m_extraComponents;
  LayoutBuilder m_overrideLayoutCallback;
  std::string m_activateWindowOfType;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_windowManager;
  QvCommon::InterfaceRef<Models::ILayoutStorageModel> m_layoutStorage;
  bool m_lockUpdateLayout = false;
  bool m_isLayoutSet = false;
  bool m_isTabDragInProgress = false;
  int m_lastTabActionID = -1;
  VornEngine::RoutineHandle m_coForceUpdateLayout;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::DaRevadi
