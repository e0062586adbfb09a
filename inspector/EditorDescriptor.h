#pragma once
// One entry of the editors map: the template slot that edits a type, whether it is enabled, and whether it is a
// property editor of member values (else an object or component editor).

namespace Arbelt::DaRevadi {

struct EditorDescriptor {
  int Index = 0;
  bool Enabled = false;
  bool IsPropertyEditor = false;
};

}  // namespace Arbelt::DaRevadi
