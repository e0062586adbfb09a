// A capsule collider's gizmo: tip handles change the height by twice the drag, waist handles only the radius,
// neither below 0, and one undo step brings every value back.

#include <gtest/gtest.h>

#include <string>

#include "platform/physics/CapsuleCollider.h"
#include "scene_view/CapsuleColliderGizmo.h"
#include "scene_view/tests/GizmoTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

class CapsuleColliderGizmoTest : public GizmoTest {
 protected:
  void SetUp() override {
    GizmoTest::SetUp();
    object = SceneObject::Create("Capsule");
    collider = object->AddComponent<VornEngine::CapsuleCollider>();
    gizmo = AddGizmo<CapsuleColliderGizmo>(object);
  }

  void Shape(int direction, float radius, float height) {
    collider->SetDirection(direction);
    collider->SetRadius(radius);
    collider->SetHeight(height);
  }

  SceneObject* object = nullptr;
  VornEngine::CapsuleCollider* collider = nullptr;
  CapsuleColliderGizmo* gizmo = nullptr;
};

TEST_F(CapsuleColliderGizmoTest, TipsChangeTheHeightAndTheWaistTheRadius) {
  struct Case {
    std::string name;
    int direction;
    Vector3 grab;
    Vector3 to;
    float radius;
    float height;
  };
  // Radius 0.5 and height 2: the tips are 1 from the centre, the waist 0.5.
  const Case cases[] = {
      {"y tip", 1, {0, 1, 0}, {0, 1.5f, 0}, 0.5f, 3},
      {"y bottom tip inwards", 1, {0, -1, 0}, {0, -0.75f, 0}, 0.5f, 1.5f},
      {"y waist", 1, {0.5f, 0, 0}, {0.75f, 0, 0}, 0.75f, 2},
      {"x tip", 0, {1, 0, 0}, {1.25f, 0, 0}, 0.5f, 2.5f},
      {"x waist", 0, {0, 0.5f, 0}, {0, 0.25f, 0}, 0.25f, 2},
  };
  for (const Case& c : cases) {
    Shape(c.direction, 0.5f, 2);
    Tick();
    Drag(c.grab, {c.to});
    EXPECT_NEAR(collider->Radius(), c.radius, 1e-4f) << c.name;
    EXPECT_NEAR(collider->Height(), c.height, 1e-4f) << c.name;
    EXPECT_EQ(collider->Direction(), c.direction) << c.name;
  }
}

TEST_F(CapsuleColliderGizmoTest, ScaleAcrossTheAxisMovesTheWaistHandles) {
  object->Transform()->SetLocalScale({2, 1, 1});
  Tick();
  // The waist is at 0.5 × 2 in x; a world unit there is half a unit of radius.
  Drag({1, 0, 0}, {{2, 0, 0}});
  EXPECT_NEAR(collider->Radius(), 1.0f, 1e-4f);
  EXPECT_NEAR(collider->Height(), 2.0f, 1e-4f);
}

TEST_F(CapsuleColliderGizmoTest, NeitherValueGoesBelowZero) {
  Press({0, 1, 0});
  MoveTo({0, -2, 0});
  EXPECT_EQ(collider->Height(), 0);
  Release();
  Shape(1, 0.5f, 2);
  Tick();
  Press({0.5f, 0, 0});
  MoveTo({-1, 0, 0});
  EXPECT_EQ(collider->Radius(), 0);
  Release();
}

TEST_F(CapsuleColliderGizmoTest, OneUndoRestoresEveryValueTheDragsChanged) {
  collider->SetCenter({0, 0, 0});
  undo->BeginRecord();
  Drag({0, 1, 0}, {{0, 1.5f, 0}});
  Drag({0.5f, 0, 0}, {{1.0f, 0, 0}});
  undo->EndRecord();
  EXPECT_NEAR(collider->Height(), 3, 1e-4f);
  EXPECT_NEAR(collider->Radius(), 1, 1e-4f);

  undo->Undo();
  EXPECT_NEAR(collider->Height(), 2, 1e-6f);
  EXPECT_NEAR(collider->Radius(), 0.5f, 1e-6f);
  EXPECT_EQ(collider->Direction(), 1);
  EXPECT_FALSE(undo->CanUndo());
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
