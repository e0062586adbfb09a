/*
 * Looks the handles up again on each call and keeps none of them between calls.
 */
#include "inspector/SceneHandles.h"

#include "handles/BaseHandle.h"
#include "platform/engine/Find.h"

namespace Arbelt::DaRevadi {

void SceneHandles::Refresh() {
  for (QvHandles::BaseHandle* handle : VornEngine::FindAll<QvHandles::BaseHandle>()) handle->Refresh();
}

void SceneHandles::Retarget() {
  for (QvHandles::BaseHandle* handle : VornEngine::FindAll<QvHandles::BaseHandle>()) {
    // Taken into a local first, so SetTargets gets a finished list.
    const QvHandles::TransformArray targets = handle->RealTargets();
    handle->SetTargets(targets);
  }
}

}  // namespace Arbelt::DaRevadi
