#pragma once
// The base of the editor example scenes: the editor shell as the app's windows would show it, built from the shell's
// own templates, and an "Examples" root on which each example scene adds its sample components.

#include <functional>
#include <memory>
#include <string>

#include "editor_shell/IWindowManager.h"
#include "editor_shell/QvStudio.h"
#include "platform/engine/SceneObject.h"
#include "project_store/IProjectAsync.h"

namespace Tavrin::Samples {

struct EditorExampleOptions {
  // The layout the window manager builds instead of its default (through ExampleLayout, the scene window active);
  // none keeps the shell's default layout.
  Arbelt::QvCommon::IWindowManager::LayoutBuilder layout;
  // The editor's start-up (open the default project or not, its camera and light, ...).
  Arbelt::QvCommon::QvStudio::Settings studio;
  // The shell's options: its own window contents, the settings service, the chrome (menus, footer, theme).
  bool builtInContents = true;
  bool settings = true;
  bool chrome = true;
  // The project service the editor resolves, registered for as long as the scene lives; none leaves the editor
  // without a project.
  std::shared_ptr<Arbelt::QvSL::IProjectAsync> project;
  // Adds sample components to the "Examples" root before the editor exists; the scene adds the others to the root
  // the base returns, after it.
  std::function<void(VornEngine::SceneObject& examples)> beforeEditor;
};

// Builds the event system, the touch library's "Tapwell", the "Examples" root and the editor; returns the root.
VornEngine::SceneObject& BuildEditorExampleScene(const EditorExampleOptions& options);

// The base with nothing added: the shell's built-in windows in its default layout over the sample store
// (SampleProjectService.h); on a phone in one tab group at a finger's scale (PhoneScreen).
void BuildEditorScene();

}  // namespace Tavrin::Samples
