#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/graphics/RenderTextureReadWrite.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/tests/GlPixelTest.h"

namespace Tavrin::Testing {
namespace {

using namespace VornEngine;

class GlPixels : public GlPixelTest {};

constexpr Color32 kOpaqueBlack{0, 0, 0, 255};
constexpr Color32 kOpaqueWhite{255, 255, 255, 255};

// Rows of the target covered in column x, bottom first.
std::vector<int> CoveredRows(RenderTexture& target, int x, Color32 background) {
  const PixelBuffer& pixels = target.CpuPixels();
  std::vector<int> rows;
  for (int y = 0; y < pixels.Height; ++y) {
    if (!(pixels.Colors[pixels.IndexOf(x, y)] == background)) rows.push_back(y);
  }
  return rows;
}

std::vector<int> CoveredColumns(RenderTexture& target, int y, Color32 background) {
  const PixelBuffer& pixels = target.CpuPixels();
  std::vector<int> columns;
  for (int x = 0; x < pixels.Width; ++x) {
    if (!(pixels.Colors[pixels.IndexOf(x, y)] == background)) columns.push_back(x);
  }
  return columns;
}

// One edge from a to b as the modelling tool builds it: both ends twice, with the other end in the tangent and the
// side in its w.
Mesh* Strip(const Vector3& a, const Vector3& b) {
  Mesh* edge = Mesh::Create();
  edge->SetVertices({a, a, b, b});
  edge->SetTangents({{b.x, b.y, b.z, 1}, {b.x, b.y, b.z, -1}, {a.x, a.y, a.z, 1}, {a.x, a.y, a.z, -1}});
  edge->SetTriangles({0, 1, 2, 0, 2, 3});
  return edge;
}

std::vector<int> Span(int first, int last) {
  std::vector<int> values;
  for (int v = first; v <= last; ++v) values.push_back(v);
  return values;
}

TEST_F(GlPixels, IdColoursReadBackBitExactOnSrgbAndLinearTargets) {
  const std::vector<Color32> ids{{0, 0, 0, 255},       {255, 255, 255, 255}, {1, 0, 0, 255},  {0, 1, 0, 255},
                                 {0, 0, 1, 255},       {254, 255, 255, 255}, {255, 254, 255, 255},
                                 {255, 255, 254, 255}, {128, 127, 129, 255}, {37, 200, 3, 255}, {1, 1, 1, 255},
                                 {127, 128, 128, 255}, {0, 0, 0, 254},       {12, 34, 56, 1},   {200, 100, 50, 255},
                                 {99, 98, 97, 96}};
  for (RenderTextureReadWrite space : {RenderTextureReadWrite::sRGB, RenderTextureReadWrite::Linear}) {
    RenderTexture* target = RenderTexture::Create(32, 32, 24, RenderTextureFormat::ARGB32, space);
    Material* material = MaterialOf("Arbelt/QvHandles/BoxSelectionShader");
    BeginPixelRender(*target, Color::clear);
    for (int i = 0; i < 16; ++i) {
      float x = static_cast<float>(i % 4) * 8, y = static_cast<float>(i / 4) * 8;
      Mesh* cell = Rectangle(x, y, x + 8, y + 8, 5);
      MaterialPropertyBlock block;
      block.SetColor("_SelectionColor", static_cast<Color>(ids[static_cast<std::size_t>(i)]));
      Draw(*cell, *material, Matrix4x4::identity, &block);
    }
    EndRender();
    for (int i = 0; i < 16; ++i) {
      int x = (i % 4) * 8, y = (i / 4) * 8;
      for (auto [dx, dy] : {std::pair{0, 0}, std::pair{7, 7}, std::pair{3, 4}}) {
        EXPECT_EQ(PixelAt(*target, x + dx, y + dy), ids[static_cast<std::size_t>(i)])
            << "cell " << i << " on the " << (space == RenderTextureReadWrite::sRGB ? "sRGB" : "linear") << " target";
      }
    }
  }
}

TEST_F(GlPixels, OnePixelLinesAndFixedSizeSquaresCoverTheExpectedPixels) {
  RenderTexture* target = RenderTexture::Create(64, 64, 24);
  BeginPixelRender(*target, Color::black);
  // A one-pixel id line along row 5, from the centre of pixel 2 to the centre of pixel 12.
  Draw(*Line(2.5f, 5.5f, 12.5f, 5.5f, 5), *MaterialOf("Arbelt/DeDudaziv/EdgePicker"));
  // A screen strip 3 pixels wide along row 30 (rows 29 to 31).
  Material* strip = MaterialOf("Arbelt/QvCommon/LineBillboard");
  strip->SetFloat("_Scale", 3);
  Draw(*Line(40, 30.5f, 60, 30.5f, 5), *strip);
  // A point grown into a 4-pixel square around the pixel corner (20, 50): pixels 18 to 21.
  Material* points = MaterialOf("Hidden/QvHandles/PointBillboard");
  points->SetFloat("_Scale", 4);
  Draw(*Points({{20, 50, 5}}), *points);
  EndRender();

  std::vector<int> line = CoveredColumns(*target, 5, kOpaqueBlack);
  ASSERT_GE(line.size(), 10u);
  EXPECT_LE(line.size(), 11u);
  EXPECT_EQ(line.front(), 2);
  EXPECT_EQ(CoveredRows(*target, 7, kOpaqueBlack), std::vector<int>{5}) << "one pixel wide";

  EXPECT_EQ(CoveredRows(*target, 50, kOpaqueBlack), Span(29, 31));
  EXPECT_EQ(CoveredColumns(*target, 30, kOpaqueBlack), Span(40, 59));

  EXPECT_EQ(CoveredColumns(*target, 50, kOpaqueBlack), Span(18, 21));
  EXPECT_EQ(CoveredRows(*target, 19, kOpaqueBlack), Span(48, 51));
  EXPECT_EQ(PixelAt(*target, 20, 50), kOpaqueWhite);
}

TEST_F(GlPixels, TheVertexPickerSpreadsFourCoincidentCornersIntoOneFixedSquare) {
  RenderTexture* target = RenderTexture::Create(32, 32, 24);
  Mesh* quad = Mesh::Create();
  quad->SetVertices({{16, 16, 5}, {16, 16, 5}, {16, 16, 5}, {16, 16, 5}});
  quad->SetUVs(1, std::vector<Vector2>{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
  Color id = static_cast<Color>(Color32{3, 2, 1, 255});
  quad->SetColors({id, id, id, id});
  quad->SetTriangles({0, 1, 2, 1, 3, 2});
  BeginPixelRender(*target, Color::white);
  Draw(*quad, *MaterialOf("Arbelt/DeDudaziv/VertexPicker"));
  EndRender();
  EXPECT_EQ(CoveredColumns(*target, 16, kOpaqueWhite), Span(12, 19));
  EXPECT_EQ(CoveredRows(*target, 16, kOpaqueWhite), Span(12, 19));
  EXPECT_EQ(PixelAt(*target, 12, 12), (Color32{3, 2, 1, 255}));
}

TEST_F(GlPixels, HandleDepthCompareLessEqualHidesWhatAlwaysShows) {
  struct Case {
    float zTest;
    bool visible;
  };
  for (Case c : {Case{4, false}, Case{8, true}}) {
    RenderTexture* target = RenderTexture::Create(16, 16, 24);
    Material* wall = MaterialOf("Hidden/QvCommon/UnlitColor");
    wall->SetColor("_Color", Color::red);
    Material* handle = MaterialOf("Arbelt/QvCommon/LineBillboard");
    handle->SetFloat("_Scale", 3);
    handle->SetColor("_Color", Color::green);
    handle->SetFloat("_HandleZTest", c.zTest);
    BeginPixelRender(*target, Color::black);
    Draw(*Rectangle(0, 0, 16, 16, 2), *wall);
    Draw(*Line(0, 8.5f, 16, 8.5f, 6), *handle);
    EndRender();
    Color32 expected = c.visible ? Color32{0, 255, 0, 255} : Color32{255, 0, 0, 255};
    EXPECT_EQ(PixelAt(*target, 8, 8), expected) << "_HandleZTest " << c.zTest;
  }
}

TEST_F(GlPixels, SourceAlphaOverOneMinusSourceAlphaBlends) {
  RenderTexture* target = RenderTexture::Create(8, 8, 24);
  Material* material = MaterialOf("Hidden/Tavrin/VertexColor");
  material->SetFloat("_SrcBlend", 5);
  material->SetFloat("_DstBlend", 10);
  material->SetFloat("_ZWrite", 0);
  BeginPixelRender(*target, Color(0, 0, 1, 1));
  Draw(*Rectangle(0, 0, 8, 8, 5, Color(1, 1, 1, 0.4f)), *material);
  EndRender();
  Color32 pixel = PixelAt(*target, 4, 4);
  // 0.4 x white + 0.6 x blue.
  EXPECT_NEAR(pixel.r, 102, 1);
  EXPECT_NEAR(pixel.g, 102, 1);
  EXPECT_NEAR(pixel.b, 255, 1);
}

TEST_F(GlPixels, BackFacesAreCulledAndMirroredMatricesCullByTheFlippedRule) {
  struct Case {
    const char* what;
    Matrix4x4 matrix;
    bool flipCulling;
    bool visible;
  };
  // Mirroring x about the target's centre keeps the rectangle in place but turns its winding.
  const Matrix4x4 mirror = Matrix4x4::Translate({16, 0, 0}) * Matrix4x4::Scale({-1, 1, 1});
  const std::vector<Case> cases{{"front face", Matrix4x4::identity, false, true},
                                {"inverted culling", Matrix4x4::identity, true, false},
                                {"mirrored, flipped as the loop does", mirror, true, true},
                                {"mirrored without the flip", mirror, false, false}};
  for (const Case& c : cases) {
    RenderTexture* target = RenderTexture::Create(16, 16, 24);
    Material* material = MaterialOf("Arbelt/QvHandles/BoxSelectionShader");
    material->SetColor("_SelectionColor", Color::white);
    BeginPixelRender(*target, Color::black);
    Draw(*Rectangle(4, 4, 12, 12, 5), *material, c.matrix, nullptr, c.flipCulling);
    EndRender();
    EXPECT_EQ(PixelAt(*target, 8, 8), c.visible ? kOpaqueWhite : kOpaqueBlack) << c.what;
  }
}

TEST_F(GlPixels, FlatColourOverlaysBlendAndShowFromBothSides) {
  // The handles' plane fills: half-transparent, and seen from behind as often as from the front.
  const Matrix4x4 mirror = Matrix4x4::Translate({16, 0, 0}) * Matrix4x4::Scale({-1, 1, 1});
  RenderTexture* target = RenderTexture::Create(16, 16, 24);
  Material* material = MaterialOf("Hidden/QvCommon/UnlitColor");
  material->SetColor("_Color", Color(1, 0, 0, 0.5f));
  BeginPixelRender(*target, Color::black);
  Draw(*Rectangle(4, 4, 12, 12, 5), *material, mirror);
  EndRender();
  const Color32 pixel = PixelAt(*target, 8, 8);
  EXPECT_NEAR(pixel.r, 128, 2);
  EXPECT_EQ(pixel.g, 0);
}

TEST_F(GlPixels, AFreshTemporaryReadsClearEvenAfterItsLastUserDrewIntoIt) {
  Material* material = MaterialOf("Hidden/QvCommon/UnlitColor");
  material->SetColor("_Color", Color::white);
  const bool readFirst[] = {true, false};
  for (bool readBefore : readFirst) {
    SCOPED_TRACE(readBefore);
    RenderTexture* first = RenderTexture::GetTemporary(8, 8, 24);
    BeginPixelRender(*first, Color::white);
    Draw(*Rectangle(0, 0, 8, 8, 5), *material);  // leaves depth below 1
    EndRender();
    if (readBefore) {
      ASSERT_EQ(PixelAt(*first, 3, 3), kOpaqueWhite);
    }
    std::uint64_t version = first->Version();
    RenderTexture::ReleaseTemporary(first);
    RenderTexture* second = RenderTexture::GetTemporary(8, 8, 24);
    ASSERT_EQ(second, first) << "the pool hands the same target out again";
    EXPECT_EQ(second->Version(), version) << "cleared on the GPU, so nothing is uploaded";
    const PixelBuffer& pixels = second->CpuPixels();
    for (const Color32& pixel : pixels.Colors) ASSERT_EQ(pixel, (Color32{0, 0, 0, 0}));
    for (float depth : pixels.Depth) ASSERT_EQ(depth, 1.0f);
    RenderTexture::ReleaseTemporary(second);
  }
}

TEST_F(GlPixels, ReadPixelsKeepsTheBottomLeftOrigin) {
  RenderTexture* target = RenderTexture::Create(16, 8, 24);
  Material* material = MaterialOf("Hidden/QvCommon/UnlitColor");
  material->SetColor("_Color", Color::red);
  BeginPixelRender(*target, Color::black);
  Draw(*Rectangle(0, 0, 4, 2, 5), *material);  // the bottom-left corner only
  EndRender();
  RenderTexture::SetActive(target);
  Texture2D* picture = Texture2D::Create(16, 8, TextureFormat::RGBA32, false);
  picture->ReadPixels(Rect{0, 0, 16, 8}, 0, 0);
  RenderTexture::SetActive(nullptr);
  EXPECT_EQ(static_cast<Color32>(picture->GetPixel(0, 0)), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(static_cast<Color32>(picture->GetPixel(3, 1)), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(static_cast<Color32>(picture->GetPixel(4, 1)), kOpaqueBlack);
  EXPECT_EQ(static_cast<Color32>(picture->GetPixel(0, 7)), kOpaqueBlack);
  EXPECT_EQ(static_cast<Color32>(picture->GetPixel(15, 7)), kOpaqueBlack);
}

// A read of part of a target fetches only that block from the GPU: each block lands in its own place (rows from the
// bottom, at the target's corners and edges), and the whole read that follows still fetches everything, also after
// the target was drawn again.
TEST_F(GlPixels, BlockReadsFetchTheirOwnPixelsAndLeaveTheWholeReadToFetchTheRest) {
  const Color32 ids[] = {{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255},
                         {0, 40, 0, 255}, {0, 50, 0, 255}, {0, 60, 0, 255}};
  RenderTexture* target = RenderTexture::Create(24, 16, 24, RenderTextureFormat::ARGB32, RenderTextureReadWrite::Linear);
  const auto cellAt = [&](int x, int y) { return ids[(y / 8) * 3 + x / 8]; };
  Material* material = MaterialOf("Arbelt/QvHandles/BoxSelectionShader");
  BeginPixelRender(*target, Color::clear);
  for (int i = 0; i < 6; ++i) {
    const float x = static_cast<float>(i % 3) * 8, y = static_cast<float>(i / 3) * 8;
    MaterialPropertyBlock block;
    block.SetColor("_SelectionColor", static_cast<Color>(ids[i]));
    Draw(*Rectangle(x, y, x + 8, y + 8, 5), *material, Matrix4x4::identity, &block);
  }
  EndRender();
  RenderTexture::SetActive(target);
  Texture2D* one = Texture2D::Create(1, 1, TextureFormat::RGBA32, false);
  const std::pair<int, int> places[] = {{0, 0}, {23, 0}, {0, 15}, {23, 15}, {12, 0}, {12, 15}, {0, 8}, {23, 7}};
  for (auto [x, y] : places) {
    one->ReadPixels(Rect{static_cast<float>(x), static_cast<float>(y), 1, 1}, 0, 0);
    EXPECT_EQ(static_cast<Color32>(one->GetPixel(0, 0)), cellAt(x, y)) << "at (" << x << ", " << y << ")";
  }
  Texture2D* across = Texture2D::Create(4, 2, TextureFormat::RGBA32, false);
  across->ReadPixels(Rect{6, 7, 4, 2}, 0, 0);  // over four cells
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(static_cast<Color32>(across->GetPixel(i, j)), cellAt(6 + i, 7 + j)) << i << ", " << j;
  const PixelBuffer& pixels = target->CpuPixels();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) ASSERT_EQ(pixels.Colors[pixels.IndexOf(x, y)], cellAt(x, y)) << x << ", " << y;

  BeginPixelRender(*target, Color::black);
  EndRender();
  RenderTexture::SetActive(target);
  one->ReadPixels(Rect{23, 15, 1, 1}, 0, 0);
  EXPECT_EQ(static_cast<Color32>(one->GetPixel(0, 0)), kOpaqueBlack) << "drawn again since the last read";
  RenderTexture::SetActive(nullptr);
  EXPECT_EQ(PixelAt(*target, 0, 0), kOpaqueBlack);
}

// The orientation gizmo's axis letters: the textured unit quad the editor draws them on (its top left corner at
// texture coordinates (1, 0)) turned to the camera shows the picture upright, its top left texel at the top left; the
// letter Y read upside down.
TEST_F(GlPixels, ABillboardShowsItsPictureUpright) {
  RenderTexture* target = RenderTexture::Create(16, 16, 24);
  Mesh* quad = Mesh::Create();
  quad->SetVertices({{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}});
  quad->SetUv({{1, 0}, {0, 0}, {0, 1}, {1, 1}});
  quad->SetTriangles({3, 1, 0, 3, 2, 1});
  Texture2D* picture = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
  picture->SetFilterMode(FilterMode::Point);
  // Rows from the bottom: only the top left texel is white.
  picture->SetPixels32({kOpaqueBlack, kOpaqueBlack, kOpaqueWhite, kOpaqueBlack});
  picture->Apply();
  Material* material = MaterialOf("Arbelt/QvCommon/Billboard");
  material->SetMainTexture(picture);
  material->SetColor("_Color", Color::white);
  BeginPixelRender(*target, Color::black);
  Draw(*quad, *material, Matrix4x4::TRS({8, 8, 5}, Quaternion::identity, {16, 16, 1}));
  EndRender();
  EXPECT_EQ(PixelAt(*target, 4, 12), kOpaqueWhite) << "top left";
  for (auto [x, y] : {std::pair{12, 12}, std::pair{4, 4}, std::pair{12, 4}})
    EXPECT_EQ(PixelAt(*target, x, y), kOpaqueBlack) << "at (" << x << ", " << y << ")";
}

TEST_F(GlPixels, TexturesDrawWhatWasLastAppliedAndUnsetOnesDrawTheirDefault) {
  RenderTexture* target = RenderTexture::Create(8, 8, 24);
  Material* material = MaterialOf("Unlit/Texture");
  Mesh* quad = Rectangle(0, 0, 8, 8, 5);
  BeginPixelRender(*target, Color::black);
  Draw(*quad, *material);
  EndRender();
  EXPECT_EQ(PixelAt(*target, 4, 4), kOpaqueWhite) << "an unset \"_MainTex\" reads white";

  Texture2D* picture = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
  picture->SetFilterMode(FilterMode::Point);
  picture->SetPixels32({{10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}, {100, 110, 120, 255}});
  picture->Apply();
  material->SetMainTexture(picture);
  picture->SetPixel(0, 0, Color::red);  // not applied: draws must not see it
  BeginPixelRender(*target, Color::black);
  Draw(*quad, *material);
  EndRender();
  EXPECT_EQ(PixelAt(*target, 1, 1), (Color32{10, 20, 30, 255}));
  EXPECT_EQ(PixelAt(*target, 6, 1), (Color32{40, 50, 60, 255}));
  EXPECT_EQ(PixelAt(*target, 1, 6), (Color32{70, 80, 90, 255}));
}

// A region apply uploads that block: texels edited outside it stay as the GPU had them until a whole apply.
TEST_F(GlPixels, ARegionApplyUploadsItsBlockAlone) {
  RenderTexture* target = RenderTexture::Create(8, 8, 24);
  Material* material = MaterialOf("Unlit/Texture");
  Mesh* quad = Rectangle(0, 0, 8, 8, 5);
  Texture2D* picture = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
  picture->SetFilterMode(FilterMode::Point);
  picture->SetPixels32(std::vector<Color32>(4, Color32{0, 0, 0, 255}));
  picture->Apply();
  material->SetMainTexture(picture);
  auto render = [&] {
    BeginPixelRender(*target, Color::black);
    Draw(*quad, *material);
    EndRender();
  };
  render();  // the whole picture is on the GPU now
  picture->SetPixel(0, 0, Color::red);
  picture->SetPixel(1, 1, Color::blue);
  picture->ApplyRegion(1, 1, 1, 1);
  render();
  EXPECT_EQ(PixelAt(*target, 6, 6), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(*target, 1, 1), (Color32{0, 0, 0, 255})) << "outside the block: not uploaded";
  picture->Apply();
  render();
  EXPECT_EQ(PixelAt(*target, 1, 1), (Color32{255, 0, 0, 255}));
}

TEST_F(GlPixels, EachEditedPartOfAMeshIsUploadedAgainAndTheOthersKept) {
  RenderTexture* target = RenderTexture::Create(16, 16, 24);
  Material* material = MaterialOf("Hidden/Tavrin/VertexColor");
  Mesh* mesh = Rectangle(0, 0, 4, 4, 5, Color::red);
  auto render = [&] {
    BeginPixelRender(*target, Color::black);
    Draw(*mesh, *material);
    EndRender();
  };
  constexpr Color32 kRed{255, 0, 0, 255};
  constexpr Color32 kGreen{0, 255, 0, 255};
  render();
  ASSERT_EQ(PixelAt(*target, 2, 2), kRed);

  mesh->SetVertices({{8, 8, 5}, {8, 16, 5}, {16, 16, 5}, {16, 8, 5}});  // positions only
  render();
  EXPECT_EQ(PixelAt(*target, 2, 2), kOpaqueBlack);
  EXPECT_EQ(PixelAt(*target, 12, 12), kRed);

  mesh->SetColors(std::vector<Color>(4, Color::green));  // colours only
  render();
  EXPECT_EQ(PixelAt(*target, 12, 12), kGreen);

  mesh->SetTriangles({0, 1, 2});  // indices only: the upper left half
  render();
  EXPECT_EQ(PixelAt(*target, 9, 14), kGreen);
  EXPECT_EQ(PixelAt(*target, 14, 9), kOpaqueBlack);

  // A new vertex count: the rectangle and a red one at the bottom left.
  mesh->SetVertices({{8, 8, 5}, {8, 16, 5}, {16, 16, 5}, {16, 8, 5}, {0, 0, 5}, {0, 4, 5}, {4, 4, 5}, {4, 0, 5}});
  mesh->SetColors({Color::green, Color::green, Color::green, Color::green, Color::red, Color::red, Color::red,
                   Color::red});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
  render();
  EXPECT_EQ(PixelAt(*target, 14, 9), kGreen);
  EXPECT_EQ(PixelAt(*target, 2, 2), kRed);
}

// Rewrites of some vertices reach the GL buffers as ranges: the rewritten ones move and change colour, the others
// draw as before, over several rewrites between draws and after a whole change.
TEST_F(GlPixels, RewrittenVerticesAreUploadedAndTheOthersKept) {
  RenderTexture* target = RenderTexture::Create(32, 16, 24);
  Material* material = MaterialOf("Hidden/Tavrin/VertexColor");
  // Three squares of 4 x 4 pixels in a row, each with its own vertices: x 0-3, 8-11, 16-19.
  Mesh* mesh = Mesh::Create();
  std::vector<Vector3> positions;
  std::vector<int> triangles;
  for (int q = 0; q < 3; ++q) {
    const float x = static_cast<float>(8 * q);
    const int first = static_cast<int>(positions.size());
    positions.insert(positions.end(), {{x, 0, 5}, {x, 4, 5}, {x + 4, 4, 5}, {x + 4, 0, 5}});
    for (int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + corner);
  }
  mesh->SetVertices(positions);
  mesh->SetColors(std::vector<Color>(positions.size(), Color::red));
  mesh->SetTriangles(triangles);
  auto render = [&] {
    BeginPixelRender(*target, Color::black);
    Draw(*mesh, *material);
    EndRender();
  };
  constexpr Color32 kRed{255, 0, 0, 255};
  constexpr Color32 kGreen{0, 255, 0, 255};
  render();
  ASSERT_EQ(PixelAt(*target, 10, 2), kRed);

  // The middle square up by 8 pixels and green, in two rewrites before one draw.
  std::vector<Color> colours(positions.size(), Color::red);
  for (int v = 4; v < 8; ++v) {
    positions[static_cast<std::size_t>(v)].y += 8;
    colours[static_cast<std::size_t>(v)] = Color::green;
  }
  VertexUpdate moved;
  moved.positions = &positions;
  mesh->UpdateVertices({4, 5}, moved);
  mesh->UpdateVertices({6, 7}, moved);
  VertexUpdate recoloured;
  recoloured.colors = &colours;
  mesh->UpdateVertices({4, 5, 6, 7}, recoloured);
  render();
  EXPECT_EQ(PixelAt(*target, 10, 2), kOpaqueBlack);
  EXPECT_EQ(PixelAt(*target, 10, 10), kGreen);
  EXPECT_EQ(PixelAt(*target, 2, 2), kRed);
  EXPECT_EQ(PixelAt(*target, 18, 2), kRed);

  // A whole change, then a rewrite on top of it.
  mesh->SetColors(std::vector<Color>(positions.size(), Color::green));
  render();
  positions[8].y = positions[11].y = 8;
  positions[9].y = positions[10].y = 12;
  mesh->UpdateVertices({8, 9, 10, 11}, moved);
  render();
  EXPECT_EQ(PixelAt(*target, 18, 2), kOpaqueBlack);
  EXPECT_EQ(PixelAt(*target, 18, 10), kGreen);
  EXPECT_EQ(PixelAt(*target, 2, 2), kGreen);

  // A rewrite that does not fit is refused whole.
  std::vector<Vector3> tooFew(2);
  VertexUpdate wrong;
  wrong.positions = &tooFew;
  mesh->UpdateVertices({0}, wrong);
  ExpectLog(LogType::Error, "nothing was written");
  EXPECT_EQ(mesh->VertexData()[0], Vector3(0, 0, 5));
}

TEST_F(GlPixels, ClipShadersDropTheHalfBehindThePlaneThroughTheCentre) {
  for (const char* shader : {"Arbelt/QvHandles/LineBillboardClip", "Arbelt/QvHandles/VertexColorClipUsingClipPlane"}) {
    RenderTexture* target = RenderTexture::Create(32, 16, 24);
    Material* material = MaterialOf(shader);
    material->SetFloat("_Scale", 3);
    // A band through the object's origin, its left end toward the camera and its right end away.
    Mesh* band = Mesh::Create();
    band->SetVertices({{-12, -2, -4}, {-12, 2, -4}, {12, 2, 4}, {12, -2, 4}});
    band->SetTriangles({0, 1, 2, 0, 2, 3});
    BeginPixelRender(*target, Color::black);
    Draw(*band, *material, Matrix4x4::Translate({16, 8, 10}));
    EndRender();
    EXPECT_EQ(PixelAt(*target, 8, 8), kOpaqueWhite) << shader << ": the near half shows";
    EXPECT_EQ(PixelAt(*target, 24, 8), kOpaqueBlack) << shader << ": the far half is dropped";
  }
}

TEST_F(GlPixels, ModellingLineStripsAreScaleTimesTheGlobalMultiplierWide) {
  RenderTexture* target = RenderTexture::Create(32, 32, 24);
  Material* material = MaterialOf("Custom/Plykit/LineBillboardMetal");
  material->SetFloat("_Scale", 2);
  Shader::SetGlobalFloat("_PKScaleMultiplicator", 2);
  BeginPixelRender(*target, Color::black);
  Draw(*Strip({4, 16.5f, 5}, {28, 16.5f, 5}), *material);
  EndRender();
  EXPECT_EQ(CoveredRows(*target, 16, kOpaqueBlack), Span(14, 17)) << "4 pixels wide around y = 16.5";
}

// With a fade length, a strip shorter on screen than that many widths fades (to nothing at a fifth of it), so that a
// dense mesh's wire of edges a pixel or two long leaves its faces visible; without one every strip is whole.
TEST_F(GlPixels, ModellingLineStripsShorterThanTheFadeLengthFade) {
  struct Case {
    float fadeLength;
    float length;  // pixels, along y = 16.5 from x = 4
    int least, most;  // of the strip's middle pixel's red, over black
  };
  const Case cases[] = {
      {10, 24, 255, 255},  // longer than 10 widths of 2 pixels: whole
      {10, 12, 96, 160},   // halfway between 4 and 20 pixels
      {10, 3, 0, 0},       // under a fifth of the length: gone
      {0, 3, 255, 255},    // no fade length: whole however short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "fade " << c.fadeLength << ", length " << c.length);
    RenderTexture* target = RenderTexture::Create(32, 32, 24);
    Material* material = MaterialOf("Custom/Plykit/LineBillboardMetal");
    material->SetFloat("_Scale", 2);
    material->SetFloat("_FadeLength", c.fadeLength);
    Shader::SetGlobalFloat("_PKScaleMultiplicator", 1);
    BeginPixelRender(*target, Color::black);
    Draw(*Strip({4, 16.5f, 5}, {4 + c.length, 16.5f, 5}), *material);
    EndRender();
    const Color32 middle = PixelAt(*target, 4 + static_cast<int>(c.length / 2), 16);
    EXPECT_GE(middle.r, c.least);
    EXPECT_LE(middle.r, c.most);
  }
}

// A vertex square fades as a short edge does, by how near its neighbour (the tangent's offset, w 1) lies on screen in
// square widths; one without a neighbour, one kept whole (w 0) or one with no fade length stays whole.
TEST_F(GlPixels, ModellingPointsNearerTheirNeighbourThanTheFadeLengthFade) {
  struct Case {
    float fadeLength;
    float apart;  // pixels to the neighbour, along x
    float fades;  // the tangent's w
    int least, most;  // of the square's middle pixel's red, over black
  };
  const Case cases[] = {
      {1.5f, 12, 1, 255, 255},  // farther than 1.5 widths of 4 pixels: whole
      {1.5f, 3.6f, 1, 96, 160},  // halfway between 1.2 and 6 pixels
      {1.5f, 0.6f, 1, 0, 0},     // under a fifth of the length: gone
      {1.5f, 0.6f, 0, 255, 255},  // kept whole
      {1.5f, 0, 1, 255, 255},    // no neighbour
      {0, 0.6f, 1, 255, 255},    // no fade length
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "fade " << c.fadeLength << ", apart " << c.apart);
    RenderTexture* target = RenderTexture::Create(32, 32, 24);
    Material* material = MaterialOf("Custom/Plykit/VertexShader");
    material->SetFloat("_Scale", 4);
    material->SetFloat("_FadeLength", c.fadeLength);
    Shader::SetGlobalFloat("_PKScaleMultiplicator", 1);
    Mesh* square = Mesh::Create();
    square->SetVertices(std::vector<Vector3>(4, {16, 16, 5}));
    square->SetUVs(1, std::vector<Vector2>{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
    square->SetColors(std::vector<Color>(4, Color::white));
    square->SetTangents(std::vector<Vector4>(4, {c.apart, 0, 0, c.fades}));
    square->SetTriangles({0, 1, 2, 1, 3, 2});
    BeginPixelRender(*target, Color::black);
    Draw(*square, *material);
    EndRender();
    const Color32 middle = PixelAt(*target, 16, 16);
    EXPECT_GE(middle.r, c.least);
    EXPECT_LE(middle.r, c.most);
  }
}

// An edge drawn over the faces it bounds shows along its whole width and length: at the faces' own depths a strip
// would lose pixels to them here and there, and read as dashes.
TEST_F(GlPixels, ModellingLineStripsShowWholeOverTheFacesTheyBound) {
  RenderTexture* target = RenderTexture::Create(32, 32, 24);
  Material* wall = MaterialOf("Hidden/QvCommon/UnlitColor");
  wall->SetColor("_Color", Color::red);
  Material* line = MaterialOf("Custom/Plykit/LineBillboardMetal");
  line->SetColor("_Color", Color::green);
  line->SetFloat("_Scale", 3);
  Shader::SetGlobalFloat("_PKScaleMultiplicator", 1);
  // A quad over the plane z = 2 + (x + y) / 16, and the strip of its diagonal, the edge its two triangles share,
  // whose depth across the strip is the quad's.
  Mesh* face = Mesh::Create();
  face->SetVertices({{0, 0, 2}, {0, 32, 4}, {32, 32, 6}, {32, 0, 4}});
  face->SetTriangles({0, 1, 2, 0, 2, 3});
  BeginPixelRender(*target, Color::black);
  Draw(*face, *wall);
  Draw(*Strip({0, 0, 2}, {32, 32, 6}), *line);
  EndRender();
  int hidden = 0;
  for (int x = 1; x < 30; ++x)
    for (auto [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}})
      hidden += !(PixelAt(*target, x + dx, x + dy) == Color32{0, 255, 0, 255});
  EXPECT_EQ(hidden, 0) << "pixels of the strip the quad hides";
}

}  // namespace
}  // namespace Tavrin::Testing
