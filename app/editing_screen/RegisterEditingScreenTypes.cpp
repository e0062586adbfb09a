#include "app/editing_screen/RegisterEditingScreenTypes.h"

#include "app/editing_screen/DoubleTapScrollToTop.h"
#include "app/editing_screen/PKMeshModifier.h"
#include "app/editing_screen/TouchCircleDrawer.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Tavrin {

void RegisterEditingScreenTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tavrin");
  module.Component<PKMeshModifier, VornEngine::ScriptBehaviour>("Tavrin", "PKMeshModifier")
      .Field("visible", &PKMeshModifier::visible)
      .Field("MirrorX", &PKMeshModifier::MirrorX)
      .Field("MirrorY", &PKMeshModifier::MirrorY)
      .Field("MirrorZ", &PKMeshModifier::MirrorZ)
      .StaticField("StateChanged", &PKMeshModifier::StateChanged);
  module.Component<DoubleTapScrollToTop, VornEngine::ScriptBehaviour>("Tavrin", "DoubleTapScrollToTop");
  module.Component<TouchCircleDrawer, VornEngine::ScriptBehaviour>("Tavrin", "TouchCircleDrawer");
  module.Component<UIDeviceResize, VornEngine::ScriptBehaviour>("Tavrin", "UIDeviceResize");
  module.Component<UIModalManager, VornEngine::ScriptBehaviour>("Tavrin", "UIModalManager");
}

}  // namespace Tavrin
