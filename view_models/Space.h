#pragma once
// A read-only view-model property of this type becomes an empty spacer.

namespace Arbelt::DaRevadi::UI {

struct Space {
  bool operator==(const Space&) const = default;
};

}  // namespace Arbelt::DaRevadi::UI
