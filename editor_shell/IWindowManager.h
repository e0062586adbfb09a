#pragma once
// The editor's window manager: window types by name, the open windows, their creation, activation and layout,
// dialogs, and named layouts. Names are taken in any letter case. Out values are reference parameters.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/QvEEvent.h"
#include "editor_shell/PromptDialogArgs.h"
#include "editor_shell/WindowDescriptor.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/RegionSplitType.h"

namespace Arbelt::DaRevadi {
class Workspace;
}

namespace Arbelt::QvCommon {

class RuntimeWindow;

class IWindowManager {
 public:
  using Layout = std::shared_ptr<UIControls::LayoutInfo>;
  using LayoutBuilder = std::function<Layout(IWindowManager*)>;
  using PlainLayoutBuilder = std::function<Layout()>;
  using DialogAction = UIControls::Dialog::DialogAction;
  using PromptAction = DaRevadi::PromptDialogArgs::Action;

  virtual ~IWindowManager() = default;

  // ---- Roots ----
  // A dialog is open over the windows.
  virtual bool IsDialogOpened() const = 0;
  // The dock panel's layer of free regions.
  virtual VornEngine::UI::RectTransform* PopupRoot() const = 0;
  // The transform under which windows keep their scene objects that are no interface elements.
  virtual VornEngine::Transform* ComponentsRoot() const = 0;

  // ---- Events ----
  virtual QvEEvent<IWindowManager*>& AfterLayout() = 0;
  // The window's content transform.
  virtual QvEEvent<VornEngine::Transform*>& WindowCreated() = 0;
  virtual QvEEvent<VornEngine::Transform*>& WindowDestroyed() = 0;

  virtual DaRevadi::Workspace* ActiveWorkspace() const = 0;
  virtual void SetActiveWorkspace(DaRevadi::Workspace* workspace) = 0;

  // ---- Layouts ----
  // A leaf with a new window of the type; ArgumentException when the type is not registered.
  virtual Layout CreateLayoutInfo(const std::string& windowTypeName) = 0;
  virtual Layout CreateLayoutInfo(const std::string& windowTypeName, const std::string& args) = 0;
  virtual Layout CreateLayoutInfo(VornEngine::Transform* content, const WindowDescriptor& descriptor) = 0;
  virtual Layout CreateLayoutInfo(VornEngine::Transform* content, const std::string& header,
                                  VornEngine::Sprite* icon) = 0;
  virtual bool ValidateLayout(const Layout& layout) = 0;
  // The builder SetDefaultLayout uses from now on, and the type of the window it activates.
  virtual void OverrideDefaultLayout(LayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) = 0;
  // Lays the default layout out again.
  virtual void SetDefaultLayout() = 0;
  virtual void SetLayout(PlainLayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) = 0;
  virtual void SetLayout(LayoutBuilder buildLayoutCallback, const std::string& activateWindowOfType) = 0;
  // The current layout, holding the live contents.
  virtual Layout GetLayout() = 0;

  // ---- Registry ----
  // Replaces the descriptor of a registered or built-in type; an unknown name changes nothing.
  virtual void OverrideWindow(const std::string& windowTypeName, std::shared_ptr<WindowDescriptor> descriptor) = 0;
  // The same with a descriptor of one window from the content template.
  virtual void OverrideWindow(const std::string& windowTypeName, VornEngine::SceneObject* contentPrefab) = 0;
  // The tool strip's content template; none clears it.
  virtual void OverrideTools(VornEngine::Transform* toolsPrefab) = 0;

  // ---- Bars ----
  virtual void SetTools(VornEngine::Transform* tools) = 0;
  virtual void SetLeftBar(VornEngine::Transform* bar) = 0;
  virtual void SetRightBar(VornEngine::Transform* bar) = 0;
  virtual void SetTopBar(VornEngine::Transform* bar) = 0;
  virtual void SetBottomBar(VornEngine::Transform* bar) = 0;

  virtual bool IsWindowRegistered(const std::string& windowTypeName) = 0;
  // False when the name is taken; ArgumentNullException without a descriptor or a type name.
  virtual bool RegisterWindow(const CustomWindowDescriptor& descriptor) = 0;
  // The type's descriptor, or none; isDialog tells whether its windows open as dialogs.
  virtual std::shared_ptr<WindowDescriptor> GetWindowDescriptor(const std::string& windowTypeName, bool& isDialog) = 0;

  // ---- Open windows ----
  // The lower-cased type of a window's content; empty for anything else.
  virtual std::string GetWindowTypeName(VornEngine::Transform* content) = 0;
  // The first open window of the type, or none.
  virtual VornEngine::Transform* GetWindow(const std::string& windowTypeName) = 0;
  virtual std::vector<VornEngine::Transform*> GetWindows() = 0;
  virtual std::vector<VornEngine::Transform*> GetWindows(const std::string& windowTypeName) = 0;
  // The window's objects that are no interface elements.
  virtual std::vector<VornEngine::Transform*> GetComponents(VornEngine::Transform* content) = 0;
  virtual bool Exists(const std::string& windowTypeName) = 0;
  // A window of the type is the active one.
  virtual bool IsActive(const std::string& windowTypeName) = 0;
  virtual bool IsActive(VornEngine::Transform* content) = 0;
  // The shown window under the pointer other than the given one, or none.
  virtual VornEngine::Transform* FindPointerOverWindow(RuntimeWindow* exceptWindow) = 0;
  // True when a window was activated.
  virtual bool ActivateWindow(const std::string& windowTypeName) = 0;
  virtual bool ActivateWindow(VornEngine::Transform* content) = 0;

  // ---- Creating and destroying ----
  // A window's content, inactive and placed nowhere; none for an unknown type or at the type's limit.
  virtual VornEngine::Transform* CreateWindow(const std::string& windowTypeName,
                                              std::shared_ptr<WindowDescriptor>& wd) = 0;
  virtual VornEngine::Transform* CreateWindow(const std::string& windowTypeName,
                                              std::shared_ptr<WindowDescriptor>& wd, bool& isDialog) = 0;
  virtual VornEngine::Transform* CreateWindow(const std::string& windowTypeName,
                                              std::shared_ptr<WindowDescriptor>& wd,
                                              VornEngine::SceneObject*& content, bool& isDialog) = 0;
  // A window docked beside the parent window (or in the root region), floating, or as a free dialog.
  virtual VornEngine::Transform* CreateWindow(const std::string& windowTypeName, bool isFree,
                                              UIControls::RegionSplitType splitType, float flexibleSize,
                                              VornEngine::Transform* parentWindow) = 0;
  virtual VornEngine::Transform* CreatePopup(const std::string& windowTypeName, bool canResize, float minWidth,
                                             float minHeight) = 0;
  // Through the foreground canvas's camera; false when the point misses the rectangle's plane.
  virtual bool ScreenPointToLocalPointInRectangle(VornEngine::UI::RectTransform* rectTransform,
                                                  VornEngine::Vector2 screenPoint,
                                                  VornEngine::Vector2& position) = 0;
  virtual VornEngine::Transform* CreatePopup(const std::string& windowTypeName, VornEngine::Vector2 position,
                                             bool canResize, float minWidth, float minHeight) = 0;
  virtual VornEngine::Transform* CreateDropdown(const std::string& windowTypeName,
                                                VornEngine::UI::RectTransform* anchor, bool canResize,
                                                float minWidth, float minHeight) = 0;
  virtual void SetWindowArgs(VornEngine::Transform* content, const std::string& args) = 0;
  virtual void DestroyWindow(VornEngine::Transform* content) = 0;
  virtual void DestroyWindowsOfType(const std::string& windowTypeName) = 0;

  // ---- Dialogs ----
  // A window of a dialog type in a dialog; preferred sizes below 0 take the content's.
  virtual VornEngine::Transform* CreateDialogWindow(const std::string& windowTypeName, const std::string& header,
                                                    DialogAction okAction, DialogAction cancelAction,
                                                    bool canResize, float minWidth, float minHeight) = 0;
  virtual VornEngine::Transform* CreateDialogWindow(const std::string& windowTypeName, const std::string& header,
                                                    DialogAction okAction, DialogAction cancelAction,
                                                    float minWidth = 250, float minHeight = 250,
                                                    float preferredWidth = 700, float preferredHeight = 400,
                                                    bool canResize = true) = 0;
  // Closes the top dialog.
  virtual void DestroyDialogWindow() = 0;
  virtual void MessageBox(const std::string& header, const std::string& text, DialogAction ok) = 0;
  virtual void MessageBox(VornEngine::Sprite* icon, const std::string& header, const std::string& text,
                          DialogAction ok) = 0;
  virtual void Confirmation(const std::string& header, const std::string& text, DialogAction ok,
                            DialogAction cancel, const std::string& okText, const std::string& cancelText) = 0;
  virtual void Confirmation(VornEngine::Sprite* icon, const std::string& header, const std::string& text,
                            DialogAction ok, DialogAction cancel, const std::string& okText,
                            const std::string& cancelText) = 0;
  virtual void Confirmation(const std::string& header, const std::string& text, DialogAction ok,
                            DialogAction cancel, DialogAction alt, const std::string& okText,
                            const std::string& cancelText, const std::string& altText) = 0;
  virtual void Confirmation(VornEngine::Sprite* icon, const std::string& header, const std::string& text,
                            DialogAction ok, DialogAction cancel, DialogAction alt, const std::string& okText,
                            const std::string& cancelText, const std::string& altText) = 0;
  // A one-line text input; the callbacks get the text typed.
  virtual void Prompt(const std::string& header, const std::string& text, PromptAction ok, PromptAction cancel,
                      const std::string& okText, const std::string& cancelText) = 0;
  virtual void Prompt(VornEngine::Sprite* icon, const std::string& header, const std::string& text,
                      PromptAction ok, PromptAction cancel, const std::string& okText,
                      const std::string& cancelText) = 0;
  // Any content as a dialog; the short forms take the content's size as preferred.
  virtual void Dialog(const std::string& header, VornEngine::Transform* content, DialogAction ok,
                      const std::string& okText, DialogAction cancel, const std::string& cancelText,
                      bool canResize, float minWidth, float minHeight) = 0;
  virtual void Dialog(VornEngine::Sprite* icon, const std::string& header, VornEngine::Transform* content,
                      DialogAction ok, const std::string& okText, DialogAction cancel,
                      const std::string& cancelText, bool canResize, float minWidth, float minHeight) = 0;
  virtual void Dialog(const std::string& header, VornEngine::Transform* content, DialogAction ok,
                      const std::string& okText, DialogAction cancel, const std::string& cancelText,
                      float minWidth, float minHeight, float preferredWidth, float preferredHeight,
                      bool canResize) = 0;
  virtual void Dialog(VornEngine::Sprite* icon, const std::string& header, VornEngine::Transform* content,
                      DialogAction ok, const std::string& okText, DialogAction cancel,
                      const std::string& cancelText, float minWidth, float minHeight, float preferredWidth,
                      float preferredHeight, bool canResize) = 0;

  // ---- Window placement and headers ----
  virtual void CopyTransform(VornEngine::Transform* targetContent, VornEngine::Transform* sourceContent) = 0;
  virtual void SetTransform(VornEngine::Transform* content, VornEngine::Vector2 anchoredPosition,
                            VornEngine::Vector2 anchorMin, VornEngine::Vector2 anchorMax,
                            VornEngine::Vector2 sizeDelta) = 0;
  virtual std::string GetHeaderText(VornEngine::Transform* content) = 0;
  virtual void SetHeaderText(VornEngine::Transform* content, const std::string& headerText) = 0;
  virtual VornEngine::Sprite* GetHeaderIcon(VornEngine::Transform* content) = 0;
  virtual void SetHeaderIcon(VornEngine::Transform* content, VornEngine::Sprite* icon) = 0;
  virtual void ForceLayoutUpdate() = 0;

  // ---- Named layouts ----
  // "Persistent_Layout".
  virtual std::string DefaultPersistentLayoutName() const = 0;
  virtual bool LayoutExist(const std::string& name) = 0;
  virtual void SaveLayout(const std::string& name) = 0;
  virtual Layout GetLayout(const std::string& name, UIControls::Tab* tabPrefab) = 0;
  virtual void LoadLayout(const std::string& name, UIControls::Tab* tabPrefab) = 0;
  virtual void DeleteLayout(const std::string& name) = 0;
};

}  // namespace Arbelt::QvCommon
