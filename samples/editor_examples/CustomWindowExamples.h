#pragma once
// The custom window and dialog examples: a window type "CustomExample" and a dialog type "Custom Example Dialog"
// registered with the window manager when the editor starts, opened from the Window menu and from two layout
// extensions, each backed by a view model its content's views bind to.

#include <memory>
#include <string>

#include "dialogs/DialogViewModel.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/LayoutExtension.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "samples/editor_examples/ExampleWindowRegistration.h"
#include "view_models/View.h"
#include "view_models/ViewModel.h"

namespace Tavrin::Samples {

class RegisterCustomExampleWindow final : public ExampleWindowRegistration {
 public:
  static constexpr const char* kWindowType = "CustomExample";

  RegisterCustomExampleWindow() : ExampleWindowRegistration(kWindowType) {}

  // Floating, beside nothing.
  void CreateCustomWindow() { OpenFloating(); }
};

class RegisterCustomExampleDialog final : public Arbelt::QvCommon::EditorExtension {
 public:
  static constexpr const char* kDialogType = "Custom Example Dialog";

  void OpenCustomDialog();

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::SceneObject> m_contentPrefab;

 protected:
  void OnInit() override;
};

// The scene window and a custom window side by side, and a floating custom window once that layout is built.
class CreateCustomWindowExample final : public Arbelt::DaRevadi::LayoutExtension {
 protected:
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override;
  void OnAfterBuildLayout(Arbelt::QvCommon::IWindowManager& wm) override;
};

// The default layout, and the custom dialog once it is built.
class CreateCustomDialogExample final : public Arbelt::DaRevadi::LayoutExtension {
 protected:
  void OnAfterBuildLayout(Arbelt::QvCommon::IWindowManager& wm) override;
};

class CustomExampleViewModel final : public Arbelt::DaRevadi::ViewModels::ViewModel {
 public:
  std::string Text() const;
};

class CustomExample2ViewModel final : public Arbelt::DaRevadi::ViewModels::ViewModel {
 public:
  using DialogViewModel = Arbelt::DaRevadi::ViewModels::DialogViewModel;

  std::string Text() const;
  // Made on the first read, the same one afterwards.
  const std::shared_ptr<DialogViewModel>& ParentDialog() const;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  VornEngine::ScopedConnection m_ok;
};

class CustomExampleView final : public Arbelt::DaRevadi::Views::View {};
class CustomExample2View final : public Arbelt::DaRevadi::Views::View {};

void RegisterCustomWindowExamples();

// "…Scene6": the custom window in the layout and floating; "…Scene7": the custom dialog over the default layout.
void BuildCustomWindowScene();
void BuildCustomDialogScene();

}  // namespace Tavrin::Samples
