#pragma once
// The window manager, as far as the windows built so far call it. The shell's own work adds the other members in
// their slots.

namespace VornEngine {
class Transform;
}

namespace Arbelt::DaRevadi {

class IWindowManager {
 public:
  virtual ~IWindowManager() = default;

  // The transform under which windows keep their scene objects that are no interface elements.
  virtual VornEngine::Transform* ComponentsRoot() const = 0;
};

}  // namespace Arbelt::DaRevadi
