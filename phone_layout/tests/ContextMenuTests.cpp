/*
 * Drives the phone's main menu and context menu by opening them, finding rows by their visible
 * text and clicking at the centre of the label. A base fixture starts the phone layout and offers
 * the row helpers; a derived one adds the context menu, an active scene window, three entries and
 * counters on the opened and closed events. Popups take frames to build, so the opening steps tick
 * before the result is looked at. The counters tell a menu that closed once from one that reported
 * it twice.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/ContextMenu.h"
#include "phone_layout/MobileContextMenu.h"
#include "phone_layout/MobileEditorModel.h"
#include "phone_layout/MobileMenuViewModel.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/tests/MenuEntries.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/TyxoVui.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvCommon::IOC;
using VornEngine::UI::RectTransform;

// The phone's menus as a user meets them: rows found by their text and tapped.
class PhoneMenuTest : public PhoneTest {
 protected:
  // Not part of SetUp, so that a test can size the screen first, as the main menu test does.
  void StartWithModel() {
    StartPhone();
    model = phone->GetComponent<MobileEditorModel>();
    qve = IOC::Resolve<QvCommon::IQvE>();
  }
  // Reads the tree's items rather than its labels, so a row counts even when it is scrolled out of
  // view. Only the root level is listed: a folder "Edit" appears, the "Copy" inside it does not. A
  // popup with no tree or no items gives an empty list.
  static std::vector<std::string> RootTexts(VornEngine::Transform* popup) {
    std::vector<std::string> texts;
    auto* tree = popup->SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(true);
    if (!tree || !tree->Items()) return texts;
    for (const Reflection::Value& item : *tree->Items()) texts.push_back(item.SharedAs<MobileMenuRow>()->Text);
    return texts;
  }
  // The shown row of the text in the popup, or none.
  static RectTransform* RowOf(VornEngine::Transform* popup, const std::string& text) {
    // The first matching label wins, and what is returned is the label's own transform, not that
    // of the whole row; a caller after the row's icon has to go through the parent.
    for (auto* label : popup->SceneObject()->GetComponentsInChildren<VornEngine::UI::TyxoVui>(false))
      if (label->Text() == text) return static_cast<RectTransform*>(label->Transform());
    return nullptr;
  }
  void Tap(VornEngine::Transform* popup, const std::string& text) {
    RectTransform* row = RowOf(popup, text);
    // A failed assertion returns from this helper only: the failure is recorded, and the calling
    // test goes on to its next line.
    ASSERT_NE(row, nullptr) << text;
    Click(Centre(row));
    Tick();
  }

  // Both pointers stay null until StartWithModel has run.
  MobileEditorModel* model = nullptr;
  QvCommon::IQvE* qve = nullptr;
};

TEST_F(PhoneMenuTest, TheMainMenuListsItsCommandsAndSettingsOpensTheDialogAndClosesTheMenuOnce) {
  SetScreen(1080, 1920, 96.0f);  // a phone held upright shows every row
  StartWithModel();
  manager->RegisterWindow(Type("settings", Template("Settings", {300, 200}), 1, true));
  int changes = 0;
  // Counts changes in both directions. Opening the menu gives one and the tap on Settings a
  // second; a closing reported twice would make it three.
  model->IsMainMenuOpenedChanged().Subscribe(
      [&](IMobileEditorModel*, const QvCommon::ValueChangedArgs<bool>&) { ++changes; });
  model->SetIsMainMenuOpened(true);
  Tick(3, 1.0f / 30);
  VornEngine::Transform* popup = manager->GetWindow(MobileWindowNames::MainMenu);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(RootTexts(popup), (std::vector<std::string>{"New Scene", "Save Scene", "Save Scene As...", "Import Assets",
                                                        "Import From Url...", "Manage Projects", "Settings", "Quit"}));
  for (const std::string& text : RootTexts(popup)) {
    RectTransform* row = RowOf(popup, text);
    ASSERT_NE(row, nullptr) << text;
    auto* icon = row->Parent()->Find("Icon");
    ASSERT_NE(icon, nullptr) << text;
    EXPECT_NE(icon->SceneObject()->GetComponent<VornEngine::UI::Image>()->Sprite(), nullptr) << text;
    // A wide icon (the folder, the gear) drawn up to the text's first letter reads as one shape with it.
    std::array<VornEngine::Vector3, 4> iconCorners, textCorners;
    auto* iconRect = static_cast<RectTransform*>(icon);
    iconRect->GetWorldCorners(iconCorners);
    row->GetWorldCorners(textCorners);
    // The icon's width between world corners over its width in its own units is the scale, and
    // dividing the gap by it makes the limit independent of the screen. An icon 24 units wide that
    // spans 36 has a scale of 1.5, so a gap of 6 comes to 4 units and just passes.
    const float pixelsPerUnit = (iconCorners[2].x - iconCorners[0].x) / iconRect->Rect().width;
    EXPECT_GE((textCorners[0].x - iconCorners[2].x) / pixelsPerUnit, 4.0f) << text;
  }
  Tap(popup, "Settings");
  EXPECT_TRUE(manager->IsDialogOpened());
  EXPECT_FALSE(model->IsMainMenuOpened());
  EXPECT_EQ(manager->GetWindow(MobileWindowNames::MainMenu), nullptr);
  EXPECT_EQ(changes, 2) << "opened, then closed once";
  manager->DestroyDialogWindow();
}

class ContextMenuTest : public PhoneMenuTest {
 protected:
  void SetUp() override {
    PhoneMenuTest::SetUp();
    StartWithModel();
    menu = phone->GetComponent<MobileContextMenu>();
    opened = menu->Opened().Subscribe([this] { ++openings; });
    closed = menu->Closed().Subscribe([this] { ++closings; });
    scene = manager->GetWindow(BuiltInWindowNames::Scene)->SceneObject()->GetComponent<QvCommon::RuntimeWindow>();
    // The popup is laid over the active window, so the scene has to be active for the comparison
    // of corners to hold.
    qve->ActivateWindow(scene);
    entries.Add("Edit/Copy", true);
    entries.Add("Edit/Paste", true);
    entries.Add("Rename", true);
  }
  void TearDown() override {
    // Both connections go before the base class tears the phone down, so a closing raised on the
    // way no longer reaches the counters.
    opened.Reset();
    closed.Reset();
    PhoneMenuTest::TearDown();
  }
  VornEngine::Transform* Popup() { return manager->GetWindow(MobileWindowNames::ContextMenu); }
  void Open() {
    // Goes through the container instead of the menu pointer, so the test opens whatever menu the
    // rest of the editor would be given.
    IOC::Resolve<QvCommon::IContextMenu>()->Open(entries.items);
    Tick(3, 1.0f / 30);
  }

  MobileContextMenu* menu = nullptr;
  QvCommon::RuntimeWindow* scene = nullptr;
  MenuEntries entries;
  VornEngine::ScopedConnection opened;
  VornEngine::ScopedConnection closed;
  int openings = 0;
  int closings = 0;
};

TEST_F(ContextMenuTest, ItStandsInForTheShellsMenuWhileItLives) {
  EXPECT_EQ(IOC::Resolve<QvCommon::IContextMenu>(), static_cast<QvCommon::IContextMenu*>(menu));
  VornEngine::SceneObject::DestroyImmediate(phone);
  // Cleared by hand, since the object is already destroyed and nothing after this may go through
  // the pointer.
  phone = nullptr;
  // The cast asks for the shell's own class, so neither an empty registration nor some other menu
  // would pass.
  EXPECT_NE(dynamic_cast<ContextMenu*>(IOC::Resolve<QvCommon::IContextMenu>()), nullptr);
}

TEST_F(ContextMenuTest, ThePopupCoversTheWindowAndASecondOpenReplacesTheFirst) {
  Open();
  VornEngine::Transform* first = Popup();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(menu->IsOpened());
  // Entries sharing a first part make one folder, named after it.
  EXPECT_EQ(RootTexts(first), (std::vector<std::string>{"Rename", "Edit"}));
  std::array<VornEngine::Vector3, 4> covered;
  std::array<VornEngine::Vector3, 4> shown;
  scene->ViewRoot()->GetWorldCorners(covered);
  static_cast<RectTransform*>(first)->GetWorldCorners(shown);
  // Corner 1 is the upper left, 2 the upper right and 0 the lower left. The top and both sides
  // must match the window within one unit, while the bottom may reach further down.
  EXPECT_NEAR(shown[1].x, covered[1].x, 1.0f);
  EXPECT_NEAR(shown[1].y, covered[1].y, 1.0f);
  EXPECT_NEAR(shown[2].x, covered[2].x, 1.0f);
  EXPECT_LE(shown[0].y, covered[0].y + 1.0f);

  // Turning to another window closes the menu but keeps that window active; the popup, still its region's
  // selected tab, stays until the next menu replaces it.
  qve->ActivateWindow(scene);
  EXPECT_FALSE(menu->IsOpened());
  EXPECT_EQ(qve->ActiveWindow(), scene);
  EXPECT_EQ(closings, 1);
  Open();
  EXPECT_EQ(manager->GetWindows(MobileWindowNames::ContextMenu).size(), 1u);
  EXPECT_NE(Popup(), first);
  EXPECT_EQ(openings, 2);
  // The first menu reported its closing when the window was activated, so replacing its leftover
  // popup raises nothing more.
  EXPECT_EQ(closings, 1);
}

TEST_F(ContextMenuTest, APressOutsideTheInspectorToggleAndCloseCloseItAtOnce) {
  // Each way of closing gets a freshly opened menu and then the same checks. The inspector entry
  // flips the current state, so it is a real change whichever way the inspector stood before.
  const std::vector<std::pair<const char*, std::function<void()>>> closers = {
      {"press outside", [this] {
         // The pointer moves in a frame of its own, so the press is the only new input in the
         // frame that is checked.
         Input().MoveMouse({2, 2});
         Tick();
         Input().PressMouseButton(0);
         Tick();
         EXPECT_EQ(Popup(), nullptr) << "gone on the frame the press went down";
         // No tick here: the loop's own tick delivers the release, and its count then shows that
         // letting go does not close the menu a second time.
         Input().ReleaseMouseButton(0);
       }},
      {"inspector", [this] { model->SetIsInspectorOpened(!model->IsInspectorOpened()); }},
      {"close", [this] { menu->Close(); }},
      {"its close button", [this] {
         Click(Centre(static_cast<RectTransform*>(Popup()->Find("Close"))));
       }},
  };
  int expectedClosings = 0;
  for (const auto& [name, close] : closers) {
    // Activated again each round, because a closer may leave another window active and the menu
    // opens over the active one.
    qve->ActivateWindow(scene);
    Open();
    ASSERT_NE(Popup(), nullptr) << name;
    close();
    Tick();
    EXPECT_FALSE(menu->IsOpened()) << name;
    EXPECT_EQ(Popup(), nullptr) << name;
    EXPECT_EQ(closings, ++expectedClosings) << name;
  }
  menu->Close();
  EXPECT_EQ(closings, expectedClosings) << "nothing open, nothing raised";
}

TEST_F(ContextMenuTest, TappingAFolderKeepsItOpenAndChoosingARowClosesItOnce) {
  Open();
  VornEngine::Transform* popup = Popup();
  ASSERT_NE(popup, nullptr);
  Tap(popup, "Edit");
  EXPECT_TRUE(menu->IsOpened());
  // RowOf searches only labels that are showing, so finding "Paste" proves that the folder
  // unfolded.
  ASSERT_NE(RowOf(popup, "Paste"), nullptr) << "the folder opened";
  Tap(popup, "Paste");
  // The row reads just "Paste", but the record holds the entry's full path, which would tell it
  // from a row of the same name in another folder.
  EXPECT_EQ(entries.ran, (std::vector<std::string>{"Edit/Paste"}));
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(menu->IsOpened());
  EXPECT_EQ(closings, 1);
  // No popup is left behind to close again.
  menu->Close();
  Open();
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(openings, 2);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
