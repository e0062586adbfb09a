#pragma once
// Scrolls a region's tab strip that is wider than its viewport with two repeat buttons held down, snaps it back once
// it fits again, and hides the buttons while a tab is dragged. The strip is as wide as the larger of the viewport
// and the sum of its tabs' minimum widths.

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/RepeatButton.h"

namespace Arbelt::UIControls {

class Region;

class TabPanelScroller : public VornEngine::UI::UIBehaviour {
 public:
  struct Parts {
    VornEngine::Ref<RepeatButton> left;
    VornEngine::Ref<RepeatButton> right;
    VornEngine::Ref<VornEngine::UI::RectTransform> viewport;
    VornEngine::Ref<VornEngine::UI::HorizontalLayoutGroup> content;
  };

  TabPanelScroller& operator=(const TabPanelScroller& other);

  void SetParts(const Parts& parts) { m_parts = parts; }
  // Units per second while a button is held.
  float Sensitivity() const { return m_sensitivity; }
  void SetSensitivity(float value) { m_sensitivity = value; }

  void ScrollToLeft();
  void ScrollToRight();
  void UpdateButtonsState();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnRectTransformDimensionsChange() override;

 private:
  VornEngine::Routine StartNextFrame();
  void Measure();
  float ViewportLeft() const;
  float ViewportRight() const;
  float ContentLeft() const;
  float ContentRight() const { return ContentLeft() + m_contentSize; }
  void MoveContentBy(float dx);
  static void Show(RepeatButton* button, bool visible);

  Parts m_parts;
  float m_sensitivity = 500.0f;
  float m_contentSize = 0.0f;
  VornEngine::Ref<Region> m_region;
  VornEngine::ScopedConnection m_childrenChanged;
  VornEngine::ScopedConnection m_tabBeginDrag;
  VornEngine::ScopedConnection m_tabEndDrag;
  bool m_updateButtonsState = false;
  bool m_isStarted = false;
  bool m_isDraggingRegion = false;
};

}  // namespace Arbelt::UIControls
