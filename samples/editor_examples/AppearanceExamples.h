#pragma once
// The appearance examples: a replaced default layout, a theme, a UI scale, the size of every new window, the four
// bars around the layout and the tools panel, each set by an editor extension of the example scene.

#include <memory>

#include "editor_shell/EditorExtension.h"
#include "editor_shell/EditorOverride.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Tavrin::Samples {

class LayoutOverrideExample final : public Arbelt::QvCommon::EditorExtension {
 public:
  // Scene and Game tabs left of Inspector over Hierarchy.
  static Arbelt::QvCommon::IWindowManager::Layout DefaultLayout(Arbelt::QvCommon::IWindowManager* wm);

 protected:
  void OnEditorCreated(VornEngine::Object* editor) override;
  void OnEditorExist() override;
};

class SetThemeExample final : public Arbelt::DaRevadi::EditorOverride {
 public:
  VornEngine::Ref<Arbelt::DaRevadi::ThemeAsset> Theme;

 protected:
  void OnEditorExist() override;
};

class UIScaleOverrideExample final : public Arbelt::QvCommon::EditorExtension {
 public:
  float Scale = 2;

 protected:
  void OnEditorExist() override;
};

// Every window made while it lives starts at 400 x 400 and cannot be made smaller than 300 x 300.
class SetWindowSizeExample final : public Arbelt::QvCommon::EditorExtension {
 protected:
  void OnEditorExist() override;
  void OnEditorClosed() override;
  void OnDestroy() override;

 private:
  void OnWindowCreated(VornEngine::Transform* content);
  void Unsubscribe();

  Arbelt::QvCommon::IWindowManager* m_wm = nullptr;
  VornEngine::ScopedConnection m_windowCreated;
};

class ToolbarsOverrideExample final : public Arbelt::QvCommon::EditorExtension {
 public:
  // ---- Scene data: none empties its bar ----
  VornEngine::Ref<VornEngine::Transform> m_topBarPrefab;
  VornEngine::Ref<VornEngine::Transform> m_bottomBarPrefab;
  VornEngine::Ref<VornEngine::Transform> m_leftBarPrefab;
  VornEngine::Ref<VornEngine::Transform> m_rightBarPrefab;

 protected:
  void OnEditorExist() override;
};

class ToolsPanelOverrideExample final : public Arbelt::QvCommon::EditorExtension {
 public:
  VornEngine::Ref<VornEngine::Transform> m_toolsPrefab;

 protected:
  void OnEditorCreated(VornEngine::Object* editor) override;
  void OnEditorExist() override;

 private:
  void OverrideTools();
};

void RegisterAppearanceExamples();

// "Arbelt.DaRevadi.Demo.LayoutOverride": the replaced layout with windows sized by SetWindowSizeExample;
// "Arbelt.DaRevadi.Demo.Appearance": a theme, the scale, bars of its own on the four sides and a tools template.
void BuildLayoutOverrideScene();
void BuildAppearanceScene();

}  // namespace Tavrin::Samples
