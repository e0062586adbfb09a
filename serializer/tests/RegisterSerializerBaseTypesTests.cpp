#include <gtest/gtest.h>

#include <string>

#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using SerializerBaseTypesTest = Tavrin::Testing::EngineTest;

TEST_F(SerializerBaseTypesTest, EveryRecordClassOfBothFamiliesIsKnownByNameWithItsBase) {
  RegisterSerializerBaseTypes();
  auto find = [](const std::string& name) { return Reflection::Registry::FindTypeByFullName("Arbelt.QvSL." + name); };
  for (const char* family : {"Guid", "Int64"}) {
    const std::string suffix = std::string("<") + family + ">";
    const Reflection::TypeInfo* button = find("PersistentButtonNestedButtonClickedEvent" + suffix);
    const Reflection::TypeInfo* event = find("PersistentVornEvent" + suffix);
    const Reflection::TypeInfo* base = find("PersistentVornEventBase" + suffix);
    ASSERT_TRUE(button && event && base) << family;
    EXPECT_TRUE(button->IsSubclassOf(*event));
    EXPECT_TRUE(event->IsSubclassOf(*base));
    EXPECT_NE(find("PersistentMesh" + suffix), nullptr) << "pending records are registered too";
    EXPECT_NE(find("PersistentDescriptor" + suffix), nullptr);
  }
  EXPECT_NE(find("IntArray"), nullptr);
}

}  // namespace
}  // namespace Arbelt::QvSL
