#pragma once
// The terrain window's Area page: while shown the area tool is on with the brush panel's shape and opacity, and it
// follows the panel's changes; hidden, the tool is off.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvTerrain {

class ITerrainAreaTool;
class TerrainBrushEditor;

class TerrainAreaEditor : public VornEngine::ScriptBehaviour {
 public:
  // ---- Template field ----
  VornEngine::Ref<TerrainBrushEditor> m_terrainBrushEditor;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSelectedBrushChanged();
  void OnBrushParamsChanged();

  ITerrainAreaTool* m_tool = nullptr;
  VornEngine::Connection m_selectedBrushChanged;
  VornEngine::Connection m_brushParamsChanged;
};

}  // namespace Arbelt::QvTerrain
