/*
 * Looks a component type and its field up by string after registration, then reads the field
 * through reflection from a live object.
 */
#include <gtest/gtest.h>

#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/RegisterEditingScreenTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using EditingScreenTypesTest = Testing::EngineTest;

TEST_F(EditingScreenTypesTest, TheModifiersVisibilityIsReadableByName) {
  RegisterEditingScreenTypes();
  const ::Reflection::TypeInfo* type = ::Reflection::Registry::FindTypeByFullName("Tavrin.PKMeshModifier");
  ASSERT_NE(type, nullptr);
  const ::Reflection::DataMemberInfo* visible = type->GetField("visible");
  ASSERT_NE(visible, nullptr);
  auto* modifier = VornEngine::SceneObject::Create("Modelled")->AddComponent<PKMeshModifier>();
  // A new modifier starts out visible.
  EXPECT_EQ(visible->GetValue(::Reflection::Value(modifier)), ::Reflection::Value(true));
  // Written directly through the C++ member, so the second read returns false only if reflection
  // reads this object's current value.
  modifier->visible = false;
  EXPECT_EQ(visible->GetValue(::Reflection::Value(modifier)), ::Reflection::Value(false));
}

}  // namespace
}  // namespace Tavrin
