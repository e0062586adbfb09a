/*
 * Runs one drop-down per toggle through a chain of callbacks. Turning the toggle on creates the
 * window, stores it in m_window, binds it and subscribes to size changes of its content; the first
 * pass with a positive height ends that subscription and starts a short countdown in OnUpdate that
 * reveals the content. The window's end arrives either from the window manager, through
 * OnWindowDestroyed, or from OnDisable, which destroys the window itself. Both paths clear
 * m_window and switch the toggle off without raising its change event.
 */
#include "phone_layout/MobileContextPanelToggle.h"

#include "core/IOC.h"
#include "core/Tapwell.h"
#include "phone_layout/PhoneWindowFit.h"
#include "platform/binding/Template.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/Region.h"

namespace Arbelt::DaRevadi {

namespace {

// The drop-down's first binding template, inactive ones included.
::Binding::Template* FirstTemplate(VornEngine::Transform* window) {
  return window->SceneObject()->GetComponentInChildren<::Binding::Template>(true);
}

}  // namespace

// The target's open window, subscriptions and counters are left alone, so copying does not make it
// drive the other object's drop-down.
MobileContextPanelToggle& MobileContextPanelToggle::operator=(const MobileContextPanelToggle& other) {
  ScriptBehaviour::operator=(other);
  m_toggle = other.m_toggle;
  m_windowName = other.m_windowName;
  m_regionMinHeight = other.m_regionMinHeight;
  m_contentPadding = other.m_contentPadding;
  return *this;
}

void MobileContextPanelToggle::OnCreate() {
  if (!m_toggle) m_toggle = SceneObject()->GetComponent<VornEngine::UI::Toggle>();
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get())
    toggle->OnValueChanged().AddListener(
        VornEngine::Delegate<void(bool)>::Bind(this, &MobileContextPanelToggle::OnValueChanged));
  m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(QvCommon::IOC::Resolve<QvCommon::IWindowManager>());
}

void MobileContextPanelToggle::OnValueChanged(bool isOn) {
  if (!isOn) {
    // The drop-down closes by itself (a press outside it); the toggle only stops listening.
    m_windowDestroyed = {};
    // m_window is kept here, so OnDisable can still destroy a drop-down that has not closed yet.
    return;
  }
  QvCommon::IWindowManager* wm = m_wm.Get();
  VornEngine::UI::Toggle* toggle = m_toggle.Get();
  if (!wm || !toggle) return;
  VornEngine::Transform* window = wm->CreateDropdown(
      m_windowName, static_cast<VornEngine::UI::RectTransform*>(toggle->Transform()), true, 10.0f, 10.0f);
  if (!window) return;
  FitFloatingWindowToLayer(window);
  // Stored before the two calls below, which take the window from this field;
  // FitRegionToContentSize uses it without a null check.
  m_window = window;
  InitWindow();
  FitRegionToContentSize();
  m_windowDestroyed = wm->WindowDestroyed().Subscribe(
      [this](VornEngine::Transform* destroyed) { OnWindowDestroyed(destroyed); });
}

// Passes the view model of this object's own template to the template inside the window. When
// either template is missing the window stays as it was created.
void MobileContextPanelToggle::InitWindow() {
  auto* own = SceneObject()->GetComponent<::Binding::Template>();
  ::Binding::Template* target = FirstTemplate(m_window.Get());
  if (!own || !target) return;
  target->InitChildBindings(own->ViewModel());
  // Activated only after its bindings have their view model, so the content does not become active
  // unbound.
  target->SceneObject()->SetActive(true);
}

// Hides the content, then sizes the region from the content's height whenever the listener reports
// a change. Each early return comes before the hiding, so a window that is not fitted stays
// visible at its own size.
void MobileContextPanelToggle::FitRegionToContentSize() {
  VornEngine::Transform* window = m_window.Get();
  auto* fitter = window->SceneObject()->GetComponentInChildren<VornEngine::UI::ContentSizeFitter>(true);
  // Only a fitter set to the preferred size makes the content's height follow what is in it; with
  // another mode the measured height would say nothing about the content.
  if (!fitter || fitter->VerticalFit() != VornEngine::UI::ContentSizeFitter::FitMode::PreferredSize) return;
  UIControls::Region* region = UIControls::Region::FindRegion(window);
  if (!region) return;
  // Hidden until sized, so the drop-down never shows at its template's size first.
  if (auto* scroll = window->SceneObject()->GetComponentInChildren<VornEngine::UI::ScrollRect>(true)) {
    if (auto* group = scroll->SceneObject()->GetComponent<VornEngine::UI::CanvasGroup>()) {
      group->SetAlpha(0);
      m_scrollGroup = group;
    }
  }
  auto* listener = fitter->SceneObject()->GetComponent<UIControls::RectTransformChangeListener>();
  if (!listener) listener = fitter->SceneObject()->AddComponent<UIControls::RectTransformChangeListener>();
  m_contentListener = listener;
  // The handler runs later, when region or content may be gone, so it captures references it can
  // test instead of raw pointers.
  VornEngine::Ref<UIControls::Region> regionRef(region);
  VornEngine::Ref<VornEngine::UI::RectTransform> contentRef(static_cast<VornEngine::UI::RectTransform*>(fitter->Transform()));
  m_contentChanged = listener->RectTransformChanged.Subscribe([this, regionRef, contentRef] {
    UIControls::Region* fitted = regionRef.Get();
    VornEngine::UI::RectTransform* content = contentRef.Get();
    VornEngine::UI::Toggle* toggle = m_toggle.Get();
    // Sizing the region may resize the content again (a content that follows its region): one pass at a time.
    if (!fitted || !content || !m_window || m_fitting) return;
    m_fitting = true;
    const float height = content->Rect().height;
    // A drop-down's size is that of its region's own rectangle, which the dock panel places.
    VornEngine::UI::RectTransform* regionRect = fitted->GetDragRegion();
    // The width is kept and only the height follows the content: a content 200 high with the
    // default padding of 8 gives a region 208 high.
    regionRect->SetSizeDelta({regionRect->SizeDelta().x, height + m_contentPadding});
    fitted->SetMinHeight(m_regionMinHeight);
    if (UIControls::DockPanel* root = fitted->Root(); root && toggle)
      root->RefreshDropdownRegion(m_window.Get(), static_cast<VornEngine::UI::RectTransform*>(toggle->Transform()));
    m_fitting = false;
    // A height of zero means the content has no layout yet. The subscription stays, and a later
    // change runs the pass again.
    if (height <= 0) return;
    m_contentChanged = {};
    // Counted down by OnUpdate: the first update leaves 1, the second reaches 0 and shows the
    // content.
    if (m_scrollGroup) m_revealIn = 2;
  });
}

void MobileContextPanelToggle::OnUpdate() {
  if (m_revealIn > 0 && --m_revealIn == 0) {
    // The group may have been destroyed with its window during the countdown, hence the check.
    if (VornEngine::UI::CanvasGroup* group = m_scrollGroup.Get()) group->SetAlpha(1);
    m_scrollGroup = nullptr;
  }
}

void MobileContextPanelToggle::OnLateUpdate() {
  // After the frame's clicks, so the release that ends the wait is not taken as a tap on the toggle.
  if (m_awaitingRelease && QvCommon::Tapwell::GetMouseButtonUp(0)) {
    m_awaitingRelease = false;
    if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) toggle->SetInteractable(true);
  }
}

void MobileContextPanelToggle::OnWindowDestroyed(VornEngine::Transform* window) {
  // Other windows are ignored; only the end of this toggle's own drop-down may switch it off.
  if (!window || window != m_window.Get()) return;
  m_window = nullptr;
  m_contentChanged = {};
  TurnOff(false);
  // A press that closed the drop-down on the toggle itself must not reopen it on its release.
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) {
    if (toggle->IsActiveAndEnabled() && QvCommon::Tapwell::GetMouseButtonDown(0))
      m_awaitingRelease = true;
    else
      toggle->SetInteractable(true);
  }
  // Released here because TurnOff raises no change event, so the off branch of OnValueChanged does
  // not do it.
  m_windowDestroyed = {};
}

void MobileContextPanelToggle::TurnOff(bool interactable) {
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get()) {
    // With a notification, OnValueChanged would run in the middle of the callers' own clean-up.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetInteractable(interactable);
  }
}

void MobileContextPanelToggle::OnDisable() {
  m_awaitingRelease = false;
  if (!m_window) return;
  // Disconnected before DestroyWindow, so OnWindowDestroyed does not answer a closing that this
  // method handles itself.
  m_windowDestroyed = {};
  m_contentChanged = {};
  if (QvCommon::IWindowManager* wm = m_wm.Get()) wm->DestroyWindow(m_window.Get());
  m_window = nullptr;
  TurnOff(true);
}

void MobileContextPanelToggle::OnDestroy() {
  // The delegate is built from the same object and method as in OnCreate, which is how the
  // listener to remove is identified.
  if (VornEngine::UI::Toggle* toggle = m_toggle.Get())
    toggle->OnValueChanged().RemoveListener(
        VornEngine::Delegate<void(bool)>::Bind(this, &MobileContextPanelToggle::OnValueChanged));
  m_toggle = nullptr;
  m_windowDestroyed = {};
  m_contentChanged = {};
  m_window = nullptr;
  m_wm = nullptr;
}

}  // namespace Arbelt::DaRevadi
