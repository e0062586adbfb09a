/*
 * Covers how the phone's main menu is put together and what its entries do. Menu commands are
 * registered through reflection attributes, gathered by module, and turned by ToMenuTree into
 * nodes with folders for the shared parts of their paths. The tests compare the node texts level
 * by level with the expected order, then run nodes and ask them whether they are valid. Module
 * names have to be known before the items are gathered, so each test that needs one adds it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/KnownAssemblies.h"
#include "core/Record.h"
#include "editor_shell/IQvStudio.h"
#include "phone_layout/MobileMenuItemModel.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Find.h"
#include "platform/reflection/ModuleBuilder.h"
#include "ui_controls/Dialog.h"
#include "editor_shell/RegisterBuiltInMenus.h"
#include "ui_controls/MenuCreator.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/MenuDefinitionAttribute.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using UIControls::MenuItemInfo;
using UIControls::MenuItemValidationArgs;
using Strings = std::vector<std::string>;

// A menu of another library, shown on the phone as a folder.
struct ToolsMenu {
  // The bodies are empty because only the paths matter here; no test runs these commands.
  static void Bake() {}
  static void One() {}
};

constexpr const char* kToolsModule = "PhoneLayoutTests.Menus";

void RegisterToolsMenu() {
  static bool registered = false;
  // The exchange returns the earlier value, so the first call goes on and later ones return, and
  // the module is not declared twice in one process.
  if (std::exchange(registered, true)) return;
  auto command = [](std::string path) -> Reflection::MemberOptions {
    return {.attributes = {std::make_shared<UIControls::MenuCommandAttribute>(std::move(path))}};
  };
  Reflection::Registry::Module(kToolsModule)
      .Class<ToolsMenu>("PhoneLayoutTests", "ToolsMenu")
      .Attribute(std::make_shared<UIControls::MenuDefinitionAttribute>(5))
      .StaticMethod("Bake", &ToolsMenu::Bake, command("Tools/Bake"))
      .StaticMethod("One", &ToolsMenu::One, command("Tools/Deep/One"));
}

Strings Texts(const std::vector<MobileMenuItemModel::Ptr>& nodes) {
  Strings texts;
  for (const auto& node : nodes) texts.push_back(node->Text);
  return texts;
}

// Looks at the given level only, not at children, and returns null when no text matches.
MobileMenuItemModel::Ptr Find(const std::vector<MobileMenuItemModel::Ptr>& nodes, const std::string& text) {
  for (const auto& node : nodes)
    if (node->Text == text) return node;
  return nullptr;
}

std::shared_ptr<MenuItemInfo> Entry(std::string path, std::string text = {}) {
  auto entry = std::make_shared<MenuItemInfo>();
  entry->Path = std::move(path);
  entry->Text = std::move(text);
  // Read back from the entry because path has already been moved from. The command equals the
  // path, so a listener that records commands records paths.
  entry->Command = entry->Path;
  return entry;
}

const Strings kPhoneCommands = {"New Scene",       "Save Scene", "Save Scene As...", "Import Assets",
                                "Import From Url...", "Manage Projects", "Settings", "Quit"};

TEST_F(PhoneTest, TheMainMenuShowsThePhoneCommandsFirstAndOtherMenusAsFoldersWithoutTheDesktopMenus) {
  RegisterToolsMenu();
  QvCommon::KnownAssemblies::Add(kToolsModule);
  StartPhone();
  const std::vector<MobileMenuItemModel::Ptr> roots = GetMainMenuItems();
  const Strings texts = Texts(roots);
  // The range built below takes as many texts as there are phone commands, and would run past the
  // end of a shorter list.
  ASSERT_GE(texts.size(), kPhoneCommands.size());
  EXPECT_EQ(Strings(texts.begin(), texts.begin() + kPhoneCommands.size()), kPhoneCommands) << "the table's order";
  for (const char* desktop : {"MenuFile", "MenuEdit", "MenuGameObject", "MenuWindow", "MenuHelp"})
    EXPECT_EQ(Find(roots, desktop), nullptr) << desktop;

  const MobileMenuItemModel::Ptr tools = Find(roots, "Tools");
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(Texts(tools->Children), (Strings{"Bake", "Deep"}));
  // A node refers to its parent weakly, so the pointer has to be locked before it can be compared.
  EXPECT_EQ(tools->Children[0]->Parent.lock(), tools);
  EXPECT_EQ(Texts(tools->Children[1]->Children), (Strings{"One"})) << "one node for the intermediate path";
  EXPECT_FALSE(tools->Validate()) << "a folder without a validation handler";
  EXPECT_TRUE(tools->Children[0]->Validate());
}

TEST_F(PhoneTest, WithoutThePhoneInTheSceneItsCommandsLeaveTheDesktopMenusAlone) {
  // The phone's menu module is known, as in the app that registers every library, but no phone is in the scene.
  QvCommon::KnownAssemblies::Add(kBuiltInMenusModule);
  // Made and destroyed at once, so that no phone is left in the scene when the menus are gathered.
  VornEngine::SceneObject::DestroyImmediate(PhoneLayoutTemplates::CreatePhoneExtensions());
  Strings names;
  for (const auto& [name, entries] : UIControls::MenuCreator::CreateMenuItems()) names.push_back(name);
  EXPECT_NE(std::find(names.begin(), names.end(), "MenuFile"), names.end());
  // An empty menu name stands for entries placed directly at the root, which is where the phone's
  // commands go.
  EXPECT_EQ(std::find(names.begin(), names.end(), ""), names.end()) << "no phone commands at the root";
}

TEST_F(PhoneTest, QuitAsksFirstOnlyWhileTheSceneHasUnsavedChanges) {
  StartPhone();
  const MobileMenuItemModel::Ptr quit = Find(GetMainMenuItems(), "Quit");
  ASSERT_NE(quit, nullptr);
  quit->RunAction();
  EXPECT_TRUE(VornEngine::Application::IsQuitting()) << "nothing to lose: at once";
  // Clears the first request, or the check after the second run would still see the application
  // quitting.
  VornEngine::Application::CancelQuit();

  auto* studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  // The two callbacks change nothing; a record in the history is enough to make the scene count as
  // changed, which the next check confirms.
  studio->Undo()->CreateRecord([](QvCommon::Record&) { return true; }, [](QvCommon::Record&) { return true; });
  ASSERT_TRUE(studio->IsSceneChanged());
  quit->RunAction();
  EXPECT_FALSE(VornEngine::Application::IsQuitting());
  const std::vector<UIControls::Dialog*> dialogs = VornEngine::FindAll<UIControls::Dialog>();
  ASSERT_EQ(dialogs.size(), 1u) << "the confirmation";
  EXPECT_EQ(dialogs[0]->SceneObject()->Name(), "Dialog Quit");
}

TEST_F(PhoneTest, MenuTreeEntriesBecomeNodesUnderOneFolderPerSharedPathWithTheFrameworksValidationRule) {
  auto copy = Entry("Edit/Copy");
  auto paste = Entry("Edit/Paste", "Paste here");
  auto top = Entry("Top");
  std::vector<std::string> ran;
  copy->Action.AddListener(
      VornEngine::Delegate<void(std::string)>::FromLambda([&](std::string command) { ran.push_back(command); }));
  // Captured by reference, so flipping it later changes the answer of the node that already
  // exists.
  bool pasteValid = true;
  paste->Validate.AddListener(VornEngine::Delegate<void(MenuItemValidationArgs&)>::FromLambda(
      [&](MenuItemValidationArgs& args) { args.IsValid = pasteValid; }));

  const std::vector<MobileMenuItemModel::Ptr> roots = ToMenuTree({copy, paste, top});
  // Three entries make two roots: Top has no folder and comes first, while Copy and Paste share a
  // single Edit folder that is added after it. The indices used below depend on this.
  ASSERT_EQ(Texts(roots), (Strings{"Top", "Edit"})) << "entries in order, then the folders made for them";
  const MobileMenuItemModel::Ptr edit = roots[1];
  EXPECT_EQ(Texts(edit->Children), (Strings{"Copy", "Paste here"})) << "an empty text shows the path's last part";
  EXPECT_TRUE(edit->Children[0]->Icon) << "the Empty icon stands in";

  edit->Children[0]->RunAction();
  // The listener receives the entry's command, here the full path and not the shown text.
  EXPECT_EQ(ran, (Strings{"Edit/Copy"}));
  roots[0]->RunAction();  // no listener: nothing happens

  EXPECT_FALSE(edit->Validate()) << "a folder starts invalid";
  EXPECT_TRUE(edit->Children[1]->Validate());
  pasteValid = false;
  EXPECT_FALSE(edit->Children[1]->Validate()) << "asked again each time";
  EXPECT_TRUE(MobileMenuItemModel("Bare", {}, {}).Validate()) << "no callback at all";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
