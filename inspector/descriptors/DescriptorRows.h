#pragma once
// Builds the rows of one block in the shapes the descriptors use: each label looked up under "ID_DaRevadi_CD_" +
// key with an English fallback, the editor's components (read again for each row) as targets unless a row says
// otherwise. Plain rows stand for their own member and carry its name as animation name; animated rows carry the
// given name; component rows name the component member they stand for and carry none; child rows have no
// targets of their own.

#include <string>
#include <string_view>
#include <vector>

#include "core/ILocalization.h"
#include "inspector/ComponentEditor.h"
#include "inspector/PropertyDescriptor.h"
#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::DaRevadi {

class DescriptorRows {
 public:
  explicit DescriptorRows(const ComponentEditor* editor);

  std::string Label(std::string_view key, std::string_view fallback) const;
  std::vector<Reflection::Value> Components() const;

  PropertyDescriptor Plain(std::string_view key, std::string_view fallback, const Reflection::MemberInfo* member) const;
  PropertyDescriptor Animated(std::string_view key, std::string_view fallback, const Reflection::MemberInfo* member,
                              std::string animation) const;
  // Over the given targets (the converters, or the components when none are given).
  PropertyDescriptor Component(std::string_view key, std::string_view fallback, const Reflection::MemberInfo* member,
                               const Reflection::MemberInfo* componentMember,
                               const std::vector<Reflection::Value>* targets = nullptr) const;
  PropertyDescriptor Child(std::string_view key, std::string_view fallback, const Reflection::MemberInfo* member) const;

  // A property, field or method of the type or a base; InvalidOperationException when it has none of the name,
  // so a row never stands for a member that is not there.
  static const Reflection::MemberInfo* Member(const Reflection::TypeInfo& type, std::string_view name);
  template <class T>
  static const Reflection::MemberInfo* Of(std::string_view name) {
    return Member(Reflection::TypeOf<T>(), name);
  }

 private:
  const ComponentEditor* m_editor;
  const QvCommon::ILocalization* m_localization;
};

}  // namespace Arbelt::DaRevadi
