// The hand-written write step of the rectangle transform's record: the rectangle first, the transform level after.
#include "serializer/base/PersistentRectTransform.h"

#include <cstdint>

namespace Arbelt::QvSL {

template <class TID>
Reflection::Value PersistentRectTransform<TID>::WriteToImpl(const Reflection::Value& object) {
  auto& saved = PersistentSurrogateBase::Cast<VornEngine::UI::RectTransform>(object);
  // Each rectangle setter keeps the others' values, so the anchors and pivot go first and the sizes and positions
  // after them; the transform level then sets the saved local position exactly, whatever the parent's rectangle
  // made of the anchored position meanwhile.
  WriteMembers(saved);
  return PersistentTransform<TID>::WriteToImpl(object);
}

template class PersistentRectTransform<std::int64_t>;
template class PersistentRectTransform<Formats::Guid>;

}  // namespace Arbelt::QvSL
