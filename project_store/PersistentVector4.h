#pragma once
// The record of a four-component vector.

#include "serializer/base/PersistentSurrogate.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentVector4 : public PersistentSurrogate<TID> {};

}  // namespace Arbelt::QvSL
