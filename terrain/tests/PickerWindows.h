/*
 * Plays both the window manager and the object picker, so a test can drive the picker without a
 * real window. Asking for a dialog window records the request and stores its OK action. The test
 * then sets the picked object and calls PressOk, and the action can read the answer back through
 * the dialog interface.
 */
#pragma once
// The texture picker as the terrain panels see it: the window asked for, its OK action and the dialog's answer.

#include <string>
#include <utility>
#include <vector>

#include "dialogs/base/ISelectObjectDialog.h"
#include "editor_shell/tests/RecordingWindowManager.h"

namespace Arbelt::QvTerrain::Tests {

class PickerWindows : public QvCommon::Testing::RecordingWindowManager, public DaRevadi::ISelectObjectDialog {
 public:
  using RecordingWindowManager::CreateDialogWindow;
  VornEngine::Transform* CreateDialogWindow(const std::string& type, const std::string& header, DialogAction ok,
                                            DialogAction cancel, float minWidth, float minHeight, float width,
                                            float height, bool resizable) override {
    windowType = type;
    windowHeader = header;
    hasCancel = static_cast<bool>(cancel);
    sizes = {minWidth, minHeight, width, height};
    windowResizable = resizable;
    okAction = std::move(ok);
    // There is no window, so the caller gets a null transform.
    return nullptr;
  }
  const Reflection::TypeInfo* ObjectType() const override { return objectType; }
  void SetObjectType(const Reflection::TypeInfo* type) override { objectType = type; }
  // A null pick counts as the answer "none", which is also the state at the start.
  bool IsNoneSelected() const override { return picked == nullptr; }
  VornEngine::Object* SelectedObject() const override { return picked; }
  // Call this after a window was requested, since okAction is empty until then. Whatever the
  // action writes into args is dropped.
  void PressOk() {
    UIControls::DialogCancelArgs args;
    okAction(nullptr, args);
  }

  std::string windowType;
  std::string windowHeader;
  bool hasCancel = false;
  std::vector<float> sizes;
  bool windowResizable = false;
  DialogAction okAction;
  const Reflection::TypeInfo* objectType = nullptr;
  VornEngine::Object* picked = nullptr;
};

}  // namespace Arbelt::QvTerrain::Tests
