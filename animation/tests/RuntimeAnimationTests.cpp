/*
 * Checks how the RuntimeAnimation player looks from outside: the names and defaults the reflection
 * registry and a new component report, and the rows the inspector builds for it. The second test
 * passes the component through a ComponentEditor to the EditorsMap and compares each returned row
 * with the member it stands for.
 */
#include <gtest/gtest.h>

#include "animation/RuntimeAnimation.h"
#include "inspector/EditorsMap.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Animation.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

class RuntimeAnimationTest : public Tavrin::Testing::EngineTest {};

TEST_F(RuntimeAnimationTest, ThePlayerIsRegisteredByItsFullNamesWithItsDefaults) {
  const Reflection::TypeInfo* player = Reflection::Registry::FindTypeByFullName("Arbelt.QvCommon.RuntimeAnimation");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->IsScript());
  EXPECT_NE(Reflection::Registry::FindTypeByFullName("Arbelt.QvCommon.RuntimeAnimationClip"), nullptr);
  auto* animation = VornEngine::SceneObject::Create("Player")->AddComponent<RuntimeAnimation>();
  EXPECT_TRUE(animation->PlayOnAwake());
  EXPECT_TRUE(animation->Loop());
  // With no clips in the list there is no valid index, and -1 stands for that.
  EXPECT_EQ(animation->ClipIndex(), -1);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FALSE(animation->IsInPreviewMode());
  EXPECT_TRUE(animation->Clips().empty());
  // The test adds only the player, so the Animation component beside it has to come along with it.
  // Its automatic playing is off, which leaves PlayOnAwake on the player as the setting that is on
  // by default.
  EXPECT_NE(animation->SceneObject()->GetComponent<VornEngine::Animation>(), nullptr);
  EXPECT_FALSE(animation->SceneObject()->GetComponent<VornEngine::Animation>()->PlayAutomatically());
  EXPECT_EQ(player->GetProperty("Clips")->MemberType()->FullName(), "List<Arbelt.QvCommon.RuntimeAnimationClip>");
}

TEST_F(RuntimeAnimationTest, ItsRowsCarryThePropertyNamesAsAnimationNames) {
  auto* map = VornEngine::SceneObject::Create("Editors")->AddComponent<DaRevadi::EditorsMap>();
  auto* editor = VornEngine::SceneObject::Create("Editor")->AddComponent<DaRevadi::ComponentEditor>();
  auto* animation = VornEngine::SceneObject::Create("Player")->AddComponent<RuntimeAnimation>();
  // The editor needs its component before the rows are asked for, because each row's Target is
  // expected to lead back to this very instance.
  editor->SetComponents({Reflection::Value(animation)});
  const auto rows = map->GetPropertyDescriptors(Reflection::TypeOf<RuntimeAnimation>(), editor, Reflection::Value());
  ASSERT_EQ(rows.size(), 3u);
  // Label and member name are paired. The label is split into words, as in "Play On Awake", but
  // the animation name must stay equal to the member's name, "PlayOnAwake", or a row could not be
  // matched to its property.
  const char* expected[][2] = {{"Play On Awake", "PlayOnAwake"}, {"Loop", "Loop"}, {"Clips", "Clips"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Label, expected[i][0]);
    EXPECT_EQ(rows[i].AnimationPropertyName, expected[i][1]);
    EXPECT_EQ(rows[i].MemberInfo->Name(), expected[i][1]);
    EXPECT_EQ(rows[i].Target().ReferenceAs<RuntimeAnimation>(), animation);
  }
}

}  // namespace
}  // namespace Arbelt::QvCommon
