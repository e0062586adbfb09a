#pragma once
// The callback types of the terrain editor's events: TerrainEvent<> without arguments, TerrainEvent<T> with one.

#include "platform/engine/Event.h"

namespace Arbelt::QvTerrain {

template <class... T>
using TerrainEvent = VornEngine::Event<T...>;

}  // namespace Arbelt::QvTerrain
