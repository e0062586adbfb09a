// A handle derived outside the library, as the element editors and the modelling tools derive theirs: it keeps the
// base protocol (input, active-tool lock, events, undo, drawing into the window camera) and replaces the hit test,
// the drag steps, the record steps and the drawing.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "handles/tests/HandleDragTest.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/graphics/CommandBuffer.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::QvHandles::Tests {
namespace {

using VornEngine::Vector3;

// Slides its targets along world x, whatever part of the window is pressed.
class SlideHandle : public BaseHandle {
 public:
  std::vector<std::string> steps;
  QvCommon::IQvECamera* Drawing() const { return RenderingCamera(); }

  RuntimeHandleAxis HitTest(float& distance) override {
    distance = 0;
    return RuntimeHandleAxis::Custom;
  }

 protected:
  bool OnBeginDrag() override {
    VornEngine::Ray ray;
    if (!BaseHandle::OnBeginDrag() || !PointerRay(ray)) return false;
    SetDragPlane(GetDragPlane(Vector3::forward));
    steps.push_back("begin");
    return GetPointOnDragPlane(ray, m_previous);
  }
  void OnDrag() override {
    VornEngine::Ray ray;
    Vector3 point;
    if (!PointerRay(ray) || !GetPointOnDragPlane(ray, point)) return;
    // The handle moves; the base carries the targets along.
    SetPosition(Position() + Vector3{point.x - m_previous.x, 0, 0});
    m_previous = point;
    HasMoved = true;
    if (steps.back() != "drag") steps.push_back("drag");
  }
  void OnDrop() override { steps.push_back("drop"); }
  void BeginRecordTransform() override {
    steps.push_back("record begin");
    BaseHandle::BeginRecordTransform();
  }
  void EndRecordTransform() override {
    steps.push_back("record end");
    BaseHandle::EndRecordTransform();
  }
  void RefreshCommandBuffer(QvCommon::IQvECamera* camera) override {
    camera->CommandBuffer()->DrawMesh(Appearance->Quad.Get(),
                                      VornEngine::Matrix4x4::TRS(Position(), Rotation(), Vector3::one),
                                      Appearance->m_unlitColorMaterial.Get());
  }

 private:
  Vector3 m_previous;
};

class DerivedHandleTest : public HandleDragTest {
 protected:
  void SetUp() override {
    HandleDragTest::SetUp();
    VornEngine::RegisterComponentType<SlideHandle, BaseHandle>({.fullName = "Tests.SlideHandle"});
  }
  // Where the handle's quad is drawn in the window camera's command buffer; NaN when it is not drawn.
  static float DrawnQuadX(const SlideHandle& handle) {
    for (const auto& command : handle.Drawing()->CommandBuffer()->Commands()) {
      const auto* draw = std::get_if<VornEngine::CommandBuffer::DrawMeshCommand>(&command);
      if (draw && draw->mesh.Get() == handle.Appearance->Quad.Get()) return draw->matrix.GetPosition().x;
    }
    return std::numeric_limits<float>::quiet_NaN();
  }
};

TEST_F(DerivedHandleTest, ScriptedDragRunsTheOverriddenStepsInsideTheBaseProtocolAndUndoesAsOneStep) {
  auto* handle = MakeHandle<SlideHandle>({cube});
  int before = 0, drops = 0;
  handle->BeforeDrag.Subscribe([&](BaseHandle*) { ++before; });
  handle->Drop.Subscribe([&](BaseHandle*) { ++drops; });
  ASSERT_NE(handle->Drawing(), nullptr);
  EXPECT_FLOAT_EQ(DrawnQuadX(*handle), 0);

  Press(Vector3::zero);
  EXPECT_TRUE(handle->IsDragging());
  EXPECT_EQ(handle->SelectedAxis(), RuntimeHandleAxis::Custom);
  EXPECT_EQ(editor->Tools()->ActiveTool(), handle);
  DragTo({1, 1, 0});
  DragTo({2, 3, 0});
  EXPECT_NEAR(cube->Position().x, 2, 1e-4f);
  EXPECT_NEAR(cube->Position().y, 0, 1e-6f) << "slides along x only";
  EXPECT_NEAR(DrawnQuadX(*handle), 2, 1e-4f) << "redrawn where it went";
  Release();

  EXPECT_FALSE(handle->IsDragging());
  EXPECT_EQ(editor->Tools()->ActiveTool(), nullptr);
  EXPECT_EQ(handle->steps, (std::vector<std::string>{"begin", "record begin", "drag", "drop", "record end"}));
  EXPECT_EQ(before, 1);
  EXPECT_EQ(drops, 1);

  editor->Undo()->Undo();
  Tick();
  EXPECT_NEAR(cube->Position().x, 0, 1e-6f);
  editor->Undo()->Redo();
  Tick();
  EXPECT_NEAR(cube->Position().x, 2, 1e-4f);
}

}  // namespace
}  // namespace Arbelt::QvHandles::Tests
