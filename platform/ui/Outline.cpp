/*
 * Supplies the four mirrored shadow offsets; a zero component makes pairs coincide.
 */
#include "platform/ui/Outline.h"

namespace VornEngine::UI {

std::vector<Vector2> Outline::Offsets() const {
  const Vector2 d = EffectDistance();
  return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
}

}  // namespace VornEngine::UI
