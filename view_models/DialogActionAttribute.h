#pragma once
// A parameterless view-model method run by one of a built dialog's buttons. A method may serve several buttons;
// the button shows when some method serves it, with the first caption given.

#include <optional>
#include <string>
#include <utility>

#include "platform/reflection/Attribute.h"

namespace Arbelt::DaRevadi::UI {

class DialogActionAttribute : public Reflection::Attribute {
 public:
  std::optional<std::string> Caption;

 protected:
  explicit DialogActionAttribute(std::optional<std::string> caption) : Caption(std::move(caption)) {}
};

class DialogOkActionAttribute final : public DialogActionAttribute {
 public:
  explicit DialogOkActionAttribute(std::optional<std::string> caption = {}) : DialogActionAttribute(std::move(caption)) {}
};

class DialogCancelActionAttribute final : public DialogActionAttribute {
 public:
  explicit DialogCancelActionAttribute(std::optional<std::string> caption = {})
      : DialogActionAttribute(std::move(caption)) {}
};

class DialogAltActionAttribute final : public DialogActionAttribute {
 public:
  explicit DialogAltActionAttribute(std::optional<std::string> caption = {})
      : DialogActionAttribute(std::move(caption)) {}
};

}  // namespace Arbelt::DaRevadi::UI
