#pragma once
// A behaviour that writes each hook it receives into a shared journal, as "<object name>.<Hook>", so tests can
// check the order of lifecycle calls across objects.

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace Tavrin::Testing {

class RecordingBehaviour : public VornEngine::ScriptBehaviour {
 public:
  static std::vector<std::string>& Journal();
  // The hooks journaled for one object name, in order.
  static std::vector<std::string> EntriesOf(const std::string& name);
  static void Register();

 protected:
  void OnCreate() override { Write("OnCreate"); }
  void OnEnable() override { Write("OnEnable"); }
  void OnFirstFrame() override { Write("OnFirstFrame"); }
  void OnFixedStep() override { Write("OnFixedStep"); }
  void OnUpdate() override { Write("OnUpdate"); }
  void OnLateUpdate() override { Write("OnLateUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }
  void OnBeforeParentChange() override { Write("OnBeforeParentChange"); }
  void OnParentChanged() override { Write("OnParentChanged"); }
  void OnChildrenChanged() override { Write("OnChildrenChanged"); }
  void OnFocusChanged(bool focused) override { Write(focused ? "OnFocusChanged(true)" : "OnFocusChanged(false)"); }
  void OnPauseChanged(bool paused) override { Write(paused ? "OnPauseChanged(true)" : "OnPauseChanged(false)"); }
  void OnQuitting() override { Write("OnQuitting"); }

 private:
  void Write(const char* hook) { Journal().push_back(Name() + "." + hook); }
};

}  // namespace Tavrin::Testing
