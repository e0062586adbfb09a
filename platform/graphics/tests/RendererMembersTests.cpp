#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

class RendererMembersTest : public Tavrin::Testing::EngineTest {};

// The members the inspector's rows and the animation paths name, each the accessor's name in lower camel case.
TEST_F(RendererMembersTest, RenderersAndFiltersAreReadAndWrittenByTheirMembersNames) {
  auto* renderer = SceneObject::Create("Renderer")->AddComponent<MeshRenderer>();
  Reflection::Value target(renderer);
  const Reflection::TypeInfo& type = Reflection::Registry::TypeOfObject(*renderer);
  const auto property = [&](const char* name) { return type.GetProperty(name); };
  ASSERT_TRUE(property("enabled") && property("shadowCastingMode") && property("receiveShadows") &&
              property("sharedMaterials"));

  property("enabled")->SetValue(target, Reflection::Value(false));
  EXPECT_FALSE(renderer->Enabled());
  property("shadowCastingMode")->SetValue(target, Reflection::Value(ShadowCastingMode::TwoSided));
  EXPECT_EQ(renderer->ShadowCastingMode(), ShadowCastingMode::TwoSided);
  property("receiveShadows")->SetValue(target, Reflection::Value(false));
  EXPECT_FALSE(renderer->ReceiveShadows());

  const Reflection::DataMemberInfo* materials = property("sharedMaterials");
  EXPECT_EQ(materials->MemberType()->FullName(), "VornEngine.Material[]");
  Material* material = Material::Create(Shader::Find("Standard"));
  materials->SetValue(target, Reflection::Value(Reflection::Array<Material*>{material, material}));
  EXPECT_EQ(renderer->SharedMaterials(), (std::vector<Material*>{material, material}));
  EXPECT_EQ(materials->GetValue(target).Get<Reflection::Array<Material*>>().size(), 2u);

  std::vector<std::string> modes;
  for (const auto& entry : Reflection::TypeOf<ShadowCastingMode>().EnumEntries()) modes.push_back(entry.name);
  EXPECT_EQ(modes, (std::vector<std::string>{"Off", "On", "TwoSided", "ShadowsOnly"}));

  EXPECT_EQ(&Reflection::Registry::Member(&MeshFilter::SharedMesh),
            Reflection::TypeOf<MeshFilter>().GetProperty("sharedMesh"));
}

}  // namespace
}  // namespace VornEngine
