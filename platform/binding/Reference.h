#pragma once
// A reference from layout data to a member: "<full type name>.<member>", split at the last point so that nested
// type names keep their inner points.

#include <string>
#include <string_view>

namespace Binding {

struct Reference {
  // Empty or blank text, no point, or a point first or last throws BindingException (MalformedReference).
  static Reference Parse(std::string_view text);

  std::string TypeName;
  std::string MemberName;
};

}  // namespace Binding
