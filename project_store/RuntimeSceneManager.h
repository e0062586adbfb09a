#pragma once
// The store's edited scene: the active scene of the engine. Clearing destroys its roots (deferred to the end of the
// frame) but those the store never saves: roots carrying QvSLIgnore, roots with any of the don't-save hide flags,
// and, while only included objects are saved, roots without QvSLInclude.

#include "platform/engine/Event.h"
#include "project_store/IRuntimeSceneManager.h"

namespace Arbelt::QvSL {

class RuntimeSceneManager final : public IRuntimeSceneManager {
 public:
  VornEngine::Event<>& NewSceneCreating() override { return m_newSceneCreating; }
  VornEngine::Event<>& NewSceneCreated() override { return m_newSceneCreated; }
  void CreateNewScene() override;
  void ClearScene() override;

 private:
  VornEngine::Event<> m_newSceneCreating;
  VornEngine::Event<> m_newSceneCreated;
};

}  // namespace Arbelt::QvSL
