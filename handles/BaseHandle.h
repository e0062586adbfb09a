#pragma once
// The base of every transform handle, bound to one editor window. Each kind answers which of its parts lies under
// the window's pointer; the window's hit tester ranks the answers of all its handles.

#include "core/QvEComponent.h"
#include "handles/RuntimeHandleAxis.h"

namespace Arbelt::QvHandles {

class BaseHandle : public QvCommon::QvEComponent {
 public:
  // ---- Hit testing ----
  // The part under the pointer and a distance that ranks it; the base finds nothing (+infinity).
  virtual RuntimeHandleAxis HitTest(float& distance);

 protected:
  BaseHandle() = default;
};

}  // namespace Arbelt::QvHandles
