// Menus declared by attributes: definition order, scene filters, priorities, validators and actions on one path,
// wrong signatures, hiding, instance commands, the merge with scene menus, and the path indexes.

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/Menu.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/MenuCreator.h"
#include "ui_controls/tests/MenuFixture.h"

namespace Arbelt::UIControls {
namespace {

using Testing::CommandCalls;
using VornEngine::LogType;

class MenuCreatorTest : public Testing::MenuTest {
 protected:
  // The fixture's canvas goes with the scene it was made in.
  void LoadScene(const std::string& name) {
    // The scene is registered with an empty function, so it brings no objects of its own. A test
    // that needs some creates them after this call, as the instance command test does with its
    // target.
    VornEngine::SceneManager::Register(name, [] {});
    VornEngine::SceneManager::LoadScene(name);
    Tick();
  }
  static std::vector<std::string> Names(const MenuCreator::MenuMap& menus) {
    std::vector<std::string> names;
    for (const auto& [name, entries] : menus) names.push_back(name);
    return names;
  }
  // The result refers into the map that was passed in, so that map must outlive it. An unknown
  // name throws, which fails the test at once instead of passing on an empty list.
  static const MenuItemList& Of(const MenuCreator::MenuMap& menus, const std::string& name) {
    for (const auto& [menuName, entries] : menus)
      if (menuName == name) return entries;
    throw std::out_of_range(name);
  }
  // The module warnings of this test binary's unregistered modules do not matter here.
  MenuCreator::MenuMap Collect() {
    // Collecting reports the wrongly typed Count method on every run, so its warning is expected
    // here by its full text. It has to be looked up before TakeAllLogs empties the warnings,
    // otherwise the expectation would find nothing.
    MenuCreator::MenuMap menus = MenuCreator::CreateMenuItems();
    EXPECT_TRUE(TakeLog(LogType::Warning, "Method signature is invalid. void Action() is expected. Path -> File/Count; "
                                          "Type -> Tavrin.MenuTests.EarlierMenus; Method -> Count; Exception -> "));
    TakeAllLogs(LogType::Warning);
    return menus;
  }
};

TEST_F(MenuCreatorTest, DeclaredMenusFollowDefinitionOrderPriorityAndScene) {
  LoadScene("Start");
  MenuCreator::MenuMap menus = Collect();
  EXPECT_EQ(Names(menus), (std::vector<std::string>{"File", "Edit", "Tools"}))
      << "order 1 before order 2; the Main scene's menu, the hidden menu and the instance command left out";
  // Open, CanOpen and OpenAgain are all declared for File/Open, yet the path appears once: methods
  // with the same path share one entry. Close and Count tie on the default priority and so keep
  // their order of declaration.
  EXPECT_EQ(Paths(Of(menus, "File")), (std::vector<std::string>{"Save", "Open", "Close", "Count"}))
      << "priorities 5, 10, then the default ones in declaration order";
  EXPECT_EQ(Of(menus, "File")[0]->Text, "Save");

  // One entry carries the validator and the action visited last.
  const auto& open = Of(menus, "File")[1];
  // The flag is read when the validator runs, so changing it after the menus were collected still
  // counts. The false that CanOpen returns ends up in IsValid.
  MenuItemValidationArgs args("File/Open", false);
  Testing::g_canOpen = false;
  open->Validate.Invoke(args);
  EXPECT_FALSE(args.IsValid);
  // Open and OpenAgain both name this path. A single recorded call shows that the later action
  // replaces the earlier one instead of being added to it. The argument has no effect on the
  // method, which takes none.
  open->Action.Invoke("ignored");
  EXPECT_EQ(CommandCalls(), std::vector<std::string>{"File/Open again"});

  // The wrongly typed method made its entry but bound nothing.
  CommandCalls().clear();
  // The record still held the call made through File/Open, hence the clearing first. Index 3 is
  // Count, and invoking an entry without a bound method is allowed.
  Of(menus, "File")[3]->Action.Invoke("");
  EXPECT_TRUE(CommandCalls().empty());
  EXPECT_EQ(Paths(Of(menus, "Edit")), std::vector<std::string>{"B"}) << "C is declared hidden";

  // The definition asks for the scene "Main", and both spellings must match, so the comparison
  // ignores case. Its order 0 puts the Scene menu ahead of File, which comes from order 1.
  for (const char* scene : {"Main", "main"}) {
    LoadScene(scene);
    EXPECT_EQ(Names(Collect()).front(), "Scene") << scene;
  }
}

TEST_F(MenuCreatorTest, InstanceCommandsNeedAnObjectOfTheirComponentType) {
  LoadScene("Start");
  // The target must exist before the menus are collected. The test above collects in a scene
  // without one and gets no Target menu. With it the menu comes last, because its definition has
  // order 3.
  Testing::CreateMenuTarget();
  MenuCreator::MenuMap menus = Collect();
  ASSERT_EQ(Names(menus).back(), "Target");
  Of(menus, "Target").front()->Action.Invoke("");
  // The recorded text ends with the name of the scene object, so it shows that the method ran on
  // the object found in the scene.
  EXPECT_EQ(CommandCalls(), std::vector<std::string>{"Target/Ping Pinged"});
}

TEST_F(MenuCreatorTest, SceneMenusMergeWithDeclaredOnesAndButtonsAreMade) {
  // A scene menu Edit (A, B, C) under a creator that is still inactive.
  auto* root = VornEngine::SceneObject::Create("Creator")->AddComponent<VornEngine::UI::RectTransform>();
  // Activation is what makes the creator build its menus. The object therefore stays inactive
  // until the templates, the scene menu and the event handler are in place; a handler added later
  // would miss the events.
  root->SceneObject()->SetActive(false);
  root->SetParent(canvas, false);
  Menu* edit = VornEngine::Object::Instantiate(DockTemplates::CreateMenu(), root);
  edit->SceneObject()->SetName("Edit");
  // Scene entries carry paths relative to their menu, so "B" here meets the declared "Edit/B"
  // during the merge.
  edit->SetMenuItems({Entry("A"), Entry("B"), Entry("C")}, false);
  auto* creator = root->SceneObject()->AddComponent<MenuCreator>();
  creator->SetMenuButtonTemplate(DockTemplates::CreateMainMenuButton());
  creator->SetMenuTemplate(DockTemplates::CreateMenu());
  std::vector<std::string> creating;
  creator->MenuCreating.Subscribe([&](MenuCreator*, MenuCreatingEventArgs& args) {
    creating.push_back(args.MenuName);
    // The handler gets the arguments by reference and extends the list before the menu is filled.
    // Only Tools is changed, so the other menus show the plain merge.
    if (args.MenuName == "Tools") args.MenuItems.push_back(Entry("Added"));
  });
  root->SceneObject()->SetActive(true);
  TakeLog(LogType::Warning, "File/Count");
  TakeAllLogs(LogType::Warning);

  // Edit exists both in the scene and among the declared menus but raises one event, because the
  // declared part is merged into the menu that is already there.
  EXPECT_EQ(creating, (std::vector<std::string>{"Edit", "File", "Tools"})) << "scene menus first";
  EXPECT_EQ(Paths(edit->Items()), (std::vector<std::string>{"B", "A"}))
      << "the declared B (priority -1) moves first; the declared hidden C goes";
  // The scene's B was made without an action. The recorded call shows that the declared method was
  // bound to that existing entry.
  edit->Items().front()->Action.Invoke("");
  EXPECT_EQ(CommandCalls(), std::vector<std::string>{"Edit/B"});

  std::vector<std::string> buttons;
  for (auto* button : root->SceneObject()->GetComponentsInChildren<MainMenuButton>(true)) {
    buttons.push_back(button->Text());
    ASSERT_TRUE(button->Menu());
    EXPECT_EQ(button->Menu()->SceneObject()->Name(), button->Text());
    EXPECT_FALSE(button->Menu()->IsOpened());
  }
  // The button order differs from the event order above. Events start with the scene's Edit, while
  // the buttons follow the declared menus, where File comes before Edit.
  EXPECT_EQ(buttons, (std::vector<std::string>{"File", "Edit", "Tools"})) << "declared menus in first-seen order";
  Menu* tools = nullptr;
  for (auto* menu : root->SceneObject()->GetComponentsInChildren<Menu>(true))
    if (menu->SceneObject()->Name() == "Tools") tools = menu;
  ASSERT_TRUE(tools);
  EXPECT_EQ(Paths(tools->Items()), (std::vector<std::string>{"Run", "Added"})) << "the handlers' list is assigned";

}

TEST_F(MenuCreatorTest, EachMenuButtonIsAsWideAsItsCaption) {
  MenuCreator* creator = DockTemplates::CreateMenuCreator(canvas);
  creator->SceneObject()->SetActive(true);
  TakeAllLogs(LogType::Warning);
  for (const char* caption : {"File", "Game Object"}) creator->CreateMenu(caption);
  auto* bar = dynamic_cast<VornEngine::UI::RectTransform*>(creator->Transform()->Find("TopMenu"));
  ASSERT_NE(bar, nullptr);
  // The widths and positions below are results of the layout pass, so the bar is rebuilt before
  // anything is measured.
  VornEngine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*bar);
  float right = 0.0f;
  for (auto* button : bar->SceneObject()->GetComponentsInChildren<MainMenuButton>(true)) {
    auto* rect = dynamic_cast<VornEngine::UI::RectTransform*>(button->Transform());
    auto* text = dynamic_cast<VornEngine::UI::RectTransform*>(button->Transform()->Find("Text"));
    const float caption = VornEngine::UI::LayoutUtility::GetPreferredWidth(*text);
    EXPECT_GE(text->Rect().width, caption) << button->Text() << " is shown whole";
    // The expected width is the caption plus the padding on both sides, but not less than the
    // minimum. With a caption of 60, a padding of 10 and a minimum of 50 it would be 80; a caption
    // of 20 would give 50.
    const float fit = std::max(caption + 2 * DockTemplates::kMenuButtonPadding, DockTemplates::kMenuButtonMinWidth);
    EXPECT_NEAR(rect->Rect().width, fit, 0.01f) << button->Text() << " takes no spare room of the bar";
    // The anchored position is that of the pivot, so the part of the width left of the pivot is
    // taken off. A button 80 wide with pivot 0.5 at x 100 spans 60 to 140, and the next one may
    // start at 140.
    const float left = rect->AnchoredPosition().x - rect->Rect().width * rect->Pivot().x;
    EXPECT_GE(left + 0.01f, right) << button->Text() << " starts after the button before it";
    right = left + rect->Rect().width;
  }
}

TEST_F(MenuCreatorTest, AMissingTemplateBuildsNothing) {
  auto* root = VornEngine::SceneObject::Create("Creator")->AddComponent<VornEngine::UI::RectTransform>();
  root->SceneObject()->SetActive(false);
  // Only the menu template is set. The button template stays null, and the error logged on
  // activation has to name that field.
  root->SceneObject()->AddComponent<MenuCreator>()->SetMenuTemplate(DockTemplates::CreateMenu());
  root->SceneObject()->SetActive(true);
  EXPECT_TRUE(TakeLog(LogType::Error, "m_menuButtonTemplate"));
  // A menu template and declared menus were both available, so an empty result means that the
  // templates are checked before the first menu is made.
  EXPECT_TRUE(root->SceneObject()->GetComponentsInChildren<Menu>(true).empty());
}

TEST_F(MenuCreatorTest, PathIndexes) {
  // One entry three levels deep yields three keys: A, A/B and A/B/C. The two missing parents are
  // filled in with visible entries that have their own path and an empty text.
  auto byPath = MenuCreator::GetPathToMenuItem({Entry("A/B/C", "C")});
  ASSERT_EQ(byPath.size(), 3u);
  EXPECT_EQ(byPath.at("A/B/C")->Text, "C");
  EXPECT_EQ(byPath.at("A")->Text, "");
  EXPECT_EQ(byPath.at("A/B")->Path, "A/B");
  EXPECT_TRUE(byPath.at("A/B")->IsVisible);
  // A repeated path is an error here, not a silent overwrite.
  EXPECT_THROW(MenuCreator::GetPathToMenuItem({Entry("A/B"), Entry("A/B")}), VornEngine::ArgumentException);

  // "A" has no parent, so it adds nothing to the result. Both slashes separate path parts, and
  // "A\C" is stored under "A" with its path unchanged.
  auto byParent = MenuCreator::GetParentPathToMenuItems({Entry("A"), Entry("A/B"), Entry("A\\C")});
  ASSERT_EQ(byParent.size(), 1u);
  EXPECT_EQ(byParent.at("A"), (std::vector<std::string>{"A/B", "A\\C"}));

  EXPECT_FALSE(MenuCommandAttribute("X", "", 3, true).RequiresInstance());
  // An attribute with just a path falls back to the default priority, which is how Close and Count
  // come after the entries with 5 and 10.
  EXPECT_EQ(MenuCommandAttribute("X").Priority, MenuCommandAttribute::kDefaultPriority);
}

}  // namespace
}  // namespace Arbelt::UIControls
