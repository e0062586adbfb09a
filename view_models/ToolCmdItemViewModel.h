#pragma once
// The row of a tool-command button: its text, and whether its command may run now (asked of the command at each
// read; false without one).

#include <memory>
#include <string>
#include <utility>

#include "editor_shell/ToolCmd.h"

namespace Arbelt::DaRevadi::ViewModels {

class ToolCmdItemViewModel {
 public:
  ToolCmdItemViewModel() = default;
  explicit ToolCmdItemViewModel(std::shared_ptr<QvCommon::ToolCmd> command)
      : Text(command ? command->Text : std::string()), m_command(std::move(command)) {}

  std::string Text;
  bool IsValid() const { return m_command && m_command->Validate(); }

 private:
  std::shared_ptr<QvCommon::ToolCmd> m_command;
};

}  // namespace Arbelt::DaRevadi::ViewModels
