/*
 * Assigns by cloning each effect; self-assignment returns first, since clearing the list would
 * empty the source too.
 */
#include "platform/graphics/PostProcessProfile.h"

namespace VornEngine {

PostProcessProfile& PostProcessProfile::operator=(const PostProcessProfile& other) {
  if (this == &other) return *this;
  DataAsset::operator=(other);
  m_settings.clear();
  for (const auto& effect : other.m_settings) m_settings.push_back(effect->Clone());
  return *this;
}

}  // namespace VornEngine
