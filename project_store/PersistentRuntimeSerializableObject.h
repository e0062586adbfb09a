#pragma once
// The record of a serializable object of the system's own types.

#include "serializer/base/PersistentSurrogate.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentRuntimeSerializableObject : public PersistentSurrogate<TID> {};

}  // namespace Arbelt::QvSL
