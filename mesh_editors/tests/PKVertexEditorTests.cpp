#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mesh_editors/tests/ElementEditorTest.h"
#include "platform/graphics/Renderer.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::PolyMeshComponent;
using VornEngine::Quaternion;
using VornEngine::Vector3;

class PKVertexEditorTest : public Fixtures::VertexEditorTest {
 protected:
  IMeshEditor::Selection Tap(Vector3 world, bool shift = false) {
    return Editor().Select(camera, ScreenOf(world), shift, false, true);
  }
  static std::vector<int> Listed(const MeshSelection::IndexMap& map, const PolyMeshComponent* mesh) {
    const auto* list = map.Find(mesh->SceneObject());
    return list ? **list : std::vector<int>{-99};
  }
  static std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  static std::vector<int> Group(const PolyMeshComponent& mesh, int vertex) {
    return Plykit::Coincident(mesh.Mesh(), std::vector<int>{vertex});
  }
  // The cube's vertex at the local position.
  static int VertexAt(const PolyMeshComponent& mesh, Vector3 position) {
    const auto& positions = mesh.Mesh().Positions();
    for (int i = 0; i < static_cast<int>(positions.size()); ++i)
      if ((positions[static_cast<std::size_t>(i)] - position).Magnitude() < 1e-5f) return i;
    return -1;
  }
};

TEST_F(PKVertexEditorTest, TapsTakeWholeGroupsToggleWithShiftAndReduceToTheTappedPosition) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  const std::vector<int> a = Group(*cube, VertexAt(*cube, {-0.5f, -0.5f, -0.5f}));
  const std::vector<int> b = Group(*cube, VertexAt(*cube, {0.5f, -0.5f, -0.5f}));
  ASSERT_EQ(a.size(), 3u);

  auto first = Tap({-0.48f, -0.48f, -0.5f});  // a seam corner: its three vertices
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Sorted(Listed(first->SelectedIndices, cube)), a);
  EXPECT_TRUE(first->UnselectedIndices.empty());
  ExpectNear(Editor().Position(), {-0.5f, -0.5f, -0.5f});

  auto added = Tap({0.48f, -0.48f, -0.5f}, true);
  EXPECT_EQ(Sorted(Listed(added->SelectedIndices, cube)), b);
  EXPECT_EQ(Overlay().VerticesCount(), 6);

  // Tapping a selected corner without shift: the rest goes, the tapped vertex itself is not listed as gone.
  auto reduced = Tap({-0.48f, -0.48f, -0.5f});
  ASSERT_NE(reduced, nullptr);
  const int v = Listed(reduced->SelectedIndices, cube).front();
  EXPECT_EQ(Sorted(Listed(reduced->SelectedIndices, cube)), a);
  EXPECT_EQ(Listed(reduced->UnselectedIndices, cube).size(), 5u);
  const auto gone = Listed(reduced->UnselectedIndices, cube);
  EXPECT_EQ(std::count(gone.begin(), gone.end(), v), 0);
  EXPECT_EQ(Overlay().VerticesCount(), 3);

  auto removed = Tap({-0.48f, -0.48f, -0.5f}, true);
  EXPECT_EQ(Sorted(Listed(removed->UnselectedIndices, cube)), a);
  EXPECT_FALSE(Editor().HasSelection());
}

TEST_F(PKVertexEditorTest, ANearMissReachesThroughTheRingAndNothingInReachKeepsTheSelection) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  const Vector3 corner = ScreenOf({-0.5f, -0.5f, -0.5f});
  // 20 pixels below the cube: the pointer ray misses, the first ring offset (24 pixels up) hits.
  auto picked = Editor().Select(camera, corner - Vector3(0, 20, 0), false, false, true);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(Sorted(Listed(picked->SelectedIndices, cube)), Group(*cube, VertexAt(*cube, {-0.5f, -0.5f, -0.5f})));

  EXPECT_EQ(Editor().Select(camera, ScreenOf({5, 5, 0}), false, false, true), nullptr);
  EXPECT_EQ(Overlay().VerticesCount(), 3);
}

TEST_F(PKVertexEditorTest, BoxModesCombineThePickedPositionsWithTheSelection) {
  // Bottom row of a 4 × 1 grid: positions x = 0 … 4; x = 1 and 2 selected beforehand.
  struct Row {
    MeshEditorSelectionMode mode;
    std::vector<int> selectedAfter;
    std::size_t listedSelected, listedUnselected;
  };
  const std::vector<Row> rows = {
      {MeshEditorSelectionMode::Add, {0, 3, 4, 7, 8, 11, 12, 15}, 4, 0},
      {MeshEditorSelectionMode::Substract, {}, 0, 4},
      {MeshEditorSelectionMode::Difference, {0, 11, 12, 15}, 4, 4},
      {static_cast<MeshEditorSelectionMode>(7), {3, 4, 7, 8}, 0, 0},
  };
  const VornEngine::Rect screen{0, 0, 1280, 720};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.mode));
    PolyMeshComponent* grid = Editable(Fixtures::Grid(4, 1), {-2, 0, 0});
    Overlay().Add(*grid, std::vector<int>{3, 4, 7, 8});
    const float y = 720 - ScreenOf({0, 0, 0}).y;
    auto record = Editor().Select(camera, VornEngine::Rect{0, y - 20, 1280, 40}, screen,
                                  {grid->SceneObject()}, false, row.mode);
    ASSERT_NE(record, nullptr);
    const auto* selected = Overlay().GetVertices(*grid);
    EXPECT_EQ(Sorted(selected ? *selected : std::vector<int>{}), row.selectedAfter);
    const auto* in = record->SelectedIndices.Find(grid->SceneObject());
    const auto* out = record->UnselectedIndices.Find(grid->SceneObject());
    EXPECT_EQ(in ? (*in)->size() : 0, row.listedSelected);
    EXPECT_EQ(out ? (*out)->size() : 0, row.listedUnselected);
    Overlay().Clear();
    VornEngine::Object::DestroyImmediate(grid->SceneObject());
  }
  PolyMeshComponent* far = Editable(Fixtures::Grid(1, 1), {-2, 0, 0});
  EXPECT_EQ(Editor().Select(camera, VornEngine::Rect{0, 0, 10, 10}, screen, {far->SceneObject()}, false,
                            MeshEditorSelectionMode::Add),
            nullptr);
}

TEST_F(PKVertexEditorTest, MaterialSelectAddsOnlyNewVerticesAndUnselectOnlySelectedOnes) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  const VornEngine::Material* material = cube->Renderer()->SharedMaterial();
  Tap({-0.48f, -0.48f, -0.5f});
  auto selected = Editor().Select(material);
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(Listed(selected->SelectedIndices, cube).size(), 21u);
  EXPECT_EQ(Overlay().VerticesCount(), 24);
  EXPECT_EQ(Editor().Select(material), nullptr);

  auto unselected = Editor().Unselect(material);
  ASSERT_NE(unselected, nullptr);
  EXPECT_EQ(Listed(unselected->UnselectedIndices, cube).size(), 24u);
  EXPECT_FALSE(Editor().HasSelection());
  EXPECT_EQ(Editor().Unselect(material), nullptr);
}

TEST_F(PKVertexEditorTest, RecordsRoundTripWithEmptyEntriesAndSkipWhatAMeshDoesNotHave) {
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1));
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube(), {3, 0, 0});
  EXPECT_EQ(Editor().GetSelection(), nullptr);
  EXPECT_EQ(Editor().ClearSelection(), nullptr);
  Overlay().Add(*quad, std::vector<int>{});
  Overlay().Add(*cube, std::vector<int>{5, 0});

  auto read = Editor().GetSelection();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(Listed(read->SelectedIndices, quad), std::vector<int>{});
  EXPECT_EQ(Listed(read->SelectedIndices, cube), (std::vector<int>{5, 0}));
  auto cleared = Editor().ClearSelection();
  ASSERT_NE(cleared, nullptr);
  EXPECT_EQ(Listed(cleared->UnselectedIndices, cube), (std::vector<int>{5, 0}));
  EXPECT_TRUE(cleared->SelectedIndices.empty());
  EXPECT_EQ(Editor().GetSelection(), nullptr);

  Editor().SetSelection(read);
  EXPECT_EQ(Overlay().MeshesCount(), 2);
  EXPECT_EQ(*Overlay().GetVertices(*cube), (std::vector<int>{5, 0}));
  EXPECT_EQ(Overlay().LastMesh(), cube);

  // An undo's record may name vertices a deletion took away: they are skipped, never drawn.
  auto stale = std::make_shared<MeshSelection>();
  stale->SelectedIndices.Set(quad->SceneObject(), std::make_shared<std::vector<int>>(std::vector<int>{2, 40, -3}));
  Editor().SetSelection(stale);
  EXPECT_EQ(*Overlay().GetVertices(*quad), std::vector<int>{2});
  Editor().SetSelection(nullptr);
  EXPECT_FALSE(Editor().HasSelection());
}

TEST_F(PKVertexEditorTest, HandlesFollowTheModes) {
  PolyMeshComponent* quad = Editable(Fixtures::Grid(1, 1), {1, 0, 0});
  PolyMeshComponent* other = Editable(Fixtures::Grid(1, 1), {4, 0, 0});
  quad->Transform()->SetRotation(Quaternion::Euler(0, 40, 0));
  EXPECT_EQ(Editor().Rotation(), Quaternion::identity);
  EXPECT_EQ(Editor().Normal(), Vector3::forward);
  EXPECT_EQ(Editor().Target(), nullptr);

  Overlay().Add(*quad, std::vector<int>{0, 1, 2, 3});
  EXPECT_EQ(Editor().Target(), quad->SceneObject());
  ExpectNear(Editor().Normal(), quad->Transform()->TransformDirection(Vector3::forward));
  EXPECT_EQ(Editor().Rotation(), quad->HandleRotation(quad->Mesh().Faces()[0]->DistinctIndexes()));
  Editor().SetCenterMode(true);
  EXPECT_EQ(Editor().Rotation(), quad->Transform()->Rotation());
  ExpectNear(Editor().Position(), quad->Transform()->TransformPoint({0.5f, 0.5f, 0}));
  Editor().SetGlobalMode(true);
  EXPECT_EQ(Editor().Rotation(), Quaternion::identity);
  EXPECT_EQ(Editor().Normal(), Vector3::forward);
  Editor().SetGlobalMode(false);

  // Centre mode over two meshes: no common orientation.
  Overlay().Add(*other, std::vector<int>{0});
  EXPECT_EQ(Editor().Rotation(), Quaternion::identity);
  // Off centre mode, a lone vertex orients by itself.
  Editor().SetCenterMode(false);
  EXPECT_EQ(Editor().Rotation(), other->HandleRotation({0}));
  Overlay().Clear();

  // Bounds leave the rotation out; a single vertex has none.
  EXPECT_EQ(Editor().GetBounds(), Vector3::zero);
  Overlay().Add(*other, std::vector<int>{0});
  EXPECT_EQ(Editor().GetBounds(), Vector3::zero);
  other->Transform()->SetLocalScale({2, 3, 1});
  Overlay().Add(*other, std::vector<int>{2});
  ExpectNear(Editor().GetBounds(), {2, 3, 0});
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
