/*
 * Passes each shortcut on to the placement model that IOC resolves; the editor argument is never
 * read.
 */
#include "editor_shell/IQvStudyoExt.h"

#include "core/IOC.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::DaRevadi {

using Models::IPlacementModel;
using QvCommon::IOC;

QvCommon::IRuntimeSelectionComponent* IQvStudyoExt::GetScenePivot(QvCommon::IQvE&) {
  // No pointer is kept between calls, so a model registered later is found by the next call.
  IPlacementModel* placement = IOC::Resolve<IPlacementModel>();
  return placement ? placement->GetSelectionComponent() : nullptr;
}

// Without a model the object is neither placed nor selected, and the caller gets no sign of it.
void IQvStudyoExt::AddGameObjectToScene(QvCommon::IQvE&, VornEngine::SceneObject* object, bool select) {
  if (IPlacementModel* placement = IOC::Resolve<IPlacementModel>()) placement->AddGameObjectToScene(object, select);
}

void IQvStudyoExt::AddGameObjectToScene(QvCommon::IQvE&, VornEngine::SceneObject* object,
                                        const VornEngine::Vector3& pivot, bool select) {
  if (IPlacementModel* placement = IOC::Resolve<IPlacementModel>())
    placement->AddGameObjectToScene(object, pivot, select);
}

}  // namespace Arbelt::DaRevadi
