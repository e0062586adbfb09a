#pragma once
// A component that can take its rectangle out of its parent group's layout.

namespace VornEngine::UI {

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace VornEngine::UI
