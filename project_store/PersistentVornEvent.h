#pragma once
// The record of a UI event.

#include "project_store/PersistentVornEventBase.h"

namespace Arbelt::QvSL {

template <class TID>
class PersistentVornEvent : public PersistentVornEventBase<TID> {};

}  // namespace Arbelt::QvSL
