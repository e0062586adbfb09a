#pragma once
// The modelling demo: two buttons make a stair standing where the Scene window looks, or an empty poly shape
// ready for editing, through the modelling tool.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
}  // namespace Arbelt::QvCommon

namespace Tavrin::Samples {

class PlykitWithTransformHandlesDemo : public VornEngine::ScriptBehaviour {
 public:
  // Either may be unset: that button is passed over.
  VornEngine::Ref<VornEngine::UI::Button> m_createStairButton;
  VornEngine::Ref<VornEngine::UI::Button> m_createPolyShapeButton;

  // A stair made by the modelling tool where the Scene window looks, lifted so that its lowest point is there; not
  // selected. Null, with an error logged, without the tool.
  static Arbelt::QvCommon::ExposeToEditor* CreateStair();
  // A cube named "Poly Shape" without faces, its poly shape being edited, selected, the tool's custom tool its own.
  static Arbelt::QvCommon::ExposeToEditor* CreatePolyShape();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnCreateStair() { CreateStair(); }
  void OnCreatePolyShape() { CreatePolyShape(); }
};

// The editor base with the modelling tool and a panel holding the two buttons.
void BuildPlykitDemoScene();

}  // namespace Tavrin::Samples
