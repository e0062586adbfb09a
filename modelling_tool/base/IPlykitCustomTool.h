#pragma once
// A custom tool of the modelling tool: a component on the tool's live instance, named by Name. The signature is the
// engine object's own Name, so a component overrides both with one member. The tool adds its commands to the
// modelling window's lists, one list per mode, after the window's own.

#include <string>

#include "editor_shell/ToolCmd.h"

namespace Arbelt::DeDudaziv {

class IPlykitCustomTool {
 public:
  virtual ~IPlykitCustomTool() = default;

  virtual const std::string& Name() const = 0;
  // Before the window rebuilds its rows: the moment to update what the commands' validators read.
  virtual void OnBeforeCommandsUpdate() = 0;
  virtual void GetCommonCommands(QvCommon::ToolCmdList& commands) = 0;
  virtual void GetObjectCommands(QvCommon::ToolCmdList& commands) = 0;
  virtual void GetFaceCommands(QvCommon::ToolCmdList& commands) = 0;
  virtual void GetEdgeCommands(QvCommon::ToolCmdList& commands) = 0;
  virtual void GetVertexCommands(QvCommon::ToolCmdList& commands) = 0;
};

}  // namespace Arbelt::DeDudaziv
