/*
 * Checks the reflection helpers, the member lookup through C++ member pointers, the list of known
 * assemblies and the XML conversion against two small types. The fixture registers these types in
 * a test module before each test, with plain, hidden, ignored, read-only and annotated members,
 * and leaves a few members unregistered. The tests then ask for members, types or converted values
 * and compare the answers with what the registry holds. Registration has to come first, because a
 * member known only to C++ is refused by the lookups. Two similar names are in play: ::Reflection
 * is the registry's namespace, while QvReflection is the helper class being tested.
 */
#include "core/Reflection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/ABRoot.h"
#include "core/FieldDisplayNameAttribute.h"
#include "core/KnownAssemblies.h"
#include "core/ReadOnlyAttribute.h"
#include "core/RegisterCoreUtilities.h"
#include "core/SerializeIgnore.h"
#include "core/Strong.h"
#include "core/XmlUtility.h"
#include "platform/reflection/EngineAttributes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeOf.h"
#include "testing/EngineTest.h"

namespace {

using Arbelt::QvCommon::KnownAssemblies;
using Arbelt::QvCommon::Strong;
using Arbelt::QvCommon::XmlUtility;
using QvReflection = Arbelt::QvCommon::Reflection;

// Gives Layout a member of a struct type and gives the string conversion a target that it cannot
// convert to.
struct Size2 {
  float Width = 0;
  float Height = 0;
  bool operator==(const Size2&) const = default;
};

// Each member stands for one case of the registration in SetUp. How the helpers treat a member
// depends on that registration, not on its access in C++.
class Layout {
 public:
  std::string Name;
  Size2 Size;
  // Public in C++, but registered as non-public with a SerializeFieldAttribute.
  int Hidden = 0;
  int Ignored = 0;
  int GetCount() const { return m_count; }
  void SetCount(int count) { m_count = count; }
  int GetReadOnly() const { return 1; }
  // Left out of the registration, like Unlisted and NotRegistered: their member pointers compile,
  // but the lookups must refuse them.
  int GetUnlisted() const { return 2; }
  void Reset() { m_count = 0; }
  void Unlisted() {}
  // Returns the class itself, so a method's return type can be checked against a registered type,
  // in contrast to the void of Reset.
  static Layout Default() { return {}; }
  int Shown = 0;
  int NotRegistered = 0;

 private:
  int m_count = 0;
};

class ReflectionTests : public Tavrin::Testing::EngineTest {
 protected:
  // GoogleTest runs this before each test, so the same names are registered repeatedly over a run
  // of the suite.
  void SetUp() override {
    EngineTest::SetUp();
    Arbelt::QvCommon::RegisterCoreUtilities();
    ::Reflection::ModuleBuilder module = ::Reflection::Registry::Module("Tests.CoreReflection");
    module.Struct<Size2>("Tests.Core", "Size2").Field("Width", &Size2::Width).Field("Height", &Size2::Height);
    // The order of the fields here is the order in which the tests expect them back.
    module.Class<Layout>("Tests.Core", "Layout")
        .Field("Name", &Layout::Name)
        .Field("Size", &Layout::Size)
        .Field("Hidden", &Layout::Hidden,
               {.isPublic = false, .attributes = {std::make_shared<::Reflection::SerializeFieldAttribute>()}})
        .Field("Ignored", &Layout::Ignored, {.attributes = {std::make_shared<Arbelt::QvCommon::SerializeIgnore>()}})
        .Property("Count", &Layout::GetCount, &Layout::SetCount)
        .Property("ReadOnly", &Layout::GetReadOnly)
        .Field("Shown", &Layout::Shown,
               {.attributes = {std::make_shared<Arbelt::QvCommon::FieldDisplayNameAttribute>("Shown as"),
                               std::make_shared<Arbelt::QvCommon::ReadOnlyAttribute>()}})
        .Method("Reset", &Layout::Reset)
        .StaticMethod("Default", &Layout::Default);
  }

  // The ArgumentException's text (with its parameter) and parameter name.
  template <class F>
  static std::pair<std::string, std::string> ArgumentError(F call) {
    // A call that throws nothing yields two empty strings, which match no expected text, so a
    // missing exception fails the comparison. Exceptions of other types are not caught and fail
    // the test themselves.
    try {
      call();
    } catch (const VornEngine::ArgumentException& e) {
      return {e.what(), e.ParamName()};
    }
    return {};
  }
};

// Version, culture and key token are cut wherever they occur, while the names of types and
// assemblies stay.
TEST_F(ReflectionTests, CleanAssemblyName) {
  EXPECT_EQ(QvReflection::CleanAssemblyName(
                "Arbelt.QvCommon.Run, Arbelt.QvCommon, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null"),
            "Arbelt.QvCommon.Run, Arbelt.QvCommon");
  // Here the cut also happens inside a generic argument, where the closing brackets must survive,
  // and at the end, where a version stands without culture or token.
  EXPECT_EQ(QvReflection::CleanAssemblyName(
                "List`1[[A.B, M, Version=0.0.0.0, Culture=neutral, PublicKeyToken=abc123]], mscorlib, Version=4.0.0.0"),
            "List`1[[A.B, M]], mscorlib");
  EXPECT_EQ(QvReflection::CleanAssemblyName(""), "");
  EXPECT_EQ(QvReflection::CleanAssemblyName("A, Version=1.2"), "A, Version=1.2") << "not four numbers";
}

TEST_F(ReflectionTests, KnownAssembliesAddsOnce) {
  EXPECT_EQ(KnownAssemblies::Names().front(), "Tavrin");
  // The core's registration put the framework's main module in.
  ASSERT_NE(std::find(KnownAssemblies::Names().begin(), KnownAssemblies::Names().end(), "Arbelt.DaRevadi"),
            KnownAssemblies::Names().end());
  Arbelt::DaRevadi::ABRoot::RegisterAssembly();
  // Counted after the registration above, so the comparison covers the explicit Add of a name that
  // is already listed.
  std::size_t count = KnownAssemblies::Names().size();
  KnownAssemblies::Add("Arbelt.DaRevadi");
  EXPECT_EQ(KnownAssemblies::Names().size(), count);
}

TEST_F(ReflectionTests, SerializableMembers) {
  const ::Reflection::TypeInfo& layout = ::Reflection::TypeOf<Layout>();
  std::vector<std::string> fields, properties;
  for (auto* f : QvReflection::GetSerializableFields(layout, false)) fields.push_back(f->Name());
  for (auto* p : QvReflection::GetSerializableProperties(layout)) properties.push_back(p->Name());
  // Hidden is included although it is non-public, because of its SerializeFieldAttribute; Ignored
  // is public but excluded by SerializeIgnore.
  EXPECT_EQ(fields, (std::vector<std::string>{"Name", "Size", "Hidden", "Shown"}));
  // ReadOnly is missing because it was registered with a getter alone: a value that cannot be set
  // could not be restored.
  EXPECT_EQ(properties, (std::vector<std::string>{"Count"}));
  EXPECT_EQ(QvReflection::GetUnderlyingType(QvReflection::FieldInfo<Layout>("Size")), &::Reflection::TypeOf<Size2>());
  Layout object;
  object.Name = "Main";
  // The Value holds a shared pointer to a copy of the object, so the field is read through that
  // pointer and not from the local variable.
  EXPECT_EQ(QvReflection::GetValue<std::string>(*QvReflection::FieldInfo<Layout>("Name"),
                                                ::Reflection::Value(std::make_shared<Layout>(object))),
            "Main");
}

// The underlying type is a property's own type or a method's return type. A null result and a null
// argument mean different things: a void method gives null, whereas a missing member throws.
TEST_F(ReflectionTests, UnderlyingTypesOfEachMemberKindAndTheErrorForNone) {
  const ::Reflection::TypeInfo& layout = ::Reflection::TypeOf<Layout>();
  EXPECT_EQ(QvReflection::GetUnderlyingType(layout.GetProperty("Count")), &::Reflection::TypeOf<int>());
  EXPECT_EQ(QvReflection::GetUnderlyingType(layout.GetMethod("Default")), &layout);
  EXPECT_EQ(QvReflection::GetUnderlyingType(layout.GetMethod("Reset")), nullptr) << "void";
  EXPECT_EQ(ArgumentError([] { QvReflection::GetUnderlyingType(nullptr); }).first,
            "Input MemberInfo must be if type EventInfo, FieldInfo, MethodInfo, or PropertyInfo");
}

// Compares addresses, so Strong has to return the registry's own descriptor and not an equal copy.
TEST_F(ReflectionTests, StrongNamesTheRegisteredMemberOfAnAccessor) {
  const ::Reflection::TypeInfo& layout = ::Reflection::TypeOf<Layout>();
  EXPECT_EQ(&Strong::MemberInfo(&Layout::Size), layout.GetField("Size"));
  // A pointer to the getter stands for the whole property that was registered with it.
  EXPECT_EQ(&Strong::MemberInfo(&Layout::GetCount), layout.GetProperty("Count"));
  EXPECT_EQ(&Strong::PropertyInfo(&Layout::GetReadOnly), layout.GetProperty("ReadOnly"));
  EXPECT_EQ(&Strong::MethodInfo(&Layout::Reset), layout.GetMethod("Reset"));
  EXPECT_EQ(&Strong::MethodInfo(&Layout::Default), layout.GetMethod("Default"));

  // C++ accepts each of the pointers below, so the refusal comes at run time from the lookup.
  // Fields and properties share this text; methods have their own.
  const std::pair<std::string, std::string> notAMember{
      "Expression is not a member access (Parameter 'expression')", "expression"};
  EXPECT_EQ(ArgumentError([] { Strong::MemberInfo(&Layout::NotRegistered); }), notAMember);
  EXPECT_EQ(ArgumentError([] { Strong::PropertyInfo(&Layout::GetUnlisted); }), notAMember);
  EXPECT_EQ(ArgumentError([] { Strong::PropertyInfo(&Layout::Reset); }), notAMember) << "a method, not a getter";
  EXPECT_EQ(ArgumentError([] { Strong::MethodInfo(&Layout::Unlisted); }),
            (std::pair<std::string, std::string>{"Expression is not a method call (Parameter 'expression')",
                                                 "expression"}));
}

TEST_F(ReflectionTests, DisplayNameAndReadOnlyMarksAreReadableRegisteredAttributes) {
  const ::Reflection::DataMemberInfo& shown = Strong::MemberInfo(&Layout::Shown);
  const auto* displayName = shown.GetAttribute<Arbelt::QvCommon::FieldDisplayNameAttribute>();
  // A null result means that the attribute is absent, so it has to be ruled out before NewName()
  // is called.
  ASSERT_NE(displayName, nullptr);
  EXPECT_EQ(displayName->NewName(), "Shown as");
  EXPECT_TRUE(shown.HasAttribute<Arbelt::QvCommon::ReadOnlyAttribute>());
  EXPECT_FALSE(Strong::MemberInfo(&Layout::Size).HasAttribute<Arbelt::QvCommon::ReadOnlyAttribute>());

  // A descriptor that knows the attributes only by name reads them through the registry.
  const ::Reflection::TypeInfo* type = ::Reflection::Registry::FindType("Arbelt.QvCommon.FieldDisplayNameAttribute");
  ASSERT_NE(type, nullptr);
  const ::Reflection::DataMemberInfo* newName = type->GetProperty("NewName");
  ASSERT_NE(newName, nullptr);
  EXPECT_FALSE(newName->CanWrite());
  EXPECT_NE(::Reflection::Registry::FindType("Arbelt.QvCommon.ReadOnlyAttribute"), nullptr);
  // This lookup uses the qualified form, type name and then assembly, where the ones above give
  // the type name alone.
  EXPECT_NE(::Reflection::Registry::FindType("Arbelt.DaRevadi.ABRoot, Tavrin"), nullptr);
}

// Failure takes two forms that a caller must handle separately: a type without a conversion from
// text returns false, while malformed text for a convertible type throws.
TEST_F(ReflectionTests, TryConvertFailures) {
  ::Reflection::Value value;
  EXPECT_TRUE(QvReflection::TryConvert("2.5", ::Reflection::TypeOf<float>(), value));
  EXPECT_EQ(value.Get<float>(), 2.5f);
  EXPECT_FALSE(QvReflection::TryConvert("1,2", ::Reflection::TypeOf<Size2>(), value));
  // The variable still held 2.5f from the call before. A refused conversion overwrites it with a
  // default value of the target type, so the old content cannot be relied on afterwards.
  EXPECT_EQ(value.Get<Size2>(), Size2{});
  EXPECT_THROW(QvReflection::TryConvert("abc", ::Reflection::TypeOf<int>(), value), VornEngine::FormatException);
}

TEST_F(ReflectionTests, XmlRoundTripAndRefusedDocuments) {
  auto layout = std::make_shared<Layout>();
  layout->Name = "Main";
  // Both numbers are exact in binary and in decimal text, so the values read back can be compared
  // with ==.
  layout->Size = {3, 4.5f};
  // The count lives in a private field that is not registered, so it survives the round trip only
  // through the Count property.
  layout->SetCount(7);
  std::string xml = XmlUtility::ToXml(layout, true);
  auto back = XmlUtility::FromXml<std::shared_ptr<Layout>>(xml);
  EXPECT_EQ(back->Name, "Main");
  EXPECT_EQ(back->Size, (Size2{3, 4.5f}));
  EXPECT_EQ(back->GetCount(), 7);
  // With false, nothing stands between the tag before it and the first field, not even a line
  // break.
  EXPECT_NE(XmlUtility::ToXml(layout, false).find("><Name>"), std::string::npos);

  // A document type declaration, an unclosed element and an empty text must all end in the same
  // exception type. Resolving the external entity in the first would put the content of a local
  // file into Name, so the document is refused as a whole instead of being read in part.
  const std::string refused[] = {
      "<?xml version=\"1.0\"?><!DOCTYPE Layout [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Layout><Name>&x;</Name>"
      "</Layout>",
      "<Layout><Name>broken",
      "",
  };
  for (const std::string& text : refused)
    EXPECT_THROW(XmlUtility::FromXml<std::shared_ptr<Layout>>(text), VornEngine::InvalidDataException) << text;
}

}  // namespace
