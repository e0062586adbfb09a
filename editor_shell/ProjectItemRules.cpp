/*
 * Answers yes-or-no questions about typed names and dragged lists without changing an item or the
 * store. The drop, enter and name checks end in HasChildNamed, so a clash means the same thing to
 * each of them. CanDrop and CanEnter first narrow the untyped list with ProjectItemsOf, so other
 * objects in a drag are skipped instead of blocking it.
 */
#include "editor_shell/ProjectItemRules.h"

#include <algorithm>

#include "core/ExposeToEditor.h"
#include "editor_shell/ProjectDragDrop.h"
#include "platform/formats/CultureText.h"

namespace Arbelt::DaRevadi {

using QvSL::ProjectItem;
using UIControls::ItemList;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b, NameComparison comparison) {
  return comparison == NameComparison::Exact ? a == b : Formats::CultureText::EqualsIgnoreCase(a, b);
}

}  // namespace

ProjectItemRules::Items ProjectItemRules::ProjectItemsOf(const ItemList& items) {
  Items projectItems;
  for (const Reflection::Value& item : items)
    if (ItemPtr projectItem = item.SharedAs<ProjectItem>()) projectItems.push_back(std::move(projectItem));
  return projectItems;
}

// A folder whose Children is not set has no clash, and null entries in the list are passed over.
bool ProjectItemRules::HasChildNamed(const ProjectItem& folder, std::string_view nameExt, NameComparison comparison) {
  return folder.Children && std::any_of(folder.Children->begin(), folder.Children->end(), [&](const ItemPtr& child) {
           return child && SameName(child->NameExt(), nameExt, comparison);
         });
}

std::optional<std::string> ProjectItemRules::AcceptedName(const ProjectItem& item, std::string_view text,
                                                          NameComparison comparison) {
  const ItemPtr parent = item.Parent.lock();
  if (!parent) return std::nullopt;
  const std::string name(Trimmed(text));
  if (ProjectItem::CheckUserName(name)) return std::nullopt;
  // The extension is joined before the test: " Rock " typed for an item with Ext ".mat" is looked
  // up as "Rock.mat", while the returned name is just "Rock".
  if (HasChildNamed(*parent, name + item.Ext.value_or(""), comparison)) return std::nullopt;
  return name;
}

bool ProjectItemRules::CanDrop(const ItemPtr& target, const ItemList& items, NameComparison comparison) {
  if (!target) return false;
  const Items projectItems = ProjectItemsOf(items);
  if (projectItems.empty()) return false;
  return std::none_of(projectItems.begin(), projectItems.end(), [&](const ItemPtr& item) {
    // Dropping an item onto the folder it already lies in is refused too, because that folder
    // holds a child of the same name: the item itself.
    return target->IsDescendantOf(item.get()) || HasChildNamed(*target, item->NameExt(), comparison);
  });
}

bool ProjectItemRules::CanEnter(const ItemPtr& target, const ItemList& items, NameComparison comparison) {
  const Items dragged = ProjectItemsOf(items);
  return target && target->IsFolder() && std::find(dragged.begin(), dragged.end(), target) == dragged.end() &&
         std::none_of(dragged.begin(), dragged.end(),
                      [&](const ItemPtr& item) { return HasChildNamed(*target, item->NameExt(), comparison); });
}

bool ProjectItemRules::CanCreatePrefab(const ItemList& objects) {
  bool any = false;
  for (const Reflection::Value& object : objects) {
    QvCommon::ExposeToEditor* exposed = ProjectDragDrop::ExposedOf(object);
    if (!exposed) continue;
    // One editable object that forbids it decides for the whole list; a list with no editable
    // object leaves any false.
    if (!exposed->CanCreatePrefab) return false;
    any = true;
  }
  return any;
}

}  // namespace Arbelt::DaRevadi
