// The animation window on the editor: the prompt, the first clip's creation, clip changes as undo steps, recording
// edits, the frame field and target switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "animation/AnimationPropertiesView.h"
#include "animation/AnimationSnapshot.h"
#include "animation/AnimationTemplates.h"
#include "animation/AnimationView.h"
#include "animation/LocalEulerAnglesUpdater.h"
#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "animation/TimelineControl.h"
#include "animation/TimelinePointer.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "dialogs/base/ISaveAssetDialog.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "handles/PositionHandle.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scene_view/base/QvECamera.h"
#include "animation/tests/SnapshotServices.h"
#include "testing/EngineTest.h"
#include "view_models/tests/RecordingStudio.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;
using QvCommon::RuntimeAnimationProperty;
using VornEngine::SceneObject;

// The save-asset dialog as the create flow sees it: it keeps what it is given and ends when the test says.
class SaveAssetDialogDouble : public ISaveAssetDialog {
 public:
  VornEngine::Object* Asset() const override { return asset; }
  void SetAsset(VornEngine::Object* value) override { asset = value; }
  VornEngine::Sprite* AssetIcon() const override { return nullptr; }
  void SetAssetIcon(VornEngine::Sprite*) override {}
  bool SelectSavedAssets() const override { return false; }
  void SetSelectSavedAssets(bool) override {}
  SaveCompletedEvent& SaveCompleted() override { return completed; }
  // The create flow leaves the new clip here; the tests read it back and pass it to completed as
  // the saved asset. It is a plain pointer and owns nothing.
  VornEngine::Object* asset = nullptr;
  // Raising this with null plays a cancelled dialog, raising it with the asset plays a finished
  // save.
  SaveCompletedEvent completed;
};

// Notes each requested dialog as "type|header" and opens nothing. The null return means that the
// code under test has to carry on without a dialog transform; the answer comes later through the
// save dialog double.
class DialogWindows : public QvCommon::Testing::RecordingWindowManager {
 public:
  VornEngine::Transform* CreateDialogWindow(const std::string& type, const std::string& header, DialogAction,
                                            DialogAction, float, float, float, float, bool) override {
    opened.push_back(type + "|" + header);
    return nullptr;
  }
  std::vector<std::string> opened;
};

// Builds the window from its template on a real canvas, with the services it looks up replaced by
// doubles. The doubles are members of the fixture, so TearDown has to take them out of the
// registry before they die with it, or the registry would keep pointers to dead objects.
class AnimationViewTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The doubles are registered before the window is instantiated, so that they are in place for
    // whatever it looks up while it starts.
    services.Register();
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Register<ISaveAssetDialog>(&saveDialog);
    studio = ViewModels::Testing::RecordingStudio::Start();
    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    window = VornEngine::Object::Instantiate(AnimationTemplates::CreateAnimationContent(), canvas->Transform())
                 ->GetComponent<AnimationView>();
    cube = SceneObject::Create("Cube");
    cube->AddComponent<QvCommon::ExposeToEditor>();
    // One frame passes here, so a test begins with a window and a cube that have already been
    // through an update.
    Tick();
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<ISaveAssetDialog>(&saveDialog);
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    services.Unregister();
    EngineTest::TearDown();
  }
  // The clip has a name but no properties. It goes through the snapshot services' Save, so it
  // counts as a stored asset and not as a loose object.
  RuntimeAnimationClip* SavedClip(const char* name) {
    auto* clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
    clip->SetName(name);
    services.Save(clip);
    return clip;
  }
  // A second long, the position's x keyed at its start and end.
  RuntimeAnimationClip* KeyedClip(const char* name) {
    RuntimeAnimationClip* clip = SavedClip(name);
    auto position = std::make_shared<RuntimeAnimationProperty>(Position(cube));
    // The children have to exist before a key can be set, since the keys belong to the curves of
    // the children and not to the compound position. The front child is x. At 60 samples a second
    // its two keys lie in columns 0 and 60.
    EXPECT_TRUE(position->TryToCreateChildren());
    position->Children->front()->Curve->SetKeys({VornEngine::Keyframe{0, 0}, VornEngine::Keyframe{1, 1}});
    clip->Add(position);
    return clip;
  }
  RuntimeAnimation* Animate(SceneObject* object, const RuntimeAnimation::ClipList& clips) {
    auto* animation = object->AddComponent<RuntimeAnimation>();
    // Index 0 is passed for an empty list too, which leaves the component with no clip to make
    // current; the prompt's "no clips" case is built that way.
    animation->SetClips(clips, 0);
    return animation;
  }
  // The cube's keyed clip in the window, drawn once; the window's dopesheet.
  TimelineControl* ShowKeyedClip() {
    Animate(cube, {KeyedClip("Walk")});
    window->SetTargetGameObject(cube);
    Tick();
    Tick();
    // The cast gives null when the dopesheet is of another type, which is why the callers assert
    // the result before using it.
    return dynamic_cast<TimelineControl*>(window->TimelineView()->Dopesheet());
  }
  static RuntimeAnimationProperty Position(SceneObject* object) { return Testing::PositionProperty(*object); }
  // Looks at the create view's own active flag, so an inactive parent would not change the answer.
  bool PromptShown() const { return window->CreateView()->SceneObject()->ActiveSelf(); }
  QvCommon::IRuntimeUndo& Undo() const { return *window->Editor()->Undo(); }

  Testing::SnapshotServices services;
  DialogWindows windows;
  SaveAssetDialogDouble saveDialog;
  ViewModels::Testing::RecordingStudio* studio = nullptr;
  AnimationView* window = nullptr;
  SceneObject* cube = nullptr;
};

TEST_F(AnimationViewTest, ThePromptSaysWhatTheSelectedObjectLacks) {
  struct Case {
    const char* name;
    // A function and not a ready object: it has to run after the loop has put a fresh cube in
    // place, and the lambdas read the cube member at that moment.
    std::function<SceneObject*()> object;
    const char* prompt;  // null: hidden
  };
  const Case cases[] = {
      {"no selection", [] { return nullptr; }, nullptr},
      {"no component", [this] { return cube; },
       "To begin animating Cube, create a RuntimeAnimation and a RuntimeAnimation Clip"},
      {"no clips",
       [this] {
         Animate(cube, {});
         return cube;
       },
       "To begin animating Cube, create a RuntimeAnimation Clip"},
      {"only a deleted clip",
       [this] {
         // An empty reference stands for a clip that was deleted while the list still has its
         // entry. The prompt treats such a list like an empty one.
         Animate(cube, {VornEngine::Ref<RuntimeAnimationClip>()});
         return cube;
       },
       "To begin animating Cube, create a RuntimeAnimation Clip"},
      {"a static object",
       [this] {
         cube->SetIsStatic(true);
         return cube;
       },
       nullptr},
      {"a clip",
       [this] {
         Animate(cube, {VornEngine::Ref<RuntimeAnimationClip>(), SavedClip("Walk")});
         return cube;
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new cube for each case, since the cases add components or set the static flag and would
    // otherwise influence the next one.
    cube = SceneObject::Create("Cube");
    window->SetTargetGameObject(c.object());
    EXPECT_EQ(PromptShown(), c.prompt != nullptr);
    if (c.prompt) {
      EXPECT_EQ(window->CreateView()->Text(), c.prompt);
    }
  }
  // These checks look at what the last case left in the window, so the case with one deleted and
  // one living clip has to stay at the end of the table.
  ASSERT_EQ(window->Clips().size(), 1u) << "the deleted clip is skipped";
  EXPECT_EQ(window->CurrentClip()->Name(), "Walk");
  EXPECT_EQ(window->m_animationsDropDown->Options().size(), 1u);
}

// A press on the button makes a clip, hands it to the dialog as its asset and asks for the dialog
// window. The object gets nothing until the dialog's event arrives: null leaves it as it was, an
// asset adds the component and the clip together.
TEST_F(AnimationViewTest, TheFirstClipComesWithItsComponentInOneUndoStepAndACancelAddsNothing) {
  window->SetTargetGameObject(cube);
  window->CreateView()->m_createButton->OnClick().Invoke();
  EXPECT_EQ(windows.opened, std::vector<std::string>{"saveasset|Save Animation Clip"});
  auto* clip = dynamic_cast<RuntimeAnimationClip*>(saveDialog.asset);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "New Animation Clip");

  saveDialog.completed.Raise(&saveDialog, nullptr);  // cancelled
  EXPECT_EQ(cube->GetComponent<RuntimeAnimation>(), nullptr);
  EXPECT_TRUE(PromptShown());

  // The cancel has ended the first request, so a second press is needed to start another one.
  window->CreateView()->m_createButton->OnClick().Invoke();
  saveDialog.completed.Raise(&saveDialog, saveDialog.asset);
  ASSERT_NE(cube->GetComponent<RuntimeAnimation>(), nullptr);
  EXPECT_EQ(window->CurrentClip(), saveDialog.asset);
  EXPECT_FALSE(PromptShown());
  // A handler still subscribed after its answer would react to this second event and could record
  // another undo step, which the CanUndo check at the end would reveal.
  saveDialog.completed.Raise(&saveDialog, saveDialog.asset);  // answered once only

  Undo().Undo();
  // The window notices the missing component during a frame, so the prompt is checked after a
  // tick.
  Tick();
  EXPECT_EQ(cube->GetComponent<RuntimeAnimation>(), nullptr) << "the component and the clip went as one step";
  EXPECT_TRUE(PromptShown());
  EXPECT_FALSE(Undo().CanUndo());
}

// The undo has to restore the contents of the same clip object: the test keeps its pointer to the
// clip throughout and expects the window to show that very clip afterwards.
TEST_F(AnimationViewTest, AddingAPropertyIsOneUndoStepThatRestoresTheClip) {
  RuntimeAnimationClip* clip = SavedClip("Walk");
  Animate(cube, {clip});
  window->SetTargetGameObject(cube);
  window->PropertiesView()->AddProperty(Position(cube));
  ASSERT_EQ(clip->Properties().size(), 1u);

  Undo().Undo();
  EXPECT_TRUE(clip->Properties().empty());
  EXPECT_EQ(window->CurrentClip(), clip);
  // With nothing left to undo, adding the property and its children was recorded together, and
  // showing the target recorded no step of its own.
  EXPECT_FALSE(Undo().CanUndo()) << "one step";
  Undo().Redo();
  EXPECT_EQ(clip->Properties().size(), 1u);
}

TEST_F(AnimationViewTest, EditingARowWritesKeyframesAtTheCurrentSample) {
  Animate(cube, {KeyedClip("Walk")});
  window->SetTargetGameObject(cube);
  Tick();
  // Sample 30 at 60 samples a second is 0.5 s, halfway between the two existing keys, so the new
  // key has to become the middle one of three.
  window->TimelineView()->SetSample(30);
  // The leaves x, y and z of the position follow its own row, from index 2 on. The assert on the
  // name guards that layout.
  const std::shared_ptr<RuntimeAnimationProperty> x = window->PropertiesView()->Props().at(2);
  ASSERT_EQ(x->PropertyName, "x");

  x->RaiseBeginEdit();
  // The value 2 differs from both existing keys (0 and 1), so neither of them can satisfy the
  // check below by accident.
  x->SetValue(Reflection::Value(2.0f), true);
  x->RaiseEndEdit();
  ASSERT_EQ(x->Curve->length(), 3);
  EXPECT_FLOAT_EQ(x->Curve->keys()[1].time, 0.5f);
  EXPECT_FLOAT_EQ(x->Curve->keys()[1].value, 2.0f);
}

// The window's dopesheet is drawn from its own template: every key of a shown row a diamond of a mesh and a material,
// half as tall as the property tree's rows (36 units) beside it.
TEST_F(AnimationViewTest, TheDopesheetDrawsEveryKeyOfItsShownRowsAtTheTreesRowHeight) {
  TimelineControl* dopesheet = ShowKeyedClip();
  ASSERT_NE(dopesheet, nullptr);
  // A row keeps its unselected and selected keyframes in two lists, and both kinds are drawn, so
  // the expected number is the sum over the visible rows.
  std::size_t keys = 0;
  for (const auto& row : dopesheet->Clip()->Rows())
    if (row->IsVisible) keys += row->Keyframes.size() + row->SelectedKeyframes.size();
  // Without a key the comparison of drawn and expected diamonds would hold as 0 equals 0.
  ASSERT_GT(keys, 0u);
  // The picture is one camera unit high, so a length in it times the viewport's height is a length
  // in canvas units. With a viewport 360 high, a diamond of side 0.05 measures 0.05 * 360 = 18.
  const float viewport =
      dopesheet->SceneObject()->GetComponentInChildren<VornEngine::UI::ScrollRect>()->Viewport()->Rect().height;
  std::size_t drawn = 0;
  // The camera's object can carry more than one command buffer holder, so the diamonds are summed
  // over all of them.
  for (auto* holder : dopesheet->Camera()->SceneObject()->GetComponents<QvCommon::QvECamera>())
    for (const auto& command : holder->CommandBuffer()->Commands())
      if (const auto* draw = std::get_if<VornEngine::CommandBuffer::DrawMeshInstancedCommand>(&command)) {
        EXPECT_NE(draw->mesh, nullptr);
        EXPECT_NE(draw->material, nullptr);
        // The length of the first column is the diamond's side. It does not depend on the rotation
        // that stands the square on its corner.
        for (const VornEngine::Matrix4x4& diamond : draw->matrices)
          EXPECT_NEAR(diamond.GetColumn(0).Magnitude() * viewport, 18, 1e-3f);
        drawn += draw->matrices.size();
      }
  EXPECT_EQ(drawn, keys);
}

// The dopesheet's picture is drawn for its viewport, rows from the top: it lies over the viewport exactly, however
// few rows the content holds.
TEST_F(AnimationViewTest, TheDopesheetsPictureLiesOverItsViewport) {
  TimelineControl* dopesheet = ShowKeyedClip();
  ASSERT_NE(dopesheet, nullptr);
  auto* scroll = dopesheet->SceneObject()->GetComponentInChildren<VornEngine::UI::ScrollRect>();
  auto* picture = scroll->Content()->SceneObject()->GetComponentInChildren<VornEngine::UI::RawImage>();
  ASSERT_NE(picture, nullptr);
  // The check needs content shorter than the viewport: if both were equally high, a picture
  // stretched over the content would pass as well.
  ASSERT_LT(scroll->Content()->Rect().height, scroll->Viewport()->Rect().height) << "a clip of few rows";
  std::array<VornEngine::Vector3, 4> expected, actual;
  // The picture is a child of the content and not of the viewport, so their local rectangles are
  // not comparable; the corners are compared in world space, both in the same order.
  scroll->Viewport()->GetWorldCorners(expected);
  picture->RectTransform()->GetWorldCorners(actual);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(VornEngine::Vector3::Distance(actual[i], expected[i]), 0, 1e-3f) << i;
}

// A press on a key of the window's dopesheet selects it: the pointer measures presses in the dopesheet's viewport.
TEST_F(AnimationViewTest, APressOnADopesheetKeySelectsIt) {
  TimelineControl* dopesheet = ShowKeyedClip();
  ASSERT_NE(dopesheet, nullptr);
  auto* scroll = dopesheet->SceneObject()->GetComponentInChildren<VornEngine::UI::ScrollRect>();
  auto* pointer = scroll->Viewport()->SceneObject()->GetComponent<TimelinePointer>();
  ASSERT_NE(pointer, nullptr);
  std::array<VornEngine::Vector3, 4> corners;
  scroll->Viewport()->GetWorldCorners(corners);  // from the bottom-left, clockwise
  // Corners 1 and 2 are the top left and top right, so their distance over the rectangle's own
  // width is the number of world units in a canvas unit. If 800 canvas units span 1200 world
  // units, the scale is 1.5.
  const float scale = (corners[2].x - corners[1].x) / scroll->Viewport()->Rect().width;  // the canvas's
  // The position's key at the clip's start: just inside the viewport's left edge, half a row above row 1's lower edge.
  const VornEngine::Vector2 cell = pointer->GetViewportPosition({0, 1}) + VornEngine::Vector2(4, 18);
  VornEngine::UI::PointerEventData press(nullptr);
  // The cell is measured in canvas units from the viewport's top left corner, so it is scaled
  // before it is added to that corner.
  press.SetPosition(VornEngine::Vector2(corners[1].x, corners[1].y) + cell * scale);
  pointer->OnPointerDown(press);
  // The position's key, with the keys of its folded rows under it.
  const auto& selected = dopesheet->Clip()->SelectedKeyframes();
  ASSERT_FALSE(selected.empty());
  // Selecting a key takes its ancestors and descendants in the same column along, so the test does
  // not expect a single key: all have to be in column 0 and one of them in visible row 1.
  for (const auto& key : selected) EXPECT_EQ(key->Col, 0);
  EXPECT_TRUE(std::any_of(selected.begin(), selected.end(), [](const auto& key) { return key->Row()->VisibleIndex == 1; }));
}

// The first view of a clip shows its whole length, and the keys at its first and last sample are drawn whole: every
// diamond (its half diagonal around its centre) lies inside the picture, and the last sample sits near its right edge.
TEST_F(AnimationViewTest, TheFirstViewShowsTheWholeClipWithItsEndKeysWhole) {
  TimelineControl* dopesheet = ShowKeyedClip();
  ASSERT_NE(dopesheet, nullptr);
  Tick();  // the scroll view has settled its bars on the content by now
  const VornEngine::Vector2 viewport =
      dopesheet->SceneObject()->GetComponentInChildren<VornEngine::UI::ScrollRect>()->Viewport()->Rect().Size();
  // A viewport of 600 by 300 gives 600 / 300 / 2 = 1, so the visible x runs from -1 to 1.
  const float halfWidth = viewport.x / viewport.y / 2;  // the camera sees one unit high, centred
  // If nothing is drawn, right stays far below zero and the last check fails, so an empty picture
  // cannot pass.
  float left = 1e9f, right = -1e9f;
  for (auto* holder : dopesheet->Camera()->SceneObject()->GetComponents<QvCommon::QvECamera>())
    for (const auto& command : holder->CommandBuffer()->Commands())
      if (const auto* draw = std::get_if<VornEngine::CommandBuffer::DrawMeshInstancedCommand>(&command))
        for (const VornEngine::Matrix4x4& diamond : draw->matrices) {
          // Half the diagonal of a square of side s is s * sqrt(0.5). A side of 18 reaches 12.7
          // from the centre, more than the 9 of an upright square.
          const float reach = diamond.GetColumn(0).Magnitude() * std::sqrt(0.5f);
          left = std::min(left, diamond.GetColumn(3).x - reach);
          right = std::max(right, diamond.GetColumn(3).x + reach);
        }
  EXPECT_GE(left, -halfWidth) << "the first sample's keys are cut off";
  EXPECT_LE(right, halfWidth) << "the last sample's keys are cut off";
  // The two checks above would also hold for a view zoomed far out. This one demands that the last
  // key reaches beyond 80 percent of the right half.
  EXPECT_GT(right, halfWidth * 0.8f) << "the clip's end lies far inside the view: it is not the whole clip";
}

// The clips' drop-down shows a clip's whole name: a new clip keeps its type's name, the longest a user meets unasked.
TEST_F(AnimationViewTest, TheClipsDropDownShowsTheWholeNameOfANewClip) {
  // No name is set here on purpose: the caption has to fit the name that a new clip starts with.
  auto* clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
  services.Save(clip);
  Animate(cube, {clip});
  window->SetTargetGameObject(cube);
  Tick();
  VornEngine::UI::Text* caption = window->m_animationsDropDown->CaptionText();
  ASSERT_NE(caption, nullptr);
  ASSERT_EQ(caption->GetText(), clip->Name());
  // An empty caption would have no width and fit trivially.
  ASSERT_FALSE(caption->GetText().empty());
  EXPECT_LE(caption->PreferredWidth(), caption->RectTransform()->Rect().width) << caption->GetText();
}

// A finger pressed on a key drags it, with the keys of its folded rows, to another sample (whole frames), leaves it
// selected there, and one undo puts the clip back.
TEST_F(AnimationViewTest, DraggingAKeyMovesItToAnotherSampleAsOneUndoStep) {
  SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();  // the editor's input reads touches from it
  TimelineControl* dopesheet = ShowKeyedClip();
  ASSERT_NE(dopesheet, nullptr);
  Tick();
  auto* scroll = dopesheet->SceneObject()->GetComponentInChildren<VornEngine::UI::ScrollRect>();
  auto* pointer = scroll->Viewport()->SceneObject()->GetComponent<TimelinePointer>();
  std::array<VornEngine::Vector3, 4> corners;
  scroll->Viewport()->GetWorldCorners(corners);  // from the bottom-left, clockwise
  // Screen positions are worked out as for a press: canvas units from the viewport's top left
  // corner, times this scale.
  const float scale = (corners[2].x - corners[1].x) / scroll->Viewport()->Rect().width;  // the canvas's
  const VornEngine::Vector2 topLeft(corners[1].x, corners[1].y);
  // Half a row above row 1's lower edge, on the column: the key's centre.
  auto screen = [&](int col) {
    return topLeft + (pointer->GetViewportPosition({col, 1}) + VornEngine::Vector2(0, 18)) * scale;
  };
  // The columns of the position's keys in ascending order. Both lists are read because the drag
  // selects its key while the other one stays unselected, and the sort is needed because joining
  // the lists does not keep the column order.
  auto keyCols = [&] {
    std::vector<int> cols;
    for (const auto& row : dopesheet->Clip()->Rows()) {
      if (row->Index != 1) continue;
      for (const auto& key : row->Keyframes) cols.push_back(key->Col);
      for (const auto& key : row->SelectedKeyframes) cols.push_back(key->Col);
    }
    std::sort(cols.begin(), cols.end());
    return cols;
  };
  // The clip lasts one second at 60 samples a second, so its end key is in column 60.
  ASSERT_EQ(keyCols(), (std::vector<int>{0, 60}));

  // A tick follows each touch call, so that the press, the moves and the release are seen in
  // separate frames.
  Input().BeginTouch(0, screen(0));
  Tick();
  // Dragged to a point between samples 20 and 21, nearer 20.
  for (int step = 1; step <= 4; ++step) {
    // With evenly spaced columns the finger passes 5.3, 10.3 and 15.3 and stops at 20.3. The extra
    // 0.3 of a column shows that the key is rounded to the nearest sample and does not keep the
    // finger's exact place.
    Input().MoveTouch(0, screen(0) + (screen(20) - screen(0)) * (static_cast<float>(step) / 4) +
                      VornEngine::Vector2((screen(21) - screen(20)).x * 0.3f, 0));
    Tick();
  }
  Input().EndTouch(0);
  Tick();
  EXPECT_EQ(keyCols(), (std::vector<int>{20, 60}));
  const auto& selected = dopesheet->Clip()->SelectedKeyframes();
  ASSERT_FALSE(selected.empty()) << "the dragged key stays selected";
  for (const auto& key : selected) EXPECT_EQ(key->Col, 20);
  RuntimeAnimationClip* clip = window->CurrentClip();
  ASSERT_NE(clip, nullptr);
  const auto& x = clip->Properties().front()->Children->front()->Curve;
  // Still two keys: the key at 0 was moved, not copied. Its time is now 20 / 60 s.
  ASSERT_EQ(x->length(), 2);
  EXPECT_NEAR(x->keys()[0].time, 20.0f / 60, 1e-5f);

  Undo().Undo();
  Tick();
  // The curve is looked up again from the window's clip, because the reference above leads into
  // the property tree as it was before the undo.
  EXPECT_NEAR(window->CurrentClip()->Properties().front()->Children->front()->Curve->keys()[0].time, 0, 1e-5f);
  EXPECT_FALSE(Undo().CanUndo()) << "one step";
}

// Choosing a tool stands for the start of a drag and clearing it for the release. The preview
// pauses in between, and the release writes the object's values as keys at the current sample and
// turns the preview on again at that time.
TEST_F(AnimationViewTest, InRecordModeAHandleReleaseKeysEveryLeafRowAndResumesThePreview) {
  RuntimeAnimation* animation = Animate(cube, {KeyedClip("Walk")});
  window->SetTargetGameObject(cube);
  Tick();
  window->m_recordToggle->SetIsOn(true);
  ExpectLog(VornEngine::LogType::Log, "Recording...");
  window->m_previewToggle->SetIsOn(true);
  // Sample 30 of 60 is 0.5 s, a time at which the clip has no key yet.
  window->TimelineView()->SetSample(30);
  Tick();
  // The preview has to be running before the drag, or its pause and its return would prove
  // nothing.
  ASSERT_TRUE(animation->IsInPreviewMode());

  SceneObject* handles = SceneObject::Create("Handles");
  // The object stays inactive: the handle is here to be the active tool, while the test itself
  // moves the cube.
  handles->SetActive(false);
  QvCommon::RuntimeTools& tools = *window->Editor()->Tools();
  tools.SetActiveTool(handles->AddComponent<QvHandles::PositionHandle>());
  Tick();
  EXPECT_FALSE(animation->IsInPreviewMode()) << "the drag moves the object's own values";
  // A running preview writes its pose again each frame and would undo this move, so the position
  // is set after the preview has paused.
  cube->Transform()->SetLocalPosition({3, 4, 5});
  tools.SetActiveTool(nullptr);
  Tick();

  const auto& rows = window->PropertiesView()->Props();
  // Rows 2, 3 and 4 are x, y and z, and the position 3, 4, 5 was chosen so that the expected value
  // is the row plus one. KeyedClip gave keys to x alone, yet y and z have to receive one too.
  for (int row = 2; row <= 4; ++row) {
    const RuntimeAnimationProperty& leaf = *rows.at(static_cast<std::size_t>(row));
    const auto keys = leaf.Curve->keys();
    // The exact comparison works because 30 / 60 is 0.5, which a float holds without rounding.
    const auto key = std::find_if(keys.begin(), keys.end(), [](const auto& k) { return k.time == 0.5f; });
    ASSERT_NE(key, keys.end()) << leaf.PropertyName;
    EXPECT_FLOAT_EQ(key->value, static_cast<float>(row + 1)) << leaf.PropertyName;
  }
  EXPECT_TRUE(animation->IsInPreviewMode());
  EXPECT_NEAR(animation->NormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimationViewTest, TheFrameFieldTakesOnlyWholeNumbers) {
  Animate(cube, {KeyedClip("Walk")});
  window->SetTargetGameObject(cube);
  Tick();
  // Starting from 10 makes a wrongly accepted text visible: a lenient parser would turn the empty
  // text into 0 or "12x" into 12.
  window->TimelineView()->SetSample(10);
  for (const char* text : {"", "abc", "12x", " "}) {
    window->m_frameInput->OnEndEdit().Invoke(text);
    EXPECT_EQ(window->TimelineView()->CurrentSample(), 10) << '"' << text << '"';
  }
  window->m_frameInput->OnEndEdit().Invoke("20");
  EXPECT_EQ(window->TimelineView()->CurrentSample(), 20);
}

TEST_F(AnimationViewTest, SteppingTurnsTheObjectByItsEulerCurvesOnlyOutsideAnEdit) {
  RuntimeAnimationClip* clip = SavedClip("Turn");
  auto euler = std::make_shared<RuntimeAnimationProperty>(Position(cube));
  // The property is renamed before its children are created, so that they are made for the angles
  // and not for the position.
  euler->PropertyName = "localEulerAngles";
  euler->AnimationPropertyName = "m_LocalEuler";
  ASSERT_TRUE(euler->TryToCreateChildren());
  for (const auto& axis : *euler->Children)
    axis->Curve->SetKeys({VornEngine::Keyframe{0, 0}, VornEngine::Keyframe{1, 0}});
  // The y axis replaces its flat keys by a turn from 0 to 90 degrees, while x and z stay at 0.
  // Both keys have flat tangents, so the curve is symmetric and passes 45 at its middle, sample
  // 30.
  euler->Children->at(1)->Curve->SetKeys({VornEngine::Keyframe{0, 0}, VornEngine::Keyframe{1, 90}});
  clip->Add(euler);
  Animate(cube, {clip});
  window->SetTargetGameObject(cube);
  Tick();
  const auto turn = [this] { return cube->Transform()->LocalEulerAngles().y; };

  window->TimelineView()->SetSample(30);
  Tick();
  EXPECT_NEAR(turn(), 45.0f, 1e-3f);

  SceneObject* handles = SceneObject::Create("Handles");
  handles->SetActive(false);
  QvCommon::RuntimeTools& tools = *window->Editor()->Tools();
  tools.SetActiveTool(handles->AddComponent<QvHandles::PositionHandle>());
  Tick();
  // The clip's angle at sample 60 would be 90, so the 10 given here remains only if stepping
  // leaves the object alone while a tool is active.
  cube->Transform()->SetLocalEulerAngles({0, 10, 0});
  window->TimelineView()->SetSample(60);
  Tick();
  EXPECT_NEAR(turn(), 10.0f, 1e-3f) << "a drag keeps the angles the user gives";
  // With the tool gone, the next frame applies the curve at the sample chosen during the drag,
  // without another step of the timeline.
  tools.SetActiveTool(nullptr);
  Tick();
  EXPECT_NEAR(turn(), 90.0f, 1e-3f);

  SceneObject* bare = SceneObject::Create("Bare");
  // This object has just been made and its RuntimeAnimation was given no clips. The updater
  // refuses it at construction and does not wait for the first step.
  EXPECT_THROW(LocalEulerAnglesUpdater(*bare->AddComponent<RuntimeAnimation>(), *clip), VornEngine::ArgumentException);
}

TEST_F(AnimationViewTest, AnotherTargetStopsThePreviousPlaybackAndADestroyedOneBringsThePromptBack) {
  RuntimeAnimation* first = Animate(cube, {SavedClip("Walk")});
  window->SetTargetGameObject(cube);
  // Playback is started on the component itself, after the window has taken it as its target, so
  // the window is what has to stop it when the target changes.
  first->SetIsPlaying(true);
  SceneObject* other = SceneObject::Create("Other");
  other->AddComponent<QvCommon::ExposeToEditor>();
  Animate(other, {SavedClip("Run")});
  window->SetTargetGameObject(other);
  EXPECT_FALSE(first->IsPlaying());

  // The component goes but its object stays, so the prompt can still name "Other" and asks for
  // both a component and a clip.
  VornEngine::Object::DestroyImmediate(other->GetComponent<RuntimeAnimation>());
  Tick();
  EXPECT_EQ(window->Target(), nullptr);
  EXPECT_EQ(window->CurrentClip(), nullptr);
  EXPECT_TRUE(PromptShown());
  EXPECT_EQ(window->CreateView()->Text(),
            "To begin animating Other, create a RuntimeAnimation and a RuntimeAnimation Clip");

  // Without the object there is nothing left to name, and the window ends up as it does with no
  // selection.
  VornEngine::Object::DestroyImmediate(other);
  Tick();
  EXPECT_FALSE(PromptShown()) << "no object left to animate";
}

}  // namespace
}  // namespace Arbelt::DaRevadi
