#pragma once
// The record of a text asset of the store.

#include "project_store/PersistentObject.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentRuntimeTextAsset : public PersistentObject<TID> {};

}  // namespace Arbelt::QvSL
