/*
 * Puts a tool's brush on the terrain window's cursor while its panel is shown, and passes the
 * brush panel's shape, size and opacity on to it. OnCreate restores the stored values and
 * subscribes, OnEnable installs the brush, and OnDisable takes it off. In between, the two change
 * handlers update the brush in place, or install one if the cursor has none.
 */
#include "terrain/TerrainPaintEditor.h"

#include "platform/engine/SettingsStore.h"
#include "platform/terrain/Terrain.h"
#include "terrain/TerrainBrush.h"
#include "terrain/TerrainEditor.h"
#include "terrain/TerrainHolesBrush.h"
#include "terrain/TerrainProjector.h"

namespace Arbelt::QvTerrain {

using VornEngine::SettingsStore;

// ---- Lifecycle ----

void TerrainPaintEditor::OnCreate() {
  m_terrainEditor = SceneObject()->GetComponentInParent<QvTerrain::TerrainEditor>(true);
  if (QvTerrain::TerrainEditor* window = m_terrainEditor.Get())
    m_terrainChanged = window->TerrainChanged.Subscribe([this] { OnTerrainChanged(); });
  QvTerrain::TerrainBrushEditor* panel = m_terrainBrushEditor.Get();
  if (!panel) return;
  // The panel's current value is the default, so it stays when nothing is stored. Both values are
  // restored before subscribing: OnBrushParamsChanged saves size and opacity together, so an event
  // raised by the first setter would overwrite the stored size before it is read.
  panel->SetBrushOpacity(SettingsStore::GetInt(BrushOpacityKey(), panel->BrushOpacity()));
  panel->SetBrushSize(SettingsStore::GetFloat(BrushSizeKey(), panel->BrushSize()));
  m_selectedBrushChanged = panel->SelectedBrushChanged.Subscribe([this] { OnSelectedBrushChanged(); });
  m_brushParamsChanged = panel->BrushParamsChanged.Subscribe([this] { OnBrushParamsChanged(); });
}

// With a shape selected, the first call installs the brush and the second finds it there; without
// one, the second call does the installing.
void TerrainPaintEditor::OnEnable() {
  const QvTerrain::TerrainBrushEditor* panel = m_terrainBrushEditor.Get();
  if (panel && panel->SelectedBrush()) OnSelectedBrushChanged();
  OnBrushParamsChanged();
}

// The cursor ends a running stroke as its brush goes, so the stroke keeps its undo step.
void TerrainPaintEditor::OnDisable() {
  if (TerrainProjectorBase* projector = Projector()) projector->SetTerrainBrush(nullptr);
}

void TerrainPaintEditor::OnDestroy() {
  m_terrainChanged.Disconnect();
  m_selectedBrushChanged.Disconnect();
  m_brushParamsChanged.Disconnect();
}

// ---- The cursor's brush ----

TerrainProjectorBase* TerrainPaintEditor::Projector() const {
  const QvTerrain::TerrainEditor* window = m_terrainEditor.Get();
  return window ? window->Projector() : nullptr;
}

VornEngine::Terrain* TerrainPaintEditor::Terrain() const {
  const QvTerrain::TerrainEditor* window = m_terrainEditor.Get();
  return window ? window->Terrain() : nullptr;
}

void TerrainPaintEditor::ApplyBrushPanel(TerrainProjectorBase& projector) const {
  const QvTerrain::TerrainBrushEditor* panel = m_terrainBrushEditor.Get();
  if (!panel) return;
  if (const VornEngine::Sprite* shape = panel->SelectedBrush()) projector.SetBrush(shape->Texture());
  projector.SetSize(panel->BrushSize());
  // The opacity keeps its scale: 50 is passed on as 50.0, not 0.5.
  projector.SetOpacity(static_cast<float>(panel->BrushOpacity()));
}

// The brush goes first: the shape and the size are handed on to the brush the cursor holds.
void TerrainPaintEditor::InitializeTerrainBrush() {
  TerrainProjectorBase* projector = Projector();
  // The brush panel's events stay connected while this panel is hidden, so the check keeps a
  // hidden panel from replacing the brush of the tool in use.
  if (!SceneObject()->ActiveInHierarchy() || !projector) return;
  projector->SetTerrainBrush(CreateBrush());
  ApplyBrushPanel(*projector);
}

void TerrainPaintEditor::OnSelectedBrushChanged() {
  TerrainProjectorBase* projector = Projector();
  if (!projector || !projector->TerrainBrush()) return InitializeTerrainBrush();
  const QvTerrain::TerrainBrushEditor* panel = m_terrainBrushEditor.Get();
  // A brush already on the cursor is kept and only its shape changes; with no shape selected the
  // old one stays.
  if (const VornEngine::Sprite* shape = panel ? panel->SelectedBrush() : nullptr) projector->SetBrush(shape->Texture());
}

void TerrainPaintEditor::OnBrushParamsChanged() {
  const QvTerrain::TerrainBrushEditor* panel = m_terrainBrushEditor.Get();
  TerrainProjectorBase* projector = Projector();
  if (!projector || !projector->TerrainBrush()) {
    InitializeTerrainBrush();
  } else if (panel) {
    projector->SetSize(panel->BrushSize());
    projector->SetOpacity(static_cast<float>(panel->BrushOpacity()));
  }
  // Saving needs only the brush panel, so the values are stored even when there is no cursor to
  // update.
  if (!panel) return;
  SettingsStore::SetInt(BrushOpacityKey(), panel->BrushOpacity());
  SettingsStore::SetFloat(BrushSizeKey(), panel->BrushSize());
}

// ---- The plain panels ----

std::shared_ptr<Brush> TerrainRaiseOrLowerEditor::CreateBrush() { return std::make_shared<TerrainBrush>(); }

std::shared_ptr<Brush> TerrainSmoothHeightEditor::CreateBrush() {
  auto brush = std::make_shared<TerrainBrush>();
  brush->SetBlend(Brush::BlendFunction::Smooth);
  brush->AllowNegativeValue = false;
  return brush;
}

void TerrainPaintHolesEditor::OnCreate() {
  // Must come before the base call, which uses the current opacity as its default: with nothing
  // stored the result is 50, while a stored 30 still wins.
  if (QvTerrain::TerrainBrushEditor* panel = m_terrainBrushEditor.Get()) panel->SetBrushOpacity(50);
  TerrainPaintEditor::OnCreate();
}

std::shared_ptr<Brush> TerrainPaintHolesEditor::CreateBrush() { return std::make_shared<TerrainHolesBrush>(); }

}  // namespace Arbelt::QvTerrain
