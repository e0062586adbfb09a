#include "samples/editor_examples/CallbackProjectRegistration.h"

#include <cstdint>

#include "core/IOC.h"
#include "project_store/IProjectAsync.h"
#include "project_store/IRuntimeSceneManager.h"
#include "project_store/ProjectAsyncWithAssetLibraries.h"
#include "project_store/ProjectAsyncWrapper.h"

namespace Tavrin::Samples {

namespace QvSL = Arbelt::QvSL;
using Arbelt::QvCommon::IOC;

bool CallbackProjectRegistration::Register() {
  auto* store = dynamic_cast<QvSL::ProjectAsyncWithAssetLibraries<std::int64_t>*>(IOC::Resolve<QvSL::IProjectAsync>());
  if (store == nullptr) return false;
  m_project = std::make_shared<QvSL::ProjectAsyncWrapper<std::int64_t>>(*store,
                                                                         IOC::Resolve<QvSL::IRuntimeSceneManager>());
  IOC::Register<QvSL::IProject>(m_project);
  return true;
}

void CallbackProjectRegistration::OnDestroy() {
  if (m_project) IOC::Unregister<QvSL::IProject>(m_project);
  m_project.reset();
}

}  // namespace Tavrin::Samples
