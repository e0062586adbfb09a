#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "mesh/PKSelectionPicker.h"
#include "mesh/PKSelectionPickerRenderer.h"
#include "mesh/PKUtility.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Find.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/VertexOperations.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Rect;
using VornEngine::Vector3;
using Objects = std::vector<VornEngine::Ref<VornEngine::SceneObject>>;

// Ids drawn on the offscreen GL context and read back.
class ColorIdPickingTest : public Testing::MeshTest {
 protected:
  bool UsesGlDevice() const override { return true; }

  void SetUp() override {
    MeshTest::SetUp();
    SetScreen(320, 240, 96);
    camera = VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
    camera->Transform()->SetPosition({0, 0, -5});
  }

  // The whole view as a top-left-origin interface rectangle.
  Rect View() const {
    return {0, 0, static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
  }

  VornEngine::Camera* camera = nullptr;
};

TEST_F(ColorIdPickingTest, TheBlackFirstFaceIsPickedAndEmptySpaceGivesNothing) {
  PKMesh* cube = MakeCube();
  const PickedFaces picked = PKUtility::PickFaces(*camera, View(), View(), Objects{cube->SceneObject()}, true);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked.at(cube->PlykitMesh()), (std::set<Plykit::Face*>{cube->PlykitMesh()->Mesh().Faces()[0].get()}));
  EXPECT_TRUE(PKUtility::PickFaces(*camera, {0, 0, 20, 20}, View(), Objects{cube->SceneObject()}, true).empty());
}

TEST_F(ColorIdPickingTest, PickingObjectsFollowARotatedScaledParent) {
  VornEngine::SceneObject* parent = VornEngine::SceneObject::Create("Parent");
  parent->Transform()->SetRotation(VornEngine::Quaternion::Euler(0, 90, 0));
  parent->Transform()->SetLocalScale({1, 1, 0.5f});
  PKMesh* cube = MakeCube();
  cube->Transform()->SetParent(parent->Transform(), false);
  const PickedFaces picked = PKUtility::PickFaces(*camera, View(), View(), Objects{cube->SceneObject()}, true);
  ASSERT_EQ(picked.size(), 1u);
  // The parent turns the cube's +X side towards the camera.
  EXPECT_EQ(picked.at(cube->PlykitMesh()), (std::set<Plykit::Face*>{cube->PlykitMesh()->Mesh().Faces()[5].get()}));
}

TEST_F(ColorIdPickingTest, VerticesBehindTheirOwnMeshAreMaskedAndCoincidentGroupsComeTogether) {
  PKMesh* cube = MakeCube();
  const Plykit::PolyMesh& mesh = cube->PlykitMesh()->Mesh();
  const PickedVertices masked = PKUtility::PickVertices(*camera, View(), View(), Objects{cube->SceneObject()}, true);
  ASSERT_EQ(masked.size(), 1u);
  for (int group : masked.at(cube->PlykitMesh())) EXPECT_LT(mesh.Positions()[mesh.SharedVertices()[group][0]].z, 0);
  EXPECT_EQ(masked.at(cube->PlykitMesh()).size(), 4u);
  const PickedVertices all = PKUtility::PickVertices(*camera, View(), View(), Objects{cube->SceneObject()}, false);
  EXPECT_EQ(all.at(cube->PlykitMesh()).size(), mesh.SharedVertices().size());
}

TEST_F(ColorIdPickingTest, GroupsAgreeingInTruncatedThousandthsArePickedTogether) {
  // 0.5006 rounds to another shared group than 0.5 but truncates to the same thousandths.
  PKMesh* pair = MakeEditable(Quads({{{-1, -1, 0}, {-1, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -1, 0}},
                                     {{0.5006f, 0.5f, 0}, {0.5006f, 2, 0}, {2, 2, 0}, {2, 0.5f, 0}}}),
                              "Pair");
  const Plykit::PolyMesh& mesh = pair->PlykitMesh()->Mesh();
  ASSERT_NE(mesh.SharedLookup()[2], mesh.SharedLookup()[4]);
  const Vector3 corner = camera->WorldToScreenPoint({0.5f, 0.5f, 0});
  const Rect around{corner.x - 3, camera->PixelHeight() - corner.y - 3, 6, 6};
  const PickedVertices picked = PKUtility::PickVertices(*camera, around, View(), Objects{pair->SceneObject()}, true);
  ASSERT_EQ(picked.size(), 1u);
  const std::set<int>& groups = picked.at(pair->PlykitMesh());
  EXPECT_TRUE(groups.count(mesh.SharedLookup()[2]));
  EXPECT_TRUE(groups.count(mesh.SharedLookup()[4]));
}

TEST_F(ColorIdPickingTest, FrontEdgesArePickedAndHiddenOnesAreNot) {
  PKMesh* cube = MakeCube();
  const Plykit::PolyMesh& mesh = cube->PlykitMesh()->Mesh();
  const PickedEdges picked = PKUtility::PickEdges(*camera, View(), View(), Objects{cube->SceneObject()}, true);
  ASSERT_EQ(picked.size(), 1u);
  const auto& edges = picked.at(cube->PlykitMesh());
  // The front outline, each through one of the copies on the faces that share it.
  auto samePlace = [&](const Plykit::Edge& x, const Plykit::Edge& y) {
    const auto& p = mesh.Positions();
    return (p[x.a] == p[y.a] && p[x.b] == p[y.b]) || (p[x.a] == p[y.b] && p[x.b] == p[y.a]);
  };
  for (const Plykit::Edge& edge : mesh.Faces()[0]->Edges())
    EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [&](const Plykit::Edge& e) { return samePlace(e, edge); }))
        << edge.a << "-" << edge.b;
  for (const Plykit::Edge& edge : edges)
    EXPECT_FALSE(mesh.Positions()[edge.a].z > 0 && mesh.Positions()[edge.b].z > 0) << edge.a << "-" << edge.b;
}

// Points and lines lie on the very surface their depth mask draws: the mask hides only what another face of the mesh
// covers. A flat grid seen face on and at a slant, a lone quad, and a turned cube showing three faces (its far corner
// and the three edges that meet there are behind them).
TEST_F(ColorIdPickingTest, WithTheDepthTestExactlyTheVisibleElementsArePicked) {
  struct Case {
    const char* name;
    Plykit::PolyMesh mesh;
    VornEngine::Vector3 turn;  // Euler degrees
    size_t corners, edges;
  };
  auto plane = [](float size, int cuts) {
    return Plykit::ShapeGenerator::Plane(Plykit::PivotLocation::Center, size, size, cuts, cuts, Plykit::Axis::Backward);
  };
  const Case cases[] = {{"grid", plane(3, 2), {0, 0, 0}, 16, 24},
                        {"slanted grid", plane(3, 2), {60, 0, 0}, 16, 24},
                        {"quad", plane(1, 0), {0, 0, 0}, 4, 4},
                        {"turned cube", Plykit::ShapeGenerator::Cube(), {35, 45, 0}, 7, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PKMesh* shown = MakeEditable(c.mesh, c.name);
    shown->Transform()->SetRotation(VornEngine::Quaternion::Euler(c.turn.x, c.turn.y, c.turn.z));
    const Plykit::PolyMesh& mesh = shown->PlykitMesh()->Mesh();
    const Objects objects{shown->SceneObject()};

    const PickedVertices vertices = PKUtility::PickVertices(*camera, View(), View(), objects, true);
    ASSERT_EQ(vertices.size(), 1u);
    EXPECT_EQ(vertices.at(shown->PlykitMesh()).size(), c.corners);

    const PickedEdges edges = PKUtility::PickEdges(*camera, View(), View(), objects, true);
    ASSERT_EQ(edges.size(), 1u);
    std::set<std::pair<int, int>> places;  // an inner edge is picked through either face's copy
    for (const Plykit::Edge& edge : edges.at(shown->PlykitMesh()))
      places.insert(std::minmax(mesh.SharedLookup()[edge.a], mesh.SharedLookup()[edge.b]));
    EXPECT_EQ(places.size(), c.edges);
    VornEngine::Object::DestroyImmediate(shown->SceneObject());
  }
}

// A small rectangle round each face's centre picks that face alone, in every mode: only the pixels under a pick are
// read back, so a window read from the wrong rows or columns picks a neighbour.
TEST_F(ColorIdPickingTest, ASmallRectanglePicksTheFaceUnderIt) {
  PKMesh* shown = MakeEditable(
      Plykit::ShapeGenerator::Plane(Plykit::PivotLocation::Center, 3, 3, 2, 2, Plykit::Axis::Backward), "Grid");
  shown->Transform()->SetPosition({0.7f, -0.4f, 0});
  const Plykit::PolyMesh& mesh = shown->PlykitMesh()->Mesh();
  const Objects objects{shown->SceneObject()};
  const float height = static_cast<float>(camera->PixelHeight());
  for (const auto& face : mesh.Faces()) {
    Vector3 centre = Vector3::zero;
    for (int vertex : face->DistinctIndexes()) centre += mesh.Positions()[static_cast<std::size_t>(vertex)];
    centre = centre / static_cast<float>(face->DistinctIndexes().size());
    const Vector3 screen = camera->WorldToScreenPoint(shown->Transform()->TransformPoint(centre));
    const Rect around{screen.x - 4, height - screen.y - 4, 8, 8};
    const PickedFaces picked = PKUtility::PickFaces(*camera, around, View(), objects, true);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.at(shown->PlykitMesh()), (std::set<Plykit::Face*>{face.get()}));
    EXPECT_TRUE(PKUtility::PickVertices(*camera, around, View(), objects, true).empty()) << "no corner under it";
  }
}

// Only the pixels under a pick are read back from the GPU: a small rectangle at each corner and in the middle of each
// edge of the view picks the one face of a grid larger than the view that lies under it (found by a ray through the
// rectangle's centre), so a block read from the wrong rows or columns, or clipped off at the target's edge, misses.
TEST_F(ColorIdPickingTest, TheFaceUnderARectangleAtEachCornerAndEdgeOfTheTargetIsPicked) {
  // 7 x 7 faces of 2 x 1.6 world units, centred: no corner or edge middle of the view lies near a face's border.
  PKMesh* shown = MakeEditable(
      Plykit::ShapeGenerator::Plane(Plykit::PivotLocation::Center, 14, 11.2f, 6, 6, Plykit::Axis::Backward), "Grid");
  const Plykit::PolyMesh& mesh = shown->PlykitMesh()->Mesh();
  const Objects objects{shown->SceneObject()};
  const auto faceAt = [&](const Vector3& point) -> Plykit::Face* {
    for (const auto& face : mesh.Faces()) {
      Vector3 low = mesh.Positions()[static_cast<std::size_t>(face->DistinctIndexes()[0])], high = low;
      for (int vertex : face->DistinctIndexes()) {
        low = Vector3::Min(low, mesh.Positions()[static_cast<std::size_t>(vertex)]);
        high = Vector3::Max(high, mesh.Positions()[static_cast<std::size_t>(vertex)]);
      }
      if (point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y) return face.get();
    }
    return nullptr;
  };
  const float width = static_cast<float>(camera->PixelWidth()), height = static_cast<float>(camera->PixelHeight());
  constexpr float kSide = 3;
  for (float left : {0.0f, std::floor((width - kSide) / 2), width - kSide}) {
    for (float top : {0.0f, std::floor((height - kSide) / 2), height - kSide}) {
      SCOPED_TRACE(testing::Message() << "at (" << left << ", " << top << ")");
      const Rect around{left, top, kSide, kSide};
      const VornEngine::Ray ray = camera->ScreenPointToRay({left + kSide / 2, height - top - kSide / 2, 0});
      const Vector3 point = ray.GetPoint(-ray.Origin().z / ray.Direction().z);
      Plykit::Face* under = faceAt(point);
      ASSERT_NE(under, nullptr);
      const PickedFaces picked = PKUtility::PickFaces(*camera, around, View(), objects, true);
      ASSERT_EQ(picked.size(), 1u);
      EXPECT_EQ(picked.at(shown->PlykitMesh()), (std::set<Plykit::Face*>{under}));
    }
  }
}

// A pick draws only what its rectangle can show, into a pooled target, from id meshes kept between picks: each
// rectangle must give exactly the faces a whole render by a renderer of its own shows in those pixels, as the mesh
// is first made and after each edit. Before each pick a shifted whole-view pick leaves other ids in every pixel of
// the pooled target, so a pick clearing or drawing short of its rectangle reads them, and a triangle left out that
// reaches the rectangle loses its face. The small faces of a turned grid make most rectangle edges cut triangles.
TEST_F(ColorIdPickingTest, ARectanglePicksExactlyTheFacesAWholeRenderShowsInItsPixels) {
  PKMesh* shown = MakeEditable(
      Plykit::ShapeGenerator::Plane(Plykit::PivotLocation::Center, 3, 3, 11, 11, Plykit::Axis::Backward), "Grid");
  shown->Transform()->SetRotation(VornEngine::Quaternion::Euler(25, 35, 10));
  Plykit::PolyMeshComponent* package = shown->PlykitMesh();
  const Objects objects{shown->SceneObject()};
  const int width = camera->PixelWidth(), height = camera->PixelHeight();
  const auto expected = [&](const Rect& rect) {
    PKSelectionPickerRenderer whole;
    PKSelectionPickerRenderer::FaceMap map;
    VornEngine::Texture2D* texture = whole.RenderSelectionPickerTexture(*camera, {package}, map, width, height);
    const std::vector<VornEngine::Color32> pixels = texture->GetPixels32();
    VornEngine::Object::DestroyImmediate(texture);
    std::set<Plykit::Face*> faces;
    const int x0 = static_cast<int>(rect.x), y0 = height - static_cast<int>(rect.y + rect.height);
    for (int row = y0; row < y0 + static_cast<int>(rect.height); ++row)
      for (int column = x0; column < x0 + static_cast<int>(rect.width); ++column) {
        const std::uint32_t id = PKSelectionPicker::DecodeRGBA(pixels[static_cast<std::size_t>(row * width + column)]);
        if (id < map.size()) faces.insert(map[id].second);
      }
    return faces;
  };
  const auto decoy = [&] {
    const Vector3 at = shown->Transform()->Position();
    shown->Transform()->SetPosition(at + Vector3{0.11f, 0.07f, 0});
    ASSERT_EQ(PKUtility::PickFaces(*camera, View(), View(), objects, true).size(), 1u);
    shown->Transform()->SetPosition(at);
  };
  struct Edit {
    const char* name;
    std::function<void(Plykit::PolyMesh&)> apply;
  };
  const Edit edits[] = {
      {"as made", [](Plykit::PolyMesh&) {}},
      {"a corner face moved over the middle, in front",
       [](Plykit::PolyMesh& m) { Plykit::TranslateVertices(m, m.Faces()[0]->DistinctIndexes(), {1.4f, 1.4f, -0.2f}); }},
      {"a face turned away", [](Plykit::PolyMesh& m) { m.Faces()[60]->Reverse(); }},
      {"faces removed", [](Plykit::PolyMesh& m) { m.RemoveFaces({m.Faces()[70].get(), m.Faces()[71].get()}); }},
  };
  const Rect rects[] = {View(),          {150, 110, 3, 3}, {131, 97, 14, 9}, {171, 103, 1, 30},
                        {120, 124, 40, 1}, {140, 90, 2, 2},  {0, 0, 1, 1},     {width - 5.0f, height - 7.0f, 5, 7}};
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    edit.apply(package->Mesh());
    for (const Rect& rect : rects) {
      SCOPED_TRACE(testing::Message() << "(" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height
                                      << ")");
      decoy();
      const PickedFaces picked = PKUtility::PickFaces(*camera, rect, View(), objects, true);
      const std::set<Plykit::Face*> faces = picked.empty() ? std::set<Plykit::Face*>{} : picked.at(package);
      EXPECT_EQ(faces, expected(rect));
    }
  }
}

// The corners are placed in pairs, the last of an odd count alone: a triangle of three corners reaching a small
// rectangle by its last corner only (the other two and the object's origin lie left of it) is still drawn there.
TEST_F(ColorIdPickingTest, ATriangleReachingTheRectangleByTheLastOfAnOddCountOfCornersIsPicked) {
  Plykit::PolyMesh mesh;
  std::vector<Vector3> positions{{-2, 1, 0}, {-2, -1, 0}, {0.5f, 0, 0}};
  auto groups = Plykit::GroupByPosition(positions);
  Plykit::FaceList faces{Plykit::Face::CreateDefault({0, 2, 1})};
  mesh.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(groups));
  mesh.Refresh();
  PKMesh* wedge = MakeEditable(std::move(mesh), "Wedge");
  const Vector3 tip = camera->WorldToScreenPoint({0.5f, 0, 0});
  const Rect nearTip{tip.x - 4, camera->PixelHeight() - tip.y - 3, 6, 6};
  const PickedFaces picked = PKUtility::PickFaces(*camera, nearTip, View(), Objects{wedge->SceneObject()}, true);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked.at(wedge->PlykitMesh()).size(), 1u);
}

// The picks draw through one camera of their own, kept between them: a template, so neither the scene's cameras,
// nor a search of the scene by type or by name, nor the scene's roots show it, and each pick draws with the settings
// of the camera it is given (here a half-width viewport, then the whole view again).
TEST_F(ColorIdPickingTest, ThePickingCameraIsKeptOutOfEverySceneWideSearch) {
  PKMesh* cube = MakeCube();
  const Objects objects{cube->SceneObject()};
  const std::vector<VornEngine::Camera*> cameras = VornEngine::Camera::AllCameras();
  const std::size_t inMemory = VornEngine::FindAllIncludingTemplates<VornEngine::Camera>().size();
  const auto expectUnseen = [&] {
    EXPECT_EQ(VornEngine::Camera::AllCameras(), cameras);
    EXPECT_EQ(VornEngine::FindAll<VornEngine::Camera>(true), cameras);
    EXPECT_EQ(VornEngine::SceneObject::Find("PKSelectionPicker Camera"), nullptr);
    for (VornEngine::SceneObject* root : cube->SceneObject()->Scene().RootObjects())
      EXPECT_TRUE(root->GetComponentsInChildren<VornEngine::Camera>(true).empty() || root == camera->SceneObject())
          << root->Name();
  };
  ASSERT_EQ(PKUtility::PickFaces(*camera, View(), View(), objects, true).size(), 1u);
  expectUnseen();
  const std::size_t kept = VornEngine::FindAllIncludingTemplates<VornEngine::Camera>().size();
  EXPECT_EQ(kept, inMemory + 1) << "one camera made for the picks";

  camera->SetRect({0.5f, 0, 0.5f, 1});
  const float half = camera->PixelRect().x;
  const Rect screen{0, 0, 2 * half, static_cast<float>(camera->PixelHeight())};
  EXPECT_TRUE(PKUtility::PickFaces(*camera, {0, 0, half - 1, screen.height}, screen, objects, true).empty());
  camera->SetRect({0, 0, 1, 1});
  EXPECT_EQ(PKUtility::PickVertices(*camera, View(), View(), objects, true).at(cube->PlykitMesh()).size(), 4u);
  EXPECT_EQ(PKUtility::PickFaces(*camera, View(), View(), objects, true).size(), 1u);
  expectUnseen();
  EXPECT_EQ(VornEngine::FindAllIncludingTemplates<VornEngine::Camera>().size(), kept) << "and kept";
}

// A rectangle left of the viewport reaches past the texture's left edge: it is clipped there, not shifted over the
// view.
TEST_F(ColorIdPickingTest, AnOffsetViewportKeepsTheRectangleOnTheMesh) {
  camera->SetRect({0.5f, 0, 0.5f, 1});
  PKMesh* cube = MakeCube();
  // The right half of the screen shows the whole view; the left half shows nothing of it.
  const float half = camera->PixelRect().x;
  const Rect right{half, 0, camera->PixelRect().width, static_cast<float>(camera->PixelHeight())};
  const Rect left{0, 0, half - 1, static_cast<float>(camera->PixelHeight())};
  const Rect screen{0, 0, 2 * half, static_cast<float>(camera->PixelHeight())};
  EXPECT_EQ(PKUtility::PickFaces(*camera, right, screen, Objects{cube->SceneObject()}, true).size(), 1u);
  EXPECT_TRUE(PKUtility::PickFaces(*camera, left, screen, Objects{cube->SceneObject()}, true).empty());
}

// A rectangle running below the view keeps only its part on the view, which here is empty: moved up to fit whole, it
// would cover the cube.
TEST_F(ColorIdPickingTest, ARectanglePastTheBottomEdgeIsClippedNotMovedUp) {
  PKMesh* cube = MakeCube();
  const float height = static_cast<float>(camera->PixelHeight());
  const Rect belowTheCube{0, height - 40, static_cast<float>(camera->PixelWidth()), height};
  EXPECT_TRUE(PKUtility::PickFaces(*camera, belowTheCube, View(), Objects{cube->SceneObject()}, true).empty());
  EXPECT_TRUE(PKUtility::PickVertices(*camera, belowTheCube, View(), Objects{cube->SceneObject()}, true).empty());
}

TEST_F(ColorIdPickingTest, ProjectionPicksSkipUnselectableMeshesAndNeedBothEnds) {
  PKMesh* cube = MakeCube();
  PKMesh* hidden = MakeCube("Hidden");
  hidden->PlykitMesh()->Mesh().selectable = false;
  const std::vector<Plykit::PolyMeshComponent*> meshes = {cube->PlykitMesh(), hidden->PlykitMesh()};
  const PickedVertices vertices =
      PKSelectionPicker::PickVerticesInRect(*camera, View(), View(), meshes, {false, true}, 1);
  EXPECT_EQ(vertices.size(), 1u);
  EXPECT_EQ(vertices.at(cube->PlykitMesh()).size(), 8u);

  // Complete mode: only edges with both ends inside; with the depth test the hidden back edges drop out.
  const PickedEdges all = PKSelectionPicker::PickEdgesInRect(*camera, View(), View(), meshes, {false, false}, 1);
  EXPECT_EQ(all.at(cube->PlykitMesh()).size(), 24u);
  const PickedEdges visible = PKSelectionPicker::PickEdgesInRect(*camera, View(), View(), meshes, {true, false}, 1);
  EXPECT_LT(visible.at(cube->PlykitMesh()).size(), 24u);
  const Vector3 corner = camera->WorldToScreenPoint({0.5f, 0.5f, -0.5f});
  const Rect aroundCorner{corner.x - 2, camera->PixelHeight() - corner.y - 2, 4, 4};
  const PickedEdges none = PKSelectionPicker::PickEdgesInRect(*camera, aroundCorner, View(), meshes, {false, false}, 1);
  EXPECT_TRUE(none.at(cube->PlykitMesh()).empty());
}

TEST_F(ColorIdPickingTest, WithoutTheDepthTestFacesComeFromThePackagesRectanglePick) {
  PKMesh* cube = MakeCube();
  const PickedFaces picked = PKUtility::PickFaces(*camera, View(), View(), Objects{cube->SceneObject()}, false);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked.at(cube->PlykitMesh()).size(), 6u);  // hidden faces too
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
