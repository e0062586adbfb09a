#pragma once
// The header of one window in a region's tab strip: icon, text, a selection toggle (switched by presses, never by
// the toggle itself), a close button and the source of tab drags. The tab's events carry the tab first; its region
// subscribes to them. Every switch-on through SetIsOn(value) takes the next value of one class-wide counter as
// LastActionID, so the tab selected last has the highest.

#include <string>

#include "core/InterfaceRef.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIBehaviour.h"
#include "ui_controls/ITabDelegate.h"

namespace Arbelt::UIControls {

class Region;

class Tab : public VornEngine::UI::UIBehaviour,
            public VornEngine::UI::IPointerDownHandler,
            public VornEngine::UI::IPointerUpHandler,
            public VornEngine::UI::IPointerEnterHandler,
            public VornEngine::UI::IPointerExitHandler,
            public VornEngine::UI::IInitializePotentialDragHandler,
            public VornEngine::UI::IBeginDragHandler,
            public VornEngine::UI::IDragHandler,
            public VornEngine::UI::IEndDragHandler {
 public:
  using PointerEvent = VornEngine::Event<Tab*, VornEngine::UI::PointerEventData&>;

  // The parts a template wires; the copies of a template point at their own parts.
  struct Parts {
    VornEngine::Ref<VornEngine::UI::Image> icon;
    VornEngine::Ref<VornEngine::UI::TyxoVui> text;
    VornEngine::Ref<VornEngine::UI::Toggle> toggle;
    VornEngine::Ref<VornEngine::UI::Button> closeButton;
    VornEngine::Ref<VornEngine::UI::RectTransform> contentPart;
    VornEngine::Ref<VornEngine::UI::CanvasGroup> canvasGroup;
  };

  // ---- Events ----
  VornEngine::Event<Tab*, bool> Toggle;
  PointerEvent PointerDown;
  PointerEvent PointerUp;
  PointerEvent InitializePotentialDrag;
  PointerEvent BeginDrag;
  PointerEvent Drag;
  PointerEvent EndDrag;
  VornEngine::Event<Tab*> Closed;

  QvCommon::InterfaceRef<ITabDelegate> TabDelegate;

  Tab& operator=(const Tab& other);

  // ---- Settings ----
  void SetParts(const Parts& parts) { m_parts = parts; }
  float MaxWidth() const { return m_maxWidth; }
  void SetMaxWidth(float value) { m_maxWidth = value; }
  bool ShowOnPointerOver() const { return m_showOnPointerOver; }
  void SetShowOnPointerOver(bool value) { m_showOnPointerOver = value; }

  // ---- Header ----
  VornEngine::Sprite* Icon() const;
  // The icon image is active only while an icon is set.
  void SetIcon(VornEngine::Sprite* icon);
  std::string Text() const;
  void SetText(const std::string& text);

  // ---- Selection ----
  bool IsOn() const;
  void SetIsOn(bool value) { SetIsOn(value, true); }
  void SetIsOn(bool value, bool incrementActionCounter);
  int LastActionID() const { return m_lastActionID; }
  VornEngine::UI::ToggleGroup* ToggleGroup() const;
  void SetToggleGroup(VornEngine::UI::ToggleGroup* group);
  // The nearest region above the tab; null outside any.
  Region* ParentRegion() const;
  // The sibling index in the strip.
  int Index() const;
  void SetIndex(int index);

  // ---- Flags ----
  bool CanClose() const { return m_canClose; }
  // Also shows the close button when it may show now.
  void SetCanClose(bool value);
  bool CanDrag() const { return m_canDrag; }
  void SetCanDrag(bool value) { m_canDrag = value; }
  bool CanMaximize() const { return m_canMaximize; }
  void SetCanMaximize(bool value) { m_canMaximize = value; }
  bool IsCloseButtonVisible() const;
  void SetIsCloseButtonVisible(bool value);
  bool Closing() const { return m_closing; }

  // ---- Size and content part ----
  // The content part takes the size; the tab's own width stops at MaxWidth.
  void SetSize(VornEngine::Vector2 size);
  VornEngine::Vector2 RectSize() const;
  // Shows or hides the content part; its "Foreground" child starts below the header.
  void SetIsContentActive(bool value);

  // ---- Drag preview ----
  // The copy of this tab shown in the panel's preview layer while it is dragged; null otherwise.
  Tab* Preview() const { return m_tabPreview.Get(); }
  // Places the preview's pivot at a world point, local z 0.
  void SetPreviewPosition(const VornEngine::Vector3& worldPoint);
  // Places the preview's top-left corner at a world point, local z 0.
  void SetPreviewCorner(const VornEngine::Vector3& worldPoint);
  // The preview's content part (the drop's rectangle, hanging from the header's top-left corner) takes the size;
  // the preview's header is no wider than this tab.
  void SetPreviewContentSize(VornEngine::Vector2 size);
  bool IsPreviewContentActive() const;
  void SetIsPreviewContentActive(bool value);

  // ---- Closing ----
  // Raises Closed once, and only when someone listens.
  void Close();
  // Leaves the decision to the delegate when there is one, else closes.
  void AttemptClose();
  void OnClosing();

  // Clears the class-wide action counter; the test fixture calls it for each engine.
  static void ResetClassState() { s_actionCounter = 0; }

  // ---- Event handlers ----
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override { OnPointerDownOverride(eventData); }
  void OnPointerUp(VornEngine::UI::PointerEventData& eventData) override { PointerUp.Raise(this, eventData); }
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override { OnBeginDragOverride(eventData); }
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override { OnEndDragOverride(eventData); }

 protected:
  void OnCreate() final;
  void OnFirstFrame() final;
  void OnDestroy() final;

  virtual void OnCreateOverride() {}
  virtual void OnFirstFrameOverride() {}
  virtual void OnDestroyOverride() {}
  virtual void OnPointerDownOverride(VornEngine::UI::PointerEventData& eventData);
  virtual void OnBeginDragOverride(VornEngine::UI::PointerEventData& eventData);
  virtual void OnEndDragOverride(VornEngine::UI::PointerEventData& eventData);

 private:
  void OnToggleValueChanged(bool value);
  void UpdateCloseButton() { SetIsCloseButtonVisible(m_canClose && (!m_showOnPointerOver || m_isPointerOver)); }
  void SetAlpha(float alpha);
  void CreatePreview();

  static int s_actionCounter;

  Parts m_parts;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_rt;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_previewLayer;
  VornEngine::Ref<Tab> m_tabPreview;
  int m_lastActionID = 0;
  bool m_closing = false;
  bool m_canMaximize = true;
  bool m_showOnPointerOver = false;
  bool m_isPointerOver = false;
  bool m_canClose = true;
  bool m_canDrag = true;
  float m_maxWidth = 200.0f;
  // The layout width the template gave, taken at the first caption: wider captions widen the header from it.
  float m_templateWidth = -1.0f;
};

}  // namespace Arbelt::UIControls
