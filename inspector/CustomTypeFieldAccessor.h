#pragma once
// What an editor of a composite value passes to a member's editor in place of a target: one member of the value of
// one target of the parent editor. Reading takes the member from that target's value; writing sets the member on
// that value and writes it back whole through the parent, so a struct, which exists only as a copy, reaches its
// owner, and a nested value climbs back level by level.

#include <memory>
#include <string>
#include <type_traits>

#include "inspector/PropertyEditorOf.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Value.h"

namespace Arbelt::DaRevadi {

class CustomTypeFieldAccessor {
 public:
  CustomTypeFieldAccessor(std::string name, const Reflection::DataMemberInfo& member)
      : m_name(std::move(name)), m_type(member.MemberType()) {}
  virtual ~CustomTypeFieldAccessor() = default;

  // The member's declared type.
  const Reflection::TypeInfo* Type() const { return m_type; }
  // The label of the member's editor.
  const std::string& Name() const { return m_name; }

 private:
  std::string m_name;
  const Reflection::TypeInfo* m_type;
};

// T is the parent editor's value type: Reflection::Value for any custom value, or a class held by shared_ptr.
template <class T>
class CustomTypeFieldAccessorOf : public CustomTypeFieldAccessor {
 public:
  CustomTypeFieldAccessorOf(PropertyEditorOf<T>* editor, int index, const Reflection::DataMemberInfo& member,
                            std::string name)
      : CustomTypeFieldAccessor(std::move(name), member), m_index(index), m_memberInfo(&member), m_editor(editor) {}

  // The member of the parent's value for this accessor's target; nothing when the parent or that value is gone.
  Reflection::Value Value() const {
    PropertyEditorOf<T>* editor = m_editor.Get();
    if (!editor) return {};
    const Reflection::Value owner = Box(editor->GetValue(m_index));
    return owner.IsEmpty() ? Reflection::Value() : m_memberInfo->GetValue(owner);
  }
  // Into this accessor's own target's value only: the member's editor writes every accessor, so every target gets
  // the member, while a value nested deeper (a struct in a struct, written back whole per target) keeps each
  // target's own other members.
  void SetValue(const Reflection::Value& value) {
    PropertyEditorOf<T>* editor = m_editor.Get();
    if (!editor || editor->Target().IsEmpty()) return;
    Reflection::Value owner = Box(editor->GetValue(m_index));
    if (owner.IsEmpty()) return;
    m_memberInfo->SetValue(owner, value);
    editor->SetValue(Unbox(owner), m_index);
  }

 private:
  static Reflection::Value Box(const T& value) {
    if constexpr (std::is_same_v<T, Reflection::Value>) {
      return value;
    } else {
      return Reflection::Value(value);
    }
  }
  static T Unbox(const Reflection::Value& value) {
    if constexpr (std::is_same_v<T, Reflection::Value>) {
      return value;
    } else {
      return value.SharedAs<typename T::element_type>();
    }
  }

  int m_index;
  const Reflection::DataMemberInfo* m_memberInfo;
  VornEngine::Ref<PropertyEditorOf<T>> m_editor;
};

}  // namespace Arbelt::DaRevadi
