/*
 * Registers a project service and keeps its pointer, so that OnDestroy can withdraw exactly that
 * one, or nothing when Register was never called.
 */
#include "samples/editor_examples/ProjectServiceRegistration.h"

#include <utility>

#include "core/IOC.h"

namespace Tavrin::Samples {

void ProjectServiceRegistration::Register(std::shared_ptr<Arbelt::QvSL::IProjectAsync> project) {
  m_project = std::move(project);
  Arbelt::QvCommon::IOC::Register<Arbelt::QvSL::IProjectAsync>(m_project);
}

void ProjectServiceRegistration::OnDestroy() {
  if (m_project) Arbelt::QvCommon::IOC::Unregister<Arbelt::QvSL::IProjectAsync>(m_project);
}

}  // namespace Tavrin::Samples
