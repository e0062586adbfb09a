#include "app/editing_screen/PKMeshModifier.h"

namespace Tavrin {

bool PKMeshModifier::StateChanged = false;

}  // namespace Tavrin
