/*
 * Turns pointer input on a window's header into selection, closing and dragging, and reports these
 * through events and an optional delegate. A press switches the toggle on, and the toggle's change
 * then reaches the delegate and the Toggle event. A drag makes the tab transparent and puts a copy
 * of it in the panel's preview layer; the preview methods do nothing while there is no copy.
 * OnCreate has to run before sizes mean anything, since it finds the tab's rectangle, and
 * OnFirstFrame before a drag, since it finds the layer.
 */
#include "ui_controls/Tab.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/PointerEventData.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/Region.h"

namespace Arbelt::UIControls {

using VornEngine::Delegate;
using VornEngine::Object;
using VornEngine::Vector2;
using VornEngine::UI::PointerEventData;
using VornEngine::UI::RectTransform;

// Shared by all tabs and incremented before use, so the first ID given is 1 and a LastActionID of
// 0 marks a tab that has had no counted action.
int Tab::s_actionCounter = 0;

// Takes over the wiring and the settings only. This tab's events, delegate, action ID, closing
// flag and drag preview stay as they are.
Tab& Tab::operator=(const Tab& other) {
  UIBehaviour::operator=(other);
  m_parts = other.m_parts;
  m_canMaximize = other.m_canMaximize;
  m_showOnPointerOver = other.m_showOnPointerOver;
  m_canClose = other.m_canClose;
  m_canDrag = other.m_canDrag;
  m_maxWidth = other.m_maxWidth;
  m_templateWidth = other.m_templateWidth;
  return *this;
}

void Tab::OnCreate() {
  // Comes first because SetIsContentActive below needs the rectangle to measure the header.
  m_rt = SceneObject()->GetComponent<RectTransform>();
  if (auto* toggle = m_parts.toggle.Get()) {
    toggle->OnValueChanged().AddListener(Delegate<void(bool)>::Bind(this, &Tab::OnToggleValueChanged));
    // The toggle takes no input of its own: OnPointerDownOverride switches it, so a press also
    // gets its action ID.
    toggle->SetInteractable(false);
  }
  if (auto* button = m_parts.closeButton.Get()) {
    button->OnClick().AddListener(Delegate<void()>::Bind(this, &Tab::AttemptClose));
  }
  UpdateCloseButton();
  SetIsContentActive(false);
  OnCreateOverride();
}

// The panel's preview layer, found once the tab sits in the panel.
void Tab::OnFirstFrame() {
  if (auto* root = SceneObject()->GetComponentInParent<DockPanel>(true)) m_previewLayer = root->Preview();
  OnFirstFrameOverride();
}

void Tab::OnDestroy() {
  // The copy sits under the preview layer, not under this tab, so it has to be destroyed
  // separately.
  if (m_tabPreview) Object::Destroy(m_tabPreview->SceneObject());
  if (auto* toggle = m_parts.toggle.Get()) {
    // The delegate is built again from the same object and method as in OnCreate, which is how the
    // listener is identified.
    toggle->OnValueChanged().RemoveListener(Delegate<void(bool)>::Bind(this, &Tab::OnToggleValueChanged));
  }
  if (auto* button = m_parts.closeButton.Get()) {
    button->OnClick().RemoveListener(Delegate<void()>::Bind(this, &Tab::AttemptClose));
  }
  OnDestroyOverride();
}

// ---- Header ----

VornEngine::Sprite* Tab::Icon() const { return m_parts.icon ? m_parts.icon->Sprite() : nullptr; }

void Tab::SetIcon(VornEngine::Sprite* icon) {
  if (!m_parts.icon) return;
  m_parts.icon->SetSprite(icon);
  m_parts.icon->SceneObject()->SetActive(icon != nullptr);
}

std::string Tab::Text() const { return m_parts.text ? m_parts.text->Text() : std::string(); }

void Tab::SetText(const std::string& text) {
  VornEngine::UI::TyxoVui* label = m_parts.text.Get();
  if (!label) return;
  label->SetText(text);
  // The header keeps its template's width, and widens for a caption that would not fit, up to its maximum: a fixed
  // width cut "CustomExample" short.
  auto* element = SceneObject()->GetComponent<VornEngine::UI::LayoutElement>();
  auto* rect = dynamic_cast<RectTransform*>(label->Transform());
  if (!element || !rect) return;
  // A negative value means "not taken yet". The width is read once, before the line below
  // overwrites it; read again later, a long caption's width would become the new minimum.
  if (m_templateWidth < 0) m_templateWidth = element->PreferredWidth();
  // The right offset is negative for an inset, so the difference adds both sides: offsets 30 and
  // -25 give 55. A caption 80 wide then asks for 135, which stands between a template width of 100
  // and a maximum of 200.
  const float insets = rect->OffsetMin().x - rect->OffsetMax().x;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires; a template wider than m_maxWidth keeps its width.
  element->SetPreferredWidth(
      std::clamp(label->PreferredWidth() + insets, m_templateWidth, std::max(m_templateWidth, m_maxWidth)));
}

// ---- Selection ----

bool Tab::IsOn() const { return m_parts.toggle && m_parts.toggle->IsOn(); }

void Tab::SetIsOn(bool value, bool incrementActionCounter) {
  // The ID is taken before the toggle changes, so a handler that runs on the change already reads
  // the new one. The increment depends on the flag alone, not on value.
  if (incrementActionCounter) m_lastActionID = ++s_actionCounter;
  if (m_parts.toggle) m_parts.toggle->SetIsOn(value);
}

VornEngine::UI::ToggleGroup* Tab::ToggleGroup() const { return m_parts.toggle ? m_parts.toggle->Group() : nullptr; }

void Tab::SetToggleGroup(VornEngine::UI::ToggleGroup* group) {
  if (m_parts.toggle) m_parts.toggle->SetGroup(group);
}

Region* Tab::ParentRegion() const { return SceneObject()->GetComponentInParent<Region>(true); }

int Tab::Index() const { return Transform()->GetSiblingIndex(); }

void Tab::SetIndex(int index) { Transform()->SetSiblingIndex(index); }

void Tab::OnToggleValueChanged(bool value) {
  // The delegate hears of the change before the subscribers do.
  if (ITabDelegate* owner = TabDelegate.Get()) owner->OnTabVisible(*this, value);
  Toggle.Raise(this, value);
}

// ---- Flags ----

void Tab::SetCanClose(bool value) {
  m_canClose = value;
  UpdateCloseButton();
}

bool Tab::IsCloseButtonVisible() const {
  return m_parts.closeButton && m_parts.closeButton->SceneObject()->ActiveSelf();
}

void Tab::SetIsCloseButtonVisible(bool value) {
  // Asking for the button is not enough: a tab that cannot close keeps it hidden whatever the
  // value.
  if (m_parts.closeButton) m_parts.closeButton->SceneObject()->SetActive(value && m_canClose);
}

// ---- Size and content part ----

// The tab first: the content part may be sized relative to it.
void Tab::SetSize(Vector2 size) {
  if (m_rt) m_rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, std::min(size.x, m_maxWidth));
  if (auto* part = m_parts.contentPart.Get()) {
    part->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    part->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
  }
}

// Zero until OnCreate has found the rectangle.
Vector2 Tab::RectSize() const { return m_rt ? m_rt->Rect().Size() : Vector2{}; }

void Tab::SetIsContentActive(bool value) {
  RectTransform* part = m_parts.contentPart.Get();
  if (!part) return;
  part->SceneObject()->SetActive(value);
  if (auto* foreground = dynamic_cast<RectTransform*>(part->Find("Foreground")); foreground && m_rt) {
    const float header = std::max(VornEngine::UI::LayoutUtility::GetMinHeight(*m_rt),
                                  VornEngine::UI::LayoutUtility::GetPreferredHeight(*m_rt));
    // A header 30 high puts the foreground's top at -30 from its anchor. The larger of the minimum
    // and preferred heights is used, and the horizontal offset is kept.
    foreground->SetOffsetMax({foreground->OffsetMax().x, -header});
  }
}

// ---- Closing ----

void Tab::Close() {
  // Without subscribers the flag stays clear, so a later call can still close the tab once someone
  // listens.
  if (m_closing || !Closed.HasSubscribers()) return;
  // Set before the event, so a handler that calls Close again returns at once instead of raising
  // Closed a second time.
  m_closing = true;
  Closed.Raise(this);
}

// With a delegate this method never closes the tab itself: the delegate has to call Close. Once
// closing has begun, it is not asked again.
void Tab::AttemptClose() {
  if (ITabDelegate* owner = TabDelegate.Get()) {
    if (!m_closing) owner->OnTabAttemptClose(*this);
    return;
  }
  Close();
}

void Tab::OnClosing() {
  if (ITabDelegate* owner = TabDelegate.Get()) owner->OnTabClosing(*this);
}

// ---- Pointer ----

void Tab::OnPointerDownOverride(PointerEventData& eventData) {
  // The ID and the switch come before the event, so PointerDown subscribers find the tab already
  // selected. An override that skips this method has to do all three steps itself.
  m_lastActionID = ++s_actionCounter;
  if (m_parts.toggle) m_parts.toggle->SetIsOn(true);
  PointerDown.Raise(this, eventData);
}

void Tab::OnPointerEnter(PointerEventData& eventData) {
  // A pointer that is dragging something across the strip does not count as hovering, so close
  // buttons do not appear under it.
  if (eventData.Dragging()) return;
  m_isPointerOver = true;
  if (m_showOnPointerOver && m_canClose) SetIsCloseButtonVisible(true);
}

void Tab::OnPointerExit(PointerEventData&) {
  m_isPointerOver = false;
  if (m_showOnPointerOver) SetIsCloseButtonVisible(false);
}

void Tab::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (m_canDrag) InitializePotentialDrag.Raise(this, eventData);
}

void Tab::OnBeginDragOverride(PointerEventData& eventData) {
  if (!m_canDrag) return;
  // The copy is made before the event, so BeginDrag subscribers can already place it through the
  // preview methods. The tab itself only turns transparent; its object stays active.
  CreatePreview();
  SetAlpha(0.0f);
  BeginDrag.Raise(this, eventData);
}

// The copy is made outside the strip's group, so that switching it on leaves this tab on.
void Tab::CreatePreview() {
  // At most one preview exists at a time, and without a layer the drag goes on with none.
  if (m_tabPreview || !m_previewLayer) return;
  VornEngine::UI::ToggleGroup* group = ToggleGroup();
  SetToggleGroup(nullptr);
  Tab* preview = Object::Instantiate(this, m_previewLayer.Get());
  // The group goes back at once, so this tab is outside it only while it is being copied.
  SetToggleGroup(group);
  preview->SceneObject()->SetName(SceneObject()->Name() + " Preview");
  // Passing false gives the copy no action ID, so it cannot pass for the tab selected last.
  preview->SetIsOn(true, false);
  preview->SetIcon(Icon());
  preview->SetText(Text());
  preview->SetIsCloseButtonVisible(IsCloseButtonVisible());
  if (preview->m_rt && m_rt) {
    // The copy has another parent, so its size and position are set explicitly to lie exactly over
    // this tab.
    preview->m_rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, RectSize().x);
    preview->m_rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, RectSize().y);
    preview->m_rt->SetPosition(m_rt->Position());
  }
  preview->SetAlpha(1.0f);
  // The preview follows the pointer: rays pass through it to the regions below.
  if (preview->m_parts.canvasGroup) preview->m_parts.canvasGroup->SetBlocksRaycasts(false);
  m_tabPreview = preview;
}

void Tab::SetPreviewPosition(const VornEngine::Vector3& worldPoint) {
  if (!m_tabPreview) return;
  VornEngine::Transform* preview = m_tabPreview->Transform();
  // The world position goes first, because the local z to be flattened follows from it and the
  // layer's transform.
  preview->SetPosition(worldPoint);
  VornEngine::Vector3 local = preview->LocalPosition();
  local.z = 0.0f;
  preview->SetLocalPosition(local);
}

void Tab::SetPreviewCorner(const VornEngine::Vector3& worldPoint) {
  if (!m_tabPreview || !m_tabPreview->m_rt) return;
  RectTransform* preview = m_tabPreview->m_rt.Get();
  // The rectangle is measured from the pivot: its top-left corner lies at (x, yMax) of it.
  const VornEngine::Rect rect = preview->Rect();
  const VornEngine::Vector3 corner = preview->Parent()->InverseTransformPoint(worldPoint);
  // Subtracting the corner's own offset gives the pivot. For a corner at (100, 50) and a rectangle
  // with x -40, y -10 and height 30, the pivot goes to (140, 30).
  preview->SetLocalPosition({corner.x - rect.x, corner.y - (rect.y + rect.height), 0.0f});
}

void Tab::SetPreviewContentSize(Vector2 size) {
  if (!m_tabPreview) return;
  // The limit has to be set before SetSize, which cuts the header's width to it.
  m_tabPreview->SetMaxWidth(RectSize().x);
  m_tabPreview->SetSize(size);
}

bool Tab::IsPreviewContentActive() const {
  RectTransform* part = m_tabPreview ? m_tabPreview->m_parts.contentPart.Get() : nullptr;
  return part && part->SceneObject()->ActiveSelf();
}

void Tab::SetIsPreviewContentActive(bool value) {
  if (m_tabPreview) m_tabPreview->SetIsContentActive(value);
}

void Tab::OnDrag(PointerEventData& eventData) {
  if (m_canDrag) Drag.Raise(this, eventData);
}

void Tab::OnEndDragOverride(PointerEventData& eventData) {
  if (!m_canDrag) return;
  SetAlpha(1.0f);
  // Subscribers run while the preview still exists, so they can read where it was dropped; it is
  // destroyed only afterwards.
  EndDrag.Raise(this, eventData);
  if (m_tabPreview) Object::Destroy(m_tabPreview->SceneObject());
  m_tabPreview = nullptr;
}

void Tab::SetAlpha(float alpha) {
  if (m_parts.canvasGroup) m_parts.canvasGroup->SetAlpha(alpha);
}

}  // namespace Arbelt::UIControls
