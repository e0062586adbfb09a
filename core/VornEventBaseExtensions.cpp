/*
 * Converts between an event's stored calls and shared editor records. Adding and removing are
 * built on that pair: they read the whole list into records, change the vector and write the whole
 * list back.
 */
#include "core/VornEventBaseExtensions.h"

#include <string>

#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

VornEventBaseExtensions::Calls VornEventBaseExtensions::GetPersistentCalls(const VornEngine::UI::VornEventBase& event) {
  Calls calls;
  calls.reserve(event.m_PersistentCalls.m_Calls.size());
  for (const VornEngine::UI::PersistentCall& stored : event.m_PersistentCalls.m_Calls) {
    auto call = std::make_shared<PersistentCall>();
    call->ReadFrom(&stored);
    calls.push_back(std::move(call));
  }
  return calls;
}

void VornEventBaseExtensions::SetPersistentCalls(VornEngine::UI::VornEventBase& event, const Calls& calls) {
  // Built aside and moved in at the end, so the event keeps its old calls if a WriteTo throws.
  VornEngine::UI::PersistentCallGroup group;
  group.m_Calls.reserve(calls.size());
  for (const std::shared_ptr<PersistentCall>& call : calls) {
    // The slot is made before the null check, so an empty record still holds its place and later
    // indices don't shift.
    VornEngine::UI::PersistentCall& stored = group.m_Calls.emplace_back();
    if (call) call->WriteTo(&stored);
  }
  event.m_PersistentCalls = std::move(group);
}

void VornEventBaseExtensions::AddPersistentCall(VornEngine::UI::VornEventBase& event,
                                                std::shared_ptr<PersistentCall> call) {
  Calls calls = GetPersistentCalls(event);
  calls.push_back(std::move(call));
  SetPersistentCalls(event, calls);
}

void VornEventBaseExtensions::RemovePersistentCall(VornEngine::UI::VornEventBase& event, int index) {
  Calls calls = GetPersistentCalls(event);
  // With 3 calls, 0 to 2 pass and 3 throws before anything is written back.
  if (index < 0 || index >= static_cast<int>(calls.size())) {
    throw VornEngine::ArgumentOutOfRangeException("Index was out of range: " + std::to_string(index), "index");
  }
  calls.erase(calls.begin() + index);
  SetPersistentCalls(event, calls);
}

}  // namespace Arbelt::QvCommon
