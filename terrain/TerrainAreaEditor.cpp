/*
 * Resolves the tool and subscribes to the panel once, on creation. The subscriptions last until
 * destruction, so a brush picked while the page is hidden still reaches the tool. Enabling
 * switches the tool on and pushes the current shape and opacity again. Without a tool or a panel
 * the two handlers do nothing.
 */
#include "terrain/TerrainAreaEditor.h"

#include "core/IOC.h"
#include "platform/graphics/Sprite.h"
#include "terrain/TerrainBrushEditor.h"
#include "terrain/TerrainToolServices.h"

namespace Arbelt::QvTerrain {

void TerrainAreaEditor::OnCreate() {
  m_tool = QvCommon::IOC::Resolve<ITerrainAreaTool>();
  TerrainBrushEditor* panel = m_terrainBrushEditor.Get();
  if (!panel) return;
  m_selectedBrushChanged = panel->SelectedBrushChanged.Subscribe([this] { OnSelectedBrushChanged(); });
  m_brushParamsChanged = panel->BrushParamsChanged.Subscribe([this] { OnBrushParamsChanged(); });
}

void TerrainAreaEditor::OnEnable() {
  if (!m_tool) return;
  m_tool->SetIsActive(true);
  const TerrainBrushEditor* panel = m_terrainBrushEditor.Get();
  if (panel && panel->SelectedBrush()) OnSelectedBrushChanged();
}

void TerrainAreaEditor::OnDisable() {
  if (m_tool) m_tool->SetIsActive(false);
}

void TerrainAreaEditor::OnDestroy() {
  m_tool = nullptr;
  m_selectedBrushChanged.Disconnect();
  m_brushParamsChanged.Disconnect();
}

void TerrainAreaEditor::OnSelectedBrushChanged() {
  const TerrainBrushEditor* panel = m_terrainBrushEditor.Get();
  // A null panel gives a null shape, so the test below also guards the later reads through panel.
  const VornEngine::Sprite* shape = panel ? panel->SelectedBrush() : nullptr;
  if (!m_tool || !shape) return;
  m_tool->SetBrush(shape->Texture());
  m_tool->SetBrushOpacity(static_cast<float>(panel->BrushOpacity()));
}

void TerrainAreaEditor::OnBrushParamsChanged() {
  const TerrainBrushEditor* panel = m_terrainBrushEditor.Get();
  if (m_tool && panel) m_tool->SetBrushOpacity(static_cast<float>(panel->BrushOpacity()));
}

}  // namespace Arbelt::QvTerrain
