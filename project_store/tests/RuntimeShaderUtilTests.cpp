// The shader descriptions the material records save through, and the naming rule of the class mappings.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/DataAsset.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/PersistentClassMapping.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "project_store/RuntimeShaderProfilesAsset.h"
#include "project_store/RuntimeShaderUtil.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

class RuntimeShaderUtilTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterProjectStoreTypes();
  }
  static RuntimeShaderInfo Info(const std::string& name, int count) {
    RuntimeShaderInfo info;
    info.Name = name;
    info.PropertyCount = count;
    return info;
  }
};

TEST_F(RuntimeShaderUtilTest, TheFirstDescriptionOfANameWinsAndAnUnknownShaderHasNone) {
  auto* asset = VornEngine::DataAsset::Create<RuntimeShaderProfilesAsset>();
  asset->ShaderInfo = {Info("Standard", 1), Info("Standard", 2), Info("Unlit/Color", 3)};
  const RuntimeShaderUtil util(asset);
  const RuntimeShaderInfo* standard = util.GetShaderInfo(VornEngine::Shader::Find("Standard"));
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->PropertyCount, 1);
  EXPECT_EQ(util.GetShaderInfo(nullptr), nullptr);
  EXPECT_EQ(util.GetShaderInfo(VornEngine::Shader::Find("Unlit/Texture")), nullptr);
  EXPECT_EQ(RuntimeShaderUtil(nullptr).GetShaderInfo(VornEngine::Shader::Find("Standard")), nullptr);
  VornEngine::Object::DestroyImmediate(asset);
}

TEST_F(RuntimeShaderUtilTest, TheShippedListDescribesEveryBuiltInShaderAsItDeclaresItsProperties) {
  const RuntimeShaderUtil util;
  for (const std::string& name : VornEngine::Shader::DeclaredNames()) {
    const VornEngine::Shader* shader = VornEngine::Shader::Find(name);
    const RuntimeShaderInfo* info = util.GetShaderInfo(shader);
    ASSERT_NE(info, nullptr) << name;
    ASSERT_EQ(info->PropertyCount, static_cast<int>(shader->Properties().size())) << name;
    for (int i = 0; i < info->PropertyCount; ++i) {
      const VornEngine::ShaderProperty& property = shader->Properties()[i];
      EXPECT_EQ(info->PropertyNames[i], property.name);
      EXPECT_EQ(static_cast<int>(info->PropertyTypes[i]), static_cast<int>(property.type));
      EXPECT_EQ(info->PropertyRangeLimits[i].Max, property.rangeMax);
      EXPECT_EQ(static_cast<int>(info->PropertyTexDims[i]), property.textureDimension);
    }
  }
}

TEST_F(RuntimeShaderUtilTest, WithoutTheProfileListItWarnsAndDescribesNothing) {
  VornEngine::Resources::ResetForTests();
  const RuntimeShaderUtil util;
  ExpectLog(VornEngine::LogType::Warning,
            "Unable to find RuntimeShaderProfilesAsset. Click Tools->Qv SaveLoad->Update Libraries");
  EXPECT_EQ(util.GetShaderInfo(VornEngine::Shader::Find("Standard")), nullptr);
}

TEST(ClassMappingNames, FollowTheRecordNamingRule) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  PersistentClassMapping mapping;
  mapping.MappedNamespace = "Arbelt.QvTerrain";
  mapping.MappedTypeName = "TerrainToolState";
  mapping.MappedAssemblyName = "Arbelt.QvTerrain";
  PersistentClassMapping bare;
  bare.PersistentTypeName = "PersistentThing";
  PersistentSubclass subclass;
  subclass.Namespace = "Arbelt.SL2";
  subclass.TypeName = "PersistentMesh";
  const Case cases[] = {
      {mapping.MappedFullTypeName(), "Arbelt.QvTerrain.TerrainToolState"},
      {mapping.MappedAssemblyQualifiedName(), "Arbelt.QvTerrain.TerrainToolState,Arbelt.QvTerrain"},
      {bare.PersistentFullTypeName(), "PersistentThing"},
      {subclass.FullTypeName(), "Arbelt.SL2.PersistentMesh"},
      {PersistentClassMapping::ToPersistentNamespace(""), "Arbelt.SL2"},
      {PersistentClassMapping::ToPersistentNamespace("Arbelt.QvTerrain"), "Arbelt.QvTerrain.Arbelt.SL2"},
      {PersistentClassMapping::ToMappedNamespace("Arbelt.SL2"), ""},
      {PersistentClassMapping::ToMappedNamespace("Arbelt.QvTerrain.Arbelt.SL2"), "Arbelt.QvTerrain"},
      {PersistentClassMapping::ToPersistentName("Mesh"), "PersistentMesh"},
      {PersistentClassMapping::ToPersistentFullName("Arbelt.QvTerrain", "TerrainToolState"),
       "Arbelt.QvTerrain.Arbelt.SL2.PersistentTerrainToolState"},
      {PersistentClassMapping::ToPersistentFullName("", "Mesh"), "Arbelt.SL2.PersistentMesh"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  EXPECT_TRUE((PersistentClassMapping{.IsLocked = true}).IsOn());
  EXPECT_FALSE(PersistentClassMapping{}.IsOn());
}

TEST(ClassMappingNames, AMemberTypeResolvesThroughTheRegistryOnly) {
  PersistentPropertyMapping member;
  member.MappedTypeName = "NoSuchType";
  member.MappedAssemblyName = "Nowhere";
  EXPECT_EQ(member.MappedType(), nullptr);
}

}  // namespace
}  // namespace Arbelt::QvSL
