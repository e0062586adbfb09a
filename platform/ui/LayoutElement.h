#pragma once
// Sizes a rectangle asks of its layout, set by hand (-1: no opinion), and whether it is left out of its parent
// group's layout. Any change marks the layout for rebuild.

#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/UIBehaviour.h"

namespace VornEngine::UI {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  LayoutElement() = default;

  // ---- Settings ----
  bool IgnoreLayout() const override { return m_ignoreLayout; }
  void SetIgnoreLayout(bool value) { Set(m_ignoreLayout, value); }
  float MinWidth() const override { return m_minWidth; }
  void SetMinWidth(float value) { Set(m_minWidth, value); }
  float MinHeight() const override { return m_minHeight; }
  void SetMinHeight(float value) { Set(m_minHeight, value); }
  float PreferredWidth() const override { return m_preferredWidth; }
  void SetPreferredWidth(float value) { Set(m_preferredWidth, value); }
  float PreferredHeight() const override { return m_preferredHeight; }
  void SetPreferredHeight(float value) { Set(m_preferredHeight, value); }
  float FlexibleWidth() const override { return m_flexibleWidth; }
  void SetFlexibleWidth(float value) { Set(m_flexibleWidth, value); }
  float FlexibleHeight() const override { return m_flexibleHeight; }
  void SetFlexibleHeight(float value) { Set(m_flexibleHeight, value); }
  int LayoutPriority() const override { return m_layoutPriority; }
  void SetLayoutPriority(int value) { Set(m_layoutPriority, value); }

  // ---- Layout input (nothing to compute) ----
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnBeforeTransformParentChanged() override { SetDirty(); }
  void OnTransformParentChanged() override { SetDirty(); }

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  bool m_ignoreLayout = false;
  float m_minWidth = -1.0f;
  float m_minHeight = -1.0f;
  float m_preferredWidth = -1.0f;
  float m_preferredHeight = -1.0f;
  float m_flexibleWidth = -1.0f;
  float m_flexibleHeight = -1.0f;
  int m_layoutPriority = 1;
};

}  // namespace VornEngine::UI
