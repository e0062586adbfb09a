// The animation window's view model on a small editor: the target follows the selection, the editing flag follows
// inspector edits and handle drags, clip changes are undo steps of snapshots, and the clip is saved on request.
// Bound to the animation window, the view model's target reaches the window, a clip change is one undo step (the
// view model's, not the window's as well), an undo shows the clip written back, and the editing flag drives the
// window's preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/AnimationPropertiesView.h"
#include "animation/AnimationTemplates.h"
#include "animation/AnimationView.h"
#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "animation/tests/SnapshotServices.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "handles/PositionHandle.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "view_models/AnimationViewBinding.h"
#include "view_models/AnimationViewModel.h"
#include "view_models/base/IInspectorModel.h"
#include "view_models/tests/RecordingStudio.h"

namespace Arbelt::DaRevadi::ViewModels {
namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;
using QvCommon::RuntimeAnimationProperty;
using VornEngine::SceneObject;

// Sets up one cube whose RuntimeAnimation holds a single clip, and a view model on a separate
// object. Nothing is selected and no target or clip is set on the view model, so each test makes
// the connections it needs.
class AnimationViewModelTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The services are in place before the studio starts and before the clip is saved through
    // them; TearDown takes them out again while the engine is still running.
    services.Register();
    studio = Testing::RecordingStudio::Start();
    inspector = QvCommon::IOC::Resolve<Models::IInspectorModel>();
    ASSERT_NE(inspector, nullptr) << "the editor's own inspector model";
    cube = SceneObject::Create("Cube");
    cube->AddComponent<QvCommon::ExposeToEditor>();
    clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
    clip->SetName("Walk");
    services.Save(clip);
    animation = cube->AddComponent<RuntimeAnimation>();
    animation->SetClips({clip}, 0);
    vm = SceneObject::Create("Animation")->AddComponent<AnimationViewModel>();
    // The subscription belongs to this view model. A derived fixture that points vm at another one
    // still gets its notices from the first.
    vm->PropertyChanged().Subscribe(
        [this](auto*, const ::Binding::PropertyChangedEventArgs& args) { notices.push_back(args.PropertyName); });
  }
  void TearDown() override {
    services.Unregister();
    EngineTest::TearDown();
  }
  // The cube's position, its x keyed at 0 and 1 s.
  std::shared_ptr<RuntimeAnimationProperty> Position() const {
    // Returns a property that is not yet in any clip; the test adds it. The first child is x, with
    // keys (0 s, 0) and (1 s, 1), while y and z get no keys here. The check is an EXPECT because a
    // fatal assertion cannot be used in a function that returns a value.
    auto position = std::make_shared<RuntimeAnimationProperty>(DaRevadi::Testing::PositionProperty(*cube));
    EXPECT_TRUE(position->TryToCreateChildren());
    position->Children->front()->Curve->SetKeys({VornEngine::Keyframe{0, 0}, VornEngine::Keyframe{1, 1}});
    return position;
  }
  void Select(SceneObject* object) { studio->Selection()->SetActiveGameObject(object); }
  // Begins an edit and leaves it open, so the caller has to send NotifyEndEdit before starting the
  // next one.
  void InspectorEdits(VornEngine::Component* component) {
    inspector->NotifyBeginEdit(Models::ObjectValues{Reflection::Value(component)});
  }
  QvCommon::RuntimeTools& Tools() const { return *studio->Tools(); }
  QvCommon::IRuntimeUndo& Undo() const { return *studio->Undo(); }

  DaRevadi::Testing::SnapshotServices services;
  Testing::RecordingStudio* studio = nullptr;
  Models::IInspectorModel* inspector = nullptr;
  SceneObject* cube = nullptr;
  RuntimeAnimationClip* clip = nullptr;
  RuntimeAnimation* animation = nullptr;
  AnimationViewModel* vm = nullptr;
  std::vector<std::string> notices;
};

TEST_F(AnimationViewModelTest, TheTargetFollowsTheSelectionAndItsAnimationComponent) {
  Select(cube);
  EXPECT_EQ(vm->TargetGameObject(), cube);
  vm->UpdateTargetAnimation();
  EXPECT_EQ(vm->Target(), animation);
  // Sets the value that Target already has. It must add no notice, which is why the list below has
  // four entries: two for selecting the cube and two for clearing the selection.
  vm->SetTarget(animation);
  Select(nullptr);
  vm->UpdateTargetAnimation();
  EXPECT_EQ(vm->Target(), nullptr);
  EXPECT_EQ(notices, (std::vector<std::string>{"TargetGameObject", "Target", "TargetGameObject", "Target"}))
      << "raised on a change only";
}

TEST_F(AnimationViewModelTest, OnlyAnInspectorEditOfAnAnimatedTypeCountsAsEditing) {
  // Whether an edit counts is decided by the types the clip animates. With the position property
  // added, that is the Transform, so the edit of ExposeToEditor is ignored and the edit of the
  // Transform raises the flag.
  clip->Add(Position());
  vm->SetTarget(animation);
  vm->SetCurrentClip(clip);
  InspectorEdits(cube->GetComponent<QvCommon::ExposeToEditor>());
  EXPECT_FALSE(vm->IsEditing()) << "the clip animates no ExposeToEditor";
  inspector->NotifyEndEdit(std::nullopt);

  InspectorEdits(cube->Transform());
  EXPECT_TRUE(vm->IsEditing());
  inspector->NotifyEndEdit(std::nullopt);
  EXPECT_FALSE(vm->IsEditing());
}

// Two sources hold the flag up here, the inspector and the active handle. The inspector's end must
// not lower it while the handle is active, and releasing the handle lowers it on the next frame,
// not at once.
TEST_F(AnimationViewModelTest, AHandleDragKeepsEditingPastTheInspectorsEndUntilTheFrameAfterIt) {
  clip->Add(Position());
  vm->SetCurrentClip(clip);
  SceneObject* handles = SceneObject::Create("Handles");
  handles->SetActive(false);
  Tools().SetActiveTool(handles->AddComponent<QvHandles::PositionHandle>());
  // A change of active tool is noticed on a frame, so the flag is read after a tick here and again
  // after the tool is cleared.
  Tick();
  EXPECT_TRUE(vm->IsEditing());
  InspectorEdits(cube->Transform());
  inspector->NotifyEndEdit(std::nullopt);
  EXPECT_TRUE(vm->IsEditing()) << "the handle is still down";
  Tools().SetActiveTool(nullptr);
  EXPECT_TRUE(vm->IsEditing());
  Tick();
  EXPECT_FALSE(vm->IsEditing());
}

TEST_F(AnimationViewModelTest, AClipChangeIsOneUndoStepThatRestoresTheClipAndRaisesCurrentClip) {
  vm->SetTarget(animation);
  vm->SetCurrentClip(clip);
  // The begin call has to come before the change, because it captures the state that undo returns
  // to. Captured after Add, the snapshot would already contain the property and the undo would
  // leave it in the clip.
  vm->OnClipBeginModify();
  clip->Add(Position());
  vm->OnClipModified();

  // SetCurrentClip has already raised notices, so they are dropped to make sure that the
  // CurrentClip found below comes from the undo.
  notices.clear();
  Undo().Undo();
  EXPECT_TRUE(clip->Properties().empty());
  EXPECT_FALSE(Undo().CanUndo()) << "one step";
  EXPECT_NE(std::find(notices.begin(), notices.end(), "CurrentClip"), notices.end());
  Undo().Redo();
  ASSERT_EQ(clip->Properties().size(), 1u);
  // The property is read from the clip again instead of being kept from before the undo, as the
  // redo writes the clip back from a snapshot. Key 1 of x is the one at 1 s with value 1.
  const RuntimeAnimationProperty& x = *clip->Properties().front()->Children->front();
  ASSERT_EQ(x.Curve->length(), 2) << "the keyframes come back";
  EXPECT_FLOAT_EQ(x.Curve->keys()[1].value, 1.0f);
}

// Without a begin there is no earlier snapshot to return to, so the modified call alone must leave
// the undo stack empty.
TEST_F(AnimationViewModelTest, AModifyWithoutABeginRecordsNothing) {
  vm->SetTarget(animation);
  vm->OnClipModified();
  EXPECT_FALSE(Undo().CanUndo());
}

TEST_F(AnimationViewModelTest, TheCurrentClipIsSavedOnRequest) {
  vm->OnSaveCurrentClip();
  EXPECT_TRUE(studio->saved.empty()) << "no clip";
  vm->SetCurrentClip(clip);
  vm->OnSaveCurrentClip();
  // Each entry in saved is the list of objects of one request: the call without a clip adds no
  // entry, and the second call adds one entry holding just the clip.
  ASSERT_EQ(studio->saved.size(), 1u);
  EXPECT_EQ(studio->saved.front(), (std::vector<VornEngine::Object*>{clip}));
}

// The window bound to a view model of its own, on its object (the fixture's other view model only looks on).
class BoundAnimationWindowTest : public AnimationViewModelTest {
 protected:
  // Runs the base setup first, then swaps vm for the view model on the window's object, so the
  // inherited members work on the bound pair. Purging at the end lets the tests count undo steps
  // from zero.
  void SetUp() override {
    AnimationViewModelTest::SetUp();
    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    window = VornEngine::Object::Instantiate(AnimationTemplates::CreateAnimationContent(), canvas->Transform())
                 ->GetComponent<AnimationView>();
    Tick();
    // Selected first: connecting must bring the window's clip of the object into the view model.
    Select(cube);
    Binding::AnimationViewBinding::Bind(*window);
    vm = window->SceneObject()->GetComponent<AnimationViewModel>();
    // The selection is a step of its own.
    Undo().Purge();
  }
  AnimationView* window = nullptr;
};

TEST_F(BoundAnimationWindowTest, TheViewModelAndTheWindowAgreeOnTargetAndClip) {
  ASSERT_NE(vm, nullptr);
  EXPECT_EQ(window->TargetGameObject(), cube);
  EXPECT_EQ(vm->Target(), animation);
  EXPECT_EQ(window->Target(), animation);
  EXPECT_EQ(vm->CurrentClip(), clip) << "the clip the window chose reached the view model";
  EXPECT_EQ(window->CurrentClip(), clip);

  // Saves made during setup are dropped, so the one entry expected below stems from destroying the
  // window. Two entries would mean that the window and its view model had both saved the clip.
  studio->saved.clear();
  VornEngine::Object::DestroyImmediate(window->SceneObject());
  ASSERT_EQ(studio->saved.size(), 1u) << "the window going saves its clip once";
  EXPECT_EQ(studio->saved.front(), (std::vector<VornEngine::Object*>{clip}));
}

TEST_F(BoundAnimationWindowTest, TheWindowFollowsTheViewModelsSelection) {
  // No frame is run afterwards: clearing the selection has to reach the view model and the window
  // within the call.
  studio->Selection()->SetActiveGameObject(nullptr);
  EXPECT_EQ(window->Target(), nullptr);
  EXPECT_EQ(vm->Target(), nullptr);
  EXPECT_EQ(vm->CurrentClip(), nullptr);
}

TEST_F(BoundAnimationWindowTest, AClipChangeIsOneUndoStepAndItsUndoIsShown) {
  // The change starts in the window's property list, not with direct calls to the view model's
  // begin and modified methods, so this also covers the binding that carries it there.
  window->PropertiesView()->AddProperty(DaRevadi::Testing::PositionProperty(*cube));
  ASSERT_EQ(clip->Properties().size(), 1u);
  // Counted with the property in place, so the undo must show fewer rows and the redo exactly this
  // number again.
  const std::size_t rows = window->PropertiesView()->Props().size();

  Undo().Undo();
  EXPECT_TRUE(clip->Properties().empty());
  EXPECT_FALSE(Undo().CanUndo()) << "recorded once, by the view model";
  EXPECT_EQ(window->CurrentClip(), clip);
  EXPECT_LT(window->PropertiesView()->Props().size(), rows) << "the rows show the clip written back";

  Undo().Redo();
  EXPECT_EQ(clip->Properties().size(), 1u);
  EXPECT_EQ(window->PropertiesView()->Props().size(), rows);
}

TEST_F(BoundAnimationWindowTest, TheViewModelsEditingFlagLeavesAndResumesThePreview) {
  // Preview is switched on first, so that the later checks show the editing flag turning it off
  // and then on again.
  animation->SetIsInPreviewMode(true);
  vm->SetIsEditing(true);
  EXPECT_TRUE(window->IsEditing());
  EXPECT_FALSE(animation->IsInPreviewMode()) << "the user edits the object's own values";
  vm->SetIsEditing(false);
  EXPECT_FALSE(window->IsEditing());
  EXPECT_TRUE(animation->IsInPreviewMode());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::ViewModels
