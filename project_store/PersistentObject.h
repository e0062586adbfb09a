#pragma once
// The record of an engine object (its name and hide flags, once the store fills it in).

#include "serializer/base/PersistentSurrogate.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentObject : public PersistentSurrogate<TID> {};

}  // namespace Arbelt::QvSL
