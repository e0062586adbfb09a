/*
 * Drives VornEvent through its two kinds of listener: stored calls, which name a target, a method
 * and an argument mode as data, and delegates added at run time. The fixture registers a recording
 * component with the reflection registry, because stored calls find their methods there by name.
 * Most tests push records built by Call into the event's stored list, invoke the event, and
 * compare the strings the target recorded with the expected ones in order. Between them they pin
 * down running order, argument passing, skipping, error isolation, changes made during an invoke,
 * and copying.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/VornEvent.h"
#include "testing/EngineTest.h"

namespace VornEngine::UI {
namespace {

// A listener target whose registered members record what reached them.
class ListenerTarget : public Behaviour {
 public:
  // One entry per listener method that ran, in running order, with the argument written out. Tests
  // compare the whole vector, so a missing, extra or reordered call shows up.
  std::vector<std::string> calls;

  void Ping() { calls.push_back("Ping"); }
  void TakeInt(int value) { calls.push_back("int " + std::to_string(value)); }
  void TakeFloat(float value) { calls.push_back("float " + std::to_string(value)); }
  void TakeString(std::string value) { calls.push_back("string " + value); }
  void TakeBool(bool value) { calls.push_back(value ? "bool true" : "bool false"); }
  // A null argument is recorded as "none", so it can be told apart from a call that never arrived.
  void TakeObject(VornEngine::SceneObject* object) { calls.push_back("object " + (object ? object->Name() : "none")); }
  void Secret() { calls.push_back("Secret"); }
  void Fail() { throw InvalidOperationException("listener failed"); }
  int Count() const { return m_count; }
  // Records as well as stores, so a stored call that goes through the property setter is visible
  // in the log.
  void SetCount(int count) {
    m_count = count;
    calls.push_back("count " + std::to_string(count));
  }

 private:
  int m_count = 0;
};

class VornEventTest : public Tavrin::Testing::EngineTest {
 protected:
  // Registers the members before any event is built. Stored calls resolve by these registered
  // names, so a method left out here would be skipped like an unknown one.
  void SetUp() override {
    EngineTest::SetUp();
    const Reflection::MemberOptions invocable{.invocable = true};
    Reflection::Registry::Module("Tavrin.Tests")
        .Component<ListenerTarget, Behaviour>("Tavrin.Tests", "ListenerTarget")
        .Method("Ping", &ListenerTarget::Ping, invocable)
        .Method("TakeInt", &ListenerTarget::TakeInt, invocable)
        .Method("TakeFloat", &ListenerTarget::TakeFloat, invocable)
        .Method("TakeString", &ListenerTarget::TakeString, invocable)
        .Method("TakeBool", &ListenerTarget::TakeBool, invocable)
        .Method("TakeObject", &ListenerTarget::TakeObject, invocable)
        .Method("Fail", &ListenerTarget::Fail, invocable)
        .Method("Secret", &ListenerTarget::Secret)
        .Property("count", &ListenerTarget::Count, &ListenerTarget::SetCount, invocable);
    target = SceneObject::Create("Target")->AddComponent<ListenerTarget>();
  }

  // Builds a record aimed at the fixture's target. Arguments and call state keep their defaults,
  // so a test sets just the field that its mode reads.
  PersistentCall Call(std::string method, PersistentListenerMode mode) const {
    PersistentCall call;
    call.m_Target = target;
    call.m_MethodName = std::move(method);
    call.m_Mode = mode;
    return call;
  }

  ListenerTarget* target = nullptr;
};

TEST_F(VornEventTest, EachModePassesItsStoredArgument) {
  SceneObject* other = SceneObject::Create("Other");
  VornEvent<> event;
  auto& calls = event.m_PersistentCalls.m_Calls;
  calls.push_back(Call("Ping", PersistentListenerMode::Void));
  calls.push_back(Call("TakeInt", PersistentListenerMode::Int));
  calls.back().m_Arguments.m_IntArgument = -7;
  calls.push_back(Call("TakeFloat", PersistentListenerMode::Float));
  calls.back().m_Arguments.m_FloatArgument = 0.5f;
  calls.push_back(Call("TakeString", PersistentListenerMode::String));
  calls.back().m_Arguments.m_StringArgument = "hello";
  calls.push_back(Call("TakeBool", PersistentListenerMode::Bool));
  calls.back().m_Arguments.m_BoolArgument = true;
  calls.push_back(Call("TakeObject", PersistentListenerMode::Object));
  calls.back().m_Arguments.m_ObjectArgument = other;
  // Object mode also carries the name of the argument's type; a name that is not registered gets
  // the call skipped, as a later test checks.
  calls.back().m_Arguments.m_ObjectArgumentAssemblyTypeName = "VornEngine.SceneObject, VornEngine.CoreModule";
  calls.push_back(Call("set_count", PersistentListenerMode::Int));
  calls.back().m_Arguments.m_IntArgument = 3;

  event.Invoke();

  // std::to_string prints a float with six decimals, so 0.5 is recorded as "0.500000".
  EXPECT_EQ(target->calls, (std::vector<std::string>{"Ping", "int -7", "float 0.500000", "string hello", "bool true",
                                                      "object Other", "count 3"}));
}

TEST_F(VornEventTest, EventDefinedCallsGetTheEventsArgumentThenRuntimeListenersRunInOrder) {
  VornEvent<int> event;
  // The runtime lambdas write into the target's own record, so one vector shows the order across
  // both kinds of listener.
  std::vector<std::string>& log = target->calls;
  event.AddListener(Delegate<void(int)>::FromLambda([&](int v) { log.push_back("first " + std::to_string(v)); }));
  event.AddListener(Delegate<void(int)>::FromLambda([&](int v) { log.push_back("second " + std::to_string(v)); }));
  // Added after both runtime listeners but expected first: stored calls run before runtime ones,
  // whatever the order of adding.
  event.m_PersistentCalls.m_Calls.push_back(Call("TakeInt", PersistentListenerMode::EventDefined));

  event.Invoke(42);

  EXPECT_EQ(log, (std::vector<std::string>{"int 42", "first 42", "second 42"}));
}

TEST_F(VornEventTest, OffCallsAndCallsWithoutTargetOrMethodAreSkippedSilently) {
  VornEvent<> event;
  auto& calls = event.m_PersistentCalls.m_Calls;
  calls.push_back(Call("Ping", PersistentListenerMode::Void));
  calls.back().m_CallState = VornEventCallState::Off;
  calls.push_back(Call("", PersistentListenerMode::Void));
  calls.push_back(Call("Ping", PersistentListenerMode::Void));
  calls.back().m_Target = nullptr;
  // The one call expected to run. Its int argument was never set, so the default reaches the
  // method and "int 0" is recorded.
  calls.push_back(Call("TakeInt", PersistentListenerMode::Int));
  calls.back().m_CallState = VornEventCallState::EditorAndRuntime;

  event.Invoke();

  EXPECT_EQ(target->calls, (std::vector<std::string>{"int 0"}));
}

// Stored calls are data: they may name any member. Only registered invocable members with fitting parameters run;
// the rest are logged and skipped, and the records stay as they were.
TEST_F(VornEventTest, CallsNamingWhatIsNotInvocableAreLoggedSkippedAndKept) {
  struct Case {
    const char* name;
    PersistentCall call;
  };
  std::vector<Case> cases;
  cases.push_back({"unknown method", Call("DeleteEverything", PersistentListenerMode::Void)});
  cases.push_back({"not invocable", Call("Secret", PersistentListenerMode::Void)});
  cases.push_back({"getter", Call("get_count", PersistentListenerMode::Void)});
  // The method exists and is invocable, but it takes an int while the mode supplies a string.
  cases.push_back({"wrong mode", Call("TakeInt", PersistentListenerMode::String)});
  cases.push_back({"unregistered argument type", Call("TakeObject", PersistentListenerMode::Object)});
  cases.back().call.m_Arguments.m_ObjectArgumentAssemblyTypeName = "System.IO.File, mscorlib";
  cases.push_back({"argument of another type", Call("TakeObject", PersistentListenerMode::Object)});
  cases.back().call.m_Arguments.m_ObjectArgument = target;  // a component, not a scene object
  cases.back().call.m_Arguments.m_ObjectArgumentAssemblyTypeName = "VornEngine.SceneObject, VornEngine.CoreModule";

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target->calls.clear();
    VornEvent<> event;
    // The valid Ping placed behind the bad call shows that a skipped call does not stop the ones
    // after it.
    event.m_PersistentCalls.m_Calls = {c.call, Call("Ping", PersistentListenerMode::Void)};
    // A copy taken before the invoke, so the comparison at the end catches a record that was
    // dropped or rewritten while being skipped.
    const PersistentCallGroup before = event.m_PersistentCalls;

    event.Invoke();

    EXPECT_TRUE(TakeLog(LogType::Error, "was skipped"));
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Ping"}));
    EXPECT_EQ(event.m_PersistentCalls, before);
  }
}

TEST_F(VornEventTest, ThrowingListenersAreLoggedAndTheRestRun) {
  VornEvent<> event;
  // The failing call comes first in the stored list, and the throwing lambda comes first among the
  // runtime listeners, so each group has to carry on past an exception.
  event.m_PersistentCalls.m_Calls = {Call("Fail", PersistentListenerMode::Void), Call("Ping", PersistentListenerMode::Void)};
  event.AddListener(Delegate<void()>::FromLambda([] { throw ArgumentException("runtime listener failed"); }));
  int after = 0;
  event.AddListener(Delegate<void()>::FromLambda([&] { ++after; }));

  event.Invoke();

  EXPECT_EQ(target->calls, (std::vector<std::string>{"Ping"}));
  EXPECT_EQ(after, 1);
  ExpectLog(LogType::Exception, "listener failed");
  ExpectLog(LogType::Exception, "runtime listener failed");
}

TEST_F(VornEventTest, ChangesDuringInvokeWaitForTheNextInvoke) {
  VornEvent<> event;
  std::vector<std::string> log;
  // Kept in a variable because RemoveListener below needs a delegate equal to the one that was
  // added.
  const auto late = Delegate<void()>::FromLambda([&] { log.push_back("late"); });
  const auto removed = Delegate<void()>::FromLambda([&] { log.push_back("removed"); });
  // Adds, removes and clears while the invoke is still running. The running pass must keep the
  // listeners it started with: "removed" still runs and "late" does not.
  event.AddListener(Delegate<void()>::FromLambda([&] {
    log.push_back("first");
    event.AddListener(late);
    event.RemoveListener(removed);
    event.m_PersistentCalls.m_Calls.clear();
  }));
  event.AddListener(removed);
  event.m_PersistentCalls.m_Calls.push_back(Call("Ping", PersistentListenerMode::Void));

  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "removed"}));
  EXPECT_EQ(target->calls, (std::vector<std::string>{"Ping"}));

  log.clear();
  // The first invoke has already added "late" once. Clearing and adding it again leaves exactly
  // one, which is why a single entry is expected.
  event.RemoveAllListeners();
  event.AddListener(late);
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST_F(VornEventTest, CopiesKeepStoredCallsButNotRuntimeListenersAndRemoveAllKeepsStoredCalls) {
  VornEvent<> event;
  int runtime = 0;
  event.AddListener(Delegate<void()>::FromLambda([&] { ++runtime; }));
  event.m_PersistentCalls.m_Calls.push_back(Call("Ping", PersistentListenerMode::Void));

  // The copy takes the stored Ping but not the lambda, so invoking it records one call and leaves
  // the counter at 0.
  VornEvent<> copy = event;
  copy.Invoke();
  EXPECT_EQ(runtime, 0);
  EXPECT_EQ(target->calls.size(), 1u);

  event.RemoveAllListeners();
  event.Invoke();
  EXPECT_EQ(runtime, 0);
  EXPECT_EQ(target->calls.size(), 2u);
}

TEST_F(VornEventTest, ADestroyedTargetIsSkipped) {
  VornEvent<> event;
  event.m_PersistentCalls.m_Calls.push_back(Call("Ping", PersistentListenerMode::Void));
  int bound = 0;
  event.AddListener(Delegate<void()>::Bind(target, &ListenerTarget::Ping));
  event.AddListener(Delegate<void()>::FromLambda([&] { ++bound; }));
  // Destroys the component along with its scene object. From here on the target must not be read,
  // so the check rests on the local counter, which the lambda raises and the bound Ping does not.
  Object::DestroyImmediate(target->SceneObject());

  event.Invoke();

  EXPECT_EQ(bound, 1);
}

TEST_F(VornEventTest, EventTypesAreConstructibleFromTheRegistry) {
  // Looked up by its full type and assembly name. The instance made from it must convert to the
  // common event base.
  const Reflection::TypeInfo* type = Reflection::Registry::FindType("VornEngine.Events.VornEvent, VornEngine.UI");
  ASSERT_NE(type, nullptr);
  Reflection::Value made = type->Create();
  EXPECT_NE(made.As<VornEventBase>(), nullptr);
}

}  // namespace
}  // namespace VornEngine::UI
