/*
 * Checks the commands that the menu examples add to, hide from or disable in the editor's menus.
 * SetUp loads the scene and collects the menu entries once; Paths and Entry search that
 * collection, IsEnabled asks an entry's validator, and Run invokes its action and returns what it
 * logged. The remaining tests cover the main menu's visibility and the objects offered for
 * creation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/GameObjectsAsset.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/ISettingsComponent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "samples/editor_examples/MenuExamples.h"
#include "samples/editor_examples/tests/ExampleMenuTest.h"
#include "ui_controls/MenuCreator.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::QvCommon::IOC;
using Arbelt::UIControls::MenuCreator;
using Arbelt::UIControls::MenuItemInfo;
using Arbelt::UIControls::MenuItemValidationArgs;
using VornEngine::LogType;

class MenuExampleTest : public ExampleMenuTest {
 protected:
  void SetUp() override {
    ExampleMenuTest::SetUp();
    Start("Arbelt.DaRevadi.Examples.Scene9");
    // Collected after Start, because the scene's examples contribute to the menus. The tests keep
    // using these entries, so a change in whether one is enabled must show through its validator,
    // not through a new collection.
    menus = MenuCreator::CreateMenuItems();
  }

  // The menu's entry paths in the order the menu shows them.
  std::vector<std::string> Paths(const std::string& menu) const {
    std::vector<std::string> paths;
    for (const auto& [name, items] : menus)
      if (name == menu)
        for (const auto& item : items) paths.push_back(item->Path);
    return paths;
  }

  // Compares the full path, submenus included, so "My Window Command" and "General/My Window
  // Command" are different entries. Null when there is no match.
  std::shared_ptr<MenuItemInfo> Entry(const std::string& menu, const std::string& path) const {
    for (const auto& [name, items] : menus)
      if (name == menu)
        for (const auto& item : items)
          if (item->Path == path) return item;
    return nullptr;
  }

  // Runs the validator on every call instead of remembering an answer, which lets a test ask the
  // same entry before and after a command changes its state.
  static bool IsEnabled(const MenuItemInfo& item) {
    MenuItemValidationArgs args(item.Command, false);
    item.Validate.Invoke(args);
    return args.IsValid;
  }

  // Runs the entry as choosing its row does and returns the information lines it logged.
  std::vector<std::string> Run(const std::string& menu, const std::string& path) {
    // Drops older lines first, so the result holds only what this entry logged. Run doesn't
    // consult the validator; a test that cares about it calls IsEnabled.
    TakeAllLogs(LogType::Log);
    const auto item = Entry(menu, path);
    EXPECT_NE(item, nullptr) << menu << "/" << path;
    if (item) item->Action.Invoke(item->Command);
    return TakeLines();
  }

  MenuCreator::MenuMap menus;
};

TEST_F(MenuExampleTest, TheFileMenuOrdersTheAddedCommandsByPriorityAmongTheBuiltInOnes) {
  // Compares the whole list, so a missing, extra or moved entry fails. The command numbered 0
  // comes before New Scene, the one numbered 15 falls between New Scene and Save Scene, and the
  // one without a number ends up after Close.
  EXPECT_EQ(Paths("MenuFile"),
            (std::vector<std::string>{"My File Command 0", "New Scene", "My File Command 15", "Save Scene",
                                      "Save Scene As...", "Import Assets", "Import From File", "Manage Projects",
                                      "Close", "My File Command"}));
  ASSERT_NE(Entry("MenuFile", "My File Command"), nullptr);
  EXPECT_NE(Entry("MenuFile", "My File Command")->Icon.Get(), nullptr) << "the settings icon";
}

TEST_F(MenuExampleTest, EachAddedCommandIsInItsMenuAndLogsItsText) {
  struct Case {
    const char* menu;
    const char* path;
    const char* logged;
  };
  // The logged text is listed apart from the path because they can differ: the entry under
  // "General/" logs its text without the submenu.
  const Case cases[] = {
      {"MenuFile", "My File Command", "My File Command"},
      {"MenuFile", "My File Command 0", "My File Command 0"},
      {"MenuFile", "My File Command 15", "My File Command 15"},
      {"MenuEdit", "My Edit Command", "My Edit Command"},
      {"MenuGameObject", "My Game Object Command", "My Game Object Command"},
      {"MenuWindow", "My Window Command", "My Window Command"},
      {"MenuWindow", "General/My Window Command", "My Window Command"},
      {"MenuHelp", "My Help Command", "My Help Command"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + "/" + c.path);
    EXPECT_EQ(Run(c.menu, c.path), std::vector<std::string>{c.logged});
  }
}

TEST_F(MenuExampleTest, HiddenItemsAreGoneAndTheirNeighboursStay) {
  const std::vector<std::string> help = Paths("MenuHelp");
  const std::vector<std::string> window = Paths("MenuWindow");
  EXPECT_EQ(std::count(help.begin(), help.end(), "About QvE"), 0);
  EXPECT_EQ(std::count(window.begin(), window.end(), "General/Animation"), 0);
  // The neighbours must appear exactly once, which catches both hiding too much and adding an
  // entry twice.
  EXPECT_EQ(std::count(window.begin(), window.end(), "General/Scene"), 1);
  EXPECT_EQ(std::count(window.begin(), window.end(), "General/Game"), 1);
}

TEST_F(MenuExampleTest, NewSceneIsShownButNeverEnabled) {
  const auto newScene = Entry("MenuFile", "New Scene");
  ASSERT_NE(newScene, nullptr);
  EXPECT_FALSE(IsEnabled(*newScene));
}

TEST_F(MenuExampleTest, MyMenuCommandIsDisabledUntilEnableCommandRan) {
  const auto command = Entry("My Menu", "My Menu Command");
  ASSERT_NE(command, nullptr);
  EXPECT_FALSE(IsEnabled(*command));
  // Enabling logs nothing itself; its effect shows only in the other entry's validator on the next
  // line.
  EXPECT_TRUE(Run("My Menu", "Enable Command").empty());
  EXPECT_TRUE(IsEnabled(*command));
  EXPECT_EQ(Run("My Menu", "My Menu Command"), std::vector<std::string>{"My Menu Command"});
  EXPECT_TRUE(IsEnabled(*command)) << "stays enabled";
}

TEST_F(MenuExampleTest, CloseLogsAndAsksTheApplicationToQuit) {
  int quitting = 0;
  // The handler refers to the local counter. The connection is declared after it and so is
  // destroyed first, which ends the subscription before the counter goes away.
  VornEngine::ScopedConnection connection = VornEngine::Application::Quitting().Subscribe([&] { ++quitting; });
  EXPECT_EQ(Run("MenuFile", "Close"), std::vector<std::string>{"Close"});
  Advance(1);
  EXPECT_EQ(quitting, 1);
}

TEST_F(MenuExampleTest, TheMainMenuIsHiddenOnlyWhenTheFlagIsSet) {
  auto* appearance = IOC::Resolve<Arbelt::QvCommon::IQvEAppearance>();
  ASSERT_NE(appearance, nullptr);
  // Establishes the starting state, without which the hidden menu at the end could not be put down
  // to the object added below.
  EXPECT_TRUE(appearance->IsMainMenuActive()) << "the scene's example leaves it shown";

  // Made inactive, so the scene's flag is set before the extension's first hook, as scene data would be.
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Hide Main Menu");
  object->SetActive(false);
  object->AddComponent<HideMainMenuExample>()->m_hide = true;
  object->SetActive(true);
  Advance(1);
  EXPECT_FALSE(appearance->IsMainMenuActive());
}

TEST_F(MenuExampleTest, TheObjectCreationMenuOffersTheScenesObjects) {
  auto* settings = IOC::Resolve<Arbelt::QvCommon::ISettingsComponent>();
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(settings->KnownGameObjects(), nullptr);
  // Compares content and order of the paths offered by the scene's own asset.
  EXPECT_EQ(settings->KnownGameObjects()->MenuPath(), (std::vector<std::string>{"Examples/Marker", "Examples/Group"}));
  VornEngine::SceneObject* made = settings->KnownGameObjects()->Instantiate("Examples/Marker");
  ASSERT_NE(made, nullptr);
  // The object is named after the last part of its path: "Examples/Marker" gives "Marker".
  EXPECT_EQ(made->Name(), "Marker");
}

}  // namespace
}  // namespace Tavrin::Samples::Testing
