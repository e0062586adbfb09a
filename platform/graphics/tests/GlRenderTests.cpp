/*
 * Renders small scenes and reads pixels back to check what reached the target. Most tests set up a
 * target and a material, render, then compare chosen pixels with expected colours. The camera
 * tests build scene objects through the fixture's two helpers and call the camera's render, while
 * others go through blits, a hand-built device command or the preview renderer. Rendering has to
 * come before the readback, and settings such as the clear colour or the scissor before the render
 * they should affect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ModelPreviewRenderer.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/tests/GlPixelTest.h"
#include "platform/graphics/tests/TestMeshes.h"

namespace Tavrin::Testing {
namespace {

using namespace VornEngine;

class GlRender : public GlPixelTest {
 protected:
  // The mesh filter supplies the geometry and the renderer the material. The object is left at its
  // default placement, so each test moves, turns or scales it afterwards.
  static SceneObject* CubeObject(Material* material) {
    SceneObject* cube = SceneObject::Create("Cube");
    cube->AddComponent<MeshFilter>()->SetSharedMesh(TestMeshes::Cube());
    cube->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return cube;
  }

  // Only the position is set: from z = -4 the unrotated camera looks along +Z at the origin. The
  // solid black clear is a default that tests override when they need a sky or another colour.
  static Camera* CameraLookingAtTheOrigin(RenderTexture* target) {
    SceneObject* object = SceneObject::Create("Camera");
    object->Transform()->SetPosition({0, 0, -4});
    auto* camera = object->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black);
    camera->SetTargetTexture(target);
    return camera;
  }
};

TEST_F(GlRender, AStandardCubeIsLitByADirectionalLightThroughTheCamera) {
  RenderTexture* target = RenderTexture::Create(64, 64, 24);
  Camera* camera = CameraLookingAtTheOrigin(target);
  SceneObject* cube = CubeObject(Material::GetDefaultMaterial());
  // Turned about two axes so that several faces point at the camera at different angles to the
  // sun, which the shade comparison at the end depends on.
  cube->Transform()->SetRotation(Quaternion::Euler(20, 30, 0));
  RenderSettings::SetAmbientLight(Color(0.1f, 0.1f, 0.1f, 1));

  // Rendered before any light has been added, giving the ambient-only baseline for the same pixel.
  camera->Render();
  Color32 ambientOnly = PixelAt(*target, 32, 32);

  SceneObject* sun = SceneObject::Create("Sun");
  sun->Transform()->SetRotation(Quaternion::Euler(10, 20, 0));  // shining along +Z, onto the faces the camera sees
  sun->AddComponent<Light>()->SetType(LightType::Directional);
  camera->Render();
  Color32 lit = PixelAt(*target, 32, 32);

  EXPECT_EQ(PixelAt(*target, 1, 1), (Color32{0, 0, 0, 255})) << "the background around the cube";
  EXPECT_GT(ambientOnly.r, 0);
  EXPECT_GT(lit.r, ambientOnly.r + 100);
  // Faces turned differently to the light are lit differently.
  std::vector<int> shades;
  // Nine samples in a 3 x 3 grid around the centre, so they fall on more than one face; a single
  // pair of differing shades is enough to pass.
  for (int x : {20, 32, 44}) {
    for (int y : {20, 32, 44}) shades.push_back(PixelAt(*target, x, y).r);
  }
  EXPECT_NE(*std::min_element(shades.begin(), shades.end()), *std::max_element(shades.begin(), shades.end()));
}

TEST_F(GlRender, ASkyClearDrawsTheSkyMaterialOverTheWholeTarget) {
  RenderTexture* target = RenderTexture::Create(16, 16, 24);
  Camera* camera = CameraLookingAtTheOrigin(target);
  // Replaces the solid colour clear that the helper chose; without this the sky material would not
  // be the background.
  camera->SetClearFlags(CameraClearFlags::Skybox);
  Material* sky = MaterialOf("Tavrin/Skybox/SingleColor");
  sky->SetColor("_Tint", static_cast<Color>(Color32{10, 100, 200, 255}));
  RenderSettings::SetSkybox(sky);
  camera->Render();
  for (auto [x, y] : {std::pair{0, 0}, std::pair{15, 15}, std::pair{8, 3}}) {
    EXPECT_EQ(PixelAt(*target, x, y), (Color32{10, 100, 200, 255}));
  }
}

// A camera's scissor rectangle keeps its clear and its draws inside it, to the pixel, and the next camera without one
// draws over the whole target again.
TEST_F(GlRender, AScissorRectangleKeepsTheClearAndTheDrawsInsideIt) {
  RenderTexture* target = RenderTexture::Create(64, 64, 24);
  Camera* camera = CameraLookingAtTheOrigin(target);
  Material* red = MaterialOf("Hidden/QvCommon/UnlitColor");
  red->SetColor("_Color", Color::red);
  SceneObject* wall = CubeObject(red);  // covers the whole view
  wall->Transform()->SetLocalScale({10, 10, 1});
  auto* renderer = wall->GetComponent<MeshRenderer>();
  const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255}, drawn{255, 0, 0, 255};

  // The first pass, with the wall hidden, fills the target with white. White is neither the next
  // clear colour nor the wall's, so a pixel still white later was touched by neither.
  renderer->SetEnabled(false);
  camera->SetBackgroundColor(Color::white);
  camera->Render();
  renderer->SetEnabled(true);
  camera->SetBackgroundColor(Color::black);
  // Covers x 16 to 23 and y 16 to 55. The samples sit on both sides of those limits: (23, 55) is
  // the last pixel inside, while x = 24 and y = 56 are the first ones outside.
  camera->SetScissorRect(Rect{16, 16, 8, 40});
  camera->Render();
  for (auto [x, y] : {std::pair{16, 16}, std::pair{23, 55}, std::pair{20, 32}})
    EXPECT_EQ(PixelAt(*target, x, y), drawn) << x << ", " << y;
  for (auto [x, y] : {std::pair{15, 32}, std::pair{24, 32}, std::pair{20, 15}, std::pair{20, 56}, std::pair{0, 0}})
    EXPECT_EQ(PixelAt(*target, x, y), white) << x << ", " << y;

  // With the wall hidden again only the clear can change pixels, so both the white outside and the
  // red inside must turn black once the rectangle is removed.
  renderer->SetEnabled(false);
  camera->SetScissorRect(std::nullopt);
  camera->Render();
  for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 63}, std::pair{20, 32}}) EXPECT_EQ(PixelAt(*target, x, y), black);
}

TEST_F(GlRender, BlitsCopyExactlyAndDrawThroughAMaterial) {
  Texture2D* picture = Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
  std::vector<Color32> texels;
  for (int i = 0; i < 16; ++i) {
    // Red climbs from 0 to 240 and blue falls from 255 to 240, so no two texels match and a
    // flipped or shifted copy fails the comparison.
    texels.push_back({static_cast<std::uint8_t>(i * 16), 7, static_cast<std::uint8_t>(255 - i), 255});
  }
  picture->SetPixels32(texels);
  picture->Apply();
  RenderTexture* copy = RenderTexture::Create(4, 4, 0);
  Graphics::Blit(picture, copy);
  EXPECT_EQ(copy->CpuPixels().Colors, texels);

  RenderTexture* tinted = RenderTexture::Create(4, 4, 0);
  Material* overlay = MaterialOf("Hidden/QvCommon/UnlitColor");
  overlay->SetColor("_Color", Color::red);
  // The material's flat red must replace the copied texels entirely, so none of the picture's
  // colours may remain.
  Graphics::Blit(copy, tinted, overlay);
  for (const Color32& pixel : tinted->CpuPixels().Colors) EXPECT_EQ(pixel, (Color32{255, 0, 0, 255}));
}

TEST_F(GlRender, MultisampledTargetsAreResolvedBeforeTheyAreRead) {
  RenderTexture* target = RenderTexture::Create(16, 16, 24);
  target->SetAntiAliasing(4);
  Material* material = MaterialOf("Arbelt/QvHandles/BoxSelectionShader");
  MaterialPropertyBlock block;
  block.SetColor("_SelectionColor", static_cast<Color>(Color32{9, 8, 7, 255}));
  BeginPixelRender(*target, Color::black);
  Draw(*Rectangle(0, 0, 8, 16, 5), *material, Matrix4x4::identity, &block);
  EndRender();
  // Both samples lie well away from the rectangle's edge at x = 8, so the samples within each
  // pixel agree and resolving them must keep the exact colour.
  EXPECT_EQ(PixelAt(*target, 3, 3), (Color32{9, 8, 7, 255}));
  EXPECT_EQ(PixelAt(*target, 12, 3), (Color32{0, 0, 0, 255}));
}

TEST_F(GlRender, InstancedDrawsPlaceOneCopyPerMatrix) {
  RenderTexture* target = RenderTexture::Create(32, 8, 24);
  Material* material = MaterialOf("Hidden/QvCommon/UnlitColor");
  Mesh* cell = Rectangle(0, 0, 4, 4, 5);
  DrawCommand command;
  command.source = DrawSource::Buffer;
  command.mesh = cell;
  command.material = material;
  command.shader = material->Shader();
  command.values = MaterialSnapshot::Take(*material, nullptr);
  // The offsets repeat every four matrices: i = 6 gives 6 % 4 = 2, hence x = 16. The 512 copies
  // therefore stack on four cells starting at x = 0, 8, 16 and 24, with 4-pixel gaps between them.
  for (int i = 0; i < 512; ++i) command.instanceMatrices.push_back(Matrix4x4::Translate({8.0f * (i % 4), 0, 0}));
  BeginPixelRender(*target, Color::black);
  Device().Draw(command);
  EndRender();
  for (int x : {1, 9, 17, 25}) EXPECT_EQ(PixelAt(*target, x, 1), (Color32{255, 255, 255, 255})) << x;
  for (int x : {5, 13, 21, 29}) EXPECT_EQ(PixelAt(*target, x, 1), (Color32{0, 0, 0, 255})) << x;
}

TEST_F(GlRender, ThePreviewRendererCentresTheObject) {
  SceneObject* cube = CubeObject(Material::GetDefaultMaterial());
  // Far from the origin, so the cube lands in the middle only if the preview frames the object
  // where it stands.
  cube->Transform()->SetPosition({30, -12, 7});
  ModelPreviewRenderer preview;
  preview.SetBackgroundColor(Color::black);
  Texture2D* picture = preview.RenderObject(cube, nullptr, "", 64, 64);
  ASSERT_NE(picture, nullptr);
  std::vector<Color32> pixels = picture->GetPixels32();
  // The bounds start inverted, so the first pixel that isn't black sets all four. If none is found
  // maxX stays -1, which the assertion after the loop catches.
  int minX = 64, maxX = -1, minY = 64, maxY = -1;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      Color32 p = pixels[static_cast<std::size_t>(y * 64 + x)];
      if (p.r == 0 && p.g == 0 && p.b == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  ASSERT_GE(maxX, 0) << "the cube shows";
  // Columns and rows run from 0 to 63, so their middle is 31.5; bounds of 12 and 51, for instance,
  // would average exactly that.
  EXPECT_NEAR((minX + maxX) / 2.0, 31.5, 2.0);
  EXPECT_NEAR((minY + maxY) / 2.0, 31.5, 2.0);
  EXPECT_GT(maxX - minX, 16) << "it fills a good part of the picture";
  Object::DestroyImmediate(picture);
}

}  // namespace
}  // namespace Tavrin::Testing
