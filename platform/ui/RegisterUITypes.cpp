#include "platform/ui/RegisterUITypes.h"

#include "platform/ui/RegisterEventSystemTypes.h"
#include "platform/ui/RegisterGraphicTypes.h"
#include "platform/ui/RegisterLayoutTypes.h"
#include "platform/ui/RegisterWidgetTypes.h"

namespace VornEngine::UI {

void RegisterUITypes() {
  RegisterLayoutTypes();
  RegisterGraphicTypes();
  RegisterEventSystemTypes();
  RegisterWidgetTypes();
}

}  // namespace VornEngine::UI
