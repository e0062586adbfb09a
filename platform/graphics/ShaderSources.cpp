#include "platform/graphics/ShaderSources.h"

#include <algorithm>

namespace VornEngine {

std::string_view ShaderSources::Find(std::string_view program) {
  std::span<const Entry> all = All();
  auto found = std::find_if(all.begin(), all.end(), [program](const Entry& entry) { return entry.name == program; });
  return found == all.end() ? std::string_view{} : found->text;
}

}  // namespace VornEngine
