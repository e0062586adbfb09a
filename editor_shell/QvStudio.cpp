#include "editor_shell/QvStudio.h"

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "view_models/base/InspectorModel.h"

namespace Arbelt::QvCommon {

QvStudio& QvStudio::operator=(const QvStudio& other) {
  QvEBase::operator=(other);
  m_busyIndicator = other.m_busyIndicator;
  return *this;
}

void QvStudio::SetIsBusy(bool value) {
  QvEBase::SetIsBusy(value);
  if (m_busyIndicator) m_busyIndicator->SetActive(IsBusy());
}

void QvStudio::ActivateWindow(RuntimeWindow* window) {
  QvEBase::ActivateWindow(window);
  if (!window) return;
  for (const auto& registered : Windows())
    if (registered) registered->EnableRaycasts();
}

void QvStudio::OnCreate() {
  QvEBase::OnCreate();
  RegisterModels();
}

void QvStudio::OnDestroy() {
  UnregisterModels();
  QvEBase::OnDestroy();
}

void QvStudio::RegisterModels() {
  if (IOC::IsFallbackRegistered<DaRevadi::Models::IInspectorModel>()) return;
  IOC::RegisterFallback<DaRevadi::Models::IInspectorModel>(
      IOC::Factory<DaRevadi::Models::IInspectorModel>::Bind(this, &QvStudio::InspectorModelFactory));
  m_registeredInspectorModel = true;
}

void QvStudio::UnregisterModels() {
  if (!m_registeredInspectorModel) return;
  IOC::UnregisterFallback<DaRevadi::Models::IInspectorModel>(
      IOC::Factory<DaRevadi::Models::IInspectorModel>::Bind(this, &QvStudio::InspectorModelFactory));
  m_registeredInspectorModel = false;
  m_inspectorModel = {};
}

DaRevadi::Models::IInspectorModel* QvStudio::InspectorModelFactory() {
  if (DaRevadi::Models::InspectorModel* model = m_inspectorModel.Get()) return model;
  VornEngine::Transform* models = SceneObject()->Transform()->Find("Models");
  VornEngine::SceneObject* root = models ? models->SceneObject() : SceneObject();
  m_inspectorModel = VornEngine::Ref<DaRevadi::Models::InspectorModel>(
      root->AddComponent<DaRevadi::Models::InspectorModel>());
  return m_inspectorModel.Get();
}

void QvStudio::SetIsPlaying(bool value) {
  QvEBase::SetIsPlaying(value);
  m_isPlaying = QvEBase::IsPlaying();
}

}  // namespace Arbelt::QvCommon
