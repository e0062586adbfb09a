/*
 * Answers name, ancestry and message questions about a registered type by walking its chain of
 * base records.
 */
#include "platform/engine/EngineTypeInfo.h"

namespace VornEngine {

std::string EngineTypeInfo::ShortName() const {
  // "VornEngine.Transform" gives "Transform"; a name without a dot is returned whole.
  auto dot = fullName.rfind('.');
  return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

bool EngineTypeInfo::DerivesFrom(const EngineTypeInfo& other) const {
  for (const EngineTypeInfo* t = this; t; t = t->base) {
    // Compares addresses, so both records must be the registered ones, not copies.
    if (t == &other) return true;
  }
  return false;
}

const std::function<void(Object&)>* EngineTypeInfo::FindMessage(const std::string& name) const {
  for (const EngineTypeInfo* t = this; t; t = t->base) {
    // The nearest type wins, so a derived handler hides its base's.
    if (auto it = t->messages.find(name); it != t->messages.end()) return &it->second;
  }
  return nullptr;
}

}  // namespace VornEngine
