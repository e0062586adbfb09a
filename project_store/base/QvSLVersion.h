#pragma once
// The project store's version; a new project record holds its text.

#include <string>

namespace Arbelt::QvSL {

class QvSLVersion {
 public:
  struct Number {
    int Major;
    int Minor;
    int Build;
    int Revision;
    std::string ToString() const {
      return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Build) + "." +
             std::to_string(Revision);
    }
  };

  static constexpr Number Version{3, 5, 3, 0};
};

}  // namespace Arbelt::QvSL
