#include "ui_controls/MenuItem.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "ui_controls/Menu.h"
#include "ui_controls/MenuTouch.h"
#include "ui_controls/PointerEventDataExtensions.h"

namespace Arbelt::UIControls {

using VornEngine::Vector3;
using VornEngine::UI::PointerEventData;
using VornEngine::UI::RectTransform;

namespace {

void SetActive(VornEngine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

bool FirstTouchJustEnded(const PointerEventData& eventData) {
  return eventData.PointerId() == 0 && MenuTouch::FirstTouchJustEnded();
}

}  // namespace

MenuItem& MenuItem::operator=(const MenuItem& other) {
  UIBehaviour::operator=(other);
  m_parts = other.m_parts;
  m_submenuTemplate = other.m_submenuTemplate;
  SelectionColor = other.SelectionColor;
  TextColor = other.TextColor;
  DisabledSelectionColor = other.DisabledSelectionColor;
  DisableTextColor = other.DisableTextColor;
  return *this;
}

void MenuItem::SetSubmenuTemplate(UIControls::Menu* submenu) { m_submenuTemplate = submenu; }

// ---- Lifecycle ----

void MenuItem::OnCreate() { Raycaster(); }

void MenuItem::OnDestroy() { DestroySubmenu(); }

VornEngine::UI::GraphicRaycaster* MenuItem::Raycaster() {
  if (m_raycaster) return m_raycaster.Get();
  m_raycaster = SceneObject()->GetComponentInParent<VornEngine::UI::GraphicRaycaster>(true);
  if (!m_raycaster) {
    if (auto* canvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true)) {
      m_raycaster = canvas->SceneObject()->AddComponent<VornEngine::UI::GraphicRaycaster>();
    }
  }
  return m_raycaster.Get();
}

UIControls::Menu* MenuItem::ParentMenu() const { return SceneObject()->GetComponentInParent<UIControls::Menu>(true); }

float MenuItem::PreferredWidth() const {
  const auto* row = SceneObject()->GetComponent<RectTransform>();
  const VornEngine::UI::TyxoVui* text = m_parts.text.Get();
  if (!text) return row->Rect().width;
  const float insets = row->Rect().width - text->SceneObject()->GetComponent<RectTransform>()->Rect().width;
  // Rounded up: a caption exactly as wide as its room must not be cut by a rounding of its glyphs' advances.
  return std::ceil(text->PreferredWidth() + insets);
}

UIControls::Menu* MenuItem::Submenu() const {
  return m_submenu && !m_submenu->IsDestroyQueued() && !m_submenu->SceneObject()->IsDestroyQueued() ? m_submenu.Get()
                                                                                                    : nullptr;
}

void MenuItem::DestroySubmenu() {
  if (UIControls::Menu* submenu = Submenu()) VornEngine::Object::Destroy(submenu->SceneObject());
  m_submenu = nullptr;
}

// ---- Entry ----

void MenuItem::SetItem(std::shared_ptr<MenuItemInfo> item) {
  if (item == m_item) return;
  m_item = std::move(item);
  DataBind();
}

void MenuItem::DataBind() {
  const MenuItemInfo* entry = m_item.get();
  if (auto* icon = m_parts.icon.Get()) {
    icon->SetSprite(entry ? entry->Icon.Get() : nullptr);
    SetActive(icon->SceneObject(), entry && entry->Icon);
  }
  if (auto* text = m_parts.text.Get()) text->SetText(entry ? entry->Text : std::string());
  SetActive(m_parts.expander.Get(), entry && HasChildren());
  if (auto* onIcon = m_parts.onIcon.Get()) SetActive(onIcon->SceneObject(), entry && entry->IsOn);

  const MenuItemValidationArgs result = Validate(false);
  if (result.IsVisible) {
    if (auto* text = m_parts.text.Get()) text->SetColor(result.IsValid ? TextColor : DisableTextColor);
    if (auto* selection = m_parts.selection.Get()) {
      selection->SetColor(result.IsValid ? SelectionColor : DisabledSelectionColor);
    }
  }
  SceneObject()->SetActive(result.IsVisible);
}

MenuItemValidationArgs MenuItem::Validate(bool withChildren) const {
  MenuItemValidationArgs args(m_item ? m_item->Command : std::string(), withChildren && HasChildren());
  if (m_item) m_item->Validate.Invoke(args);
  return args;
}

// ---- Choosing ----

void MenuItem::Choose() {
  const MenuItemValidationArgs result = Validate(true);
  if (result.IsValid) {
    // Closing the chain destroys this row, so the entry is held here, not read through the row.
    const std::shared_ptr<MenuItemInfo> entry = m_item;
    UIControls::Menu* top = ParentMenu();
    while (top && top->Parent()) top = top->Parent()->ParentMenu();
    if (top) top->Close();
    if (entry) entry->Action.Invoke(entry->Command);
  } else if (HasChildren()) {
    Select(false);
  }
}

// ---- Selection ----

void MenuItem::StopPendingSteps() {
  StopRoutine(m_selectStep);
  StopRoutine(m_unselectStep);
  m_selectStep = {};
  m_unselectStep = {};
}

void MenuItem::ShowSelection(bool shown) {
  if (auto* selection = m_parts.selection.Get()) selection->SceneObject()->SetActive(shown);
}

void MenuItem::Select(bool highlightOnly) {
  if (highlightOnly) {
    ShowSelection(true);
    return;
  }
  StopPendingSteps();
  m_isPointerOver = true;
  ShowSelection(true);
  UIControls::Menu* menu = ParentMenu();
  if (menu) {
    MenuItem* previous = menu->Child();
    menu->SetChild(this);
    if (previous && previous != this) previous->DestroySubmenu();
    if (MenuItem* parentRow = menu->Parent()) {
      if (UIControls::Menu* parentMenu = parentRow->ParentMenu()) {
        parentMenu->SetChild(parentRow);
      } else {
        VornEngine::Debug::LogWarning("parentMenu is null");
      }
    }
  }
  if (SceneObject()->ActiveInHierarchy()) m_selectStep = StartRoutine(SelectStep());
}

void MenuItem::Unselect() {
  StopPendingSteps();
  ShowSelection(false);
  if (UIControls::Menu* menu = ParentMenu()) menu->SetChild(nullptr);
  if (SceneObject()->ActiveInHierarchy()) m_unselectStep = StartRoutine(UnselectStep());
}

VornEngine::Routine MenuItem::SelectStep() {
  co_yield VornEngine::WaitForSeconds{kSubmenuDelay};
  m_selectStep = {};
  if (HasChildren() && !Submenu()) OpenSubmenu();
}

VornEngine::Routine MenuItem::UnselectStep() {
  co_yield VornEngine::WaitForSeconds{kSubmenuDelay};
  m_unselectStep = {};
  if (UIControls::Menu* submenu = Submenu(); submenu && !submenu->Child()) DestroySubmenu();
}

void MenuItem::OpenSubmenu() {
  if (!m_submenuTemplate || !m_root) return;
  UIControls::Menu* submenu = VornEngine::Object::Instantiate(m_submenuTemplate.Get(), m_root.Get());
  submenu->SceneObject()->SetName("Submenu");
  submenu->SetParent(this);
  submenu->SetDepth(m_depth);
  submenu->SetItems(m_children);
  PlaceSubmenu(*submenu);
  submenu->SceneObject()->SetActive(true);
  m_submenu = submenu;
}

// Beside the row, overlapping it by 5 units, on the left when the right side has no room; resting on the root's
// bottom when it would reach below it. The submenu has its own width, from its own captions.
void MenuItem::PlaceSubmenu(UIControls::Menu& submenu) const {
  const RectTransform* root = m_root.Get();
  const RectTransform* rect = SceneObject()->GetComponent<RectTransform>();
  const VornEngine::Rect size = rect->Rect();
  const float w = size.width;
  const float submenuWidth = submenu.SceneObject()->GetComponent<RectTransform>()->Rect().width;
  const float height = size.height * static_cast<float>(submenu.ActualItemsCount());
  std::array<Vector3, 4> corners;
  rect->GetWorldCorners(corners);
  const Vector3 corner = root->InverseTransformPoint(corners[1]);
  const VornEngine::Rect bounds = root->Rect();
  const float x = corner.x + w + submenuWidth - kSubmenuOverlap > bounds.XMax() ? corner.x - submenuWidth + kSubmenuOverlap
                                                                               : corner.x + w - kSubmenuOverlap;
  const float y = corner.y - height < bounds.YMin() ? height + bounds.YMin() : corner.y;
  submenu.Transform()->SetPosition(root->TransformPoint({x, y, 0.0f}));
}

// ---- Pointer ----

void MenuItem::OnPointerEnter(PointerEventData& eventData) {
  if (PointerEventDataExtensions::IsDefaultPointerId(eventData)) Select(false);
}

void MenuItem::OnPointerClick(PointerEventData& eventData) {
  if (eventData.PointerId() == -1) Choose();
}

void MenuItem::OnPointerExit(PointerEventData& eventData) {
  if (!PointerEventDataExtensions::IsDefaultPointerId(eventData)) return;
  m_isPointerOver = false;
  if (!Submenu()) {
    if (FirstTouchJustEnded(eventData)) {  // a tap
      Choose();
      return;
    }
    StopPendingSteps();
    if (UIControls::Menu* menu = ParentMenu()) menu->SetChild(nullptr);
    ShowSelection(false);
  } else if (!IsOverSubmenu(eventData)) {
    Unselect();
  }
}

bool MenuItem::IsOverSubmenu(PointerEventData& eventData) {
  VornEngine::UI::GraphicRaycaster* raycaster = Raycaster();
  UIControls::Menu* submenu = Submenu();
  if (!raycaster || !submenu) return false;
  std::vector<VornEngine::UI::RaycastResult> hits;
  raycaster->Raycast(eventData, hits);
  for (const auto& hit : hits)
    if (hit.sceneObject && hit.sceneObject->Transform()->IsChildOf(submenu->Transform())) return true;
  return false;
}

}  // namespace Arbelt::UIControls
