// Dialog frames and the dialog stack: vetoes, results, interactability, content and the order of reports.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFactory.h"
#include "testing/UiBox.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/tests/DockPanelFixture.h"

namespace Arbelt::UIControls {
namespace {

using VornEngine::Ref;

// All dialogs of a test report into the same lists, so the order of reports across several dialogs
// can be checked as well as their number.
class DialogTest : public Testing::DockPanelTest {
 protected:
  void SetUp() override {
    DockPanelTest::SetUp();
    manager = DockTemplates::CreateDialogManager(panel);
    // Keeps the name and not the pointer, since the dialog is on its way out when this is raised.
    manager->DialogDestroyed.Subscribe([this](Dialog* dialog) { destroyed.push_back(dialog->SceneObject()->Name()); });
  }
  // Each call puts another dialog on the stack. The object is named after the header, so a header
  // of Top is reported as "Dialog Top".
  Dialog* Open(const std::string& header, bool withCancel = true) {
    DialogManager::Request request;
    request.header = header;
    request.okText = "OK";
    request.okAction = [this](Dialog*, DialogCancelArgs&) { ++okActions; };
    if (withCancel) request.cancelAction = [](Dialog*, DialogCancelArgs&) {};
    Dialog* dialog = manager->ShowComplexDialog(request, "Text of " + header, {200, 100, 400, 300, false});
    // Subscribed once the manager has shown the dialog, so the manager's own listener runs first.
    // The order of results in the stack test depends on this.
    dialog->Closed.Subscribe([this](Dialog*, std::optional<bool> result) { results.push_back(result); });
    return dialog;
  }
  // Reads the region's own flag, which is the one that hiding a lower dialog switches off.
  static bool Shown(Dialog* dialog) { return dialog->ParentRegion()->SceneObject()->ActiveSelf(); }

  DialogManager* manager = nullptr;
  std::vector<std::string> destroyed;
  std::vector<std::optional<bool>> results;
  int okActions = 0;
};

TEST_F(DialogTest, OnlyTheTopDialogShowsAndClosingOneInTheMiddleClosesThoseAbove) {
  Dialog* bottom = Open("Bottom");
  Dialog* middle = Open("Middle");
  Dialog* top = Open("Top");
  Tick();
  EXPECT_TRUE(manager->IsDialogOpened());
  EXPECT_FALSE(Shown(bottom));
  EXPECT_FALSE(Shown(middle));
  EXPECT_TRUE(Shown(top));
  EXPECT_EQ(top->ParentRegion()->Transform()->Parent(), panel->Modal());

  Ref<Region> topRegion = top->ParentRegion();
  // Closing Middle reaches the manager first, which pops Top and then Middle. Top therefore adds
  // an empty result before Middle's own listener adds false.
  middle->Close(false);
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Dialog Top", "Dialog Middle"}))
      << "each popped dialog is reported, top first";
  EXPECT_EQ(results, (std::vector<std::optional<bool>>{std::nullopt, false}))
      << "the manager listens first: the top one closes without a result inside the middle one's close";
  // The dialog underneath comes back during the close itself, before a frame has passed.
  EXPECT_TRUE(Shown(bottom));
  Tick();
  EXPECT_FALSE(topRegion);

  manager->CloseDialog();
  EXPECT_FALSE(manager->IsDialogOpened());
  manager->CloseDialog();  // nothing left: nothing happens
  Tick();
  Tick();
  // With the stack empty the modal layer is switched off as well.
  EXPECT_FALSE(panel->Modal()->SceneObject()->ActiveSelf());
}

// The manager used to close a dialog once more after reporting it destroyed: its listeners heard two closes.
TEST_F(DialogTest, ListenersHearOneClosePerClose) {
  Dialog* dialog = Open("One");
  dialog->Close(DialogResult::OK);
  Tick();
  EXPECT_EQ(results, std::vector<std::optional<bool>>{true});
  EXPECT_EQ(destroyed, std::vector<std::string>{"Dialog One"});
}

TEST_F(DialogTest, EventsAndActionsVetoAndEachButtonHasItsResult) {
  Dialog* dialog = Open("Veto");
  bool veto = true;
  // The veto is captured by reference, so clearing the variable later lifts it without a new
  // subscription.
  dialog->Ok.Subscribe([&](Dialog*, DialogCancelArgs& args) { args.Cancel = veto; });
  dialog->Close(DialogResult::OK);
  EXPECT_EQ(okActions, 0) << "the event vetoed before the action";
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(manager->IsDialogOpened());
  veto = false;
  // Replaces the counting action. The event now lets the press through, so this action alone keeps
  // the dialog open.
  dialog->OkAction = [](Dialog*, DialogCancelArgs& args) { args.Cancel = true; };
  dialog->Close(DialogResult::OK);
  EXPECT_TRUE(results.empty()) << "the action vetoed";

  struct Case {
    DialogResult result;
    std::optional<bool> closed;
  };
  // Alt and None both close without a value, so a listener can tell OK and Cancel apart by the
  // result but not these two.
  for (const Case& c : {Case{DialogResult::OK, true}, Case{DialogResult::Cancel, false},
                        Case{DialogResult::Alt, std::nullopt}, Case{DialogResult::None, std::nullopt}}) {
    results.clear();
    // Opens above the vetoed dialog, which stays open throughout. Closing the top one leaves that
    // one alone, so a single result is added per case.
    Dialog* next = Open("Next");
    next->Close(c.result);
    EXPECT_EQ(results, std::vector<std::optional<bool>>{c.closed}) << static_cast<int>(c.result);
    Tick();
  }
}

// A dialog is modal: the docked windows beside it take no press until it closes.
TEST_F(DialogTest, TheDockedWindowsTakeNoPressWhileADialogIsOpen) {
  VornEngine::UI::RectTransform* window = AddWindow(*panel->RootRegion(), "Docked");
  VornEngine::UI::Button* button = VornEngine::UI::UIFactory::CreateButton(window);
  VornEngine::UI::RectTransform* face = dynamic_cast<VornEngine::UI::RectTransform*>(button->Transform());
  // Stretched over the whole window by its anchors and zero offsets, so a tap near the window's
  // corner lands on the button.
  face->SetAnchorMin({0, 0});
  face->SetAnchorMax({1, 1});
  face->SetOffsetMin({0, 0});
  face->SetOffsetMax({0, 0});
  int clicks = 0;
  button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([&] { ++clicks; }));
  Tick();
  const auto tapBesideTheDialog = [&] {
    std::array<VornEngine::Vector3, 4> corners;
    face->GetWorldCorners(corners);
    // Ten units in from the corner: inside the button, but beside the dialog and not on it.
    Input().MoveMouse({corners[0].x + 10, corners[0].y + 10});
    Input().PressMouseButton(0);
    // Press and release each get a frame of their own, so that the input is seen as a press
    // followed by a release.
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  };
  Open("Modal");
  Tick();
  tapBesideTheDialog();
  EXPECT_EQ(clicks, 0) << "the window under the open dialog's layer took the press";
  manager->CloseDialog();
  // The closed dialog and its layer need frames to go before the same tap is tried again.
  Tick();
  Tick();
  tapBesideTheDialog();
  EXPECT_EQ(clicks, 1) << "closed, the dialog leaves the windows their presses";
}

TEST_F(DialogTest, TheOkButtonClosesAsOkAndHasTheFocus) {
  Dialog* dialog = Open("Click");
  Tick();
  auto* ok = dialog->SceneObject()->Transform()->Find("Buttons")->Find("OK");
  // Focus is checked before the mouse moves, so it comes from opening the dialog and not from the
  // click.
  EXPECT_EQ(VornEngine::UI::EventSystem::Current()->SelectedObject(), ok->SceneObject());
  std::array<VornEngine::Vector3, 4> corners;
  dynamic_cast<VornEngine::UI::RectTransform*>(ok)->GetWorldCorners(corners);
  // The midpoint of two opposite corners is the centre of the button.
  Input().MoveMouse({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  Input().PressMouseButton(0);
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(okActions, 1);
  EXPECT_EQ(results, std::vector<std::optional<bool>>{true});
}

// The floating frame takes its colour from the dialog's own panel, so the buttons' faces stand out on it (a frame
// coloured like the buttons hid them, and they read as plain text).
TEST_F(DialogTest, TheButtonsStandOutOnTheDialogsFrame) {
  Dialog* dialog = Open("Look");
  Tick();
  const VornEngine::Color frame = dialog->ParentRegion()->FrameImage()->Color();
  VornEngine::Transform* ok = dialog->Transform()->Find("Buttons")->Find("OK");
  const auto* panelImage = dialog->SceneObject()->GetComponent<VornEngine::UI::Image>();
  ASSERT_NE(panelImage, nullptr);
  EXPECT_EQ(frame, panelImage->Color());
  // The first check ties the frame to the dialog's panel; this one makes sure the button differs
  // from both.
  EXPECT_NE(ok->SceneObject()->GetComponent<VornEngine::UI::Image>()->Color(), frame);
}

// The title and the close button stand on the frame's header band, centred on it: they sat centred on its top edge,
// half above the dialog.
TEST_F(DialogTest, TheTitleAndTheCloseButtonStandOnTheHeaderBand) {
  Dialog* dialog = Open("About");
  Tick();
  Tick();
  const Tavrin::Testing::UiBox band = Tavrin::Testing::UiBoxOf(*dialog->ParentRegion()->HeaderImage());
  VornEngine::Transform* header = dialog->ParentRegion()->HeaderImage()->Transform()->Find("Header");
  ASSERT_NE(header, nullptr) << "the dialog's header parts stand on the band";
  for (const char* name : {"CloseButton", "Text"}) {
    VornEngine::Transform* part = header->Find(name);
    ASSERT_NE(part, nullptr) << name;
    const Tavrin::Testing::UiBox box = Tavrin::Testing::UiBoxOf(*part);
    // On a band from 100 to 120, a part from 102 to 118 shares the centre 110 and passes. One
    // centred on the top edge, from 112 to 128, has its centre at 120 and fails.
    EXPECT_NEAR((box.top + box.bottom) / 2, (band.top + band.bottom) / 2, 0.5f) << name;
    EXPECT_LE(box.top, band.top + 0.01f) << name;
  }
}

TEST_F(DialogTest, InteractabilityCoversAllFourButtonsAndHiddenAltIsNotInteractable) {
  Dialog* dialog = Open("Buttons", false);
  EXPECT_FALSE(dialog->IsAltInteractable()) << "no Alt action";
  EXPECT_TRUE(dialog->IsInteractable());
  dialog->SetIsInteractable(false);
  // The three are joined with or, so one button left interactable is enough to fail.
  EXPECT_FALSE(dialog->IsOkInteractable() || dialog->IsCancelInteractable() || dialog->IsCloseButtonInteractable());
  EXPECT_FALSE(dialog->IsInteractable());
  // One button switched back on after all were off is enough to make the dialog count as
  // interactable again.
  dialog->SetIsCloseButtonInteractable(true);
  EXPECT_TRUE(dialog->IsInteractable()) << "any of the four";
}

// Setting the content already in place used to destroy it.
TEST_F(DialogTest, SettingTheSameContentKeepsItAndOthersGo) {
  Dialog* dialog = Open("Content");
  VornEngine::UI::RectTransform* content = NewContent("Body");
  dialog->SetContent(content);
  Ref<VornEngine::Transform> contentRef = content;
  dialog->SetContent(content);
  // Destruction may wait for the end of the frame, so without this the reference could still look
  // alive.
  Tick();
  ASSERT_TRUE(contentRef);
  EXPECT_EQ(dialog->Content(), content);
  // The dialog opened with a text as its content. A count of 1 shows that the text is gone and
  // that setting the body twice did not add it twice.
  EXPECT_EQ(content->Parent()->ChildCount(), 1) << "the content text went";
}

TEST_F(DialogTest, ADialogWithoutARegionOnlyWarns) {
  DialogManager::Request request;
  request.header = "Loose";
  // Shown without content and placement, this dialog gets no region. Closing it then has no frame
  // to act on, so it logs a warning and the dialog object stays alive.
  Dialog* dialog = manager->ShowDialog(request);
  dialog->Close(DialogResult::OK);
  ExpectLog(VornEngine::LogType::Warning, "m_parentRegion == null");
  EXPECT_TRUE(dialog->SceneObject()->IsAlive());
}

}  // namespace
}  // namespace Arbelt::UIControls
