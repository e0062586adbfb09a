/*
 * Fills in what a command was built without, so callers need no checks: a missing validator
 * answers true, and Run without a function returns an empty value.
 */
#include "editor_shell/ToolCmd.h"

namespace Arbelt::QvCommon {

namespace {

ToolCmd::Validator OrAlwaysValid(ToolCmd::Validator validate) {
  if (validate) return validate;
  return [] { return true; };
}

}  // namespace

ToolCmd::ToolCmd(std::string text, Func func, bool canDrag) : ToolCmd(std::move(text), std::move(func), {}, canDrag) {}

ToolCmd::ToolCmd(std::string text, Func func, Validator validate, bool canDrag)
    : Text(std::move(text)), CanDrag(canDrag), m_func(std::move(func)), m_validate(OrAlwaysValid(std::move(validate))) {}

// An empty action becomes an empty Func and not a lambda around it, because calling an empty
// std::function throws.
ToolCmd::ToolCmd(std::string text, Action action, Validator validate, bool canDrag)
    : ToolCmd(
          std::move(text),
          action ? Func([action = std::move(action)](const Reflection::Value&) {
            action();
            return Reflection::Value();
          })
                 : Func(),
          std::move(validate), canDrag) {}

Reflection::Value ToolCmd::Run() { return m_func ? m_func(m_arg) : Reflection::Value(); }

}  // namespace Arbelt::QvCommon
