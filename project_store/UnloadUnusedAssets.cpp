/*
 * Wraps the engine's unload request so that a caller's callback also hears of an operation that
 * has finished before anyone could subscribe to it.
 */
#include "project_store/UnloadUnusedAssets.h"

#include "platform/engine/Connection.h"
#include "platform/engine/Resources.h"

namespace Arbelt::QvSL {

std::shared_ptr<VornEngine::AsyncOperation> UnloadUnusedAssets(
    std::function<void(VornEngine::AsyncOperation&)> completedCallback) {
  std::shared_ptr<VornEngine::AsyncOperation> operation = VornEngine::Resources::UnloadUnusedAssets();
  if (!completedCallback) return operation;
  if (operation->IsDone()) {
    completedCallback(*operation);
    return operation;
  }
  // Shared because the handler needs the connection before Subscribe has returned it; the
  // handler's copy keeps it alive after this function returns.
  auto connection = std::make_shared<VornEngine::Connection>();
  *connection = operation->Completed.Subscribe(
      [connection, callback = std::move(completedCallback)](VornEngine::AsyncOperation& done) {
        connection->Disconnect();
        callback(done);
      });
  return operation;
}

}  // namespace Arbelt::QvSL
