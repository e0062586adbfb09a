#pragma once
// The record of a quaternion.

#include "serializer/base/PersistentSurrogate.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentQuaternion : public PersistentSurrogate<TID> {};

}  // namespace Arbelt::QvSL
