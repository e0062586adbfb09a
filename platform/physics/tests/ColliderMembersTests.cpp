#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

class ColliderMembersTest : public Tavrin::Testing::EngineTest {};

TEST_F(ColliderMembersTest, EveryColliderHasItsEnabledFlagAsAMember) {
  auto* box = SceneObject::Create("Box")->AddComponent<BoxCollider>();
  Reflection::Value target(box);
  const Reflection::DataMemberInfo* enabled = Reflection::Registry::TypeOfObject(*box).GetProperty("enabled");
  ASSERT_NE(enabled, nullptr);
  EXPECT_EQ(enabled->MemberType(), &Reflection::TypeOf<bool>());
  enabled->SetValue(target, Reflection::Value(false));
  EXPECT_FALSE(box->Enabled());
  EXPECT_FALSE(enabled->GetValue(target).Get<bool>());
}

}  // namespace
}  // namespace VornEngine
