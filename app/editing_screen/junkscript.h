#pragma once
// A trial of the rectangle packer with no role in the application: on its first frame it packs eight fixed
// rectangles by height and places one copy of its template per rectangle under itself, scaled to the rectangle
// and moved to where packing put it.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin {

class junkscript : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::SceneObject> prefab;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Tavrin
