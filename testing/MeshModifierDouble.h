#pragma once
// A stand-in for the editing screen's per-object display modifier, registered under its name
// ("Tavrin.PKMeshModifier") with the members the libraries below the app read and write by that name. Their tests
// show what they do with a modifier without linking the app; the app's own tests cover the modifier itself (its
// mirror copies). Register it in the binary's StartLibraries; a binary that links the app has the real one.

#include "platform/engine/Behaviour.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"

namespace Tavrin::Testing {

class MeshModifierDouble : public VornEngine::ScriptBehaviour {
 public:
  static inline bool StateChanged = false;
  bool visible = true;
  bool MirrorX = false;
  bool MirrorY = false;
  bool MirrorZ = false;

  static void Register() {
    Reflection::Registry::Module("Tavrin")
        .Component<MeshModifierDouble, VornEngine::ScriptBehaviour>("Tavrin", "PKMeshModifier")
        .StaticField("StateChanged", &MeshModifierDouble::StateChanged)
        .Field("visible", &MeshModifierDouble::visible)
        .Field("MirrorX", &MeshModifierDouble::MirrorX)
        .Field("MirrorY", &MeshModifierDouble::MirrorY)
        .Field("MirrorZ", &MeshModifierDouble::MirrorZ);
  }
};

}  // namespace Tavrin::Testing
