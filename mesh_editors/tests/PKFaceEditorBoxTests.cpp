/*
 * Drives box selection of faces through the editor's Select and checks both of its results: the
 * record it returns and the selection left in the overlay. World points are projected to the
 * screen and made into a thin rectangle, which is applied in one of the selection modes to an
 * explicit list of objects. The record holds only the faces whose state changed, apart from the
 * selection as a whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mesh_editors/tests/ElementEditorTest.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::PolyMeshComponent;
using VornEngine::Rect;
using VornEngine::Vector3;

// Boxes drawn without the depth test: the package's projection pick, which needs no picture.
class PKFaceEditorBoxTest : public Fixtures::FaceEditorTest {
 protected:
  // A thin interface rectangle (top-left origin) from one world point to another.
  IMeshEditor::Selection Box(Vector3 from, Vector3 to, MeshEditorSelectionMode mode,
                             const std::vector<VornEngine::SceneObject*>& objects) {
    const Vector3 a = ScreenOf(from), b = ScreenOf(to);
    // Screen y grows upwards and interface y downwards, so y is subtracted from the 720 pixel
    // height and the larger screen y becomes the top. The 2 pixels on either side keep a level box
    // from having no height: two points at y = 360 give 358 to 362.
    const Rect box = Rect::MinMaxRect(std::min(a.x, b.x), 720 - std::max(a.y, b.y) - 2, std::max(a.x, b.x),
                                      720 - std::min(a.y, b.y) + 2);
    return Editor().Select(camera, box, {0, 0, 1280, 720}, objects, false, mode);
  }
  // The record's list for the mesh; {-1} without an entry.
  static std::vector<int> Listed(const MeshSelection::IndexMap& map, const PolyMeshComponent* mesh) {
    const auto* list = map.Find(mesh->SceneObject());
    // The -1 keeps a mesh without an entry apart from one whose entry is an empty list; the rows
    // below expect both.
    return list ? **list : std::vector<int>{-1};
  }
  // Sorted, so that the comparison does not depend on the order in which faces were selected.
  std::vector<int> SelectedNow(const PolyMeshComponent& mesh) {
    std::vector<int> faces = Overlay().GetFaces(mesh);
    std::sort(faces.begin(), faces.end());
    return faces;
  }
};

// A row of three quads with the middle one selected; most boxes span the centres of the first two.
TEST_F(PKFaceEditorBoxTest, BoxModesCombineTheBoxedFacesWithTheSelection) {
  struct Row {
    std::string name;
    MeshEditorSelectionMode mode;
    Vector3 from, to;
    std::vector<int> listedSelected, listedUnselected, after;
  };
  // Face 1 starts selected and the first three boxes hit faces 0 and 1. Difference therefore adds
  // 0 and drops 1, leaving {0}.
  const std::vector<Row> rows = {
      {"AddJoinsTheNewFace", MeshEditorSelectionMode::Add, {0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, {0}, {-1}, {0, 1}},
      {"SubstractTakesTheSelectedFace", MeshEditorSelectionMode::Substract, {0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, {-1},
       {1}, {}},
      {"DifferenceSwapsInOneStep", MeshEditorSelectionMode::Difference, {0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, {0}, {1},
       {0}},
      {"AddOverTheSelectedFaceListsNothing", MeshEditorSelectionMode::Add, {1.4f, 0.5f, 0}, {1.6f, 0.5f, 0}, {},
       {-1}, {1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PolyMeshComponent* strip = Editable(Fixtures::Grid(3, 1));
    Overlay().Add(*strip, 1);
    const auto record = Box(row.from, row.to, row.mode, {strip->SceneObject()});
    // A box that hits only an already selected face still gives a record, with an empty list; null
    // is for a box that hits no face.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Listed(record->SelectedFaces, strip), row.listedSelected);
    EXPECT_EQ(Listed(record->UnselectedFaces, strip), row.listedUnselected);
    EXPECT_EQ(SelectedNow(*strip), row.after);
    Editor().SelectNone();
    VornEngine::Object::DestroyImmediate(strip->SceneObject());
  }
}

TEST_F(PKFaceEditorBoxTest, ABoxOverNothingGivesNullAndOnlyTheGivenObjectsTakePart) {
  PolyMeshComponent* left = Editable(Fixtures::Grid(1, 1), {-2, 0, 0}, "Left");
  PolyMeshComponent* right = Editable(Fixtures::Grid(1, 1), {1, 0, 0}, "Right");
  const std::vector<VornEngine::SceneObject*> both = {left->SceneObject(), right->SceneObject()};
  // The quads span x from -2 to -1 and from 1 to 2, so a box from -0.8 to 0.8 reaches neither.
  EXPECT_EQ(Box({-0.8f, 0.5f, 0}, {0.8f, 0.5f, 0}, MeshEditorSelectionMode::Add, both), nullptr);  // the gap
  EXPECT_FALSE(Editor().HasSelection());

  // This box spans the centres of both quads, but only the right one is handed over.
  const auto record = Box({-1.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, MeshEditorSelectionMode::Add, {right->SceneObject()});
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(Listed(record->SelectedFaces, right), std::vector<int>{0});
  EXPECT_EQ(Listed(record->SelectedFaces, left), std::vector<int>{-1});
  EXPECT_EQ(Overlay().MeshesCount(), 1);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
