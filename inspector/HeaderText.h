#pragma once
// A marker type: a row whose member has this type is a section heading showing the row's label.

namespace Arbelt::DaRevadi {

struct HeaderText {
  friend bool operator==(const HeaderText&, const HeaderText&) = default;
};

}  // namespace Arbelt::DaRevadi
