/*
 * A null control is answered without asking IsAlive on it.
 */
#include "ui_controls/VornEventHelper.h"

namespace Arbelt::UIControls {

bool VornEventHelper::Exists(const VornEngine::Object* control) { return control != nullptr && control->IsAlive(); }

}  // namespace Arbelt::UIControls
