/*
 * Turns a component type and a property path into a pair of closures that read and write one
 * float. FindFloatBinding sorts the paths: "m_Enabled" goes to behaviours, other "m_" paths to
 * transforms, and the rest to members found by reflection. Types are checked once, at lookup, and
 * the closures then cast without checking, so a binding must be used only on components of the
 * type it was found for. Member closures keep plain pointers to reflection data, which has to
 * outlive them.
 */
#include "platform/graphics/AnimationBindings.h"

#include <string>
#include <typeindex>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/EngineAttributes.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/Value.h"

namespace VornEngine {
namespace {

using Reflection::DataMemberInfo;
using Reflection::MemberFilter;
using Reflection::TypeInfo;
using Reflection::Value;

// -1 means no axis. "w" passes here for every value, and TransformBinding turns it down for the
// three-part ones.
int AxisIndex(std::string_view axis) {
  if (axis == "x") return 0;
  if (axis == "y") return 1;
  if (axis == "z") return 2;
  if (axis == "w") return 3;
  return -1;
}

// Any index other than 0 and 1 lands on z, so the caller has to rule out 3 beforehand.
float& AxisOf(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float& AxisOf(Quaternion& q, int axis) { return axis == 0 ? q.x : axis == 1 ? q.y : axis == 2 ? q.z : q.w; }

// One axis of a transform value read through Get and written back whole through Set.
template <class V, auto Get, auto Set>
FloatBinding TransformAxis(int axis) {
  return {[axis](Component& c) {
            V value = (static_cast<Transform&>(c).*Get)();
            return AxisOf(value, axis);
          },
          [axis](Component& c, float f) {
            auto& transform = static_cast<Transform&>(c);
            // Read afresh on every write, so the other axes keep what earlier curves set: driving
            // y to 5 on (1, 2, 3) stores (1, 5, 3).
            V value = (transform.*Get)();
            AxisOf(value, axis) = f;
            (transform.*Set)(value);
          }};
}

std::optional<FloatBinding> TransformBinding(std::string_view name, int axis) {
  if (name == "m_LocalPosition" && axis < 3)
    return TransformAxis<Vector3, &Transform::LocalPosition, &Transform::SetLocalPosition>(axis);
  if (name == "m_LocalScale" && axis < 3)
    return TransformAxis<Vector3, &Transform::LocalScale, &Transform::SetLocalScale>(axis);
  if (name == "m_LocalEuler" && axis < 3)
    return TransformAxis<Vector3, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(axis);
  // Needs no axis test, as AxisIndex yields at most 3 and FindFloatBinding has already refused -1.
  if (name == "m_LocalRotation")
    return TransformAxis<Quaternion, &Transform::LocalRotation, &Transform::SetLocalRotation>(axis);
  return std::nullopt;
}

const DataMemberInfo* SerializableMember(const TypeInfo& type, std::string_view name) {
  const MemberFilter filter = MemberFilter::Public | MemberFilter::NonPublic | MemberFilter::Instance;
  // A field settles the lookup: when one of this name exists but is not saved, a property of the
  // same name is not tried.
  if (const DataMemberInfo* field = type.GetField(name, filter)) {
    const bool saved = field->IsPublic() || field->HasAttribute<Reflection::SerializeFieldAttribute>();
    return saved && field->CanRead() && field->CanWrite() ? field : nullptr;
  }
  const DataMemberInfo* property = type.GetProperty(name, MemberFilter::Public | MemberFilter::Instance);
  return property && property->CanRead() && property->CanWrite() ? property : nullptr;
}

bool IsNumber(const DataMemberInfo& member) {
  // A member without a known type is treated as void, which matches none of the number types.
  const std::type_index type = member.MemberType() ? member.MemberType()->CppType() : typeid(void);
  return type == typeid(float) || type == typeid(int) || type == typeid(bool);
}

// Gives the number the type the member holds now, so 2.6 becomes the int 3 for an int member and
// true for a bool.
Value NumberLike(const Value& current, float f) {
  if (current.Is<int>()) return Value(Mathf::RoundToInt(f));
  if (current.Is<bool>()) return Value(!Mathf::Approximately(f, 0));
  return Value(f);
}

std::optional<FloatBinding> MemberBinding(const TypeInfo& type, std::string_view path) {
  const std::size_t dot = path.find('.');
  // Without a dot the position is npos, and substr then takes the whole path.
  const DataMemberInfo* member = SerializableMember(type, path.substr(0, dot));
  if (!member) return std::nullopt;
  if (dot == std::string_view::npos) {
    if (!IsNumber(*member)) return std::nullopt;
    return FloatBinding{[member](Component& c) { return member->GetValue(Value(&c)).ToFloat(); },
                        [member](Component& c, float f) {
                          Value target(&c);
                          member->SetValue(target, NumberLike(member->GetValue(target), f));
                        }};
  }
  const TypeInfo* holder = member->MemberType();
  if (!holder || holder->Kind() != Reflection::TypeKind::Struct) return std::nullopt;
  // Everything after the first dot is looked up as one name, so a path goes one structure deep.
  const DataMemberInfo* part = SerializableMember(*holder, path.substr(dot + 1));
  if (!part || !IsNumber(*part)) return std::nullopt;
  return FloatBinding{[member, part](Component& c) { return part->GetValue(member->GetValue(Value(&c))).ToFloat(); },
                      [member, part](Component& c, float f) {
                        Value target(&c);
                        // Changes one part of the whole structure and stores it back, so an offset
                        // of (1, 2) whose x is driven to 4 becomes (4, 2).
                        Value whole = member->GetValue(target);
                        part->SetValue(whole, NumberLike(part->GetValue(whole), f));
                        member->SetValue(target, whole);
                      }};
}

}  // namespace

std::optional<FloatBinding> FindFloatBinding(const TypeInfo& componentType, std::string_view path) {
  if (path == "m_Enabled") {
    if (!Reflection::TypeOf(typeid(Behaviour)).IsAssignableFrom(componentType)) return std::nullopt;
    return FloatBinding{[](Component& c) { return static_cast<Behaviour&>(c).Enabled() ? 1.0f : 0.0f; },
                        [](Component& c, float f) { static_cast<Behaviour&>(c).SetEnabled(!Mathf::Approximately(f, 0)); }};
  }
  if (path.starts_with("m_")) {
    const std::size_t dot = path.find('.');
    // A path without a dot, such as "m_LocalPosition", gets axis -1 and binds nothing. "m_" paths
    // end in this branch and do not fall through to the member lookup.
    const int axis = dot == std::string_view::npos ? -1 : AxisIndex(path.substr(dot + 1));
    if (axis < 0 || !Reflection::TypeOf(typeid(Transform)).IsAssignableFrom(componentType)) return std::nullopt;
    return TransformBinding(path.substr(0, dot), axis);
  }
  return MemberBinding(componentType, path);
}

}  // namespace VornEngine
