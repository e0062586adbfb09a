#pragma once
// The argument stored with one listener call. Only the member matching the call's mode is passed; the others keep
// whatever was stored, so switching the mode back and forth loses nothing.

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace VornEngine::UI {

struct ArgumentCache {
  bool m_BoolArgument = false;
  float m_FloatArgument = 0.0f;
  int m_IntArgument = 0;
  std::string m_StringArgument;
  Ref<Object> m_ObjectArgument;
  // "{full name}, {module}" of the parameter type an Object-mode call is made for; it must name a registered type.
  std::string m_ObjectArgumentAssemblyTypeName;

  friend bool operator==(const ArgumentCache&, const ArgumentCache&) = default;
};

}  // namespace VornEngine::UI
