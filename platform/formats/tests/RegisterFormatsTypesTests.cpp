/*
 * Registers the built-in types and then the format types, and checks that Guid, Decimal and
 * DateTime can be found by typeid under their System names as value types. It then converts text
 * to a Guid through the registered type, with both well-formed and malformed text.
 */
#include <gtest/gtest.h>

#include "platform/formats/DateTime.h"
#include "platform/formats/Decimal.h"
#include "platform/formats/Guid.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TextConversion.h"
#include "platform/reflection/Value.h"

namespace Formats {
namespace {

TEST(RegisterFormatsTypesTest, TheFormatValueTypesAreKnownAndGuidsReadFromText) {
  Reflection::RegisterBuiltinTypes();  // the lists of these values build on the built-in list definition
  RegisterFormatsTypes();
  // The repeated call checks that registering twice neither fails nor spoils the lookups below.
  RegisterFormatsTypes();
  for (auto [type, name] : {std::pair{Reflection::Registry::Find(typeid(Guid)), "System.Guid"},
                            std::pair{Reflection::Registry::Find(typeid(Decimal)), "System.Decimal"},
                            std::pair{Reflection::Registry::Find(typeid(DateTime)), "System.DateTime"}}) {
    // A null type ends the test here, before the lines below dereference it.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->FullName(), name);
    EXPECT_TRUE(type->IsValueType()) << name;
  }
  const char* text = "d144fbe0-d2c0-4bcf-aa9f-251376262202";
  Reflection::Value read;
  ASSERT_TRUE(Reflection::TryConvert(text, *Reflection::Registry::Find(typeid(Guid)), read));
  EXPECT_EQ(read, Reflection::Value(Guid::Parse(text)));
  // Malformed text raises an exception instead of making TryConvert return false.
  EXPECT_THROW(Reflection::TryConvert("not a guid", *Reflection::Registry::Find(typeid(Guid)), read),
               VornEngine::FormatException);
}

}  // namespace
}  // namespace Formats
