// The rectangle tool through scripted pointer frames: its children and meshes, the plane it lies in, hover
// preference, corner, edge and centre drags with the grid and mirroring, several targets, UI rectangles, labels,
// other windows and drawing through the window's renderers cache.

#include <gtest/gtest.h>

#include <string>

#include "core/ExposeToEditor.h"
#include "core/LockObject.h"
#include "core/UnitsConverter.h"
#include "handles/QvHColors.h"
#include "handles/RectTool.h"
#include "handles/tests/HandleDragTest.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshTopology.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel3D.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/base/IQvEGraphicsLayer.h"
#include "scene_view/base/IRenderersCache.h"
#include "scene_view/base/QvECamera.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::Color;
using VornEngine::Vector2;
using VornEngine::Vector3;

// Compares by component, so a failure names the coordinate. The tolerance is a twentieth of kSlip:
// a corner that jumped onto the pointer instead of keeping its offset would shift the centre by
// 0.01 and be caught.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Just off corner 0: exactly on it the point and both edges are equally near and the hover keeps what it had.
// The corner keeps its offset from the pointer, so a drag to p + kSlip puts the corner on p.
constexpr Vector3 kSlip{0.02f, 0.02f, 0};
// Valid only while the target sits at the origin with scale one; tests that scale or move it work
// out their own corner.
constexpr Vector3 kCorner = Vector3{1, 1, 0} + kSlip;

// The cube carries editor bounds of size 2 about its origin, so the rectangle's corners are (±1, ±1, 0).
class RectToolTest : public HandleDragTest {
 protected:
  // The bounds go on the cube before the tool is made, so the tool measures them from the start.
  // The second argument is the full size, so the extents are 1 and a local scale equals the
  // rectangle's half extent.
  void SetUp() override {
    HandleDragTest::SetUp();
    auto* exposed = cube->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
    exposed->CustomBounds = VornEngine::Bounds(Vector3::zero, {2, 2, 2});
    tool = MakeHandle<RectTool>({cube});
  }
  Color Selection() const { return tool->Appearance->Colors()->SelectionColor; }
  Color PlaneColor() const { return tool->Appearance->Colors()->ZColor; }
  // Sets the snapping on every call, so one case's choice doesn't carry over to the next. The
  // button stays down on return: the caller checks the state in mid-drag and then calls Release.
  void DragWith(const Vector3& grab, const Vector3& to, bool snapping) {
    editor->Tools()->SetUnitSnapping(snapping);
    Press(grab);
    DragTo(to);
  }

  RectTool* tool = nullptr;
};

TEST_F(RectToolTest, BuildsLinesAndPointsChildrenOnTheWindowsGraphicsLayer) {
  // Each window draws its handles on a layer of its own, counted up from the first runtime
  // graphics layer.
  const int layer = editor->CameraLayerSettings().RuntimeGraphicsLayer + window->Index();
  struct Case {
    VornEngine::Transform* child;
    const char* name;
    const char* mesh;
    const char* shader;
    // A factor on the appearance's handle scale, not the material's final value.
    float scale;
  };
  const Case cases[] = {
      {tool->LinesTransform(), "Lines", "RectToolLines", "Arbelt/QvCommon/LineBillboard", 1},
      {tool->PointsTransform(), "Points", "RectToolVertices", "Hidden/QvHandles/PointBillboard", 4.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.child, nullptr);
    EXPECT_EQ(c.child->SceneObject()->Name(), c.name);
    EXPECT_EQ(c.child->Parent(), tool->Transform());
    EXPECT_EQ(c.child->SceneObject()->Layer(), layer);
    EXPECT_EQ(c.child->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh()->Name(), c.mesh);
    VornEngine::Material* material = c.child->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(material->Shader(), VornEngine::Shader::Find(c.shader));
    EXPECT_FLOAT_EQ(material->GetFloat("_Scale"), c.scale * tool->Appearance->HandleScale());
    EXPECT_FLOAT_EQ(material->GetFloat("_HandleZTest"), 8);
  }
  EXPECT_EQ(tool->CurrentAxis(), RuntimeHandleAxis::XY);
  const std::vector<Vector3> lines = tool->LinesMesh()->Vertices();
  // Two vertices for each edge, in the order top, left, bottom, right, so edge i owns vertices 2i
  // and 2i + 1. Corners are repeated rather than shared, which lets one edge change colour without
  // its neighbours.
  const std::vector<Vector3> expected{{1, 1, 0},  {-1, 1, 0}, {-1, 1, 0}, {-1, -1, 0},
                                      {-1, -1, 0}, {1, -1, 0}, {1, -1, 0}, {1, 1, 0}};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(tool->LinesMesh()->Colors(), std::vector<Color>(8, PlaneColor()));
  EXPECT_EQ(tool->PointsMesh()->VertexCount(), 20);
}

TEST_F(RectToolTest, ChoosesThePlaneFacingTheCameraMost) {
  struct Case {
    Vector3 cameraPosition;
    RuntimeHandleAxis plane;
  };
  const Case cases[] = {
      {{0, 0, -10}, RuntimeHandleAxis::XY},
      {{0, 10, -1}, RuntimeHandleAxis::XZ},
      {{-10, 1, 0}, RuntimeHandleAxis::YZ},
  };
  for (const Case& c : cases) {
    camera->Transform()->SetPosition(c.cameraPosition);
    // A camera at p looks at the origin along -p. For (0, 10, -1) that direction is almost all y,
    // about 0.995 against 0.1 for z, so the plane across y, XZ, faces it most.
    camera->Transform()->SetRotation(VornEngine::Quaternion::LookRotation(-c.cameraPosition));
    // The plane is chosen during the rebuild, so it can be read right after without a frame in
    // between.
    tool->RecalculateBoundsAndRebuild();
    EXPECT_EQ(tool->CurrentAxis(), c.plane) << c.cameraPosition.x << "," << c.cameraPosition.y;
  }
}

TEST_F(RectToolTest, ALockedPlaneShowsNothingAndCannotBeDragged) {
  auto lock = std::make_shared<QvCommon::LockObject>();
  lock->SetRectXY(true);
  tool->SetSharedLockObject(lock);
  tool->RecalculateBoundsAndRebuild();
  // A locked plane scores 0.1, still above the edge-on planes.
  EXPECT_EQ(tool->CurrentAxis(), RuntimeHandleAxis::XY);
  // The plane stays the current one but its meshes are emptied, so the lock hides the rectangle
  // instead of turning the tool to another plane.
  EXPECT_EQ(tool->PointsMesh()->VertexCount(), 0);
  EXPECT_EQ(tool->LinesMesh()->VertexCount(), 0);
  // The same grab resizes the cube in the corner test, so the lock alone accounts for nothing
  // happening here.
  DragWith(kCorner, {2, 2, 0}, false);
  EXPECT_FALSE(tool->IsDragging());
  ExpectNear(cube->LocalScale(), Vector3::one);
}

TEST_F(RectToolTest, HoverPrefersAPointUnlessTheEdgeIsTenTimesCloser) {
  struct Case {
    Vector3 at;
    // An index of -1 means none. A point and an edge are not selected together in any of these
    // cases.
    int point;
    int edge;
  };
  const Case cases[] = {
      {{1.02f, 1.02f, 0}, 0, -1},  // just off a corner, where two edges meet too
      {{-1.05f, 0.9f, 0}, 1, -1},  // near a corner, a little nearer its edge
      {{0, 1, 0}, -1, 0},        // the middle of the top edge
      {{1, 0, 0}, -1, 3},        // the middle of the right edge
      {{0, 0, 0}, 4, -1},        // the centre
      {{4, 4, 0}, -1, -1},       // out of reach
  };
  // For the second case the corner (-1, 1) is about 0.11 away and the left edge 0.05: the edge is
  // nearer, but only about twice, so the corner wins. In the middle of the top edge the edge is at
  // distance 0 and the corners are 1 away, so the edge wins. The cases share one tool, so the last
  // one also shows that the centre's selection is dropped when the pointer goes out of reach.
  for (const Case& c : cases) {
    HoverAt(c.at);
    EXPECT_EQ(tool->SelectedPointIndex(), c.point) << c.at.x << "," << c.at.y;
    EXPECT_EQ(tool->SelectedEdgeIndex(), c.edge) << c.at.x << "," << c.at.y;
  }
  HoverAt({0, 1, 0});
  const std::vector<Color> colors = tool->LinesMesh()->Colors();
  // Vertices 0 and 1 are the top edge; vertex 2 begins the left edge and has to keep the plane's
  // colour, although it lies on the same corner as vertex 1.
  EXPECT_EQ(colors[0], Selection());
  EXPECT_EQ(colors[1], Selection());
  EXPECT_EQ(colors[2], PlaneColor());
}

TEST_F(RectToolTest, CornerDragKeepsTheOppositeCornerAndSnapsToHalfUnits) {
  struct Case {
    Vector3 startScale;
    bool snapping;
    Vector3 to;
    Vector3 scale;
    Vector3 position;
  };
  // In the first case the corner (-1, -1) stays put while the other goes to (2, 1.5). The
  // rectangle becomes 3 by 2.5, which gives scales of 1.5 and 1.25 and a centre at (0.5, 0.25). In
  // the mirrored case the signed width from -1 to -3 is -2, hence scale -1 and centre -2.
  const Case cases[] = {
      {Vector3::one, false, {2, 1.5f, 0}, {1.5f, 1.25f, 1}, {0.5f, 0.25f, 0}},
      // Half extents 1.5 and 1.25 on a grid of 0.5: 1.25 lies halfway and goes to the even multiple, 1.
      {Vector3::one, true, {2, 1.5f, 0}, {1.5f, 1, 1}, {0.5f, 0, 0}},
      // Past the opposite corner the object is mirrored.
      {Vector3::one, false, {-3, 1, 0}, {-1, 1, 1}, {-2, 0, 0}},
      // The grid is in world units: on an object of scale 2 a local half extent of 1.25 is a world 2.5, on it.
      {{2, 1, 1}, true, {3, 1, 0}, {2.5f, 1, 1}, {0.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to.x);
    cube->SetLocalScale(c.startScale);
    cube->SetPosition(Vector3::zero);
    // The cube was reset from outside the tool, so the rectangle is measured again before the
    // press looks for its corner.
    tool->RecalculateBoundsAndRebuild();
    // The local extents are 1, so the start scale gives the corner's world position directly.
    const Vector3 corner{c.startScale.x, c.startScale.y, 0};
    // The slip is added to both ends and cancels out of the movement, leaving the corner itself on
    // c.to.
    DragWith(corner + kSlip, c.to + kSlip, c.snapping);
    ASSERT_TRUE(tool->IsDragging());
    ExpectNear(cube->LocalScale(), c.scale);
    ExpectNear(cube->Position(), c.position);
    // A corner drag highlights the whole outline, unlike hovering an edge, which colours only that
    // edge's two vertices.
    EXPECT_EQ(tool->LinesMesh()->Colors(), std::vector<Color>(8, Selection()));
    Release();
  }
}

TEST_F(RectToolTest, EdgeDragKeepsTheOppositeEdgeAndSnapsToWholeUnits) {
  struct Case {
    bool snapping;
    Vector3 to;
    Vector3 scale;
    Vector3 position;
  };
  // The right edge goes from 1 to 2.2 with the left one fixed at -1: width 3.2, scale 1.6, centre
  // 0.6. With snapping the width becomes 3, so scale 1.5 and centre 0.5. The pointer's y of 0.3 is
  // ignored, since this edge only moves along x. Dragged to -2, the signed width is -1, which
  // mirrors the cube at scale -0.5.
  const Case cases[] = {
      {false, {2.2f, 0.3f, 0}, {1.6f, 1, 1}, {0.6f, 0, 0}},
      {true, {2.2f, 0.3f, 0}, {1.5f, 1, 1}, {0.5f, 0, 0}},
      {false, {-2, 0, 0}, {-0.5f, 1, 1}, {-1.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to.x);
    cube->SetLocalScale(Vector3::one);
    cube->SetPosition(Vector3::zero);
    tool->RecalculateBoundsAndRebuild();
    // No slip is needed in the middle of an edge: the corners are a whole unit away, so nothing
    // ties with it.
    DragWith({1, 0, 0}, c.to, c.snapping);
    ASSERT_TRUE(tool->IsDragging());
    ExpectNear(cube->LocalScale(), c.scale);
    ExpectNear(cube->Position(), c.position);
    Release();
  }
}

TEST_F(RectToolTest, CentreDragMovesOntoTheGridAndUndoesInOneStep) {
  DragWith(Vector3::zero, {1.3f, 0.2f, 0}, false);
  ExpectNear(cube->Position(), {1.3f, 0.2f, 0});
  Release();
  // The bounds are local to the tool's children, so their centre is taken to world space before it
  // is compared with the cube's position.
  ExpectNear(tool->PointsTransform()->TransformPoint(tool->GetBounds().center), {1.3f, 0.2f, 0});
  // Snapping applies to the resulting position, not to the movement: (2.45, 0.3) goes to (2, 0).
  // Whole steps added to the start would have kept its fractions, such as 2.3.
  DragWith({1.3f, 0.2f, 0}, {2.45f, 0.3f, 0}, true);
  ExpectNear(cube->Position(), {2, 0, 0});
  Release();
  // Each undo takes back one complete drag, however many frames it had: first the snapped one,
  // then the free one.
  editor->Undo()->Undo();
  ExpectNear(cube->Position(), {1.3f, 0.2f, 0});
  editor->Undo()->Undo();
  ExpectNear(cube->Position(), Vector3::zero);
}

TEST_F(RectToolTest, UIRectanglesAreResizedThroughTheirSizeNotTheirScale) {
  auto* panel = VornEngine::SceneObject::Create("Panel")->AddComponent<VornEngine::UI::RectTransform>();
  // Gives the panel the same rectangle as the cube, so kCorner fits it and the result can be
  // compared with the first corner case: the same 3 by 2.5 and the same centre, but reached with
  // the scale left at one.
  panel->SetSizeDelta({2, 2});
  tool->SetTargets({VornEngine::Ref<VornEngine::Transform>(panel)});
  Tick();
  ASSERT_TRUE(tool->IsInRectTransformMode());
  DragWith(kCorner, Vector3{2, 1.5f, 0} + kSlip, false);
  ExpectNear(panel->LocalScale(), Vector3::one);
  EXPECT_NEAR(panel->Rect().width, 3, 1e-3f);
  EXPECT_NEAR(panel->Rect().height, 2.5f, 1e-3f);
  ExpectNear(panel->Position(), {0.5f, 0.25f, 0});
  Release();
}

TEST_F(RectToolTest, LabelsShowTheSizeInMetresOrFeetAndInches) {
  auto makeLabel = [] {
    return VornEngine::Ref<VornEngine::UI::TextLabel3D>(
        VornEngine::SceneObject::Create("Label")->AddComponent<VornEngine::UI::TextLabel3D>());
  };
  tool->m_txtSize1 = makeLabel();
  tool->m_txtSize2 = makeLabel();
  // The size shown is the world size: local width 2 times 1.5 gives 3.00, while the height stays
  // 2.00.
  cube->SetLocalScale({1.5f, 1, 1});
  tool->RecalculateBoundsAndRebuild();
  Tick();
  EXPECT_EQ(tool->m_txtSize1->Text(), "3.00");
  EXPECT_EQ(tool->m_txtSize2->Text(), "2.00");
  // The first label sits on the middle of the top edge, the second on the middle of the left edge,
  // which the scale has moved out to -1.5.
  ExpectNear(tool->m_txtSize1->Transform()->Position(), {0, 1, 0});
  ExpectNear(tool->m_txtSize2->Transform()->Position(), {-1.5f, 0, 0});
  const Vector3 at = tool->m_txtSize1->Transform()->Position();
  // The font size follows the screen scale at the label's own position, so the text keeps its
  // apparent size as the camera's distance changes.
  EXPECT_FLOAT_EQ(tool->m_txtSize1->FontSize(), QvCommon::GraphicsUtility::GetScreenScale(at, *camera) * 1.7f);
  // Both texts are read with no Tick after this call, so changing the unit has to rewrite them at
  // once.
  tool->SetMetric(false);
  EXPECT_EQ(tool->m_txtSize1->Text(), QvCommon::UnitsConverter::MetersToFeetInches(3));
  EXPECT_EQ(tool->m_txtSize2->Text(), QvCommon::UnitsConverter::MetersToFeetInches(2));
}

// A window whose index lies past the editor's reserved graphics layers.
class FarWindow : public QvCommon::RuntimeWindow {
 public:
  int Index() const override { return 40; }
};

TEST_F(RectToolTest, AWindowPastTheReservedLayersDrawsOnTheLastOneAndSaysSoOnce) {
  VornEngine::RegisterComponentType<FarWindow, QvCommon::RuntimeWindow>({.fullName = "Tests.FarWindow"});
  auto* far = VornEngine::SceneObject::Create("Far")->AddComponent<FarWindow>();
  auto* label = VornEngine::SceneObject::Create("Label")->AddComponent<VornEngine::UI::TextLabel3D>();
  // The window is given before the tool's creation step, as a window's owner does.
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("FarTool");
  object->SetActive(false);
  auto* farTool = object->AddComponent<RectTool>();
  farTool->SetWindow(far);
  // The label is also assigned before activation, because the tool moves it to the graphics layer
  // along with its own children.
  farTool->m_txtSize1 = VornEngine::Ref<VornEngine::UI::TextLabel3D>(label);
  object->SetActive(true);
  farTool->SetTargets({VornEngine::Ref<VornEngine::Transform>(cube)});
  farTool->RecalculateBoundsAndRebuild();
  const QvCommon::CameraLayerSettings layers = editor->CameraLayerSettings();
  // The reserved layers run from RuntimeGraphicsLayer for MaxGraphicsLayers entries, so the last
  // one is at the sum less one.
  const int last = layers.RuntimeGraphicsLayer + layers.MaxGraphicsLayers - 1;
  EXPECT_EQ(farTool->LinesTransform()->SceneObject()->Layer(), last);
  EXPECT_EQ(farTool->PointsTransform()->SceneObject()->Layer(), last);
  EXPECT_EQ(label->SceneObject()->Layer(), last);
  ExpectLog(VornEngine::LogType::Error, "past the reserved graphics layers");
  // The first message was taken by the line above. Three objects were put on the last layer, so a
  // message for each of them would leave another to be found here.
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Error, "past the reserved graphics layers"));
}

TEST_F(RectToolTest, ADragRedrawsTheOtherConnectedTools) {
  auto* other = VornEngine::SceneObject::Create("Other")->AddComponent<RectTool>();
  other->SetTargets({VornEngine::Ref<VornEngine::Transform>(cube)});
  // Disabling takes a tool out of the connected list, as the end of this test checks, so enabling
  // it again has to put it back for the count to be 2.
  other->SetEnabled(false);
  other->SetEnabled(true);
  Tick();
  ASSERT_EQ(RectTool::ConnectedTools().size(), 2u);
  // Only one of the two may take the pointer; the other follows it.
  DragWith(kCorner, Vector3{2, 1.5f, 0} + kSlip, false);
  // Both rectangles lie on the same cube and coincide, so the test doesn't depend on which tool
  // gets the press.
  RectTool* dragging = tool->IsDragging() ? tool : other;
  RectTool* follower = dragging == tool ? other : tool;
  ASSERT_TRUE(dragging->IsDragging());
  ExpectNear(follower->GetBounds().extents, dragging->GetBounds().extents);
  ExpectNear(follower->GetBounds().center, dragging->GetBounds().center);
  Release();
  other->SetEnabled(false);
  EXPECT_EQ(RectTool::ConnectedTools().size(), 1u);
}

// A unit cube drawn by a mesh renderer, so that its world bounds come from the renderer.
VornEngine::Transform* MakeDrawnCube(const char* name, const Vector3& position) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  // Two opposite corners are enough: the mesh bounds span the unit cube, although only a line is
  // drawn.
  mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
  mesh->SetIndices({0, 1}, VornEngine::MeshTopology::Lines, 0);
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<VornEngine::MeshRenderer>();
  object->Transform()->SetPosition(position);
  return object->Transform();
}

TEST_F(RectToolTest, SeveralTargetsAreResizedAboutTheirBoundsCentreWhateverThePivotMode) {
  const QvCommon::RuntimePivotMode modes[] = {QvCommon::RuntimePivotMode::Center, QvCommon::RuntimePivotMode::Pivot,
                                              QvCommon::RuntimePivotMode::Custom};
  // Far from both objects, so a common centre taken from the custom pivot could not pass for the
  // bounds centre (2, 1, 0).
  editor->Tools()->SetCustomPivotPosition({7, 7, 7});
  for (QvCommon::RuntimePivotMode mode : modes) {
    SCOPED_TRACE(static_cast<int>(mode));
    editor->Tools()->SetPivotMode(mode);
    // Bounds from (-0.5, 0.5) to (4.5, 1.5): centre (2, 1, 0), away from the previous target's.
    VornEngine::Transform* a = MakeDrawnCube("A", {0, 1, 0});
    VornEngine::Transform* b = MakeDrawnCube("B", {4, 1, 0});
    tool->SetTargets({VornEngine::Ref<VornEngine::Transform>(a), VornEngine::Ref<VornEngine::Transform>(b)});
    Tick();
    ASSERT_EQ(tool->CommonCenter().size(), 1u);
    EXPECT_EQ(tool->Target(), tool->CommonCenter().front().Get());
    ExpectNear(tool->CommonCenter().front()->Position(), {2, 1, 0});
    // Corner 0 from x 4.5 to 6.5 with the opposite corner fixed: 1.4 times as wide.
    DragWith(Vector3{4.5f, 1.5f, 0} + kSlip, Vector3{6.5f, 1.5f, 0} + kSlip, false);
    ASSERT_TRUE(tool->IsDragging());
    // Positions scale about the fixed side at x = -0.5: the first goes to -0.5 + 0.5 x 1.4 = 0.2,
    // the second to -0.5 + 4.5 x 1.4 = 5.8. The y values stay, since the drag is purely
    // horizontal.
    ExpectNear(a->Position(), {0.2f, 1, 0});
    ExpectNear(b->Position(), {5.8f, 1, 0});
    ExpectNear(a->LocalScale(), {1.4f, 1, 1});
    ExpectNear(b->LocalScale(), {1.4f, 1, 1});
    Release();
    // The tool is given the cube again before the two objects are destroyed, so it isn't left
    // holding destroyed targets when the next mode starts.
    tool->SetTargets({VornEngine::Ref<VornEngine::Transform>(cube)});
    VornEngine::Object::DestroyImmediate(a->SceneObject());
    VornEngine::Object::DestroyImmediate(b->SceneObject());
    Tick();
  }
}

// A window graphics layer whose camera has its own renderers cache, as the graphics service makes them.
class CachedGraphicsLayer : public QvCommon::IQvEGraphicsLayer {
 public:
  // Keeps a plain pointer and owns nothing: the camera has to outlive the layer.
  explicit CachedGraphicsLayer(QvCommon::IQvECamera* camera) : m_camera(camera) {}
  QvCommon::IQvECamera* Camera() const override { return m_camera; }

 private:
  QvCommon::IQvECamera* m_camera;
};

TEST_F(RectToolTest, ChildrenDrawThroughTheLayerCamerasRenderersCacheWhileEnabled) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Layer Camera");
  // The camera is set up while inactive, so its event and its cache are in place before
  // activation.
  object->SetActive(false);
  object->AddComponent<VornEngine::Camera>();
  auto* layerCamera = object->AddComponent<QvCommon::QvECamera>();
  layerCamera->SetEvent(VornEngine::CameraEvent::AfterImageEffectsOpaque);
  layerCamera->CreateRenderersCache();
  object->SetActive(true);
  CachedGraphicsLayer layer(layerCamera);
  // Registered before the new tool is made, so the tool can find the layer during its creation.
  // The container is given the address of a local, hence the Unregister at the end of the test.
  window->IOCContainer().Register<QvCommon::IQvEGraphicsLayer>(&layer);

  auto* drawn = MakeHandle<RectTool>({cube});
  QvCommon::IRenderersCache& cache = *layerCamera->RenderersCache();
  VornEngine::Renderer* lines = drawn->LinesTransform()->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
  VornEngine::Renderer* points = drawn->PointsTransform()->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
  // Compares the complete list in order, lines before points, so a renderer left behind or added
  // twice fails as well.
  const auto expectCached = [&](bool cached) {
    std::vector<VornEngine::Renderer*> inCache;
    for (const VornEngine::Ref<VornEngine::Renderer>& r : cache.Renderers()) inCache.push_back(r.Get());
    const std::vector<VornEngine::Renderer*> expected =
        cached ? std::vector<VornEngine::Renderer*>{lines, points} : std::vector<VornEngine::Renderer*>{};
    EXPECT_EQ(inCache, expected);
    // In the cache they are drawn by the layer camera alone.
    EXPECT_EQ(lines->Enabled(), !cached);
    EXPECT_EQ(points->Enabled(), !cached);
  };
  {
    SCOPED_TRACE("first frame");
    expectCached(true);
  }
  drawn->SetEnabled(false);
  {
    SCOPED_TRACE("disabled");
    // Checked without a Tick: disabling the tool must empty the cache at once and switch the
    // renderers' own enabled flags back on.
    expectCached(false);
  }
  drawn->SetEnabled(true);
  Tick();
  {
    SCOPED_TRACE("enabled again");
    expectCached(true);
  }
  // Has to come before the test returns, because layer lives on the stack while the window's
  // container still refers to it.
  window->IOCContainer().Unregister<QvCommon::IQvEGraphicsLayer>(&layer);
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
