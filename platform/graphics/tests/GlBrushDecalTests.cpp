// The brush decal: the shape's alpha painted onto the surface the depth texture holds, inside the decal's box only.

#include <gtest/gtest.h>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/graphics/RenderTexture.h"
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

}  // namespace
}  // namespace Tavrin::Testing
