#pragma once
// A custom tool of the modelling tool: a component on the tool's live instance, named by Name. The signature is the
// engine object's own Name, so a component overrides both with one member.

#include <string>

namespace Arbelt::DeDudaziv {

class IPlykitCustomTool {
 public:
  virtual ~IPlykitCustomTool() = default;

  virtual const std::string& Name() const = 0;
};

}  // namespace Arbelt::DeDudaziv
