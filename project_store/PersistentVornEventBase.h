#pragma once
// The record of a UI event's base: its stored listener calls.

#include "serializer/base/PersistentSurrogate.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentVornEventBase : public PersistentSurrogate<TID> {};

}  // namespace Arbelt::QvSL
