#pragma once
// The rows of a command tree (a VirtualizingTreeView whose items are ToolCmd nodes): what each row shows, its
// children, what a tap runs, and rows dragged out through the editor's drag-and-drop service. Command windows
// subscribe these to their tree's events.

#include <memory>

#include "editor_shell/ToolCmd.h"
#include "ui_controls/ItemArgs.h"
#include "ui_controls/VirtualizingItemExpandingArgs.h"
#include "ui_controls/VirtualizingTreeViewItemDataBindingArgs.h"

namespace VornEngine {
class Object;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IQvE;

class ToolCmdRows {
 public:
  ToolCmdRows() = delete;

  // The command of a tree item, or null.
  static std::shared_ptr<ToolCmd> CommandOf(const Reflection::Value& item);
  // The row shows the command's text, fully opaque while it may run and at half opacity otherwise, can be dragged
  // when the command says so and expands when it has children. Answers the command (null for another item).
  static std::shared_ptr<ToolCmd> Bind(UIControls::VirtualizingTreeViewItemDataBindingArgs& args);
  // The command's children become the row's. Answers the command (null for another item).
  static std::shared_ptr<ToolCmd> Expand(UIControls::VirtualizingItemExpandingArgs& args);
  // A tap runs the first tapped command, only when it may run.
  static void Click(const UIControls::ItemArgs& args);
  // The tapped command rows start the editor's drag (from the source, cursor "drop not allowed").
  static void BeginDrag(IQvE& editor, VornEngine::Object* source, const UIControls::ItemArgs& args);
};

}  // namespace Arbelt::QvCommon
