/*
 * Forwards to the object's own flag, so reading it does not tell whether a parent is inactive.
 */
#include "view_models/IsActiveProperty.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

bool IsActiveProperty::IsActive() const { return SceneObject()->ActiveSelf(); }

void IsActiveProperty::SetIsActive(bool value) { SceneObject()->SetActive(value); }

}  // namespace Arbelt::DaRevadi::Binding::Adapters
