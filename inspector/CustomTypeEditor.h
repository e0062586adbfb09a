#pragma once
// A member holding a custom value (a registered struct or class): while expanded, one row per serialisable field,
// then property, of the value whose type has an enabled editor (with child descriptors, only the described members,
// under their labels). The rows read and write through CustomTypeFieldAccessorOf, which goes back through this
// editor, so a struct, that exists only as a copy, is written back into its owner.

#include <cstddef>
#include <optional>
#include <string>

#include "inspector/CompositeEditor.h"

namespace Arbelt::DaRevadi {

class CustomTypeEditor : public CompositeEditor {
 public:
  // Types with fewer serialisable fields than this start expanded when StartExpanded is set.
  static constexpr std::size_t ExpandedFieldLimit = 8;

  // A deep copy of the same runtime type over the registered serialisable members; engine objects are referenced,
  // not copied. None for none.
  static Reflection::Value DeepCopy(const Reflection::Value& value);
  // Member by member over the serialisable fields, then properties, that this editor shows.
  bool Equals(const Reflection::TypeInfo& type, const Reflection::Value& a, const Reflection::Value& b) const;

 protected:
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override;
  using CompositeEditor::InitOverride;
  using CompositeEditor::Equals;
  void OnInitialized() override;
  void ReloadOverride(bool force) override;
  void CreateElementEditors() override;
  Reflection::Value Duplicate(const Reflection::Value& value) const override { return DeepCopy(value); }
  bool HoldsTheSame(const Reflection::Value& original, const Reflection::Value& copy) const override;

 private:
  void CreateElementEditor(const Reflection::DataMemberInfo& member, const Reflection::TypeInfo& type);
  bool HasRow(const Reflection::DataMemberInfo& member) const;
};

}  // namespace Arbelt::DaRevadi
