/*
 * Checks a tree view model's selection, expansion, drag state, edit pulse and context menu, mostly
 * through the notifications it raises. The fixture's tree logs property names in properties and
 * tree notices in notices; tests clear these logs midway so that later expectations see only new
 * entries. State carries over from one statement to the next within a test, so the order of calls
 * is part of what is checked. The last test joins the view model to a view and a fake menu and
 * follows one menu entry all the way through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "ui_controls/ControlBinding.h"
#include "view_models/ContextMenuView.h"
#include "view_models/tests/FakeContextMenu.h"
#include "view_models/tests/NodeTreeFixture.h"

namespace Arbelt::DaRevadi::ViewModels::Testing {
namespace {

using Strings = std::vector<std::string>;
using Action = NodeTree::DragDropAction;

// The least binding of one control: its own object's components are the view.
class MenuBinding : public UIControls::ControlBinding {
 public:
  VornEngine::Object* TargetControl() override { return this; }
};

TEST_F(TreeViewModelTest, TheBaseAnswersAsAnEmptyTree) {
  NodeTree::Items none;
  // The qualified name skips virtual dispatch, so the base class answers even if the fixture's
  // tree overrides GetFlags.
  EXPECT_EQ(tree->HierarchicalDataViewModel<N>::GetFlags(), UIControls::HierarchicalDataFlags::CanUnselectAll);
  EXPECT_EQ(tree->GetItemFlags(nullptr), UIControls::HierarchicalDataItemFlags::None);
  EXPECT_THROW(tree->IndexOf(nullptr, Make("a")), VornEngine::NotSupportedException);
  EXPECT_EQ(tree->DataSource(), tree);
  // Null stands for the invisible parent of the roots.
  EXPECT_TRUE(tree->IsExpanded(nullptr)) << "the roots are shown once the view model exists";
}

TEST_F(TreeViewModelTest, SelectionChangesByReferenceOnly) {
  const N a = Make("a"), b = Make("b");
  // Held by shared pointer because the view model compares the pointer, not the contents.
  const auto first = std::make_shared<const std::vector<N>>(std::vector<N>{a, b});
  tree->SetSelectedItems(first);
  tree->SetSelectedItems(first);
  EXPECT_EQ(notices, Strings{"Select"}) << "the same sequence again raises nothing";
  ASSERT_TRUE(lastNotice);
  // The notice carries the selection as a type-erased value, so it is unwrapped into a sequence
  // and checked for null before its items are read.
  const auto shown = ::Binding::Sequence::FromValue(lastNotice->Item());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(Names(shown->As<N>()), (Strings{"a", "b"}));
  EXPECT_TRUE(lastNotice->TargetItem().IsEmpty()) << "no scrolling unless asked";

  tree->SetScrollIntoView(true);
  // Same items, new pointer: this counts as a change. With scrolling on, the first item of the
  // selection becomes the target.
  tree->SetSelectedItems(std::make_shared<const std::vector<N>>(std::vector<N>{a, b}));
  EXPECT_EQ(notices.size(), 2u) << "an equal but different sequence raises";
  EXPECT_EQ(NameOf(lastNotice->TargetItem()), "a");
  EXPECT_EQ(tree->SelectedItem(), a);
  EXPECT_TRUE(tree->HasSelectedItems());

  // Clearing through a null item leaves a null sequence rather than an empty one.
  tree->SetSelectedItem(nullptr);
  EXPECT_EQ(tree->SelectedItems(), nullptr);
  EXPECT_FALSE(tree->HasSelectedItems());
  EXPECT_TRUE(lastNotice->Item().IsEmpty()) << "a cleared selection sends no sequence";
  EXPECT_EQ(notices.size(), 3u);

  tree->SetSelectedItem(b);
  EXPECT_EQ(Names(*tree->SelectedItems()), Strings{"b"});
  tree->Select(std::vector<N>{});
  EXPECT_FALSE(tree->HasSelectedItems());
  // Five changes: the first list, the equal copy, null, B and the empty list. The repeated first
  // call left no entry.
  ASSERT_EQ(tree->selectionChanges.size(), 5u);
  EXPECT_EQ(tree->selectionChanges[0].first, nullptr);
  EXPECT_EQ(tree->selectionChanges[0].second, first);
  EXPECT_EQ(tree->selectionChanges[1].first, first) << "the hook sees the previous and the new selection";
}

TEST_F(TreeViewModelTest, ExpandingOpensAncestorsOutermostFirstAndListsVisibleRowsDepthFirst) {
  const N a = Make("a"), b = Make("b", a), c = Make("c", b), leaf = Make("leaf", c), d = Make("d");
  const N e = Make("e", d);
  // The tree is a > b > c > leaf, beside d > e. Opening c needs a and b open first, or its row
  // would not be visible.
  tree->Expand(c);
  EXPECT_EQ(notices, (Strings{"Expand a", "Expand b", "Expand c"}));
  EXPECT_TRUE(tree->IsExpanded(a) && tree->IsExpanded(b) && tree->IsExpanded(c));
  // Despite its name, the result holds all visible rows and not just the open ones: leaf and the
  // closed d are listed, while e is hidden under d.
  EXPECT_EQ(Names(tree->GetExpandedItems()), (Strings{"a", "b", "c", "leaf", "d"}));

  notices.clear();
  tree->Expand(leaf);
  EXPECT_EQ(notices, Strings{"Expand leaf"}) << "raised even without children";
  EXPECT_FALSE(tree->IsExpanded(leaf)) << "but not kept";

  tree->Collapse(b);
  // c and leaf vanish from the rows because b is closed, though c is still marked as expanded and
  // would show open again with b.
  EXPECT_EQ(Names(tree->GetExpandedItems()), (Strings{"a", "b", "d"}));
  EXPECT_TRUE(tree->IsExpanded(c)) << "descendants keep their own state";

  notices.clear();
  // Opens the ancestors of e but not e itself, hence the single notice for d.
  tree->ExpandTo(e);
  EXPECT_EQ(notices, Strings{"Expand d"});
  tree->ExpandTo(e);
  tree->ExpandTo(nullptr);
  tree->ExpandTo(a);
  EXPECT_EQ(notices.size(), 1u) << "nothing for an item already visible, a root or null";

  tree->BindData();
  EXPECT_EQ(properties.back(), "DataSource");
  EXPECT_FALSE(tree->IsExpanded(a)) << "binding again forgets the expanded items";
  notices.clear();
  // Unlike Expand on a leaf, ExpandAll raises nothing for items without children, so leaf is
  // absent from the notices.
  tree->ExpandAll(a);
  EXPECT_EQ(notices, (Strings{"Expand a", "Expand b", "Expand c"}));
  EXPECT_EQ(Names(tree->GetExpandedItems()), (Strings{"a", "b", "c", "leaf", "d"}));

  // This overload appends to a caller's list, and both pointers are required.
  std::vector<N> result;
  const std::vector<N> roots{d};
  EXPECT_THROW(tree->GetExpandedItems(nullptr, &result), VornEngine::ArgumentNullException);
  EXPECT_THROW(tree->GetExpandedItems(&roots, nullptr), VornEngine::ArgumentNullException);
}

TEST_F(TreeViewModelTest, WithoutTheExpandedSetCollapseFailsCleanly) {
  const N a = Make("a"), b = Make("b", a);
  // Destroying the view model takes its expanded set away. Asking is still answered, with false,
  // while changing the set throws.
  VornEngine::Object::DestroyImmediate(tree);
  EXPECT_FALSE(tree->IsExpanded(nullptr));
  EXPECT_THROW(tree->Collapse(a), VornEngine::InvalidOperationException);
  EXPECT_THROW(tree->Expand(a), VornEngine::InvalidOperationException);
  // Clears the fixture's pointer so that the destroyed tree can't be reached through it.
  tree = nullptr;
}

TEST_F(TreeViewModelTest, InternalDragStateFollowsTheDropPositionAndTarget) {
  const N a = Make("a"), b = Make("b");
  tree->SetSourceItems(::Binding::Sequence::Of(std::vector<N>{a}));
  // The steps are plain function pointers, which lambdas convert to only without captures; tree
  // and node are passed in for that reason.
  struct Step {
    const char* what;
    void (*run)(NodeTree&, const N&);
    bool canDrop;
    Action action;
  };
  // Each row builds on the state left by the rows before it, so they can't be reordered. Choosing
  // a position allows the drop; a null target or leaving forbids it but keeps the action, which is
  // why setting a target again is enough to allow it. Cancel resets the action to None, whereas
  // drop and end keep it readable.
  const Step steps[] = {
      {"begin", [](NodeTree& t, const N&) { t.OnItemsBeginDrag(); }, false, Action::None},
      {"target without a position", [](NodeTree& t, const N& n) { t.SetTargetItem(n); }, false, Action::None},
      {"last child", [](NodeTree& t, const N&) { t.OnItemsSetLastChild(); }, true, Action::SetLastChild},
      {"target null", [](NodeTree& t, const N&) { t.SetTargetItem(nullptr); }, false, Action::SetLastChild},
      {"next sibling", [](NodeTree& t, const N&) { t.OnItemsSetNextSibling(); }, true, Action::SetNextSibling},
      {"leave", [](NodeTree& t, const N&) { t.OnItemDragLeave(); }, false, Action::SetNextSibling},
      {"target again", [](NodeTree& t, const N& n) { t.SetTargetItem(n); }, true, Action::SetNextSibling},
      {"previous sibling", [](NodeTree& t, const N&) { t.OnItemsSetPrevSibling(); }, true, Action::SetPrevSilbling},
      {"cancel", [](NodeTree& t, const N&) { t.OnItemsCancelDrop(); }, false, Action::None},
      {"last child again", [](NodeTree& t, const N&) { t.OnItemsSetLastChild(); }, true, Action::SetLastChild},
      {"drop", [](NodeTree& t, const N&) { t.OnItemsDrop(); }, false, Action::SetLastChild},
      {"last child once more", [](NodeTree& t, const N&) { t.OnItemsSetLastChild(); }, true, Action::SetLastChild},
      {"end", [](NodeTree& t, const N&) { t.OnItemsEndDrag(); }, false, Action::SetLastChild},
  };
  for (const Step& step : steps) {
    step.run(*tree, b);
    EXPECT_EQ(tree->CanDropItems(), step.canDrop) << step.what;
    EXPECT_EQ(tree->LastDragDropAction(), step.action) << step.what;
  }
  properties.clear();
  // The steps above last set b as the target, so both calls repeat it.
  tree->SetTargetItem(b);
  tree->SetTargetItem(b);
  EXPECT_TRUE(properties.empty()) << "the same target twice changes nothing";
}

TEST_F(TreeViewModelTest, OutsideObjectsDecideTheirOwnDropAndRefreshTheCursorPerTarget) {
  const N a = Make("a"), b = Make("b");
  tree->SetSourceItems(::Binding::Sequence::Of(std::vector<N>{a}));
  // Leaves an internal action and CanDropItems set, so the test can see that entering with an
  // outside object resets the first and not the second.
  tree->OnItemsSetLastChild();
  tree->SetExternalDragObjects(::Binding::Sequence::Of(std::vector<Reflection::Value>{Reflection::Value(3)}));
  tree->allowExternal = true;
  tree->OnExternalObjectEnter();
  EXPECT_EQ(tree->LastDragDropAction(), Action::None);
  EXPECT_TRUE(tree->CanDropExternalObjects());
  properties.clear();
  tree->SetTargetItem(a);
  tree->SetTargetItem(b);
  EXPECT_EQ(properties, (Strings{"CanDropExternalObjects", "CanDropExternalObjects"}))
      << "raised once more per new target even when the answer stays";
  // In an internal drag, leaving or dropping would turn CanDropItems off. Here it must keep the
  // value true from before the outside objects entered.
  tree->OnItemsSetNextSibling();
  tree->OnItemDragLeave();
  tree->OnItemsDrop();
  EXPECT_TRUE(tree->CanDropItems()) << "the item hooks leave CanDropItems alone during an outside drag";
  tree->OnExternalObjectLeave();
  EXPECT_FALSE(tree->CanDropExternalObjects());
}

TEST_F(TreeViewModelTest, IsEditingIsAPulse) {
  std::vector<bool> seen;
  tree->PropertyChanged().Subscribe([&](auto*, const auto& args) {
    if (args.PropertyName == "IsEditing") seen.push_back(tree->IsEditing());
  });
  tree->SetIsEditing(true);
  // The flag has already fallen back to false after the first call, so setting it again raises a
  // second notice. Setting false, as below, finds nothing to change.
  tree->SetIsEditing(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, true})) << "true only while its own notice runs";
  EXPECT_FALSE(tree->IsEditing());
  tree->SetIsEditing(false);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(TreeViewModelTest, EachRequestBuildsANewContextMenuThatHandlersMayChange) {
  tree->extraEntries = {"rename", "delete"};
  tree->OnItemClick();
  const auto first = tree->ContextMenu();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Count(), 2);
  EXPECT_EQ(properties, Strings{"ContextMenu"});

  // The handler gets the list before it is published and may edit it in place. Here rename is
  // removed and extra appended, which leaves delete and extra. The empty check is needed for the
  // later request that starts without entries.
  tree->ContextMenuOpened.Subscribe([](HierarchicalDataViewModel<N>*, ContextMenuEventArgs& args) {
    if (!args.MenuItems()->empty()) args.MenuItems()->erase(args.MenuItems()->begin());
    auto extra = std::make_shared<MenuItemViewModel>();
    extra->SetCommand("extra");
    args.MenuItems()->push_back(extra);
  });
  tree->OnHold();
  const auto second = tree->ContextMenu();
  ASSERT_NE(second, first);
  std::vector<std::string> commands;
  for (const auto& entry : second->As<std::shared_ptr<MenuItemViewModel>>()) commands.push_back(entry->Command());
  EXPECT_EQ(commands, (Strings{"delete", "extra"}));

  // The handler is still subscribed, so even an empty list ends up with its one entry.
  tree->extraEntries.clear();
  tree->OnClick();
  EXPECT_EQ(tree->ContextMenu()->Count(), 1) << "the handler's entry alone";
  EXPECT_EQ(properties.size(), 3u) << "every new list raises";
}

TEST_F(TreeViewModelTest, AContextMenuTravelsFromTheViewModelThroughTheAdapterToTheMenu) {
  DaRevadi::Testing::FakeContextMenu menu;
  // The container is given the address of a local object, so the fake must be unregistered before
  // the test returns.
  QvCommon::IOC::Register<QvCommon::IContextMenu>(&menu);
  Reflection::Registry::Module("Tests.ViewModels")
      .Component<MenuBinding, UIControls::ControlBinding>("Tests.ViewModels", "MenuBinding");
  VornEngine::SceneObject* child = VornEngine::SceneObject::Create("Menu");
  // Kept inactive while parent, view and binding are put together, so that the binding finds its
  // property list complete when it is activated.
  child->SetActive(false);
  child->Transform()->SetParent(tree->SceneObject()->Transform(), false);
  auto* view = child->AddComponent<Views::ContextMenuView>();
  // Links the tree's ContextMenu to the view's MenuItems. The adapter sits between them because
  // the view model's entries and the menu's items are different types.
  UIControls::OneWayPropertyBindingSlim items;
  items.ViewPropertyName = "ContextMenuView.MenuItems";
  items.ViewModelPropertyName = "Tests.ViewModels.NodeTree.ContextMenu";
  items.ViewAdapterTypeName = "Arbelt.DaRevadi.Binding.Adapters.MenuItemViewModelToMenuItemInfoAdapter";
  child->AddComponent<MenuBinding>()->SetOneWayPropertyBindings(std::vector<UIControls::OneWayPropertyBindingSlim>{items});
  child->SetActive(true);
  Tick();

  std::vector<std::string> ran;
  // The action is attached to the view model's entry, so invoking it on the menu's item further
  // down proves that the adapter carried it across.
  tree->ContextMenuOpened.Subscribe([&](HierarchicalDataViewModel<N>*, ContextMenuEventArgs& args) {
    for (const auto& entry : *args.MenuItems())
      entry->Action = [&ran](const std::string& command) { ran.push_back(command); };
  });
  tree->extraEntries = {"rename"};
  tree->OnItemClick();
  ASSERT_EQ(menu.opened.size(), 1u);
  ASSERT_EQ(menu.opened[0].size(), 1u);
  EXPECT_EQ(menu.opened[0][0]->Command, "rename");
  menu.opened[0][0]->Action.Invoke("rename");
  EXPECT_EQ(ran, Strings{"rename"});
  // Closing the menu clears the view's items, so the view doesn't hold on to a list that is no
  // longer shown.
  menu.Close();
  EXPECT_EQ(view->MenuItems(), nullptr);
  QvCommon::IOC::Unregister<QvCommon::IContextMenu>(&menu);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels::Testing
