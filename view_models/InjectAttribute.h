#pragma once
// A view-model property filled, while it is null, from the objects the builder gathered (the view model graph's
// other view models and the caller's dependencies), matched by exact type.

#include "platform/reflection/Attribute.h"

namespace Arbelt::DaRevadi::UI {

class InjectAttribute final : public Reflection::Attribute {};

}  // namespace Arbelt::DaRevadi::UI
