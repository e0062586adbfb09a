#pragma once
// A tooltip whose stored text is a localization id: it shows the localized text, or the id itself when there is no
// localization service or no text for the id.

#include <string>

#include "ui_controls/Tooltip.h"

namespace Arbelt::DaRevadi {

class LocalizedTooltip : public UIControls::Tooltip {
 public:
  std::string Text() const override;
};

}  // namespace Arbelt::DaRevadi
