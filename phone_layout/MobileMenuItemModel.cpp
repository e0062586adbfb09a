/*
 * Builds menu trees from flat lists of entries whose slash-separated paths give the nesting.
 * GetMainMenuItems puts each named menu's name before its entries' paths and hands the list to
 * ToMenuTree, which makes the nodes and links children to parents. A node's callbacks hold its
 * entry by shared pointer, so running or validating a row goes through to that entry.
 */
#include "phone_layout/MobileMenuItemModel.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/engine/Resources.h"
#include "ui_controls/MenuCreator.h"
#include "ui_controls/MenuPath.h"

namespace Arbelt::DaRevadi {

using UIControls::MenuCreator;
using UIControls::MenuItemInfo;
using UIControls::MenuItemList;

MobileMenuItemModel::MobileMenuItemModel(std::string text, VornEngine::Sprite* icon, std::string command,
                                         Action action, Validation validate)
    : Text(std::move(text)),
      Icon(icon ? icon : VornEngine::Resources::Load<VornEngine::Sprite>("Empty")),
      Command(std::move(command)),
      m_actionCallback(std::move(action)),
      m_validateCallback(std::move(validate)) {}

MobileMenuItemModel::MobileMenuItemModel(std::string text, Action action, Validation validate)
    : MobileMenuItemModel(std::move(text), nullptr, {}, std::move(action), std::move(validate)) {}

void MobileMenuItemModel::RunAction() const {
  if (m_actionCallback) m_actionCallback(Command);
}

bool MobileMenuItemModel::Validate() const {
  // HasChildren is read at call time, because children are linked only after the node is
  // constructed.
  ValidationArgs args{.IsValid = true, .Command = Command, .HasChildren = HasChildren()};
  if (m_validateCallback) m_validateCallback(args);
  return args.IsValid;
}

namespace {

MobileMenuItemModel::Ptr ToMenuItemModel(const std::shared_ptr<MenuItemInfo>& info) {
  // An entry without text shows the last part of its path: "Edit/Copy" gives "Copy".
  std::string text = info->Text.empty() ? UIControls::MenuPath::Split(info->Path).back() : info->Text;
  auto action = [info](const std::string& command) { info->Action.Invoke(command); };
  // The entry's validation starts from the framework's rule: a folder is invalid unless a handler says otherwise.
  auto validate = [info](MobileMenuItemModel::ValidationArgs& args) {
    UIControls::MenuItemValidationArgs entryArgs(args.Command, args.HasChildren);
    info->Validate.Invoke(entryArgs);
    args.IsValid = entryArgs.IsValid;
  };
  return std::make_shared<MobileMenuItemModel>(std::move(text), info->Icon.Get(), info->Command, std::move(action),
                                               std::move(validate));
}

}  // namespace

std::vector<MobileMenuItemModel::Ptr> ToMenuTree(const MenuItemList& items) {
  const std::map<std::string, std::shared_ptr<MenuItemInfo>> byPath = MenuCreator::GetPathToMenuItem(items);
  // The entries keep their given order (a menu's priority order) and the folders made for them follow: the path
  // map alone would sort the rows by name.
  MenuItemList ordered = items;
  for (const auto& [path, info] : byPath) {
    // Entries are compared by pointer, so only those the map added are appended. For a lone "A/B",
    // the folder "A" comes after it.
    if (std::find(items.begin(), items.end(), info) == items.end()) ordered.push_back(info);
  }
  std::map<std::string, MobileMenuItemModel::Ptr> nodes;
  std::vector<MobileMenuItemModel::Ptr> inOrder;
  // The map finds nodes by path for linking, while the vector keeps the row order.
  for (const auto& info : ordered) inOrder.push_back(nodes[info->Path] = ToMenuItemModel(info));
  for (const auto& [parentPath, childPaths] : MenuCreator::GetParentPathToMenuItems(ordered)) {
    const auto parent = nodes.find(parentPath);
    if (parent == nodes.end()) continue;
    for (const std::string& childPath : childPaths) {
      const MobileMenuItemModel::Ptr& child = nodes.at(childPath);
      parent->second->Children.push_back(child);
      // Parent is a weak pointer, so parent and child do not keep each other alive in a cycle.
      child->Parent = parent->second;
    }
  }
  // Runs after all linking: nodes with a parent are now owned through its Children, so only the
  // roots stay, still in order.
  std::erase_if(inOrder, [](const auto& node) { return !node->Parent.expired(); });
  return inOrder;
}

std::vector<MobileMenuItemModel::Ptr> GetMainMenuItems() {
  MenuItemList items;
  for (auto& [menuName, entries] : MenuCreator::CreateMenuItems()) {
    // A menu without entries gets no folder.
    if (entries.empty()) continue;
    if (!menuName.empty()) {
      auto folder = std::make_shared<MenuItemInfo>();
      folder->Path = folder->Text = menuName;
      items.push_back(std::move(folder));
    }
    for (auto& entry : entries) {
      // Menu "File" with entry "New" yields the folder "File" and then "File/New"; in the unnamed
      // menu the path stays "New", a root.
      if (!menuName.empty()) entry->Path = menuName + "/" + entry->Path;
      items.push_back(std::move(entry));
    }
  }
  return ToMenuTree(items);
}

}  // namespace Arbelt::DaRevadi
