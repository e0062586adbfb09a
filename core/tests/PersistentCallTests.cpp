/*
 * Checks the editable copy of an event's stored listeners. PersistentCall and its ArgumentsCache
 * are read from the event's records, changed freely and written back, while
 * VornEventBaseExtensions does this for the whole list and adds or removes single entries. The
 * tests cover which edits reset other fields, that order and arguments survive a round trip, and
 * how null records and bad indices are handled.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PersistentCall.h"
#include "core/VornEventBaseExtensions.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/VornEvent.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::UI::PersistentListenerMode;
using VornEngine::UI::VornEventCallState;

class PersistentCallTest : public Tavrin::Testing::EngineTest {
 protected:
  // The type name is stored in its long form with version, culture and key token, so reading it
  // back can show that these parts are cut off.
  VornEngine::UI::PersistentCall Stored(VornEngine::Object* target, const std::string& method, int argument) {
    VornEngine::UI::PersistentCall call;
    call.m_Target = target;
    call.m_MethodName = method;
    call.m_Mode = PersistentListenerMode::Int;
    call.m_CallState = VornEventCallState::EditorAndRuntime;
    call.m_Arguments.m_IntArgument = argument;
    call.m_Arguments.m_ObjectArgumentAssemblyTypeName =
        "VornEngine.Transform, VornEngine.CoreModule, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    return call;
  }
  VornEngine::UI::VornEvent<> event;
};

TEST_F(PersistentCallTest, NewCallsAndEditsResetWhatDependsOnThem) {
  auto call = PersistentCall::CreateNew();
  ASSERT_NE(call->ArgumentsCache, nullptr);
  EXPECT_EQ(call->CallState, VornEventCallState::RuntimeOnly);
  EXPECT_EQ(call->Mode, PersistentListenerMode::EventDefined);
  EXPECT_EQ(call->MethodName(), "");

  VornEngine::SceneObject* a = VornEngine::SceneObject::Create("A");
  call->SetTarget(a);
  call->SetMethodName("SetActive");
  // The mode is set after the method name, so that repeating the same name can show whether it
  // would be reset.
  call->Mode = PersistentListenerMode::Bool;
  call->SetMethodName("SetActive");
  EXPECT_EQ(call->Mode, PersistentListenerMode::Bool) << "the same name changes nothing";
  call->SetTarget(a);
  EXPECT_EQ(call->MethodName(), "SetActive");
  // A method name belongs to its target, so a different target clears it and puts the mode back to
  // EventDefined. Setting the same target again, as above, keeps both.
  call->SetTarget(VornEngine::SceneObject::Create("B"));
  EXPECT_EQ(call->MethodName(), "");
  EXPECT_EQ(call->Mode, PersistentListenerMode::EventDefined);
}

TEST_F(PersistentCallTest, EventsReadWriteAddAndRemoveInOrder) {
  VornEngine::SceneObject* target = VornEngine::SceneObject::Create("Target");
  for (int i = 0; i < 3; ++i) event.m_PersistentCalls.m_Calls.push_back(Stored(target, "M" + std::to_string(i), i));
  // A copy by value, taken before the event is emptied, serves as the reference for the round
  // trip.
  const VornEngine::UI::PersistentCallGroup original = event.m_PersistentCalls;

  VornEventBaseExtensions::Calls calls = VornEventBaseExtensions::GetPersistentCalls(event);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1]->MethodName(), "M1");
  EXPECT_EQ(calls[1]->Target(), target);
  EXPECT_EQ(calls[1]->Mode, PersistentListenerMode::Int);
  EXPECT_EQ(calls[1]->CallState, VornEventCallState::EditorAndRuntime);
  EXPECT_EQ(calls[1]->ArgumentsCache->IntArgument, 1);
  EXPECT_EQ(calls[1]->ArgumentsCache->ObjectArgumentAssemblyTypeName, "VornEngine.Transform, VornEngine.CoreModule");

  // With the list emptied first, the three entries found afterwards can only come from
  // SetPersistentCalls.
  event.m_PersistentCalls = {};
  VornEventBaseExtensions::SetPersistentCalls(event, calls);
  ASSERT_EQ(event.m_PersistentCalls.m_Calls.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(event.m_PersistentCalls.m_Calls[i].m_MethodName, original.m_Calls[i].m_MethodName);
    EXPECT_EQ(event.m_PersistentCalls.m_Calls[i].m_Arguments.m_IntArgument, static_cast<int>(i));
  }

  // Removing entry 0 moves M1 to the front, and the added default call goes to the end: M1, M2 and
  // an unnamed one. Index 3 then equals the count and is out of range.
  VornEventBaseExtensions::RemovePersistentCall(event, 0);
  VornEventBaseExtensions::AddPersistentCall(event, nullptr);
  calls = VornEventBaseExtensions::GetPersistentCalls(event);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0]->MethodName(), "M1");
  EXPECT_EQ(calls[2]->MethodName(), "") << "an empty record stores a default call";
  EXPECT_THROW(VornEventBaseExtensions::RemovePersistentCall(event, 3), VornEngine::ArgumentOutOfRangeException);
}

TEST_F(PersistentCallTest, NullEventRecordsAreRefused) {
  PersistentCall call;
  try {
    call.ReadFrom(nullptr);
    FAIL() << "no exception";
  } catch (const VornEngine::ArgumentNullException& e) {
    // The exception has to name the parameter as well, which EXPECT_THROW cannot check, hence the
    // try block.
    EXPECT_EQ(e.ParamName(), "obj");
  }
  EXPECT_THROW(call.WriteTo(nullptr), VornEngine::ArgumentNullException);
  EXPECT_THROW(ArgumentsCache().ReadFrom(nullptr), VornEngine::ArgumentNullException);
}

}  // namespace
}  // namespace Arbelt::QvCommon
