#pragma once
// The engine's exception types. Each reports its type name, so logs read "<TypeName>: <message>".

#include <stdexcept>
#include <string>

namespace VornEngine {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  virtual const char* TypeName() const noexcept { return "Exception"; }
  std::string Message() const { return what(); }
};

#define VORN_EXCEPTION(Name, Base)                                                 \
  class Name : public Base {                                                       \
   public:                                                                         \
    using Base::Base;                                                              \
    const char* TypeName() const noexcept override { return #Name; }               \
  }

class ArgumentException : public Exception {
 public:
  explicit ArgumentException(const std::string& message, std::string paramName = {})
      : Exception(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
        m_paramName(std::move(paramName)) {}
  const char* TypeName() const noexcept override { return "ArgumentException"; }
  const std::string& ParamName() const noexcept { return m_paramName; }

 private:
  std::string m_paramName;
};

VORN_EXCEPTION(ArgumentNullException, ArgumentException);
VORN_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
VORN_EXCEPTION(InvalidOperationException, Exception);
VORN_EXCEPTION(NotSupportedException, Exception);
// An operation a base class declares and leaves to the classes that derive from it.
VORN_EXCEPTION(NotImplementedException, Exception);
VORN_EXCEPTION(FormatException, Exception);
VORN_EXCEPTION(InvalidCastException, Exception);
VORN_EXCEPTION(KeyNotFoundException, Exception);
VORN_EXCEPTION(OperationCanceledException, Exception);
VORN_EXCEPTION(MissingReferenceException, Exception);
VORN_EXCEPTION(NullReferenceException, Exception);
VORN_EXCEPTION(IOException, Exception);
VORN_EXCEPTION(FileNotFoundException, IOException);
VORN_EXCEPTION(DirectoryNotFoundException, IOException);
// A read asked for more bytes than the stream holds.
VORN_EXCEPTION(EndOfStreamException, IOException);
VORN_EXCEPTION(UnauthorizedAccessException, Exception);
// Input damaged beyond reading: a broken archive, a truncated image, an out-of-range index.
VORN_EXCEPTION(InvalidDataException, Exception);
// A well-formed number that does not fit the type asked for.
VORN_EXCEPTION(OverflowException, Exception);

#undef VORN_EXCEPTION

// The type name of any exception: ours report theirs, others read "Exception".
inline const char* ExceptionTypeName(const std::exception& e) noexcept {
  if (auto* ours = dynamic_cast<const Exception*>(&e)) return ours->TypeName();
  return "Exception";
}

}  // namespace VornEngine
