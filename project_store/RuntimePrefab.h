#pragma once
// The asset type that names a saved template in the type map; the template's content travels in its record.

#include "platform/engine/DataAsset.h"

namespace Arbelt::QvSL {

class RuntimePrefab : public VornEngine::DataAsset {};

}  // namespace Arbelt::QvSL
