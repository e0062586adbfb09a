#pragma once
// The editor shell's runtime. Under it the active window changes only through ActivateWindow and window
// registration: its per-frame step is empty. While busy it shows its progress indicator.

#include "core/QvEBase.h"
#include "editor_shell/IQvStudio.h"
#include "platform/engine/Ref.h"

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

 protected:
  void OnUpdate() override {}

 private:
  bool m_isPlaying = false;
  QvEEvent<> m_sceneLoading;
  QvEEvent<> m_sceneLoaded;
};

}  // namespace Arbelt::QvCommon
