/*
 * Builds shapes through PKShapeGenerator and ShapeGenerator and checks their names, face counts
 * and material, then checks which shaders and values PKBuiltinMaterials hands out. A kind from
 * PKShapeType and a set of ShapeTypeOptions go in, and a scene object or its mesh component comes
 * out. The scale factor and the render pipeline are global, so the tests that change them put them
 * back before they end.
 */
#include <gtest/gtest.h>

#include <string>

#include "mesh/PKBuiltinMaterials.h"
#include "mesh/PKShapeGenerator.h"
#include "mesh/ShapeGenerator.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Find.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderPipelineAsset.h"
#include "platform/graphics/Shader.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "testing/EngineTest.h"

namespace Arbelt::PlykitIntegration {
namespace {

using ShapeTest = Tavrin::Testing::EngineTest;

int FaceCount(VornEngine::SceneObject* object) {
  return object->GetComponent<Plykit::PolyMeshComponent>()->Mesh().FaceCount();
}

TEST_F(ShapeTest, EveryKindIsNamedAndPaintedWithTheDefaultMaterial) {
  // Indexed by the number of the kind, so the order has to follow PKShapeType. 13 lies past the
  // named kinds and is named by its own digits.
  const char* names[] = {"Cube", "Stair", "CurvedStair", "Prism",  "Cylinder", "Plane", "Door",
                         "Pipe", "Cone",  "Sprite",      "Arch",   "Sphere",   "Torus", "13"};
  ShapeTypeOptions options;
  for (int kind = 0; kind <= 13; ++kind) {
    for (VornEngine::SceneObject* object : {PKShapeGenerator::CreateShape(static_cast<PKShapeType>(kind), options),
                                            PKShapeGenerator::CreateShape(static_cast<PKShapeType>(kind))}) {
      ASSERT_NE(object, nullptr) << kind;
      EXPECT_EQ(object->Name(), names[kind]);
      auto* renderer = object->GetComponent<VornEngine::MeshRenderer>();
      EXPECT_EQ(renderer->SharedMaterials(), std::vector<VornEngine::Material*>{PKBuiltinMaterials::DefaultMaterial()});
    }
  }
}

TEST_F(ShapeTest, KindsWithoutAGeneratorGiveTheCubeSizesAndRoutingKindsNothing) {
  ShapeTypeOptions options;
  // The cube's width is what sizes a sprite, since it has no generator of its own and gets the
  // cube: 6 faces, 2 wide.
  options.Cube_Size_Width = 2;
  Plykit::PolyMeshComponent* sprite = ShapeGenerator::CreateShape(static_cast<int>(PKShapeType::Sprite), options);
  EXPECT_EQ(sprite->Mesh().FaceCount(), 6);
  EXPECT_EQ(sprite->SceneObject()->Name(), "Sprite");
  EXPECT_FLOAT_EQ(sprite->EngineMesh()->Bounds().Size().x, 2);
  EXPECT_EQ(FaceCount(PKShapeGenerator::CreateShape(PKShapeType::Text, options)), 6);

  // Counted before the calls, so an object left behind in the scene would show even though the
  // answer is null.
  const size_t objects = VornEngine::FindAll<VornEngine::SceneObject>().size();
  EXPECT_EQ(PKShapeGenerator::CreateShape(PKShapeType::Translate, options), nullptr);
  EXPECT_EQ(PKShapeGenerator::CreateShape(PKShapeType::UvScale), nullptr);
  EXPECT_EQ(VornEngine::FindAll<VornEngine::SceneObject>().size(), objects);
}

TEST_F(ShapeTest, TheDefaultTorusIsBoxProjectedAndThePlaneIsOneQuad) {
  ShapeTypeOptions options;
  Plykit::PolyMeshComponent* torus = ShapeGenerator::CreateShape(static_cast<int>(PKShapeType::Torus), options);
  // The default options give 12 * 16 = 192 faces, each flagged as having manual UVs after the
  // projection.
  EXPECT_EQ(torus->Mesh().FaceCount(), 12 * 16);
  for (const auto& face : torus->Mesh().Faces()) EXPECT_TRUE(face->ManualUV());
  EXPECT_EQ(ShapeGenerator::CreateShape(static_cast<int>(PKShapeType::Plane), options)->Mesh().FaceCount(), 1);
  EXPECT_EQ(options.Pipe_Thickness, 0);
}

TEST_F(ShapeTest, BuiltinMaterialsFallBackToTheirShaders) {
  EXPECT_EQ(PKBuiltinMaterials::ScaleMultiplicator(), 1.0f);
  // The overlays' shaders see the factor before any write: lines and points of a zero factor are not drawn.
  PKBuiltinMaterials::LinesMaterial();
  EXPECT_EQ(VornEngine::Shader::GetGlobalFloat("_PKScaleMultiplicator"), 1.0f);
  // Without geometry shaders the lines and points come from the billboard and vertex shaders named
  // below.
  EXPECT_FALSE(PKBuiltinMaterials::geometryShadersSupported());
  EXPECT_EQ(PKBuiltinMaterials::PointsMaterial()->Shader(), VornEngine::Shader::Find("Custom/Plykit/VertexShader"));
  EXPECT_EQ(PKBuiltinMaterials::LinesMaterial()->Shader(),
            VornEngine::Shader::Find("Custom/Plykit/LineBillboardMetal"));
  EXPECT_EQ(PKBuiltinMaterials::facePickerMaterial()->Shader(),
            VornEngine::Shader::Find("Arbelt/DeDudaziv/FacePicker"));
  EXPECT_EQ(PKBuiltinMaterials::vertexPickerMaterial()->Shader(),
            VornEngine::Shader::Find("Arbelt/DeDudaziv/VertexPicker"));
  EXPECT_EQ(PKBuiltinMaterials::edgePickerMaterial()->Shader(),
            VornEngine::Shader::Find("Arbelt/DeDudaziv/EdgePicker"));
  EXPECT_EQ(PKBuiltinMaterials::selectionPickerShader(), VornEngine::Shader::Find("Arbelt/DeDudaziv/SelectionPicker"));
  // If both sides above were null they would still compare equal, so null is ruled out here.
  EXPECT_NE(PKBuiltinMaterials::selectionPickerShader(), nullptr);
  EXPECT_EQ(PKBuiltinMaterials::LinesMaterial(), PKBuiltinMaterials::LinesMaterial());

  PKBuiltinMaterials::SetScaleMultiplicator(2.5f);
  EXPECT_EQ(VornEngine::Shader::GetGlobalFloat("_PKScaleMultiplicator"), 2.5f);
  // The factor outlives the test, and the check at the top expects 1.0 before any write.
  PKBuiltinMaterials::SetScaleMultiplicator(1.0f);
}

TEST_F(ShapeTest, TheDefaultMaterialFollowsThePipeline) {
  EXPECT_EQ(PKBuiltinMaterials::DefaultMaterial(), Plykit::PolyMeshComponent::DefaultMaterial());
  auto* other = VornEngine::DataAsset::Create<VornEngine::RenderPipelineAsset>();
  other->SetName("SomeOtherRenderPipelineAsset");
  VornEngine::GraphicsSettings::SetRenderPipelineAsset(other);
  // Both sides are asked again with the other pipeline set, so the builtin material has to follow
  // what the component now uses and not repeat an earlier answer.
  EXPECT_EQ(PKBuiltinMaterials::DefaultMaterial(), Plykit::PolyMeshComponent::DefaultMaterial());
  // The pipeline asset is a global setting, so it is cleared for the tests that follow.
  VornEngine::GraphicsSettings::SetRenderPipelineAsset(nullptr);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
