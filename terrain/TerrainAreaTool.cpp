/*
 * Registers itself as the fallback area tool, prepares each window's new handle from the selection
 * and settings, and passes brush and opacity on to the area projector. The projector pointer is
 * cached: activation or a setter resolves it, and deactivation destroys the projector. The getters
 * read only the cache, so asking for a value never resolves a projector.
 */
#include "terrain/TerrainAreaTool.h"

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/ISettingsComponent.h"
#include "platform/graphics/Camera.h"
#include "scene_view/base/IRenderPipelineCameraUtility.h"

namespace Arbelt::QvTerrain {

void TerrainAreaTool::OnCreate() {
  Base::OnCreate();
  QvCommon::IOC::RegisterFallback<ITerrainAreaTool>(this);
}

void TerrainAreaTool::OnDestroy() {
  QvCommon::IOC::UnregisterFallback<ITerrainAreaTool>(this);
  Base::OnDestroy();
}

TerrainAreaHandle* TerrainAreaTool::CreateHandle(QvCommon::RuntimeWindow& window) {
  TerrainAreaHandle* handle = Base::CreateHandle(window);
  QvCommon::IQvE* editor = Editor();
  QvCommon::IRuntimeSelection* selection = editor ? editor->Selection() : nullptr;
  // With nothing selected SetTargets is not called at all, and the handle stays as the base
  // created it.
  if (selection && !selection->GameObjects().empty()) {
    QvHandles::TransformArray targets;
    for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection->GameObjects())
      if (object) targets.emplace_back(object->Transform());
    handle->SetTargets(targets);
  }
  // The arrow follows the interface scale: 1.5 gives 6.75. Without settings the handle keeps its
  // default of 4.5.
  if (auto* settings = QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>())
    handle->SetHandleScale(settings->UIScale() * 4.5f);
  if (auto* utility = QvCommon::IOC::Resolve<QvCommon::IRenderPipelineCameraUtility>())
    utility->RequiresDepthTexture(window.Camera(), true);
  return handle;
}

void TerrainAreaTool::Activate() {
  Base::Activate();
  m_projector = QvCommon::IOC::Resolve<ITerrainAreaProjector>();
}

void TerrainAreaTool::Deactivate() {
  Base::Deactivate();
  if (m_projector) m_projector->Destroy();
  // The pointer is raw, so it is cleared with the projector; a later setter then resolves anew.
  m_projector = nullptr;
}

ITerrainAreaProjector* TerrainAreaTool::Projector() {
  if (!m_projector) m_projector = QvCommon::IOC::Resolve<ITerrainAreaProjector>();
  return m_projector;
}

VornEngine::Texture2D* TerrainAreaTool::Brush() const { return m_projector ? m_projector->Brush() : nullptr; }

void TerrainAreaTool::SetBrush(VornEngine::Texture2D* texture) {
  if (ITerrainAreaProjector* projector = Projector()) projector->SetBrush(texture);
}

float TerrainAreaTool::BrushOpacity() const { return m_projector ? m_projector->BrushOpacity() * 100 : 0; }

// Callers use percent and the projector a fraction: 40 is stored as 0.4 and read back as 40.
void TerrainAreaTool::SetBrushOpacity(float value) {
  if (ITerrainAreaProjector* projector = Projector()) projector->SetBrushOpacity(value / 100);
}

}  // namespace Arbelt::QvTerrain
