/*
 * Follows the UV scene component in both directions. A selection made in the tool gives each
 * selected mesh a renderer, whose points and lines show the selection by colour and depth; handle
 * drags, taps and box drags then come back through the pivot point or the editor's selection and
 * change the coordinates or the colours. The tests select in the tool first and then call
 * StartScene, because the scene pointer is null until that call.
 */
#include <gtest/gtest.h>

#include "core/RuntimeCameraWindow.h"
#include "mesh/uv_window/tests/UVWindowTest.h"
#include "scene_view/base/IMeshesCache.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/RenderMeshesBatch.h"
#include "platform/engine/LogType.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::PlykitIntegration::Testing {
namespace {

using DeDudaziv::PlykitToolMode;
using VornEngine::Color;
using VornEngine::Vector2;
using VornEngine::Vector3;
using RenderMode = ManualUVRenderer::RenderMode;

class ManualUVSceneTest : public UVWindowTest {
 protected:
  void SetUp() override {
    UVWindowTest::SetUp();
    // Two quads at u 0.25..0.75, v 0.25..0.5: face 0 over vertices 0-3, face 1 over 4-7.
    a = TwoQuadMesh({0.25f, 0.25f}, "A");
  }
  std::shared_ptr<MeshSelection> FacesOfA(std::vector<int> faces) {
    auto record = std::make_shared<MeshSelection>();
    record->SetFaces(*a, faces);
    return record;
  }
  // Dereferenced without a check, so this is valid only after StartScene and while A is selected.
  ManualUVRenderer& Renderer() { return *scene->RendererOf(a); }
  // Read from the component, so the tests hold for whatever selection colour it uses; like
  // Renderer, it needs a started scene.
  Color Yellow() const { return scene->SelectionColor(); }

  PKMesh* a = nullptr;
};

// Depths of the points and line ends, and which of them wear the selection colour, by mode.
TEST_F(ManualUVSceneTest, EachModeDrawsItsElementsAndLiftsTheSelection) {
  SelectInTool(PlykitToolMode::Face, FacesOfA({0}));
  StartScene();
  ASSERT_EQ(scene->RendererCount(), 1);
  ManualUVRenderer& renderer = Renderer();
  EXPECT_EQ(renderer.Mode(), RenderMode::Face);
  EXPECT_EQ(renderer.EdgesMaterial()->GetFloat("_Scale"), 0.5f);
  EXPECT_EQ(renderer.VerticesMaterial()->GetFloat("_Scale"), 3.3f);
  EXPECT_EQ(renderer.EdgesMaterial()->GetInt("_HandleZTest"), 4);
  EXPECT_EQ(renderer.VerticesMaterial()->GetColor("_Color"), Color::white);
  // Drawn by the window camera as two batches, points first, each with one identity matrix.
  auto* windowCamera = dynamic_cast<QvCommon::RuntimeCameraWindow*>(window)->GetGraphicsCamera();
  ASSERT_NE(windowCamera, nullptr);
  std::vector<VornEngine::Mesh*> drawn;
  // The camera's cache may hold batches of other objects, so only this renderer's two meshes are
  // collected, in the order of the cache.
  for (const auto& batch : windowCamera->MeshesCache()->Batches())
    if (batch->Mesh == renderer.VerticesMesh() || batch->Mesh == renderer.EdgesMesh()) {
      drawn.push_back(batch->Mesh.Get());
      EXPECT_EQ(batch->Matrices(), std::vector<VornEngine::Matrix4x4>{VornEngine::Matrix4x4::identity});
    }
  EXPECT_EQ(drawn, (std::vector<VornEngine::Mesh*>{renderer.VerticesMesh(), renderer.EdgesMesh()}));
  // Face mode draws one point for each face, hence two points for eight vertices.
  ASSERT_EQ(renderer.VerticesMesh()->VertexCount(), 2);
  EXPECT_EQ(renderer.VertexColors(), (std::vector<Color>{Yellow(), Color::white}));
  // Face 0's centre, its corners 0 and 2 counted twice: (2 v0 + v1 + 2 v2 + v3) / 6 = (0.375, 0.375).
  const Vector3 centre = renderer.VerticesMesh()->Vertices()[0];
  // The drawing is ten units to one texture unit, so 0.375 becomes 3.75.
  EXPECT_NEAR(centre.x, 3.75f, 1e-5f);
  EXPECT_NEAR(centre.y, 3.75f, 1e-5f);
  // In face mode the point of a selected face changes colour but stays at depth 0; only its lines
  // are lifted.
  EXPECT_EQ(centre.z, 0.0f);
  // Face 0's four edges wear the selection colour and lie in front; face 1's do neither.
  const std::vector<Vector3>& lines = renderer.EdgesMesh()->Vertices();
  // Counted by line ends: four edges with two ends each give 8 of the 16.
  int lifted = 0, yellow = 0;
  for (const Vector3& v : lines) lifted += v.z == -1.0f;
  for (const Color& c : renderer.EdgeColors()) yellow += c == Yellow();
  EXPECT_EQ(yellow, 8);
  EXPECT_EQ(lifted, 8);

  // The renderer reference taken above is used on from here, so the renderer has to survive
  // changes of mode and selection as long as A stays selected.
  tool->SwitchMode(PlykitToolMode::Vertex);
  tool->Select([&] {
    auto record = std::make_shared<MeshSelection>();
    record->SetIndices(*a, std::vector<int>{5});
    return record;
  }());
  EXPECT_EQ(renderer.Mode(), RenderMode::Vertex);
  // The quads share no vertices, so vertex mode draws 2 × 4 points. Here the selected point is
  // lifted as well as coloured.
  ASSERT_EQ(renderer.VerticesMesh()->VertexCount(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(renderer.VerticesMesh()->Vertices()[i].z, i == 5 ? -1.0f : 0.0f) << i;
    EXPECT_EQ(renderer.VertexColors()[i], i == 5 ? Yellow() : Color::white) << i;
  }

  tool->SwitchMode(PlykitToolMode::Edge);
  EXPECT_EQ(renderer.Mode(), RenderMode::Edge);
  // Edge mode has to empty the points left by vertex mode, while all eight edges keep their two
  // ends.
  EXPECT_EQ(renderer.VerticesMesh()->VertexCount(), 0);
  EXPECT_EQ(renderer.EdgesMesh()->VertexCount(), 16);
}

TEST_F(ManualUVSceneTest, EdgesOfAutomaticFacesStayRedWhenSelected) {
  // Face 1 automatic: the package places its coordinates, the drawing marks its edges.
  auto package = a->PlykitMesh();
  package->Mesh().Faces()[1]->SetManualUV(false);
  SelectInTool(PlykitToolMode::Face, FacesOfA({0, 1}));
  StartScene();
  const std::vector<Color>& lines = Renderer().EdgeColors();
  ASSERT_EQ(lines.size(), 16u);
  // Line ends come in face order: 0 to 7 are the four edges of face 0, and 8 to 15 those of face
  // 1.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(lines[k], k < 8 ? Yellow() : Color::red) << k;
  // An automatic face's point keeps its colour: only manual faces show as selected.
  EXPECT_EQ(Renderer().VertexColors(), (std::vector<Color>{Yellow(), Color::white}));
}

TEST_F(ManualUVSceneTest, RenderersFollowTheSelectedMeshes) {
  PKMesh* b = TwoQuadMesh({0, 0}, "B");
  auto both = FacesOfA({0});
  both->SetFaces(*b, std::vector<int>{1});
  SelectInTool(PlykitToolMode::Face, both);
  StartScene();
  EXPECT_EQ(scene->RendererCount(), 2);
  ASSERT_NE(scene->RendererOf(b), nullptr);
  EXPECT_NE(scene->RendererOf(a), scene->RendererOf(b));
  // Leaving B out of the new selection has to remove its renderer, while A's is kept or remade
  // with face 1 now marked.
  tool->Select(FacesOfA({1}));
  EXPECT_EQ(scene->RendererCount(), 1);
  EXPECT_EQ(scene->RendererOf(b), nullptr);
  EXPECT_EQ(Renderer().VertexColors(), (std::vector<Color>{Color::white, Yellow()}));
}

TEST_F(ManualUVSceneTest, AMoveDragOfTheHandleMovesTheDrawingWithOneUndoStep) {
  SelectInTool(PlykitToolMode::Face, FacesOfA({0}));
  StartScene();
  // The handles record nothing themselves, so the single Undo below can take back the whole drag.
  EXPECT_FALSE(move->EnableUndo);
  EXPECT_FALSE(rotate->EnableUndo);
  EXPECT_FALSE(scale->EnableUndo);
  VornEngine::Transform* pivot = editor->PivotPoint();
  const Vector3 start = pivot->Position();
  // The events are raised by hand in the order of a real drag. The pivot moves between BeforeDrag
  // and Drag, so that the drag starts from the old position and sees the offset.
  move->BeforeDrag.Raise(move);
  pivot->SetPosition(start + Vector3(1, 0, 0));
  move->Drag.Raise(move);
  move->Drop.Raise(move);
  // Line vertex 0 is end A of edge 0, so the drawn x is compared with ten times that coordinate,
  // whichever vertex it is.
  EXPECT_NEAR(Renderer().EdgesMesh()->Vertices()[0].x, 10 * a->Textures()[Renderer().Edges()[0].A].x, 1e-4f);
  // One unit of the pivot is a tenth of texture space: 0.25 + 1 / 10 = 0.35.
  EXPECT_NEAR(a->Textures()[0].x, 0.35f, 1e-5f);
  undo->Undo();
  EXPECT_NEAR(a->Textures()[0].x, 0.25f, 1e-5f);
  // The undo has to reach the drawing too, not only the mesh.
  EXPECT_NEAR(Renderer().EdgesMesh()->Vertices()[0].x, 10 * a->Textures()[Renderer().Edges()[0].A].x, 1e-4f);
}

TEST_F(ManualUVSceneTest, ATapPicksTheNearestEdgeWithinTwentyPixels) {
  // A record with an empty face list still brings A into the editor, which gives one selection
  // entry with no elements in it.
  SelectInTool(PlykitToolMode::Edge, FacesOfA({}));
  StartScene();
  ASSERT_EQ(editor->Selection().size(), 1u);
  // The bottom side of face 0 runs along v = 0.25 from u 0.25 to 0.5.
  const Vector2 onEdge = Screen({0.375f, 0.25f});
  const std::vector<PKEdge> edges = a->Edges();
  const std::vector<Vector2> uv = a->Textures();
  // Takes a position in the edge list, which is what the selection stores, and accepts an edge of
  // face 0 with both ends on v = 0.25.
  const auto bottomOfFace0 = [&](int position) {
    const PKEdge& e = edges[position];
    return e.FaceIndex == 0 && uv[e.A].y == 0.25f && uv[e.B].y == 0.25f;
  };

  // Fifteen pixels straight below the middle of the side, outside the quad, so the bottom side is
  // the nearest edge and within reach.
  Tap(onEdge - Vector2(0, 15));
  ASSERT_EQ(editor->Selection()[0]->Edges.size(), 1u);
  EXPECT_TRUE(bottomOfFace0(*editor->Selection()[0]->Edges.begin()));
  // The pivot object is active in its selection only while something is picked; the clearing tap
  // below takes it out again.
  EXPECT_EQ(editor->PivotPointSelection()->ActiveObject(), editor->PivotPoint()->SceneObject());

  // Farther than 20 pixels from every edge: the nearest is not picked, and the tap clears.
  Tap(onEdge - Vector2(0, 25));
  EXPECT_TRUE(editor->Selection()[0]->Edges.empty());
  EXPECT_EQ(editor->PivotPointSelection()->ActiveObject(), nullptr);
}

TEST_F(ManualUVSceneTest, BoxSelectionAddsWithShiftAndReplacesWithout) {
  SelectInTool(PlykitToolMode::Vertex, FacesOfA({}));
  StartScene();
  ASSERT_EQ(editor->Selection().size(), 1u);
  // Around vertex 0 (0.25, 0.25) only, then around vertex 6 (0.75, 0.5).
  Drag(Screen({0.2f, 0.2f}), Screen({0.3f, 0.3f}));
  EXPECT_EQ(editor->Selection()[0]->Vertices, (std::set<int>{0}));
  // Shift is held from before the press until after the release, so it is down whichever of the
  // two the selection looks at.
  Input().PressKey(VornEngine::KeyCode::LeftShift);
  Drag(Screen({0.7f, 0.45f}), Screen({0.8f, 0.55f}));
  Input().ReleaseKey(VornEngine::KeyCode::LeftShift);
  EXPECT_EQ(editor->Selection()[0]->Vertices, (std::set<int>{0, 6}));
  EXPECT_EQ(Renderer().VertexColors()[6], Yellow());
  // The same box without Shift: {0, 6} shrinks to {6}, and vertex 0 has to lose its colour.
  Drag(Screen({0.7f, 0.45f}), Screen({0.8f, 0.55f}));
  EXPECT_EQ(editor->Selection()[0]->Vertices, (std::set<int>{6}));
  EXPECT_EQ(Renderer().VertexColors()[0], Color::white);
}

TEST_F(ManualUVSceneTest, ARendererWithoutACameraWarnsAndDrawsNothing) {
  SceneObject* object = SceneObject::Create("Bare");
  // Kept inactive until the window is set, so that the renderer does not wake before it has been
  // given the plain window.
  object->SetActive(false);
  auto* plain = SceneObject::Create("PlainWindow");
  plain->AddComponent<VornEngine::UI::RectTransform>();
  auto* plainWindow = plain->AddComponent<QvCommon::RuntimeWindow>();
  auto* renderer = object->AddComponent<ManualUVRenderer>();
  renderer->SetWindow(plainWindow);
  object->SetActive(true);
  // Two coordinates give the refresh something to draw, so the warning comes from the absent
  // camera and not from empty data.
  renderer->SetUV({{0, 0}, {1, 1}});
  renderer->Refresh(false, false);
  ExpectLog(VornEngine::LogType::Warning, "m_graphicsCamera is null");
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration::Testing
