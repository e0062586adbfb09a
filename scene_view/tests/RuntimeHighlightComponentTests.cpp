// The hover highlight: what it picks under the pointer by colliders or by colour ids, when it refuses to pick, and
// how rarely it casts or renders a picture.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeCameraWindow.h"
#include "core/RuntimeTools.h"
#include "handles/PositionHandle.h"
#include "handles/RectTool.h"
#include "handles/RegisterHandlesTypes.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/RuntimeHighlightComponent.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using VornEngine::Renderer;
using VornEngine::Vector2;
using VornEngine::Vector3;
using Renderers = std::vector<Renderer*>;

// Sets up the selection component with its handles, the pointer and the highlight, and counts the
// highlight's change events. Derived fixtures choose between colliders and colour ids, and between
// recorded and real drawing.
class RuntimeHighlightComponentTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    QvHandles::RegisterHandlesTypes();
    // Without a rotation the view looks straight along z, so the x and y of a world point place it
    // directly on the screen and the boxes in the tests do not cover each other.
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
    editor->ActivateWindow(sceneWindow);
    sceneWindow->SetIsPointerOver(true);
    tools = editor->Tools();
    SceneObject* owner = SceneObject::Create("Selection");
    // The owner stays inactive until the handles, the box selection and the selection component
    // are all in place, so that activating it wakes them together and the component can find its
    // children.
    owner->SetActive(false);
    move = Child<QvHandles::PositionHandle>(owner, "Move");
    rect = Child<QvHandles::RectTool>(owner, "Rect");
    box = Child<BoxSelection>(owner, "BoxSelection");
    // The handles stay switched off, but the box selection is switched on; it still sleeps until
    // its parent becomes active.
    box->SceneObject()->SetActive(true);
    selection = owner->AddComponent<RuntimeSelectionComponent>();
    owner->SetActive(true);
    // Aims the pointer at the origin, where most of the tests put their target, before the
    // highlight can pick for the first time.
    PointAt({0, 0, 0});
    SceneObject* object = SceneObject::Create("Highlight");
    // Kept inactive so that the picking mode and the change counter are set before the component
    // wakes. Otherwise it could start in the wrong mode or announce a change that is not counted.
    object->SetActive(false);
    highlight = object->AddComponent<RuntimeHighlightComponent>();
    highlight->m_useColliders = UsesColliders();
    highlight->HighlightChanged().Subscribe(std::function<void()>([this] { ++changes; }));
    object->SetActive(true);
  }

  // Called from SetUp and not from a constructor, so the override in a derived fixture takes
  // effect.
  virtual bool UsesColliders() const { return true; }

  template <class T>
  static T* Child(SceneObject* parent, const std::string& name) {
    // Made inactive before the component is added, so the component does not wake here; the caller
    // decides when it is switched on.
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(false);
    object->Transform()->SetParent(parent->Transform(), false);
    return object->AddComponent<T>();
  }

  // A registered unit box with a renderer and a collider.
  static Renderer* Exposed(const std::string& name, const Vector3& position, SceneObject* parent = nullptr) {
    Renderer* renderer = MakeBox(name, position, 1);
    SceneObject* object = renderer->SceneObject();
    // The true keeps the world position, so the position passed in is a world position for child
    // objects too.
    if (parent) object->Transform()->SetParent(parent->Transform(), true);
    object->AddComponent<VornEngine::BoxCollider>();
    object->AddComponent<ExposeToEditor>();
    return renderer;
  }

  // Moves the pointer over a world point for the next frame.
  void PointAt(const Vector3& world) {
    // Uses the camera as it is now, so a test that moves the camera and wants the pointer on the
    // same world point has to call this again. The highlight sees the move at the next Tick.
    const Vector3 p = camera->WorldToScreenPoint(world);
    Input().MoveMouse(Vector2{p.x, p.y});
  }

  Renderers Highlighted() const { return highlight->Rendererers(); }

  RuntimeTools* tools = nullptr;
  QvHandles::PositionHandle* move = nullptr;
  QvHandles::RectTool* rect = nullptr;
  BoxSelection* box = nullptr;
  RuntimeSelectionComponent* selection = nullptr;
  RuntimeHighlightComponent* highlight = nullptr;
  // Counts the HighlightChanged events, which lets a test tell a highlight that stayed from one
  // that was cleared and set again.
  int changes = 0;
};

TEST_F(RuntimeHighlightComponentTest, RegistersItselfAndItsNamedCacheUntilDestroyed) {
  EXPECT_EQ(IOC::Resolve<IRuntimeHighlightComponent>(), highlight);
  EXPECT_TRUE(highlight->Rendererers().empty()) << "no cache before the first frame";
  Tick();
  ASSERT_NE(highlight->Cache(), nullptr);
  // The cache is registered under its own name, apart from other renderer caches, so that its
  // drawing can be set up without knowing the highlight.
  EXPECT_EQ(IOC::Resolve<IRenderersCache>(RuntimeHighlightComponent::kCacheName), highlight->Cache());

  // Destroyed at once, so both registrations have to be gone without a frame in between; one left
  // behind would point to a dead component.
  VornEngine::Object::DestroyImmediate(highlight->SceneObject());
  EXPECT_EQ(IOC::Resolve<IRuntimeHighlightComponent>(), nullptr);
  EXPECT_EQ(IOC::Resolve<IRenderersCache>(RuntimeHighlightComponent::kCacheName), nullptr);
}

TEST_F(RuntimeHighlightComponentTest, HoveringAnEditableObjectHighlightsItAndEmptySpaceClearsOnce) {
  Renderer* target = Exposed("Target", {0, 0, 0});
  Renderer* plain = MakeBox("Not editable", {3, 0, 0}, 1);
  plain->SceneObject()->AddComponent<VornEngine::BoxCollider>();
  Tick();
  EXPECT_EQ(Highlighted(), Renderers{target});
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(target->Enabled()) << "the highlighted renderer keeps drawing itself";
  Tick(5, 1.0f / 30.0f);
  EXPECT_EQ(changes, 1) << "nothing changes while nothing moves";

  // This box has a collider that the ray hits but no ExposeToEditor, so it counts as empty space:
  // the highlight is cleared, which makes the second change.
  PointAt({3, 0, 0});
  Tick();
  EXPECT_TRUE(Highlighted().empty()) << "a collider without a registration is not highlighted";
  EXPECT_EQ(changes, 2);
  // From one spot without a target to another, the highlight is already empty, so no further event
  // is raised.
  PointAt({-3, 0, 0});
  Tick(3, 1.0f / 30.0f);
  EXPECT_EQ(changes, 2) << "empty space clears once";

  highlight->Highlight(target->SceneObject());
  EXPECT_EQ(Highlighted(), Renderers{target});
  highlight->ClearHighlight();
  EXPECT_TRUE(Highlighted().empty());
  // Two changes came from the pointer, and the direct Highlight and ClearHighlight calls add one
  // each: 2 + 2 = 4.
  EXPECT_EQ(changes, 4) << "both calls announce the change";
}

TEST_F(RuntimeHighlightComponentTest, RootModeHighlightsEveryRendererBelowTheTopLevelObject) {
  SceneObject* container = SceneObject::Create("Container");
  // The tag marks the container as the root of the hierarchy, not as an object that can be picked.
  container->SetTag(ExposeToEditor::HierarchyRootTag);
  Renderer* root = Exposed("Root", {0, 3, 0}, container);
  Renderer* child = Exposed("Child", {0, 0, 0}, root->SceneObject());
  Renderer* sibling = Exposed("Sibling", {3, 3, 0}, root->SceneObject());
  Tick();
  EXPECT_EQ(Highlighted(), Renderers{child}) << "part mode";

  tools->SetSelectionMode(SelectionMode::Root);
  // Changing the mode is not relied on to pick again, so the pointer goes to empty space for a
  // frame and back, which forces a new pick.
  PointAt({-3, 0, 0});
  Tick();
  PointAt({0, 0, 0});
  Tick();
  // The pointer is on the child. The climb goes from the child to the root and ends there because
  // the next parent carries the hierarchy tag; then the renderers of the root and of both objects
  // below it are taken.
  EXPECT_EQ(Highlighted(), (Renderers{root, child, sibling})) << "the climb stops below the container";
}

TEST_F(RuntimeHighlightComponentTest, BlockedPickingClearsTheHighlightUntilReleased) {
  Renderer* target = Exposed("Target", {0, 0, 0});
  // Each row pairs what stops picking with what allows it again. The rows share one fixture, so a
  // release that left its block in place would fail the next row's first check.
  struct Case {
    std::string what;
    std::function<void()> block;
    std::function<void()> release;
  };
  const std::vector<Case> cases{
      {"hovering an axis of the current handle",
       [&] {
         tools->SetCurrent(RuntimeTool::Move);
         move->SetSelectedAxis(QvHandles::RuntimeHandleAxis::X);
       },
       [&] { move->SetSelectedAxis(QvHandles::RuntimeHandleAxis::None); }},
      {"hovering the rectangle tool",
       [&] {
         tools->SetCurrent(RuntimeTool::Rect);
         rect->SetSelectedAxis(QvHandles::RuntimeHandleAxis::X);
       },
       [&] { rect->SetSelectedAxis(QvHandles::RuntimeHandleAxis::None); }},
      {"box selection as the active tool", [&] { tools->SetActiveTool(box); }, [&] { tools->SetActiveTool(nullptr); }},
      {"viewing", [&] { tools->SetIsViewing(true); }, [&] { tools->SetIsViewing(false); }},
      {"pointer outside the window", [&] { sceneWindow->SetIsPointerOver(false); },
       [&] { sceneWindow->SetIsPointerOver(true); }},
  };
  for (const Case& c : cases) {
    PointAt({0, 0, 0});
    Tick();
    ASSERT_EQ(Highlighted(), Renderers{target}) << c.what;
    c.block();
    // The box reaches 0.5 to each side, so at 0.1 the pointer is still on it. The highlight can
    // therefore be empty only because of the block, and the move makes sure that a pick was due.
    PointAt({0.1f, 0, 0});
    Tick();
    EXPECT_TRUE(Highlighted().empty()) << c.what;
    c.release();
    // Leaves the target before the next row, so that its highlight has to come from a new pick.
    // Ten frames of 1/30 s are 0.333 s, longer than the fifth of a second the camera needs.
    PointAt({-3, 0, 0});
    Tick(10, 1.0f / 30.0f);  // past the camera's cool-down
  }
}

TEST_F(RuntimeHighlightComponentTest, AMovingCameraClearsTheHighlightUntilAFifthOfASecondAfterItStops) {
  Renderer* target = Exposed("Target", {0, 0, 0});
  Tick();
  ASSERT_EQ(Highlighted(), Renderers{target});
  for (int frame = 0; frame < 3; ++frame) {
    // The step is far too small to take the box out from under the pointer, so the highlight goes
    // because the camera moved and not because the ray missed.
    camera->Transform()->SetPosition(camera->Transform()->Position() + Vector3{0.001f, 0, 0});
    Tick();
    EXPECT_TRUE(Highlighted().empty()) << "orbit frame " << frame;
  }
  Tick(5, 1.0f / 30.0f);  // 0.167 s after the last move
  EXPECT_TRUE(Highlighted().empty());
  // Seven frames of 1/30 s are 0.233 s, just past the 0.2 s wait, while the 0.167 s above fall
  // short of it. Together the two checks fix the wait from both sides.
  Tick(2, 1.0f / 30.0f);
  EXPECT_EQ(Highlighted(), Renderers{target}) << "back without a pointer move";
}

TEST_F(RuntimeHighlightComponentTest, SceneChangesPickAgainUnderAStillPointer) {
  Tick();
  EXPECT_TRUE(Highlighted().empty());
  // The pointer does not move between the two frames, so the new pick has to be set off by the
  // object's being registered; below, by its being switched off.
  Renderer* appeared = Exposed("Appeared", {0, 0, 0});
  Tick();
  EXPECT_EQ(Highlighted(), Renderers{appeared}) << "a registered object was enabled";
  appeared->SceneObject()->SetActive(false);
  Tick();
  EXPECT_TRUE(Highlighted().empty()) << "a registered object was disabled";
}

TEST_F(RuntimeHighlightComponentTest, OtherWindowsGetNoHighlight) {
  Renderer* target = Exposed("Target", {0, 0, 0});
  Tick();
  ASSERT_EQ(Highlighted(), Renderers{target});
  SceneObject* gameObject = SceneObject::Create("GameWindow");
  gameObject->AddComponent<VornEngine::UI::RectTransform>();
  auto* game = gameObject->AddComponent<RuntimeCameraWindow>();
  game->SetWindowType(RuntimeWindowType::Game);
  // The game window shows the same camera, so the pointer would still meet the target there. Only
  // the window type can keep the highlight away.
  game->SetCamera(camera);
  Tick();
  editor->ActivateWindow(game);
  ASSERT_EQ(editor->ActiveWindow(), game);
  // Checked without a tick: the highlight goes when the active window changes, not at the next
  // pick.
  EXPECT_TRUE(Highlighted().empty()) << "leaving the scene window drops its highlight";
  PointAt({0.1f, 0, 0});
  // Moves the pointer and waits 0.333 s, so that neither a still pointer nor the wait after a
  // camera move can account for the empty highlight.
  Tick(10, 1.0f / 30.0f);
  EXPECT_TRUE(Highlighted().empty());

  editor->ActivateWindow(sceneWindow);
  Tick(10, 1.0f / 30.0f);
  EXPECT_EQ(Highlighted(), Renderers{target}) << "back in the scene window";
}

// ---- What the user sees ----

class RuntimeHighlightPixelTest : public RuntimeHighlightComponentTest {
 protected:
  // The tint is judged by its pixels, which only the GL device produces.
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    RuntimeHighlightComponentTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    // A small screen keeps reading the pixels back cheap; positions go through the camera, so the
    // tests do not depend on its size.
    SetScreen(64, 48, 96);
  }

  // Reads the last frame drawn, at the pixel the point falls on under the camera as it is now, so
  // a Tick has to come between a change and the reading. There is no range check: the point has to
  // be on the screen.
  VornEngine::Color32 PixelAt(const Vector3& world) {
    const VornEngine::PixelBuffer& pixels = VornEngine::RenderTexture::ScreenTarget().CpuPixels();
    const Vector3 p = camera->WorldToScreenPoint(world);
    return pixels.Colors[pixels.IndexOf(static_cast<int>(p.x), static_cast<int>(p.y))];
  }
};

// The hovered object takes a wash of the selection colour: redder and less blue than it is, yet still far from the
// outline's solid orange; the object beside it is untouched, and moving away takes the wash off.
TEST_F(RuntimeHighlightPixelTest, TheHoveredObjectIsTintedInALightWashOfTheSelectionColour) {
  Exposed("Left", {-3, 0, 0});
  Exposed("Right", {3, 0, 0});
  // The pointer starts clear of both boxes, so these two colours are the untinted ones that the
  // later readings are compared with.
  PointAt({-4.5f, 3, 0});
  Tick(2, 1.0f / 30.0f);
  const VornEngine::Color32 left = PixelAt({-3, 0, 0});
  const VornEngine::Color32 right = PixelAt({3, 0, 0});

  PointAt({-3, 0, 0});
  Tick();
  // The first frame picks the object; the second makes sure that the picture read below was drawn
  // with the highlight in place.
  Tick();
  ASSERT_EQ(Highlighted().size(), 1u);
  const VornEngine::Color32 hovered = PixelAt({-3, 0, 0});
  EXPECT_GE(hovered.r, left.r);
  // This check and the next bound the blue from both sides. If it was 200 before, it has to end up
  // between 101 and 189: clearly tinted, yet with more than half of its blue left.
  EXPECT_LT(hovered.b + 10, left.b) << "tinted towards the selection colour";
  EXPECT_GT(hovered.b, left.b / 2) << "a wash, lighter than the outline";
  const VornEngine::Color32 beside = PixelAt({3, 0, 0});
  EXPECT_EQ(beside.b, right.b) << "the other object keeps its colour";

  PointAt({4.5f, 3, 0});
  Tick();
  Tick();
  EXPECT_EQ(PixelAt({-3, 0, 0}).b, left.b) << "the wash goes with the pointer";
}

// ---- Colour ids ----

class RuntimeHighlightColourIdTest : public RuntimeHighlightComponentTest {
 protected:
  bool UsesColliders() const override { return false; }

  // Pictures rendered since the last call: off-screen renders that draw through the picking shader.
  int TakePictures() {
    // Counts camera renders, not draws: the break leaves a render after its first draw with the
    // picking shader, so a picture of ten objects still counts as one.
    int pictures = 0;
    for (const VornEngine::RecordedFrame& frame : Recording().Frames()) {
      for (const VornEngine::RecordedCameraRender& render : frame.cameras) {
        for (const VornEngine::RecordedDraw* draw : render.DrawsAt(VornEngine::RenderStage::AfterForwardAlpha)) {
          if (draw->command.shader && draw->command.shader->Name() == "Arbelt/QvHandles/BoxSelectionShader") {
            ++pictures;
            break;
          }
        }
      }
    }
    // Clearing here is what makes the count run from the previous call; a test has to call this
    // between two steps to count them apart.
    Recording().ClearRecordings();
    return pictures;
  }
};

// Looks only at how often pictures are rendered, for which recorded draws are enough. What is
// decoded from them is checked on the GL device further down.
TEST_F(RuntimeHighlightColourIdTest, OnePicturePerCameraRestServesEveryPointerMove) {
  Renderer* target = Exposed("Target", {0, 0, 0});
  Tick();
  EXPECT_EQ(TakePictures(), 1) << "the first picture at once";
  for (float x : {0.1f, 0.2f, 0.3f}) {
    PointAt({x, 0, 0});
    Tick();
  }
  EXPECT_EQ(TakePictures(), 0) << "pointer moves decode the stored picture";

  // Three frames of movement and then 0.333 s of rest have to give one picture, not one for each
  // frame: a picture taken during the movement would be out of date by the next frame.
  for (int frame = 0; frame < 3; ++frame) {
    camera->Transform()->SetPosition(camera->Transform()->Position() + Vector3{0.01f, 0, 0});
    Tick();
  }
  Tick(10, 1.0f / 30.0f);
  EXPECT_EQ(TakePictures(), 1) << "once when the camera came to rest";

  editor->Selection()->SetObjects(ObjectArray{VornEngine::Ref<VornEngine::Object>(target->SceneObject())});
  Tick();
  EXPECT_EQ(TakePictures(), 1) << "the selection changed";
  // The stored picture does not contain the new object, so its colour id could not be found there
  // without rendering again.
  Exposed("Other", {3, 0, 0});
  Tick();
  EXPECT_EQ(TakePictures(), 1) << "a new registered object";
}

// Runs colour id picking on the GL device, where the ids can be read back from real pixels. Each
// test begins with the left box highlighted.
class RuntimeHighlightColourIdPixelTest : public RuntimeHighlightColourIdTest {
 protected:
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    RuntimeHighlightColourIdTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    SetScreen(64, 48, 96);
    left = Exposed("Left", {-3, 0, 0});
    right = Exposed("Right", {3, 0, 0});
    Tick(2, 1.0f / 30.0f);  // registered, in the picture
    // Only now does the pointer reach a box, after the picture holding both has been taken, so
    // this move is answered from the stored picture.
    PointAt({-3, 0, 0});
    Tick();
  }

  Renderer* left = nullptr;
  Renderer* right = nullptr;
};

TEST_F(RuntimeHighlightColourIdPixelTest, PointerMovesDecodeTheRendererUnderThePointer) {
  EXPECT_EQ(Highlighted(), Renderers{left});
  PointAt({3, 0, 0});
  Tick();
  EXPECT_EQ(Highlighted(), Renderers{right});
  const int before = changes;
  // The right box spans x from 2.5 to 3.5, so 3.2 is another pixel with the same id: it is decoded
  // again but raises no event.
  PointAt({3.2f, 0, 0});
  Tick();
  EXPECT_EQ(changes, before) << "the same renderers under the pointer change nothing";
  // The boxes end at -2.5 and 2.5, so the origin between them shows only the background, which
  // decodes to no renderer.
  PointAt({0, 0, 0});
  Tick();
  EXPECT_TRUE(Highlighted().empty()) << "the background";

  // Orbiting clears it; it comes back once the camera rests and the pointer moves again.
  PointAt({-3, 0, 0});
  Tick();
  ASSERT_EQ(Highlighted(), Renderers{left});
  camera->Transform()->SetPosition(camera->Transform()->Position() + Vector3{0.01f, 0, 0});
  Tick();
  EXPECT_TRUE(Highlighted().empty());
  // The 0.333 s are past the wait and allow a new picture, but here that alone does not bring the
  // highlight back, unlike picking by colliders, where it returns under a still pointer.
  Tick(10, 1.0f / 30.0f);
  EXPECT_TRUE(Highlighted().empty()) << "waits for the pointer";
  // A tenth of a unit is still within the left box and is enough to count as a pointer move.
  PointAt({-2.9f, 0, 0});
  Tick();
  EXPECT_EQ(Highlighted(), Renderers{left});
}

TEST_F(RuntimeHighlightColourIdPixelTest, AHighlightFromBeforeANewPictureClearsOverTheBackground) {
  ASSERT_EQ(Highlighted(), Renderers{left});
  // Selecting the hovered box replaces the stored picture while its highlight, picked from the
  // earlier one, is still showing. The first move over the background has to clear it all the
  // same, so finding nothing in the new picture must not be taken for no change.
  editor->Selection()->SetObjects(ObjectArray{VornEngine::Ref<VornEngine::Object>(left->SceneObject())});
  Tick();  // the selection changed: a new picture
  PointAt({0, 0, 0});
  Tick();
  EXPECT_TRUE(Highlighted().empty());
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
