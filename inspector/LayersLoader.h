#pragma once
// The layer loader the runtime awaits after each project open: the layers editor's load, without a callback. The
// fallback ILayersLoader while it lives.

#include "editor_shell/ILayersLoader.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::DaRevadi {

class LayersLoader : public VornEngine::ScriptBehaviour, public ILayersLoader {
 public:
  VornEngine::Task<> LoadLayersAsync() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Arbelt::DaRevadi
