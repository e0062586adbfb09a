#pragma once
// Which argument a stored listener call passes: the event's own, none, or the one stored with the call. The numbers
// are stored in saved scenes and never change.

namespace VornEngine::UI {

enum class PersistentListenerMode {
  EventDefined = 0,
  Void = 1,
  Object = 2,
  Int = 3,
  Float = 4,
  String = 5,
  Bool = 6,
};

}  // namespace VornEngine::UI
