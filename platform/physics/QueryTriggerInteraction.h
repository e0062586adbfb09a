#pragma once
// Whether a scene query hits trigger colliders.

namespace VornEngine {

enum class QueryTriggerInteraction {
  Ignore = 1,
  Collide = 2,
};

}  // namespace VornEngine
