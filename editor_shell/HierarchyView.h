#pragma once
// The Hierarchy window: the exposed scene objects as a tree, with an optional filter box. It holds the window's
// parts and row colours; its logic is the HierarchyViewImpl on the same object (one placed there in advance, a
// subclass included, is used instead of a new one), its hot keys the HierarchyViewInput beside it.

#include "core/RuntimeWindow.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"
#include "ui_controls/IHierarchyItemColors.h"

namespace Arbelt::DaRevadi {

class HierarchyViewImpl;

class HierarchyView : public QvCommon::RuntimeWindow, public UIControls::IHierarchyItemColors {
 public:
  void SetEnabledItemColor(const VornEngine::Color& color) override { EnabledItemColor = color; }
  void SetDisabledItemColor(const VornEngine::Color& color) override { DisabledItemColor = color; }
  HierarchyViewImpl* Impl() const { return m_impl.Get(); }
  void SelectAll();

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::InputField> FilterInput;
  // Where the tree is made; the logic component's own object when not set.
  VornEngine::Ref<VornEngine::Transform> TreePanel;
  VornEngine::Ref<VornEngine::SceneObject> TreeViewPrefab;
  VornEngine::Color DisabledItemColor{0.5f, 0.5f, 0.5f, 1};
  VornEngine::Color EnabledItemColor{0.2f, 0.2f, 0.2f, 1};

 protected:
  void AwakeOverride() override;
  // The window's bases have no first-frame step of their own.
  void OnFirstFrame() override;

 private:
  VornEngine::Ref<HierarchyViewImpl> m_impl;
};

}  // namespace Arbelt::DaRevadi
