#pragma once
// The record of a binary asset of the store.

#include "serializer/base/PersistentObject.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentRuntimeBinaryAsset : public PersistentObject<TID> {};

}  // namespace Arbelt::QvSL
