#pragma once
// The area tool: one area handle per scene window, each the window's custom handle while the tool is on, and the
// fallback ITerrainAreaTool while it exists. The editor's current tool is left alone. Switched off, it destroys the
// area projector; switched on again, it gets a new one from the terrain extension.

#include "inspector/CustomHandleExtension.h"
#include "terrain/TerrainAreaHandle.h"
#include "terrain/TerrainToolServices.h"

namespace Arbelt::QvTerrain {

class TerrainAreaTool : public DaRevadi::CustomHandleExtension<TerrainAreaHandle>, public ITerrainAreaTool {
  using Base = DaRevadi::CustomHandleExtension<TerrainAreaHandle>;

 public:
  bool IsActive() const override { return Base::IsActive(); }
  void SetIsActive(bool value) override { Base::SetIsActive(value); }
  VornEngine::Texture2D* Brush() const override;
  void SetBrush(VornEngine::Texture2D* texture) override;
  float BrushOpacity() const override;
  void SetBrushOpacity(float value) override;
  std::vector<TerrainAreaHandle*> Handles() const override { return Base::Handles(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  TerrainAreaHandle* CreateHandle(QvCommon::RuntimeWindow& window) override;
  void Activate() override;
  void Deactivate() override;
  void SetCurrentTool(QvCommon::RuntimeTool /*tool*/) override {}

 private:
  ITerrainAreaProjector* Projector();

  ITerrainAreaProjector* m_projector = nullptr;
};

}  // namespace Arbelt::QvTerrain
