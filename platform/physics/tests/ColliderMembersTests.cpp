/*
 * Checks that the members of colliders and joints can be found by name through reflection, and
 * that writing through them changes the live component. The tests that write make a component on a
 * new scene object, wrap its pointer in a Reflection::Value as the target, set a member through
 * its DataMemberInfo and compare the result with the component's own getter. The remaining test
 * compares declared names and types with literal lists, so renaming a member in the registration
 * means changing the list here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "testing/DeclaredMembers.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

class ColliderMembersTest : public Tavrin::Testing::EngineTest {};

TEST_F(ColliderMembersTest, EveryColliderHasItsEnabledFlagAsAMember) {
  auto* box = SceneObject::Create("Box")->AddComponent<BoxCollider>();
  Reflection::Value target(box);
  const Reflection::DataMemberInfo* enabled = Reflection::Registry::TypeOfObject(*box).GetProperty("enabled");
  // An ASSERT, since the pointer is dereferenced next: an EXPECT would carry on into a null
  // pointer.
  ASSERT_NE(enabled, nullptr);
  EXPECT_EQ(enabled->MemberType(), &Reflection::TypeOf<bool>());
  enabled->SetValue(target, Reflection::Value(false));
  // Read back both ways, so a setter and getter that agreed with each other but missed the
  // component would still fail.
  EXPECT_FALSE(box->Enabled());
  EXPECT_FALSE(enabled->GetValue(target).Get<bool>());
}

// Each member the inspector's physics rows name, on the type that declares it, with the type it reads as: a
// member whose type was never registered would throw here.
TEST_F(ColliderMembersTest, PhysicsMembersAreNamedInLowerCamelCaseOnTheirDeclaringTypes) {
  // The declaring type matters as much as the name: "spring" is a JointSpring record on HingeJoint
  // but a plain float on SpringJoint.
  Tavrin::Testing::ExpectDeclaredMembers({
      {"VornEngine.Collider", "isTrigger", "bool"},
      {"VornEngine.Collider", "sharedMaterial", "VornEngine.PhysicMaterial"},
      {"VornEngine.MeshCollider", "convex", "bool"},
      {"VornEngine.MeshCollider", "sharedMesh", "VornEngine.Mesh"},
      {"VornEngine.Rigidbody", "angularDrag", "float"},
      {"VornEngine.Rigidbody", "interpolation", "VornEngine.RigidbodyInterpolation"},
      {"VornEngine.Rigidbody", "collisionDetectionMode", "VornEngine.CollisionDetectionMode"},
      {"VornEngine.Joint", "connectedBody", "VornEngine.Rigidbody"},
      {"VornEngine.Joint", "autoConfigureConnectedAnchor", "bool"},
      {"VornEngine.Joint", "enablePreprocessing", "bool"},
      {"VornEngine.HingeJoint", "spring", "VornEngine.JointSpring"},
      {"VornEngine.HingeJoint", "motor", "VornEngine.JointMotor"},
      {"VornEngine.HingeJoint", "limits", "VornEngine.JointLimits"},
      {"VornEngine.SpringJoint", "spring", "float"},
      {"VornEngine.SpringJoint", "tolerance", "float"},
  });
  // Whole vectors are compared, here and for the enum below, so an added, missing or reordered
  // entry fails as well as a renamed one.
  std::vector<std::string> limits;
  for (const auto* field : Reflection::TypeOf<JointLimits>().Fields()) limits.push_back(field->Name());
  EXPECT_EQ(limits, (std::vector<std::string>{"min", "max", "bounciness", "bounceMinVelocity", "contactDistance"}));
  std::vector<std::string> modes;
  for (const auto& entry : Reflection::TypeOf<CollisionDetectionMode>().EnumEntries()) modes.push_back(entry.name);
  EXPECT_EQ(modes,
            (std::vector<std::string>{"Discrete", "Continuous", "ContinuousDynamic", "ContinuousSpeculative"}));
}

TEST_F(ColliderMembersTest, JointRecordsAreWrittenThroughTheirMembers) {
  auto* hinge = SceneObject::Create("Hinge")->AddComponent<HingeJoint>();
  Reflection::Value target(hinge);
  const Reflection::DataMemberInfo* limits = Reflection::TypeOf<HingeJoint>().GetProperty("limits");
  // The limits are changed as a whole record: read it, set one field in it, then hand it back
  // through the property.
  Reflection::Value record = limits->GetValue(target);
  Reflection::TypeOf<JointLimits>().GetField("max")->SetValue(record, Reflection::Value(45.0f));
  limits->SetValue(target, record);
  EXPECT_EQ(hinge->Limits().max, 45.0f);
  // Nothing here sets this field, so 0.2 is the joint's initial value and must survive the round
  // trip; a record rebuilt from zeros would still pass the check on max.
  EXPECT_EQ(hinge->Limits().bounceMinVelocity, 0.2f);
}

}  // namespace
}  // namespace VornEngine
