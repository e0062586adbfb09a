/*
 * Checks where the phone's context panel is placed around the selection, and when it hides and
 * comes back. Tests put objects at chosen screen points through the scene camera, select them,
 * step frames and compare the panel's position with one worked out in the layer's own space. An
 * updater on the layer does the placing and reveals the panel through its canvas group a frame
 * later, so the object's active flag and the group's alpha are separate states, and both matter.
 * The last two tests turn to the order of the panel's children and to a trigger that shares a
 * click with its control.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeWindow.h"
#include "phone_layout/MobileContextMenuTrigger.h"
#include "phone_layout/MobileContextPanel.h"
#include "phone_layout/MobileContextPanelPositionUpdater.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/engine/Connection.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::UI::RectTransform;

class PanelPlacementTest : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    StartPhone();
    window = PhoneSceneWindow();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointers
    // asserted here without checking them again.
    ASSERT_NE(window, nullptr);
    layer = static_cast<RectTransform*>(window->ViewRoot()->Find("Mobile Layer"));
    ASSERT_NE(layer, nullptr);
    // The updater lives on the layer rather than on the panel, so it keeps running while the
    // panel's object is inactive and can bring it back.
    updater = layer->SceneObject()->GetComponent<MobileContextPanelPositionUpdater>();
    ASSERT_NE(updater, nullptr);
    panelRect = static_cast<RectTransform*>(FindUnder(layer, "ContextPanel"));
    ASSERT_NE(panelRect, nullptr);
    panel = panelRect->SceneObject()->GetComponent<MobileContextPanel>();
    group = panelRect->SceneObject()->GetComponent<VornEngine::UI::CanvasGroup>();
    camera = window->Camera();
    ASSERT_NE(camera, nullptr);
  }

  // An editable object with no renderer at the screen point, 10 units in front of the camera.
  SceneObject* PointAt(Vector2 screen, const char* name = "Point") {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<QvCommon::ExposeToEditor>();
    object->Transform()->SetPosition(camera->ScreenToWorldPoint({screen.x, screen.y, 10}));
    return object;
  }
  // A fraction of the camera's pixel rectangle, not of the screen, so the rectangle's offset has
  // to be added. In a rectangle at (100, 50) sized 800 by 600, Fraction(0.5, 0.7) is (500, 470).
  Vector2 Fraction(float x, float y) const {
    VornEngine::Rect pixels = camera->PixelRect();
    return {pixels.x + pixels.width * x, pixels.y + pixels.height * y};
  }
  // Replaces the whole selection; an empty list clears it.
  void Select(std::vector<SceneObject*> objects) {
    QvCommon::IOC::Resolve<QvCommon::IQvE>()->Selection()->SetObjects(
        QvCommon::ObjectArray(objects.begin(), objects.end()));
  }
  // The screen point in the layer's space, whose origin the updater puts at its lower-left corner.
  Vector2 InLayer(Vector2 screen) const {
    Vector2 local;
    // Takes the canvas's camera, not the scene camera that the screen point came from, because the
    // layer belongs to the canvas.
    EXPECT_TRUE(VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*layer, screen,
                                                                                         updater->CanvasCamera(), local));
    return local;
  }
  // The active flag alone is not enough: a panel placed in this frame, or waiting to be placed, is
  // active with an alpha of 0.
  bool Shown() const { return panelRect->SceneObject()->ActiveSelf() && group->Alpha() == 1.0f; }

  QvCommon::RuntimeWindow* window = nullptr;
  RectTransform* layer = nullptr;
  RectTransform* panelRect = nullptr;
  MobileContextPanelPositionUpdater* updater = nullptr;
  MobileContextPanel* panel = nullptr;
  VornEngine::UI::CanvasGroup* group = nullptr;
  VornEngine::Camera* camera = nullptr;
};

TEST_F(PanelPlacementTest, ThePanelSitsUnderTheSelectionInsideTheMargins) {
  EXPECT_FALSE(panelRect->SceneObject()->ActiveSelf()) << "nothing selected, nothing shown";
  // The sizes are read once, before anything is selected, and serve every case below.
  const float width = panelRect->Rect().width;
  const float height = panelRect->Rect().height;
  const float roomWidth = layer->Rect().width;
  const float roomHeight = layer->Rect().height;
  ASSERT_GT(roomWidth, width + 20);
  // The position is given as fractions of the camera's view. A clamp flag names the edge whose
  // margin decides; with no flag set, the place comes from the object alone.
  struct Case {
    const char* name;
    float x, y;
    bool clampLeft, clampRight, clampBottom, clampTop;
    // Too low for both margins: the top one wins.
    float marginBottom = 10;
  };
  const Case cases[] = {
      {"middle", 0.5f, 0.7f, false, false, false, false},
      {"near the bottom", 0.5f, 0.05f, false, false, true, false},
      {"both vertical margins", 0.5f, 0.7f, false, false, false, true, roomHeight},
      {"near the left", 0.01f, 0.7f, true, false, false, false},
      {"near the right", 0.99f, 0.7f, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set in every round, so the huge bottom margin of one case does not carry over into the next.
    updater->SetMarginBottom(c.marginBottom);
    const Vector2 screen = Fraction(c.x, c.y);
    SceneObject* object = PointAt(screen);
    Select({object});
    Tick();
    // The panel's local position is its lower-left corner, so its full height comes off below the
    // object but only half its width to the side. A centre at (300, 400) with a spacing of 10 and
    // a panel of 200 by 60 gives x = 300 - 100 = 200 and y = 400 - 50 - 10 - 60 = 280.
    const Vector2 centre = InLayer(screen);
    // A point counts as 100 units high.
    float y = centre.y - 50 - updater->Spacing() - height;
    float x = centre.x - width * 0.5f;
    if (c.clampBottom) y = updater->MarginBottom();
    // In a room 600 high, with a panel of 60 and a top margin of 10, a bottom margin of 600 asks
    // for y = 600, but the top allows no more than 600 - 60 - 10 = 530, and that is what is
    // expected.
    if (c.clampTop) y = roomHeight - height - updater->MarginTop();
    if (c.clampLeft) x = updater->MarginLeft();
    if (c.clampRight) x = roomWidth - width - updater->MarginRight();
    EXPECT_NEAR(panelRect->LocalPosition().x, x, 0.5f);
    EXPECT_NEAR(panelRect->LocalPosition().y, y, 0.5f);
    EXPECT_TRUE(panelRect->SceneObject()->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0.0f) << "placed in this frame, shown in the next";
    Tick();
    EXPECT_TRUE(Shown());
    SceneObject::DestroyImmediate(object);
  }
}

// A 720-pixel phone at the phone's UI scale leaves the window 240 units, less than the panel's three cells: the
// panel narrows to the room between the margins rather than hanging off the window's left edge, and widens again.
TEST_F(PanelPlacementTest, ThePanelNarrowsToAWindowTooNarrowForIt) {
  // Read before the first resize: this is the width the panel has to return to on the wide screen.
  const float fullWidth = panelRect->Rect().width;
  // The order matters: the wide round starts from a panel already narrowed, so it checks that the
  // width comes back.
  for (const auto& [name, width, height] :
       {std::tuple{"a narrow phone", 720, 1280}, std::tuple{"a wide screen", 1920, 1080}}) {
    SCOPED_TRACE(name);
    SetScreen(width, height, 400.0f);
    // The new size has to settle first, because the object is then placed through the camera's
    // pixel rectangle, and that depends on the screen.
    Tick(3);
    SceneObject* object = PointAt(Fraction(0.5f, 0.7f));
    Select({object});
    Tick(2, 1.0f / 30);
    const float room = layer->Rect().width;
    const float left = panelRect->LocalPosition().x;
    const float panelWidth = panelRect->Rect().width;
    EXPECT_GE(left, updater->MarginLeft() - 0.5f);
    EXPECT_LE(left + panelWidth, room - updater->MarginRight() + 0.5f);
    // Taking margins of 10 and a full width of 270 as an example, a layer 240 wide leaves min(270,
    // 220) = 220, while a layer 900 wide leaves the full 270.
    EXPECT_NEAR(panelWidth, std::min(fullWidth, room - updater->MarginLeft() - updater->MarginRight()), 0.5f);
    SceneObject::DestroyImmediate(object);
  }
}

TEST_F(PanelPlacementTest, ThePanelGoesWhileNoSelectedObjectIsInViewAndComesBack) {
  SceneObject* object = PointAt(Fraction(0.5f, 0.5f));
  Select({object});
  Tick(2, 1.0f / 30);
  ASSERT_TRUE(Shown());
  // Behind the camera.
  object->Transform()->SetPosition(camera->Transform()->Position() - camera->Transform()->Forward() * 10);
  // Twenty frames of 1/30 s are about 0.67 s, longer than the 0.3 s wait after a move, so the
  // settled state is checked and not a passing one.
  Tick(20, 1.0f / 30);
  EXPECT_FALSE(panelRect->SceneObject()->ActiveSelf());
  EXPECT_TRUE(updater->Enabled() && layer->SceneObject()->ActiveInHierarchy()) << "the updater stays to bring it back";
  object->Transform()->SetPosition(camera->ScreenToWorldPoint({Fraction(0.5f, 0.5f).x, Fraction(0.5f, 0.5f).y, 10}));
  Tick(20, 1.0f / 30);
  EXPECT_TRUE(Shown());

  // Shown, but not by the updater's leave, while the panel is switched off.
  panel->SetIsActive(false);
  // Checked without a tick in between: switching the panel off or on takes effect in the call
  // itself, not at the updater's next turn.
  EXPECT_FALSE(panelRect->SceneObject()->ActiveSelf());
  panel->SetIsActive(true);
  EXPECT_TRUE(panelRect->SceneObject()->ActiveSelf());
  Select({});
  Tick(2, 1.0f / 30);
  EXPECT_FALSE(panelRect->SceneObject()->ActiveSelf());
}

// A selected object whose pivot is in view while everything it shows is behind the camera gives no screen
// rectangle: the panel is not placed from an empty one (at the corner) and stays hidden.
TEST_F(PanelPlacementTest, NoScreenRectangleLeavesThePanelHidden) {
  SceneObject* object = PointAt(Fraction(0.5f, 0.5f));
  SceneObject* shape = SceneObject::Create("Shape");
  shape->Transform()->SetParent(object->Transform(), false);
  // Set on the child after it is parented, so only the shape goes behind the camera and the
  // parent's pivot stays in view.
  shape->Transform()->SetPosition(camera->Transform()->Position() - camera->Transform()->Forward() * 20);
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  // One triangle is enough to give the renderer an extent, all of it behind the camera.
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->SetTriangles({0, 1, 2});
  shape->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  shape->AddComponent<VornEngine::MeshRenderer>();
  const Vector3 before = panelRect->LocalPosition();
  Select({object});
  Tick(5, 1.0f / 30);
  EXPECT_TRUE(panelRect->SceneObject()->ActiveSelf()) << "its pivot is in view";
  EXPECT_EQ(group->Alpha(), 0.0f);
  // Compared exactly, without a tolerance: the panel must not have been moved at all, not even to
  // somewhere close by.
  EXPECT_EQ(panelRect->LocalPosition(), before);
}

TEST_F(PanelPlacementTest, ThePanelHidesWhileTheCameraIsDraggedAndReturnsAfterTheWait) {
  SceneObject* object = PointAt(Fraction(0.5f, 0.5f));
  Select({object});
  Tick(2, 1.0f / 30);
  ASSERT_TRUE(Shown());

  // A held key (a finger on the screen counts the same) while the camera moves.
  Input().PressKey(VornEngine::KeyCode::LeftAlt);
  Tick();
  camera->Transform()->SetPosition(camera->Transform()->Position() + camera->Transform()->Right() * 0.5f);
  Tick();
  EXPECT_EQ(group->Alpha(), 0.0f);
  // Thirty frames make a full second, over three times the wait, so a wait that ran during the
  // hold would have ended by now.
  Tick(30, 1.0f / 30);
  EXPECT_EQ(group->Alpha(), 0.0f) << "the wait does not run while held";
  Input().ReleaseKey(VornEngine::KeyCode::LeftAlt);
  // Six frames are 0.2 s and the next six bring it to 0.4 s, so the 0.3 s mark falls inside the
  // second batch, with frames to spare for placing and then showing the panel.
  Tick(6, 1.0f / 30);
  EXPECT_EQ(group->Alpha(), 0.0f) << "0.2 s after the release";
  Tick(6, 1.0f / 30);
  EXPECT_TRUE(Shown()) << "placed again once 0.3 s have passed, shown the frame after";
  // Projected afresh, because the camera has moved sideways and the object is no longer at the
  // middle of the view.
  const Vector2 centre = InLayer(Vector2(camera->WorldToScreenPoint(object->Transform()->Position())));
  EXPECT_NEAR(panelRect->LocalPosition().x, centre.x - panelRect->Rect().width * 0.5f, 0.5f);

  // A selected object moved: hidden for the wait, without a finger down.
  object->GetComponent<QvCommon::ExposeToEditor>()->Transform()->SetPosition(
      object->Transform()->Position() + camera->Transform()->Up() * 0.2f);
  Tick();
  EXPECT_EQ(group->Alpha(), 0.0f);
  // Twelve frames are 0.4 s, which again covers the wait and the extra frame before the panel
  // shows.
  Tick(12, 1.0f / 30);
  EXPECT_TRUE(Shown());

  // A new selection is placed at once, with no wait.
  SceneObject* other = PointAt(Fraction(0.3f, 0.6f), "Other");
  Select({other});
  Tick();
  // The camera has not moved since this object was placed through it, so the same fraction still
  // gives its screen point.
  const Vector2 otherCentre = InLayer(Fraction(0.3f, 0.6f));
  EXPECT_NEAR(panelRect->LocalPosition().x, otherCentre.x - panelRect->Rect().width * 0.5f, 0.5f);
  Tick();
  EXPECT_TRUE(Shown());
}

TEST_F(PanelPlacementTest, TheObjectSectionIsKeptFirstAmongThePanelsChildren) {
  SceneObject* object = PointAt(Fraction(0.5f, 0.5f));
  Select({object});
  Tick(2, 1.0f / 30);
  ASSERT_TRUE(panel->m_gameObjectSection);
  auto* extra = VornEngine::UI::UIFactory::CreatePanel(panelRect)->Transform();
  // Pushes the object section off index 0, so the frames that follow have an order to put right.
  extra->SetAsFirstSibling();
  Tick();
  Tick();
  EXPECT_EQ(panel->m_gameObjectSection->GetSiblingIndex(), 0);
}

TEST_F(PanelPlacementTest, TheContextMenuTriggerLetsItsControlTakeTheClickFirst) {
  VornEngine::UI::Toggle* toggle = VornEngine::UI::UIFactory::CreateToggle(layer, "Entry");
  // Starts off, so the click has a state to flip and a recorded true can only come from that
  // click.
  toggle->SetIsOnWithoutNotify(false);
  auto* rect = static_cast<RectTransform*>(toggle->Transform());
  auto* inner = static_cast<RectTransform*>(VornEngine::UI::UIFactory::CreatePanel(rect)->Transform());
  auto* trigger = inner->SceneObject()->AddComponent<MobileContextMenuTrigger>();
  std::vector<bool> seen;
  // Records the toggle's state at the moment the trigger fires: {true} means the toggle had
  // already flipped, {false} that the trigger came first, and two elements that it fired twice.
  // The connection is declared after the list it writes to, so it is dropped before the list is
  // destroyed.
  VornEngine::ScopedConnection raised = trigger->OnContextMenu.Subscribe([&] { seen.push_back(toggle->IsOn()); });
  // As the event system delivers a tap on the inner object.
  VornEngine::UI::PointerEventData tap(VornEngine::UI::EventSystem::Current());
  // Sent to the inner object alone, so the toggle above it gets the click only if the trigger
  // hands it on.
  VornEngine::UI::ExecuteEvents::Execute(inner->SceneObject(), tap, &VornEngine::UI::IPointerClickHandler::OnPointerClick);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(seen, std::vector<bool>{true});
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
