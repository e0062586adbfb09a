#pragma once
// The appearance service, as far as the windows built so far read it. The shell's own work adds the other members
// in their slots.

#include <memory>

#include "editor_shell/QvEColors.h"

namespace Arbelt::DaRevadi {

class IQvEAppearance {
 public:
  virtual ~IQvEAppearance() = default;

  // The theme's colours in use.
  virtual std::shared_ptr<QvEColors> Colors() const = 0;
};

}  // namespace Arbelt::DaRevadi
