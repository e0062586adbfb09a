#pragma once
// The small key-value record carried by each control point of a curve. Nothing reads a key yet: the records travel
// with their points (copied on insert, append and prepend, deep-copied into and out of saved states).

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Vector4.h"

namespace Arbelt::Spline3 {

// One stored value; each constructor sets only its own field, the others stay zero.
struct ControlPointValue {
  float FloatValue = 0;
  int IntValue = 0;
  VornEngine::Vector4 VectorValue{};

  ControlPointValue() = default;
  explicit ControlPointValue(float value) : FloatValue(value) {}
  explicit ControlPointValue(int value) : IntValue(value) {}
  explicit ControlPointValue(const VornEngine::Vector4& value) : VectorValue(value) {}
};

class ControlPointSettings {
 public:
  using Value = std::shared_ptr<ControlPointValue>;
  using Dictionary = std::map<std::string, Value>;

  ControlPointSettings() = default;
  // Deep copies: every entry gets a value object of its own, and an absent dictionary stays absent.
  ControlPointSettings(const ControlPointSettings& other);
  ControlPointSettings& operator=(const ControlPointSettings& other);
  ControlPointSettings(ControlPointSettings&&) noexcept = default;
  ControlPointSettings& operator=(ControlPointSettings&&) noexcept = default;

  // Null until the first Set.
  const Dictionary* Settings() const { return m_settings.get(); }

  bool ContainsKey(const std::string& key) const;
  void Remove(const std::string& key);
  // The stored value, or the shared all-zero value for a missing key (which callers cannot change).
  const ControlPointValue& Get(const std::string& key) const;
  bool TryGet(const std::string& key, const ControlPointValue*& value) const;
  // Stores the value object itself, so later changes to it show here.
  void Set(const std::string& key, Value value);

  float GetFloat(const std::string& key) const { return Get(key).FloatValue; }
  int GetInt(const std::string& key) const { return Get(key).IntValue; }
  VornEngine::Vector4 GetVector(const std::string& key) const { return Get(key).VectorValue; }
  bool GetBool(const std::string& key) const { return Get(key).IntValue == 1; }

  bool TryGetFloat(const std::string& key, float& value) const;
  bool TryGetInt(const std::string& key, int& value) const;
  bool TryGetBool(const std::string& key, bool& value) const;
  bool TryGetVector(const std::string& key, VornEngine::Vector4& value) const;
  template <typename E>
  bool TryGetEnum(const std::string& key, E& value) const {
    int stored = 0;
    const bool found = TryGetInt(key, stored);
    value = found ? static_cast<E>(stored) : E{};
    return found;
  }

  void SetFloat(const std::string& key, float value) { Set(key, std::make_shared<ControlPointValue>(value)); }
  void SetInt(const std::string& key, int value) { Set(key, std::make_shared<ControlPointValue>(value)); }
  void SetVector(const std::string& key, const VornEngine::Vector4& value) {
    Set(key, std::make_shared<ControlPointValue>(value));
  }
  void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

 private:
  std::unique_ptr<Dictionary> m_settings;
};

}  // namespace Arbelt::Spline3
