/*
 * Exercises the phone's object pane with real objects, selections and prompts. SetUp builds an
 * input template, starts the phone with it and opens the pane, so that each test begins with a
 * live view and view model. Select changes the editor's selection and ticks so that the pane can
 * follow; Answer fills in the open prompt and closes it with OK. The undo history is shared by the
 * pane and the tests, and selections are kept out of it so that an entry there can be put down to
 * the pane.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "dialogs/InputViewModel.h"
#include "editor_shell/IQvStudio.h"
#include "inspector/BoolEditor.h"
#include "inspector/LayersInfo.h"
#include "phone_layout/MobileGameObjectView.h"
#include "phone_layout/MobileGameObjectViewModel.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Find.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/Dialog.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using VornEngine::SceneObject;

// The object pane open in the phone editor, whose prompts ask through a one-line input.
class ObjectPaneTest : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    SceneObject* input = SceneObject::CreateTemplate("Input");
    input->AddComponent<VornEngine::UI::RectTransform>()->SetSizeDelta({300, 30});
    input->AddComponent<ViewModels::InputViewModel>();
    EditorShellTemplates::Options options = PhoneOptions();
    // The template has to be in the options before the start, since the prompt of the group test
    // is found by its InputViewModel.
    options.windows.inputDialog = input->Transform();
    StartPhone({}, options);
    studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
    pane = manager->CreateWindow(MobileWindowNames::GameObject, true, UIControls::RegionSplitType::None, 0.0f,
                                 nullptr);
    ASSERT_NE(pane, nullptr);
    // The pane gets two frames before its parts are used; the tests rely on them having settled.
    Tick(2, 1.0f / 30);
    viewModel = pane->SceneObject()->GetComponent<MobileGameObjectViewModel>();
    view = pane->SceneObject()->GetComponent<MobileGameObjectView>();
  }
  SceneObject* Exposed(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<QvCommon::ExposeToEditor>();
    return object;
  }
  // Objects should come from Exposed, which adds the component that marks them for the editor.
  void Select(std::vector<SceneObject*> objects) {
    // Kept out of the history, which then holds only what the pane records.
    studio->Selection()->SetEnableUndo(false);
    QvCommon::ObjectArray selected(objects.begin(), objects.end());
    studio->Selection()->SetObjects(selected);
    Tick();
  }
  // Answers the open prompt with the text and OK.
  void Answer(const std::string& text) {
    // Needs exactly one prompt to be open: the first input found is filled in and the first dialog
    // is closed, and at(0) throws when there is none. An OK that is refused leaves the dialog
    // open, so this can be called again.
    VornEngine::FindFirst<ViewModels::InputViewModel>()->SetText(text);
    VornEngine::FindAll<UIControls::Dialog>().at(0)->Close(UIControls::DialogResult::OK);
    Tick();
  }

  QvCommon::IQvStudio* studio = nullptr;
  VornEngine::Transform* pane = nullptr;
  MobileGameObjectViewModel* viewModel = nullptr;
  MobileGameObjectView* view = nullptr;
};

// The flag is a fingertip's check box: a bare square reads as neither on nor off, and a 20-unit box is missed.
TEST_F(ObjectPaneTest, TheActiveFlagIsACheckBoxAFingerCanHit) {
  Select({Exposed("Lamp")});
  Tick();
  VornEngine::UI::Toggle* flag = view->m_isActiveEditor->m_input.Get();
  ASSERT_NE(flag, nullptr);
  EXPECT_TRUE(flag->IsOn());
  auto* mark = dynamic_cast<VornEngine::UI::Image*>(flag->Graphic());
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->Sprite(), VornEngine::Resources::Load<VornEngine::Sprite>(VornEngine::UI::UIFactory::kCheckmarkIcon));
  const VornEngine::Rect box = static_cast<VornEngine::UI::RectTransform*>(flag->TargetGraphic()->Transform())->Rect();
  // Six millimetres at the phone's UI scale of 3 on a 400-dpi screen.
  EXPECT_GE(box.width, 31.5f);
  // Six millimetres are 6 / 25.4 * 400, about 94.5 pixels, and a UI scale of 3 makes that 31.5
  // units.
  EXPECT_GE(box.height, 31.5f);
}

TEST_F(ObjectPaneTest, TheCommonNameFollowsTheSelectionAndAnEditRenamesAllAsOneStep) {
  SceneObject* cube = Exposed("Cube");
  SceneObject* ball = Exposed("Ball");
  Select({cube});
  EXPECT_EQ(viewModel->Name(), "Cube");
  EXPECT_TRUE(viewModel->CanCreatePrefab());
  // Filling the name field from the selection must not be taken for an edit, which would leave a
  // record here.
  EXPECT_FALSE(studio->Undo()->CanUndo()) << "showing a name renames nothing";
  Select({cube, ball});
  EXPECT_EQ(viewModel->Name(), "") << "the names differ";
  EXPECT_FALSE(viewModel->CanCreatePrefab());
  viewModel->SetName("Crate");
  EXPECT_EQ(cube->Name(), "Crate");
  EXPECT_EQ(ball->Name(), "Crate");
  // A single undo brings back both names, so the two renames were recorded together.
  studio->Undo()->Undo();
  EXPECT_EQ(cube->Name(), "Cube");
  EXPECT_EQ(ball->Name(), "Ball");
  // A pane opened on a selection made before it shows that selection.
  Select({ball});
  // From here on viewModel and view belong to the destroyed pane, so the check below reads the
  // component from the new one.
  manager->DestroyWindow(pane);
  pane = manager->CreateWindow(MobileWindowNames::GameObject, true, UIControls::RegionSplitType::None, 0.0f, nullptr);
  ASSERT_NE(pane, nullptr);
  Tick(2, 1.0f / 30);
  EXPECT_EQ(pane->SceneObject()->GetComponent<MobileGameObjectViewModel>()->Name(), "Ball");
}

TEST_F(ObjectPaneTest, AGroupTakesTheObjectsSelectedWhenAskedAndABlankNameKeepsThePromptOpen) {
  SceneObject* cube = Exposed("Cube");
  SceneObject* ball = Exposed("Ball");
  SceneObject* other = Exposed("Other");
  Select({cube, ball});
  ASSERT_TRUE(viewModel->CanGroup());
  viewModel->OnCreateGroupLocal();
  ASSERT_TRUE(manager->IsDialogOpened());
  // Selecting something else while the prompt is open shows that the group uses the objects held
  // when it was asked for: cube and ball go in, other stays at the root.
  Select({other});
  // Three spaces count as no name. The dialog stays open and cube has no parent yet, so the second
  // answer can still finish the same request.
  Answer("   ");
  EXPECT_TRUE(manager->IsDialogOpened()) << "a nameless group is refused";
  EXPECT_EQ(cube->Transform()->Parent(), nullptr);
  Answer("Box");
  EXPECT_FALSE(manager->IsDialogOpened());
  ASSERT_NE(cube->Transform()->Parent(), nullptr);
  EXPECT_EQ(cube->Transform()->Parent()->SceneObject()->Name(), "Box");
  EXPECT_EQ(ball->Transform()->Parent(), cube->Transform()->Parent());
  EXPECT_EQ(other->Transform()->Parent(), nullptr);
}

TEST_F(ObjectPaneTest, TheLayerEditorOffersTheNamedLayers) {
  Select({Exposed("Cube")});
  auto* layers = VornEngine::DataAsset::Create<LayersInfo>();
  // The entry with an empty name at index 3 gets no option. The other two are shown as index,
  // colon and name, such as "8: Water".
  layers->Layers = {{"Default", 0}, {"", 3}, {"Water", 8}};
  // The pane's own editors drive the selection, not the template's.
  EXPECT_TRUE(view->m_layersEditor->m_input->Transform()->IsChildOf(pane));
  EXPECT_TRUE(view->m_isActiveEditor->m_input->Transform()->IsChildOf(pane));
  view->SetLayers(layers);
  std::vector<std::string> texts;
  for (const auto& option : view->m_layersEditor->Options()) texts.push_back(option.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"0: Default", "8: Water"}));
  // The test created the asset and has to destroy it itself.
  VornEngine::Object::DestroyImmediate(layers);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
