/*
 * Tests the view model behind the phone's menu list: which rows it shows, and what a click on the
 * selected row does. Show builds the node tree from MenuEntries, hands it to a new view model and
 * ticks once. Rows are then looked up by text, and the commands that ran are read from the
 * entries' own record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "phone_layout/MobileEditorModel.h"
#include "phone_layout/MobileMenuViewModel.h"
#include "phone_layout/tests/MenuEntries.h"
#include "phone_layout/tests/PhoneFixture.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using Row = MobileMenuRow::Ptr;
using Strings = std::vector<std::string>;

using Menu = MenuEntries;

class MenuViewModelTest : public PhoneTest {
 protected:
  MobileMenuViewModel* Show(const Menu& menu) {
    auto* viewModel = VornEngine::SceneObject::Create("Menu")->AddComponent<MobileMenuViewModel>();
    // Handed over before the first frame, because a view model that has no entries by then fills
    // itself with the main menu.
    viewModel->SetMenuItemModels(ToMenuTree(menu.items));
    Tick();
    return viewModel;
  }
  // A missing list reads as an empty one.
  static Strings Texts(const std::optional<std::vector<Row>>& rows) {
    Strings texts;
    for (const Row& row : rows.value_or(std::vector<Row>{})) texts.push_back(row->Text);
    return texts;
  }
  // Searches the unfiltered rows, the roots when parent is null, so that a row GetChildren leaves
  // out can still be reached.
  static Row Child(MobileMenuViewModel* vm, const Row& parent, const std::string& text) {
    for (const Row& row : parent ? parent->Children : vm->MenuItems())
      if (row->Text == text) return row;
    return nullptr;
  }
};

TEST_F(MenuViewModelTest, FoldersAreListedWhenAllTheirEntriesAreValidOrTheyValidateThemselves) {
  StartPhone();
  Menu menu;
  menu.Add("Shown/A", true);
  menu.Add("Shown/B", true);
  menu.Add("Hidden/A", true);
  // One invalid entry is enough to keep the whole folder off the list, yet asking for its children
  // still gives the valid A.
  menu.Add("Hidden/B", false);
  menu.Add("Own", true);  // a folder that validates itself
  // Own has an entry of its own that says valid, and this outweighs the invalid child: the folder
  // is listed although it has nothing to show.
  menu.Add("Own/A", false);
  menu.Add("Leaf", true);
  menu.Add("Invalid", false);
  MobileMenuViewModel* vm = Show(menu);
  const Strings roots = Texts(vm->GetChildren(nullptr));
  for (const char* shown : {"Own", "Leaf", "Shown"})
    EXPECT_NE(std::find(roots.begin(), roots.end(), shown), roots.end()) << shown;
  for (const char* hidden : {"Hidden", "Invalid"})
    EXPECT_EQ(std::find(roots.begin(), roots.end(), hidden), roots.end()) << hidden;
  EXPECT_EQ(Texts(vm->GetChildren(Child(vm, nullptr, "Hidden"))), (Strings{"A"}));
  EXPECT_TRUE(vm->HasChildren(Child(vm, nullptr, "Hidden")));
  EXPECT_FALSE(vm->HasChildren(Child(vm, nullptr, "Own"))) << "its only entry is invalid";
  EXPECT_EQ(vm->GetItemFlags(Child(vm, nullptr, "Leaf")), UIControls::HierarchicalDataItemFlags::CanSelect);
  EXPECT_EQ(vm->GetParent(Child(vm, Child(vm, nullptr, "Shown"), "A")), Child(vm, nullptr, "Shown"));
}

TEST_F(MenuViewModelTest, ChoosingRunsOnlyAValidLeafAndMarksTheMenuDoneOnce) {
  StartPhone();
  // Has to stay in place for the whole test, since the entries' handlers hold its address and
  // write to its record.
  Menu menu;
  menu.Add("Folder/A", true);
  menu.Add("Leaf", true);
  menu.Add("Invalid", false);
  MobileMenuViewModel* vm = Show(menu);
  int notices = 0;
  auto changed = vm->PropertyChanged().Subscribe(
      [&](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
        // The comparison adds 1 for this property and 0 for others, so unrelated notices don't
        // count.
        notices += args.PropertyName == "IsActionExecuted";
      });
  for (const char* text : {"Folder", "Invalid"}) {
    vm->SetSelectedItem(Child(vm, nullptr, text));
    vm->OnItemClick();
  }
  EXPECT_TRUE(menu.ran.empty());
  EXPECT_FALSE(vm->IsActionExecuted());
  vm->SetSelectedItem(Child(vm, nullptr, "Leaf"));
  vm->OnItemClick();
  // Closing after a command has run must not raise a second notice.
  vm->OnClose();
  EXPECT_EQ(menu.ran, (Strings{"Leaf"}));
  EXPECT_TRUE(vm->IsActionExecuted());
  EXPECT_EQ(notices, 1);
  changed.Disconnect();
}

TEST_F(MenuViewModelTest, WithoutEntriesByItsFirstFrameItShowsTheMainMenu) {
  StartPhone();
  auto* vm = VornEngine::SceneObject::Create("Menu")->AddComponent<MobileMenuViewModel>();
  Tick();
  ASSERT_FALSE(vm->MenuItems().empty());
  EXPECT_EQ(vm->MenuItems().front()->Text, "New Scene");
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
