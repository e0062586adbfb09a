#pragma once
// The events of the editor runtime: QvEEvent<> without an argument, QvEEvent<T> with one.

#include "platform/engine/Event.h"

namespace Arbelt::QvCommon {

template <class... T>
using QvEEvent = VornEngine::Event<T...>;

}  // namespace Arbelt::QvCommon
