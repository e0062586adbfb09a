#pragma once
// The console window's view model: the runtime console's messages as a flat list filtered by three switches
// (information, warnings, errors, by the console's severity groups), the console's counters (hidden messages
// counted too) and the selected message's full text. CanAutoScroll is pulsed true then false around every change
// of the list, so the view can keep following the newest message while the user shows the end. New messages are
// appended one by one; after a trim the list is bound again once, at the frame's late step.

#include <optional>
#include <string>
#include <vector>

#include "core/InterfaceRef.h"
#include "editor_shell/ConsoleLogEntry.h"
#include "platform/engine/Connection.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Routine.h"
#include "view_models/HierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi {
class IRuntimeConsole;
}  // namespace Arbelt::DaRevadi

namespace Arbelt::DaRevadi::ViewModels {

class ConsoleViewModel : public HierarchicalDataViewModel<ConsoleLogEntryPtr> {
 public:
  ConsoleViewModel() = default;
  // The console subscriptions belong to this instance alone.
  ConsoleViewModel(const ConsoleViewModel&) = delete;
  ConsoleViewModel& operator=(const ConsoleViewModel&) = delete;

  // ---- Bindable properties (each setter acts only on a change) ----
  bool IsInfoVisible() const { return m_isInfoVisible; }
  void SetIsInfoVisible(bool value) { SetSwitch(m_isInfoVisible, value, "IsInfoVisible"); }
  bool IsWarningsVisible() const { return m_isWarningsVisible; }
  void SetIsWarningsVisible(bool value) { SetSwitch(m_isWarningsVisible, value, "IsWarningsVisible"); }
  bool IsErrorsVisible() const { return m_isErrorsVisible; }
  void SetIsErrorsVisible(bool value) { SetSwitch(m_isErrorsVisible, value, "IsErrorsVisible"); }
  int InfoCount() const { return m_infoCount; }
  void SetInfoCount(int value) { SetValue(m_infoCount, value, "InfoCount"); }
  int WarningsCount() const { return m_warningsCount; }
  void SetWarningsCount(int value) { SetValue(m_warningsCount, value, "WarningsCount"); }
  int ErrorsCount() const { return m_errorsCount; }
  void SetErrorsCount(int value) { SetValue(m_errorsCount, value, "ErrorsCount"); }
  const std::string& StackTrace() const { return m_stackTrace; }
  void SetStackTrace(std::string value) { SetValue(m_stackTrace, std::move(value), "StackTrace"); }
  bool CanAutoScroll() const { return m_canAutoScroll; }
  void SetCanAutoScroll(bool value) { SetValue(m_canAutoScroll, value, "CanAutoScroll"); }

  // Whether the switch of the kind's group is on; a kind in no group is never shown.
  bool IsVisible(VornEngine::LogType type) const;

  // ---- Commands ----
  virtual void OnClear();

  // ---- The list ----
  UIControls::HierarchicalDataItemFlags GetItemFlags(const ConsoleLogEntryPtr& item) override;
  // The visible entries of the console's log, oldest first, for the root; nothing below an entry.
  std::optional<std::vector<ConsoleLogEntryPtr>> GetChildren(const ConsoleLogEntryPtr& parent) override;

 protected:
  void OnSelectedItemsChanged(const Items& unselected, const Items& selected) override;
  // Rebinds the list and takes the console's counters.
  virtual void OnDataBind();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  VornEngine::Routine CoStart();
  void UpdateCounters();
  void OnMessageAdded(const ConsoleLogEntryPtr& entry);
  void OnMessagesRemoved();
  void OnCleared();
  void SetSwitch(bool& field, bool value, const char* name);
  template <class V>
  void SetValue(V& field, V value, const char* name) {
    if (field == value) return;
    field = std::move(value);
    RaisePropertyChanged(name);
  }

  bool m_isInfoVisible = true;
  bool m_isWarningsVisible = true;
  bool m_isErrorsVisible = true;
  int m_infoCount = 0;
  int m_warningsCount = 0;
  int m_errorsCount = 0;
  std::string m_stackTrace;
  bool m_canAutoScroll = false;
  // The log was trimmed since the list was last bound.
  bool m_rebindPending = false;
  QvCommon::InterfaceRef<IRuntimeConsole> m_console;
  VornEngine::RoutineHandle m_coStart;
  std::vector<VornEngine::ScopedConnection> m_subscriptions;
};

}  // namespace Arbelt::DaRevadi::ViewModels
