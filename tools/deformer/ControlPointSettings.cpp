/*
 * Keeps one control point's named values in a dictionary that is allocated only by the first Set,
 * so a point without settings carries just a null pointer. Value reads go through TryGet, which
 * hands out a shared all-zero value when nothing is stored, and the typed readers then take one
 * field of it. Copying clones the value objects, while Set keeps the object it is given.
 */
#include "tools/deformer/ControlPointSettings.h"

namespace Arbelt::Spline3 {

namespace {

const ControlPointValue& DefaultValue() {
  static const ControlPointValue value;
  return value;
}

}  // namespace

ControlPointSettings::ControlPointSettings(const ControlPointSettings& other) { *this = other; }

ControlPointSettings& ControlPointSettings::operator=(const ControlPointSettings& other) {
  if (this == &other) return *this;
  if (!other.m_settings) {
    m_settings.reset();
    return *this;
  }
  // The clone is built aside and moved in last, so an allocation failure midway leaves the old
  // entries intact.
  auto copy = std::make_unique<Dictionary>();
  for (const auto& [key, value] : *other.m_settings) {
    (*copy)[key] = value ? std::make_shared<ControlPointValue>(*value) : nullptr;
  }
  m_settings = std::move(copy);
  return *this;
}

bool ControlPointSettings::ContainsKey(const std::string& key) const {
  return m_settings && m_settings->contains(key);
}

void ControlPointSettings::Remove(const std::string& key) {
  if (m_settings) m_settings->erase(key);
}

const ControlPointValue& ControlPointSettings::Get(const std::string& key) const {
  const ControlPointValue* value = nullptr;
  TryGet(key, value);
  return *value;
}

bool ControlPointSettings::TryGet(const std::string& key, const ControlPointValue*& value) const {
  // Set before any lookup so that value is never null, even on false: Get and the typed readers
  // dereference it unchecked.
  value = &DefaultValue();
  if (!m_settings) return false;
  const auto found = m_settings->find(key);
  // A key stored with a null pointer counts as missing here, though ContainsKey reports it.
  if (found == m_settings->end() || !found->second) return false;
  value = found->second.get();
  return true;
}

void ControlPointSettings::Set(const std::string& key, Value value) {
  if (!m_settings) m_settings = std::make_unique<Dictionary>();
  (*m_settings)[key] = std::move(value);
}

bool ControlPointSettings::TryGetFloat(const std::string& key, float& value) const {
  const ControlPointValue* stored = nullptr;
  const bool found = TryGet(key, stored);
  value = stored->FloatValue;
  return found;
}

bool ControlPointSettings::TryGetInt(const std::string& key, int& value) const {
  const ControlPointValue* stored = nullptr;
  const bool found = TryGet(key, stored);
  value = stored->IntValue;
  return found;
}

bool ControlPointSettings::TryGetBool(const std::string& key, bool& value) const {
  int stored = 0;
  const bool found = TryGetInt(key, stored);
  // Only exactly 1 is true: a stored 2 gives false while the return still says found.
  value = stored == 1;
  return found;
}

bool ControlPointSettings::TryGetVector(const std::string& key, VornEngine::Vector4& value) const {
  const ControlPointValue* stored = nullptr;
  const bool found = TryGet(key, stored);
  value = stored->VectorValue;
  return found;
}

}  // namespace Arbelt::Spline3
