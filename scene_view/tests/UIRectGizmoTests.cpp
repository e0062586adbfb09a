// The UI rectangle gizmo: which outlines it records, with which materials and corners, and when it records again.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <variant>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Object.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/UIRectGizmo.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::UI::RectTransform;
using Buffer = VornEngine::CommandBuffer;

// Puts a UIRectGizmo on rectangles of a world-space canvas and reads back what it recorded into
// its camera's command buffer. The helpers build the rectangles, add the gizmo and unpack the
// recorded draws, while a subscription to the buffer's refresh event counts the recordings.
// AddGizmo runs a frame before it subscribes, so the count starts at zero after the first
// recording. The tests then change a rectangle, run a frame and compare the count, the order of
// the outlines and the mesh vertices with the rectangles' world corners.
class UIRectGizmoTest : public SceneViewTest {
 protected:
  static RectTransform* NewRect(const char* name, RectTransform* parent, const Vector2& size,
                                const Vector2& position = {}) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    // The parent is set before the size and the anchored position, because both are relative to
    // it. A null parent leaves the rectangle at the root.
    if (parent) rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  // A world-space canvas, so that nothing resizes it to the screen.
  static RectTransform* NewCanvas() {
    RectTransform* rect = NewRect("Canvas", nullptr, {400, 300});
    rect->SceneObject()->AddComponent<VornEngine::UI::Canvas>()->SetRenderMode(VornEngine::UI::RenderMode::WorldSpace);
    return rect;
  }

  UIRectGizmo* AddGizmo(RectTransform* rect) {
    auto* added = rect->SceneObject()->AddComponent<UIRectGizmo>();
    // The window has to be set before the first frame: a gizmo without one destroys itself, as the
    // last test shows.
    added->SetWindow(sceneWindow);
    Tick();
    // A second call in the same test points the fixture at the new gizmo and restarts the count;
    // the earlier gizmo stays on its object.
    gizmo = added;
    recordings = 0;
    connection = added->QvECamera()->CommandBufferRefresh().Subscribe(
        std::function<void(IQvECamera*)>([this](IQvECamera*) { ++recordings; }));
    return added;
  }

  // Borrowed pointers, compared by identity with the gizmo's own meshes and materials.
  struct Outline {
    VornEngine::Mesh* mesh;
    VornEngine::Material* material;
  };

  // Every draw must be an outline under the identity matrix with no block.
  std::vector<Outline> Outlines() const {
    // Keeps the order of recording, which the tests rely on: canvas, then parent, then element.
    std::vector<Outline> outlines;
    for (const Buffer::Command& command : gizmo->QvECamera()->CommandBuffer()->Commands()) {
      const auto* draw = std::get_if<Buffer::DrawMeshCommand>(&command);
      if (!draw) {
        // Records a failure and goes on; an ASSERT macro cannot be used in a function that returns
        // a value.
        ADD_FAILURE() << "only mesh draws expected";
        continue;
      }
      EXPECT_EQ(draw->matrix, VornEngine::Matrix4x4::identity);
      EXPECT_EQ(draw->submesh, 0);
      EXPECT_EQ(draw->pass, 0);
      EXPECT_FALSE(draw->block.has_value());
      outlines.push_back({draw->mesh.Get(), draw->material.Get()});
    }
    return outlines;
  }

  static std::vector<Vector3> Corners(const RectTransform* rect) {
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    return {corners.begin(), corners.end()};
  }

  UIRectGizmo* gizmo = nullptr;
  int recordings = 0;
  // The callback writes to this fixture's counter, so the subscription must not outlive the
  // fixture.
  VornEngine::ScopedConnection connection;
};

TEST_F(UIRectGizmoTest, DrawsCanvasParentAndElementAfterTheTransparentPass) {
  RectTransform* canvas = NewCanvas();
  RectTransform* panel = NewRect("Panel", canvas, {200, 100}, {50, 0});
  // With anchors and pivots at the centre, the element is centred on (50 - 30, 0 + 10) = (20, 10)
  // and spans x 0 to 40 and y 0 to 20. The three rectangles all differ, so a mesh with the wrong
  // corners is noticed.
  RectTransform* element = NewRect("Element", panel, {40, 20}, {-30, 10});
  AddGizmo(element);

  // The size is asserted first because the next check reads element 0.
  ASSERT_EQ(camera->GetCommandBuffers(VornEngine::CameraEvent::AfterForwardAlpha).size(), 1u);
  EXPECT_EQ(camera->GetCommandBuffers(VornEngine::CameraEvent::AfterForwardAlpha)[0].get(),
            gizmo->QvECamera()->CommandBuffer().get());

  const std::vector<Outline> outlines = Outlines();
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_EQ(outlines[0].mesh, gizmo->CanvasMesh());
  // The canvas has a mesh of its own but shares the parent's material.
  EXPECT_EQ(outlines[0].material, gizmo->ParentMaterial());
  EXPECT_EQ(outlines[1].mesh, gizmo->ParentMesh());
  EXPECT_EQ(outlines[1].material, gizmo->ParentMaterial());
  EXPECT_EQ(outlines[2].mesh, gizmo->ElementMesh());
  EXPECT_EQ(outlines[2].material, gizmo->ElementMaterial());
  EXPECT_EQ(gizmo->CanvasMesh()->Vertices(), Corners(canvas));
  EXPECT_EQ(gizmo->ParentMesh()->Vertices(), Corners(panel));
  EXPECT_EQ(gizmo->ElementMesh()->Vertices(), Corners(element));

  struct Expected {
    VornEngine::Material* material;
    VornEngine::Color color;
    float scale;
  };
  for (const Expected& e : {Expected{gizmo->ElementMaterial(), {1, 1, 1, 0.5f}, 0.8f},
                            Expected{gizmo->ParentMaterial(), {1, 1, 1, 0.2f}, 0.5f}}) {
    EXPECT_EQ(e.material->Shader()->Name(), "Arbelt/QvCommon/LineBillboard");
    EXPECT_EQ(e.material->Color(), e.color);
    EXPECT_FLOAT_EQ(e.material->GetFloat("_Scale"), e.scale);
    EXPECT_FLOAT_EQ(e.material->GetFloat("_HandleZTest"), 4);
  }
  // The wire quad closes: four lines over the four corners.
  EXPECT_EQ(gizmo->ElementMesh()->GetIndices(0), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0}));
}

TEST_F(UIRectGizmoTest, OutlinesThatWouldCoincideAreDrawnOnce) {
  RectTransform* canvas = NewCanvas();
  RectTransform* element = NewRect("Element", canvas, {40, 20});

  AddGizmo(element);
  std::vector<Outline> outlines = Outlines();
  ASSERT_EQ(outlines.size(), 2u) << "canvas and element; the parent is the canvas";
  EXPECT_EQ(outlines[0].mesh, gizmo->CanvasMesh());
  EXPECT_EQ(outlines[1].mesh, gizmo->ElementMesh());

  // The canvas is now the element itself, so its outline comes from the element mesh and not from
  // the canvas mesh.
  AddGizmo(canvas);
  outlines = Outlines();
  ASSERT_EQ(outlines.size(), 1u) << "the canvas's own gizmo";
  EXPECT_EQ(outlines[0].mesh, gizmo->ElementMesh());
  EXPECT_EQ(gizmo->ElementMesh()->Vertices(), Corners(canvas));
}

TEST_F(UIRectGizmoTest, RedrawsOnMoveResizeAndNewParentOnly) {
  RectTransform* canvas = NewCanvas();
  RectTransform* panel = NewRect("Panel", canvas, {200, 100});
  RectTransform* element = NewRect("Element", panel, {40, 20});
  AddGizmo(element);

  Tick();
  EXPECT_EQ(recordings, 0) << "nothing changed";

  // Two outlines change here, but they are recorded together, so the count rises by one.
  panel->SetAnchoredPosition({25, 5});  // moves the element with it
  Tick();
  EXPECT_EQ(recordings, 1);
  EXPECT_EQ(gizmo->ElementMesh()->Vertices(), Corners(element));
  EXPECT_EQ(gizmo->ParentMesh()->Vertices(), Corners(panel));

  element->SetSizeDelta({80, 60});  // about its centre: the transform does not move
  Tick();
  EXPECT_EQ(recordings, 2);
  EXPECT_EQ(gizmo->ElementMesh()->Vertices(), Corners(element));

  // The argument true keeps the element where it is in the world, so the new parent alone has to
  // cause the recording.
  element->SetParent(canvas, true);
  Tick();
  EXPECT_EQ(recordings, 3);
  EXPECT_EQ(Outlines().size(), 2u) << "the canvas is now the parent";
}

TEST_F(UIRectGizmoTest, LeavesNothingBehind) {
  RectTransform* element = NewRect("Element", NewCanvas(), {40, 20});
  AddGizmo(element);
  // The references are taken while the gizmo still exists, and they test false once their objects
  // are destroyed.
  VornEngine::Ref<VornEngine::Mesh> mesh(gizmo->ElementMesh());
  VornEngine::Ref<VornEngine::Material> material(gizmo->ElementMaterial());

  VornEngine::Object::Destroy(gizmo);
  Tick();
  EXPECT_TRUE(camera->GetCommandBuffers(VornEngine::CameraEvent::AfterForwardAlpha).empty());
  EXPECT_FALSE(mesh);
  EXPECT_FALSE(material);

  // Without a window there is nothing to draw into.
  auto* unbound = element->SceneObject()->AddComponent<UIRectGizmo>();
  // The raw pointer could not tell whether the component still exists after the frame, but the
  // reference can.
  VornEngine::Ref<UIRectGizmo> ref(unbound);
  Tick();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(camera->GetCommandBuffers(VornEngine::CameraEvent::AfterForwardAlpha).empty());
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
