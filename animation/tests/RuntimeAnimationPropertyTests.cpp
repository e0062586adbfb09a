/*
 * Exercises a RuntimeAnimationProperty tree against live scene objects: a row for a Transform's
 * position splits into x, y and z children, and a write to one child has to land in the
 * component's whole vector. The children exist only after TryToCreateChildren, so the tests assert
 * that call before they reach into Children. Other cases cover what reads as empty, such as a
 * destroyed component or a name that matches no saved member, and what a copy leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "animation/RuntimeAnimationProperty.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::Vector3;

class RuntimeAnimationPropertyTest : public Tavrin::Testing::EngineTest {
 protected:
  // The transform's position, as the property tree makes it.
  std::shared_ptr<RuntimeAnimationProperty> Position(VornEngine::Component* component) {
    // Held by shared_ptr because the children point back to it through Parent, which is locked to
    // reach it. The caller keeps the result alive for as long as it uses the children.
    auto property = std::make_shared<RuntimeAnimationProperty>();
    property->ComponentTypeName = "VornEngine.Transform,VornEngine.CoreModule";
    property->PropertyName = "localPosition";
    property->AnimationPropertyName = "m_LocalPosition";
    property->Component = Reflection::Value(component);
    return property;
  }
};

TEST_F(RuntimeAnimationPropertyTest, AChildWritesTheWholeVectorBackAndRaisesOnlyOnARealChange) {
  VornEngine::Transform* transform = VornEngine::SceneObject::Create("Moved")->Transform();
  // Three different numbers, so that a write to y also shows whether x and z were kept: (1, 5, 3)
  // must become (1, 2, 3).
  transform->SetLocalPosition({1, 5, 3});
  const auto position = Position(transform);
  ASSERT_TRUE(position->TryToCreateChildren());
  ASSERT_TRUE(position->HasChildren());
  const RuntimeAnimationProperty& y = *position->Children->at(1);
  EXPECT_EQ(y.AnimationPropertyPath(), "m_LocalPosition.y");
  EXPECT_EQ(position->AnimationPropertyPath(), "m_LocalPosition");
  EXPECT_EQ(position->ComponentType()->FullName(), "VornEngine.Transform");
  EXPECT_FLOAT_EQ(y.FloatValue(), 5);

  int raised = 0;
  Reflection::Value oldValue;
  Reflection::Value newValue;
  // The handler captures locals by reference, so the event must not be raised once the test body
  // has ended.
  position->Children->at(1)->ValueChanged.Subscribe(
      std::function<void(RuntimeAnimationProperty*, const Reflection::Value&, const Reflection::Value&)>(
          [&](RuntimeAnimationProperty*, const Reflection::Value& before, const Reflection::Value& after) {
            ++raised;
            oldValue = before;
            newValue = after;
          }));
  position->Children->at(1)->SetValue(Reflection::Value(2.0f), true);
  EXPECT_EQ(transform->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(oldValue, Reflection::Value(5.0f));
  EXPECT_EQ(newValue, Reflection::Value(2.0f));
  // The value is already 2, so this write changes nothing and the count stays at 1.
  position->Children->at(1)->SetValue(Reflection::Value(2.0f), true);
  EXPECT_EQ(raised, 1);
}

TEST_F(RuntimeAnimationPropertyTest, OnlyStructureValuesGetChildren) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Skinned");
  auto* renderer = object->AddComponent<VornEngine::SkinnedMeshRenderer>();
  const auto position = Position(object->Transform());
  ASSERT_TRUE(position->TryToCreateChildren());
  const auto& children = *position->Children;
  ASSERT_EQ(children.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const char* names[] = {"x", "y", "z"};
    EXPECT_EQ(children[i]->PropertyName, names[i]);
    EXPECT_EQ(children[i]->PropertyDisplayName, names[i]);
    EXPECT_EQ(children[i]->Parent.lock(), position);
    // A child keeps the parent's component, not the vector, as its target. The write to a child
    // therefore has to go through the parent's value.
    EXPECT_EQ(children[i]->Component, position->Component);
    ASSERT_NE(children[i]->Curve, nullptr);
    EXPECT_EQ(children[i]->Curve->length(), 0);
  }
  // Only the number rows carry a curve: each child starts with an empty one, while the vector
  // above them has none.
  EXPECT_EQ(position->Curve, nullptr);

  EXPECT_FALSE(children[0]->TryToCreateChildren());  // a float
  // The copy still holds a live component and a valid member name, so it is the marker in
  // ComponentTypeName alone that makes it refuse children and report no type.
  auto placeholder = std::make_shared<RuntimeAnimationProperty>(*position);
  placeholder->ComponentTypeName = RuntimeAnimationProperty::k_SpecialAddButton;
  EXPECT_FALSE(placeholder->TryToCreateChildren());
  EXPECT_EQ(placeholder->ComponentType(), nullptr);

  // Bounds hold two vectors and no number: a parent with no children.
  auto bounds = std::make_shared<RuntimeAnimationProperty>();
  bounds->ComponentTypeName = "VornEngine.SkinnedMeshRenderer,VornEngine.CoreModule";
  bounds->PropertyName = "localBounds";
  bounds->Component = Reflection::Value(renderer);
  // The result says that the value is a structure, not that children were found. Code that needs
  // actual children has to ask HasChildren, which is false for an empty list.
  EXPECT_TRUE(bounds->TryToCreateChildren());
  ASSERT_TRUE(bounds->Children.has_value());
  EXPECT_TRUE(bounds->Children->empty());
  EXPECT_FALSE(bounds->HasChildren());
}

TEST_F(RuntimeAnimationPropertyTest, ADestroyedComponentReadsAsNothing) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Gone");
  auto* renderer = object->AddComponent<VornEngine::SkinnedMeshRenderer>();
  const auto position = Position(renderer->Transform());
  auto bounds = std::make_shared<RuntimeAnimationProperty>();
  bounds->PropertyName = "localBounds";
  bounds->Component = Reflection::Value(renderer);
  // The children have to be made while the component is alive, since they come from reading its
  // value.
  ASSERT_TRUE(position->TryToCreateChildren());
  // DestroyImmediate takes effect at once, whereas Destroy would wait for the end of the frame, so
  // the properties below already hold a dead component without a Tick.
  VornEngine::Object::DestroyImmediate(object);
  // A parent, its child and a property on another component must all cope: the value is empty and
  // the number falls back to 0.
  for (const auto* property : {position.get(), position->Children->front().get(), bounds.get()}) {
    EXPECT_TRUE(property->ComponentIsNull());
    EXPECT_TRUE(property->Value().IsEmpty());
    EXPECT_EQ(property->FloatValue(), 0.0f);
  }
  position->Children->front()->SetValue(Reflection::Value(4.0f), true);  // writes nowhere, throws nothing
}

TEST_F(RuntimeAnimationPropertyTest, NamesFromAFileReachOnlySavedMembersOfRegisteredTypes) {
  VornEngine::Transform* transform = VornEngine::SceneObject::Create("Named")->Transform();
  const auto property = Position(transform);
  property->ComponentTypeName = "No.Such.Type,Nowhere";
  EXPECT_EQ(property->ComponentType(), nullptr);
  // "parent" is read-only and "SetParent" a method: neither is a saved member.
  for (const char* name : {"parent", "SetParent", "m_localPosition", "nothing"}) {
    // The third name differs from the animation name m_LocalPosition only in the case of one
    // letter, which is enough for it to be refused.
    property->PropertyName = name;
    EXPECT_TRUE(property->Value().IsEmpty()) << name;
    // The read and the write each log a warning of their own, so the same text is expected twice
    // per name.
    ExpectLog(VornEngine::LogType::Warning, std::string("wrong property path ") + name);
    property->SetValue(Reflection::Value(1.0f), false);
    ExpectLog(VornEngine::LogType::Warning, std::string("wrong property path ") + name);
  }
  // A new transform sits at the origin, so a zero position shows that none of the four writes got
  // through.
  EXPECT_EQ(transform->LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(RuntimeAnimationPropertyTest, ACopyTakesTheNamesTreeAndComponentButNotTheCurveOrSubscribers) {
  VornEngine::Transform* transform = VornEngine::SceneObject::Create("Copied")->Transform();
  const auto position = Position(transform);
  ASSERT_TRUE(position->TryToCreateChildren());
  const auto& x = position->Children->front();
  int raised = 0;
  x->BeginEdit.Subscribe(std::function<void(RuntimeAnimationProperty*)>([&](RuntimeAnimationProperty*) { ++raised; }));
  const RuntimeAnimationProperty copy(*x);
  // The prefix before the dot comes from the parent, so the copy still knows its place in the
  // tree.
  EXPECT_EQ(copy.AnimationPropertyPath(), "m_LocalPosition.x");
  EXPECT_EQ(copy.Component, x->Component);
  EXPECT_EQ(copy.Curve, nullptr);
  const_cast<RuntimeAnimationProperty&>(copy).RaiseBeginEdit();
  // Raising the event on the copy must not reach the handler subscribed on x.
  EXPECT_EQ(raised, 0);
  x->RaiseBeginEdit();
  EXPECT_EQ(raised, 1);
  // The later key goes in first. The curve orders its keys by time, so the key at 0 with value 1
  // ends up in front.
  x->AddKey(0.5f, 2);
  x->AddKey(0, 1);
  EXPECT_EQ(x->Curve->keys().front().value, 1.0f);
  x->RemoveKey(0);
  EXPECT_EQ(x->Curve->length(), 1);
}

}  // namespace
}  // namespace Arbelt::QvCommon
