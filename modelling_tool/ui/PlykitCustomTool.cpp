/*
 * Lets the custom tools share one menu parent: the first to ask appends it, later ones find it by
 * its text. Search and creation use the same looked-up text, or each tool would add its own.
 */
#include "modelling_tool/ui/PlykitCustomTool.h"

#include <algorithm>

#include "modelling_tool/ui/ViewTexts.h"

namespace Arbelt::DeDudaziv {

std::shared_ptr<QvCommon::ToolCmd> PlykitCustomTool::GetCustomToolsCmd(QvCommon::ToolCmdList& commands) {
  const std::string text = ViewTexts::Get("Tools", "Tools");
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [&](const std::shared_ptr<QvCommon::ToolCmd>& command) { return command->Text == text; });
  if (found != commands.end()) return *found;
  auto tools = std::make_shared<QvCommon::ToolCmd>(text, QvCommon::ToolCmd::Func(), false);
  commands.push_back(tools);
  return tools;
}

}  // namespace Arbelt::DeDudaziv
