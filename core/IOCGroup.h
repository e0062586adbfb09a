#pragma once
// Gives a subtree of scene objects a service container of its own (IOC::GetContainerFor finds it).

#include "core/IOCContainer.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::QvCommon {

class IOCGroup : public VornEngine::ScriptBehaviour {
 public:
  IOCGroup() = default;
  // A clone gets a container of its own, empty: the original's entries belong to the original's owners.
  IOCGroup& operator=(const IOCGroup& other) {
    ScriptBehaviour::operator=(other);
    return *this;
  }

  IOCContainer& Container() { return m_container; }

 private:
  IOCContainer m_container;
};

}  // namespace Arbelt::QvCommon
