#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/CursorHelper.h"
#include "core/ExposeToEditor.h"
#include "core/RuntimeTools.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/IQvStudio.h"
#include "phone_layout/MobileCreatorTrigger.h"
#include "phone_layout/MobileFooterViewModel.h"
#include "phone_layout/MobileHeaderView.h"
#include "phone_layout/MobileHeaderViewModel.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvCommon::RuntimeTool;

// The phone's bars as started in the editor, with the notices each view model raised.
class PhoneBarsTest : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    StartPhone();
    studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
    VornEngine::Transform* ui = editor->Transform()->Find("UI");
    header = FindUnder(ui, "TopBar")->Find("Header");
    footer = FindUnder(ui, "BottomBar")->Find("Footer");
    ASSERT_NE(header, nullptr);
    ASSERT_NE(footer, nullptr);
    headerModel = header->SceneObject()->GetComponent<MobileHeaderViewModel>();
    footerModel = footer->SceneObject()->GetComponent<MobileFooterViewModel>();
    footerNotices = footerModel->PropertyChanged().Subscribe(
        [this](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
          notices.push_back(args.PropertyName);
        });
  }
  void TearDown() override {
    footerNotices.Reset();
    PhoneTest::TearDown();
  }
  template <class TControl>
  TControl* Control(VornEngine::Transform* bar, const char* name) {
    VornEngine::Transform* cell = bar->Find(name);
    EXPECT_NE(cell, nullptr) << name;
    return cell ? cell->SceneObject()->GetComponent<TControl>() : nullptr;
  }
  void Record() {
    studio->Undo()->CreateRecord([](QvCommon::Record&) { return true; }, [](QvCommon::Record&) { return true; });
  }

  QvCommon::IQvStudio* studio = nullptr;
  VornEngine::Transform* header = nullptr;
  VornEngine::Transform* footer = nullptr;
  MobileHeaderViewModel* headerModel = nullptr;
  MobileFooterViewModel* footerModel = nullptr;
  VornEngine::ScopedConnection footerNotices;
  std::vector<std::string> notices;
};

TEST_F(PhoneBarsTest, HeaderOffersWhatTheSelectionTheHistoryAndTheSceneAllow) {
  EXPECT_FALSE(headerModel->CanDelete());
  EXPECT_FALSE(headerModel->CanUndo());
  EXPECT_FALSE(headerModel->CanSave());
  EXPECT_FALSE(Control<VornEngine::UI::Button>(header, "Undo")->Interactable()) << "bound to CanUndo";

  Record();
  Tick();
  EXPECT_TRUE(headerModel->CanUndo());
  EXPECT_TRUE(headerModel->CanSave());
  EXPECT_TRUE(Control<VornEngine::UI::Button>(header, "Undo")->Interactable());
  // Tapping undo goes back to the scene as it was: nothing to save, one step to redo.
  Click(Centre(static_cast<VornEngine::UI::RectTransform*>(header->Find("Undo"))));
  EXPECT_FALSE(headerModel->CanUndo());
  EXPECT_TRUE(headerModel->CanRedo());
  EXPECT_FALSE(headerModel->CanSave());
  headerModel->OnRedo();
  EXPECT_TRUE(headerModel->CanSave());
  // An emptied history leaves the scene changed: save is still offered though there is nothing to undo.
  studio->Undo()->Purge();
  EXPECT_FALSE(headerModel->CanUndo());
  EXPECT_TRUE(headerModel->CanSave());

  // Delete holds to the selection, in the command as in the button.
  VornEngine::SceneObject* cube = VornEngine::SceneObject::Create("Cube");
  cube->AddComponent<QvCommon::ExposeToEditor>();
  headerModel->OnDelete();
  Tick();
  EXPECT_TRUE(cube->ActiveSelf()) << "nothing selected, nothing deleted";
  studio->Selection()->SetActiveObject(cube);
  EXPECT_TRUE(headerModel->CanDelete());
  headerModel->OnDelete();
  Tick();
  // Deleted with undo: kept, out of the scene, for the undo to bring back.
  EXPECT_FALSE(cube->ActiveSelf());
  EXPECT_FALSE(headerModel->CanDelete());
}

TEST_F(PhoneBarsTest, HeaderMenuOpensTheMainMenuAndFollowsIt) {
  Click(Centre(static_cast<VornEngine::UI::RectTransform*>(header->Find("Menu"))));
  Tick(2, 1.0f / 30);
  auto* model = QvCommon::IOC::Resolve<IMobileEditorModel>();
  EXPECT_TRUE(model->IsMainMenuOpened());
  EXPECT_TRUE(headerModel->IsMainMenuOpened());
  EXPECT_NE(manager->GetWindow(MobileWindowNames::MainMenu), nullptr);
  model->SetIsMainMenuOpened(false);
  EXPECT_FALSE(headerModel->IsMainMenuOpened());
  EXPECT_FALSE(Control<VornEngine::UI::Toggle>(header, "Menu")->IsOn());
}

TEST_F(PhoneBarsTest, HeaderCreateModeIsTheSceneWindowsTrigger) {
  auto* view = header->SceneObject()->GetComponent<MobileHeaderView>();
  auto* trigger = manager->GetWindow(BuiltInWindowNames::Scene)
                      ->SceneObject()
                      ->GetComponentInChildren<MobileCreatorTrigger>();
  ASSERT_NE(trigger, nullptr);
  int changes = 0;
  auto changed = view->IsCreatingChanged.Subscribe([&] { ++changes; });
  Control<VornEngine::UI::Toggle>(header, "Create")->SetIsOn(true);
  Tick();
  EXPECT_TRUE(trigger->Creating());
  EXPECT_TRUE(headerModel->IsCreating());
  // The mode ends at the trigger (a tap, Escape): the header follows.
  trigger->SetCreating(false);
  Tick();
  EXPECT_FALSE(view->IsCreating());
  EXPECT_FALSE(headerModel->IsCreating());
  EXPECT_FALSE(Control<VornEngine::UI::Toggle>(header, "Create")->IsOn());
  EXPECT_EQ(changes, 2);
  // Refused while another owner holds the cursor: the toggle flips back.
  const int other = 0;
  ASSERT_TRUE(studio->CursorHelper()->SetCursor(&other, QvCommon::KnownCursor::DropAllowed));
  Control<VornEngine::UI::Toggle>(header, "Create")->SetIsOn(true);
  Tick();
  EXPECT_FALSE(trigger->Creating());
  EXPECT_FALSE(Control<VornEngine::UI::Toggle>(header, "Create")->IsOn());
  studio->CursorHelper()->ResetCursor(&other);
  changed.Disconnect();
}

// The tap that turns the mode on is a release outside the Scene window: it must not count as the tap that places.
TEST_F(PhoneBarsTest, TappingCreateThenTheSceneWindowOpensTheCreatorAtTheTap) {
  QvCommon::RuntimeWindow* scene = PhoneSceneWindow();
  ASSERT_NE(scene, nullptr);
  studio->ActivateWindow(scene);
  Tick();
  auto* trigger = scene->SceneObject()->GetComponentInChildren<MobileCreatorTrigger>();
  Click(Centre(static_cast<VornEngine::UI::RectTransform*>(header->Find("Create"))));
  Tick();
  EXPECT_TRUE(trigger->Creating());
  EXPECT_TRUE(Control<VornEngine::UI::Toggle>(header, "Create")->IsOn());
  EXPECT_EQ(manager->GetWindow(MobileWindowNames::Creator), nullptr) << "nothing placed yet";
  // The inspector's region starts hidden: the next tap, in the window, opens the creator as a popup there.
  Click(Centre(static_cast<VornEngine::UI::RectTransform*>(scene->Transform())));
  Tick();
  VornEngine::Transform* creator = manager->GetWindow(MobileWindowNames::Creator);
  ASSERT_NE(creator, nullptr);
  EXPECT_TRUE(creator->IsChildOf(manager->PopupRoot()));
  EXPECT_FALSE(trigger->Creating());
}

TEST_F(PhoneBarsTest, FooterToolsFormOneGroupAndFollowTheEditorWithoutEchoes) {
  QvCommon::RuntimeTools* tools = studio->Tools();
  tools->SetCurrent(RuntimeTool::Move);
  EXPECT_TRUE(footerModel->IsPositionHandle());
  notices.clear();
  footerModel->SetIsRotationHandle(true);
  EXPECT_EQ(tools->Current(), RuntimeTool::Rotate);
  EXPECT_FALSE(footerModel->IsPositionHandle());
  EXPECT_TRUE(footerModel->IsRotationHandle());
  const std::vector<std::string> four = {"IsPositionHandle", "IsRotationHandle", "IsScaleHandle", "IsRectTool"};
  EXPECT_EQ(std::vector<std::string>(notices.end() - 4, notices.end()), four) << "all four, after the tool change";
  // Switching the tool off leaves the View tool, with no notice of the change it made itself.
  notices.clear();
  footerModel->SetIsRotationHandle(false);
  EXPECT_EQ(tools->Current(), RuntimeTool::View);
  EXPECT_EQ(notices, (std::vector<std::string>{"IsRotationHandle"}));
  // Switches made elsewhere show, and the footer's own writes through them end there.
  tools->SetPivotMode(QvCommon::RuntimePivotMode::Pivot);
  tools->SetPivotRotation(QvCommon::RuntimePivotRotation::Global);
  tools->SetSelectionMode(QvCommon::SelectionMode::Root);
  EXPECT_TRUE(footerModel->IsLocalPivotMode());
  EXPECT_TRUE(footerModel->IsGlobalPivotRotation());
  EXPECT_TRUE(footerModel->IsRootSelection());
  Control<VornEngine::UI::Toggle>(footer, "SelectionMode")->SetIsOn(false);
  Tick();
  EXPECT_EQ(tools->SelectionMode(), QvCommon::SelectionMode::Part);
  EXPECT_FALSE(footerModel->IsRootSelection());
}

TEST_F(PhoneBarsTest, FooterInspectorToggleShowsTheInspectorAndFollowsTheModel) {
  auto* model = QvCommon::IOC::Resolve<IMobileEditorModel>();
  EXPECT_TRUE(footerModel->CanOpenInspector());
  EXPECT_FALSE(footerModel->IsInspectorVisible());
  Click(Centre(static_cast<VornEngine::UI::RectTransform*>(footer->Find("Inspector"))));
  EXPECT_TRUE(model->IsInspectorOpened());
  model->SetIsInspectorOpened(false);
  EXPECT_FALSE(footerModel->IsInspectorVisible());
  EXPECT_FALSE(Control<VornEngine::UI::Toggle>(footer, "Inspector")->IsOn());
}

// At the phone's UI scale a 720-pixel screen leaves each cell some thirty units: a word must shrink to its cell, as
// one broken over two lines ("Crea" over "te") reads as neither.
TEST_F(PhoneBarsTest, EveryWordOfTheBarsFitsItsCellWholeOnANarrowPhone) {
  SetScreen(720, 1280, 400.0f);
  Tick(3);
  int labels = 0;
  for (VornEngine::Transform* bar : {header, footer}) {
    for (int i = 0; i < bar->ChildCount(); ++i) {
      VornEngine::Transform* cell = bar->GetChild(i);
      VornEngine::Transform* face = cell->Find("Label");
      if (!face) continue;
      ++labels;
      auto* label = face->SceneObject()->GetComponent<VornEngine::UI::Text>();
      const VornEngine::UI::TextLayout& layout = label->Layout();
      const float width = static_cast<VornEngine::UI::RectTransform*>(face)->Rect().width;
      const std::string& name = cell->SceneObject()->Name();
      ASSERT_EQ(layout.LineCount(), 1) << name;
      EXPECT_LE(layout.lines[0].width, width) << name;
      EXPECT_FALSE(layout.truncated) << name;
    }
  }
  EXPECT_GE(labels, 4) << "Menu, Create, Delete and Root show words";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
