/*
 * Resolves and runs an event's stored listener calls against the reflection registry. For each
 * call the target's registered type is found first, then the parameter types its mode demands,
 * then a method that fits them, and last the arguments, taken from the raise or from the record.
 * The helpers pass nullopt or null back to say "skip this call", so the loop goes on to the next
 * record. The mode decides both the parameter types and the arguments, so the two switches must
 * stay in step.
 */
#include "platform/ui/VornEventBase.h"

#include <exception>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/engine/Debug.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"

namespace VornEngine::UI {
namespace {

using Reflection::MethodInfo;
using Reflection::TypeInfo;
using Reflection::Value;

std::string Describe(const PersistentCall& call, const Object& target) {
  return "The listener call '" + call.m_MethodName + "' on '" + target.Name() + "'";
}

// The parameter types a call of this mode needs; nullopt (after logging) when they cannot be named.
std::optional<std::vector<const TypeInfo*>> ParametersFor(const PersistentCall& call, const Object& target,
                                                          std::span<const std::type_index> eventParameters) {
  switch (call.m_Mode) {
    case PersistentListenerMode::EventDefined: {
      std::vector<const TypeInfo*> types;
      for (std::type_index parameter : eventParameters) {
        // One unregistered type gives up the whole call, because a list with a gap could not be
        // matched place by place against a method's parameters.
        const TypeInfo* type = Reflection::Registry::Find(parameter);
        if (!type) {
          Debug::LogError(Describe(call, target) + " was skipped: the event passes an unregistered argument type.");
          return std::nullopt;
        }
        types.push_back(type);
      }
      return types;
    }
    case PersistentListenerMode::Void:
      return std::vector<const TypeInfo*>{};
    case PersistentListenerMode::Object: {
      // The class is looked up by the name held in the record. It ends up as the single entry of
      // the list, which InvokePersistentCalls later hands to StoredArguments as the type to check
      // the object against.
      const TypeInfo* type = Reflection::Registry::FindType(call.m_Arguments.m_ObjectArgumentAssemblyTypeName);
      if (!type || !type->IsClass()) {
        Debug::LogError(Describe(call, target) + " was skipped: its argument type '" +
                        call.m_Arguments.m_ObjectArgumentAssemblyTypeName + "' is not a registered class.");
        return std::nullopt;
      }
      return std::vector<const TypeInfo*>{type};
    }
    case PersistentListenerMode::Int:
      return std::vector<const TypeInfo*>{&Reflection::TypeOf<int>()};
    case PersistentListenerMode::Float:
      return std::vector<const TypeInfo*>{&Reflection::TypeOf<float>()};
    case PersistentListenerMode::String:
      return std::vector<const TypeInfo*>{&Reflection::TypeOf<std::string>()};
    case PersistentListenerMode::Bool:
      return std::vector<const TypeInfo*>{&Reflection::TypeOf<bool>()};
  }
  // Reached when the mode's number matches no enumerator, which stored data can bring about; each
  // case above returns by itself.
  Debug::LogError(Describe(call, target) + " was skipped: its mode " + std::to_string(static_cast<int>(call.m_Mode)) +
                  " is not one of the listener modes.");
  return std::nullopt;
}

// A public instance member registered invocable whose every parameter accepts the argument of that place.
const MethodInfo* FindListenerMethod(const TypeInfo& type, const std::string& name,
                                     const std::vector<const TypeInfo*>& arguments) {
  for (const MethodInfo* method : type.Methods(Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance)) {
    if (method->Name() != name || !method->IsInvocable()) continue;
    // Equal counts are what keep arguments[i] in range in the loop below. With no arguments the
    // loop does not run, so a method without parameters fits at once.
    if (method->ParameterCount() != static_cast<int>(arguments.size())) continue;
    const std::vector<const TypeInfo*> parameters = method->ParameterTypes();
    bool fits = true;
    // The test runs from parameter to argument: a parameter of a base class takes an argument
    // declared as a derived one, not the other way round. Among overloads that fit, the first in
    // the order of Methods wins, not the closest.
    for (std::size_t i = 0; i < parameters.size() && fits; ++i) fits = parameters[i]->IsAssignableFrom(*arguments[i]);
    if (fits) return method;
  }
  return nullptr;
}

// The stored argument of the call's mode; nullopt (after logging) for an object of another type than declared.
std::optional<std::vector<Value>> StoredArguments(const PersistentCall& call, const Object& target,
                                                  const TypeInfo* objectType) {
  const ArgumentCache& stored = call.m_Arguments;
  switch (call.m_Mode) {
    case PersistentListenerMode::Object: {
      Value argument(stored.m_ObjectArgument);
      // An empty argument skips the type check and is passed on as it is, so a call whose object
      // is not set still runs.
      if (!argument.IsEmpty() && !argument.IsInstanceOf(*objectType)) {
        Debug::LogError(Describe(call, target) + " was skipped: its argument is not a " + objectType->FullName() + ".");
        return std::nullopt;
      }
      return std::vector<Value>{argument};
    }
    case PersistentListenerMode::Int:
      return std::vector<Value>{Value(stored.m_IntArgument)};
    case PersistentListenerMode::Float:
      return std::vector<Value>{Value(stored.m_FloatArgument)};
    case PersistentListenerMode::String:
      return std::vector<Value>{Value(stored.m_StringArgument)};
    case PersistentListenerMode::Bool:
      return std::vector<Value>{Value(stored.m_BoolArgument)};
    // Void comes here and gets no arguments. EventDefined is handled by the caller, and
    // ParametersFor has already turned unknown modes away.
    default:
      return std::vector<Value>{};
  }
}

}  // namespace

// Calls are resolved at every Invoke rather than cached: the records are public and edited in place, and a resolution
// kept across an edit would call what the record no longer names.
void VornEventBase::InvokePersistentCalls(
    std::span<const std::type_index> eventParameters,
    const std::function<void(std::vector<Reflection::Value>&)>& boxEventArguments) const {
  if (m_PersistentCalls.m_Calls.empty()) return;
  // A called method may edit the public records, which would invalidate an iteration over the
  // member itself; the copy also fixes which calls this raise makes.
  const std::vector<PersistentCall> calls = m_PersistentCalls.m_Calls;
  // Filled by the first event-defined call that gets as far as its arguments and used again by
  // later ones, so a raise with stored-argument calls alone boxes nothing.
  std::optional<std::vector<Value>> eventArguments;
  for (const PersistentCall& call : calls) {
    if (call.m_CallState == VornEventCallState::Off || call.m_MethodName.empty()) continue;
    Object* target = call.m_Target.Get();
    // A call without a target is passed over silently, like one that is off or has no method name;
    // the mismatches further down are logged.
    if (!target) continue;
    try {
      const TypeInfo* type = Reflection::Registry::Find(typeid(*target));
      if (!type) {
        Debug::LogError(Describe(call, *target) + " was skipped: the target's type is not registered.");
        continue;
      }
      std::optional<std::vector<const TypeInfo*>> parameters = ParametersFor(call, *target, eventParameters);
      if (!parameters) continue;
      const MethodInfo* method = FindListenerMethod(*type, call.m_MethodName, *parameters);
      if (!method) {
        Debug::LogError(Describe(call, *target) + " was skipped: " + type->FullName() +
                        " has no invocable member of that name taking the call's arguments.");
        continue;
      }
      std::optional<std::vector<Value>> arguments;
      if (call.m_Mode == PersistentListenerMode::EventDefined) {
        if (!eventArguments) {
          eventArguments.emplace();
          boxEventArguments(*eventArguments);
        }
        arguments = eventArguments;
      } else {
        // In Object mode the front entry is the declared class. Void has an empty list and gets
        // null, which is not read in that mode.
        arguments = StoredArguments(call, *target, parameters->empty() ? nullptr : parameters->front());
        if (!arguments) continue;
      }
      method->Invoke(Value(target), *arguments);
    } catch (...) {
      Debug::LogException(std::current_exception());
    }
  }
}

}  // namespace VornEngine::UI
