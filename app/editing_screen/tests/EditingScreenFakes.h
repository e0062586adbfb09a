#pragma once
// Recording stand-ins for what the editing screen reaches above itself (the render and material settings panels,
// the document service), registered in IOC for a test's life, a path lookup for the views' objects, and a tool that
// applies the shell's object operations at once.

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/editing_screen/IMaterialSettings.h"
#include "app/editing_screen/IRenderSettings.h"
#include "app/editing_screen/IStateSaver.h"
#include "core/IOC.h"
#include "core/Toast.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Tavrin::Testing {

// Renames at once and applies SetModifiers' new flags, keeping the old ones it was given.
class ObjectOperationsTool : public Arbelt::DeDudaziv::Testing::NeutralPlykitTool {
 public:
  void Rename(VornEngine::SceneObject* go, const std::string& name) override { go->SetName(name); }
  void SetModifiers(ModifierAction setValues, VornEngine::SceneObject* go, bool cast, bool receive, bool x, bool y,
                    bool z, bool oldCast, bool oldReceive, bool oldX, bool oldY, bool oldZ) override {
    oldFlags = {oldCast, oldReceive, oldX, oldY, oldZ};
    setValues(go, cast, receive, x, y, z);
  }
  std::vector<bool> oldFlags;
};

class FakeRenderSettings : public IRenderSettings {
 public:
  void AddListeners() override { calls.push_back("AddListeners"); }
  void RemoveListeners() override { calls.push_back("RemoveListeners"); }
  void UpdateSettings(bool updateTextBoxes) override {
    calls.push_back(updateTextBoxes ? "UpdateSettings(true)" : "UpdateSettings(false)");
  }
  void UpdateSkyboxReflections() override { calls.push_back("UpdateSkyboxReflections"); }
  void ShowOption(int option) override { calls.push_back("ShowOption(" + std::to_string(option) + ")"); }
  void ResetOptions(int option) override { calls.push_back("ResetOptions(" + std::to_string(option) + ")"); }
  void SetPostProcessingEnabled(bool enabled) override { postProcessing = enabled; }
  bool IsOptionEnabled(int option) const override { return enabledOptions.contains(option); }
  VornEngine::Event<>& StateChanged() override { return stateChanged; }

  std::vector<std::string> calls;
  bool postProcessing = false;
  std::set<int> enabledOptions;
  VornEngine::Event<> stateChanged;
};

class FakeMaterialSettings : public IMaterialSettings {
 public:
  void AddListeners() override { listening = true; }
  void RemoveListeners() override { listening = false; }
  void Refresh() override { ++refreshed; }
  void UpdatePreview() override { ++previewed; }
  int SelectedIndex() const override { return selected; }
  void SetSelectedIndex(int index) override { selected = index; }
  VornEngine::Material* GetSelected() override { return nullptr; }
  VornEngine::Event<>& StateChanged() override { return stateChanged; }

  bool listening = false;
  int refreshed = 0;
  int previewed = 0;
  int selected = 0;
  VornEngine::Event<> stateChanged;
};

// Records every save with its flags and frame; the flags are plain fields, failures switched on by the test.
class FakeStateSaver : public IStateSaver {
 public:
  struct SaveCall {
    bool autoSave, waitOtherSave, separateThread;
    int frame;
  };

  bool GetDoNotSave() const override { return doNotSave; }
  void SetDoNotSave(bool value) override { doNotSave = value; }
  bool GetDoNotAutoSave() const override { return doNotAutoSave; }
  void SetDoNotAutoSave(bool value) override { doNotAutoSave = value; }
  bool GetForceAutoSave() const override { return forceAutoSave; }
  void SetForceAutoSave(bool value) override { forceAutoSave = value; }
  bool GetFileProcessInProgress() const override { return busy; }
  bool SaveState(bool autoSave, bool waitOtherSave, bool separateThread) override {
    saves.push_back({autoSave, waitOtherSave, separateThread, VornEngine::Time::FrameCount()});
    if (throwOnSave) throw std::runtime_error("disk full");
    const bool runs = !skipSave && !doNotSave && !(autoSave && doNotAutoSave);
    // As the service ends a user's save written on the main thread.
    if (runs && !failWrites && !autoSave && !separateThread && !completeToast.empty()) {
      Arbelt::QvCommon::Toast::ShowToastThreadSafe(completeToast);
    }
    if (!runs || !failWrites) return runs;
    // As the service's write fails: on the main thread it answers false, on its thread after the hand-over.
    failedSave = true;
    return separateThread;
  }
  bool TakeFailedSave() override { return std::exchange(failedSave, false); }
  void LoadState() override {}
  bool IsNewFile() override { return isNew; }
  void AppendState(const std::string& name, const std::string& text) override {
    if (throwOnAppend) throw std::runtime_error("damaged");
    appended.push_back(name + ":" + text);
  }
  std::string GetTimeSinceLastModified() override { return age; }

  bool doNotSave = false;
  bool doNotAutoSave = false;
  bool forceAutoSave = false;
  bool isNew = false;
  bool busy = false;
  bool throwOnSave = false;
  // Skipped as the service skips while another save still writes or a long task runs.
  bool skipSave = false;
  bool throwOnAppend = false;
  // Every write fails (a folder gone, a full disk), leaving a failed save for TakeFailedSave.
  bool failWrites = false;
  bool failedSave = false;
  // Posted, as the service's "Save Complete", by a user's save that writes on the main thread; none when empty.
  std::string completeToast;
  std::vector<SaveCall> saves;
  std::vector<std::string> appended;
  std::string age;
};

// The descendant at a path of child names ("MiniMenu/SaveButton"); null when a step is missing.
inline VornEngine::Transform* FindPath(VornEngine::Transform* from, const std::string& path) {
  std::size_t begin = 0;
  while (from && begin <= path.size()) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    from = from->Find(path.substr(begin, end - begin));
    begin = end + 1;
  }
  return from;
}

// Registers the three fakes while it lives; made after the fixture's engine starts, which begins a fresh IOC.
struct RegisteredScreenFakes {
  RegisteredScreenFakes() {
    Arbelt::QvCommon::IOC::Register<IRenderSettings>(&render);
    Arbelt::QvCommon::IOC::Register<IMaterialSettings>(&material);
    Arbelt::QvCommon::IOC::Register<IStateSaver>(&saver);
  }
  ~RegisteredScreenFakes() {
    Arbelt::QvCommon::IOC::Unregister<IRenderSettings>(static_cast<const IRenderSettings*>(&render));
    Arbelt::QvCommon::IOC::Unregister<IMaterialSettings>(static_cast<const IMaterialSettings*>(&material));
    Arbelt::QvCommon::IOC::Unregister<IStateSaver>(static_cast<const IStateSaver*>(&saver));
  }
  RegisteredScreenFakes(const RegisteredScreenFakes&) = delete;
  RegisteredScreenFakes& operator=(const RegisteredScreenFakes&) = delete;

  FakeRenderSettings render;
  FakeMaterialSettings material;
  FakeStateSaver saver;
};

}  // namespace Tavrin::Testing
