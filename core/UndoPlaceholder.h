#pragma once
// Stands in for a removed component inside the undo history, so that records referring to it can be pointed at
// the copy a later undo creates.

#include "platform/engine/DataAsset.h"

namespace Arbelt::QvCommon {

class UndoPlaceholder : public VornEngine::DataAsset {};

}  // namespace Arbelt::QvCommon
