/*
 * Stands in for the window manager behind code under test, turning requests into data that a test
 * reads afterwards. A test fills the public fields with the windows that should exist and then
 * runs its code: lookups by window type answer from those fields, and recorded requests append to
 * public lists. Message boxes and confirmations also leave their actions in one shared button set,
 * which the next box replaces, while a content dialog keeps its OK action in its own record. An
 * action runs when the test calls Press or PressDialogOk, so a dialog has to be shown before it is
 * answered.
 */
#pragma once
// A window manager for tests: it lists the windows it is given by type, records the window types registered with it
// and the windows and layouts it is asked to create, activate and lay out, keeps the components root it is given
// and creates nothing. Message boxes, confirmations and content dialogs are recorded and left open, so a test reads
// what the user was told and answers with Press or PressDialogOk. The operations no test looks at answer nothing.

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor_shell/IWindowManager.h"
#include "platform/engine/Ref.h"
#include "ui_controls/DialogCancelArgs.h"

namespace Arbelt::QvCommon::Testing {

class RecordingWindowManager : public IWindowManager {
 public:
  QvEEvent<VornEngine::Transform*>& WindowCreated() override { return m_created; }
  QvEEvent<VornEngine::Transform*>& WindowDestroyed() override { return m_destroyed; }
  QvEEvent<IWindowManager*>& AfterLayout() override { return m_afterLayout; }
  bool IsDialogOpened() const override { return dialogOpened; }
  // Set by the test. Showing a message box, confirmation or content dialog here leaves it
  // unchanged, so a test of code that checks IsDialogOpened has to set it itself.
  bool dialogOpened = false;
  VornEngine::UI::RectTransform* PopupRoot() const override { return nullptr; }
  VornEngine::Transform* ComponentsRoot() const override { return componentsRoot.Get(); }
  DaRevadi::Workspace* ActiveWorkspace() const override { return nullptr; }
  void SetActiveWorkspace(DaRevadi::Workspace*) override {}
  Layout CreateLayoutInfo(const std::string&) override { return nullptr; }
  Layout CreateLayoutInfo(const std::string&, const std::string&) override { return nullptr; }
  Layout CreateLayoutInfo(VornEngine::Transform*, const WindowDescriptor&) override { return nullptr; }
  Layout CreateLayoutInfo(VornEngine::Transform*, const std::string&, VornEngine::Sprite*) override { return nullptr; }
  bool ValidateLayout(const Layout&) override { return false; }
  void OverrideDefaultLayout(LayoutBuilder, const std::string&) override {}
  void SetDefaultLayout() override { ++defaultLayouts; }
  void SetLayout(PlainLayoutBuilder, const std::string&) override {}
  void SetLayout(LayoutBuilder, const std::string&) override {}
  Layout GetLayout() override { return nullptr; }
  void SetTools(VornEngine::Transform*) override {}
  void SetLeftBar(VornEngine::Transform*) override {}
  void SetRightBar(VornEngine::Transform*) override {}
  void SetTopBar(VornEngine::Transform*) override {}
  void SetBottomBar(VornEngine::Transform*) override {}
  std::string GetWindowTypeName(VornEngine::Transform*) override { return {}; }
  // Answers an empty list even when sceneWindows or otherWindows are filled; the overload that
  // takes a type name is the one that reads them.
  std::vector<VornEngine::Transform*> GetWindows() override { return {}; }
  std::vector<VornEngine::Transform*> GetComponents(VornEngine::Transform*) override { return {}; }
  bool IsActive(VornEngine::Transform*) override { return false; }
  VornEngine::Transform* FindPointerOverWindow(RuntimeWindow*) override { return nullptr; }
  // The overloads that take a descriptor leave their reference parameters as the caller passed
  // them, so a caller that reads them after the null return sees its own initial values. They add
  // nothing to createRequests.
  VornEngine::Transform* CreateWindow(const std::string&, std::shared_ptr<WindowDescriptor>&) override {
    return nullptr;
  }
  VornEngine::Transform* CreateWindow(const std::string&, std::shared_ptr<WindowDescriptor>&, bool&) override {
    return nullptr;
  }
  VornEngine::Transform* CreateWindow(const std::string&, std::shared_ptr<WindowDescriptor>&, VornEngine::SceneObject*&,
                                      bool&) override {
    return nullptr;
  }
  VornEngine::Transform* CreatePopup(const std::string&, bool, float, float) override { return nullptr; }
  bool ScreenPointToLocalPointInRectangle(VornEngine::UI::RectTransform*, VornEngine::Vector2,
                                          VornEngine::Vector2&) override {
    return false;
  }
  VornEngine::Transform* CreatePopup(const std::string&, VornEngine::Vector2, bool, float, float) override {
    return nullptr;
  }
  VornEngine::Transform* CreateDropdown(const std::string&, VornEngine::UI::RectTransform*, bool, float,
                                        float) override {
    return nullptr;
  }
  void SetWindowArgs(VornEngine::Transform*, const std::string&) override {}
  void DestroyWindow(VornEngine::Transform*) override {}
  void DestroyWindowsOfType(const std::string&) override {}
  VornEngine::Transform* CreateDialogWindow(const std::string&, const std::string&, DialogAction, DialogAction, bool,
                                            float, float) override {
    return nullptr;
  }
  VornEngine::Transform* CreateDialogWindow(const std::string&, const std::string&, DialogAction, DialogAction, float,
                                            float, float, float, bool) override {
    return nullptr;
  }
  void DestroyDialogWindow() override {}
  // Records one row {header, text} and makes the OK action the whole button set: afterwards
  // Press(0) runs it and Press(1) returns false. The actions of an earlier box are gone, though
  // its row stays in its list.
  void MessageBox(const std::string& header, const std::string& text, DialogAction ok) override {
    messages.push_back({header, text});
    m_buttons = {std::move(ok)};
  }
  void MessageBox(VornEngine::Sprite*, const std::string& header, const std::string& text, DialogAction ok) override {
    MessageBox(header, text, std::move(ok));
  }
  // Records a row of four texts, so asked.back()[2] is the OK caption and asked.back()[3] the
  // Cancel caption. The order of the actions below, OK then Cancel, is what gives Press its
  // indices 0 and 1.
  void Confirmation(const std::string& header, const std::string& text, DialogAction ok, DialogAction cancel,
                    const std::string& okText, const std::string& cancelText) override {
    asked.push_back({header, text, okText, cancelText});
    m_buttons = {std::move(ok), std::move(cancel)};
  }
  void Confirmation(VornEngine::Sprite*, const std::string& header, const std::string& text, DialogAction ok,
                    DialogAction cancel, const std::string& okText, const std::string& cancelText) override {
    Confirmation(header, text, std::move(ok), std::move(cancel), okText, cancelText);
  }
  // A third button makes the row five texts long, with altText at index 4, and lets Press(2)
  // succeed. Both confirmation forms share the asked list, so the row length tells which one was
  // used.
  void Confirmation(const std::string& header, const std::string& text, DialogAction ok, DialogAction cancel,
                    DialogAction alt, const std::string& okText, const std::string& cancelText,
                    const std::string& altText) override {
    asked.push_back({header, text, okText, cancelText, altText});
    m_buttons = {std::move(ok), std::move(cancel), std::move(alt)};
  }
  void Confirmation(VornEngine::Sprite*, const std::string& header, const std::string& text, DialogAction ok,
                    DialogAction cancel, DialogAction alt, const std::string& okText, const std::string& cancelText,
                    const std::string& altText) override {
    Confirmation(header, text, std::move(ok), std::move(cancel), std::move(alt), okText, cancelText, altText);
  }
  // Presses a button of the last message box or confirmation shown: 0 OK, 1 Cancel, 2 the third. False when it has
  // no such button. The action is copied first, since it may show the next dialog.
  bool Press(std::size_t button) {
    // With nothing shown yet the set is empty and any index is refused.
    if (button >= m_buttons.size()) return false;
    const DialogAction action = m_buttons[button];
    UIControls::DialogCancelArgs args;
    // A button without an action still counts as pressed: the call is skipped and Press returns
    // true. Whatever the action writes to args is dropped, unlike in PressDialogOk. The set stays
    // in place unless the action shows another box, so the same button can be pressed twice.
    if (action) action(nullptr, args);
    return true;
  }
  // Prompts are dropped together with their actions, so after one Press still answers the box
  // shown before it.
  void Prompt(const std::string&, const std::string&, PromptAction, PromptAction, const std::string&,
              const std::string&) override {}
  void Prompt(VornEngine::Sprite*, const std::string&, const std::string&, PromptAction, PromptAction,
              const std::string&, const std::string&) override {}
  // A content dialog, recorded with its sizes (a short form's preferred size 0) and left open; PressDialogOk answers.
  struct ShownDialog {
    // The field order matters: the Dialog overloads fill this struct by position, so moving or
    // inserting a field means changing both push_back calls.
    std::string header, okText, cancelText;
    VornEngine::Ref<VornEngine::Transform> content;
    DialogAction ok;
    bool canResize = false;
    float minWidth = 0, minHeight = 0, preferredWidth = 0, preferredHeight = 0;
  };
  // The cancel action is ignored and just its caption kept, so a test can answer with OK but not
  // with Cancel. The record below names eight fields, which leaves preferredWidth and
  // preferredHeight at 0.
  void Dialog(const std::string& header, VornEngine::Transform* content, DialogAction ok, const std::string& okText,
              DialogAction, const std::string& cancelText, bool canResize, float minWidth, float minHeight) override {
    contentDialogs.push_back({header, okText, cancelText, VornEngine::Ref<VornEngine::Transform>(content),
                              std::move(ok), canResize, minWidth, minHeight});
  }
  void Dialog(VornEngine::Sprite*, const std::string& header, VornEngine::Transform* content, DialogAction ok,
              const std::string& okText, DialogAction cancel, const std::string& cancelText, bool canResize,
              float minWidth, float minHeight) override {
    Dialog(header, content, std::move(ok), okText, std::move(cancel), cancelText, canResize, minWidth, minHeight);
  }
  // The long form takes canResize last, after the four sizes, while the record keeps it before
  // them, so the initialiser below puts it back in place. In a call, bool and float convert into
  // each other without an error, so check the argument order when adding a caller.
  void Dialog(const std::string& header, VornEngine::Transform* content, DialogAction ok, const std::string& okText,
              DialogAction, const std::string& cancelText, float minWidth, float minHeight, float preferredWidth,
              float preferredHeight, bool canResize) override {
    contentDialogs.push_back({header, okText, cancelText, VornEngine::Ref<VornEngine::Transform>(content),
                              std::move(ok), canResize, minWidth, minHeight, preferredWidth, preferredHeight});
  }
  void Dialog(VornEngine::Sprite*, const std::string& header, VornEngine::Transform* content, DialogAction ok,
              const std::string& okText, DialogAction cancel, const std::string& cancelText, float minWidth,
              float minHeight, float preferredWidth, float preferredHeight, bool canResize) override {
    Dialog(header, content, std::move(ok), okText, std::move(cancel), cancelText, minWidth, minHeight,
           preferredWidth, preferredHeight, canResize);
  }
  // Presses OK of the last content dialog; true when its action kept the dialog open.
  bool PressDialogOk() {
    // Needs at least one recorded dialog, since back() on an empty vector is undefined. The action
    // is copied because it may show another dialog, and growing contentDialogs could move the
    // record it is stored in.
    const DialogAction action = contentDialogs.back().ok;
    UIControls::DialogCancelArgs args;
    if (action) action(nullptr, args);
    return args.Cancel;
  }
  std::vector<ShownDialog> contentDialogs;
  void CopyTransform(VornEngine::Transform*, VornEngine::Transform*) override {}
  void SetTransform(VornEngine::Transform*, VornEngine::Vector2, VornEngine::Vector2, VornEngine::Vector2,
                    VornEngine::Vector2) override {}
  std::string GetHeaderText(VornEngine::Transform*) override { return {}; }
  void SetHeaderText(VornEngine::Transform*, const std::string&) override {}
  VornEngine::Sprite* GetHeaderIcon(VornEngine::Transform*) override { return nullptr; }
  void SetHeaderIcon(VornEngine::Transform*, VornEngine::Sprite*) override {}
  void ForceLayoutUpdate() override {}
  std::string DefaultPersistentLayoutName() const override { return "Persistent_Layout"; }
  bool LayoutExist(const std::string&) override { return false; }
  void SaveLayout(const std::string&) override {}
  Layout GetLayout(const std::string&, UIControls::Tab*) override { return nullptr; }
  void LoadLayout(const std::string&, UIControls::Tab*) override {}
  void DeleteLayout(const std::string&) override {}
  void OverrideWindow(const std::string&, std::shared_ptr<WindowDescriptor>) override {}
  void OverrideWindow(const std::string&, VornEngine::SceneObject*) override {}
  void OverrideTools(VornEngine::Transform*) override {}
  bool IsWindowRegistered(const std::string& windowTypeName) override {
    return std::find(registered.begin(), registered.end(), windowTypeName) != registered.end();
  }
  // Accepts any descriptor, including one whose type name is already registered, which is then
  // listed twice. Just the name is kept, so GetWindowDescriptor still answers null for it.
  bool RegisterWindow(const CustomWindowDescriptor& descriptor) override {
    registered.push_back(descriptor.TypeName);
    return true;
  }
  std::shared_ptr<WindowDescriptor> GetWindowDescriptor(const std::string&, bool& isDialog) override {
    isDialog = false;
    return nullptr;
  }
  VornEngine::Transform* GetWindow(const std::string& windowTypeName) override {
    std::vector<VornEngine::Transform*> windows = GetWindows(windowTypeName);
    return windows.empty() ? nullptr : windows.front();
  }
  // "Scene" is answered from sceneWindows before the map is searched, so a "Scene" entry in
  // otherWindows would not be seen. The result is a copy, and changing it leaves the fields as
  // they were.
  std::vector<VornEngine::Transform*> GetWindows(const std::string& windowTypeName) override {
    if (windowTypeName == "Scene") return sceneWindows;
    auto found = otherWindows.find(windowTypeName);
    return found == otherWindows.end() ? std::vector<VornEngine::Transform*>{} : found->second;
  }
  bool Exists(const std::string& windowTypeName) override { return GetWindow(windowTypeName) != nullptr; }
  bool IsActive(const std::string& windowTypeName) override { return windowTypeName == activeType; }
  // Records the type before checking it, so failed attempts are listed too. activeType is not
  // changed: after a successful call IsActive still compares with what the test put there.
  bool ActivateWindow(const std::string& windowTypeName) override {
    activatedTypes.push_back(windowTypeName);
    return Exists(windowTypeName);
  }
  bool ActivateWindow(VornEngine::Transform* content) override {
    activatedWindows.push_back(content);
    return content != nullptr;
  }
  // Records the type name alone and returns null, so code under test goes on as though no window
  // was made, and Exists keeps its answer for that type.
  VornEngine::Transform* CreateWindow(const std::string& windowTypeName, bool, UIControls::RegionSplitType, float,
                                      VornEngine::Transform*) override {
    createRequests.push_back(windowTypeName);
    return nullptr;
  }

  std::vector<VornEngine::Transform*> sceneWindows;
  std::map<std::string, std::vector<VornEngine::Transform*>> otherWindows;
  std::string activeType;
  std::vector<std::string> registered;
  std::vector<std::string> createRequests;
  std::vector<std::string> activatedTypes;
  std::vector<VornEngine::Transform*> activatedWindows;
  int defaultLayouts = 0;
  VornEngine::Ref<VornEngine::Transform> componentsRoot;
  // Message boxes as {header, text}; confirmations as {header, text, the button texts}.
  std::vector<std::vector<std::string>> messages, asked;

 private:
  QvEEvent<VornEngine::Transform*> m_created;
  QvEEvent<VornEngine::Transform*> m_destroyed;
  QvEEvent<IWindowManager*> m_afterLayout;
  // The position is the button number Press takes. MessageBox and Confirmation assign the whole
  // vector, so its size is the button count of the latest box.
  std::vector<DialogAction> m_buttons;
};

}  // namespace Arbelt::QvCommon::Testing
