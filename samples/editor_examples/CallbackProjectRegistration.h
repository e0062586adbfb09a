#pragma once
// Gives an example scene the callback form of its project service: wraps the task-form store registered for the
// scene and registers the wrapper as the IProject, taking it back when the scene goes, so a later scene never resolves
// a facade over a store that was retired.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "project_store/IProject.h"

namespace Tavrin::Samples {

class CallbackProjectRegistration : public VornEngine::ScriptBehaviour {
 public:
  CallbackProjectRegistration() = default;
  // A copy registers nothing.
  CallbackProjectRegistration& operator=(const CallbackProjectRegistration&) { return *this; }

  // Over the registered 64-bit store with libraries; false (nothing registered) when there is none.
  bool Register();

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<Arbelt::QvSL::IProject> m_project;
};

}  // namespace Tavrin::Samples
