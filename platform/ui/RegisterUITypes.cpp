#include "platform/ui/RegisterUITypes.h"

namespace VornEngine::UI {

void RegisterUITypes() {
}

}  // namespace VornEngine::UI
