#pragma once
// A view-model method resolved by a name that comes from layout data. Only public, parameterless instance methods
// registered invocable can be found, so data can never call anything the view model did not offer.

#include <optional>
#include <string_view>

#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Value.h"

namespace Binding {

class Command {
 public:
  // Searches the view model's exact run-time type, then its bases; none when nothing fits.
  static std::optional<Command> Find(const Reflection::Value& viewModel, std::string_view methodName);

  // The method's exceptions pass through.
  void Execute() const;
  const Reflection::MethodInfo& Method() const { return *m_method; }

 private:
  Command(Reflection::Value target, const Reflection::MethodInfo& method)
      : m_target(std::move(target)), m_method(&method) {}

  Reflection::Value m_target;
  const Reflection::MethodInfo* m_method;
};

}  // namespace Binding
