/*
 * Checks what the base mesh editor answers on its own. The fixture starts the engine, registers a
 * minimal concrete editor as a component type and adds one to a new object, so each test begins
 * with untouched state. Tests call it through IMeshEditor: modes must be stored, unsupported
 * operations must give neutral answers, and the unwrap must be a valid routine that does no work.
 */
#include <gtest/gtest.h>

#include "mesh_editors/base/PKBaseEditor.h"
#include "platform/engine/ComponentRegistration.h"
#include "testing/EngineTest.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Quaternion;
using VornEngine::Vector3;

// An editor that supplies only what the base leaves abstract.
class BareEditor : public PKBaseEditor {
 public:
  bool HasSelection() const override { return false; }
  Vector3 Position() override { return {}; }
  void SetPosition(Vector3) override {}
  Vector3 Normal() override { return Vector3::forward; }
  VornEngine::SceneObject* Target() override { return nullptr; }
};

class PKBaseEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // BareEditor exists only in this test, so its type is registered here, once the engine is up
    // and before AddComponent creates one.
    VornEngine::RegisterComponentType<BareEditor, VornEngine::ScriptBehaviour>({.fullName = "Tests.BareEditor"});
    m_editor = VornEngine::SceneObject::Create("tool")->AddComponent<BareEditor>();
  }
  IMeshEditor& Editor() { return *m_editor; }

 private:
  BareEditor* m_editor = nullptr;
};

TEST_F(PKBaseEditorTest, ModesAreStoredAndStartOff) {
  IMeshEditor& editor = Editor();
  EXPECT_EQ(editor.GraphicsLayer(), 0);
  EXPECT_FALSE(editor.CenterMode());
  EXPECT_FALSE(editor.GlobalMode());
  EXPECT_FALSE(editor.UVEditingMode());
  editor.SetGraphicsLayer(7);
  editor.SetCenterMode(true);
  editor.SetGlobalMode(true);
  editor.SetUVEditingMode(true);
  EXPECT_EQ(editor.GraphicsLayer(), 7);
  EXPECT_TRUE(editor.CenterMode());
  EXPECT_TRUE(editor.GlobalMode());
  EXPECT_TRUE(editor.UVEditingMode());
}

TEST_F(PKBaseEditorTest, UnsupportedMembersAnswerTheirNeutralValue) {
  IMeshEditor& editor = Editor();
  EXPECT_EQ(editor.Rotation(), Quaternion::identity);
  EXPECT_EQ(editor.Select(nullptr, Vector3{10, 10, 0}, false, false, true), nullptr);
  EXPECT_EQ(editor.Select(nullptr, VornEngine::Rect{}, VornEngine::Rect{}, {}, true, MeshEditorSelectionMode::Add),
            nullptr);
  // The cast gives the null a type, which selects the overload that takes a material.
  EXPECT_EQ(editor.Select(static_cast<const VornEngine::Material*>(nullptr)), nullptr);
  EXPECT_EQ(editor.Unselect(nullptr), nullptr);
  EXPECT_EQ(editor.GetSelection(), nullptr);
  EXPECT_EQ(editor.ClearSelection(), nullptr);
  EXPECT_EQ(editor.GetState(true), nullptr);
  EXPECT_FALSE(editor.FillHoles());
  EXPECT_FALSE(editor.BridgeEdges());
  EXPECT_FALSE(editor.MakeFaces());
  EXPECT_FALSE(editor.RemoveEdgeLoop());
  EXPECT_FALSE(editor.HasAllConnectedSelected());
  // No real distance is negative, so -1 can't be mistaken for a measured length of 0.
  EXPECT_EQ(editor.MeasureDistance(), -1.0f);
  EXPECT_EQ(editor.GetBounds(), Vector3::zero);
}

TEST_F(PKBaseEditorTest, SmartUnwrapYieldsOnceThenEnds) {
  // The callback fails the test if it is called at all. ADD_FAILURE doesn't leave the lambda, so
  // it still returns an answer.
  VornEngine::Routine routine = Editor().UVSmartUnwrap(66, 0.01f, [](const auto&, const auto&, float) {
    ADD_FAILURE() << "the base reports no progress";
    return true;
  });
  ASSERT_TRUE(routine.IsValid());
  EXPECT_EQ(routine.Step().kind, VornEngine::RoutineWait::Kind::NextFrame);
  EXPECT_EQ(routine.Step().kind, VornEngine::RoutineWait::Kind::Ended);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
