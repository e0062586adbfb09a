/*
 * Registers a struct made only of static members and reads and writes them through reflection. The
 * registration function returns the type's TypeInfo, and the test then reaches each member by
 * name, passing an empty Value where an instance would go. Because the members are process-wide,
 * the test assigns its starting values first.
 */
#include <gtest/gtest.h>

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/TypeOf.h"

namespace {

using namespace Reflection;

struct Preferences {
  static inline int launches = 0;
  static inline float uiScale = 1.0f;
  static float UiScale() { return uiScale; }
  static void SetUiScale(float scale) { uiScale = scale; }
  static int Version() { return 3; }
};

const TypeInfo& RegisterPreferences() {
  VornEngine::RegisterEngineTypes();
  RegisterBuiltinTypes();
  // UiScale has a getter and a setter, while Version is given a getter alone, which makes it
  // read-only.
  return Registry::Module("Tests.Statics")
      .Class<Preferences>("Tests.Settings", "Preferences")
      .StaticField("launches", &Preferences::launches)
      .StaticProperty("UiScale", &Preferences::UiScale, &Preferences::SetUiScale, {.invocable = true})
      .StaticProperty("Version", &Preferences::Version)
      .Type();
}

TEST(StaticMembers, ReadAndWriteWithoutATargetAndFilterAsStatic) {
  const TypeInfo& type = RegisterPreferences();
  Preferences::launches = 4;
  Preferences::uiScale = 1.0f;

  const DataMemberInfo* launches = type.GetField("launches");
  ASSERT_NE(launches, nullptr);
  EXPECT_TRUE(launches->IsStatic());
  // A static member has no instance, so an empty Value stands in as the target.
  Value none;
  EXPECT_EQ(launches->GetValue(none).Get<int>(), 4);
  launches->SetValue(none, Value(7));
  EXPECT_EQ(Preferences::launches, 7);

  const DataMemberInfo* scale = type.GetProperty("UiScale");
  ASSERT_NE(scale, nullptr);
  scale->SetValue(none, Value(1.5f));
  EXPECT_EQ(Preferences::uiScale, 1.5f);
  // The setter can be found under the "set_" prefix because the property was registered as
  // invocable.
  EXPECT_NE(type.FindInvocable("set_UiScale"), nullptr);

  const DataMemberInfo* version = type.GetProperty("Version");
  ASSERT_NE(version, nullptr);
  EXPECT_FALSE(version->CanWrite());
  EXPECT_EQ(version->GetValue(none).Get<int>(), 3);

  // The only field, launches, is static, so the instance filter leaves none; the two static
  // properties are UiScale and Version.
  EXPECT_EQ(type.Fields(MemberFilter::Public | MemberFilter::Instance).size(), 0u);
  EXPECT_EQ(type.Properties(MemberFilter::Public | MemberFilter::Static).size(), 2u);
}

}  // namespace
