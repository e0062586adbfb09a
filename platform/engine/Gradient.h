#pragma once
// A colour gradient: colour keys and alpha keys, each read as a copy and set whole, and its mode. Plain data;
// evaluating it is left to its users.

#include <utility>
#include <vector>

#include "platform/engine/GradientAlphaKey.h"
#include "platform/engine/GradientColorKey.h"
#include "platform/engine/GradientMode.h"

namespace VornEngine {

class Gradient {
 public:
  std::vector<GradientColorKey> colorKeys() const { return m_colorKeys; }
  void SetColorKeys(std::vector<GradientColorKey> keys) { m_colorKeys = std::move(keys); }
  std::vector<GradientAlphaKey> alphaKeys() const { return m_alphaKeys; }
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys) { m_alphaKeys = std::move(keys); }

  GradientMode mode = GradientMode::Blend;

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientColorKey> m_colorKeys;
  std::vector<GradientAlphaKey> m_alphaKeys;
};

}  // namespace VornEngine
