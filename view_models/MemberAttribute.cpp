#include "view_models/MemberAttribute.h"

#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi::UI {

const MemberAttribute* FindMemberAttribute(const Reflection::MemberInfo& member) {
  // An override may repeat its base's attribute; only the member's own list is checked for a second one.
  const std::vector<const MemberAttribute*> own = member.OwnAttributes().FindAll<MemberAttribute>();
  if (own.size() > 1)
    throw VornEngine::InvalidOperationException(member.DeclaringType().FullName() + "." + member.Name() +
                                                " carries more than one member attribute");
  if (!own.empty()) return own.front();
  return member.GetAttribute<MemberAttribute>();
}

}  // namespace Arbelt::DaRevadi::UI
