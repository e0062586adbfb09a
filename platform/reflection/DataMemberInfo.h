#pragma once
// A field or a property: a named value on a target that can be read and, unless read-only, written.
// Get and Set copy: a struct read is a copy, and writing a member of it changes nothing until the copy is written
// back (MemberPath does that level by level).

#include <functional>

#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/Value.h"

namespace Reflection {

class MethodInfo;

class DataMemberInfo final : public MemberInfo {
 public:
  using Getter = std::function<Value(const Value& target)>;
  using Setter = std::function<void(Value& target, const Value& value)>;

  // ---- Facts ----
  bool IsField() const { return Kind() == MemberKind::Field; }
  bool IsProperty() const { return Kind() == MemberKind::Property; }
  // A public getter / setter; fields can always be read and written.
  bool CanRead() const { return m_get && (IsField() || IsPublic()); }
  bool CanWrite() const { return m_set && (IsField() || IsPublic()); }
  // A std::optional member: its member type is the value type, it reads as an empty Value when it has none, and
  // writing an empty Value stores none.
  bool IsNullable() const { return m_nullable; }
  // The accessor methods "get_" + name and "set_" + name of a property; null for fields and missing accessors.
  const MethodInfo* GetMethod() const { return m_getMethod; }
  const MethodInfo* SetMethod() const { return m_setMethod; }

  // ---- Access ----
  // A static member takes an empty target. On a destroyed engine object, Get gives the member type's default and
  // Set does nothing. A target of another type throws ArgumentException; a value of another type throws
  // ArgumentException naming the member; a read-only member throws InvalidOperationException on Set.
  Value GetValue(const Value& target) const;
  void SetValue(Value& target, const Value& value) const;

  DataMemberInfo(MemberKind kind, std::string name, const TypeInfo& declaringType, std::type_index memberType,
                 bool isStatic, const MemberOptions& options, Getter get, Setter set, bool nullable = false);

 private:
  friend class TypeInfo;
  friend class TypeRecord;
  // True when the access is to be skipped because the target is a destroyed (or absent) engine object.
  bool TargetIsGone(const Value& target) const;

  Getter m_get;
  Setter m_set;
  const MethodInfo* m_getMethod = nullptr;
  const MethodInfo* m_setMethod = nullptr;
  bool m_nullable;
};

}  // namespace Reflection
