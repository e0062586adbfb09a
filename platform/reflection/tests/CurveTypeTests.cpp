// The curve and gradient values are known to the registry by name, their modes as enumerations, the classes with
// factories.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"

namespace {

using namespace Reflection;

// Looks types up by their text names, so renaming one in the registration breaks this test even if
// the C++ code still compiles.
TEST(CurveTypes, AreRegisteredByNameWithTheirModes) {
  VornEngine::RegisterEngineTypes();
  RegisterBuiltinTypes();
  for (const char* name : {"VornEngine.Keyframe", "VornEngine.GradientColorKey", "VornEngine.GradientAlphaKey"}) {
    // Adds the current name to a failure message, which would otherwise not tell which pass of the
    // loop failed.
    SCOPED_TRACE(name);
    EXPECT_NE(Registry::FindTypeByFullName(name), nullptr);
  }
  const TypeInfo* wrap = Registry::FindTypeByFullName("VornEngine.WrapMode");
  ASSERT_NE(wrap, nullptr);
  // Goes from number to name, so a changed value of the enumerator fails here as well as a changed
  // name.
  EXPECT_EQ(wrap->EnumText(8), "ClampForever");
  const TypeInfo* weighted = Registry::FindTypeByFullName("VornEngine.WeightedMode");
  ASSERT_NE(weighted, nullptr);
  EXPECT_EQ(weighted->EnumText(3), "Both");
  ASSERT_NE(Registry::FindTypeByFullName("VornEngine.GradientMode"), nullptr);
  const TypeInfo* curve = Registry::FindTypeByFullName("VornEngine.AnimationCurve");
  const TypeInfo* gradient = Registry::FindTypeByFullName("VornEngine.Gradient");
  // Stops the test before the null pointers would be dereferenced below.
  ASSERT_TRUE(curve && gradient);
  // SharedAs gives null unless the Value holds a shared object, so this checks both that the
  // factory works and that the class is held by reference.
  EXPECT_NE(curve->Create().SharedAs<VornEngine::AnimationCurve>(), nullptr);
  EXPECT_NE(gradient->Create().SharedAs<VornEngine::Gradient>(), nullptr);
}

}  // namespace
