// The brush decal: the shape's alpha painted onto the surface the depth texture holds, inside the decal's box only.

#include <gtest/gtest.h>

#include <utility>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/tests/GlPixelTest.h"
#include "platform/graphics/tests/TestMeshes.h"

namespace Tavrin::Testing {
namespace {

using namespace VornEngine;

class GlBrushDecal : public GlPixelTest {
 protected:
  // A white ground at depth 10 over the whole 32 x 32 target, the decal box (16 x 16 pixels, 4 deep along the
  // view) around (16, 16, boxDepth), with a shape opaque in its left half.
  RenderTexture* Render(float boxDepth) {
    Material* ground = MaterialOf("Hidden/QvCommon/UnlitColor");
    ground->SetColor("_Color", Color::white);
    Mesh* plane = Rectangle(0, 0, 32, 32, 10);
    RenderTexture* depth = RenderTexture::Create(32, 32, 24);
    BeginPixelRender(*depth, Color::black);
    Draw(*plane, *ground);
    EndRender();

    Texture2D* shape = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) shape->SetPixel(x, y, {1, 1, 1, x < 2 ? 1.0f : 0.0f});
    }
    shape->Apply();
    Material* decal = MaterialOf("Hidden/QvTerrain/BrushDecal");
    decal->SetTexture("_MainTex", shape);
    decal->SetTexture("_CameraDepthTexture", depth);
    decal->SetColor("_Color", Color::red);

    RenderTexture* target = RenderTexture::Create(32, 32, 24);
    BeginPixelRender(*target, Color::black);
    Draw(*plane, *ground);
    Draw(*TestMeshes::Cube(), *decal, Matrix4x4::TRS({16, 16, boxDepth}, Quaternion::identity, {16, 16, 4}));
    EndRender();
    return target;
  }
};

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

TEST_F(GlBrushDecal, PaintsTheShapeOnTheSurfaceInsideItsBox) {
  RenderTexture* target = Render(10);
  EXPECT_EQ(PixelAt(*target, 10, 16), kRed);
  EXPECT_EQ(PixelAt(*target, 21, 16), kWhite);
  EXPECT_EQ(PixelAt(*target, 4, 16), kWhite);
  EXPECT_EQ(PixelAt(*target, 10, 27), kWhite);
}

TEST_F(GlBrushDecal, LeavesASurfaceBeyondItsDepthAlone) {
  RenderTexture* target = Render(20);
  EXPECT_EQ(PixelAt(*target, 10, 16), kWhite);
}

// Through a camera: the decal reads the depth texture the camera makes when asked for one, also when the camera
// draws into the right half of its target only, as a scene window beside a panel does.
TEST_F(GlBrushDecal, ACameraThatAsksForItsDepthTextureShowsTheDecalInItsViewport) {
  auto object = [](const char* name, Material* material, Vector3 position, Vector3 scale) {
    SceneObject* made = SceneObject::Create(name);
    made->Transform()->SetPosition(position);
    made->Transform()->SetLocalScale(scale);
    made->AddComponent<MeshFilter>()->SetSharedMesh(TestMeshes::Cube());
    made->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return made;
  };
  Material* ground = MaterialOf("Hidden/QvCommon/UnlitColor");
  ground->SetColor("_Color", Color::white);
  object("Wall", ground, {0, 0, 0}, {10, 10, 1});  // its face towards the camera at z = -0.5 fills the view
  Material* decal = MaterialOf("Hidden/QvTerrain/BrushDecal");
  Texture2D* shape = Texture2D::Create(1, 1);
  shape->SetPixel(0, 0, Color::white);
  shape->Apply();
  decal->SetTexture("_MainTex", shape);
  decal->SetColor("_Color", Color::red);
  object("Decal", decal, {0, 0, -0.5f}, {0.5f, 0.5f, 1});

  RenderTexture* target = RenderTexture::Create(64, 64, 24);
  SceneObject* eye = SceneObject::Create("Camera");
  eye->Transform()->SetPosition({0, 0, -4});
  auto* camera = eye->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::black);
  camera->SetTargetTexture(target);
  camera->SetPixelRect(Rect{32, 0, 32, 64});

  camera->Render();
  EXPECT_EQ(PixelAt(*target, 48, 32), kWhite) << "a camera that does not ask makes no depth texture";

  camera->SetDepthTextureMode(DepthTextureMode::Depth);
  camera->Render();
  EXPECT_EQ(PixelAt(*target, 48, 32), kRed) << "the viewport's centre, inside the box";
  for (auto [x, y] : {std::pair{36, 32}, std::pair{60, 32}, std::pair{48, 56}})
    EXPECT_EQ(PixelAt(*target, x, y), kWhite) << x << ", " << y << ": the wall around the box";
  EXPECT_EQ(Shader::GetGlobalTexture("_CameraDepthTexture"), nullptr) << "the copy is the camera's only while it renders";
}

}  // namespace
}  // namespace Tavrin::Testing
