/*
 * Checks the meshes and sizes that Image and RawImage produce for their draw types, sprites and
 * texture rectangles. A test puts a graphic on a canvas, sets properties, calls Tick() so the mesh
 * is rebuilt, then reads Vertices() or sums the triangles with Area(). Size queries such as
 * PreferredWidth() and calls such as SetNativeSize() are checked without a Tick in between where
 * they act at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/tests/UiGraphicsFixture.h"

namespace VornEngine::UI::Testing {
namespace {

class ImageTest : public UiGraphicsTest {
 protected:
  Sprite* NewSprite(int w, int h, Vector4 border = {}, float ppu = 100) {
    return Sprite::Create(Texture2D::Create(w, h), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f},
                          ppu, border);
  }
  // The area the triangles cover.
  static float Area(const Graphic& g) {
    // Half the absolute cross product per triangle, so winding does not matter. Overlapping
    // triangles count twice, which makes an exact total also a check that pieces do not overlap.
    float area = 0;
    const auto& v = g.Vertices();
    const auto& i = g.Indices();
    // Adding to t rather than subtracting from size() keeps an empty index list from wrapping
    // around.
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
      const Vector3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
  }
};

TEST_F(ImageTest, WithoutSpriteAPlainQuadAndNativeSizeDoesNothing) {
  Canvas* canvas = NewCanvas();
  Image* image = Add<Image>("Image", *canvas, {0, 0}, {30, 20});
  // Sliced is set on purpose: without a sprite the type has no effect and four vertices cover 30 x
  // 20 = 600.
  image->SetType(Image::Type::Sliced);
  image->SetNativeSize();
  Tick();
  EXPECT_EQ(image->Vertices().size(), 4u);
  EXPECT_FLOAT_EQ(Area(*image), 600);
  EXPECT_EQ(RectOf(*image).SizeDelta(), (Vector2{30, 20}));
  EXPECT_EQ(image->PreferredWidth(), 0);
  EXPECT_EQ(image->MainTexture(), nullptr);
}

TEST_F(ImageTest, SlicedBordersKeepTheirPixelSize) {
  Canvas* canvas = NewCanvas();
  Image* image = Add<Image>("Image", *canvas, {0, 0}, {200, 100});
  image->SetSprite(NewSprite(40, 40, {10, 10, 10, 10}));
  image->SetType(Image::Type::Sliced);
  Tick();
  // Nine pieces of four unshared vertices each. Vertex 2 is the first piece's inner corner, and
  // its u is 10 of 40 texels, 0.25.
  ASSERT_EQ(image->Vertices().size(), 36u);
  // The lower-left corner piece is 10 x 10 units whatever the rectangle's size.
  EXPECT_EQ(image->Vertices()[2].position, (Vector3{10, 10, 0}));
  EXPECT_FLOAT_EQ(image->Vertices()[2].uv0.x, 0.25f);
  EXPECT_FLOAT_EQ(Area(*image), 200 * 100);

  // A multiplier of 2 halves the border, 10 / 2 = 5 units, and dropping the centre leaves 8 x 4 =
  // 32 vertices.
  image->SetPixelsPerUnitMultiplier(2);
  image->SetFillCenter(false);
  Tick();
  EXPECT_EQ(image->Vertices().size(), 32u);
  EXPECT_EQ(image->Vertices()[2].position, (Vector3{5, 5, 0}));
  EXPECT_THROW(image->SetPixelsPerUnitMultiplier(0), ArgumentException);

  // Tiled draws as sliced; borders larger than the rectangle shrink so the edges meet.
  image->SetType(Image::Type::Tiled);
  // Borders of 5 + 5 = 10 units do not fit in 8. The centre is still off, so an area of 64 is
  // reached only if the shrunken borders meet without overlapping.
  RectOf(*image).SetSizeDelta({8, 8});
  Tick();
  EXPECT_FLOAT_EQ(Area(*image), 64);
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 20);
}

TEST_F(ImageTest, FilledCutsLinearlyOrInRadialFans) {
  Canvas* canvas = NewCanvas();
  Image* image = Add<Image>("Image", *canvas, {0, 0}, {100, 100});
  image->SetSprite(NewSprite(16, 16));
  image->SetType(Image::Type::Filled);
  // For a sweep by angle, covered area matches the amount only at symmetric cuts, so choose new
  // amounts with care: a quarter of a 90 degree sweep covers tan(22.5°) / 2, about 0.207 of the
  // square, not 0.25.
  const std::tuple<Image::FillMethod, int, float, bool> cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.3f, true},  {Image::FillMethod::Vertical, 1, 0.5f, true},
      {Image::FillMethod::Radial90, 0, 0.5f, true},    {Image::FillMethod::Radial90, 2, 0.5f, false},
      {Image::FillMethod::Radial180, 1, 0.5f, true},   {Image::FillMethod::Radial360, 0, 0.25f, true},
      {Image::FillMethod::Radial360, 3, 0.75f, false}, {Image::FillMethod::Radial360, 2, 1.0f, true},
      {Image::FillMethod::Radial360, 0, 0.0f, true},
  };
  for (const auto& [method, origin, amount, clockwise] : cases) {
    image->SetFillMethod(method);
    image->SetFillOrigin(origin);
    image->SetFillAmount(amount);
    image->SetFillClockwise(clockwise);
    Tick();
    EXPECT_NEAR(Area(*image), 10000 * amount, 0.5f) << static_cast<int>(method) << " origin " << origin;
  }
  // Linear fills take their part of the texture.
  image->SetFillMethod(Image::FillMethod::Horizontal);
  // Horizontal origin 1 fills from the right edge, so a quarter of 100 units spans x 75 to 100 and
  // u 0.75 to 1.
  image->SetFillOrigin(1);
  image->SetFillAmount(0.25f);
  Tick();
  EXPECT_FLOAT_EQ(image->Vertices()[0].position.x, 75);
  EXPECT_FLOAT_EQ(image->Vertices()[0].uv0.x, 0.75f);

  image->SetFillAmount(2);
  EXPECT_EQ(image->FillAmount(), 1);
  // NaN fails every ordered comparison, so std::clamp alone would let it through; the amount must
  // still read 1.
  image->SetFillAmount(NAN);
  EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(ImageTest, NativeSizeAndPreferredSizeFollowSpritePixelsAgainstTheCanvasReference) {
  Canvas* canvas = NewCanvas();
  canvas->SetReferencePixelsPerUnit(100);
  Image* image = Add<Image>("Image", *canvas, {0, 0}, {10, 10});
  image->SetSprite(NewSprite(64, 32, {}, 200));
  image->SetNativeSize();
  // Pixels times canvas reference over sprite density: 64 * 100 / 200 = 32 and 32 * 100 / 200 =
  // 16.
  EXPECT_EQ(RectOf(*image).SizeDelta(), (Vector2{32, 16}));
  EXPECT_FLOAT_EQ(image->PreferredHeight(), 16);

  // Preserve aspect fits the sprite inside the rectangle about the pivot.
  RectOf(*image).SetSizeDelta({100, 100});
  image->SetPreserveAspect(true);
  Tick();
  EXPECT_FLOAT_EQ(Area(*image), 100 * 50);

  // The override sprite wins while set.
  Sprite* other = NewSprite(8, 8);
  image->SetOverrideSprite(other);
  EXPECT_EQ(image->ActiveSprite(), other);
  EXPECT_EQ(image->MainTexture(), other->Texture());
}

TEST_F(ImageTest, RawImageDrawsItsUvRect) {
  Canvas* canvas = NewCanvas();
  RawImage* raw = Add<RawImage>("Raw", *canvas, {0, 0}, {10, 10});
  Texture2D* texture = Texture2D::Create(4, 4);
  raw->SetTexture(texture);
  // The rectangle is x, y, width, height, so u runs from 0.5 to 0.5 + 0.5 = 1. Native size counts
  // just that part of the 4 x 4 texture: 2 x 4.
  raw->SetUvRect({0.5f, 0, 0.5f, 1});
  Tick();
  EXPECT_EQ(raw->MainTexture(), texture);
  EXPECT_FLOAT_EQ(raw->Vertices()[0].uv0.x, 0.5f);
  EXPECT_FLOAT_EQ(raw->Vertices()[2].uv0.x, 1.0f);
  raw->SetNativeSize();
  EXPECT_EQ(RectOf(*raw).SizeDelta(), (Vector2{2, 4}));
}

}  // namespace
}  // namespace VornEngine::UI::Testing
