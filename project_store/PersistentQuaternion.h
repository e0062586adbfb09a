#pragma once
// The record of a quaternion.

#include "project_store/PersistentSurrogate.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentQuaternion : public PersistentSurrogate<TID> {};

}  // namespace Arbelt::QvSL
