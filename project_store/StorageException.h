#pragma once
// The failure the storage and the store raise for conditions with an error code (Error's codes); E_Exception unless
// a constructor sets another. The failure that caused it, if any, travels as an exception_ptr.

#include <cstdint>
#include <exception>
#include <string>

#include "platform/engine/Exceptions.h"
#include "project_store/Error.h"

namespace Arbelt::QvSL {

class StorageException : public VornEngine::Exception {
 public:
  StorageException() : StorageException("Exception of type 'Arbelt.QvSL.StorageException' was thrown.") {}
  explicit StorageException(const std::string& message, std::exception_ptr inner = nullptr)
      : StorageException(Error::E_Exception, message, std::move(inner)) {}
  StorageException(std::int32_t errorCode, const std::string& message, std::exception_ptr inner = nullptr)
      : VornEngine::Exception(message), m_errorCode(errorCode), m_inner(std::move(inner)) {}

  const char* TypeName() const noexcept override { return "StorageException"; }
  std::int32_t ErrorCode() const { return m_errorCode; }
  void SetErrorCode(std::int32_t errorCode) { m_errorCode = errorCode; }
  const std::exception_ptr& InnerException() const { return m_inner; }

 private:
  std::int32_t m_errorCode;
  std::exception_ptr m_inner;
};

}  // namespace Arbelt::QvSL
