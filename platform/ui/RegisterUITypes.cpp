#include "platform/ui/RegisterUITypes.h"

#include "platform/ui/RegisterLayoutTypes.h"

namespace VornEngine::UI {

void RegisterUITypes() {
  RegisterLayoutTypes();
}

}  // namespace VornEngine::UI
