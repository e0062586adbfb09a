#pragma once
// The record of a binary asset of the store.

#include "project_store/PersistentObject.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentRuntimeBinaryAsset : public PersistentObject<TID> {};

}  // namespace Arbelt::QvSL
