#pragma once
// Row metadata for a choice from a fixed list: each option has a text and a value, none standing for the option's
// own index. RangeFlags is the same list whose values are bit numbers of a mask.

#include <string>
#include <vector>

#include "platform/reflection/Value.h"

namespace Arbelt::DaRevadi {

struct RangeOptions {
  struct Option {
    std::string Text;
    Reflection::Value Value;

    friend bool operator==(const Option&, const Option&) = default;
  };

  RangeOptions() = default;
  explicit RangeOptions(std::vector<Option> options) : Options(std::move(options)) {}
  // Each text an option without a value.
  explicit RangeOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) Options.push_back({text, {}});
  }

  std::vector<Option> Options;

  friend bool operator==(const RangeOptions&, const RangeOptions&) = default;
};

struct RangeFlags : RangeOptions {
  using RangeOptions::RangeOptions;
};

}  // namespace Arbelt::DaRevadi
