#pragma once
// What a clip's curve drives: the float read and written on a component at a property path. The engine's own paths
// are "m_LocalPosition.x", "m_LocalRotation.w", "m_LocalScale.z", "m_LocalEuler.y" (a transform) and "m_Enabled"
// (a behaviour, 0 or 1); on any other registered component a path names a float, int or bool member, or a numeric
// field of a structure member ("offset.x"). Only public fields and properties with a getter and a setter, or fields
// marked serialisable, are reached; an integer is written rounded half to even, a bool as false near 0.

#include <functional>
#include <optional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/reflection/TypeInfo.h"

namespace VornEngine {

struct FloatBinding {
  std::function<float(Component&)> get;
  std::function<void(Component&, float)> set;
};

// None when the path names nothing animatable on that type.
std::optional<FloatBinding> FindFloatBinding(const Reflection::TypeInfo& componentType, std::string_view path);

}  // namespace VornEngine
