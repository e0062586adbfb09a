// Box drags over the scene window, driven by scripted mouse input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/ui/CanvasScaler.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/BoxSelectionInput.h"
#include "scene_view/SpriteGizmo.h"
#include "scene_view/tests/SceneViewTest.h"
#include "testing/MeshModifierDouble.h"

namespace Arbelt::QvCommon::Tests {

namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;

// The box selection runs as it does in the scene window: scripted mouse frames go in, and the
// tests read the editor's selection or the box's events. The camera has no rotation, so world x
// and y offsets run along screen x and y.
class BoxSelectionTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
    FitViewRoot();
    editor->ActivateWindow(sceneWindow);
    sceneWindow->SetIsPointerOver(true);
    box = SceneObject::Create("BoxSelection owner")->AddComponent<BoxSelection>();
    Tick();
  }

  // The window's view covers the camera's pixels, so the clamp margin stays out of the way.
  void FitViewRoot() {
    // With its pivot at the lower left, the view root's position is the corner of the camera's
    // pixel rectangle and its size the rectangle's extent. This has to run again whenever the
    // screen size changes.
    const VornEngine::Rect pixels = camera->PixelRect();
    if (auto* viewRoot = sceneWindow->ViewRoot()) {
      viewRoot->SetPivot({0, 0});
      viewRoot->SetSizeDelta({pixels.width, pixels.height});
      viewRoot->SetPosition({pixels.x, pixels.y, 0});
    }
  }

  Vector2 Screen(const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  // Presses at from, drags to to over one frame and releases there.
  void Drag(Vector2 from, Vector2 to) {
    // Each input change gets its own frame, so the box sees the pointer arrive, the press, the
    // move and the release one after the other. The last tick handles the release, and the
    // selection can be read as soon as this returns.
    Input().MoveMouse(from);
    Tick();
    Input().PressMouseButton(0);
    Tick();
    Input().MoveMouse(to);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }
  void DragWorld(const Vector3& from, const Vector3& to) { Drag(Screen(from), Screen(to)); }

  std::vector<SceneObject*> Selected() const {
    std::vector<SceneObject*> objects;
    // The editor's order is kept, so tests that compare whole vectors also check the order of the
    // objects.
    for (const auto& object : editor->Selection()->GameObjects()) objects.push_back(object.Get());
    return objects;
  }

  BoxSelection* box = nullptr;
};

TEST_F(BoxSelectionTest, CreationBuildsItsOwnCanvasAndSlicedRectangle) {
  VornEngine::UI::Canvas* canvas = box->Canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->SceneObject()->Name(), "BoxSelection");
  EXPECT_EQ(canvas->SortingOrder(), 2);
  EXPECT_EQ(canvas->GetRenderMode(), VornEngine::UI::RenderMode::ScreenSpaceOverlay);
  ASSERT_NE(canvas->SceneObject()->GetComponent<VornEngine::UI::CanvasScaler>(), nullptr);
  EXPECT_EQ(canvas->SceneObject()->GetComponent<VornEngine::UI::CanvasScaler>()->ReferencePixelsPerUnit(), 1);
  // The object that received the component is moved under the new canvas; it does not stay where
  // it was created.
  EXPECT_EQ(box->Transform()->Parent(), canvas->Transform());
  VornEngine::UI::Image* image = box->Image();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetType(), VornEngine::UI::Image::Type::Sliced);
  ASSERT_NE(image->Sprite(), nullptr);
  EXPECT_EQ(image->Sprite()->Name(), "QvH_BoxSelection");
  // The rectangle lies under the pointer during a drag, so it must not count as a target for UI
  // raycasts.
  EXPECT_FALSE(image->RaycastTarget());
  EXPECT_NE(box->SceneObject()->GetComponent<BoxSelectionInput>(), nullptr);
  // Other code in the window reaches the box through the window's own container, by its interface.
  EXPECT_EQ(sceneWindow->IOCContainer().Resolve<IBoxSelection>(), box);
}

// The getter returns the method in effect, not the value last set. Default and Vertex as overrides
// both leave the base method in force, which is why tests that need Vertex call SetMethod.
TEST_F(BoxSelectionTest, MethodOverrideWinsOnlyWhenNotZero) {
  struct Case {
    BoxSelectionMethod method, override, effective;
  } cases[] = {
      {BoxSelectionMethod::LooseFitting, BoxSelectionMethod::Default, BoxSelectionMethod::LooseFitting},
      {BoxSelectionMethod::LooseFitting, BoxSelectionMethod::Vertex, BoxSelectionMethod::LooseFitting},
      {BoxSelectionMethod::Vertex, BoxSelectionMethod::BoundsCenter, BoxSelectionMethod::BoundsCenter},
  };
  for (const Case& c : cases) {
    box->SetMethod(c.method);
    box->SetMethodOverride(c.override);
    EXPECT_EQ(box->MethodOverride(), c.effective);
  }
}

TEST_F(BoxSelectionTest, OnlyARectangleLongerThan25UnitsSelects) {
  SceneObject* target = MakeBox("Target", {0, 0, 0}, 0.2f)->SceneObject();
  // The target's centre is inside both rectangles below, so only their length can make the
  // difference.
  box->SetMethodOverride(BoxSelectionMethod::BoundsCenter);
  const Vector2 centre = Screen({0, 0, 0});
  // Length is the diagonal: 15 × √2 is about 21.2 and stays under the limit, while 20 × √2 below
  // is about 28.3 and passes it.
  Drag(centre - Vector2{7.5f, 7.5f}, centre + Vector2{7.5f, 7.5f});
  EXPECT_TRUE(Selected().empty()) << "about 21 units long";
  Drag(centre - Vector2{10, 10}, centre + Vector2{10, 10});
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{target}) << "about 28 units long";
  // The bounds outlive the release. They are in screen pixels, flat in z and centred on the
  // rectangle.
  const VornEngine::Bounds bounds = box->SelectionBounds();
  EXPECT_FLOAT_EQ(bounds.Size().x, 20);
  EXPECT_FLOAT_EQ(bounds.Size().z, 0);
  EXPECT_NEAR(bounds.center.x, centre.x, 1e-3f);
}

// A cube turned 45 degrees about the view axis: the corners of its bounds hold no vertex.
TEST_F(BoxSelectionTest, EachMethodDecidesByItsOwnTest) {
  SceneObject* diamond = MakeBox("Diamond", {0, 0, 0}, 2)->SceneObject();
  diamond->Transform()->SetRotation(VornEngine::Quaternion::Euler(0, 0, 45));
  // The cube's corners at (±1, ±1) turn onto the axes at distance √2, about 1.41, which is also
  // the half extent of its bounds in x and y.
  const float r = std::sqrt(2.0f);
  // The rectangle from (0.9, 0.9) overlaps only the empty corner of the bounds, so LooseFitting
  // takes it and Vertex does not. The one from (1, -0.5) to (2, 0.5) holds the vertex at (1.41, 0)
  // but not the centre. The last starts 0.1 beyond the bounds and misses even the loosest test.
  struct Case {
    BoxSelectionMethod method;
    Vector3 from, to;
    bool selected;
  } cases[] = {
      {BoxSelectionMethod::LooseFitting, {0.9f, 0.9f, 0}, {2, 2, 0}, true},
      {BoxSelectionMethod::Vertex, {0.9f, 0.9f, 0}, {2, 2, 0}, false},
      {BoxSelectionMethod::Vertex, {1, -0.5f, 0}, {2, 0.5f, 0}, true},
      {BoxSelectionMethod::BoundsCenter, {1, -0.5f, 0}, {2, 0.5f, 0}, false},
      {BoxSelectionMethod::BoundsCenter, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, true},
      {BoxSelectionMethod::TansformCenter, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, true},
      {BoxSelectionMethod::LooseFitting, {r + 0.1f, r + 0.1f, 0}, {3, 3, 0}, false},
  };
  for (const Case& c : cases) {
    // Emptied first, so a hit left over from the previous case cannot pass for a hit in this one.
    editor->Selection()->SetObjects({});
    box->SetMethod(c.method);
    DragWorld(c.from, c.to);
    EXPECT_EQ(Selected().size(), c.selected ? 1u : 0u) << static_cast<int>(c.method) << " from " << c.from.x;
  }
}

TEST_F(BoxSelectionTest, VertexTestsASkinnedMeshThroughItsBakedCopy) {
  SceneObject* diamond = SceneObject::Create("Skinned diamond");
  diamond->Transform()->SetRotation(VornEngine::Quaternion::Euler(0, 0, 45));
  auto* skinned = diamond->AddComponent<VornEngine::SkinnedMeshRenderer>();
  // The same two-unit cube as in the test above, turned the same way, so its vertices again lie at
  // 1.41 on the axes. Here the mesh belongs to the skinned renderer itself.
  skinned->SetSharedMesh(GraphicsUtility::CreateCube(VornEngine::Color::white, Vector3::zero, 2));
  skinned->SetSharedMaterials({VornEngine::Material::Create(VornEngine::Shader::Find("Standard"))});
  box->SetMethod(BoxSelectionMethod::Vertex);
  DragWorld({0.9f, 0.9f, 0}, {2, 2, 0});
  EXPECT_TRUE(Selected().empty()) << "the bounds' corner holds no vertex";
  DragWorld({1, -0.5f, 0}, {2, 0.5f, 0});
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{diamond});
}

// Both objects lie on the view axis, so their centres project into the dragged rectangle and only
// the frustum can rule them out. The camera is at z = -10 looking along +z: one box is behind it,
// the other past its far plane.
TEST_F(BoxSelectionTest, ObjectsOutsideTheFrustumAreNeverSelected) {
  MakeBox("Behind", {0, 0, -20}, 0.5f);
  MakeBox("Beyond", {0, 0, 5000}, 0.5f);
  for (BoxSelectionMethod method : {BoxSelectionMethod::TansformCenter, BoxSelectionMethod::BoundsCenter,
                                    BoxSelectionMethod::LooseFitting, BoxSelectionMethod::Vertex}) {
    box->SetMethod(method);
    DragWorld({-1, -1, 0}, {1, 1, 0});
    EXPECT_TRUE(Selected().empty()) << static_cast<int>(method);
  }
}

// Without a subscriber the result replaces the editor's selection, even when it is empty. With
// one, the result goes to the event alone and the editor's selection is left as it was.
TEST_F(BoxSelectionTest, ListenersGetTheResultElseTheEditorSelectionIsReplaced) {
  SceneObject* target = MakeBox("Target", {0, 0, 0}, 0.5f)->SceneObject();
  SceneObject* previous = SceneObject::Create("Previous");
  editor->Selection()->SetObjects({previous});
  DragWorld({3, 3, 0}, {4, 4, 0});
  EXPECT_TRUE(Selected().empty()) << "a drag over empty space clears the selection";

  std::vector<SceneObject*> received;
  int raised = 0;
  // From here to the end of the test the box has a listener, so the empty-space drag above has to
  // come first.
  VornEngine::ScopedConnection connection = box->Selection().Subscribe(
      [&](IBoxSelection*, const BoxSelectionArgs& args) {
        ++raised;
        received = args.GameObjects;
      });
  // The first drag cleared the selection. Putting the old object back makes it visible whether the
  // next drag touches it.
  editor->Selection()->SetObjects({previous});
  DragWorld({-1, -1, 0}, {1, 1, 0});
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(received, std::vector<SceneObject*>{target});
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{previous});
}

// The four centres are within the rectangle from (-2, -2) to (2, 2), so an object can drop out
// only through the veto or its modifier.
TEST_F(BoxSelectionTest, AFilteringVetoAndAHiddenModifierDropOnlyTheirObject) {
  SceneObject* vetoed = MakeBox("Vetoed", {-1, 0, 0}, 0.5f)->SceneObject();
  SceneObject* hidden = MakeBox("Hidden", {0, 0, 0}, 0.5f)->SceneObject();
  SceneObject* shown = MakeBox("Shown", {1, 0, 0}, 0.5f)->SceneObject();
  SceneObject* kept = MakeBox("Kept", {0, 1, 0}, 0.5f)->SceneObject();
  hidden->AddComponent<Tavrin::Testing::MeshModifierDouble>()->visible = false;
  // This modifier keeps its default visibility, which shows that having a modifier is not in
  // itself a reason to be dropped.
  shown->AddComponent<Tavrin::Testing::MeshModifierDouble>();
  std::vector<SceneObject*> offered;
  VornEngine::ScopedConnection connection =
      box->Filtering().Subscribe([&](IBoxSelection*, FilteringArgs& args) {
        offered.push_back(args.Object());
        // Each object has to arrive with Cancel unset; otherwise one veto would also drop the
        // objects offered after it.
        EXPECT_FALSE(args.Cancel()) << "a veto carried over from the previous object";
        if (args.Object() == vetoed) args.SetCancel(true);
      });
  box->SetMethod(BoxSelectionMethod::TansformCenter);
  DragWorld({-2, -2, 0}, {2, 2, 0});
  // The hidden object is offered too, so a Filtering listener can receive objects that will not
  // end up in the selection.
  EXPECT_EQ(offered.size(), 4u);
  const std::vector<SceneObject*> selected = Selected();
  EXPECT_EQ(std::count(selected.begin(), selected.end(), vetoed), 0);
  EXPECT_EQ(std::count(selected.begin(), selected.end(), hidden), 0);
  // A count of exactly 1 also rules out duplicates, and counting leaves the order of the result
  // open.
  EXPECT_EQ(std::count(selected.begin(), selected.end(), shown), 1);
  EXPECT_EQ(std::count(selected.begin(), selected.end(), kept), 1);
}

// These objects carry only an icon. One is in the rectangle, one beside it at (3, 3), and one
// projects into it from behind the camera at z = -20.
TEST_F(BoxSelectionTest, SpriteIconsInsideTheRectangleAreOffered) {
  SceneObject* inside = SceneObject::Create("Light");
  inside->AddComponent<SpriteGizmo>();
  SceneObject* outside = SceneObject::Create("Far light");
  outside->Transform()->SetPosition({3, 3, 0});
  outside->AddComponent<SpriteGizmo>();
  SceneObject* behind = SceneObject::Create("Light behind");
  behind->Transform()->SetPosition({0, 0, -20});
  behind->AddComponent<SpriteGizmo>();
  // Lets the icons start before the drag looks for them.
  Tick();
  box->SetMethod(BoxSelectionMethod::LooseFitting);
  DragWorld({-1, -1, 0}, {1, 1, 0});
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{inside});
}

TEST_F(BoxSelectionTest, ADragHoldsTheActiveToolGrowsMirroredAndViewingCancelsIt) {
  RuntimeTools* tools = editor->Tools();
  const Vector2 start = Screen({0, 0, 0});
  Input().MoveMouse(start);
  Tick();
  Input().PressMouseButton(0);
  Tick();
  // 40 left and 30 down is 50 long, past the limit of 25, with the button still held.
  Input().MoveMouse(start - Vector2{40, 30});
  Tick();
  ASSERT_TRUE(box->IsDragging());
  EXPECT_EQ(tools->ActiveTool(), box);
  EXPECT_TRUE(box->IsThresholdPassed());
  EXPECT_NEAR(box->RectTransform()->SizeDelta().x, 40, 1e-3f);
  EXPECT_NEAR(box->RectTransform()->SizeDelta().y, 30, 1e-3f);
  // The size stays positive, 40 by 30; the negative scale turns the rectangle to the left of and
  // below its start point.
  EXPECT_EQ(box->RectTransform()->LocalScale(), (Vector3{-1, -1, 1}));

  // Viewing begins in the middle of the drag. The box has to drop its rectangle and give up the
  // active tool at once, without waiting for the button.
  tools->SetIsViewing(true);
  Tick();
  EXPECT_FALSE(box->IsDragging());
  EXPECT_EQ(box->RectTransform()->SizeDelta(), (Vector2{0, 0}));
  EXPECT_EQ(tools->ActiveTool(), nullptr);
  tools->SetIsViewing(false);
  // The late release belongs to a drag that has already ended and must not bring the box back as
  // the active tool.
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(tools->ActiveTool(), nullptr);
}

TEST_F(BoxSelectionTest, ABeginListenerOrAnotherActiveToolKeepsTheBoxIdle) {
  const Vector2 start = Screen({0, 0, 0});
  {
    // The subscription ends with this block, so in the second half only the foreign active tool
    // can keep the box idle.
    VornEngine::ScopedConnection connection =
        box->Begin().Subscribe([](IBoxSelection*, BeginBoxSelectionArgs& args) { args.SetCancel(true); });
    Input().MoveMouse(start);
    Input().PressMouseButton(0);
    Tick();
    // Checked while the button is down, since after a release the box would be idle in either
    // case.
    EXPECT_FALSE(box->IsDragging());
    Input().ReleaseMouseButton(0);
    Tick();
  }
  SceneObject* handle = SceneObject::Create("Handle");
  editor->Tools()->SetActiveTool(handle);
  Input().PressMouseButton(0);
  Tick();
  EXPECT_FALSE(box->IsDragging());
}

// ---- Real pixels ----

class BoxSelectionPixelTest : public BoxSelectionTest {
 protected:
  // The depth test compares rendered pixels, so this fixture runs on a real OpenGL device.
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    BoxSelectionTest::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so without a context the test
    // fails here with this hint.
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    SetScreen(64, 48, 96);
    // The base SetUp fitted the view to the earlier screen; the new size needs a new fit and a
    // frame to settle.
    FitViewRoot();
    Tick();
  }
};

TEST_F(BoxSelectionPixelTest, PixelPerfectDepthTestLeavesCoveredObjectsOut) {
  SceneObject* left = MakeBox("Left", {-3, 0, 0})->SceneObject();
  SceneObject* right = MakeBox("Right", {3, 0, 0})->SceneObject();
  // Same x, y and size as the left box but 5 further away. Seen without perspective, the left box
  // hides it completely.
  MakeBox("Covered", {-3, 0, 5});
  Tick();
  box->SetMethodOverride(BoxSelectionMethod::PixelPerfectDepthTest);
  Drag({3, 3}, {60, 44});
  // The comparison is ordered: the left box has to come before the right one.
  EXPECT_EQ(Selected(), (std::vector<SceneObject*>{left, right}));
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
