#pragma once
// The editor scene of the shell's own contents, settings and chrome with the phone extensions beside it, over a
// settings store emptied before and after each test.

#include <array>
#include <functional>
#include <string>

#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/tests/ShellFixture.h"
#include "phone_layout/MobileEditorModel.h"
#include "phone_layout/MobileLayoutInit.h"
#include "phone_layout/PhoneLayoutTemplates.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/Region.h"

namespace Arbelt::DaRevadi::Testing {

class PhoneTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    VornEngine::SettingsStore::DeleteAll();
  }
  void TearDown() override {
    if (phone) VornEngine::SceneObject::DestroyImmediate(phone);
    VornEngine::SettingsStore::DeleteAll();
    ShellTest::TearDown();
  }

  static EditorShellTemplates::Options PhoneOptions() {
    EditorShellTemplates::Options options;
    options.builtInContents = true;
    options.settings = true;
    options.chrome = true;
    options.uiCameras = true;
    return options;
  }

  // The editor with the phone extensions (changed by `adjust` before they start) beside it, and its first frames.
  WindowManager* StartPhone(const std::function<void(MobileLayoutInit&)>& adjust = {},
                            EditorShellTemplates::Options options = PhoneOptions()) {
    editor = EditorShellTemplates::CreateEditor(options);
    manager = editor->GetComponent<WindowManager>();
    workspace = manager->ActiveWorkspace();
    phone = PhoneLayoutTemplates::CreatePhoneExtensions();
    if (adjust) adjust(*phone->GetComponent<MobileLayoutInit>());
    phone->SetActive(true);
    Tick(4, 1.0f / 30.0f);
    return manager;
  }

  // The phone's editor model starts with the inspector's region, the whole tab group, hidden: this shows it.
  void OpenInspector() {
    phone->GetComponent<MobileEditorModel>()->SetIsInspectorOpened(true);
    Tick();
  }

  // The started phone's Scene window, or none.
  QvCommon::RuntimeWindow* PhoneSceneWindow() const {
    VornEngine::Transform* scene = manager ? manager->GetWindow(BuiltInWindowNames::Scene) : nullptr;
    return scene ? scene->SceneObject()->GetComponent<QvCommon::RuntimeWindow>() : nullptr;
  }

  // The first object of the name at any depth under the root.
  static VornEngine::Transform* FindUnder(VornEngine::Transform* root, const std::string& name) {
    for (int i = 0; i < root->ChildCount(); ++i) {
      VornEngine::Transform* child = root->GetChild(i);
      if (child->SceneObject()->Name() == name) return child;
      if (VornEngine::Transform* found = FindUnder(child, name)) return found;
    }
    return nullptr;
  }

  // Whether the window's floating region lies inside the screen (overlay canvas), to half a pixel.
  static ::testing::AssertionResult RegionOnScreen(VornEngine::Transform* window) {
    UIControls::Region* region = window ? UIControls::Region::FindRegion(window) : nullptr;
    if (!region) return ::testing::AssertionFailure() << "no region";
    std::array<VornEngine::Vector3, 4> corners;
    region->GetDragRegion()->GetWorldCorners(corners);
    const float width = static_cast<float>(VornEngine::Screen::Width());
    const float height = static_cast<float>(VornEngine::Screen::Height());
    if (corners[0].x < -0.5f || corners[0].y < -0.5f || corners[2].x > width + 0.5f || corners[2].y > height + 0.5f)
      return ::testing::AssertionFailure() << "from (" << corners[0].x << ", " << corners[0].y << ") to ("
                                           << corners[2].x << ", " << corners[2].y << ") on a " << width << " x "
                                           << height << " screen";
    return ::testing::AssertionSuccess();
  }

  VornEngine::SceneObject* phone = nullptr;
};

}  // namespace Arbelt::DaRevadi::Testing
