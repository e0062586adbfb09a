/*
 * Runs the face editor's commands on small flat grids and checks the face count, the selected
 * indexes and, where it matters, the geometry. Each case selects faces through the overlay, calls
 * the command on the editor and reads the result back from the mesh and the overlay. The selection
 * is held as face indexes per mesh, so the expected values also fix which index a command gives to
 * a changed or new face.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mesh_editors/tests/ElementEditorTest.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::PolyMeshComponent;
using VornEngine::Vector3;

using PKFaceEditorCommandTest = Fixtures::FaceEditorTest;

// A 3 × 3 grid with the centre face (4) selected; each command's face count and selection afterwards.
TEST_F(PKFaceEditorCommandTest, ModellingCommandsChangeTheMeshAndTheSelectionAsTheirRowsSay) {
  struct Row {
    std::string name;
    std::function<void(IMeshEditor&)> command;
    int faces;
    std::vector<int> selected;
  };
  // Extruding adds a side for each of the four edges, 9 + 4 = 13, even at distance 0. Subdividing
  // turns one face into four, 9 - 1 + 4 = 12: one piece keeps index 4 and the others are appended
  // as 9 to 11. After Delete, index 4 is still selected and refers to one of the eight faces left.
  // One step of growth takes the neighbours across edges, not the diagonal ones.
  const std::vector<Row> rows = {
      {"ExtrudeInPlace", [](IMeshEditor& e) { e.OverrideExtrude(0); }, 13, {4}},
      {"Extrude", [](IMeshEditor& e) { e.Extrude(1); }, 13, {4}},
      {"Subdivide", [](IMeshEditor& e) { e.Subdivide(); }, 12, {4, 9, 10, 11}},
      {"Triangulate", [](IMeshEditor& e) { e.TriangulateFaces(); }, 10, {4, 9}},
      {"Delete", [](IMeshEditor& e) { e.Delete(); }, 8, {4}},
      {"GrowOneStep", [](IMeshEditor& e) { e.GrowSelectionFaces(true, false, 0); }, 9, {4, 1, 3, 5, 7}},
      {"GrowFlood", [](IMeshEditor& e) { e.GrowSelectionFaces(false, false, 0); }, 9, {4, 0, 1, 2, 3, 5, 6, 7, 8}},
      {"Shrink", [](IMeshEditor& e) { e.ShrinkSelection(); }, 9, {}},
      {"Invert", [](IMeshEditor& e) { e.InvertSelection(); }, 9, {0, 1, 2, 3, 5, 6, 7, 8}},
      {"AllConnected", [](IMeshEditor& e) { e.SelectAllConnected(); }, 9, {4, 0, 1, 2, 3, 5, 6, 7, 8}},
      {"FaceLoop", [](IMeshEditor& e) { e.SelectFaceLoop(); }, 9, {3, 4, 5}},
      {"FaceRing", [](IMeshEditor& e) { e.SelectFaceRing(); }, 9, {1, 4, 7}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PolyMeshComponent* grid = Editable(Fixtures::Grid(3, 3));
    Overlay().Add(*grid, 4);
    // Taken before the command, since an extrusion moves this face while leaving it at index 4.
    const Vector3 capBefore = Plykit::FaceCenter(grid->Mesh(), *grid->Mesh().Faces()[4]);
    row.command(Editor());
    EXPECT_EQ(grid->Mesh().FaceCount(), row.faces);
    std::vector<int> selected = Overlay().GetFaces(*grid);
    std::vector<int> expected = row.selected;
    std::sort(selected.begin(), selected.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(selected, expected);
    if (row.name == "Extrude") {
      // The grid lies in a plane of constant z, so the cap moves along z alone; the absolute value
      // accepts either direction.
      EXPECT_FLOAT_EQ(std::abs(Plykit::FaceCenter(grid->Mesh(), *grid->Mesh().Faces()[4]).z - capBefore.z), 1.0f);
    }
    // Each row starts from a new grid, so the selection is emptied before its mesh is destroyed.
    Editor().SelectNone();
    EXPECT_FALSE(Editor().HasSelection());
    VornEngine::Object::DestroyImmediate(grid->SceneObject());
  }
}

TEST_F(PKFaceEditorCommandTest, MergingTwoFacesSelectsTheOneLeft) {
  PolyMeshComponent* row = Editable(Fixtures::Grid(3, 1));
  Overlay().Add(*row, 0);
  Overlay().Add(*row, 1);
  Editor().Merge();
  // The two merged faces become one beside the untouched third: 3 - 2 + 1 = 2.
  EXPECT_EQ(row->Mesh().FaceCount(), 2);
  EXPECT_EQ(Overlay().FacesCount(), 1);
}

TEST_F(PKFaceEditorCommandTest, FlippingReversesOnlyTheSelectedFaces) {
  PolyMeshComponent* row = Editable(Fixtures::Grid(2, 1));
  Overlay().Add(*row, 1);
  const Vector3 before = Plykit::FaceNormal(row->Mesh(), *row->Mesh().Faces()[1]);
  Editor().FlipNormalFaces();
  EXPECT_EQ(Plykit::FaceNormal(row->Mesh(), *row->Mesh().Faces()[1]), -before);
  // Both quads lie in one plane and started with the same normal, so the value saved from face 1
  // also serves for face 0.
  EXPECT_EQ(Plykit::FaceNormal(row->Mesh(), *row->Mesh().Faces()[0]), before);
  Overlay().Add(*row, 0);
  Editor().ConformNormals();  // one winding for the connected part: the one most faces had, or the first face's
  EXPECT_EQ(Plykit::FaceNormal(row->Mesh(), *row->Mesh().Faces()[1]),
            Plykit::FaceNormal(row->Mesh(), *row->Mesh().Faces()[0]));
}

TEST_F(PKFaceEditorCommandTest, WholeMeshQueriesAndStepsStayOnTheSelectedMeshes) {
  // With nothing selected the answer is false, not true for want of a counterexample.
  EXPECT_FALSE(Editor().HasAllConnectedSelected());
  Editor().SelectAllConnected();  // no selected mesh: nothing happens
  PolyMeshComponent* a = Editable(Fixtures::Grid(2, 1), {-3, 0, 0});
  PolyMeshComponent* b = Editable(Fixtures::Grid(2, 1), {1, 0, 0});
  Editable(Fixtures::Grid(2, 1), {5, 0, 0}, "Untouched");
  Overlay().Add(*a, 0);
  Overlay().Add(*b, 0);
  Overlay().Add(*b, 1);
  EXPECT_FALSE(Editor().HasAllConnectedSelected());
  // Mesh a goes from {0} to {1}, and b from {0, 1} to nothing while still counting as one of the
  // two meshes.
  Editor().InvertSelection();
  EXPECT_EQ(Overlay().GetFaces(*a), std::vector<int>{1});
  EXPECT_TRUE(Overlay().GetFaces(*b).empty());
  EXPECT_EQ(Overlay().MeshesCount(), 2);
  Editor().SelectAllConnected();  // b's faces all went one at a time, but it is still listed
  EXPECT_EQ(Overlay().GetFaces(*b), (std::vector<int>{0, 1}));
  // True although the third mesh has no face selected: only listed meshes are asked.
  EXPECT_TRUE(Editor().HasAllConnectedSelected());
}

TEST_F(PKFaceEditorCommandTest, SelectingAutomaticUVsCoversEveryFormerlySelectedMesh) {
  PolyMeshComponent* a = Editable(Fixtures::Grid(2, 1), {-3, 0, 0});
  PolyMeshComponent* b = Editable(Fixtures::Grid(2, 1), {1, 0, 0});
  a->Mesh().Faces()[0]->SetManualUV(true);
  Overlay().Add(*a, 0);
  Overlay().Add(*b, 1);
  // The old selection is replaced, not extended: a loses face 0, which has manual UVs, and gains
  // face 1, while b gains face 0 beside face 1.
  Editor().SelectAutoUVs();
  EXPECT_EQ(Overlay().GetFaces(*a), std::vector<int>{1});
  EXPECT_EQ(Overlay().GetFaces(*b), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
