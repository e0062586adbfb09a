#pragma once
// Root mode of the selection: objects stand for the top-level objects they sit under.

#include "core/IRuntimeSelection.h"

namespace VornEngine {
class Object;
}

namespace Arbelt::QvCommon {

class RuntimeSelectionUtil {
 public:
  // The top-level scene object above a scene object or a component's object, stopping below a hierarchy
  // container; any other object is returned unchanged.
  static VornEngine::Object* GetRoot(VornEngine::Object* object);
  // The distinct roots of the objects, each once, in first-seen order.
  static ObjectArray GetRoots(const ObjectArray& objects);
};

}  // namespace Arbelt::QvCommon
