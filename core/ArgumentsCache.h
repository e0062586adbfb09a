#pragma once
// The editor's copy of the argument stored with one UI-event listener call, for the inspector's event editor and
// the project store.

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ArgumentCache.h"

namespace Arbelt::QvCommon {

class ArgumentsCache {
 public:
  bool BoolArgument = false;
  float FloatArgument = 0.0f;
  int IntArgument = 0;
  std::string StringArgument;
  VornEngine::Ref<VornEngine::Object> ObjectArgument;
  // Module-qualified, without version, culture or key.
  std::string ObjectArgumentAssemblyTypeName;

  // ---- Copying to and from the event ----
  // A null obj throws ArgumentNullException naming "obj".
  void ReadFrom(const VornEngine::UI::ArgumentCache* obj);
  void WriteTo(VornEngine::UI::ArgumentCache* obj) const;
};

}  // namespace Arbelt::QvCommon
