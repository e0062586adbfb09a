#pragma once

#include "platform/engine/Delegate.h"
#include "platform/reflection/Value.h"

namespace Arbelt::UIControls {

// The handler of a typed property-changed event (settings, the locale): (sender, old value, new value).
template <class T>
using PropertyChangedEventHandler = VornEngine::Delegate<void(const Reflection::Value& sender, T oldValue, T newValue)>;

}  // namespace Arbelt::UIControls
