#pragma once
// The look of a built label or spacer. Color is an HTML colour ("#RRGGBB" or a colour name).

#include <optional>
#include <string>
#include <utility>

#include "platform/reflection/Attribute.h"
#include "platform/ui/VeskTextOptions.h"

namespace Arbelt::DaRevadi::UI {

class StyleAttribute final : public Reflection::Attribute {
 public:
  explicit StyleAttribute(std::optional<std::string> className = {}, std::optional<std::string> color = {},
                          VornEngine::UI::TextAlignmentOptions textAlignment = VornEngine::UI::TextAlignmentOptions::Left)
      : ClassName(std::move(className)), Color(std::move(color)), TextAlignment(textAlignment) {}

  std::optional<std::string> ClassName;
  std::optional<std::string> Color;
  VornEngine::UI::TextAlignmentOptions TextAlignment;
};

}  // namespace Arbelt::DaRevadi::UI
