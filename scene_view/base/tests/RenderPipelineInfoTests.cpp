// Pipeline facts by configured asset, material access through the pipeline's property ids, and the
// pipeline-dependent activation switch.

#include <gtest/gtest.h>

#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "scene_view/base/MaterialAcessor.h"
#include "scene_view/base/MaterialExt.h"
#include "scene_view/base/RenderPipelineSetActive.h"
#include "scene_view/base/tests/SceneViewBaseTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

// Checks the facts RenderPipelineInfo reports for the configured pipeline asset, and the helpers
// that build on them. Initialize derives those facts from the asset set at that moment and keeps
// them process-wide, so a test sets the asset first and then initializes. TearDown goes back to no
// asset, which means the standard pipeline. The material tests then read and write through the
// property ids of the current pipeline, and the last test checks a component that acts only on a
// matching one.
class RenderPipelineInfoTest : public SceneViewBaseTest {
 protected:
  void TearDown() override {
    // The asset is cleared before Initialize, because the other order would derive the facts from
    // the old asset again. Both come before the base TearDown, while the engine is still up.
    GraphicsSettings::SetRenderPipelineAsset(nullptr);
    RenderPipelineInfo::Initialize();
    SceneViewBaseTest::TearDown();
  }

  // Switches to a scriptable pipeline whose asset type has the name.
  static void UsePipeline(const char* assetTypeName) {
    // A plain RenderPipelineAsset carries the type name as its object name, which is enough here
    // for the pipelines to be told apart without their real asset classes.
    auto* asset = DataAsset::Create<RenderPipelineAsset>();
    asset->SetName(assetTypeName);
    GraphicsSettings::SetRenderPipelineAsset(asset);
    RenderPipelineInfo::Initialize();
  }
};

TEST_F(RenderPipelineInfoTest, StandardPipelineByDefault) {
  EXPECT_EQ(RenderPipelineInfo::Type(), RPType::Standard);
  EXPECT_EQ(RenderPipelineInfo::DefaultShaderName(), "Standard");
  // A fact the pipeline does not have tests as false, so callers must check before dereferencing.
  // The same holds for the built-in asset name below, and loading such an asset gives null.
  EXPECT_FALSE(RenderPipelineInfo::DefaultTerrainShaderName());
  EXPECT_EQ(RenderPipelineInfo::ColorPropertyID(), Shader::PropertyToID("_Color"));
  EXPECT_EQ(RenderPipelineInfo::MainTexturePropertyID(), Shader::PropertyToID("_MainTex"));
  EXPECT_EQ(RenderPipelineInfo::MSAASampleCount(), 1);
  EXPECT_FALSE(RenderPipelineInfo::UseRenderTextures());
  EXPECT_FALSE(RenderPipelineInfo::GetBuiltInRendererPipelineAssetName(GraphicsQuality::High));
  EXPECT_EQ(RenderPipelineInfo::LoadBuiltInRendererPipelineAsset(GraphicsQuality::Low), nullptr);

  Material* material = RenderPipelineInfo::DefaultMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->Shader(), Shader::Find("Standard"));
  EXPECT_EQ(material->GetColor("_Color"), (Color{1, 1, 1, 1}));
  EXPECT_EQ(RenderPipelineInfo::DefaultMaterial(), material) << "made once";
}

TEST_F(RenderPipelineInfoTest, ScriptablePipelinesAreToldApartByAssetType) {
  UsePipeline(RenderPipelineInfo::ScalableAssetTypeName);
  EXPECT_EQ(RenderPipelineInfo::Type(), RPType::Scalable);
  // Ids are compared through PropertyToID, since the numbers are handed out by the engine and only
  // the names are fixed.
  EXPECT_EQ(RenderPipelineInfo::ColorPropertyID(), Shader::PropertyToID("_BaseColor"));
  EXPECT_EQ(RenderPipelineInfo::MainTexturePropertyID(), Shader::PropertyToID("_BaseMap"));
  const auto medium = RenderPipelineInfo::GetBuiltInRendererPipelineAssetName(GraphicsQuality::Medium);
  ASSERT_TRUE(medium);
  EXPECT_TRUE(RenderPipelineInfo::IsBuiltInRendererPipelineAssetName(*medium));
  EXPECT_FALSE(RenderPipelineInfo::IsBuiltInRendererPipelineAssetName("Other"));
  EXPECT_EQ(RenderPipelineInfo::MSAASampleCount(), 1);

  UsePipeline(RenderPipelineInfo::CinematicAssetTypeName);
  EXPECT_EQ(RenderPipelineInfo::Type(), RPType::Cinematic);
  EXPECT_EQ(RenderPipelineInfo::MainTexturePropertyID(), Shader::PropertyToID("_BaseColorMap"));
  // Only the Scalable pipeline is shown to have a built-in asset name; Cinematic has none even at
  // high quality.
  EXPECT_FALSE(RenderPipelineInfo::GetBuiltInRendererPipelineAssetName(GraphicsQuality::High));

  UsePipeline("SomeOtherPipelineAsset");
  // An asset of an unrecognised type is logged by name. It leaves no default shader name, but the
  // color id falls back to the standard "_Color", so material access still has a property to use.
  EXPECT_TRUE(TakeLog(LogType::Log, "SomeOtherPipelineAsset"));
  EXPECT_EQ(RenderPipelineInfo::Type(), RPType::Unknown);
  EXPECT_FALSE(RenderPipelineInfo::DefaultShaderName());
  EXPECT_EQ(RenderPipelineInfo::ColorPropertyID(), Shader::PropertyToID("_Color"));
}

TEST_F(RenderPipelineInfoTest, MaterialExtFallsBackToStandardNamesThenDefaults) {
  UsePipeline(RenderPipelineInfo::ScalableAssetTypeName);
  // The pipeline ids are now "_BaseColor" and "_BaseMap", which this material lacks, so each
  // access through MaterialExt has to land on the standard name. Writes are checked by reading the
  // material directly, reads by going through MaterialExt again.
  Material* standard = Material::Create(Shader::Find("Standard"));  // only "_Color" and "_MainTex"
  MaterialExt::Color(standard, Color{0, 1, 0, 1});
  EXPECT_EQ(standard->GetColor("_Color"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(MaterialExt::Color(standard), (Color{0, 1, 0, 1}));
  MaterialExt::MainTextureScale(standard, {2, 3});
  MaterialExt::MainTextureOffset(standard, {0.5f, 0});
  EXPECT_EQ(standard->GetTextureScale("_MainTex"), (Vector2{2, 3}));
  EXPECT_EQ(MaterialExt::MainTextureOffset(standard), (Vector2{0.5f, 0}));
  Texture2D* texture = Texture2D::Create(2, 2);
  MaterialExt::MainTexture(standard, texture);
  EXPECT_EQ(MaterialExt::MainTexture(standard), texture);

  // Without a shader there is no property to write, so the red is dropped and reads return the
  // defaults: white, scale 1, offset 0 and no texture. A null material also reads as white.
  Material* bare = Material::Create(nullptr);  // neither property
  MaterialExt::Color(bare, Color{1, 0, 0, 1});
  EXPECT_EQ(MaterialExt::Color(bare), (Color{1, 1, 1, 1}));
  EXPECT_EQ(MaterialExt::MainTextureScale(bare), (Vector2{1, 1}));
  EXPECT_EQ(MaterialExt::MainTextureOffset(bare), (Vector2{0, 0}));
  EXPECT_EQ(MaterialExt::MainTexture(bare), nullptr);
  EXPECT_EQ(MaterialExt::Color(nullptr), (Color{1, 1, 1, 1}));
}

TEST_F(RenderPipelineInfoTest, AccessorSetsNormalTextureWithOrWithoutSmoothness) {
  Material* material = Material::Create(Shader::Find("Standard"));
  // A value other than 0 lets the test tell smoothness left alone (0.7) from smoothness set to
  // zero.
  material->SetFloat("_Smoothness", 0.7f);
  SceneObject* object = SceneObject::Create("Painted");
  // The empty first slot shows that the accessor goes by slot index and does not take the first
  // material it finds. Index 5 lies beyond the two slots and gives an accessor without material.
  object->AddComponent<MeshRenderer>()->SetSharedMaterials({nullptr, material});
  MaterialAcessor slot1(object, 1);
  MaterialAcessor missing(object, 5);
  Texture2D* normal = Texture2D::Create(2, 2);

  EXPECT_EQ(slot1.Material(), material);
  slot1.SetNormalTexture(normal);
  EXPECT_EQ(slot1.NormalTexture(), normal);
  EXPECT_TRUE(material->IsKeywordEnabled("_NORMALMAP"));
  EXPECT_FLOAT_EQ(material->GetFloat("_Smoothness"), 0.7f) << "-1 leaves smoothness alone";
  slot1.SetNormalTextureZeroSmoothness(normal);
  EXPECT_FLOAT_EQ(material->GetFloat("_Smoothness"), 0);
  slot1.SetColor(Color{0, 0, 1, 1});
  EXPECT_EQ(slot1.Color(), (Color{0, 0, 1, 1}));

  EXPECT_EQ(missing.Material(), nullptr);
  // Writing through an accessor without material does nothing, and reading gives white or null, so
  // callers need not check the slot first.
  missing.SetColor(Color{1, 0, 0, 1});
  EXPECT_EQ(missing.Color(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(missing.NormalTexture(), nullptr);
}

TEST_F(RenderPipelineInfoTest, SetActiveActsOnlyOnItsPipeline) {
  struct Case {
    RPType pipeline;
    bool isActive;
    bool activeAfter;
  };
  // The base fixture leaves the standard pipeline configured. The Standard case matches, so
  // IsActive = false switches the object off again; the Scalable case does not match, so the
  // object stays on although IsActive is false there too.
  for (const Case& c : {Case{RPType::Standard, false, false}, Case{RPType::Scalable, false, true}}) {
    SceneObject* object = SceneObject::Create("Switched");
    // Kept inactive until both fields are set, because the component acts when the object is
    // activated and would otherwise use its default values.
    object->SetActive(false);
    auto* setActive = object->AddComponent<RenderPipelineSetActive>();
    setActive->PipelineType = c.pipeline;
    setActive->IsActive = c.isActive;
    object->SetActive(true);
    EXPECT_EQ(object->ActiveSelf(), c.activeAfter) << static_cast<int>(c.pipeline);
  }
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
