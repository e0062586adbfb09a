/*
 * Checks that renderers, mesh filters, lights, cameras and audio sources can be reached through
 * reflection by string names. The tests look a member up on its type, write through it with a
 * wrapped object pointer, and read the result back through the ordinary C++ accessor, so a name
 * bound to the wrong accessor shows up. Other members are checked by name and type alone, and two
 * enums by their entry names. Renaming an accessor or an enum entry therefore has to be matched
 * here, and in whatever refers to it by string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/graphics/AudioSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "testing/DeclaredMembers.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

class RendererMembersTest : public Tavrin::Testing::EngineTest {};

// The members the inspector's rows and the animation paths name, each the accessor's name in lower camel case.
TEST_F(RendererMembersTest, RenderersAndFiltersAreReadAndWrittenByTheirMembersNames) {
  auto* renderer = SceneObject::Create("Renderer")->AddComponent<MeshRenderer>();
  // Wraps the pointer, not a copy of the component, so writes through the members reach this
  // renderer.
  Reflection::Value target(renderer);
  const Reflection::TypeInfo& type = Reflection::Registry::TypeOfObject(*renderer);
  const auto property = [&](const char* name) { return type.GetProperty(name); };
  // An ASSERT, since the lookups give pointers that are dereferenced below: a missing name has to
  // end the test here.
  ASSERT_TRUE(property("enabled") && property("shadowCastingMode") && property("receiveShadows") &&
              property("sharedMaterials"));

  property("enabled")->SetValue(target, Reflection::Value(false));
  EXPECT_FALSE(renderer->Enabled());
  property("shadowCastingMode")->SetValue(target, Reflection::Value(ShadowCastingMode::TwoSided));
  EXPECT_EQ(renderer->ShadowCastingMode(), ShadowCastingMode::TwoSided);
  property("receiveShadows")->SetValue(target, Reflection::Value(false));
  EXPECT_FALSE(renderer->ReceiveShadows());

  const Reflection::DataMemberInfo* materials = property("sharedMaterials");
  // The C++ accessor gives a std::vector, while reflection shows the member as an array, named
  // after its element type with [] added.
  EXPECT_EQ(materials->MemberType()->FullName(), "VornEngine.Material[]");
  Material* material = Material::Create(Shader::Find("Standard"));
  // The same material is given twice on purpose: the list keeps one entry per slot, so duplicates
  // must not be merged and the size stays 2.
  materials->SetValue(target, Reflection::Value(Reflection::Array<Material*>{material, material}));
  EXPECT_EQ(renderer->SharedMaterials(), (std::vector<Material*>{material, material}));
  EXPECT_EQ(materials->GetValue(target).Get<Reflection::Array<Material*>>().size(), 2u);

  // Compared as a whole list, so a renamed, missing, added or reordered entry fails.
  std::vector<std::string> modes;
  for (const auto& entry : Reflection::TypeOf<ShadowCastingMode>().EnumEntries()) modes.push_back(entry.name);
  EXPECT_EQ(modes, (std::vector<std::string>{"Off", "On", "TwoSided", "ShadowsOnly"}));

  // Compares addresses: looking a member up by its C++ member pointer and by its name must lead to
  // the same DataMemberInfo object, not to two equal ones.
  EXPECT_EQ(&Reflection::Registry::Member(&MeshFilter::SharedMesh),
            Reflection::TypeOf<MeshFilter>().GetProperty("sharedMesh"));
}

// Each member the light, camera and audio-source rows name, on its declaring type, with the type it reads as.
TEST_F(RendererMembersTest, LightCameraAndAudioSourceMembersAreNamedByTheirAccessors) {
  // Engine types are given by their full name with the namespace, built-in ones by the bare
  // keyword. The culling mask reads as a plain int.
  Tavrin::Testing::ExpectDeclaredMembers({
      {"VornEngine.Light", "type", "VornEngine.LightType"},
      {"VornEngine.Light", "color", "VornEngine.Color"},
      {"VornEngine.Light", "bounceIntensity", "float"},
      {"VornEngine.Light", "shadows", "VornEngine.LightShadows"},
      {"VornEngine.Light", "shadowResolution", "VornEngine.LightShadowResolution"},
      {"VornEngine.Light", "shadowNearPlane", "float"},
      {"VornEngine.Light", "cookie", "VornEngine.Texture"},
      {"VornEngine.Light", "flare", "VornEngine.DataAsset"},
      {"VornEngine.Light", "renderMode", "VornEngine.LightRenderMode"},
      {"VornEngine.Camera", "orthographic", "bool"},
      {"VornEngine.Camera", "orthographicSize", "float"},
      {"VornEngine.Camera", "fieldOfView", "float"},
      {"VornEngine.Camera", "cullingMask", "int"},
      {"VornEngine.AudioSource", "loop", "bool"},
      {"VornEngine.AudioSource", "playOnAwake", "bool"},
      {"VornEngine.AudioSource", "clip", "VornEngine.AudioClip"},
      {"VornEngine.AudioSource", "volume", "float"},
  });
  std::vector<std::string> types;
  for (const auto& entry : Reflection::TypeOf<LightType>().EnumEntries()) types.push_back(entry.name);
  EXPECT_EQ(types, (std::vector<std::string>{"Spot", "Directional", "Point", "Area"}));

  auto* source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
  Reflection::Value target(source);
  // SetValue has to go through the setter. Writing the field directly would leave 7 here, where
  // the setter limits it to 1.
  Reflection::TypeOf<AudioSource>().GetProperty("volume")->SetValue(target, Reflection::Value(7.0f));
  EXPECT_EQ(source->Volume(), 1);  // through the member the setter's clamp still holds
}

}  // namespace
}  // namespace VornEngine
