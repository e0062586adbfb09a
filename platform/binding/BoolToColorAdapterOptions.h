/*
 * Carries a pair of colours as plain public data for a bool-to-colour conversion. Both start as
 * white, so until one is set, true and false give the same result.
 */
#pragma once
// The two colours BoolToColorAdapter chooses between.

#include "platform/binding/AdapterOptions.h"
#include "platform/engine/Color.h"

namespace Binding {

class BoolToColorAdapterOptions final : public AdapterOptions {
 public:
  BoolToColorAdapterOptions() = default;
  BoolToColorAdapterOptions& operator=(const BoolToColorAdapterOptions& other) {
    AdapterOptions::operator=(other);
    FalseColor = other.FalseColor;
    TrueColor = other.TrueColor;
    return *this;
  }

  VornEngine::Color FalseColor{1, 1, 1, 1};
  VornEngine::Color TrueColor{1, 1, 1, 1};
};

}  // namespace Binding
