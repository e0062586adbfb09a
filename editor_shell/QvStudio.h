#pragma once
// The editor shell's runtime. Under it the active window changes only through ActivateWindow and window
// registration: its per-frame step is empty. While busy it shows its progress indicator.

#include "core/QvEBase.h"
#include "editor_shell/IQvStudio.h"
#include "platform/engine/Ref.h"
#include "view_models/base/IInspectorModel.h"

namespace Arbelt::DaRevadi::Models {
class InspectorModel;
}

namespace Arbelt::QvCommon {

class QvStudio : public QvEBase, public IQvStudio {
 public:
  QvStudio() = default;
  QvStudio& operator=(const QvStudio& other);

  // Shown exactly while busy, when set.
  VornEngine::Ref<VornEngine::SceneObject> m_busyIndicator;

  void SetIsBusy(bool value) override;
  // The windows block rays again after every activation; the window manager will also bring the window's content
  // forward once it exists.
  void ActivateWindow(RuntimeWindow* window) override;
  using QvEBase::ActivateWindow;
  bool IsPlaying() const override { return m_isPlaying; }
  void SetIsPlaying(bool value) override;
  QvEEvent<>& SceneLoading() override { return m_sceneLoading; }
  QvEEvent<>& SceneLoaded() override { return m_sceneLoaded; }

  // ---- Models ----
  // The shared models as fallbacks the first caller creates under the models root ("Models", else the editor's own
  // object), each only when no fallback is registered for it yet; so far the inspector model.
  virtual void RegisterModels();
  // Removes the fallbacks RegisterModels registered; the model components stay with the scene.
  virtual void UnregisterModels();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override {}

 private:
  DaRevadi::Models::IInspectorModel* InspectorModelFactory();

  VornEngine::Ref<DaRevadi::Models::InspectorModel> m_inspectorModel;
  bool m_registeredInspectorModel = false;
  bool m_isPlaying = false;
  QvEEvent<> m_sceneLoading;
  QvEEvent<> m_sceneLoaded;
};

}  // namespace Arbelt::QvCommon
