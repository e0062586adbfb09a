#pragma once
// A persistent record over one identifier type (64-bit integers or Guids).

#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentSurrogate : public PersistentSurrogateBase {};

}  // namespace Arbelt::QvSL
