#include "core/Reflection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/KnownAssemblies.h"
#include "core/RegisterCoreUtilities.h"
#include "core/SerializeIgnore.h"
#include "core/XmlUtility.h"
#include "platform/reflection/EngineAttributes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeOf.h"
#include "testing/EngineTest.h"

namespace {

using Arbelt::QvCommon::KnownAssemblies;
using Arbelt::QvCommon::XmlUtility;
using QvReflection = Arbelt::QvCommon::Reflection;

struct Size2 {
  float Width = 0;
  float Height = 0;
  bool operator==(const Size2&) const = default;
};

class Layout {
 public:
  std::string Name;
  Size2 Size;
  int Hidden = 0;
  int Ignored = 0;
  int GetCount() const { return m_count; }
  void SetCount(int count) { m_count = count; }
  int GetReadOnly() const { return 1; }

 private:
  int m_count = 0;
};

class ReflectionTests : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Arbelt::QvCommon::RegisterCoreUtilities();
    ::Reflection::ModuleBuilder module = ::Reflection::Registry::Module("Tests.CoreReflection");
    module.Struct<Size2>("Tests.Core", "Size2").Field("Width", &Size2::Width).Field("Height", &Size2::Height);
    module.Class<Layout>("Tests.Core", "Layout")
        .Field("Name", &Layout::Name)
        .Field("Size", &Layout::Size)
        .Field("Hidden", &Layout::Hidden,
               {.isPublic = false, .attributes = {std::make_shared<::Reflection::SerializeFieldAttribute>()}})
        .Field("Ignored", &Layout::Ignored, {.attributes = {std::make_shared<Arbelt::QvCommon::SerializeIgnore>()}})
        .Property("Count", &Layout::GetCount, &Layout::SetCount)
        .Property("ReadOnly", &Layout::GetReadOnly);
  }
};

TEST_F(ReflectionTests, CleanAssemblyName) {
  EXPECT_EQ(QvReflection::CleanAssemblyName(
                "Arbelt.QvCommon.Run, Arbelt.QvCommon, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null"),
            "Arbelt.QvCommon.Run, Arbelt.QvCommon");
  EXPECT_EQ(QvReflection::CleanAssemblyName(
                "List`1[[A.B, M, Version=0.0.0.0, Culture=neutral, PublicKeyToken=abc123]], mscorlib, Version=4.0.0.0"),
            "List`1[[A.B, M]], mscorlib");
  EXPECT_EQ(QvReflection::CleanAssemblyName(""), "");
  EXPECT_EQ(QvReflection::CleanAssemblyName("A, Version=1.2"), "A, Version=1.2") << "not four numbers";
}

TEST_F(ReflectionTests, KnownAssembliesAddsOnce) {
  EXPECT_EQ(KnownAssemblies::Names().front(), "Tavrin");
  KnownAssemblies::RegisterDaRevadi();
  std::size_t count = KnownAssemblies::Names().size();
  KnownAssemblies::Add("Arbelt.DaRevadi");
  EXPECT_EQ(KnownAssemblies::Names().size(), count);
}

TEST_F(ReflectionTests, SerializableMembers) {
  const ::Reflection::TypeInfo& layout = ::Reflection::TypeOf<Layout>();
  std::vector<std::string> fields, properties;
  for (auto* f : QvReflection::GetSerializableFields(layout, false)) fields.push_back(f->Name());
  for (auto* p : QvReflection::GetSerializableProperties(layout)) properties.push_back(p->Name());
  EXPECT_EQ(fields, (std::vector<std::string>{"Name", "Size", "Hidden"}));
  EXPECT_EQ(properties, (std::vector<std::string>{"Count"}));
  EXPECT_EQ(QvReflection::GetUnderlyingType(QvReflection::FieldInfo<Layout>("Size")), &::Reflection::TypeOf<Size2>());
  EXPECT_THROW(QvReflection::GetUnderlyingType(nullptr), VornEngine::ArgumentException);
  Layout object;
  object.Name = "Main";
  EXPECT_EQ(QvReflection::GetValue<std::string>(*QvReflection::FieldInfo<Layout>("Name"),
                                                ::Reflection::Value(std::make_shared<Layout>(object))),
            "Main");
}

TEST_F(ReflectionTests, TryConvertFailures) {
  ::Reflection::Value value;
  EXPECT_TRUE(QvReflection::TryConvert("2.5", ::Reflection::TypeOf<float>(), value));
  EXPECT_EQ(value.Get<float>(), 2.5f);
  EXPECT_FALSE(QvReflection::TryConvert("1,2", ::Reflection::TypeOf<Size2>(), value));
  EXPECT_EQ(value.Get<Size2>(), Size2{});
  EXPECT_THROW(QvReflection::TryConvert("abc", ::Reflection::TypeOf<int>(), value), VornEngine::FormatException);
}

TEST_F(ReflectionTests, XmlRoundTripAndRefusedDocuments) {
  auto layout = std::make_shared<Layout>();
  layout->Name = "Main";
  layout->Size = {3, 4.5f};
  layout->SetCount(7);
  std::string xml = XmlUtility::ToXml(layout, true);
  auto back = XmlUtility::FromXml<std::shared_ptr<Layout>>(xml);
  EXPECT_EQ(back->Name, "Main");
  EXPECT_EQ(back->Size, (Size2{3, 4.5f}));
  EXPECT_EQ(back->GetCount(), 7);
  EXPECT_NE(XmlUtility::ToXml(layout, false).find("><Name>"), std::string::npos);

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
