#pragma once
// The layout examples: a layout of three columns, four scene windows looking along different axes under a layout
// of their own name, an empty layout, and the five minimal layouts (one scene window, with or without a console
// beside it and the main menu above it).

#include <string>

#include "editor_shell/LayoutExtension.h"
#include "editor_shell/RuntimeWindowExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin::Samples {

class ThreeColumsLayoutExample final : public Arbelt::DaRevadi::LayoutExtension {
 protected:
  void OnBeforeBuildLayout(Arbelt::QvCommon::IWindowManager& wm) override;
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override;
};

// No windows at all: the docked area stays empty.
class NullLayoutExample final : public Arbelt::DaRevadi::LayoutExtension {
 protected:
  void OnBeforeBuildLayout(Arbelt::QvCommon::IWindowManager& wm) override;
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager&) override { return nullptr; }
};

// The arguments of the four scene windows.
struct SceneArgsExample {
  static constexpr const char* ThreeD = "3D";
  static constexpr const char* XY = "XY";
  static constexpr const char* XZ = "XZ";
  static constexpr const char* YZ = "YZ";
};

class MultipleScenesLayoutExample final : public Arbelt::DaRevadi::LayoutExtension {
 public:
  // ---- Scene data ----
  // A scene window's content; none keeps the built-in one with its limit.
  VornEngine::Ref<VornEngine::SceneObject> m_sceneWindow;

 protected:
  void OnInit() override;
  void OnRegisterWindows(Arbelt::QvCommon::IWindowManager& wm) override;
  void OnBeforeBuildLayout(Arbelt::QvCommon::IWindowManager& wm) override;
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override;
};

// Makes every scene window but the "3D" one an orthographic view along an axis.
class ScenesSetupExample final : public Arbelt::DaRevadi::RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override;

 protected:
  void Extend(Arbelt::QvCommon::RuntimeWindow& window) override;
};

// What a minimal layout shows.
struct MinimalLayoutSettings {
  // Sets the foreground layer, the main menu, the footer and the UI background; else leaves them.
  bool switches;
  bool mainMenu;
  bool uiBackground;
  bool console;
  // Builds scene windows from m_sceneWindow when the scene assigns one.
  bool sceneTemplate;
};

inline constexpr MinimalLayoutSettings kMinimalLayout{true, false, false, false, true};
inline constexpr MinimalLayoutSettings kMinimalLayoutWithConsole{true, false, false, true, true};
inline constexpr MinimalLayoutSettings kMinimalLayoutWithMenuAndConsole{true, true, true, true, true};
inline constexpr MinimalLayoutSettings kMinimalLayoutWithMenu{true, true, true, false, true};
inline constexpr MinimalLayoutSettings kOnlySceneLayout{false, false, false, false, false};

template <const MinimalLayoutSettings& S>
class MinimalLayout final : public Arbelt::DaRevadi::LayoutExtension {
 public:
  // ---- Scene data ----
  VornEngine::Ref<VornEngine::SceneObject> m_sceneWindow;

 protected:
  void OnInit() override;
  void OnRegisterWindows(Arbelt::QvCommon::IWindowManager& wm) override;
  void OnBeforeBuildLayout(Arbelt::QvCommon::IWindowManager& wm) override;
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override;
};

using MinimalLayoutExample = MinimalLayout<kMinimalLayout>;
using MinimalLayoutWithConsoleExample = MinimalLayout<kMinimalLayoutWithConsole>;
using MinimalLayoutWithMenuAndConsoleExample = MinimalLayout<kMinimalLayoutWithMenuAndConsole>;
using MinimalLayoutWithMenuExample = MinimalLayout<kMinimalLayoutWithMenu>;
using OnlySceneLayoutExample = MinimalLayout<kOnlySceneLayout>;

void RegisterLayoutExamples();

// "…Examples.Scene4" (four scenes), "…Examples.Scene8.NullLayout"; the three columns are in the layout store's
// scene, "…Examples.Scene5".
void BuildMultipleScenesScene();
void BuildNullLayoutScene();
// "…Examples.Scene1" and its variants: each holds one minimal layout.
void BuildMinimalLayoutScene();
void BuildMinimalLayoutWithConsoleScene();
void BuildMinimalLayoutWithMenuAndConsoleScene();
void BuildMinimalLayoutWithMenuScene();
void BuildOnlySceneLayoutScene();

}  // namespace Tavrin::Samples
