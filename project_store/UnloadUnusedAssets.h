#pragma once
// Asks the engine to drop unused assets and calls back once its operation is done: at once when it already is,
// else on completion (the handler leaves the event first).

#include <functional>
#include <memory>

#include "platform/engine/AsyncOperation.h"

namespace Arbelt::QvSL {

std::shared_ptr<VornEngine::AsyncOperation> UnloadUnusedAssets(
    std::function<void(VornEngine::AsyncOperation&)> completedCallback);

}  // namespace Arbelt::QvSL
