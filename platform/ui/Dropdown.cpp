/*
 * Keeps a list of options with one chosen index, shows the choice in a caption and opens a pop-up
 * list to change it. Show copies the template, makes a row per option from the item inside it,
 * fits and places the list, and puts a full-screen blocker beneath it. A pressed row goes through
 * OnSelectItem to the value and then to Hide, while a press on the blocker goes to Hide alone.
 * Close tears down what Show stored, and also runs when the control is disabled. Clamped keeps the
 * index within the options, which RefreshShownValue relies on when it indexes them.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/Vesk_Text.h"

namespace VornEngine::UI {
namespace {

// Sibling indices from root down to object; empty when object is not under root.
std::vector<int> PathBelow(const VornEngine::Transform& root, const VornEngine::Transform& object) {
  // Collected from the object upwards and then reversed: child 0 of the root's child 2 is gathered
  // as 0, 2 and returned as 2, 0. The path is also empty when object is root itself, so a caller
  // has to rule out outside objects first.
  std::vector<int> path;
  for (const VornEngine::Transform* t = &object; t != &root; t = t->Parent()) {
    if (!t->Parent()) return {};
    path.push_back(t->GetSiblingIndex());
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// The component in copy that stands where original stands in originalRoot; null when original lies elsewhere.
template <class T>
T* Counterpart(const T* original, const VornEngine::SceneObject& originalRoot, const VornEngine::SceneObject& copy) {
  if (!original) return nullptr;
  const VornEngine::Transform* originalTransform = original->SceneObject()->Transform();
  if (!originalTransform->IsChildOf(originalRoot.Transform())) return nullptr;
  VornEngine::Transform* t = copy.Transform();
  for (int index : PathBelow(*originalRoot.Transform(), *originalTransform)) {
    // A copy whose children differ from the original's gives null here instead of an index out of
    // range.
    if (index >= t->ChildCount()) return nullptr;
    t = t->GetChild(index);
  }
  return t->SceneObject()->template GetComponent<T>();
}

template <class T>
T* Ensure(VornEngine::SceneObject& object) {
  if (T* existing = object.GetComponent<T>()) return existing;
  return object.AddComponent<T>();
}

RectTransform* RectOf(const VornEngine::SceneObject& object) {
  return dynamic_cast<RectTransform*>(object.Transform());
}

// Mirrors the list's vertical placement around its anchors: below the control becomes above it.
void FlipVertically(RectTransform& rect) {
  // All values are read before any is written, because the new maximum needs the old minimum. A
  // list hanging from the lower edge, with anchors at y 0, pivot y 1 and position y 2, ends with
  // anchors at 1, pivot 0 and position -2.
  const Vector2 anchorMin = rect.AnchorMin();
  const Vector2 anchorMax = rect.AnchorMax();
  const Vector2 pivot = rect.Pivot();
  const Vector2 position = rect.AnchoredPosition();
  rect.SetAnchorMin({anchorMin.x, 1 - anchorMax.y});
  rect.SetAnchorMax({anchorMax.x, 1 - anchorMin.y});
  rect.SetPivot({pivot.x, 1 - pivot.y});
  rect.SetAnchoredPosition({position.x, -position.y});
}

// The vertical extent of a rectangle's world corners.
std::pair<float, float> WorldYRange(const RectTransform& rect) {
  // Taking the extremes of all four corners keeps the range right for a rotated or mirrored
  // rectangle, where the first corner need not be the lowest.
  std::array<Vector3, 4> corners;
  rect.GetWorldCorners(corners);
  float low = corners[0].y, high = corners[0].y;
  for (const Vector3& c : corners) {
    low = std::min(low, c.y);
    high = std::max(high, c.y);
  }
  return {low, high};
}

Routine FadeIn(Ref<CanvasGroup> group, float seconds) {
  float elapsed = 0;
  while (group && elapsed < seconds) {
    co_yield nullptr;
    elapsed += Time::FrameDuration();
    // The group is looked up again after the wait, since the list may have been destroyed
    // meanwhile. With 0.3 seconds in all, 0.15 elapsed gives an alpha of 0.5; the min stops a long
    // last frame from passing 1.
    if (CanvasGroup* g = group.Get()) g->SetAlpha(std::min(1.0f, elapsed / seconds));
  }
}

}  // namespace

// ---- Parts ----

template <class TextType>
void BasicDropdown<TextType>::SetCaptionText(TextType* text) {
  m_CaptionText = text;
  RefreshShownValue();
}

template <class TextType>
void BasicDropdown<TextType>::SetCaptionImage(UI::Image* image) {
  m_CaptionImage = image;
  RefreshShownValue();
}

// ---- Options ----

template <class TextType>
void BasicDropdown<TextType>::SetOptions(std::vector<OptionData> options) {
  m_Options = std::move(options);
  // A shorter list can leave the index past its end: index 4 with three new options becomes 2.
  // This happens without raising the change event.
  m_Value = Clamped(m_Value);
  RefreshShownValue();
}

template <class TextType>
void BasicDropdown<TextType>::ClearOptions() {
  m_Options.clear();
  m_Value = 0;
  RefreshShownValue();
}

template <class TextType>
void BasicDropdown<TextType>::AddOptions(const std::vector<OptionData>& options) {
  // Appending leaves the index alone. After ClearOptions it is 0, so the first option added
  // becomes the shown one.
  m_Options.insert(m_Options.end(), options.begin(), options.end());
  RefreshShownValue();
}

template <class TextType>
void BasicDropdown<TextType>::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) m_Options.emplace_back(text);
  RefreshShownValue();
}

template <class TextType>
void BasicDropdown<TextType>::AddOptions(const std::vector<VornEngine::Sprite*>& images) {
  for (VornEngine::Sprite* image : images) m_Options.emplace_back(image);
  RefreshShownValue();
}

// ---- Value ----

template <class TextType>
int BasicDropdown<TextType>::Clamped(int value) const {
  // Handled apart because std::clamp needs its upper bound not to be below the lower one, and an
  // empty list would give -1.
  if (m_Options.empty()) return 0;
  return std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
}

template <class TextType>
void BasicDropdown<TextType>::Set(int value, bool sendCallback) {
  const int clamped = Clamped(value);
  if (clamped == m_Value) return;
  // The index is stored and the caption refreshed before the event, so listeners find the control
  // already up to date. They receive the clamped index: with three options, a request for 7
  // reports 2.
  m_Value = clamped;
  RefreshShownValue();
  if (sendCallback) m_OnValueChanged.Invoke(m_Value);
}

template <class TextType>
void BasicDropdown<TextType>::RefreshShownValue() {
  // With no options a blank one is shown, which clears the caption text and switches the image
  // off.
  const OptionData shown = m_Options.empty() ? OptionData() : m_Options[static_cast<std::size_t>(m_Value)];
  if (TextType* caption = m_CaptionText.Get()) caption->SetText(shown.Text());
  if (UI::Image* image = m_CaptionImage.Get()) {
    image->SetSprite(shown.Image());
    image->SetEnabled(shown.Image() != nullptr);
  }
}

// ---- List ----

template <class TextType>
void BasicDropdown<TextType>::Show() {
  if (!IsActive() || !IsInteractable() || IsExpanded()) return;
  Canvas* canvas = Canvas::FindFor(*SceneObject());
  RectTransform* templateRect = m_Template.Get();
  if (!canvas || !templateRect) {
    Debug::LogError(fmt::format("The drop-down '{}' cannot open: it needs {}.", SceneObject()->Name(),
                                canvas ? "a template" : "a canvas above it"));
    return;
  }
  VornEngine::SceneObject& source = *templateRect->SceneObject();
  const Toggle* sourceItem = source.GetComponentInChildren<Toggle>(true);
  // The item must lie below the root because its parent becomes the container of the rows; this
  // test is also what makes the unchecked cast of content further down valid.
  if (!sourceItem || sourceItem->SceneObject() == &source ||
      !dynamic_cast<const RectTransform*>(sourceItem->Transform()->Parent())) {
    Debug::LogError(fmt::format("The drop-down template '{}' is not valid: it needs an item with a Toggle below its "
                                "root, inside the list's content.",
                                source.Name()));
    return;
  }

  VornEngine::SceneObject* list = Object::Instantiate(&source, Transform(), false);
  // The copy keeps the template's local position, made against no parent: placed against the control's edges again, it
  // opens at the control's lower edge rather than half the control's height higher, over its caption.
  RectOf(*list)->SetAnchoredPosition(templateRect->AnchoredPosition());
  list->SetName("Dropdown List");
  // The copy may carry over an inactive state from the template, so it is switched on explicitly.
  list->SetActive(true);
  auto* listCanvas = Ensure<Canvas>(*list);
  listCanvas->SetOverrideSorting(true);
  listCanvas->SetSortingOrder(kListSortingOrder);
  Ensure<GraphicRaycaster>(*list);
  auto* group = Ensure<CanvasGroup>(*list);

  // The item in the copy is the pattern of every row; it goes once the rows are made.
  VornEngine::SceneObject* item = Counterpart(sourceItem, source, *list)->SceneObject();
  RectTransform* itemRect = RectOf(*item);
  auto* content = static_cast<RectTransform*>(itemRect->Parent());
  // Size and position are read while the item still exists; the rows are laid out from them.
  const float itemHeight = itemRect->Rect().height;
  const Vector2 firstPosition = itemRect->AnchoredPosition();
  const TextType* sourceText = m_ItemText.Get();
  const UI::Image* sourceImage = m_ItemImage.Get();

  m_Items.clear();
  // The listeners hold this reference instead of a bare pointer, so a late press on a destroyed
  // control does nothing.
  const Ref<BasicDropdown> self(this);
  for (int i = 0; i < static_cast<int>(m_Options.size()); ++i) {
    const OptionData& option = m_Options[static_cast<std::size_t>(i)];
    VornEngine::SceneObject* row = Object::Instantiate(item, content, false);
    row->SetName(fmt::format("Item {}: {}", i, option.Text()));
    row->SetActive(true);
    // Rows stack downwards from the item's own place: with a height of 20 and a first y of -10,
    // row 2 sits at -50.
    RectOf(*row)->SetAnchoredPosition({firstPosition.x, firstPosition.y - itemHeight * static_cast<float>(i)});
    // The row is a copy of the item, so its parts are found by their path below the template's item.
    if (TextType* text = Counterpart(sourceText, *sourceItem->SceneObject(), *row)) text->SetText(option.Text());
    if (UI::Image* image = Counterpart(sourceImage, *sourceItem->SceneObject(), *row)) {
      image->SetSprite(option.Image());
      image->SetEnabled(option.Image() != nullptr);
    }
    Toggle* toggle = row->GetComponent<Toggle>();
    // Set silently, so that marking the current row is not taken for a choice that would close the
    // list.
    toggle->SetIsOnWithoutNotify(i == m_Value);
    // The new state is ignored, since switching a row on or off both count as choosing it.
    toggle->OnValueChanged().AddListener(Toggle::ToggleEvent::Listener::FromLambda(
        [self, i, rowToggle = Ref<Toggle>(toggle)](bool) {
          if (self && rowToggle) self->OnSelectItem(i, *rowToggle);
        }));
    m_Items.emplace_back(toggle);
  }
  // Destroyed at once so that the pattern does not linger among the finished rows.
  Object::DestroyImmediate(item);

  // The content grows by a row per option past the first; a list taller than its rows shrinks to them.
  const int rows = static_cast<int>(m_Options.size());
  // The content already has room for one item. A height of 28 with rows of 20 becomes 108 for five
  // options, and 8 for none; the max keeps it from going negative.
  const float contentHeight = std::max(0.0f, content->Rect().height + itemHeight * static_cast<float>(rows - 1));
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, contentHeight);
  RectTransform* listRect = RectOf(*list);
  if (auto* viewport = dynamic_cast<RectTransform*>(content->Parent())) {
    const float extra = viewport->Rect().height - contentHeight;
    // A viewport of 150 over content of 108 leaves 42 to spare, which is taken off the list.
    // Taller content leaves the list's height as it is.
    if (extra > 0) listRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, listRect->Rect().height - extra);
  }
  // A list that would leave the root canvas opens on the other side of the control.
  if (const RectTransform* root = RectOf(*canvas->RootCanvas()->SceneObject())) {
    // Compared only after the resizing above, since the final height decides whether the list
    // fits.
    const auto [rootLow, rootHigh] = WorldYRange(*root);
    const auto [listLow, listHigh] = WorldYRange(*listRect);
    if (listLow < rootLow || listHigh > rootHigh) FlipVertically(*listRect);
  }

  // The blocker catches every press outside the list, one step below it.
  VornEngine::SceneObject* blocker = VornEngine::SceneObject::Create("Blocker");
  auto* blockerRect = blocker->AddComponent<RectTransform>();
  blockerRect->SetParent(canvas->RootCanvas()->Transform(), false);
  // Anchors at opposite corners with no size delta stretch the blocker over the whole root canvas.
  blockerRect->SetAnchorMin({0, 0});
  blockerRect->SetAnchorMax({1, 1});
  blockerRect->SetSizeDelta({0, 0});
  blockerRect->SetAnchoredPosition({0, 0});
  auto* blockerCanvas = blocker->AddComponent<Canvas>();
  blockerCanvas->SetOverrideSorting(true);
  // The blocker shares the list's sorting layer, because the order one lower only places it
  // directly beneath the list within the same layer.
  blockerCanvas->SetSortingLayerID(listCanvas->SortingLayerID());
  blockerCanvas->SetSortingOrder(listCanvas->SortingOrder() - 1);
  blocker->AddComponent<GraphicRaycaster>();
  // Fully transparent, yet still a graphic for the raycaster to hit.
  blocker->AddComponent<UI::Image>()->SetColor(Color(0, 0, 0, 0));
  blocker->AddComponent<Button>()->OnClick().AddListener(Button::ButtonClickedEvent::Listener::FromLambda([self] {
    if (self) self->Hide();
  }));

  m_List = list;
  m_Blocker = blocker;
  // A fade left from an earlier opening must not run beside the new one.
  StopRoutine(m_Fade);
  if (m_AlphaFadeSpeed > 0) {
    group->SetAlpha(0);
    m_Fade = StartRoutine(FadeIn(Ref<CanvasGroup>(group), m_AlphaFadeSpeed));
  } else {
    group->SetAlpha(1);
  }
  // Without options there are no rows, and the comparison 0 < 0 skips the selection.
  if (Clamped(m_Value) < static_cast<int>(m_Items.size())) m_Items[static_cast<std::size_t>(m_Value)]->Select();
}

template <class TextType>
void BasicDropdown<TextType>::Close() {
  // Works with nothing open as well, because both references are checked; OnDisable depends on
  // that.
  StopRoutine(m_Fade);
  if (VornEngine::SceneObject* list = m_List.Get()) Object::Destroy(list);
  if (VornEngine::SceneObject* blocker = m_Blocker.Get()) Object::Destroy(blocker);
  m_List = nullptr;
  m_Blocker = nullptr;
  m_Items.clear();
}

template <class TextType>
void BasicDropdown<TextType>::Hide() {
  if (!IsExpanded()) return;
  Close();
  // The selection may sit on a row that is going away, so it returns to the control, unless that
  // is inactive.
  if (IsActive()) Select();
}

template <class TextType>
void BasicDropdown<TextType>::OnSelectItem(int index, Toggle& toggle) {
  // A press on the current row switches its toggle off; the row stays the chosen one.
  if (!toggle.IsOn()) toggle.SetIsOnWithoutNotify(true);
  SetValue(index);
  Hide();
}

// ---- Event handlers ----

template <class TextType>
void BasicDropdown<TextType>::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  Show();
}

template <class TextType>
void BasicDropdown<TextType>::OnSubmit(BaseEventData&) {
  Show();
}

template <class TextType>
void BasicDropdown<TextType>::OnCancel(BaseEventData&) {
  Hide();
}

template <class TextType>
void BasicDropdown<TextType>::OnDisable() {
  // Calls Close rather than Hide, as a control being disabled should not select itself again.
  Close();
  Selectable::OnDisable();
}

// The member bodies live in this source file, so a further text type needs its own instantiation
// here to link.
template class BasicDropdown<Text>;
template class BasicDropdown<Vesk_Text>;

}  // namespace VornEngine::UI
