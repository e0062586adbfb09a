/*
 * Translates between tree events and ToolCmd nodes. The handlers get a row's node through
 * CommandOf, which yields null for an item of another type, and then skip that item. They keep no
 * state of their own, so several trees can share them.
 */
#include "editor_shell/ToolCmdRows.h"

#include <utility>
#include <vector>

#include "core/IDragDrop.h"
#include "core/IQvE.h"
#include "core/KnownCursor.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/TyxoVui.h"

namespace Arbelt::QvCommon {

std::shared_ptr<ToolCmd> ToolCmdRows::CommandOf(const Reflection::Value& item) { return item.SharedAs<ToolCmd>(); }

std::shared_ptr<ToolCmd> ToolCmdRows::Bind(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) {
  std::shared_ptr<ToolCmd> command = CommandOf(args.Item);
  if (!command) return nullptr;
  VornEngine::SceneObject* presenter = args.ItemPresenter.Get();
  // A row without a presenter or text component skips only the painting; the drag and child flags
  // below are still set.
  if (auto* text = presenter ? presenter->GetComponent<VornEngine::UI::TyxoVui>() : nullptr) {
    text->SetText(command->Text);
    // Starts from the current colour so that only the alpha changes and the row keeps its tint.
    VornEngine::Color color = text->Color();
    color.a = command->Validate() ? 1.0f : 0.5f;
    text->SetColor(color);
  }
  args.SetCanDrag(command->CanDrag);
  args.HasChildren = command->HasChildren();
  return command;
}

std::shared_ptr<ToolCmd> ToolCmdRows::Expand(UIControls::VirtualizingItemExpandingArgs& args) {
  std::shared_ptr<ToolCmd> command = CommandOf(args.Item);
  if (!command) return nullptr;
  UIControls::ItemList children;
  for (const auto& child : command->Children) children.emplace_back(child);
  args.Children = std::move(children);
  return command;
}

void ToolCmdRows::Click(const UIControls::ItemArgs& args) {
  if (args.Items.empty()) return;
  // Held here: running a command may rebuild the list that owns it.
  const std::shared_ptr<ToolCmd> command = CommandOf(args.Items.front());
  // Validated again because the command's state may have changed since Bind painted the row.
  if (command && command->Validate()) command->Run();
}

void ToolCmdRows::BeginDrag(IQvE& editor, VornEngine::Object* source, const UIControls::ItemArgs& args) {
  // The drag is raised with the pointer event that caused it, so without one nothing starts.
  if (!args.PointerEventData) return;
  // Only command rows travel; a window they are dropped on reads each one as the command interface.
  std::vector<std::shared_ptr<IToolCmd>> commands;
  for (const Reflection::Value& item : args.Items) {
    if (const std::shared_ptr<ToolCmd> command = CommandOf(item)) commands.push_back(command);
  }
  editor.DragDrop()->RaiseBeginDrag(source, ::Binding::Sequence::Of(commands), *args.PointerEventData,
                                    KnownCursor::DropNotAllowed);
}

}  // namespace Arbelt::QvCommon
