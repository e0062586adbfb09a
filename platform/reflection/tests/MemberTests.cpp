// Fields, properties, methods and events through the registry.

#include <gtest/gtest.h>

#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/EventInfo.h"
#include "platform/reflection/MemberPath.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/tests/TestTypes.h"

namespace ReflectionTests {
namespace {

using namespace Reflection;

// Gives each test a fresh Circle and a Value that shares it, so a change made through either one
// is visible through the other.
class MemberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    // Boxed here and not in the member initializer, because boxing a class that is not registered
    // yet throws.
    target = Value(circle);
  }
  std::shared_ptr<Circle> circle = std::make_shared<Circle>();
  Value target;
};

// Keeps the order of the members, since the tests check that too.
std::vector<std::string> NamesOf(const std::vector<const DataMemberInfo*>& members) {
  std::vector<std::string> names;
  for (const auto* m : members) names.push_back(m->Name());
  return names;
}

// Checks the listing order, the filters, and that names and member pointers lead to the same
// handles. A private field is reachable only through a NonPublic filter or GetPrivateField.
TEST_F(MemberTest, OrderFiltersAndPointerHandles) {
  const TypeInfo& type = TypeOf<Circle>();
  EXPECT_EQ(NamesOf(type.Fields()), (std::vector<std::string>{"label", "touches", "radius"}));  // base first
  // DeclaredOnly drops the two inherited fields, label and touches.
  EXPECT_EQ(NamesOf(type.Fields(MemberFilter::Public | MemberFilter::Instance | MemberFilter::DeclaredOnly)),
            (std::vector<std::string>{"radius"}));
  // Without the Public flag the public fields are left out, so the private one stands alone.
  EXPECT_EQ(NamesOf(type.Fields(MemberFilter::NonPublic | MemberFilter::Instance)),
            (std::vector<std::string>{"m_secret"}));
  EXPECT_EQ(NamesOf(type.Properties()), (std::vector<std::string>{"Radius"}));

  EXPECT_EQ(&Registry::Member(&Circle::radius), type.GetField("radius"));
  EXPECT_EQ(&Registry::Member(&Circle::Radius), type.GetProperty("Radius"));
  // An inherited field has one handle, owned by the base; Circle has no copy of its own. The
  // DeclaringType check at the end relies on the same rule.
  EXPECT_EQ(&Registry::Member(&Named::label), type.GetField("label"));
  try {
    // The pointer itself is valid C++; it throws because no member was registered for it.
    Registry::Member(&Bolt::Id);
    FAIL() << "an unregistered pointer must throw";
  } catch (const VornEngine::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "expression");
    EXPECT_NE(std::string(e.what()).find("Expression is not a member access"), std::string::npos);
  }

  EXPECT_EQ(type.GetField("m_secret"), nullptr);  // not public
  const DataMemberInfo* secret = type.GetPrivateField("m_secret");
  ASSERT_NE(secret, nullptr);
  EXPECT_EQ(secret->GetValue(target), Value(7));
  // The private field is found on Circle, where it is declared, but not when asking Shape.
  EXPECT_EQ(TypeOf<Shape>().GetPrivateField("m_secret"), nullptr);
  EXPECT_EQ(type.GetMember("label")->Kind(), MemberKind::Field);
  EXPECT_EQ(&type.GetMember("label")->DeclaringType(), &TypeOf<Named>());
}

// A property is backed by two methods named get_ and set_ plus its name. The test writes through
// the setter method and through the property, and both must reach the same field.
TEST_F(MemberTest, PropertiesHaveSpecialNameAccessors) {
  const DataMemberInfo* radius = TypeOf<Circle>().GetProperty("Radius");
  ASSERT_NE(radius, nullptr);
  EXPECT_TRUE(radius->CanRead());
  EXPECT_TRUE(radius->CanWrite());
  EXPECT_EQ(radius->MemberType(), &TypeOf<float>());
  ASSERT_NE(radius->SetMethod(), nullptr);
  EXPECT_EQ(radius->SetMethod()->Name(), "set_Radius");
  EXPECT_TRUE(radius->SetMethod()->IsSpecialName());
  EXPECT_TRUE(radius->GetMethod()->IsSpecialName());
  // The setter can be called by name, as shown below, but the getter cannot.
  EXPECT_FALSE(radius->GetMethod()->IsInvocable());

  const Value four[] = {Value(4.0f)};
  TypeOf<Circle>().FindInvocable("set_Radius")->Invoke(target, four);
  EXPECT_EQ(circle->radius, 4.0f);
  EXPECT_EQ(radius->GetMethod()->Invoke(target), Value(4.0f));

  radius->SetValue(target, Value(2.5f));
  EXPECT_EQ(radius->GetValue(target), Value(2.5f));
  // Boxes match by exact type and no number is converted, so even a whole number must be passed as
  // 3.0f.
  EXPECT_THROW(radius->SetValue(target, Value(3)), VornEngine::ArgumentException);  // int is not float
  // The target is a Circle and so does not fit either, yet the error expected is
  // InvalidOperationException and not the ArgumentException that a wrong target gives elsewhere.
  EXPECT_THROW(TypeOf<VornEngine::SceneObject>().GetProperty("activeSelf")->SetValue(target, Value(true)),
               VornEngine::InvalidOperationException);
}

// One correct call, then three bad argument lists and two bad targets. All five bad calls must
// throw ArgumentException, and for bad arguments the message must name the method in full.
TEST_F(MemberTest, InvokeChecksArgumentsAndTarget) {
  const MethodInfo* scaled = TypeOf<Circle>().GetMethod("Scaled");
  ASSERT_NE(scaled, nullptr);
  circle->radius = 2.0f;
  const Value good[] = {Value(1.5f), Value(2)};
  // Radius 2.0 times 1.5 times 2 gives 6.0.
  EXPECT_EQ(scaled->Invoke(target, good), Value(6.0f));
  EXPECT_EQ(scaled->Returns(), ReturnKind::Other);
  EXPECT_EQ(scaled->ParameterTypes(), (std::vector<const TypeInfo*>{&TypeOf<float>(), &TypeOf<int>()}));

  // Same count, wrong order: int is not accepted for float, nor float for int.
  const Value swapped[] = {Value(2), Value(1.5f)};
  const Value missing[] = {Value(1.5f)};
  // An empty Value does not stand for a zero float; it is rejected like a wrong type.
  const Value empty[] = {Value(), Value(2)};
  // The arrays differ in length, so spans give the loop one common type.
  for (std::span<const Value> bad : {std::span<const Value>(swapped), std::span<const Value>(missing),
                                     std::span<const Value>(empty)}) {
    try {
      scaled->Invoke(target, bad);
      // Unlike FAIL, this does not leave the test, so the remaining argument lists are still
      // tried.
      ADD_FAILURE() << "bad arguments must throw";
    } catch (const VornEngine::ArgumentException& e) {
      EXPECT_NE(std::string(e.what()).find("Tests.Shapes.Circle.Scaled"), std::string::npos) << e.what();
    }
  }
  // An object of another class and an empty target are refused alike, even with good arguments.
  EXPECT_THROW(scaled->Invoke(Value(std::make_shared<Bolt>()), good), VornEngine::ArgumentException);
  EXPECT_THROW(scaled->Invoke(Value(), good), VornEngine::ArgumentException);
}

// FindInvocable is stricter than GetMethod: being registered is not enough. Reset shows the
// difference, since GetMethod finds it and FindInvocable does not.
TEST_F(MemberTest, OnlyInvocableMethodsResolveByName) {
  const TypeInfo& type = TypeOf<Circle>();
  EXPECT_NE(type.FindInvocable("Grow"), nullptr);
  EXPECT_NE(type.FindInvocable("set_Radius"), nullptr);
  EXPECT_EQ(type.FindInvocable("Reset"), nullptr);       // registered, not marked
  EXPECT_EQ(type.FindInvocable("get_Radius"), nullptr);  // readers are never invocable
  EXPECT_EQ(type.FindInvocable("Destroy"), nullptr);     // unknown
  EXPECT_NE(type.GetMethod("Reset"), nullptr);
}

// Two bound actions are equal when both the method and the target object match, which lets a
// listener be found again from a newly bound copy.
TEST_F(MemberTest, BoundActionsAreComparable) {
  const MethodInfo* grow = TypeOf<Circle>().GetMethod("Grow");
  auto a = grow->BindAction(target);
  auto b = grow->BindAction(target);
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a == TypeOf<Circle>().GetMethod("Reset")->BindAction(target));
  // Same method and same class, but another Circle: targets compare by identity, not by content.
  EXPECT_FALSE(a == grow->BindAction(Value(std::make_shared<Circle>())));
  a();
  EXPECT_EQ(circle->radius, 2.0f);
  // BindAction produces a call without arguments, so a method with parameters cannot be bound this
  // way.
  EXPECT_THROW(TypeOf<Circle>().GetMethod("Scaled")->BindAction(target), VornEngine::ArgumentException);
  // The setter takes one float and therefore fits; Grow takes nothing and does not.
  EXPECT_TRUE(TypeOf<Circle>().GetProperty("Radius")->SetMethod()->FitsActionTaking(TypeOf<float>()));
  EXPECT_FALSE(grow->FitsActionTaking(TypeOf<float>()));
}

// Subscribes by name, raises the event through the ordinary setter, then disconnects and raises it
// again.
TEST_F(MemberTest, EventsByName) {
  const EventInfo* changed = TypeOf<Circle>().GetEvent("Changed");
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->MemberType(), &TypeOf<float>());
  // Declared before the connection, so it outlives the handler that refers to it.
  std::vector<Value> seen;
  VornEngine::ScopedConnection connection =
      changed->Subscribe(target, [&](std::span<const Value> args) { seen.assign(args.begin(), args.end()); });
  circle->SetRadius(9.0f);
  EXPECT_EQ(seen, std::vector<Value>{Value(9.0f)});
  connection.Reset();
  circle->SetRadius(1.0f);
  // Still the old 9.0 after a second change, which proves that the handler was no longer called.
  EXPECT_EQ(seen, std::vector<Value>{Value(9.0f)});
  EXPECT_THROW(changed->Subscribe(Value(std::make_shared<Bolt>()), [](std::span<const Value>) {}),
               VornEngine::ArgumentException);
}

// Reading a struct or list member gives an independent copy, so changing a nested value takes a
// write back at every level. SetPath does that; a chain of GetValue calls ending in SetValue does
// not.
TEST_F(MemberTest, StructsReadAsCopiesAndNestedWritesReachTheOwner) {
  auto holder = std::make_shared<Holder>();
  Value owner(holder);
  const DataMemberInfo* outer = TypeOf<Holder>().GetField("outer");
  const DataMemberInfo* inner = TypeOf<Outer>().GetField("inner");
  const DataMemberInfo* a = TypeOf<Inner>().GetField("a");

  Value copy = outer->GetValue(owner);
  Value innerCopy = inner->GetValue(copy);
  // Changes the innermost copy, which is two reads away from the holder.
  a->SetValue(innerCopy, Value(5.0f));
  EXPECT_EQ(holder->outer.inner.a, 0.0f);  // a copy, not the owner's

  // Listed from the outermost member inwards: each entry is read from the value that the one
  // before it gives.
  const DataMemberInfo* path[] = {outer, inner, a};
  SetPath(owner, path, Value(5.0f));
  EXPECT_EQ(holder->outer.inner.a, 5.0f);
  EXPECT_EQ(GetPath(owner, path), Value(5.0f));

  // A struct owner is written back into the owner's own box.
  Value boxedOuter(Outer{});
  // Starts at inner, because the boxed value is itself the Outer.
  const DataMemberInfo* structPath[] = {inner, a};
  SetPath(boxedOuter, structPath, Value(3.0f));
  EXPECT_EQ(boxedOuter.Get<Outer>().inner.a, 3.0f);

  // Lists read as copies too.
  holder->outer.weights = {1.0f};
  Value weights = TypeOf<Outer>().GetField("weights")->GetValue(outer->GetValue(owner));
  // As gives a pointer into the Value's own box, so the copy grows to two items while the holder's
  // list keeps one.
  weights.As<std::vector<float>>()->push_back(2.0f);
  EXPECT_EQ(holder->outer.weights.size(), 1u);
}

}  // namespace
}  // namespace ReflectionTests
