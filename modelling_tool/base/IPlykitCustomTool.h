#pragma once
// A custom tool of the modelling tool: a component on the tool's live instance, named by Name.

#include <string>

namespace Arbelt::DeDudaziv {

class IPlykitCustomTool {
 public:
  virtual ~IPlykitCustomTool() = default;

  virtual std::string Name() const = 0;
};

}  // namespace Arbelt::DeDudaziv
