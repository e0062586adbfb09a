#pragma once
// The base of the modelling tool's custom tools: every step empty, Name left to each tool. Their commands go under
// one top-level "Tools" command shared by all of them.

#include <memory>
#include <string>

#include "editor_shell/ToolCmd.h"
#include "modelling_tool/base/IPlykitCustomTool.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::DeDudaziv {

class PlykitCustomTool : public VornEngine::ScriptBehaviour, public IPlykitCustomTool {
 public:
  const std::string& Name() const override = 0;
  void OnBeforeCommandsUpdate() override {}
  void GetCommonCommands(QvCommon::ToolCmdList&) override {}
  void GetFaceCommands(QvCommon::ToolCmdList&) override {}
  void GetEdgeCommands(QvCommon::ToolCmdList&) override {}
  void GetObjectCommands(QvCommon::ToolCmdList&) override {}
  void GetVertexCommands(QvCommon::ToolCmdList&) override {}

  // The list's "Tools" command (the looked-up text), appended when the list has none: not draggable, no action.
  static std::shared_ptr<QvCommon::ToolCmd> GetCustomToolsCmd(QvCommon::ToolCmdList& commands);

 protected:
  void OnCreate() override {}
  void OnDestroy() override {}
};

}  // namespace Arbelt::DeDudaziv
