#pragma once
// Holds the project service an editor example registered, and takes it back when the example's scene goes, so that
// the next scene's editor never resolves a service of a scene that is gone.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "project_store/IProjectAsync.h"

namespace Tavrin::Samples {

class ProjectServiceRegistration : public VornEngine::ScriptBehaviour {
 public:
  ProjectServiceRegistration() = default;
  // A copy registers nothing.
  ProjectServiceRegistration& operator=(const ProjectServiceRegistration&) { return *this; }

  void Register(std::shared_ptr<Arbelt::QvSL::IProjectAsync> project);

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<Arbelt::QvSL::IProjectAsync> m_project;
};

}  // namespace Tavrin::Samples
