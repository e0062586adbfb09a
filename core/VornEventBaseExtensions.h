#pragma once
// Reading and writing the stored listener calls of a UI event as the editor's records.

#include <memory>
#include <vector>

#include "core/PersistentCall.h"
#include "platform/ui/VornEventBase.h"

namespace Arbelt::QvCommon {

class VornEventBaseExtensions {
 public:
  using Calls = std::vector<std::shared_ptr<PersistentCall>>;

  // One record per stored call, in order.
  static Calls GetPersistentCalls(const VornEngine::UI::VornEventBase& event);
  // Replaces the stored calls; an empty record stores a default call.
  static void SetPersistentCalls(VornEngine::UI::VornEventBase& event, const Calls& calls);
  static void AddPersistentCall(VornEngine::UI::VornEventBase& event, std::shared_ptr<PersistentCall> call);
  // ArgumentOutOfRangeException outside the list.
  static void RemovePersistentCall(VornEngine::UI::VornEventBase& event, int index);
};

}  // namespace Arbelt::QvCommon
