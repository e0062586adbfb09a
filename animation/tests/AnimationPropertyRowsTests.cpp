// The property tree's row list: row order, the indexes reported on adding and removing, and edit forwarding.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "animation/AnimationPropertyRows.h"
#include "animation/RuntimeAnimation.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;
using QvCommon::RuntimeAnimationProperty;

// Drives the row list through a clip that is shown, edited and replaced, and checks the row
// numbers it reports. The fixture builds two kinds of property, a one-value leaf and a compound
// with three children, and its subscriptions keep the latest added and removed rows for
// comparison. Properties enter either through the row list, which also writes them to the clip, or
// through the clip before it is shown. The expected layout is a spacer, the properties with their
// children directly below them, and the add button at the end; an empty list has the add button
// alone.
class AnimationPropertyRowsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    animated = VornEngine::SceneObject::Create("Animated");
    animation = animated->AddComponent<RuntimeAnimation>();
    clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
    // Both handlers overwrite their vector instead of appending, so a test sees just the latest
    // report and needs no reset between steps.
    rows.PropertiesAdded.Subscribe(std::function<void(const AnimationPropertyRows::ItemsArg&)>(
        [this](const AnimationPropertyRows::ItemsArg& arg) { added = arg.Rows; }));
    rows.PropertiesRemoved.Subscribe(std::function<void(const AnimationPropertyRows::ItemsArg&)>(
        [this](const AnimationPropertyRows::ItemsArg& arg) { removed = arg.Rows; }));
  }
  // A one-value leaf: the component's loop flag.
  RuntimeAnimationProperty Loop() const {
    RuntimeAnimationProperty loop;
    loop.ComponentTypeName = "Arbelt.QvCommon.RuntimeAnimation,Arbelt.QvCommon";
    loop.PropertyName = "Loop";
    loop.AnimationPropertyName = "Loop";
    loop.Component = Reflection::Value(animation);
    return loop;
  }
  // A compound value: the position, with x, y and z below it.
  RuntimeAnimationProperty Position() const {
    RuntimeAnimationProperty position;
    position.ComponentTypeName = "VornEngine.Transform,VornEngine.CoreModule";
    position.PropertyName = "localPosition";
    position.AnimationPropertyName = "m_LocalPosition";
    position.Component = Reflection::Value(animated->Transform());
    return position;
  }
  // Placeholders are told apart by pointer identity with the list's own two items, not by their
  // names. The at() call throws on a row outside the list.
  bool IsSpacer(int row) const { return rows.Props().at(static_cast<std::size_t>(row)) == rows.EmptyTop(); }
  bool IsAddButton(int row) const {
    return rows.Props().at(static_cast<std::size_t>(row)) == rows.EmptyBottom();
  }

  VornEngine::SceneObject* animated = nullptr;
  RuntimeAnimation* animation = nullptr;
  RuntimeAnimationClip* clip = nullptr;
  AnimationPropertyRows rows;
  std::vector<int> added;
  std::vector<int> removed;
};

TEST_F(AnimationPropertyRowsTest, AddingAndRemovingReportsRowsInDisplayOrder) {
  rows.SetClip(clip);
  ASSERT_EQ(rows.Props().size(), 1u);
  EXPECT_TRUE(IsAddButton(0));

  const auto loop = rows.AddProperty(Loop());
  ASSERT_TRUE(loop);
  // The first property brings the spacer with it, so one call reports two rows: the spacer at 0
  // and the loop at 1.
  EXPECT_EQ(added, (std::vector<int>{0, 1}));
  EXPECT_TRUE(IsSpacer(0));
  EXPECT_EQ(rows.IndexOf(loop.get()), 1);
  EXPECT_TRUE(loop->Curve) << "a one-value leaf gets a curve to key";

  const auto position = rows.AddProperty(Position());
  ASSERT_TRUE(position && position->HasChildren());
  // The compound goes in before the add button: itself at 2, then x, y and z at 3, 4 and 5, which
  // pushes the button to 6.
  EXPECT_EQ(added, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_TRUE(IsAddButton(6));
  // The clip counts top-level properties only, so six rows besides the button, spacer included,
  // stand for two entries.
  EXPECT_EQ(clip->Properties().size(), 2u);

  // A child takes its whole compound property with it.
  rows.Remove({position->Children->at(1)});
  // The row asked for was y at 4, yet the report covers the parent at 2 and all three children.
  // The numbers are those the rows had before removal.
  EXPECT_EQ(removed, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(clip->Properties().size(), 1u);
  EXPECT_TRUE(IsAddButton(2));

  // Placeholders are refused; the last property takes the spacer, reported first.
  rows.Remove({rows.EmptyTop(), rows.EmptyBottom()});
  // Spacer, loop and add button are all still there, so the refused request changed nothing.
  EXPECT_EQ(rows.Props().size(), 3u);
  rows.Remove({loop});
  EXPECT_EQ(removed, (std::vector<int>{0, 1}));
  ASSERT_EQ(rows.Props().size(), 1u);
  EXPECT_TRUE(clip->Properties().empty());
}

TEST_F(AnimationPropertyRowsTest, AClipsRowsAreRebuiltAndEditsForwardedWithTheCurrentRow) {
  auto position = std::make_shared<RuntimeAnimationProperty>(Position());
  // The children have to exist before the clip is shown, as the test reads them and expects a row
  // for each.
  ASSERT_TRUE(position->TryToCreateChildren());
  clip->Add(std::make_shared<RuntimeAnimationProperty>(Loop()));
  clip->Add(position);
  rows.SetClip(clip);
  // One spacer, one loop row, four rows for the position and one add button make seven.
  ASSERT_EQ(rows.Props().size(), 7u);
  EXPECT_TRUE(IsSpacer(0));
  // The position sits at 2, so its third child z is at 2 + 3 = 5.
  EXPECT_EQ(rows.IndexOf(position->Children->at(2).get()), 5);

  std::vector<int> changed;
  rows.PropertyValueChanged.Subscribe(std::function<void(const AnimationPropertyRows::ItemArg&)>(
      [&](const AnimationPropertyRows::ItemArg& arg) { changed.push_back(arg.Row); }));
  position->Children->at(2)->SetValue(Reflection::Value(4.0f), true);
  // Taking out the loop at row 1 moves z from 5 to 4. The position is still there, so the spacer
  // stays.
  rows.Remove({clip->Properties().front()});
  position->Children->at(2)->SetValue(Reflection::Value(5.0f), true);
  // The second edit reports 4, so the row is looked up when the edit happens and not remembered
  // from when the clip was shown.
  EXPECT_EQ(changed, (std::vector<int>{5, 4}));

  // An old clip's rows say nothing once another clip is shown.
  rows.SetClip(nullptr);
  position->Children->at(2)->SetValue(Reflection::Value(6.0f), true);
  EXPECT_EQ(changed.size(), 2u);
  // Leaving the clip also clears the component its property was bound to, although the test itself
  // still holds the property.
  EXPECT_TRUE(position->ComponentIsNull());
  ASSERT_EQ(rows.Props().size(), 1u);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
