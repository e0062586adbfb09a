/*
 * Compares, pixel by pixel, a UV layout drawn by UVLayoutBatches with the same layers sent vertex
 * by vertex by DrawLayers. Render stores a drawing callback and renders the camera; the handler on
 * the camera's relay then sets the material pass and runs the callback, and the target's pixels
 * are read back. Differing counts the pixels that disagree, and the tests put a limit on that
 * count. Drawings with a part left out are compared as well, to show that the count does rise when
 * something is missing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "mesh/CameraRenderRelay.h"
#include "mesh/UVLayoutBatches.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Color32.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ImmediateDraw.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderStateValue.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration::Testing {
namespace {

using VornEngine::Color;
using VornEngine::ImmediateDraw;
using VornEngine::MeshTopology;
using VornEngine::Vector2;
using Selection = UVLayoutBatches::Selection;

constexpr int kSize = 128;
// Both colours are partly transparent, so a layer drawn twice, left out or drawn in another order
// changes the blended pixel.
const Color kPlain{0, 1, 0, 0.75f};
const Color kSelected{1, 0.92f, 0.061f, 0.85f};

// Three by two quads over shared coordinates, 36 pixels a side: inner edges belong to two faces.
Plykit::PolyMesh SharedGrid() {
  std::vector<VornEngine::Vector3> positions;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) positions.emplace_back(static_cast<float>(c), static_cast<float>(r), 0);
  // Coordinates run along the rows, four to a row, and faces three to a row. Face 4 is therefore
  // column 1 of row 1 and uses coordinates 5, 9, 10 and 6.
  const auto at = [](int c, int r) { return c + r * 4; };
  Plykit::FaceList faces;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      faces.push_back(Plykit::Face::CreateDefault(
          Plykit::QuadIndexes(at(c, r), at(c, r + 1), at(c + 1, r + 1), at(c + 1, r))));
  Plykit::PolyMesh mesh;
  // The groups must be computed before the call below moves positions away.
  auto groups = Plykit::GroupByPosition(positions);
  mesh.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(groups));
  return mesh;
}

std::vector<Vector2> GridPoints() {
  // Built in the same row order as the positions of SharedGrid, so that points[i] belongs to
  // coordinate i. The half puts points on pixel centres, and the furthest one, 8.5 + 3 * 36 =
  // 116.5, stays inside the 128 pixel target even with a square around it.
  std::vector<Vector2> points;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) points.emplace_back(8.5f + 36.0f * c, 8.5f + 36.0f * r);
  return points;
}

// The layers one by one, vertex by vertex: every face filled, every face outlined, the selected faces filled again
// and the selected edges outlined again, then a square on every coordinate and again on the selected ones.
void DrawLayers(const Plykit::PolyMesh& mesh, const Selection& selection, const std::vector<Vector2>& points,
                std::optional<int> droppedFace = std::nullopt) {
  const auto vertex = [&](int coordinate, Vector2 offset = {}) {
    ImmediateDraw::Vertex3(points[coordinate].x + offset.x, points[coordinate].y + offset.y, 0);
  };
  const Plykit::FaceList& faces = mesh.Faces();
  ImmediateDraw::Begin(MeshTopology::Triangles);
  ImmediateDraw::Color(selection.plain);
  // A dropped face loses just this plain fill; its outline and any selected layers are still
  // drawn.
  for (std::size_t f = 0; f < faces.size(); ++f)
    if (droppedFace != static_cast<int>(f))
      for (int coordinate : faces[f]->Indexes()) vertex(coordinate);
  ImmediateDraw::End();
  // No colour is set here, so the outlines use the one set for the fill. The same holds for the
  // selected outlines below, which makes the order of the blocks matter.
  ImmediateDraw::Begin(MeshTopology::Lines);
  // An edge between two faces is drawn once for each of them and so blends twice, which the
  // batches have to reproduce.
  for (const auto& face : faces)
    for (const Plykit::Edge& edge : face->Edges()) vertex(edge.a), vertex(edge.b);
  ImmediateDraw::End();
  ImmediateDraw::Begin(MeshTopology::Triangles);
  ImmediateDraw::Color(selection.selected);
  for (int f : selection.faces)
    for (int coordinate : faces[f]->Indexes()) vertex(coordinate);
  ImmediateDraw::End();
  std::vector<Plykit::Edge> edges(selection.edges.begin(), selection.edges.end());
  if (selection.edgesOfFaces) {
    // Unlike the plain outlines, an edge already taken from a selected face is not added again, so
    // it blends once.
    std::unordered_set<Plykit::Edge, Plykit::EdgeHash> seen;
    for (int f : selection.faces)
      for (const Plykit::Edge& edge : faces[f]->Edges())
        if (seen.insert(edge).second) edges.push_back(edge);
  }
  ImmediateDraw::Begin(MeshTopology::Lines);
  for (const Plykit::Edge& edge : edges) vertex(edge.a), vertex(edge.b);
  ImmediateDraw::End();
  if (!selection.squares) return;
  // Offsets in pixels for a square of 6 x 6 around the point, in the order in which a quad takes
  // its corners.
  const std::array<Vector2, 4> corners{Vector2(-3, -3), Vector2(-3, 3), Vector2(3, 3), Vector2(3, -3)};
  ImmediateDraw::Begin(MeshTopology::Quads);
  ImmediateDraw::Color(selection.plain);
  for (std::size_t coordinate = 0; coordinate < points.size(); ++coordinate)
    for (Vector2 corner : corners) vertex(static_cast<int>(coordinate), corner);
  // Selected coordinates already have a plain square from the loop above, and this one blends over
  // it.
  ImmediateDraw::Color(selection.selected);
  for (int coordinate : selection.coordinates)
    for (Vector2 corner : corners) vertex(coordinate, corner);
  ImmediateDraw::End();
}

// Draws on the offscreen GL context into a clear target, pixel for world unit, blending as the 2D UV view does.
class UVLayoutPixelTest : public MeshTest {
 protected:
  bool UsesGlDevice() const override { return true; }

  void SetUp() override {
    MeshTest::SetUp();
    target = VornEngine::RenderTexture::Create(kSize, kSize, 24);
    camera = VornEngine::SceneObject::Create("LayoutCamera")->AddComponent<VornEngine::Camera>();
    // Orthographic size is half the visible height, here 64. With the camera centred on (64, 64),
    // world 0 to 128 fills the target on both axes.
    camera->Transform()->SetPosition({kSize / 2.0f, kSize / 2.0f, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kSize / 2.0f);
    camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 0});
    camera->SetTargetTexture(target);
    // Disabled, so that the camera draws when Render asks for it and not with the ticks.
    camera->SetEnabled(false);
    // The handler reads material and draw when it fires, not when it is subscribed, so the
    // material may be created afterwards. Both must be set before the camera first renders.
    relay = camera->SceneObject()->AddComponent<CameraRenderRelay>()->PostRendered.Subscribe(
        std::function<void()>([this] {
          material->SetPass(0);
          draw();
        }));
    material = VornEngine::Material::Create(VornEngine::Shader::Find("Hidden/Tavrin/VertexColor"));
    material->SetInt("_SrcBlend", static_cast<int>(VornEngine::BlendFactor::SrcAlpha));
    material->SetInt("_DstBlend", static_cast<int>(VornEngine::BlendFactor::OneMinusSrcAlpha));
    // With culling off, faces show whichever way they wind. With depth writes off, layers at the
    // same depth blend in the order they are drawn.
    material->SetInt("_Cull", static_cast<int>(VornEngine::CullMode::Off));
    material->SetInt("_ZWrite", 0);
  }

  std::vector<VornEngine::Color32> Render(std::function<void()> drawing) {
    draw = std::move(drawing);
    // Runs the stored drawing before it returns, so the pixels read next belong to it. They are
    // returned by value, which lets two results be compared although both used the same target.
    camera->Render();
    return target->CpuPixels().Colors;
  }

  // The pixels where a channel differs by more than a blending difference can make.
  static int Differing(const std::vector<VornEngine::Color32>& a, const std::vector<VornEngine::Color32>& b) {
    constexpr int kTolerance = 24;
    int count = 0;
    // Walks the length of a, so b must be at least as long. Channels widen to int before
    // subtracting, so differences can be negative. A gap of 24 passes and 25 counts, and a pixel
    // counts once however many channels differ.
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::abs(a[i].r - b[i].r) > kTolerance || std::abs(a[i].g - b[i].g) > kTolerance ||
          std::abs(a[i].b - b[i].b) > kTolerance || std::abs(a[i].a - b[i].a) > kTolerance)
        ++count;
    return count;
  }

  VornEngine::RenderTexture* target = nullptr;
  VornEngine::Camera* camera = nullptr;
  VornEngine::Material* material = nullptr;
  VornEngine::ScopedConnection relay;
  std::function<void()> draw;
};

TEST_F(UVLayoutPixelTest, OneDrawALayerLooksLikeTheLayersDrawnOneByOne) {
  const Plykit::PolyMesh mesh = SharedGrid();
  const std::vector<int> faces{0, 4};
  // Selection refers to edges through a span, so this vector must outlive the cases that use it.
  const std::vector<Plykit::Edge> edges{{1, 5}, {10, 11}, {0, 5}};  // inner, border, and one no face outlines
  const std::vector<int> coordinates{0, 5, 11};
  // A selected quad over a smaller one: the first stays on top of the second's fill and outline, as its second
  // layer was.
  const Plykit::PolyMesh overlapping = Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                                             {{2, 0, 0}, {2, 1, 0}, {3, 1, 0}, {3, 0, 0}}});
  const std::vector<Vector2> overlappingPoints{{20.5f, 20.5f}, {20.5f, 90.5f}, {90.5f, 90.5f}, {90.5f, 20.5f},
                                               {40.5f, 40.5f}, {40.5f, 70.5f}, {70.5f, 70.5f}, {70.5f, 40.5f}};
  const std::vector<int> first{0};
  const std::vector<int> firstCorners{0, 1, 2, 3};
  struct Case {
    const char* name;
    // The mesh is held by reference and has to outlive the case, while points is a copy because
    // GridPoints() returns a temporary.
    const Plykit::PolyMesh& mesh;
    const std::vector<Vector2> points;
    Selection selection;
  };
  const Case cases[] = {
      {"faces", mesh, GridPoints(), {.faces = faces, .edgesOfFaces = true, .plain = kPlain, .selected = kSelected}},
      {"edges", mesh, GridPoints(), {.edges = edges, .plain = kPlain, .selected = kSelected}},
      {"vertices",
       mesh,
       GridPoints(),
       {.edgesOfFaces = true, .coordinates = coordinates, .squares = true, .plain = kPlain, .selected = kSelected}},
      {"nothing selected", mesh, GridPoints(), {.plain = kPlain, .selected = kSelected}},
      {"overlapping faces",
       overlapping,
       overlappingPoints,
       {.faces = first, .edgesOfFaces = true, .plain = kPlain, .selected = kSelected}},
      {"overlapping squares",
       overlapping,
       overlappingPoints,
       {.edgesOfFaces = true, .coordinates = firstCorners, .squares = true, .plain = kPlain, .selected = kSelected}},
  };
  for (const Case& c : cases) {
    // A new object for each case, so nothing built for the previous mesh or selection carries
    // over.
    UVLayoutBatches batches;
    const auto layers = Render([&] { DrawLayers(c.mesh, c.selection, c.points); });
    const auto batched = Render([&] {
      batches.Update(c.mesh, c.selection, c.points);
      batches.Draw();
    });
    // A line end may land a pixel over; a dropped line or face differs along its whole length.
    EXPECT_LE(Differing(layers, batched), 12) << c.name;
  }

  // The comparison sees a dropped face and a dropped selected outline.
  const std::vector<Vector2> points = GridPoints();
  UVLayoutBatches batches;
  const Selection selection = cases[0].selection;
  const auto batched = Render([&] {
    batches.Update(mesh, selection, points);
    batches.Draw();
  });
  // Face 2 is not selected, so its loss shows in the plain fill alone: roughly 35 x 35 = 1225
  // pixels inside the outline, well above 500.
  EXPECT_GT(Differing(Render([&] { DrawLayers(mesh, selection, points, 2); }), batched), 500);
  // The two selections differ by the border edge from 10 to 11, a line about 36 pixels long. That
  // passes the limit of 20, which itself lies above the 12 allowed for matching drawings.
  const Selection fewerEdges{.faces = faces, .edges = std::span(edges).first(1), .plain = kPlain, .selected = kSelected};
  const Selection moreEdges{.faces = faces, .edges = std::span(edges).first(2), .plain = kPlain, .selected = kSelected};
  EXPECT_GT(Differing(Render([&] { DrawLayers(mesh, fewerEdges, points); }), Render([&] {
              batches.Update(mesh, moreEdges, points);
              batches.Draw();
            })),
            20);
}

TEST_F(UVLayoutPixelTest, AMovedLayoutLooksLikeItsLayersAtTheMovedPoints) {
  const Plykit::PolyMesh mesh = SharedGrid();
  const std::vector<int> faces{4};
  const Selection selection{.faces = faces, .edgesOfFaces = true, .plain = kPlain, .selected = kSelected};
  UVLayoutBatches batches;
  std::vector<Vector2> points = GridPoints();
  // Captures points and batches by reference, so the second run updates the same batches with the
  // moved points.
  const auto drawBatches = [&] {
    batches.Update(mesh, selection, points);
    batches.Draw();
  };
  // The pixels are not needed. This run makes the batches hold the old layout, so the later one
  // tests an update rather than a first build.
  Render(drawBatches);

  // Face 4 (coordinates 5, 6, 9, 10) shrunk about its centre: its neighbours stretch with it.
  const Vector2 centre = (points[5] + points[10]) * 0.5f;
  // The centre is (62.5, 62.5), midway between 44.5 and 80.5, so coordinate 5 moves from 44.5 to
  // 53.5 on both axes.
  for (int coordinate : {5, 6, 9, 10}) points[coordinate] = centre + (points[coordinate] - centre) * 0.5f;
  const auto layers = Render([&] { DrawLayers(mesh, selection, points); });
  EXPECT_LE(Differing(layers, Render(drawBatches)), 12);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration::Testing
