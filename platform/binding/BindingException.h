#pragma once
// A binding that cannot be made: what kind of failure, and a message naming the reference, the type and the
// binding's object.

#include <string>

#include "platform/binding/BindingFailure.h"
#include "platform/engine/Exceptions.h"

namespace Binding {

class BindingException final : public VornEngine::Exception {
 public:
  BindingException(BindingFailure kind, const std::string& message) : VornEngine::Exception(message), m_kind(kind) {}
  BindingFailure Kind() const noexcept { return m_kind; }
  const char* TypeName() const noexcept override { return "BindingException"; }

 private:
  BindingFailure m_kind;
};

}  // namespace Binding
