/*
 * Owns the default container and picks the container that serves a given component.
 */
#include "core/IOC.h"

#include "core/IOCGroup.h"
#include "platform/engine/Component.h"

namespace Arbelt::QvCommon {

IOCContainer& IOC::Default() {
  // Constructed on the first call, so registrations made during static initialization find it
  // ready.
  static IOCContainer container;
  return container;
}

IOCContainer& IOC::GetContainerFor(const VornEngine::Component* component) {
  if (!component || !component->SceneObject()) return Default();
  IOCGroup* group = component->SceneObject()->GetComponentInParent<IOCGroup>(true);
  return group ? group->Container() : Default();
}

}  // namespace Arbelt::QvCommon
