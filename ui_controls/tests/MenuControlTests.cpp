// Menu controls: rows built from paths with placeholders and submenus, validation colours and hidden rows, choosing
// rows, fitting into the root, the 0.2 s submenu steps, outside presses, taps, the top-bar button and the context
// menu trigger, and the menu style appliers.

#include <gtest/gtest.h>

#include <array>

#include "platform/engine/Ref.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIPalette.h"
#include "ui_controls/ContextMenuTrigger.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/Menu.h"
#include "ui_controls/MenuItem.h"
#include "ui_controls/UIMenuStyle.h"
#include "ui_controls/UIStyle.h"
#include "ui_controls/tests/MenuFixture.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Ref;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::UI::PointerEventData;

// Gives each test its own menu under the canvas and a log, chosen, of the commands that were run.
// The helpers build entries, open the menu at a canvas position and produce pointer input.
class MenuControlTest : public Testing::MenuTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the menu is instantiated under canvas.
    MenuTest::SetUp();
    menu = VornEngine::Object::Instantiate(DockTemplates::CreateMenu(), canvas);
  }
  // An entry whose action records its command.
  std::shared_ptr<MenuItemInfo> Command(const std::string& path, const std::string& text = {}) {
    auto entry = Entry(path, text);
    // The lambda captures the fixture, so the log fills up in the order in which actions run. In
    // these tests the recorded command is the entry's path.
    entry->Action.AddListener(VornEngine::Delegate<void(std::string)>::FromLambda(
        [this](const std::string& command) { chosen.push_back(command); }));
    return entry;
  }
  void OpenAt(Vector3 local, MenuItemList items) {
    menu->SetItems(std::move(items));
    // The position is given in canvas units and converted to world space. It has to be set before
    // Open, which shifts the menu from there to fit its root.
    menu->Transform()->SetPosition(canvas->TransformPoint(local));
    menu->Open();
  }
  std::vector<std::string> Texts(const Menu& m) const {
    std::vector<std::string> texts;
    // Reads the rows in display order, so a comparison checks order as well as captions.
    for (MenuItem* row : m.Rows()) texts.push_back(row->GetParts().text->Text());
    return texts;
  }
  static Vector2 Centre(const VornEngine::Component& c) {
    std::array<Vector3, 4> corners;
    // Corners 0 and 2 are diagonally opposite, so their average is the centre. The result goes
    // straight to the simulated mouse or touch, as world and screen coordinates agree on this
    // canvas.
    c.SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // The tests pass -1 for the mouse and 0 or higher for a touch.
  static PointerEventData Pointer(int id) {
    PointerEventData data(VornEngine::UI::EventSystem::Current());
    data.SetPointerId(id);
    return data;
  }
  // A copy that wires its menu when activated.
  MainMenuButton* InactiveButton() const {
    MainMenuButton* buttonTemplate = DockTemplates::CreateMainMenuButton();
    // The template itself is switched off first so that the copy starts inactive. The caller can
    // then set the menu before activation, when the button looks at it.
    buttonTemplate->SceneObject()->SetActive(false);
    return VornEngine::Object::Instantiate(buttonTemplate, canvas);
  }

  Menu* menu = nullptr;
  std::vector<std::string> chosen;
};

TEST_F(MenuControlTest, RowsFromPathsWithPlaceholdersAndSubmenus) {
  auto hidden = Entry("Gone");
  hidden->IsHidden = true;
  // Eight entries give five rows. A/B and A/C share the row A, while the empty path and the hidden
  // entry give none. The text replaces the caption of Save, but the row Edit ignores the text of
  // its child Copy.
  OpenAt({0, 0, 0}, {Entry("Recent/One"), Entry("A/B"), Entry("A/C"), Entry("Save", "Save All"),
                     Entry("Edit/Copy", "anything"), Entry(""), hidden, Entry("Tools\\Zap")});
  EXPECT_TRUE(menu->IsOpened());
  EXPECT_EQ(Texts(*menu), (std::vector<std::string>{"Recent", "A", "Save All", "Edit", "Tools"}));
  std::vector<bool> expanders;
  // The expander marks rows with children; Save is the one row without any.
  for (MenuItem* row : menu->Rows()) expanders.push_back(row->GetParts().expander->ActiveSelf());
  EXPECT_EQ(expanders, (std::vector<bool>{true, true, false, true, true}));
  EXPECT_EQ(menu->Rows()[0]->SceneObject()->Name(), "MenuItem");
  EXPECT_EQ(menu->Rows()[0]->Depth(), 1);
  EXPECT_EQ(Paths(menu->Rows()[1]->Children()), (std::vector<std::string>{"A/B", "A/C"}));
  EXPECT_EQ(menu->Items().back()->Path, "Tools/Zap") << "the entry's own path is normalised";

  // A row with children, chosen, opens its submenu after the delay instead of an action.
  MenuItem* a = menu->Rows()[1];
  // The submenu step takes 0.2 s: after 0.1 s nothing may exist yet, and after 0.25 s in total the
  // submenu must be there.
  a->Choose();
  Tick(0.1f);
  EXPECT_FALSE(a->Submenu());
  Tick(0.15f);
  Menu* submenu = a->Submenu();
  ASSERT_TRUE(submenu);
  EXPECT_EQ(submenu->SceneObject()->Name(), "Submenu");
  EXPECT_EQ(submenu->Parent(), a);
  // Captions in the submenu are the next part of the path, without the leading A.
  EXPECT_EQ(Texts(*submenu), (std::vector<std::string>{"B", "C"}));
  EXPECT_TRUE(chosen.empty());
}

TEST_F(MenuControlTest, ValidationColoursHiddenRowsAndChoosing) {
  auto invisible = Command("Invisible");
  invisible->Validate.AddListener(VornEngine::Delegate<void(MenuItemValidationArgs&)>::FromLambda(
      [](MenuItemValidationArgs& args) { args.IsVisible = false; }));
  auto disabled = Command("Disabled");
  disabled->Validate.AddListener(VornEngine::Delegate<void(MenuItemValidationArgs&)>::FromLambda(
      [](MenuItemValidationArgs& args) { args.IsValid = false; }));
  OpenAt({0, 0, 0}, {invisible, disabled, Command("Fine")});
  // An entry made invisible by validation still gets a row, which is merely inactive, so row
  // indices match the entries. This differs from IsHidden, which gives no row at all.
  ASSERT_EQ(menu->ActualItemsCount(), 3);
  MenuItem* hiddenRow = menu->Rows()[0];
  MenuItem* disabledRow = menu->Rows()[1];
  MenuItem* fine = menu->Rows()[2];
  EXPECT_FALSE(hiddenRow->SceneObject()->ActiveSelf());
  EXPECT_EQ(disabledRow->GetParts().text->Color(), disabledRow->DisableTextColor);
  EXPECT_EQ(disabledRow->GetParts().selection->Color(), disabledRow->DisabledSelectionColor);
  EXPECT_EQ(fine->GetParts().text->Color(), fine->TextColor);

  // Choosing an invalid row neither runs its action nor closes the menu. Choosing a valid one does
  // both, and closing also drops the rows.
  disabledRow->Choose();
  EXPECT_TRUE(chosen.empty());
  EXPECT_TRUE(menu->IsOpened());
  fine->Choose();
  EXPECT_EQ(chosen, std::vector<std::string>{"Fine"});
  EXPECT_FALSE(menu->IsOpened());
  EXPECT_EQ(menu->ActualItemsCount(), 0);
}

// The toolkit's dark look: the menu lies a shade lighter than the windows' panels with an edge, and a disabled command
// is dimmed, not dark grey on the dark menu (it was nearly invisible).
TEST_F(MenuControlTest, TheMenuStandsOutFromTheWindowsAndADisabledCommandStaysReadable) {
  const auto* face = menu->SceneObject()->GetComponent<VornEngine::UI::Image>();
  ASSERT_NE(face, nullptr);
  EXPECT_GT(face->Color().r, VornEngine::UI::UIPalette::kPanel.r);
  EXPECT_NE(menu->SceneObject()->GetComponent<VornEngine::UI::Outline>(), nullptr);
  auto disabled = Command("Disabled");
  disabled->Validate.AddListener(VornEngine::Delegate<void(MenuItemValidationArgs&)>::FromLambda(
      [](MenuItemValidationArgs& args) { args.IsValid = false; }));
  OpenAt({0, 0, 0}, {disabled});
  const VornEngine::Color text = menu->Rows()[0]->GetParts().text->Color();
  // Blends the text over the face by its alpha and subtracts the face. With a text of 1.0 at alpha
  // 0.5 on a face of 0.2, the blend is 0.6 and the difference 0.4, which passes.
  EXPECT_GT(text.r * text.a + face->Color().r * (1 - text.a) - face->Color().r, 0.3f) << "lighter than the face";
}

TEST_F(MenuControlTest, ChoosingASubmenuRowClosesTheChain) {
  OpenAt({0, 0, 0}, {Command("A/B"), Command("A/C")});
  Tick();  // lays the rows out
  MenuItem* a = menu->Rows()[0];
  // Hovering makes the row the menu's current child within the first tick; the submenu follows
  // once the delay has run out.
  Input().MoveMouse(Centre(*a));
  Tick(0.05f);
  EXPECT_TRUE(a->IsPointerOver());
  EXPECT_EQ(menu->Child(), a);
  Tick(0.25f);
  // Held in a Ref because the submenu is destroyed later in the test: the Ref then reads as false,
  // where a plain pointer would dangle.
  Ref<Menu> submenu = a->Submenu();
  ASSERT_TRUE(submenu);
  submenu->Rows()[1]->Choose();
  EXPECT_EQ(chosen, std::vector<std::string>{"A/C"});
  EXPECT_FALSE(menu->IsOpened());
  Tick();
  EXPECT_FALSE(submenu) << "destroyed with its row";
}

TEST_F(MenuControlTest, FadesInAfterOpeningAndReportsItsDestruction) {
  OpenAt({0, 0, 0}, {Entry("X")});
  VornEngine::UI::CanvasGroup* group = menu->FadingGroup();
  EXPECT_EQ(group->Alpha(), 0.0f);
  Tick(0.1f);
  EXPECT_EQ(group->Alpha(), 0.0f) << "the late step after opening is skipped";
  // The 0.1 s tick before this does not count, so 0.25 s at 2 per second gives an alpha of 0.5.
  Tick(0.25f);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5f) << "2 per second";
  int closed = 0;
  menu->Closed.Subscribe([&](Menu*) { ++closed; });
  // The object is destroyed without a call to Close, and listeners must still hear of it exactly
  // once.
  VornEngine::Object::Destroy(menu->SceneObject());
  Tick();
  EXPECT_EQ(closed, 1);
}

TEST_F(MenuControlTest, AMenuIsAsWideAsItsWidestCaptionAndCutsOnlyWhatItsRootCannotHold) {
  // Wide enough to exceed the 1280 units of the root, so this caption has to be cut.
  const std::string endless(400, 'W');
  struct Case {
    const char* name;
    std::vector<std::string> paths;
    bool wider;  // than the 160-unit row template
    bool cut;
  } cases[] = {
      {"short captions keep the template's width", {"Copy", "Paste"}, false, false},
      {"a long caption widens the menu", {"Copy", "My Context Menu Command"}, true, false},
      {"a caption longer than the root is cut", {"Copy", endless}, true, true},
  };
  for (const Case& c : cases) {
    MenuItemList items;
    for (const std::string& path : c.paths) items.push_back(Entry(path));
    // Opens near the left edge, which leaves the menu nearly the whole root to widen into.
    OpenAt({-600, 300, 0}, items);
    Tick();
    const float width = menu->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->Rect().width;
    EXPECT_EQ(width > 160.0f, c.wider) << c.name << ": " << width;
    EXPECT_LE(width, 1280.0f) << c.name;
    for (MenuItem* row : menu->Rows()) {
      // Truncation is checked row by row: in the last case the long caption is cut, while Copy
      // beside it must stay whole.
      EXPECT_EQ(row->GetParts().text->Layout().truncated, c.cut && row->GetParts().text->Text() == endless)
          << c.name << ": " << row->GetParts().text->Text();
    }
    // The cases share one menu, so it is closed and given a frame before the next set of items.
    menu->Close();
    Tick();
  }
}

TEST_F(MenuControlTest, ASubmenuOverlapsItsRowOnTheSideWithRoom) {
  for (float x : {0.0f, 300.0f}) {
    // The submenu, wider than its row's menu, is placed by its own width.
    OpenAt({x, 200, 0}, {Entry("A/A Submenu Caption Wider Than Its Row"), Entry("A/C")});
    Tick();
    MenuItem* a = menu->Rows()[0];
    a->Select(false);
    Tick(0.25f);
    ASSERT_TRUE(a->Submenu());
    std::array<Vector3, 4> row;
    a->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->GetWorldCorners(row);
    const float rowX = canvas->InverseTransformPoint(row[1]).x;
    const float submenuX = canvas->InverseTransformPoint(a->Submenu()->Transform()->Position()).x;
    const float submenuWidth = a->Submenu()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()->Rect().width;
    // Makes sure the submenu is wider than a row; otherwise the test could not tell which of the
    // two widths was used to place it.
    ASSERT_GT(submenuWidth, 160.0f);
    // The submenu overlaps the row by 5 units, and 640 is the right edge of the root. For a width
    // of 200 and a row at 3, the right end is 3 + 160 + 200 - 5 = 358, so it opens at 158. For a
    // row at 303 the end would be 658, so it goes left to 303 - 200 + 5 = 108.
    const float expected = rowX + 160 + submenuWidth - 5 > 640 ? rowX - submenuWidth + 5 : rowX + 160 - 5;
    EXPECT_NEAR(submenuX, expected, 0.01f) << x;
    EXPECT_EQ(x == 0.0f, submenuX > rowX) << "opens to the right only with room";
    menu->Close();
    Tick();
  }
}

TEST_F(MenuControlTest, TheMenuTypesAreRegisteredByName) {
  for (const char* name :
       {"Menu", "MenuItem", "MainMenuButton", "ContextMenuTrigger", "MenuCreator", "MenuItemInfo",
        "MenuItemValidationArgs", "MenuDefinitionAttribute", "MenuCommandAttribute", "MenuCreatingEventArgs"}) {
    // The lookup uses the full dotted name, so renaming a type or its namespace breaks this test
    // even if the code still compiles.
    EXPECT_TRUE(::Reflection::Registry::FindTypeByFullName(std::string("Arbelt.UIControls.") + name)) << name;
  }
  const auto& info = ::Reflection::TypeOf<MenuItemInfo>();
  // Both events must be reachable through reflection by name, not just as members.
  EXPECT_TRUE(info.GetEvent("Action"));
  EXPECT_TRUE(info.GetEvent("Validate"));
}

TEST_F(MenuControlTest, FitKeepsTheMenuInsideItsRoot) {
  const MenuItemList three{Entry("X"), Entry("Y"), Entry("Z")};
  // The root spans -640 to 640 and -360 to 360, and the menu keeps a gap of 3 from the opening
  // point. At x = 600 the right side would reach 763, so the menu flips to 437. At y = -300 a menu
  // 72 high would end at -372, so its top moves up to -288.
  struct Case {
    const char* name;
    Vector3 at;
    Vector2 expected;
  } cases[] = {
      {"room on both sides", {0, 0, 0}, {3, 0}},
      {"near the right edge opens to the left", {600, 0, 0}, {600 - 160 - 3, 0}},
      {"near the bottom rests on it", {-600, -300, 0}, {-597, 72 - 360}},
  };
  for (const Case& c : cases) {
    OpenAt(c.at, three);
    // Read without a tick, since Open is expected to have fitted the menu by the time it returns.
    const Vector3 local = canvas->InverseTransformPoint(menu->Transform()->Position());
    EXPECT_NEAR(local.x, c.expected.x, 0.01f) << c.name;
    EXPECT_NEAR(local.y, c.expected.y, 0.01f) << c.name;
    menu->Close();
  }
}

class MainMenuButtonTest : public MenuControlTest {
 protected:
  // The menu and its entries are set while the button is inactive. On activation the button closes
  // its menu and hides itself if there are no entries, so activating it earlier would change the
  // starting state.
  void SetUp() override {
    MenuControlTest::SetUp();
    button = InactiveButton();
    button->SetMenu(menu);
    menu->SetMenuItems({Command("A/B"), Command("A/C"), Command("Save")}, false);
    button->SceneObject()->SetActive(true);
    Tick();
  }
  MainMenuButton* button = nullptr;
};

TEST_F(MainMenuButtonTest, OpensOnAPressAndClosesOnAPressOutside) {
  EXPECT_FALSE(menu->IsOpened()) << "deactivated by the button";
  Input().MoveMouse(Centre(*button));
  Input().PressMouseButton(0);
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  ASSERT_TRUE(menu->IsOpened()) << "the press that opened it does not close it";
  EXPECT_EQ(button->SelectionImage()->Color(), button->FocusedColor());
  Tick();

  MenuItem* a = menu->Rows()[0];
  // Hovering the row opens its submenu, so the press outside has a chain of two menus to close.
  Input().MoveMouse(Centre(*a));
  Tick();
  Tick(0.25f);
  Ref<Menu> submenu = a->Submenu();
  ASSERT_TRUE(submenu);
  // A point away from the button and from both menus.
  Input().MoveMouse({1270, 10});
  Tick();
  EXPECT_TRUE(submenu) << "the pointer left the row, not for the submenu";
  Input().PressMouseButton(0);
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_FALSE(menu->IsOpened());
  EXPECT_FALSE(submenu);
  EXPECT_EQ(button->SelectionImage()->Color(), button->NormalColor());
}

TEST_F(MainMenuButtonTest, ColoursFollowThePointerAndTheMenu) {
  // The handlers are called directly, so the colours are checked without any frame in between.
  PointerEventData mouse = Pointer(-1);
  button->OnPointerEnter(mouse);
  EXPECT_EQ(button->SelectionImage()->Color(), button->PointerOverColor());
  button->SetPointerOverColor(VornEngine::Color::red);
  EXPECT_EQ(button->SelectionImage()->Color(), VornEngine::Color::red) << "recoloured while over";
  button->SetNormalColor(VornEngine::Color::green);
  EXPECT_EQ(button->SelectionImage()->Color(), VornEngine::Color::red) << "not while over";
  // The first press opens the menu and the second closes it. The pointer is still over the button,
  // so the colour returns to red, and the new normal colour shows only after the exit.
  button->OnPointerDown(mouse);
  EXPECT_EQ(button->SelectionImage()->Color(), button->FocusedColor());
  button->OnPointerDown(mouse);
  EXPECT_FALSE(menu->IsOpened());
  EXPECT_EQ(button->SelectionImage()->Color(), VornEngine::Color::red);
  button->OnPointerExit(mouse);
  EXPECT_EQ(button->SelectionImage()->Color(), VornEngine::Color::green);
  PointerEventData secondTouch = Pointer(1);
  button->OnPointerDown(secondTouch);
  EXPECT_FALSE(menu->IsOpened()) << "only the primary pointer";
}

TEST_F(MenuControlTest, AButtonWhoseMenuHasNoEntriesHides) {
  MainMenuButton* button = InactiveButton();
  // The menu was never given any entries, so the button deactivates its own object once it is
  // activated.
  button->SetMenu(menu);
  button->SceneObject()->SetActive(true);
  Tick();
  EXPECT_FALSE(button->SceneObject()->ActiveSelf());
}

TEST_F(MenuControlTest, AFirstTouchEndingOnARowIsATap) {
  OpenAt({0, 0, 0}, {Command("Tap"), Command("Other")});
  Tick();
  MenuItem* row = menu->Rows()[0];
  // Touching the row selects it and lifting the finger chooses it, so the action runs without a
  // click event.
  Input().BeginTouch(0, Centre(*row));
  Tick();
  EXPECT_EQ(menu->Child(), row);
  Input().EndTouch(0);
  Tick();
  EXPECT_EQ(chosen, std::vector<std::string>{"Tap"});
  EXPECT_FALSE(menu->IsOpened());

  PointerEventData touch = Pointer(0);
  // A mouse click chooses, a touch's click does not (the tap did).
  OpenAt({0, 0, 0}, {Command("Click")});
  PointerEventData mouse = Pointer(-1);
  // The log still holds Tap from the first half, so a size of 1 shows that the touch's click added
  // nothing. Otherwise a single touch would run an action twice.
  menu->Rows()[0]->OnPointerClick(touch);
  EXPECT_EQ(chosen.size(), 1u);
  menu->Rows()[0]->OnPointerClick(mouse);
  EXPECT_EQ(chosen.back(), "Click");
}

TEST_F(MenuControlTest, UnselectingDestroysAnUnusedSubmenuAfterTheDelay) {
  OpenAt({0, 0, 0}, {Command("A/B"), Command("Other")});
  MenuItem* a = menu->Rows()[0];
  a->Select(false);
  Tick(0.25f);
  Ref<Menu> submenu = a->Submenu();
  ASSERT_TRUE(submenu);
  // The row stops being the current child at once, but its submenu lives on until the 0.2 s delay
  // has passed: it is present after 0.1 s and gone after 0.25 s and one more frame.
  a->Unselect();
  EXPECT_EQ(menu->Child(), nullptr);
  Tick(0.1f);
  EXPECT_TRUE(submenu);
  Tick(0.15f);
  Tick();
  EXPECT_FALSE(submenu);
}

TEST_F(MenuControlTest, AContextMenuOpensAtTheReleaseOfButtonOne) {
  menu->SetMenuItems({Command("Copy")}, false);
  auto* area = VornEngine::SceneObject::Create("Area")->AddComponent<VornEngine::UI::RectTransform>();
  area->SetParent(canvas, false);
  area->SetSizeDelta({400, 400});
  area->SceneObject()->AddComponent<ContextMenuTrigger>()->SetMenu(menu);
  // The pointer is placed inside the area that carries the trigger. The press alone must not open
  // the menu; the release does.
  Input().MoveMouse({700, 300});
  Input().PressMouseButton(1);
  Tick();
  EXPECT_FALSE(menu->IsOpened());
  Input().ReleaseMouseButton(1);
  Tick();
  ASSERT_TRUE(menu->IsOpened());
  EXPECT_NEAR(menu->Transform()->Position().x, 703.0f, 0.01f) << "at the pointer, past the gap of 3";
  EXPECT_NEAR(menu->Transform()->Position().y, 300.0f, 0.01f);
}

TEST_F(MenuControlTest, StyleAppliersColourMenuControls) {
  MenuItem* row = DockTemplates::CreateMenuItem(nullptr);
  auto* style = row->SceneObject()->AddComponent<UIStyle>();
  using VornEngine::Color;
  // The colours are passed as selection, text, disabled selection and disabled text. Four
  // different values would expose a swapped pair.
  UIMenuStyle::ApplyMenuItemColor(*style, Color::red, Color::green, Color::blue, Color::black);
  EXPECT_EQ(row->SelectionColor, Color::red);
  EXPECT_EQ(row->TextColor, Color::green);
  EXPECT_EQ(row->DisabledSelectionColor, Color::blue);
  EXPECT_EQ(row->DisableTextColor, Color::black);
  UIMenuStyle::ApplyMainButtonColor(*style, Color::red, Color::green, Color::blue);  // no button: nothing

  MainMenuButton* button = DockTemplates::CreateMainMenuButton();
  auto* buttonStyle = button->SceneObject()->AddComponent<UIStyle>();
  // The order here is normal, pointer over and focused, applied to the button found on the style's
  // own object.
  UIMenuStyle::ApplyMainButtonColor(*buttonStyle, Color::red, Color::green, Color::blue);
  EXPECT_EQ(button->NormalColor(), Color::red);
  EXPECT_EQ(button->PointerOverColor(), Color::green);
  EXPECT_EQ(button->FocusedColor(), Color::blue);
}

}  // namespace
}  // namespace Arbelt::UIControls
