#include "platform/reflection/ClassBuilder.h"

namespace Reflection::BuilderDetail {

void ThrowBadTarget(const TypeInfo& declaring, std::string_view member) {
  throw VornEngine::ArgumentException(
      "The target is not a '" + declaring.FullName() + "' for the member '" + std::string(member) + "'.", "target");
}

}  // namespace Reflection::BuilderDetail
