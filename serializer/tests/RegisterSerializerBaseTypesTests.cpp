/*
 * Checks what the type registry knows after the serializer's base types are registered. The first
 * test finds types by full name and follows them to their base types and generic definitions, once
 * for each identifier family. The second starts from C++ classes, compares their registered names,
 * and has the registry create an object of each, which must lead back to the same entry. Both
 * tests call the registration themselves, so either can run alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/formats/Guid.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/reflection/Value.h"
#include "serializer/base/PrimitiveContract.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using SerializerBaseTypesTest = Tavrin::Testing::EngineTest;

TEST_F(SerializerBaseTypesTest, EveryRecordClassOfBothFamiliesIsKnownByNameWithItsBaseAndFamily) {
  RegisterSerializerBaseTypes();
  // Adds the namespace, so the tests below give only the class part of the name. An unknown name
  // gives null, which the checks rely on.
  auto find = [](const std::string& name) { return Reflection::Registry::FindTypeByFullName("Arbelt.QvSL." + name); };
  // The name with <TID> stands for the open generic type; the names with <Guid> and <Int64> are
  // the types constructed from it.
  const Reflection::TypeInfo* eventFamily = find("PersistentVornEvent<TID>");
  ASSERT_NE(eventFamily, nullptr);
  EXPECT_TRUE(eventFamily->IsGenericTypeDefinition());
  // Pairs the text a family has in registered names with the type information of its identifier,
  // which is the generic argument.
  struct Family {
    const char* name;
    const Reflection::TypeInfo* id;
  };
  const Family families[] = {{"Guid", &Reflection::TypeOf<Formats::Guid>()},
                             {"Int64", &Reflection::TypeOf<std::int64_t>()}};
  for (const Family& f : families) {
    const char* family = f.name;
    const std::string suffix = std::string("<") + family + ">";
    const Reflection::TypeInfo* button = find("PersistentButtonNestedButtonClickedEvent" + suffix);
    const Reflection::TypeInfo* event = find("PersistentVornEvent" + suffix);
    const Reflection::TypeInfo* base = find("PersistentVornEventBase" + suffix);
    // All three are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(button && event && base) << family;
    EXPECT_TRUE(button->IsSubclassOf(*event));
    EXPECT_TRUE(event->IsSubclassOf(*base));
    EXPECT_EQ(event->GenericDefinition(), eventFamily);
    const Reflection::TypeInfo* const arguments[] = {f.id};
    // The opposite direction to GenericDefinition: definition plus argument must give the same
    // entry that was found by name, so pointers can be compared.
    EXPECT_EQ(Reflection::Registry::FindConstructedType(*eventFamily, arguments), event) << family;
    EXPECT_EQ(base->GenericDefinition(), find("PersistentVornEventBase<TID>"));
    EXPECT_NE(find("PersistentMesh" + suffix), nullptr) << "pending records are registered too";
    EXPECT_NE(find("PersistentDescriptor" + suffix), nullptr);
  }
  // This record has no identifier type, hence one entry without a family suffix.
  EXPECT_NE(find("IntArray"), nullptr);
}

TEST_F(SerializerBaseTypesTest, PrimitiveContractsAreKnownAsAnAbstractBaseAndTypedFormsTheRegistryCanCreate) {
  RegisterSerializerBaseTypes();
  // Looks up by C++ type here, by name in the test above; the name is then checked on the entry
  // found.
  const Reflection::TypeInfo* base = Reflection::Registry::Find(typeid(PrimitiveContract<>));
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->FullName(), "Arbelt.QvSL.PrimitiveContract");
  EXPECT_TRUE(base->IsAbstract());
  // The abstract base cannot be created, unlike the forms below, where Create is called on each
  // one.
  EXPECT_FALSE(base->HasParameterlessConstructor());

  // The registered name does not simply follow the C++ one: char16_t is known as char, std::string
  // as string, and an array form carries [] inside the brackets.
  struct Form {
    const Reflection::TypeInfo* type;
    const char* name;
  };
  // The first and last kinds, a text and a record kind of each family, each single and as an array.
  const Form forms[] = {
      {Reflection::Registry::Find(typeid(PrimitiveContract<bool[]>)), "PrimitiveContract<bool[]>"},
      {Reflection::Registry::Find(typeid(PrimitiveContract<char16_t>)), "PrimitiveContract<char>"},
      {Reflection::Registry::Find(typeid(PrimitiveContract<std::string[]>)), "PrimitiveContract<string[]>"},
      {Reflection::Registry::Find(typeid(PrimitiveContract<PersistentColor<std::int64_t>>)),
       "PrimitiveContract<PersistentColor<Int64>>"},
      {Reflection::Registry::Find(typeid(PrimitiveContract<PersistentVector4<Formats::Guid>[]>)),
       "PrimitiveContract<PersistentVector4<Guid>[]>"},
      {Reflection::Registry::Find(typeid(PrimitiveContract<Formats::DateTime>)), "PrimitiveContract<DateTime>"},
  };
  for (const Form& form : forms) {
    ASSERT_NE(form.type, nullptr) << form.name;
    EXPECT_EQ(form.type->FullName(), std::string("Arbelt.QvSL.") + form.name);
    EXPECT_TRUE(form.type->IsSubclassOf(*base)) << form.name;
    const Reflection::Value made = form.type->Create();
    // The created object is taken through a pointer to the base, which also proves that the
    // registry can convert it to that base.
    const std::shared_ptr<PrimitiveContract<>> contract = made.SharedAs<PrimitiveContract<>>();
    ASSERT_NE(contract, nullptr) << form.name;
    // Through a reference to the polymorphic base, typeid gives the class of the object itself.
    // Looking that up must return the entry the object was created from.
    const PrimitiveContract<>& madeContract = *contract;
    EXPECT_EQ(Reflection::Registry::Find(typeid(madeContract)), form.type) << form.name;
  }
}

}  // namespace
}  // namespace Arbelt::QvSL
