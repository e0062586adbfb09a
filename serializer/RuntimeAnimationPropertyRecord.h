#pragma once
// An animated property and its record, both ways: the five names, the children (each given its parent on the way
// back) and the curve. A null child is left out. A tree deeper than the wire's nesting limit, or holding a
// property inside its own subtree, is an InvalidDataException naming the property: it could be neither written nor
// converted to the end.

#include <memory>

#include "animation/RuntimeAnimationProperty.h"
#include "serializer/base/PersistentRuntimeAnimationProperty.h"

namespace Arbelt::QvSL {

template <class TID>
std::shared_ptr<PersistentRuntimeAnimationProperty<TID>> PropertyRecordOf(const QvCommon::RuntimeAnimationProperty& property);

template <class TID>
std::shared_ptr<QvCommon::RuntimeAnimationProperty> PropertyOf(const PersistentRuntimeAnimationProperty<TID>& record);

}  // namespace Arbelt::QvSL
