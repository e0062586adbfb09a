#pragma once
// The record of a three-component vector.

#include "serializer/base/PersistentSurrogate.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentVector3 : public PersistentSurrogate<TID> {};

}  // namespace Arbelt::QvSL
