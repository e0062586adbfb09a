/*
 * Plain data with no behaviour: default construction leaves the title empty and all parts switched
 * off, and the other constructor sets the fields in one call.
 */
#pragma once
// The head of a component's inspector block: its title, which buttons it shows, and its icon.

#include <string>

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

namespace Arbelt::DaRevadi {

struct HeaderDescriptor {
  HeaderDescriptor() = default;
  // The icon is the last parameter so that it can be left out, but the initializers follow the
  // order of the fields, where Icon comes before ShowIcon.
  HeaderDescriptor(std::string displayName, bool showExpander, bool showResetButton, bool showEnableButton,
                   bool showRemoveButton, bool showIcon, VornEngine::Ref<VornEngine::Sprite> icon = {})
      : DisplayName(std::move(displayName)),
        ShowExpander(showExpander),
        ShowResetButton(showResetButton),
        ShowEnableButton(showEnableButton),
        ShowRemoveButton(showRemoveButton),
        Icon(std::move(icon)),
        ShowIcon(showIcon) {}

  std::string DisplayName;
  bool ShowExpander = false;
  bool ShowResetButton = false;
  bool ShowEnableButton = false;
  bool ShowRemoveButton = false;
  // Independent of ShowIcon: neither constructor derives one from the other.
  VornEngine::Ref<VornEngine::Sprite> Icon;
  bool ShowIcon = false;
};

}  // namespace Arbelt::DaRevadi
