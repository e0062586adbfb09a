#pragma once
// The editor shell's runtime on an inactive start (no project, camera, light or layers), whose asset saves wait for
// the test: each SaveAssetsAsync is recorded and ends only when the test completes or fails it. Saves still open when
// the editor goes, or asked for after it went, are cancelled, so nothing waits on them for ever.

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"

namespace Arbelt::DaRevadi::ViewModels::Testing {

class RecordingStudio : public QvCommon::QvStudio {
 public:
  using Items = QvSL::ProjectItems;

  static RecordingStudio* Start() {
    VornEngine::RegisterComponentType<RecordingStudio, QvCommon::QvStudio>({.fullName = "Tests.RecordingStudio"});
    VornEngine::SceneObject* shell = VornEngine::SceneObject::Create("Editor");
    shell->SetActive(false);
    auto* studio = shell->AddComponent<RecordingStudio>();
    studio->m_extraSettings =
        Settings{.OpenDefaultProject = false, .CreateCamera = false, .CreateLight = false, .LoadLayers = false};
    shell->AddComponent<QvCommon::QvEDeps>();
    shell->SetActive(true);
    return studio;
  }

  VornEngine::Task<Items> SaveAssetsAsync(std::vector<VornEngine::Object*> assets) override {
    saved.push_back(std::move(assets));
    m_pending.push_back(std::make_shared<VornEngine::TaskCompletionSource<Items>>());
    VornEngine::Task<Items> task = m_pending.back()->GetTask();
    // A window going after the editor (as the engine ends) still saves: nothing is left to end that save later.
    if (m_gone) CancelOpenSaves();
    return task;
  }
  void CompleteSave() { Take()->SetResult(Items{}); }
  void FailSave(const std::string& message) {
    Take()->SetException(std::make_exception_ptr(std::runtime_error(message)));
  }
  void CancelOpenSaves() {
    while (!m_pending.empty()) Take()->SetCanceled();
  }

  // The assets of each save asked for, in order.
  std::vector<std::vector<VornEngine::Object*>> saved;

 protected:
  void OnDestroy() override {
    m_gone = true;
    CancelOpenSaves();
    QvStudio::OnDestroy();
  }

 private:
  std::shared_ptr<VornEngine::TaskCompletionSource<Items>> Take() {
    auto save = m_pending.front();
    m_pending.pop_front();
    return save;
  }
  std::deque<std::shared_ptr<VornEngine::TaskCompletionSource<Items>>> m_pending;
  bool m_gone = false;
};

}  // namespace Arbelt::DaRevadi::ViewModels::Testing
