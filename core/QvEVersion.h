#pragma once
// The framework's version, logged when the editor runtime is initialised.

#include <string>

namespace Arbelt::QvCommon {

class QvEVersion {
 public:
  struct Number {
    int Major;
    int Minor;
    int Build;
    std::string ToString() const {
      return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Build);
    }
  };

  static constexpr Number Version{3, 5, 3};
};

}  // namespace Arbelt::QvCommon
