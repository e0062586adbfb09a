/*
 * Keeps a check box and a tree's selection in step in both directions. Row events set the box,
 * while a change of the box works out a new selection on a local copy and hands it to the tree in
 * one call. The first-frame step must find the row, tree and toggle before either direction works;
 * until then a target is only stored.
 */
#include "editor_shell/AssetLibraryImportToggle.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi {

using QvSL::ProjectItem;
using UIControls::ItemList;

void AssetLibraryImportToggle::OnFirstFrame() {
  m_treeViewItem = SceneObject()->GetComponentInParent<UIControls::VirtualizingTreeViewItem>(true);
  m_treeView = SceneObject()->GetComponentInParent<UIControls::VirtualizingTreeView>(true);
  m_toggle = SceneObject()->GetComponent<VornEngine::UI::Toggle>();
  // Comes before the listener is added, so taking the initial state from the tree does not run
  // OnValueChanged.
  if (UIControls::VirtualizingTreeViewItem* row = m_treeViewItem.Get()) ShowSelection(row->Item());
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get())
    toggle->OnValueChanged().AddListener(VornEngine::Delegate<void(bool)>::Bind(this, &AssetLibraryImportToggle::OnValueChanged));
  using Row = UIControls::VirtualizingItemContainer;
  // These events belong to the row class, not to one row, so the handler has to pick out its own
  // row by sender.
  m_selected = Row::Selected.Subscribe([this](VornEngine::Object* sender) { OnRowSelection(sender, true); });
  m_unselected = Row::Unselected.Subscribe([this](VornEngine::Object* sender) { OnRowSelection(sender, false); });
  if (!m_target.IsEmpty()) ShowSelection(m_target);
}

void AssetLibraryImportToggle::OnDestroy() {
  m_selected.Reset();
  m_unselected.Reset();
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get())
    toggle->OnValueChanged().RemoveListener(
        VornEngine::Delegate<void(bool)>::Bind(this, &AssetLibraryImportToggle::OnValueChanged));
}

void AssetLibraryImportToggle::SetTarget(Reflection::Value target) {
  m_target = std::move(target);
  if (m_treeView) ShowSelection(m_target);
}

void AssetLibraryImportToggle::ShowSelection(const Reflection::Value& item) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get(); toggle && tree) toggle->SetIsOn(tree->IsItemSelected(item));
}

void AssetLibraryImportToggle::OnRowSelection(VornEngine::Object* sender, bool selected) {
  // The second test covers a missing row: a null sender would equal the null reference and pass
  // the first.
  if (sender != static_cast<VornEngine::Object*>(m_treeViewItem.Get()) || !m_treeViewItem) return;
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetIsOn(selected);
}

void AssetLibraryImportToggle::OnValueChanged(bool value) {
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  UIControls::VirtualizingTreeViewItem* row = m_treeViewItem.Get();
  if (!tree || !row) return;
  const Reflection::Value item = row->Item();
  // Stops the echo: when a row event has set the box, the tree already agrees and its selection is
  // left alone.
  if (item.IsEmpty() || value == tree->IsItemSelected(item)) return;
  ItemList selection = tree->SelectedItems().value_or(ItemList{});
  const auto contains = [&](const Reflection::Value& v) { return std::find(selection.begin(), selection.end(), v) != selection.end(); };
  const auto add = [&](const Reflection::Value& v) {
    if (!contains(v)) selection.push_back(v);
  };
  const auto remove = [&](const Reflection::Value& v) { std::erase(selection, v); };
  const auto allChildrenSelected = [&](const ProjectItem& folder) {
    // A folder with null or empty Children counts as fully selected.
    return !folder.Children || std::all_of(folder.Children->begin(), folder.Children->end(),
                                           [&](const std::shared_ptr<ProjectItem>& c) { return contains(Reflection::Value(c)); });
  };
  const std::shared_ptr<ProjectItem> entry = item.SharedAs<ProjectItem>();
  if (!entry) {
    value ? add(item) : remove(item);
  } else {
    // The item and its descendants, depth first.
    ProjectItem::Foreach(entry, [&](const std::shared_ptr<ProjectItem>& node) {
      value ? add(Reflection::Value(node)) : remove(Reflection::Value(node));
    });
    // Goes from the nearest parent upwards, because each level's test depends on what was just
    // done to the level below. Say A holds B and C, and B holds b1 and b2, with C and b1 selected.
    // Ticking b2 adds b2, then B, then A; unticking it removes all three and leaves C and b1.
    for (std::shared_ptr<ProjectItem> ancestor = entry->Parent.lock(); ancestor; ancestor = ancestor->Parent.lock()) {
      const Reflection::Value up(ancestor);
      if (value && !contains(up) && allChildrenSelected(*ancestor)) add(up);
      if (!value && !allChildrenSelected(*ancestor)) remove(up);
    }
  }
  tree->SetSelectedItems(selection);
}

}  // namespace Arbelt::DaRevadi
