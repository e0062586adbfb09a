/*
 * Checks a context menu at its two joints: the adapters that turn menu entries into view-model
 * entries and back, and the view that opens a menu service when it is given items. The adapter
 * tests convert a whole list, then call the actions and validations on the result to see whether
 * they reach the source entry. The view tests register a fake menu, set or replace lists, and
 * compare what the fake was asked to open with how often the view reported a change. The fake has
 * to be registered before a view is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/binding/Adapters.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"
#include "ui_controls/MenuItemInfo.h"
#include "view_models/ContextMenuView.h"
#include "view_models/MenuItemViewModel.h"
#include "view_models/tests/FakeContextMenu.h"

namespace Arbelt::DaRevadi::Views {
namespace {

using UIControls::MenuItemInfo;
using UIControls::MenuItemList;
using UIControls::MenuItemValidationArgs;
using ViewModels::MenuItemViewModel;

// Fetched by its full registered name, as a binding would do it, so a renamed or unregistered
// adapter gives trouble here too.
std::shared_ptr<const ::Binding::IAdapter> ToInfo() {
  return ::Binding::Adapters::Create("Arbelt.DaRevadi.Binding.Adapters.MenuItemViewModelToMenuItemInfoAdapter");
}
std::shared_ptr<const ::Binding::IAdapter> ToViewModel() {
  return ::Binding::Adapters::Create("Arbelt.DaRevadi.Binding.Adapters.MenuItemInfoToMenuItemViewModelAdapter");
}

using ContextMenuAdapterTest = Tavrin::Testing::EngineTest;

TEST_F(ContextMenuAdapterTest, NullStaysNullAndOtherKindsAreRefused) {
  for (const auto& adapter : {ToInfo(), ToViewModel()}) {
    ASSERT_NE(adapter, nullptr);
    EXPECT_TRUE(adapter->Convert(Reflection::Value(), nullptr).IsEmpty()) << "null, not an empty list";
    EXPECT_THROW(adapter->Convert(Reflection::Value(5), nullptr), VornEngine::InvalidCastException);
    // A list of the wrong content has to be refused as a whole, just like a value that is no list.
    EXPECT_THROW(adapter->Convert(Reflection::Value(::Binding::Sequence::Of(std::vector<Reflection::Value>{Reflection::Value(1)})),
                                  nullptr),
                 VornEngine::InvalidCastException);
    EXPECT_THROW(adapter->Convert(Reflection::Value(::Binding::Sequence::Of(std::vector<Reflection::Value>{Reflection::Value()})),
                                  nullptr),
                 VornEngine::InvalidCastException)
        << "a hole in the list";
  }
  // The right shape for the opposite direction: this adapter wants view-model entries and gets
  // menu entries.
  const auto wrongKind = ::Binding::Sequence::Of(std::vector<std::shared_ptr<MenuItemInfo>>{std::make_shared<MenuItemInfo>()});
  EXPECT_THROW(ToInfo()->Convert(Reflection::Value(wrongKind), nullptr), VornEngine::InvalidCastException);
}

TEST_F(ContextMenuAdapterTest, ViewModelEntriesBecomeMenuEntriesThatCallBack) {
  std::vector<std::string> ran;
  auto group = std::make_shared<MenuItemViewModel>();
  group->Path = "Grouping/Group";
  group->SetText("Group");
  group->SetCommand("group");
  group->TypeIndex = 2;
  group->Action = [&](const std::string& command) { ran.push_back(command); };
  // Always refuses, so the first entry is the one expected to come out invalid.
  group->Validate = [](MenuItemViewModel::ValidationArgs& args) { args.IsValid = false; };
  auto plain = std::make_shared<MenuItemViewModel>();
  plain->SetCommand("plain");
  // Its validation counts the calls but changes nothing, so the answer shows which value the
  // arguments held when it was asked.
  auto untouched = std::make_shared<MenuItemViewModel>();
  int asked = 0;
  untouched->Validate = [&](MenuItemViewModel::ValidationArgs&) { ++asked; };

  const Reflection::Value converted = ToInfo()->Convert(
      Reflection::Value(::Binding::Sequence::Of(std::vector<std::shared_ptr<MenuItemViewModel>>{group, plain, untouched})),
      nullptr);
  const MenuItemList infos = ::Binding::Sequence::FromValue(converted)->As<std::shared_ptr<MenuItemInfo>>();
  ASSERT_EQ(infos.size(), 3u);
  EXPECT_EQ(infos[0]->Path, "Grouping/Group");
  EXPECT_EQ(infos[0]->Text, "Group");
  EXPECT_EQ(infos[0]->Command, "group");
  EXPECT_EQ(infos[0]->TemplateIndex, 2);
  EXPECT_TRUE(infos[0]->IsVisible);
  EXPECT_FALSE(infos[0]->IsHidden);
  EXPECT_FALSE(infos[0]->IsOn);

  infos[0]->Action.Invoke("group");
  infos[1]->Action.Invoke("plain");  // no action: nothing happens
  EXPECT_EQ(ran, std::vector<std::string>{"group"});

  for (const auto& [info, valid] : {std::pair{infos[0], false}, std::pair{infos[1], true}, std::pair{infos[2], true}}) {
    for (int pass = 0; pass < 2; ++pass) {
      MenuItemValidationArgs args(info->Command, false);
      // Starts from the opposite of the expected answer, so a validation that wrote nothing back
      // would fail.
      args.IsValid = !valid;
      args.IsVisible = false;
      info->Validate.Invoke(args);
      EXPECT_EQ(args.IsValid, valid) << info->Command;
      EXPECT_FALSE(args.IsVisible) << "only IsValid is carried back";
    }
  }
  // One entry counts its calls and is asked in two passes, which makes 2. Converting the list did
  // not ask it.
  EXPECT_EQ(asked, 2) << "the entry's own arguments are set true before each ask";
}

TEST_F(ContextMenuAdapterTest, MenuEntriesBecomeViewModelEntriesThatRaiseTheirEvents) {
  auto info = std::make_shared<MenuItemInfo>();
  info->Path = "Edit/Copy";
  info->Text = "Copy";
  info->Command = "copy";
  info->TemplateIndex = 1;
  std::vector<std::string> ran;
  std::vector<MenuItemValidationArgs> asked;
  info->Action.AddListener(MenuItemInfo::MenuItemEvent::Listener::FromLambda([&](std::string c) { ran.push_back(c); }));
  info->Validate.AddListener(MenuItemInfo::MenuItemValidationEvent::Listener::FromLambda([&](MenuItemValidationArgs& args) {
    // The copy is taken before IsValid is changed, so it keeps the value the arguments arrived
    // with, and the check further down can find it true.
    asked.push_back(args);
    args.IsValid = false;
  }));
  // Has no listeners at all, to test the answer when nobody objects.
  auto silent = std::make_shared<MenuItemInfo>();

  const Reflection::Value converted =
      ToViewModel()->Convert(Reflection::Value(::Binding::Sequence::Of(MenuItemList{info, silent})), nullptr);
  const auto entries = ::Binding::Sequence::FromValue(converted)->As<std::shared_ptr<MenuItemViewModel>>();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->Path, "Edit/Copy");
  EXPECT_EQ(entries[0]->Text(), "Copy");
  EXPECT_EQ(entries[0]->Command(), "copy");
  EXPECT_EQ(entries[0]->TypeIndex, 1);

  entries[0]->Action("copy");
  EXPECT_EQ(ran, std::vector<std::string>{"copy"});
  MenuItemViewModel::ValidationArgs args;
  args.IsValid = true;
  entries[0]->Validate(args);
  EXPECT_FALSE(args.IsValid);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], MenuItemValidationArgs("copy", false)) << "made with the command and no children, set valid";
  EXPECT_TRUE(asked[0].IsValid);
  // Reuses arguments that the first entry just set to false, so a true result has to come from
  // this call.
  entries[1]->Validate(args);
  EXPECT_TRUE(args.IsValid) << "no validation listener: enabled";
}

class ContextMenuViewTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registered before the view is created, and the tick below gives the view a frame to find it
    // and start listening.
    QvCommon::IOC::Register<QvCommon::IContextMenu>(&menu);
    view = VornEngine::SceneObject::Create("Menu view")->AddComponent<ContextMenuView>();
    view->IsOpenedChanged.Subscribe([this] { ++changes; });
    Tick();
  }
  void TearDown() override {
    // The fake is a member of the fixture, so its registration has to end before the fixture is
    // destroyed.
    QvCommon::IOC::Unregister<QvCommon::IContextMenu>(&menu);
    EngineTest::TearDown();
  }
  // Makes a new list on every call, so two calls count as different lists even at equal length. A
  // count of 0 gives an empty list, which is not the same as null.
  static ContextMenuView::Items Items(int count) {
    MenuItemList items;
    for (int i = 0; i < count; ++i) items.push_back(std::make_shared<MenuItemInfo>());
    return ::Binding::Sequence::Of(items);
  }

  Testing::FakeContextMenu menu;
  ContextMenuView* view = nullptr;
  int changes = 0;
};

TEST_F(ContextMenuViewTest, OpensOncePerNewListAndNeverForAnEmptyOne) {
  const auto items = Items(2);
  view->SetMenuItems(items);
  // The second call passes the same pointer, unlike a second call of Items, and so must not open
  // again.
  view->SetMenuItems(items);
  ASSERT_EQ(menu.opened.size(), 1u) << "the same list twice opens once";
  EXPECT_EQ(menu.opened[0].size(), 2u);
  EXPECT_TRUE(view->IsOpened());
  EXPECT_EQ(changes, 0) << "an open made by the view itself happens while it does not listen";

  menu.Close();
  EXPECT_EQ(view->MenuItems(), nullptr) << "the closed menu's items are forgotten";
  EXPECT_FALSE(view->IsOpened());
  // Only the close is counted: the view's own open left the number at 0.
  EXPECT_EQ(changes, 1);

  view->SetMenuItems(Items(0));
  EXPECT_EQ(menu.opened.size(), 1u);
  EXPECT_FALSE(view->IsOpened());
  EXPECT_NE(view->MenuItems(), nullptr) << "stored, though nothing opened";
  // Asking outright does not help either, since the stored list is still empty.
  view->SetIsOpened(true);
  EXPECT_EQ(menu.opened.size(), 1u);
}

TEST_F(ContextMenuViewTest, ANewListWhileOpenReplacesTheItemsAndNullCloses) {
  view->SetMenuItems(Items(1));
  const auto next = Items(3);
  view->SetMenuItems(next);
  EXPECT_EQ(view->MenuItems(), next) << "the open menu's items are replaced";
  EXPECT_EQ(menu.opened.size(), 1u) << "an open menu is not opened again";
  EXPECT_TRUE(view->IsOpened());

  view->SetMenuItems(nullptr);
  EXPECT_FALSE(view->IsOpened()) << "null closes the menu";
  EXPECT_EQ(view->MenuItems(), nullptr);
  // The same list was shown before, yet it opens now, because null closed the menu and cleared the
  // items in between.
  view->SetMenuItems(next);
  ASSERT_EQ(menu.opened.size(), 2u);
  EXPECT_EQ(menu.opened[1].size(), 3u);
}

TEST_F(ContextMenuViewTest, WithoutAServiceItReadsClosedAndOpensNothing) {
  QvCommon::IOC::Unregister<QvCommon::IContextMenu>(&menu);
  // A second view is needed, as the fixture's view already had a frame with the service in place.
  ContextMenuView* lonely = VornEngine::SceneObject::Create("Lonely")->AddComponent<ContextMenuView>();
  Tick();
  lonely->SetMenuItems(Items(2));
  EXPECT_FALSE(lonely->IsOpened());
  EXPECT_TRUE(menu.opened.empty());
  // Put back so that the tear-down finds the registration it is going to remove.
  QvCommon::IOC::Register<QvCommon::IContextMenu>(&menu);
}

TEST_F(ContextMenuViewTest, ADestroyedViewNoLongerHearsTheMenu) {
  view->SetMenuItems(Items(1));
  // Raised on the service directly, so the view hears it as an outside open and counts it, unlike
  // the one it made itself a line above.
  menu.Opened().Raise();
  EXPECT_EQ(changes, 1) << "the service's own open is heard";
  // The menu outlives the view here, so closing it afterwards would reach a subscription that was
  // left behind.
  VornEngine::Object::DestroyImmediate(view->SceneObject());
  menu.Close();
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Views
