#pragma once
// The terrain example's menu: a new terrain through the scene's terrain tools, and the import window.

#include "platform/engine/Behaviour.h"

namespace Tavrin::Samples {

class TerrainEditorExampleMenu final : public VornEngine::ScriptBehaviour {
 public:
  // A default terrain, selected; without the terrain tools in the scene an error and nothing made.
  void CreateTerrain();
  // The built-in import-file window, floating.
  void ImportTexture();
};

}  // namespace Tavrin::Samples
