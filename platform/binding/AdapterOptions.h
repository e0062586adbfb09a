#pragma once
// The stored settings an adapter reads. Option classes derive from it and carry their fields with defaults.

#include "platform/engine/DataAsset.h"

namespace Binding {

class AdapterOptions : public VornEngine::DataAsset {
 public:
  AdapterOptions() = default;
  AdapterOptions& operator=(const AdapterOptions& other) {
    DataAsset::operator=(other);
    return *this;
  }
};

}  // namespace Binding
