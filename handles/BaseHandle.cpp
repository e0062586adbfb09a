#include "handles/BaseHandle.h"

#include "platform/engine/Mathf.h"

namespace Arbelt::QvHandles {

RuntimeHandleAxis BaseHandle::HitTest(float& distance) {
  distance = VornEngine::Mathf::Infinity;
  return RuntimeHandleAxis::None;
}

}  // namespace Arbelt::QvHandles
