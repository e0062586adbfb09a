#pragma once
// One entry of a drop-down's list: the text it shows and an optional image. Both drop-down kinds share it.

#include <string>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

namespace VornEngine::UI {

class OptionData {
 public:
  OptionData() = default;
  explicit OptionData(std::string text) : m_text(std::move(text)) {}
  explicit OptionData(VornEngine::Sprite* image) : m_image(image) {}
  OptionData(std::string text, VornEngine::Sprite* image) : m_text(std::move(text)), m_image(image) {}

  // ---- Content ----
  const std::string& Text() const { return m_text; }
  void SetText(std::string text) { m_text = std::move(text); }
  VornEngine::Sprite* Image() const { return m_image.Get(); }
  void SetImage(VornEngine::Sprite* image) { m_image = image; }

  friend bool operator==(const OptionData& a, const OptionData& b) {
    return a.m_text == b.m_text && a.m_image == b.m_image;
  }

 private:
  std::string m_text;
  Ref<VornEngine::Sprite> m_image;
};

}  // namespace VornEngine::UI
