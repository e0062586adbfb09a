#include "view_models/ConsoleViewModel.h"

#include <memory>

#include "core/IOC.h"
#include "editor_shell/ConsoleSeverity.h"
#include "editor_shell/IRuntimeConsole.h"

namespace Arbelt::DaRevadi::ViewModels {

bool ConsoleViewModel::IsVisible(VornEngine::LogType type) const {
  switch (SeverityOf(type)) {
    case ConsoleSeverity::Info:
      return m_isInfoVisible;
    case ConsoleSeverity::Warning:
      return m_isWarningsVisible;
    case ConsoleSeverity::Error:
      return m_isErrorsVisible;
    case ConsoleSeverity::None:
      break;
  }
  return false;
}

void ConsoleViewModel::SetSwitch(bool& field, bool value, const char* name) {
  if (field == value) return;
  field = value;
  RaisePropertyChanged(name);
  OnDataBind();
}

// ---- The list ----

UIControls::HierarchicalDataItemFlags ConsoleViewModel::GetItemFlags(const ConsoleLogEntryPtr&) {
  return UIControls::HierarchicalDataItemFlags::CanSelect;
}

std::optional<std::vector<ConsoleLogEntryPtr>> ConsoleViewModel::GetChildren(const ConsoleLogEntryPtr& parent) {
  std::vector<ConsoleLogEntryPtr> entries;
  IRuntimeConsole* console = m_console.Get();
  if (parent || !console) return entries;
  for (const ConsoleLogEntryPtr& entry : console->Log())
    if (IsVisible(entry->LogType())) entries.push_back(entry);
  return entries;
}

void ConsoleViewModel::OnSelectedItemsChanged(const Items&, const Items& selected) {
  SetStackTrace(selected && !selected->empty() && selected->front() ? selected->front()->Details() : std::string());
}

void ConsoleViewModel::OnDataBind() {
  m_rebindPending = false;
  BindData();
  UpdateCounters();
}

void ConsoleViewModel::UpdateCounters() {
  IRuntimeConsole* console = m_console.Get();
  if (!console) return;
  SetInfoCount(console->InfoCount());
  SetWarningsCount(console->WarningsCount());
  SetErrorsCount(console->ErrorsCount());
}

void ConsoleViewModel::OnClear() {
  if (IRuntimeConsole* console = m_console.Get()) console->Clear();
  SetStackTrace(std::string());
}

// ---- Console notices ----

// Once the log was trimmed the list is bound again at the frame's late step, which lists this entry too.
void ConsoleViewModel::OnMessageAdded(const ConsoleLogEntryPtr& entry) {
  SetCanAutoScroll(true);
  if (!m_rebindPending && IsVisible(entry->LogType()))
    RaiseHierarchicalDataChanged(Args::ItemAdded(Reflection::Value(), Reflection::Value(entry)));
  UpdateCounters();
  SetCanAutoScroll(false);
}

// A trim binds the list again once per frame, at its late step: a frame of thousands of messages trims many times,
// and binding the whole list after each trim would cost more than the frame has.
void ConsoleViewModel::OnMessagesRemoved() {
  m_rebindPending = true;
  UpdateCounters();
}

void ConsoleViewModel::OnLateUpdate() {
  if (!m_rebindPending) return;
  SetCanAutoScroll(true);
  OnDataBind();
  SetCanAutoScroll(false);
}

// A clear made anywhere (the command, the console window, the footer) leaves no listed, counted or shown message.
void ConsoleViewModel::OnCleared() {
  OnDataBind();
  SetStackTrace(std::string());
}

// ---- Engine steps ----

void ConsoleViewModel::OnCreate() {
  HierarchicalDataViewModel::OnCreate();
  m_console = QvCommon::InterfaceRef<IRuntimeConsole>(QvCommon::IOC::Resolve<IRuntimeConsole>());
  // Messages logged before the window binds are kept for its first list.
  if (IRuntimeConsole* console = m_console.Get()) console->SetStore(true);
}

void ConsoleViewModel::OnFirstFrame() { m_coStart = StartRoutine(CoStart()); }

VornEngine::Routine ConsoleViewModel::CoStart() {
  for (int i = 0; i < 3; ++i) co_yield VornEngine::WaitForEndOfFrame{};
  IRuntimeConsole* console = m_console.Get();
  if (!console) co_return;
  console->SetStore(false);
  OnDataBind();
  m_subscriptions.emplace_back(console->MessageAdded().Subscribe(
      [this](IRuntimeConsole*, const ConsoleLogEntryPtr& entry) { OnMessageAdded(entry); }));
  m_subscriptions.emplace_back(console->MessagesRemoved().Subscribe(
      [this](IRuntimeConsole*, const std::vector<ConsoleLogEntryPtr>&) { OnMessagesRemoved(); }));
  m_subscriptions.emplace_back(console->Cleared().Subscribe([this](IRuntimeConsole*) { OnCleared(); }));
  m_coStart = {};
}

void ConsoleViewModel::OnDestroy() {
  m_subscriptions.clear();
  m_console = {};
  if (m_coStart.IsValid()) StopRoutine(m_coStart);
  m_coStart = {};
  HierarchicalDataViewModel::OnDestroy();
}

}  // namespace Arbelt::DaRevadi::ViewModels
