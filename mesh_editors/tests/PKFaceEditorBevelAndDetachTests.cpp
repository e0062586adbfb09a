#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "mesh_editors/tests/ElementEditorTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/plykit/ShapeGenerator.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::PolyMeshComponent;
using VornEngine::SceneObject;

class PKFaceEditorBevelAndDetachTest : public Fixtures::FaceEditorTest {
 protected:
  void SetUp() override {
    Fixtures::FaceEditorTest::SetUp();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    ASSERT_NE(editor, nullptr);
  }
  std::vector<int> SelectedNow(const PolyMeshComponent& mesh) {
    std::vector<int> faces = Overlay().GetFaces(mesh);
    std::sort(faces.begin(), faces.end());
    return faces;
  }
  // Whether the drawn highlight holds the index lists of exactly the mesh's selected faces.
  bool HighlightCoversTheSelection(const PolyMeshComponent& mesh) {
    std::size_t corners = 0;
    for (int face : Overlay().GetFaces(mesh)) corners += mesh.Mesh().Faces()[face]->Indexes().size();
    return Overlay().HighlightMesh()->Triangles().size() == corners;
  }
  static PolyMeshComponent* MeshNamed(const std::string& name) {
    SceneObject* object = SceneObject::Find(name);
    return object ? object->GetComponent<PolyMeshComponent>() : nullptr;
  }

  QvCommon::IQvE* editor = nullptr;
};

// The bevel of a cube's front face: the four bridges along its edges join the face, which keeps its index.
TEST_F(PKFaceEditorBevelAndDetachTest, BevelAndInsetSelectTheFaceWithItsBridges) {
  const std::vector<std::pair<std::string, std::function<void(IMeshEditor&)>>> commands = {
      {"Bevel", [](IMeshEditor& e) { e.Bevel(0.1f); }}, {"Inset", [](IMeshEditor& e) { e.Inset(0.1f); }}};
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
    Overlay().Add(*cube, 0);
    command(Editor());
    EXPECT_EQ(cube->Mesh().FaceCount(), 10);
    EXPECT_EQ(SelectedNow(*cube), (std::vector<int>{0, 6, 7, 8, 9}));
    EXPECT_TRUE(HighlightCoversTheSelection(*cube));  // the batch was closed
    Editor().SelectNone();
    VornEngine::Object::DestroyImmediate(cube->SceneObject());
  }
}

// On a grid the bevel of the middle face rebuilds the four corner cells, which it appends and deletes from the
// front of the list: the middle face moves down from index 4, and the top cell moves to it. The middle face stays
// selected with everything the bevel made; no other old face is.
TEST_F(PKFaceEditorBevelAndDetachTest, BevelSelectsTheBevelledFaceWhereverItMovesAndWhatTheBevelMade) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 3));
  const Plykit::FaceList old = grid->Mesh().Faces();
  Overlay().Add(*grid, 4);
  Editor().Bevel(0.1f);
  const Plykit::FaceList& faces = grid->Mesh().Faces();
  std::vector<int> expected;
  for (int i = 0; i < static_cast<int>(faces.size()); ++i)
    if (faces[i] == old[4] || std::find(old.begin(), old.end(), faces[i]) == old.end()) expected.push_back(i);
  EXPECT_GT(expected.size(), 1u);
  // Some face the selection holds sits where another face was: only a selection found by the faces is right.
  ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [&](int i) {
    return i < static_cast<int>(old.size()) && faces[static_cast<size_t>(i)] != old[static_cast<size_t>(i)];
  }));
  EXPECT_EQ(SelectedNow(*grid), expected);
}

TEST_F(PKFaceEditorBevelAndDetachTest, DetachedFacesBecomeANamedObjectWhoseCreationUndoes) {
  SceneObject* parent = SceneObject::Create("Parent");
  PolyMeshComponent* row = Editable(Fixtures::Grid(3, 1), {}, "Row");
  row->Transform()->SetParent(parent->Transform(), false);
  row->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
  Overlay().Add(*row, 0);
  Overlay().Add(*row, 2);

  editor->Undo()->BeginRecord();  // as the tool runs every command
  Editor().DetachFaces(*editor);
  editor->Undo()->EndRecord();
  PolyMeshComponent* detached = MeshNamed("Row Detached");
  ASSERT_NE(detached, nullptr);
  EXPECT_EQ(detached->Transform()->Parent(), parent->Transform());
  EXPECT_EQ(detached->Mesh().FaceCount(), 2);
  EXPECT_EQ(row->Mesh().FaceCount(), 1);
  EXPECT_NE(detached->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh(),
            row->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh());
  EXPECT_EQ(Overlay().MeshesCount(), 1);
  EXPECT_EQ(SelectedNow(*detached), (std::vector<int>{0, 1}));
  Tick();  // the source's wire and the one copied along with the object are gone
  EXPECT_EQ(row->SceneObject()->GetComponentsInChildren<PKEdgeShower>().size(), 0u);
  EXPECT_EQ(detached->SceneObject()->GetComponentsInChildren<PKEdgeShower>().size(), 1u);

  Editor().ClearSelection();  // a tap reaches the copy through a collider of its own shape
  EXPECT_NE(Editor().Select(camera, ScreenOf({0.3f, 0.6f, 0}), false, false, true), nullptr);
  EXPECT_TRUE(Overlay().IsSelected(*detached, 0));

  const VornEngine::Ref<SceneObject> copy = detached->SceneObject();
  editor->Undo()->Undo();
  EXPECT_FALSE(copy && copy->ActiveSelf());
  editor->Undo()->Redo();
  EXPECT_TRUE(copy && copy->ActiveSelf());
}

// The package mesh's arrays as compared bit for bit: positions, UVs, normals, the faces' indexes and the shared
// groups as a sorted partition (their numbers follow no order).
std::vector<std::vector<unsigned char>> FaceDeleteUndoBits(const Plykit::PolyMesh& mesh) {
  std::vector<std::vector<unsigned char>> bits;
  const auto add = [&](const auto& values) {
    const auto* raw = reinterpret_cast<const unsigned char*>(values.data());
    bits.emplace_back(raw, raw + values.size() * sizeof(values[0]));
  };
  add(mesh.Positions());
  add(mesh.Textures());
  add(mesh.Normals());
  for (const auto& face : mesh.Faces()) add(face->Indexes());
  std::vector<std::vector<int>> groups = mesh.SharedVertices();
  std::sort(groups.begin(), groups.end());
  for (const auto& group : groups) add(group);
  return bits;
}

// Deleting faces of a mesh that has lived through an extrusion, undone and redone through the editor's states (as
// the tool records every command), gives the mesh from before and the one the delete left, bit for bit.
TEST_F(PKFaceEditorBevelAndDetachTest, ADeleteOnALivedInMeshUndoesAndRedoesBitForBit) {
  PolyMeshComponent* grid = Editable(Fixtures::Grid(4, 4), {}, "Lived in");
  Overlay().Add(*grid, 5);
  Editor().Extrude(0.5f);
  Editor().ClearSelection();
  for (int face : {0, 1, 6, grid->Mesh().FaceCount() - 1}) Overlay().Add(*grid, face);
  const auto before = FaceDeleteUndoBits(grid->Mesh());
  const std::shared_ptr<MeshEditorState> beforeState = Editor().GetState(true);

  Editor().Delete();
  const auto deleted = FaceDeleteUndoBits(grid->Mesh());
  const std::shared_ptr<MeshEditorState> deletedState = Editor().GetState(true);
  ASSERT_NE(deleted, before);
  Editor().SetState(beforeState);
  EXPECT_EQ(FaceDeleteUndoBits(grid->Mesh()), before);
  Editor().SetState(deletedState);
  EXPECT_EQ(FaceDeleteUndoBits(grid->Mesh()), deleted);
}

TEST_F(PKFaceEditorBevelAndDetachTest, DetachSplitsEachMeshButLeavesMeshesWithAllOrNoFacesSelected) {
  PolyMeshComponent* a = Editable(Fixtures::Grid(2, 1), {-4, 0, 0}, "A");
  PolyMeshComponent* b = Editable(Fixtures::Grid(2, 1), {-1, 0, 0}, "B");
  PolyMeshComponent* whole = Editable(Fixtures::Grid(1, 1), {2, 0, 0}, "Whole");
  PolyMeshComponent* emptied = Editable(Fixtures::Grid(2, 1), {4, 0, 0}, "Emptied");
  Overlay().Add(*a, 1);
  Overlay().Add(*b, 0);
  Overlay().Add(*whole, 0);
  Overlay().Add(*emptied, 0);
  Overlay().Remove(*emptied, 0);  // still listed, with no face

  Editor().DetachFaces(*editor);
  ASSERT_NE(MeshNamed("A Detached"), nullptr);
  ASSERT_NE(MeshNamed("B Detached"), nullptr);
  EXPECT_EQ(MeshNamed("Whole Detached"), nullptr);
  EXPECT_EQ(MeshNamed("Emptied Detached"), nullptr);
  EXPECT_EQ(a->Mesh().FaceCount(), 1);
  EXPECT_EQ(whole->Mesh().FaceCount(), 1);
  EXPECT_EQ(emptied->Mesh().FaceCount(), 2);
  EXPECT_TRUE(Overlay().IsSelected(*whole, 0));
  EXPECT_EQ(Overlay().FacesCount(), 3);  // both copies' single faces and the untouched whole mesh
}

TEST_F(PKFaceEditorBevelAndDetachTest, NeitherNoSelectedMeshNorAStaleIndexLeavesTheBatchOpen) {
  PolyMeshComponent* cube = Editable(Plykit::ShapeGenerator::Cube());
  Editor().Bevel(0.1f);
  Editor().DetachFaces(*editor);
  EXPECT_EQ(cube->Mesh().FaceCount(), 6);
  Overlay().Add(*cube, 0);
  EXPECT_TRUE(HighlightCoversTheSelection(*cube));

  Overlay().Add(*cube, 5);
  Editor().Delete();  // face 5 is gone, its index stays selected
  EXPECT_THROW(Editor().DetachFaces(*editor), VornEngine::ArgumentOutOfRangeException);
  EXPECT_EQ(SceneObject::Find("Mesh Detached"), nullptr);
  Overlay().Add(*cube, 1);
  EXPECT_EQ(Overlay().HighlightMesh()->Triangles().size(), 18u);  // three quads, the stale one among them
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
