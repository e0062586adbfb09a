// The model-preview renderer on the recording back end: the picture is the background colour, nothing without
// renderers, and the object's layers come back.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ModelPreviewRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

using PreviewRendererTest = Tavrin::Testing::EngineTest;

// The renderer sits on the child and the root has none, so a picture can only come back if the
// search goes down the hierarchy. The child also gets a layer of its own, so a missing restore
// would show.
TEST_F(PreviewRendererTest, FillsThePictureWithTheBackgroundAndRestoresLayers) {
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh->SetTriangles({0, 1, 2});
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child");
  child->Transform()->SetParent(root->Transform(), false);
  child->SetLayer(3);
  child->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  child->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::GetDefaultMaterial());

  ModelPreviewRenderer preview;
  preview.SetBackgroundColor({0.3f, 0.3f, 0.3f, 0});
  Texture2D* picture = preview.RenderObject(root, nullptr, "", 128, 64);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 128);
  EXPECT_EQ(picture->Height(), 64);
  std::vector<Color32> pixels = picture->GetPixels32();
  // The expected pixel goes through the same Color to Color32 conversion instead of a written
  // byte, since 0.3 * 255 = 76.5 lies between two byte values.
  Color32 background = Color{0.3f, 0.3f, 0.3f, 0};
  EXPECT_EQ(pixels.front(), background);
  EXPECT_EQ(pixels.back(), background);
  // Together with the layer check on the recorded draw below, this shows that the child was moved
  // off layer 3 for the render and put back before RenderObject returned.
  EXPECT_EQ(child->Layer(), 3);

  // The renderer was drawn by the preview camera on the private layer.
  const RecordedCameraRender& render = Recording().Frames().back().cameras.back();
  // The size is asserted, not just expected, because the next line indexes draws[0].
  ASSERT_EQ(render.draws.size(), 1u);
  EXPECT_EQ(render.draws[0].command.layer, ModelPreviewRenderer::kPrivateLayer);
}

TEST_F(PreviewRendererTest, GivesNothingWithoutRenderers) {
  ModelPreviewRenderer preview;
  // An object without renderers and a null object both end in a null result, not an exception, so
  // callers have to check the returned pointer.
  EXPECT_EQ(preview.RenderObject(SceneObject::Create("empty")), nullptr);
  EXPECT_EQ(preview.RenderObject(nullptr), nullptr);
}

TEST_F(PreviewRendererTest, RendersAMaterialOnAShapeAsANonReadablePictureWhenAsked) {
  ModelPreviewRenderer preview;
  preview.SetKeepReadable(false);
  Texture2D* picture = preview.RenderMaterial(Material::GetDefaultMaterial(), ModelPreviewRenderer::Shape::Sphere,
                                              300, 300);
  ASSERT_NE(picture, nullptr);
  // With SetKeepReadable(false) the picture still comes back, but its pixels can't be read on the
  // CPU, so the test looks at the recorded draw and not at GetPixels32.
  EXPECT_FALSE(picture->IsReadable());
  EXPECT_EQ(Recording().Frames().back().cameras.back().draws.size(), 1u);
}

}  // namespace
