#pragma once
// The start screen's tutorial message, shown until the user closes it once ("FirstFileLoad2024", default 1).

#include "app/documents/OneTimeMessage.h"

namespace Tavrin {

class TutorialMessageScript : public OneTimeMessage {
 public:
  TutorialMessageScript() : OneTimeMessage("FirstFileLoad2024", 1) {}
};

}  // namespace Tavrin
