#pragma once
// The record of a text asset of the store.

#include "serializer/base/PersistentObject.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentRuntimeTextAsset : public PersistentObject<TID> {};

}  // namespace Arbelt::QvSL
