/*
 * Keeps a filtered list of the console's messages in step with its log. The message handlers do
 * not touch the list: they collect rows in m_pending or set m_rebind, and the late update turns a
 * frame's worth into one list change. Start, toggles and the clear button go through Bind instead,
 * which reads the whole log again. m_console stays null until CoStart resolves it, and Bind relies
 * on that to do nothing before then.
 */
#include "editor_shell/ConsoleView.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"
#include "platform/ui/Image.h"
#include "ui_controls/DockPanel.h"

namespace Arbelt::DaRevadi {

using VornEngine::Delegate;
using VornEngine::LogType;
namespace UI = VornEngine::UI;

void ConsoleView::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::Console);
  RuntimeWindow::AwakeOverride();

  // The required parts: the window stays inert without any of them rather than failing on its first message.
  for (auto [missing, name] : {std::pair{!m_togInfo, "m_togInfo"}, std::pair{!m_togWarning, "m_togWarning"},
                               std::pair{!m_togError, "m_togError"}, std::pair{!m_treeView, "m_treeView"},
                               std::pair{!m_stackTrace, "m_stackTrace"}}) {
    // The loop carries on after a missing part, so each unset field gets its own error.
    if (!missing) continue;
    VornEngine::Debug::LogError(std::string("ConsoleView: ") + name + " is not set");
    m_inert = true;
  }
  if (m_inert) return;

  if (auto* panel = SceneObject()->GetComponent<UIControls::DockPanel>()) panel->UseEditorCursorHelper(Editor());
  // Rows mirror the console's log, so editing, removing or moving them by hand would make the two
  // differ.
  m_treeView->CanEdit = false;
  m_treeView->CanRemove = false;
  m_treeView->CanDrag = false;
  m_treeView->CanReorder = false;
  m_itemDataBinding = m_treeView->ItemDataBinding.Subscribe(
      [this](VornEngine::Object* sender, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
        OnItemDataBinding(sender, args);
      });
  m_selectionChanged = m_treeView->SelectionChanged.Subscribe(
      [this](VornEngine::Object* sender, UIControls::SelectionChangedArgs& args) { OnSelectionChanged(sender, args); });
  m_scrollRect = m_treeView->SceneObject()->GetComponentInChildren<UIControls::VirtualizingScrollRect>(true);
  if (m_btnClear) m_btnClear->OnClick().AddListener(Delegate<void()>::Bind(this, &ConsoleView::OnClearClick));
  // Each pair carries the address of a counter field, which the loop fills with the text found
  // under the toggle. A toggle without one leaves the field null, and UpdateCounters skips it.
  for (auto [toggle, counter] : {std::pair{m_togInfo.Get(), &m_txtInfoCount},
                                 std::pair{m_togWarning.Get(), &m_txtWarningCount},
                                 std::pair{m_togError.Get(), &m_txtErrorCount}}) {
    *counter = toggle->SceneObject()->GetComponentInChildren<UI::Text>(true);
    toggle->OnValueChanged().AddListener(Delegate<void(bool)>::Bind(this, &ConsoleView::OnToggleValueChanged));
  }
}

void ConsoleView::OnDestroyOverride() {
  RuntimeWindow::OnDestroyOverride();
  m_itemDataBinding.Disconnect();
  m_selectionChanged.Disconnect();
  m_messageAdded.Disconnect();
  m_messagesRemoved.Disconnect();
  // Removal binds a new delegate, so object and method must be the same as those given to
  // AddListener in AwakeOverride.
  if (m_btnClear) m_btnClear->OnClick().RemoveListener(Delegate<void()>::Bind(this, &ConsoleView::OnClearClick));
  for (UI::Toggle* toggle : {m_togInfo.Get(), m_togWarning.Get(), m_togError.Get()}) {
    // An inert window can reach this point with toggles unset.
    if (toggle)
      toggle->OnValueChanged().RemoveListener(Delegate<void(bool)>::Bind(this, &ConsoleView::OnToggleValueChanged));
  }
}

void ConsoleView::OnFirstFrame() {
  if (!m_inert) StartRoutine(CoStart());
}

VornEngine::Routine ConsoleView::CoStart() {
  for (int i = 0; i < 3; ++i) co_yield VornEngine::WaitForEndOfFrame{};
  m_stackTrace->SetScrollSensitivity(0);
  m_console = QvCommon::IOC::Resolve<IRuntimeConsole>();
  // Without a console nothing is subscribed, so the late update has no work and Bind returns at
  // once.
  if (!m_console) co_return;
  // Messages logged during the wait are read from the log by Bind below; later ones come through
  // the event. Bind also empties m_pending, so an entry is not listed from both.
  m_messageAdded = m_console->MessageAdded().Subscribe(
      [this](IRuntimeConsole* console, const ConsoleLogEntryPtr& entry) { OnMessageAdded(console, entry); });
  m_messagesRemoved = m_console->MessagesRemoved().Subscribe(
      [this](IRuntimeConsole* console, const std::vector<ConsoleLogEntryPtr>& removed) {
        OnMessagesRemoved(console, removed);
      });
  Bind();
}

bool ConsoleView::CanAdd(LogType type) const {
  switch (SeverityOf(type)) {
    case ConsoleSeverity::Info:
      return m_togInfo->IsOn();
    case ConsoleSeverity::Warning:
      return m_togWarning->IsOn();
    case ConsoleSeverity::Error:
      return m_togError->IsOn();
    case ConsoleSeverity::None:
      break;
  }
  return false;
}

void ConsoleView::OnLateUpdate() {
  // Tests whether the optional holds a value, not what the value is: a frame with changes needs
  // its update even when the list is not following.
  if (m_follow) ShowTheFrame();
}

void ConsoleView::Bind() {
  // The toggles are wired in AwakeOverride, so one can change before the console is resolved.
  if (!m_console) return;
  m_pending.clear();  // the log holds them
  // A full read also settles a rebuild asked for earlier in the frame, so the late update does not
  // repeat it.
  m_rebind = false;
  UIControls::ItemList items;
  for (const ConsoleLogEntryPtr& entry : m_console->Log())
    if (CanAdd(entry->LogType())) items.emplace_back(entry);
  m_treeView->SetItems(items);
  UpdateCounters();
}

// The numbers cover the whole log, not the listed rows, so a group that is switched off still
// shows its count. Needs m_console to be set.
void ConsoleView::UpdateCounters() {
  if (m_txtInfoCount) m_txtInfoCount->SetText(ConsoleCountText(m_console->InfoCount()));
  if (m_txtWarningCount) m_txtWarningCount->SetText(ConsoleCountText(m_console->WarningsCount()));
  if (m_txtErrorCount) m_txtErrorCount->SetText(ConsoleCountText(m_console->ErrorsCount()));
}

bool ConsoleView::ShowsTheEnd(const UIControls::VirtualizingScrollRect* list) {
  // With 50 rows and 10 visible, a first index of 40 is the end and 39 is not.
  return list && list->Index() + list->VisibleItemsCount() == list->ItemsCount();
}

void ConsoleView::NoteFollow() {
  // The first answer of the frame stands: a toggle press between two messages can rebuild the
  // list, and a reading taken after that would no longer tell where the user had scrolled.
  if (!m_follow) m_follow = ShowsTheEnd(m_scrollRect.Get());
}

// Appending a row binds the visible rows again and scrolling measures the content again: for a frame of many
// messages, once each is enough, since the list is seen only when the frame is drawn.
void ConsoleView::ShowTheFrame() {
  if (m_rebind) {
    Bind();
  } else {
    if (!m_pending.empty()) m_treeView->InsertRange(m_treeView->ItemsCount(), m_pending);
    m_pending.clear();
    UpdateCounters();
  }
  // m_follow is true only if ShowsTheEnd was given a list, so m_scrollRect was set when it was
  // noted. This must come after the rows are added, or the list would stop at the old end.
  if (*m_follow) m_scrollRect->SetVerticalNormalizedPosition(0);
  // Emptied last, so a quiet frame does nothing and the next change takes a fresh reading.
  m_follow.reset();
}

void ConsoleView::OnMessageAdded(IRuntimeConsole*, const ConsoleLogEntryPtr& entry) {
  // Noted even for a message the filter hides, because its counter still has to be updated.
  NoteFollow();
  // Once a rebuild is due, Bind will read the entry from the log and clear m_pending anyway.
  if (!m_rebind && CanAdd(entry->LogType())) m_pending.emplace_back(entry);
}

// The log was trimmed (the list is built from it again at the frame's step, with the messages since) or cleared.
void ConsoleView::OnMessagesRemoved(IRuntimeConsole*, const std::vector<ConsoleLogEntryPtr>&) {
  NoteFollow();
  m_rebind = true;
  m_pending.clear();
}

void ConsoleView::OnItemDataBinding(VornEngine::Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  args.HasChildren = false;
  std::shared_ptr<const ConsoleLogEntry> entry = args.Item.SharedAs<const ConsoleLogEntry>();
  if (!entry || !args.ItemPresenter) return;
  if (auto* label = args.ItemPresenter->GetComponentInChildren<UI::Vesk_Text>(true)) label->SetText(entry->Condition());
  std::vector<UI::Image*> images = args.ItemPresenter->GetComponentsInChildren<UI::Image>(true);
  if (images.size() < 3) return;
  // The icon is found by position, as the third image under the row, so reordering the images in
  // the row template changes which one is styled. A row with fewer than three shows its text
  // alone.
  UI::Image* icon = images[2];
  icon->SceneObject()->SetActive(true);
  ShowSeverity(*icon, entry->LogType(), {m_infoIcon.Get(), m_warningIcon.Get(), m_errorIcon.Get()},
               {m_infoColor, m_warningColor, m_errorColor});
}

void ConsoleView::OnSelectionChanged(VornEngine::Object*, UIControls::SelectionChangedArgs&) {
  std::shared_ptr<const ConsoleLogEntry> entry = m_treeView->SelectedItem().SharedAs<const ConsoleLogEntry>();
  // An empty selection clears the box, so no details of an earlier message linger.
  m_stackTrace->SetText(entry ? entry->Details() : std::string());
}

void ConsoleView::OnClearClick() {
  if (m_console) m_console->Clear();
  Bind();  // the press empties the list at once
  m_stackTrace->SetText(std::string());
}

// Hidden entries are kept nowhere in the window, so switching a group back on has to read the log
// again.
void ConsoleView::OnToggleValueChanged(bool) { Bind(); }

}  // namespace Arbelt::DaRevadi
