#pragma once
// The layers editor, as far as the layer-mask editor reads it: the layer list it has loaded for the open project,
// shared by all its instances. Least form: loading and editing the list belong to the layers editor's own work.

#include "inspector/ComponentEditor.h"
#include "inspector/LayersInfo.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class LayersEditor : public ComponentEditor {
 public:
  // None before a list was loaded.
  static LayersInfo* LoadedLayers() { return s_loadedLayers.Get(); }
  // Puts a loaded list in place (none forgets it); the test fixture's reset.
  static void ResetForTests(LayersInfo* loadedLayers = nullptr) { s_loadedLayers = loadedLayers; }

 private:
  static inline VornEngine::Ref<LayersInfo> s_loadedLayers;
};

}  // namespace Arbelt::DaRevadi
