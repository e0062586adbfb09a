// The timeline view as the animation window drives it: a clip's rows and keys, removal, playback and scrubbing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "animation/AnimationTimelineView.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;
using QvCommon::RuntimeAnimationProperty;
using VornEngine::Keyframe;

// Runs the timeline view on a small hand-built hierarchy and reads the result back from the
// control's clip model. A test gives the view a clip of positions whose x is keyed at chosen
// times, and the view turns it into rows and keyframes at 60 samples a second. Row 0 is the spacer
// and each position takes four rows, so the x curves are on rows 2 and 6. The playback tests also
// hand over a target, which the view follows while it plays and moves when the user scrubs.
class AnimationTimelineViewTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* root = VornEngine::SceneObject::Create("Timeline View");
    // The root is inactive while the parts are added, so the view starts only once its timeline
    // and dopesheet are set.
    root->SetActive(false);
    auto* timeline = VornEngine::SceneObject::Create("Timeline");
    timeline->Transform()->SetParent(root->Transform(), false);
    auto* parts = VornEngine::SceneObject::Create("Output");
    parts->Transform()->SetParent(timeline->Transform(), false);
    // The dopesheet and the pointer are in place below the timeline before its control is added.
    parts->AddComponent<Dopesheet>();
    parts->AddComponent<TimelinePointer>();
    control = timeline->AddComponent<TimelineControl>();
    view = root->AddComponent<AnimationTimelineView>();
    view->SetTimeline(timeline);
    view->SetDopesheet(control);
    root->SetActive(true);
    // The first frame finishes the control's start-up before a clip is set.
    Tick();
    animated = VornEngine::SceneObject::Create("Animated");
  }
  // The object's position, its x keyed at those times with the values 0, 1, 2, ...
  std::shared_ptr<RuntimeAnimationProperty> Position(const std::vector<float>& times) {
    auto position = std::make_shared<RuntimeAnimationProperty>();
    position->ComponentTypeName = "VornEngine.Transform,VornEngine.CoreModule";
    position->PropertyName = "localPosition";
    position->AnimationPropertyName = "m_LocalPosition";
    position->Component = Reflection::Value(animated->Transform());
    EXPECT_TRUE(position->TryToCreateChildren());
    std::vector<Keyframe> keys;
    // The value is the number of keys so far, so the times {0, 2.5} give the keys (0, 0) and (2.5,
    // 1).
    for (float time : times) keys.push_back(Keyframe{time, static_cast<float>(keys.size())});
    // Only x is keyed; y and z have rows but no keys of their own.
    position->Children->front()->Curve->SetKeys(keys);
    return position;
  }
  RuntimeAnimationClip* Clip(const std::vector<std::vector<float>>& properties) {
    auto* clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
    for (const auto& times : properties) clip->Add(Position(times));
    return clip;
  }
  RuntimeAnimation* Target(RuntimeAnimationClip* clip) {
    auto* object = VornEngine::SceneObject::Create("Player");
    // The object is inactive so that play-on-awake is switched off before the component awakes.
    // Otherwise it could start playing before the test asks for it.
    object->SetActive(false);
    auto* animation = object->AddComponent<RuntimeAnimation>();
    animation->SetPlayOnAwake(false);
    object->SetActive(true);
    animation->SetClips({VornEngine::Ref<RuntimeAnimationClip>(clip)}, 0);
    return animation;
  }
  // The control has to have a clip model here, as the pointer is dereferenced unchecked.
  DsAnimationClip& Model() const { return *control->Clip(); }
  std::vector<int> Samples(int row) const {
    std::vector<int> cols;
    for (const auto& k : Model().Rows()[static_cast<size_t>(row)]->Keyframes) cols.push_back(k->Col);
    // The keyframes of a row are compared in time order, whatever order the model stores them in.
    std::sort(cols.begin(), cols.end());
    return cols;
  }

  VornEngine::SceneObject* animated = nullptr;
  TimelineControl* control = nullptr;
  AnimationTimelineView* view = nullptr;
};

TEST_F(AnimationTimelineViewTest, SampleCountsComeFromTheClipLength) {
  struct Case {
    std::vector<std::vector<float>> properties;
    int samples;
  };
  // A clip without keys falls back to 60 samples. A length of 2.5 gives 2.5 * 60 = 150, and 0.01
  // gives 0.6, which becomes 1, so a very short clip still has a sample.
  const Case cases[] = {{{}, 60}, {{{0, 2.5f}}, 150}, {{{0, 0.01f}}, 1}};
  for (const auto& c : cases) {
    view->SetClip(Clip(c.properties));
    EXPECT_EQ(control->SamplesCount(), c.samples) << c.samples;
  }
  // Taking the clip away returns to the default and does not keep the 1 of the last case.
  view->SetClip(nullptr);
  EXPECT_EQ(control->SamplesCount(), 60);
}

TEST_F(AnimationTimelineViewTest, KeysLandOnHalfEvenSamplesAndADamagedTimeIsSkipped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The times are out of order on purpose. Times 60 they are 30, 0.5, 1.5, 2.5 and 60; halves go
  // to the even neighbour, so 0.5 becomes 0 while 1.5 and 2.5 both become 2.
  view->SetClip(Clip({{0.5f, 0.5f / 60, 1.5f / 60, 2.5f / 60, 1}, {0, nan, 1}}));
  ASSERT_EQ(control->SamplesCount(), 60);
  EXPECT_EQ(Samples(2), (std::vector<int>{0, 2, 30, 60}));  // 1.5 / 60 and 2.5 / 60 share sample 2
  // The second position's x is on row 6. Its damaged key is left out and the keys on either side
  // of it survive.
  EXPECT_EQ(Samples(6), (std::vector<int>{0, 60}));
  ExpectLog(VornEngine::LogType::Warning, "not a number");
}

TEST_F(AnimationTimelineViewTest, ACompoundPropertyTakesARowWithItsChildrenHiddenUnderIt) {
  view->SetClip(Clip({{0, 1}, {0, 1}}));
  const auto& rows = Model().Rows();
  ASSERT_EQ(rows.size(), 9u);  // the spacer, then each position and its x, y and z
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    // Rows 1 and 5 are the two positions; 2 to 4 and 6 to 8 are their children.
    const bool top = i == 1 || i == 5;
    const auto parent = rows[i]->Parent.lock();
    // The spacer has no parent, the positions hang under the spacer at 0, and the children under
    // their own position at 1 or 5.
    EXPECT_EQ(parent ? parent->Index : -1, i == 0 ? -1 : top ? 0 : i < 5 ? 1 : 5);
    EXPECT_EQ(rows[i]->IsVisible, i == 0 || top);
  }
  EXPECT_EQ(control->VisibleRowsCount(), 4);  // the tree's add-button row, the spacer and both positions
}

TEST_F(AnimationTimelineViewTest, RemovedRowsTakeTheirKeyframesAlong) {
  auto* clip = Clip({{0, 1}, {0, 0.5f}});
  view->SetClip(clip);
  // The property comes first and its children follow, matching the row numbers 5 to 8 passed with
  // them.
  std::vector<AnimationTimelineView::PropertyPtr> removed{clip->Properties()[1]};
  for (const auto& child : *clip->Properties()[1]->Children) removed.push_back(child);
  view->RemoveRows({5, 6, 7, 8}, removed);
  EXPECT_EQ(Model().RowsCount(), 5);
  // Keyframes are also held in one list for the whole model, so that list is checked for any that
  // still belong to a removed row.
  for (const auto& keyframe : Model().Keyframes()) EXPECT_LT(keyframe->Row()->Index, 5);
  // The first position's keys are unchanged, so the removal did not touch the rows above it.
  EXPECT_EQ(Samples(2), (std::vector<int>{0, 60}));
}

TEST_F(AnimationTimelineViewTest, TheMarkerFollowsPlaybackAndWrapsOnALoop) {
  auto* clip = Clip({{0, 1}});
  auto* target = Target(clip);
  view->SetClip(clip);
  view->SetTarget(target);
  target->SetIsPlaying(true);
  // Five frames of 0.25 seconds make 1.25 seconds on a clip one second long, so playback has gone
  // past the end once.
  Tick(5, 0.25f);  // 1.25 clip lengths: the view sees them in the next frame's update
  Tick(0.001f);
  EXPECT_LT(target->NormalizedTime(), 1.0f);
  // A quarter of the second round is 0.25 * 60 = 15. The tolerance of one sample allows for the
  // extra short frame and for rounding.
  EXPECT_NEAR(control->CurrentSample(), 15, 1);
}

TEST_F(AnimationTimelineViewTest, ScrubbingMovesThePoseOnlyInPreview) {
  auto* clip = Clip({{0, 1}});
  auto* target = Target(clip);
  view->SetClip(clip);
  view->SetTarget(target);
  target->SetIsInPreviewMode(false);
  // The position is read and not assumed, so the comparison holds whatever the setup left there.
  const float before = animated->Transform()->LocalPosition().x;
  // Sample 30 is half way between the x keys 0 and 1, so applying it would show as a different x.
  view->SetSample(30);
  Tick();
  EXPECT_EQ(animated->Transform()->LocalPosition().x, before);

  target->SetIsInPreviewMode(true);
  view->SetSample(45);
  // Sample 45 of 60 is 0.75 of the clip, and the target has it straight after the call, without a
  // frame in between.
  EXPECT_NEAR(target->NormalizedTime(), 0.75f, 1e-4f);
}

TEST_F(AnimationTimelineViewTest, TheTimelinesChangesPassOnForUndo) {
  auto* clip = Clip({{0, 1}});
  view->SetClip(clip);
  int begins = 0;
  int ends = 0;
  // The connections are handed to the fixture to hold, so the subscriptions last through the test.
  KeepConnection(view->ClipBeginModify.Subscribe([&] { ++begins; }));
  KeepConnection(view->ClipModified.Subscribe([&] { ++ends; }));
  // The marker moves after the counters are connected, so the count of one below also shows that
  // moving it is no change to the clip.
  view->SetSample(10);
  view->BeginSetKeyframeValues(true);
  // Row 2 is the x curve, and the property passed is that same x. The key goes to the current
  // sample, 10.
  view->SetKeyframeValue(2, *clip->Properties()[0]->Children->front());
  view->EndSetKeyframeValues(true);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  // The new key joins those at 0 and 60, and one begin and one end enclose the whole group.
  EXPECT_EQ(Samples(2), (std::vector<int>{0, 10, 60}));
}

}  // namespace
}  // namespace Arbelt::DaRevadi
