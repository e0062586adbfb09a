#pragma once
// The rules every project window and view model applies to names a user types and to items dragged onto folders,
// kept in one place so the forms cannot drift apart. Names clash by name with extension; whether letter case
// counts is each caller's choice, since the windows let a rename change only the case while the view models
// refuse any name that would clash on a case-blind file system.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project_store/ProjectItem.h"
#include "ui_controls/ItemList.h"

namespace Arbelt::DaRevadi {

enum class NameComparison {
  Exact,
  IgnoreCase,
};

class ProjectItemRules {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using Items = std::vector<ItemPtr>;

  ProjectItemRules() = delete;

  // The project items among the list's items, in order.
  static Items ProjectItemsOf(const UIControls::ItemList& items);
  // A child of the folder has this name with extension.
  static bool HasChildNamed(const QvSL::ProjectItem& folder, std::string_view nameExt, NameComparison comparison);
  // The text with blanks trimmed when it may become the item's name: the item has a parent, the trimmed text passes
  // ProjectItem::CheckUserName, and no child of the parent (the item itself counted, so an unchanged name is
  // refused) has that name with the item's extension. Otherwise none.
  static std::optional<std::string> AcceptedName(const QvSL::ProjectItem& item, std::string_view text,
                                                 NameComparison comparison);

  // The target folder may receive the items: not one of them or inside one, no child of the same name and
  // extension; at least one item is a project item.
  static bool CanDrop(const ItemPtr& target, const UIControls::ItemList& items, NameComparison comparison);
  // A dragged row may enter the target: a folder, not among the items, holding no child of an item's name and
  // extension.
  static bool CanEnter(const ItemPtr& target, const UIControls::ItemList& items, NameComparison comparison);
  // Some item is an editable object and every editable one allows a template.
  static bool CanCreatePrefab(const UIControls::ItemList& objects);
};

}  // namespace Arbelt::DaRevadi
