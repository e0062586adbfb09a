#pragma once
// The edit menu's command service, which the runtime's older command relays resolve on every call.

#include <string>

namespace Arbelt::DaRevadi {

class IEditCmd {
 public:
  virtual ~IEditCmd() = default;

  virtual bool CanExec(const std::string& cmd) = 0;
  virtual void Exec(const std::string& cmd) = 0;
};

}  // namespace Arbelt::DaRevadi
