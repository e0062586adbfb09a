#pragma once
// How a rigid body looks for collisions. Stored numbers; stored only here.

namespace VornEngine {

enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

}  // namespace VornEngine
