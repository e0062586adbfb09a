/*
 * Finds a view model's method by name through reflection and later invokes it on the stored
 * target, so the lookup is done once per command and not per call.
 */
#include "platform/binding/Command.h"

#include "platform/reflection/TypeInfo.h"

namespace Binding {

std::optional<Command> Command::Find(const Reflection::Value& viewModel, std::string_view methodName) {
  using Reflection::MemberFilter;
  // DeclaredOnly limits each pass to one type, so a fitting method on a derived type wins over its
  // base's. An overload with parameters is passed over and the search goes on.
  for (const Reflection::TypeInfo* type = viewModel.Type(); type; type = type->BaseType()) {
    for (const Reflection::MethodInfo* method :
         type->Methods(MemberFilter::Public | MemberFilter::Instance | MemberFilter::DeclaredOnly)) {
      if (method->Name() == methodName && method->IsInvocable() && !method->IsSpecialName() &&
          method->ParameterCount() == 0) {
        return Command(viewModel, *method);
      }
    }
  }
  return std::nullopt;
}

void Command::Execute() const { m_method->Invoke(m_target); }

}  // namespace Binding
