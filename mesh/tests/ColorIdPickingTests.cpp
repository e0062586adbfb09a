#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mesh/PKSelectionPicker.h"
#include "mesh/PKSelectionPickerRenderer.h"
#include "mesh/PKUtility.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"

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
