#pragma once
// The marker that makes a scene object editable.

#include "platform/engine/Behaviour.h"

namespace Arbelt::QvCommon {

class ExposeToEditor : public VornEngine::ScriptBehaviour {
 public:
  // ---- Settings ----
  bool CanDelete = true;  // may be deleted (the delete command, the do-nothing undo)
};

}  // namespace Arbelt::QvCommon
