/*
 * Builds inspector blocks from the editor map's own templates and checks how they deal with the
 * scene around them: axis locks, scene handles, the current tool and collider gizmos. Block finds
 * the template for a component's type, instantiates it, hands it the component and runs a frame,
 * after which the rows can be read. Locks, permissions and hide flags are set before a block is
 * built. The tools object comes from the IQvE service and is shared with the blocks, so a test can
 * both set the tool and see what a block did to it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/LockObject.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "handles/BaseHandle.h"
#include "inspector/ColliderEditor.h"
#include "inspector/ComponentDescriptorBase.h"
#include "inspector/EditorsMap.h"
#include "inspector/TransformEditor.h"
#include "inspector/Vector3Editor.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::RuntimeTool;
using VornEngine::SceneObject;

// Has no behaviour of its own; the tests only count how many of them sit on the collider's object.
class ShapeGizmo : public VornEngine::Component {};
// Ties the sphere collider to ShapeGizmo, which is how the collider block knows what to add while
// editing, and gives the block a single row for the radius.
class SphereDescriptor : public ComponentDescriptorBase<VornEngine::SphereCollider, ShapeGizmo> {
 public:
  std::vector<PropertyDescriptor> GetProperties(ComponentEditor* editor, const Reflection::Value&) override {
    const Reflection::MemberInfo* radius = Reflection::Registry::FindTypeByFullName("VornEngine.SphereCollider")
                                               ->GetProperty("radius");
    return {PropertyDescriptor("Radius", editor->Components(), radius)};
  }
};

// A scene handle that counts what the transform block asks of it.
class CountingHandle : public QvHandles::BaseHandle {
 public:
  // Both overrides record the call and then pass it on, so the handle goes on working as an
  // ordinary one.
  void Refresh() override {
    ++refreshes;
    QvHandles::BaseHandle::Refresh();
  }
  void SetTargets(const QvHandles::TransformArray& targets) override {
    // Keeps the whole array of each call, so a test can check how often targets were given and
    // which ones.
    retargeted.push_back(targets);
    QvHandles::BaseHandle::SetTargets(targets);
  }
  int refreshes = 0;
  std::vector<QvHandles::TransformArray> retargeted;
};

class TransformAndColliderEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.ColliderEditor");
    module.Component<ShapeGizmo, VornEngine::Component>("Tests.ColliderEditor", "ShapeGizmo");
    module.Component<CountingHandle, QvHandles::BaseHandle>("Tests.ColliderEditor", "CountingHandle");
    // Registered as an IComponentDescriptor before the map and any block exist, so that it can be
    // found when a block looks for the collider's descriptor.
    module.Class<SphereDescriptor>("Tests.ColliderEditor", "SphereDescriptor").Implements<IComponentDescriptor>();
    map = SceneObject::Create("Editors")->AddComponent<EditorsMap>();
    SceneObject::Create("Scene")->AddComponent<QvCommon::RuntimeWindow>();
    Tick();
    tools = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Tools();
  }
  template <class E>
  E* Block(VornEngine::Component* component) {
    // Looks the template up by the component's actual type, so E has to be the editor that the map
    // holds for that type.
    SceneObject* blockTemplate = map->GetObjectEditor(Reflection::Registry::TypeOfObject(*component), false);
    EXPECT_NE(blockTemplate, nullptr);
    auto* editor = VornEngine::Object::Instantiate(blockTemplate)->GetComponent<E>();
    EXPECT_NE(editor, nullptr);
    editor->SetComponents({Reflection::Value(component)});
    // The rows are read right after this returns, so the frame that sets the block up belongs
    // here.
    Tick();
    return editor;
  }
  static std::vector<bool> Axes(Vector3Editor* row) {
    return {row->IsXInteractable(), row->IsYInteractable(), row->IsZInteractable()};
  }

  EditorsMap* map = nullptr;
  QvCommon::RuntimeTools* tools = nullptr;
};

TEST_F(TransformAndColliderEditorTest, TransformFieldsFollowTheLocksAndThePermission) {
  auto lock = std::make_shared<QvCommon::LockObject>();
  // One axis is locked in the first row and another in the last, so a mix-up of rows or of axes
  // would show: position gives {false, true, true}, scale {true, true, false}.
  lock->SetPositionX(true);
  lock->SetScaleZ(true);
  tools->SetLockAxes(lock);
  SceneObject* object = SceneObject::Create("Free");
  auto* editor = Block<TransformEditor>(object->Transform());
  const auto rows = editor->m_editorsPanel->ChildCount();
  ASSERT_EQ(rows, 3);
  // Captures editor by reference, so after the assignment further down the same lambda reads the
  // rows of the second block.
  const auto fields = [&](int row) {
    return Axes(editor->m_editorsPanel->GetChild(row)->SceneObject()->GetComponent<Vector3Editor>());
  };
  EXPECT_EQ(fields(0), (std::vector<bool>{false, true, true})) << "position";
  EXPECT_EQ(fields(1), (std::vector<bool>{true, true, true})) << "rotation";
  EXPECT_EQ(fields(2), (std::vector<bool>{true, true, false})) << "scale";

  // A marker above the object that forbids transforming makes all nine fields read-only, locks or not.
  tools->SetLockAxes(nullptr);
  SceneObject* parent = SceneObject::Create("Parent");
  // The marker sits on the parent only, so the child's block has to look up the hierarchy to find
  // it. The locks are cleared by then, which leaves the permission as the only cause.
  parent->AddComponent<QvCommon::ExposeToEditor>()->CanTransform = false;
  SceneObject* child = SceneObject::Create("Child");
  child->Transform()->SetParent(parent->Transform(), false);
  editor = Block<TransformEditor>(child->Transform());
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(fields(row), (std::vector<bool>{false, false, false})) << "row " << row;
  TakeAllLogs(VornEngine::LogType::Warning);
}

// Every change of a transform row redraws the scene's handles; the end of the edit and a reset give them their
// targets again, so they stand where the edited objects now are.
TEST_F(TransformAndColliderEditorTest, HandlesFollowTransformEdits) {
  SceneObject* object = SceneObject::Create("Moved");
  auto* handle = SceneObject::Create("Handle")->AddComponent<CountingHandle>();
  handle->SetTargets({VornEngine::Ref<VornEngine::Transform>(object->Transform())});
  Tick();
  auto* editor = Block<TransformEditor>(object->Transform());
  auto* position = editor->m_editorsPanel->GetChild(0)->SceneObject()->GetComponent<Vector3Editor>();
  ASSERT_NE(position, nullptr);
  // SetTargets above was already recorded, and building the block may add more, so the counts
  // start again just before the edit.
  handle->refreshes = 0;
  handle->retargeted.clear();

  // BeginEdit and EndEdit are called by hand to hold the gesture open between the two groups of
  // checks.
  position->BeginEdit();
  position->SetValue(VornEngine::Vector3(1, 2, 3));
  EXPECT_EQ(object->Transform()->LocalPosition(), VornEngine::Vector3(1, 2, 3));
  // How many redraws one change causes is left open; there only has to be one.
  EXPECT_GE(handle->refreshes, 1) << "a change redraws the handle";
  EXPECT_TRUE(handle->retargeted.empty()) << "the targets wait for the end of the edit";
  position->EndEdit();
  const QvHandles::TransformArray expected{VornEngine::Ref<VornEngine::Transform>(object->Transform())};
  ASSERT_EQ(handle->retargeted.size(), 1u);
  EXPECT_EQ(handle->retargeted.back(), expected);

  // The reset takes the position from (1, 2, 3) back to zero without BeginEdit or EndEdit, so it
  // has to give the handle its targets by itself.
  editor->m_resetButton->OnClick().Invoke();
  EXPECT_EQ(object->Transform()->LocalPosition(), VornEngine::Vector3(0, 0, 0));
  ASSERT_EQ(handle->retargeted.size(), 2u) << "a reset gives the targets again";
  EXPECT_EQ(handle->retargeted.back(), expected);
  TakeAllLogs(VornEngine::LogType::Warning);
}

TEST_F(TransformAndColliderEditorTest, TheEditColliderToggleSwitchesTheToolOffAndShowsTheGizmos) {
  auto* sphere = SceneObject::Create("Ball")->AddComponent<VornEngine::SphereCollider>();
  tools->SetCurrent(RuntimeTool::Move);
  auto* editor = Block<ColliderEditor>(sphere);
  ASSERT_NE(editor->EditColliderButton(), nullptr);
  const auto gizmos = [&] { return sphere->SceneObject()->GetComponents<ShapeGizmo>().size(); };
  EXPECT_EQ(gizmos(), 0u) << "no gizmos before editing";

  // Switching the toggle on puts the tool to None and adds the gizmos; Move is the tool in use
  // until then.
  editor->EditColliderButton()->SetIsOn(true);
  EXPECT_EQ(tools->Current(), RuntimeTool::None);
  EXPECT_GE(gizmos(), 1u);
  // Picking a tool ends the editing from outside. The block must then drop its gizmos and switch
  // its toggle off without bringing Move back over the new choice.
  tools->SetCurrent(RuntimeTool::Rotate);
  EXPECT_FALSE(editor->IsEditing());
  EXPECT_FALSE(editor->EditColliderButton()->IsOn());
  EXPECT_EQ(tools->Current(), RuntimeTool::Rotate) << "the tool picked stays";
  EXPECT_EQ(gizmos(), 0u);

  // Rotate is now the tool in use when editing begins, so it is Rotate that has to return.
  editor->EditColliderButton()->SetIsOn(true);
  editor->EditColliderButton()->SetIsOn(false);
  EXPECT_EQ(tools->Current(), RuntimeTool::Rotate) << "leaving by hand brings the tool back";

  // Closing the inspector while editing restores the tool too.
  editor->EditColliderButton()->SetIsOn(true);
  // The block is destroyed with its toggle still on, so the tool has to come back through its
  // cleanup; the Tick gives that a frame to run.
  VornEngine::Object::Destroy(editor->SceneObject());
  Tick();
  EXPECT_EQ(tools->Current(), RuntimeTool::Rotate);
}

TEST_F(TransformAndColliderEditorTest, HiddenObjectsGetNoEditColliderToggle) {
  auto* box = SceneObject::Create("Hidden")->AddComponent<VornEngine::BoxCollider>();
  // The flag is set before the block is built, since the block decides on the toggle while it is
  // set up.
  box->SceneObject()->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  EXPECT_EQ(Block<ColliderEditor>(box)->EditColliderButton(), nullptr);
  // The same collider type on a visible object does get the toggle, so it is the flag that took it
  // away above.
  auto* shown = SceneObject::Create("Shown")->AddComponent<VornEngine::BoxCollider>();
  EXPECT_NE(Block<ColliderEditor>(shown)->EditColliderButton(), nullptr);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
