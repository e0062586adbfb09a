#pragma once
// A component that works inside one editor window.

namespace Arbelt::QvCommon {

class RuntimeWindow;

class IQvEComponent {
 public:
  virtual ~IQvEComponent() = default;

  virtual RuntimeWindow* Window() const = 0;
  virtual void SetWindow(RuntimeWindow* window) = 0;
};

}  // namespace Arbelt::QvCommon
