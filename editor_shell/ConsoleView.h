#pragma once
// The Console window: the console's messages in a flat list filtered by a toggle per severity group, with a counter
// under each toggle, a clear button and a box showing the selected message with its stack trace. It binds three
// frames after it starts and then follows the console's events, scrolling along only while it shows the end. The
// messages of a frame join the list together at its late update step, the last before it is drawn, with the
// counters, and the list scrolls to its end once there if it showed the end before the frame's first change.
// The toggles, the list and the details box are required: without one the window logs an error and stays inert.

#include <optional>
#include <string>

#include "core/RuntimeWindow.h"
#include "editor_shell/ConsoleSeverity.h"
#include "editor_shell/IRuntimeConsole.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Vesk_InputField.h"
#include "platform/ui/Vesk_Text.h"
#include "ui_controls/SelectionChangedArgs.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

class ConsoleView : public QvCommon::RuntimeWindow {
 public:
  // ---- Configuration (set before the creation step) ----
  VornEngine::Ref<VornEngine::UI::Button> m_btnClear;
  VornEngine::Ref<VornEngine::UI::Toggle> m_togInfo;
  VornEngine::Ref<VornEngine::UI::Toggle> m_togWarning;
  VornEngine::Ref<VornEngine::UI::Toggle> m_togError;
  VornEngine::Ref<VornEngine::Sprite> m_infoIcon;
  VornEngine::Ref<VornEngine::Sprite> m_warningIcon;
  VornEngine::Ref<VornEngine::Sprite> m_errorIcon;
  VornEngine::Color m_infoColor = kConsoleInfoColor;
  VornEngine::Color m_warningColor = kConsoleWarningColor;
  VornEngine::Color m_errorColor = kConsoleErrorColor;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_stackTrace;

  // ---- Filter ----
  // The toggle of the entry's severity group is on; false for a type in no group.
  bool CanAdd(VornEngine::LogType type) const;
  // True when the list shows its last row (first visible index + visible rows = rows); false without a list. The
  // console follows new messages only from there.
  static bool ShowsTheEnd(const UIControls::VirtualizingScrollRect* list);

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  virtual VornEngine::Routine CoStart();

 private:
  void Bind();
  void UpdateCounters();
  // Notes, once a frame, whether the list shows its end before it changes.
  void NoteFollow();
  // Appends the frame's messages and scrolls to the end if the list followed it.
  void ShowTheFrame();
  void OnMessageAdded(IRuntimeConsole* console, const ConsoleLogEntryPtr& entry);
  void OnMessagesRemoved(IRuntimeConsole* console, const std::vector<ConsoleLogEntryPtr>& removed);
  void OnItemDataBinding(VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  void OnSelectionChanged(VornEngine::Object* sender, UIControls::SelectionChangedArgs& args);
  void OnClearClick();
  void OnToggleValueChanged(bool on);

  VornEngine::Ref<VornEngine::UI::Text> m_txtInfoCount;
  VornEngine::Ref<VornEngine::UI::Text> m_txtWarningCount;
  VornEngine::Ref<VornEngine::UI::Text> m_txtErrorCount;
  IRuntimeConsole* m_console = nullptr;
  VornEngine::Ref<UIControls::VirtualizingScrollRect> m_scrollRect;
  bool m_inert = false;
  // The frame's messages that pass the filter and are not listed yet, oldest first.
  UIControls::ItemList m_pending;
  // The log lost messages this frame: the frame's step builds the list from it again.
  bool m_rebind = false;
  // Whether the list showed its end before the frame's first change; empty until a change this frame.
  std::optional<bool> m_follow;
  VornEngine::Connection m_itemDataBinding;
  VornEngine::Connection m_selectionChanged;
  VornEngine::Connection m_messageAdded;
  VornEngine::Connection m_messagesRemoved;
};

}  // namespace Arbelt::DaRevadi
