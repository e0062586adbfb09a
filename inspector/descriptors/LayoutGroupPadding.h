#pragma once
// A layout group's padding as four integers the inspector edits one by one.

namespace Arbelt::DaRevadi {

struct LayoutGroupPadding {
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
};

}  // namespace Arbelt::DaRevadi
