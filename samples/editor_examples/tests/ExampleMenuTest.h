#pragma once
// The fixture of the example menus' tests: an example scene over the sample store with its default project open,
// its prompts answered and its message boxes read as a user would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/InputDialog.h"
#include "platform/engine/Find.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TyxoVui.h"
#include "project_store/IProjectAsync.h"
#include "samples/testing/SampleSceneTest.h"
#include "ui_controls/Dialog.h"

namespace Tavrin::Samples::Testing {

class ExampleMenuTest : public SampleSceneTest {
 protected:
  using Dialog = Arbelt::UIControls::Dialog;
  using DialogResult = Arbelt::UIControls::DialogResult;

  // Loads the scene and waits until the editor takes input; the start's information lines are dropped.
  void LoadIdle(const std::string& scene) {
    LoadSample(scene);
    ASSERT_TRUE(TickUntil([&] { return !Editor().IsBusy(); }));
    Advance(3);
    TakeAllLogs(VornEngine::LogType::Log);
  }

  // Loads the scene and waits until its default project is open and the editor takes input.
  void Start(const std::string& scene) {
    LoadSample(scene);
    project = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvSL::IProjectAsync>();
    ASSERT_NE(project, nullptr);
    ASSERT_TRUE(TickUntil([&] { return project->State().IsOpened() && !Editor().IsBusy(); }));
    Advance(3);
    TakeAllLogs(VornEngine::LogType::Log);
  }

  Arbelt::QvCommon::IQvE& Editor() const { return *Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>(); }

  // Types the name into the open prompt and answers it.
  void Answer(const std::string& name, DialogResult result = DialogResult::OK) {
    Advance(1);
    std::vector<Dialog*> dialogs = VornEngine::FindAll<Dialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    auto* input = VornEngine::FindFirst<Arbelt::DaRevadi::InputDialog>();
    ASSERT_NE(input, nullptr);
    input->SetText(name);
    dialogs[0]->Close(result);
  }

  // The open message box's texts, the box closed; empty when none is open.
  static std::vector<std::string> TakeMessageBox() {
    std::vector<std::string> texts;
    std::vector<Dialog*> dialogs = VornEngine::FindAll<Dialog>();
    if (dialogs.empty()) return texts;
    for (VornEngine::Transform* part : {dialogs[0]->Transform(), static_cast<VornEngine::Transform*>(dialogs[0]->HeaderRoot())})
      if (part)
        for (auto* text : part->SceneObject()->GetComponentsInChildren<VornEngine::UI::TyxoVui>())
          if (!text->Text().empty()) texts.push_back(text->Text());
    dialogs[0]->Close(DialogResult::OK);
    return texts;
  }

  // Waits until the command ended, then checks it left the editor taking input and the lock free.
  void Settle() {
    ASSERT_TRUE(TickUntil([&] { return !Editor().IsBusy(); }));
    Advance(2);
    EXPECT_FALSE(Editor().IsBusy());
    auto lock = project->LockAsync({});
    EXPECT_TRUE(TickUntil([&] { return lock.IsCompleted(); }, 10)) << "the lock was left held";
    if (lock.IsCompleted()) lock.Result().Dispose();
  }

  // The information lines logged since the last call, taken.
  std::vector<std::string> TakeLines() {
    std::vector<std::string> lines;
    for (const auto& log : Logs())
      if (log.type == VornEngine::LogType::Log) lines.push_back(log.message);
    TakeAllLogs(VornEngine::LogType::Log);
    return lines;
  }

  static bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
      if (t.find(text) != std::string::npos) return true;
    return false;
  }

  Arbelt::QvSL::IProjectAsync* project = nullptr;
};

}  // namespace Tavrin::Samples::Testing
