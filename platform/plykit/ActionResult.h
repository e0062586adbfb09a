#pragma once

#include <string>

namespace Plykit {

// What a composite operation reports to the user.
struct ActionResult {
  enum class Status { Success, Failure };
  Status status = Status::Success;
  std::string message;
};

}  // namespace Plykit
