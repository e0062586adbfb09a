#pragma once
// The text a message box shows for a failed step: the exception's message, or "Unknown error" for anything that is
// no std::exception.

#include <exception>
#include <string>

namespace Arbelt::DaRevadi {

inline std::string FailureText(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace Arbelt::DaRevadi
