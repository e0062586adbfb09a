#pragma once
// A shadow in four directions: copies at (+x, +y), (+x, -y), (-x, +y) and (-x, -y) of effectDistance.

#include "platform/ui/Shadow.h"

namespace VornEngine::UI {

class Outline : public Shadow {
 public:
  Outline() = default;

 protected:
  std::vector<Vector2> Offsets() const override;
};

}  // namespace VornEngine::UI
