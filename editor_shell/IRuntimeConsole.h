#pragma once
// The editor's console log service, as far as the shell hands it out.

namespace Arbelt::DaRevadi {

class IRuntimeConsole {
 public:
  virtual ~IRuntimeConsole() = default;
};

}  // namespace Arbelt::DaRevadi
