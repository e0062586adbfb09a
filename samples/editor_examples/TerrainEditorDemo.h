#pragma once
// The terrain demo: a terrain made at start, and the terrain editor showing the first selected terrain.

#include "core/IRuntimeSelection.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace VornEngine {
class Terrain;
}  // namespace VornEngine

namespace Arbelt::QvTerrain {
class TerrainEditor;
}  // namespace Arbelt::QvTerrain

namespace Tavrin::Samples {

class TerrainEditorDemo : public VornEngine::ScriptBehaviour {
 public:
  // Unset: the first terrain editor of the scene, found in the first frame.
  VornEngine::Ref<Arbelt::QvTerrain::TerrainEditor> m_terrainEditor;

  // The first object of the selection, in selection order, that carries a terrain; none without an active object.
  static VornEngine::Terrain* SelectedTerrain(const Arbelt::QvCommon::IRuntimeSelection& selection);

 protected:
  void OnFirstFrame() override;

 private:
  void OnSelectionChanged();

  VornEngine::ScopedConnection m_selectionChanged;
};

// The editor base laid out as the terrain editor beside the Scene window, with the terrain tools and the demo.
void BuildTerrainEditorDemoScene();

}  // namespace Tavrin::Samples
