#pragma once
// The terrain window's content built from the extension's template, on the Paint tab for the window fixture's
// terrain, with the shown paint tool's panel at hand.

#include "terrain/TerrainBrushEditor.h"
#include "terrain/TerrainEditor.h"
#include "terrain/TerrainProjector.h"
#include "terrain/tests/TerrainWindowFixture.h"

namespace Arbelt::QvTerrain::Tests {

class PaintPageFixture : public TerrainWindowFixture {
 protected:
  // A new content after its first frame; the brush panel of its shown tool.
  TerrainBrushEditor* NewPanel() {
    content = NewEditor();
    content->SetTerrain(terrain);
    content->m_toggles[static_cast<int>(TerrainEditor::EditorType::Paint)]->SetIsOn(true);
    Tick();
    return ShownPanel();
  }
  VornEngine::SceneObject* ShownTool() const {
    return content->m_paintTools[static_cast<std::size_t>(content->SelectedPaintTool())].Get();
  }
  TerrainBrushEditor* ShownPanel() const { return ShownTool()->GetComponentInChildren<TerrainBrushEditor>(); }
  void Choose(TerrainEditor::PaintTool tool) {
    content->SetSelectedPaintTool(tool);
    Tick();
  }
  TerrainProjectorBase& Projector() const { return *content->Projector(); }
  bool ProjectorOn() const { return Projector().SceneObject()->ActiveSelf(); }

  TerrainEditor* content = nullptr;
};

}  // namespace Arbelt::QvTerrain::Tests
