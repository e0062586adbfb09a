#pragma once
// The theme's colour table, as far as the windows built so far read it. A new table holds the dark defaults; the
// shell's own work adds the other colours in their order.

#include "platform/engine/Color.h"

namespace Arbelt::QvCommon {

class QvEColors {
 public:
  // (39, 39, 39, 255) / 255.
  static inline const VornEngine::Color DefaultSecondary{39 / 255.0f, 39 / 255.0f, 39 / 255.0f, 1.0f};

  // A background colour of the theme.
  VornEngine::Color Secondary = DefaultSecondary;
};

}  // namespace Arbelt::QvCommon
