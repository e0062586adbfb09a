/*
 * Drives the painter end to end: pointer moves on a simulated screen are cast at quads, and the
 * resulting texels are read back and compared. The fixture builds the camera, brush, pointer and
 * one material, and each test adds its own quads through NewPaintable. Quads made without a
 * material of their own share the fixture's, and with it one paint canvas. Expected values follow
 * from the geometry: a world x lands on texel 32 + 32x of a quad that spans the whole texture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/painting/PaintCanvas.h"
#include "platform/painting/PaintPointer.h"
#include "platform/painting/PaintableMesh.h"
#include "platform/painting/PaintableTexture.h"
#include "platform/painting/SphereBrush.h"
#include "platform/physics/MeshCollider.h"
#include "testing/EngineTest.h"

namespace Painting {
namespace {

using VornEngine::Color;
using VornEngine::Color32;
using VornEngine::Vector2;
using VornEngine::Vector3;

constexpr int kSize = 64;  // texels across the paint texture; 32 per world unit on the quads below

// A 100 x 100 screen showing world x, y in -1..1 through an orthographic camera looking along +z, so screen point
// (50 + 50x, 50 + 50y) points at world (x, y). Quads lie in planes of constant z, their texture coordinates mapping
// (-1, -1)..(1, 1) onto the given part of the texture.
class PainterTest : public Tavrin::Testing::EngineTest {
 protected:
  // The screen is square, so an orthographic size of 1, half the view's height, gives -1..1 across
  // as well. Black in Replace mode over white makes the red channel a direct reading of strength:
  // 255 x (1 - strength). Tests that need another mode, colour or hardness set it themselves.
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(100, 100, 96);
    VornEngine::SceneObject* eye = VornEngine::SceneObject::Create("Camera");
    auto* camera = eye->AddComponent<VornEngine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    eye->Transform()->SetPosition({0, 0, -5});
    brush = VornEngine::SceneObject::Create("Brush")->AddComponent<SphereBrush>();
    brush->Radius = 0.5f;
    brush->Color = Color::black;
    brush->Mode = SphereBrush::BlendMode::Replace;
    pointer = eye->AddComponent<PaintPointer>();
    pointer->Camera = camera;
    pointer->Brush = brush;
    material = VornEngine::Material::Create(VornEngine::Shader::Find("Unlit/Texture"));
  }

  struct Quad {
    float z;
    Vector2 uvMin, uvMax;
  };
  // Puts all the quads into one mesh on one object, so they share a texture while lying at
  // different depths. Each quad adds four corners, and its indices are offset by the corners
  // already there: the second quad's start at 4. Corners run clockwise as the camera sees them.
  // The same mesh goes to the filter and the collider, so what is hit is what is shown.
  PaintableTexture* NewPaintable(const std::vector<Quad>& quads, VornEngine::Material* shared = nullptr) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (const Quad& q : quads) {
      const int first = static_cast<int>(positions.size());
      positions.insert(positions.end(), {{-1, -1, q.z}, {-1, 1, q.z}, {1, 1, q.z}, {1, -1, q.z}});
      uvs.insert(uvs.end(), {q.uvMin, {q.uvMin.x, q.uvMax.y}, q.uvMax, {q.uvMax.x, q.uvMin.y}});
      triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetVertices(positions);
    mesh->SetUv(uvs);
    mesh->SetTriangles(triangles);
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Paintable");
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(shared ? shared : material);
    object->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh);
    auto* paintable = object->AddComponent<PaintableTexture>();
    paintable->Width = paintable->Height = kSize;
    return paintable;
  }
  PaintableTexture* NewQuad() { return NewPaintable({{0, {0, 0}, {1, 1}}}); }

  static Vector2 ScreenOf(float x, float y) { return {50 + 50 * x, 50 + 50 * y}; }
  // Presses and releases at one spot. The release ends the stroke, so the next DabAt starts afresh
  // instead of drawing a line from this one.
  void DabAt(float x, float y, float pressure = 1.0f) {
    pointer->Move(ScreenOf(x, y), pressure, true);
    pointer->Move(ScreenOf(x, y), 0, false);
  }
  // Takes a new copy for each reading and destroys it, since nothing else holds it. The index
  // assumes a canvas kSize texels wide.
  static Color32 Texel(PaintableTexture& paintable, int x, int y) {
    VornEngine::Texture2D* copy = paintable.ReadableCopy(paintable.Material());
    const Color32 texel = copy->GetPixels32()[static_cast<std::size_t>(y) * kSize + x];
    VornEngine::Object::DestroyImmediate(copy);
    return texel;
  }

  SphereBrush* brush = nullptr;
  PaintPointer* pointer = nullptr;
  VornEngine::Material* material = nullptr;
};

// Texel centres lie half a texel off the dab's centre both ways. For 12 texels out the distance is
// about 12.51, so t = 12.51 / 16 = 0.78. With hardness 0.5 the fall is 0.56, the weight 0.40, and
// white drops to about 151.
TEST_F(PainterTest, HardnessOpacityAndPressureShapeTheDab) {
  struct Case {
    float hardness, opacity, pressure;
    int texelsOut;  // from the centre texel (31.5 texels is world 0), radius 16 texels
    int red;        // white painted towards black
  };
  const std::vector<Case> cases = {
      {0.5f, 1, 1, 0, 0},      {0.5f, 1, 1, 7, 0},        // inside the hard core
      {0.5f, 1, 1, 12, 151},   {0.5f, 1, 1, 17, 255},     // the smooth fall, and outside
      {1.0f, 1, 1, 15, 0},     {0.0f, 1, 1, 8, 139},      // all core; all fall
      {0.5f, 0.5f, 0.5f, 0, 191},                          // 1 - 0.5 x 0.5
  };
  for (const Case& c : cases) {
    PaintableTexture* quad = NewQuad();
    brush->Hardness = c.hardness;
    brush->Opacity = c.opacity;
    DabAt(0, 0, c.pressure);
    // The texture's middle falls on the border between texels 31 and 32, so counting starts at 32.
    const Color32 texel = Texel(*quad, 32 + c.texelsOut, 32);
    EXPECT_NEAR(texel.r, c.red, 6) << "hardness " << c.hardness << " at " << c.texelsOut;
    EXPECT_EQ(texel.a, 255);
    // The next case's quad uses the same material; were this one still alive, it would pass on its
    // painted canvas instead of a white start.
    VornEngine::Object::DestroyImmediate(quad->SceneObject());
  }
}

// The three dabs build on each other, so their order matters. Red at alpha 0.5 halves green and
// blue but leaves the full alpha alone; the clear then takes alpha to 0. Blue at half opacity
// moves the white left under that zero alpha halfway, giving 128, 128, 255, and raises alpha from
// 0 to 128.
TEST_F(PainterTest, AlphaBlendLaysOverWhileReplaceMovesAllFourAndClears) {
  PaintableTexture* quad = NewQuad();
  brush->Hardness = 1;
  brush->Mode = SphereBrush::BlendMode::AlphaBlend;
  brush->Color = Color(1, 0, 0, 0.5f);
  DabAt(0, 0);
  EXPECT_EQ(Texel(*quad, 32, 32), (Color32{255, 128, 128, 255}));
  brush->Mode = SphereBrush::BlendMode::Replace;
  brush->Color = Color(1, 1, 1, 0);
  DabAt(0, 0);
  EXPECT_EQ(Texel(*quad, 32, 32), (Color32{255, 255, 255, 0}));
  brush->Mode = SphereBrush::BlendMode::AlphaBlend;
  brush->Color = Color(0, 0, 1, 1);
  brush->Opacity = 0.5f;
  DabAt(0, 0);
  EXPECT_EQ(Texel(*quad, 32, 32), (Color32{128, 128, 255, 128})) << "alpha grows towards one by the strength";
}

// The per-dab stamps are cleared when their numbers run out: the dab after the wrap paints both a texel the first
// dab stamped and one never stamped. A colour outside 0..1 is clamped per channel.
TEST_F(PainterTest, StampsSurviveTheirWrapAndColoursOutsideTheUnitRangeClamp) {
  PaintableTexture* quad = NewQuad();
  brush->Hardness = 1;
  brush->Opacity = 0.5f;
  DabAt(-0.25f, 0);  // texels 16..32 across: 24 inside, 44 not
  EXPECT_EQ(Texel(*quad, 24, 32).r, 128);
  EXPECT_EQ(Texel(*quad, 44, 32).r, 255);
  PaintCanvas& canvas = *quad->Canvas();
  // Uses up dab numbers without painting until 0xFFFF is handed out, so the dab below is the one
  // that meets the wrap.
  while (canvas.NextDab() != 0xFFFF) {
  }
  // This dab is centred on column 32 and reaches 16 texels either way, so it covers both columns.
  // At half strength the texel painted before goes from 128 to 64, and the untouched one from 255
  // to 128.
  DabAt(0, 0);
  EXPECT_EQ(Texel(*quad, 24, 32).r, 64);
  EXPECT_EQ(Texel(*quad, 44, 32).r, 128);

  brush->Opacity = 1;
  brush->Color = Color(2, -1, 0.5f, 1);
  DabAt(0, 0);
  EXPECT_EQ(Texel(*quad, 32, 32), (Color32{255, 0, 128, 255}));
}

// World x = 0 falls on column 16 of the left half and on column 48 of the right half, so one dab
// can be checked on both quads. The brush sits on the front quad with radius 0.5, which leaves the
// other, 0.6 away, out of reach until Scale.z shrinks that depth.
TEST_F(PainterTest, ASphereStopsAtItsRadiusAlongTheRayAndDepthOffReachesThrough) {
  // A front quad on the left half of the texture and one 0.6 behind it, further than the radius, on the right.
  PaintableTexture* layers = NewPaintable({{0, {0, 0}, {0.5f, 1}}, {0.6f, {0.5f, 0}, {1, 1}}});
  brush->Hardness = 1;
  DabAt(0, 0);
  EXPECT_EQ(Texel(*layers, 16, 32).r, 0) << "the front quad is hit";
  EXPECT_EQ(Texel(*layers, 48, 32).r, 255) << "the quad behind lies outside the sphere";
  brush->Scale = {1, 1, 0.0001f};
  DabAt(0, 0);
  EXPECT_EQ(Texel(*layers, 48, 32).r, 0) << "with depth off the brush reaches along the ray";
}

// On this quad the world's width of 2 covers 32 texels, so x = 0.9 lands near column 30 and the
// brush reaches 8 texels across, well over the border at 32. A texel beyond the border therefore
// stays white because no triangle covers it, not because the brush falls short.
TEST_F(PainterTest, SeamFixingSpreadsPaintTwoTexelsIntoUncoveredTexels) {
  // The quad covers the left half of the texture: texels 32 and up are uncovered.
  PaintableTexture* half = NewPaintable({{0, {0, 0}, {0.5f, 1}}});
  auto* seams = half->SceneObject()->AddComponent<PaintableMesh>();
  brush->Hardness = 1;
  seams->FixSeamsAutomatically = false;
  DabAt(0.9f, 0);
  EXPECT_EQ(Texel(*half, 31, 32).r, 0);
  EXPECT_EQ(Texel(*half, 32, 32).r, 255) << "without seam fixing nothing lands outside the triangles";

  seams->FixSeamsAutomatically = true;
  PaintableMesh::ClearSeamCache();
  // Red tells this dab's paint from the black one before. White also has 255 in its red channel,
  // so whole colours are compared from here on.
  brush->Color = Color::red;
  DabAt(0.9f, 0);
  EXPECT_EQ(Texel(*half, 32, 32), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(Texel(*half, 33, 32), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(Texel(*half, 34, 32), (Color32{255, 255, 255, 255})) << "two texels out, no further";
}

// The two held moves lie about 51 texels apart, while a dab reaches only 3.2. Columns 12 to 52 can
// thus be painted only by dabs placed between the two points.
TEST_F(PainterTest, StrokesSpaceTheirDabsAndHeldFalsePaintsNothing) {
  PaintableTexture* quad = NewQuad();
  brush->Radius = 0.1f;  // 3.2 texels
  brush->Hardness = 1;
  EXPECT_FALSE(pointer->Move(ScreenOf(-0.8f, 0), 1, false));
  EXPECT_EQ(Texel(*quad, 6, 32).r, 255) << "a finger not held paints nothing";
  pointer->Move(ScreenOf(-0.8f, 0), 1, true);
  pointer->Move(ScreenOf(0.8f, 0), 1, true);  // one frame later, far away
  for (int x = 8; x <= 56; x += 4) EXPECT_EQ(Texel(*quad, x, 32).r, 0) << "gap at " << x;
  // Ends the stroke, so the next press stands alone. Texel (57, 45) lies midway between the two
  // points, more than 12 texels from either, and would be painted only by a line joining them.
  pointer->Move(ScreenOf(0.8f, 0), 1, false);
  pointer->Move(ScreenOf(0.8f, 0.8f), 1, true);
  EXPECT_EQ(Texel(*quad, 57, 45).r, 255) << "a new stroke does not join the last one";
}

// Two dabs fall within one frame and two ticks follow: the count of 1 shows that the dabs share
// one notice and that a frame without paint adds none.
TEST_F(PainterTest, ModifiedOnceAFrameUploadsTheChangedBlockAndCopiesStayApart) {
  PaintableTexture* quad = NewQuad();
  int modified = 0;
  quad->Modified.Subscribe([&](PaintableTexture* who) {
    EXPECT_EQ(who, quad);
    ++modified;
  });
  Tick();
  VornEngine::Texture2D* copy = quad->ReadableCopy(quad->Material());
  VornEngine::Texture2D* painted = quad->Canvas()->Texture();
  // Read before painting, so that the region asked for below holds just what these dabs changed.
  const std::uint64_t before = painted->Version();
  brush->Radius = 0.1f;
  DabAt(0, 0);
  DabAt(0.1f, 0);
  Tick();
  Tick();
  EXPECT_EQ(modified, 1);
  VornEngine::Texture2D::Region region;
  ASSERT_TRUE(painted->RegionsAppliedSince(before, region));
  // An eighth of the texture is 512 texels. The two dabs, centred near columns 32 and 35 with a
  // radius of 3.2, need far less, so uploading the whole texture would fail here.
  EXPECT_LT(region.width * region.height, kSize * kSize / 8);
  EXPECT_LE(region.x, 32);
  EXPECT_GE(region.x + region.width, 36);
  EXPECT_EQ(painted->AppliedPixels()[32 * kSize + 32].r, 0);
  EXPECT_EQ(copy->GetPixels32()[32 * kSize + 32].r, 255) << "an earlier copy keeps its pixels";

  quad->Restore(*copy);
  EXPECT_EQ(Texel(*quad, 32, 32).r, 255);
}

TEST_F(PainterTest, ObjectsSharingAMaterialPaintOneTextureShownThroughTheirBlocks) {
  VornEngine::Texture2D* start = VornEngine::Texture2D::Create(8, 8, VornEngine::TextureFormat::RGBA32, false);
  start->SetPixels32(std::vector<Color32>(64, Color32{0, 255, 0, 255}));
  start->Apply(false, true);  // not readable: the painter draws it into a target first
  material->SetMainTexture(start);
  PaintableTexture* first = NewQuad();
  PaintableTexture* second = NewPaintable({{0, {0, 0}, {1, 1}}});
  second->Transform()->SetPosition({0, 0, 3});  // hidden behind the first
  EXPECT_EQ(Texel(*second, 5, 5), (Color32{0, 255, 0, 255})) << "starts as the material's texture";
  DabAt(0, 0);
  EXPECT_EQ(Texel(*second, 32, 32).r, 0) << "the second object shows the stroke on the first";
  EXPECT_EQ(first->Canvas(), second->Canvas());

  auto* secondRenderer = second->GetComponent<VornEngine::MeshRenderer>();
  // A Ref rather than a plain pointer, because the last check asks whether the texture has been
  // destroyed.
  VornEngine::Ref<VornEngine::Texture2D> painted = first->Canvas()->Texture();
  ASSERT_NE(secondRenderer->PropertyBlockFor(0), nullptr);
  EXPECT_EQ(secondRenderer->PropertyBlockFor(0)->GetTexture("_MainTex"), painted.Get());
  EXPECT_EQ(material->MainTexture(), start) << "the material itself is left alone";
  VornEngine::Object::DestroyImmediate(first->SceneObject());
  EXPECT_EQ(secondRenderer->PropertyBlockFor(0)->GetTexture("_MainTex"), painted.Get()) << "still shared by the second";
  // Destroys only the paintable component, not its object, so the renderer lives on and can be
  // asked for its block.
  VornEngine::Object::DestroyImmediate(second);
  EXPECT_EQ(secondRenderer->PropertyBlockFor(0), nullptr) << "the last one drops the block";
  Tick();
  EXPECT_FALSE(painted) << "and the paint texture";
}

// Column 48 is where x = 0.5 falls, so the texel under the preview itself is checked for paint,
// along with the canvas's change count.
TEST_F(PainterTest, ThePreviewShowsTheBrushCircleAndPaintsNothing) {
  PaintableTexture* quad = NewQuad();
  const std::uint64_t changes = quad->Canvas()->ChangeCount();
  pointer->MovePreview(ScreenOf(0.5f, 0));
  ASSERT_TRUE(pointer->PreviewPoint().has_value());
  EXPECT_NEAR(pointer->PreviewPoint()->x, 0.5f, 1e-4f);
  ASSERT_NE(pointer->PreviewObject(), nullptr);
  EXPECT_TRUE(pointer->PreviewObject()->ActiveSelf());
  EXPECT_NEAR(pointer->PreviewObject()->Transform()->Position().x, 0.5f, 1e-4f);
  EXPECT_EQ(quad->Canvas()->ChangeCount(), changes);
  EXPECT_EQ(Texel(*quad, 48, 32).r, 255);
  pointer->MovePreview(ScreenOf(0.5f, 2));  // off the quad
  EXPECT_FALSE(pointer->PreviewPoint().has_value());
  EXPECT_FALSE(pointer->PreviewObject()->ActiveSelf());
  // Brings the circle back over the quad first; it was already hidden by the move off it, and the
  // release would otherwise have nothing to hide.
  pointer->MovePreview(ScreenOf(0, 0));
  pointer->ReleasePreview();
  EXPECT_FALSE(pointer->PreviewObject()->ActiveSelf());
}

}  // namespace
}  // namespace Painting
