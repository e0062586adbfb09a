#pragma once
// The outcome of an operation of the callback form. A value: copies are independent, and NoError() is a constant, so
// no caller can turn a later success into a failure.

#include <cstdint>
#include <string>

namespace Arbelt::QvSL {

class Error {
 public:
  static constexpr std::int32_t OK = 0;
  static constexpr std::int32_t E_Exception = 1;
  static constexpr std::int32_t E_NotFound = 2;
  static constexpr std::int32_t E_AlreadyExist = 3;
  static constexpr std::int32_t E_InvalidOperation = 4;
  static constexpr std::int32_t E_Failed = 5;

  Error() = default;
  explicit Error(std::int32_t errorCode) : ErrorCode(errorCode) {}

  // What every successful operation hands out: code OK, no text.
  static const Error& NoError();

  bool HasError() const { return ErrorCode != OK; }
  // "Error({0}): {1}" with the code and the text.
  std::string ToString() const;

  std::int32_t ErrorCode = OK;
  std::string ErrorText;
};

}  // namespace Arbelt::QvSL
