/*
 * Keeps one process-wide list of module names, in the order they were added.
 */
#include "core/KnownAssemblies.h"

#include <algorithm>

namespace Arbelt::QvCommon {

std::vector<std::string>& KnownAssemblies::List() {
  // Built on the first call, so Add works even from another file's static initialiser.
  static std::vector<std::string> names{kApplicationModule};
  return names;
}

const std::vector<std::string>& KnownAssemblies::Names() { return List(); }

void KnownAssemblies::Add(const std::string& name) {
  std::vector<std::string>& names = List();
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace Arbelt::QvCommon
