/*
 * Each frame runs CreateWord first and then stores the pointer's position in word.
 */
#include "generators/MousePositionWords.h"

#include "core/Tapwell.h"

namespace Tavrin {

void MousePositionWords::OnUpdate() {
  if (!myText) return;
  myText->CreateWord();
  myText->word = "Mouse Position= " + Arbelt::QvCommon::Tapwell::mousePosition.ToString();
}

}  // namespace Tavrin
