#pragma once
// The paint tools' panels. Each installs its kind of brush on the terrain window's brush cursor while it is shown,
// keeps the cursor's shape, size and opacity in step with its brush panel, and keeps size and opacity per panel type
// in the settings (keys: the panel type's full name followed by ".BrushSize" and ".BrushOpacity"). The window hides
// the previous tool's panel before it shows the next, so a panel being shown finds the cursor without a brush.
// Main thread only.

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "terrain/Brush.h"
#include "terrain/TerrainBrushEditor.h"

namespace VornEngine {
class Terrain;
}

namespace Arbelt::QvTerrain {

class TerrainEditor;
class TerrainProjectorBase;

class TerrainPaintEditor : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<QvTerrain::TerrainBrushEditor> m_terrainBrushEditor;

  QvTerrain::TerrainBrushEditor* TerrainBrushEditor() const { return m_terrainBrushEditor.Get(); }
  QvTerrain::TerrainEditor* TerrainEditor() const { return m_terrainEditor.Get(); }
  // The settings keys of this panel type.
  std::string BrushSizeKey() const { return TypeName() + ".BrushSize"; }
  std::string BrushOpacityKey() const { return TypeName() + ".BrushOpacity"; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The window's terrain changed.
  virtual void OnTerrainChanged() {}
  virtual void OnSelectedBrushChanged();
  virtual void OnBrushParamsChanged();
  // While shown: the cursor takes a new brush of this panel, then the brush panel's shape, size and opacity.
  virtual void InitializeTerrainBrush();
  virtual std::shared_ptr<Brush> CreateBrush() = 0;
  // The panel type's full name.
  virtual std::string TypeName() const = 0;

  TerrainProjectorBase* Projector() const;
  VornEngine::Terrain* Terrain() const;
  // The brush panel's shape (when one is selected), size and opacity to the cursor.
  void ApplyBrushPanel(TerrainProjectorBase& projector) const;

 private:
  VornEngine::Ref<QvTerrain::TerrainEditor> m_terrainEditor;
  VornEngine::Connection m_terrainChanged;
  VornEngine::Connection m_selectedBrushChanged;
  VornEngine::Connection m_brushParamsChanged;
};

// Raises and lowers (Shift) the heights.
class TerrainRaiseOrLowerEditor : public TerrainPaintEditor {
 protected:
  std::shared_ptr<Brush> CreateBrush() override;
  std::string TypeName() const override { return "Arbelt.QvTerrain.TerrainRaiseOrLowerEditor"; }
};

// Evens the heights out.
class TerrainSmoothHeightEditor : public TerrainPaintEditor {
 protected:
  std::shared_ptr<Brush> CreateBrush() override;
  std::string TypeName() const override { return "Arbelt.QvTerrain.TerrainSmoothHeightEditor"; }
};

// Cuts holes; 50 % opacity until another is stored.
class TerrainPaintHolesEditor : public TerrainPaintEditor {
 protected:
  void OnCreate() override;
  std::shared_ptr<Brush> CreateBrush() override;
  std::string TypeName() const override { return "Arbelt.QvTerrain.TerrainPaintHolesEditor"; }
};

}  // namespace Arbelt::QvTerrain
