/*
 * Resolves the placement model when enabled, then on each update turns pointer and key state into
 * calls on the area handle or on the selection component. The checks narrow from the handle to the
 * editor to the window, so the input is read only once all three are known to be usable.
 */
#include "terrain/TerrainAreaHandleInput.h"

#include <algorithm>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "handles/HandrelComponent.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "terrain/TerrainAreaHandle.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::QvTerrain {

void TerrainAreaHandleInput::OnEnable() {
  BaseHandleInput::OnEnable();
  m_placementModel = QvCommon::InterfaceRef<DaRevadi::Models::IPlacementModel>(
      QvCommon::IOC::Resolve<DaRevadi::Models::IPlacementModel>());
}

void TerrainAreaHandleInput::OnUpdate() {
  BaseHandleInput::OnUpdate();
  auto* handle = dynamic_cast<TerrainAreaHandle*>(GetHandle());
  QvCommon::IQvE* editor = Editor();
  if (!handle || !editor || editor->Tools()->IsViewing()) return;
  QvCommon::RuntimeWindow* window = handle->Window();
  if (!window || editor->ActiveWindow() != window || !window->IsPointerOver()) return;
  QvCommon::IInput* input = editor->Input();
  if (input->GetPointerUp(0) && !handle->IsDragging() && handle->SelectedAxis() == QvHandles::RuntimeHandleAxis::None)
    handle->ChangePosition();
  if (!input->GetKeyDown(m_focusKey)) return;
  DaRevadi::Models::IPlacementModel* placement = m_placementModel.Get();
  QvCommon::IRuntimeSelectionComponent* selection = placement ? placement->GetSelectionComponent() : nullptr;
  if (!selection) return;
  const std::vector<VornEngine::Vector3> points = handle->AreaResizerPositions();
  const float scale = handle->Appearance ? handle->Appearance->HandleScale() : 1;
  // Points 0 and 1 are opposite corners, so their distance is the area's diagonal: corners 6 apart
  // in x and 8 in z at one height give 10. The handle scale is the lower bound, so an area shrunk
  // to a point is still framed at that size.
  selection->Focus(handle->Position(), std::max(scale, (points[0] - points[1]).Magnitude()));
}

}  // namespace Arbelt::QvTerrain
