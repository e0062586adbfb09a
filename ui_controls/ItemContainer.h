#pragma once
// The row of the simple list and tree: one per item, holding the item itself. It reports presses, releases,
// context-menu presses, double clicks, hovering and drags on class-wide events, which each control keeps for its
// own rows, owns the row's selected and editing states, and enters edit mode 0.5 s after a tap on the row that is
// the only selected one.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/reflection/Value.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class ItemsControl;

class ItemContainer : public VornEngine::UI::UIBehaviour,
                      public VornEngine::UI::IPointerDownHandler,
                      public VornEngine::UI::IPointerUpHandler,
                      public VornEngine::UI::IPointerEnterHandler,
                      public VornEngine::UI::IPointerExitHandler,
                      public VornEngine::UI::IBeginDragHandler,
                      public VornEngine::UI::IDragHandler,
                      public VornEngine::UI::IDropHandler,
                      public VornEngine::UI::IEndDragHandler {
 public:
  using RowEvent = VornEngine::Event<VornEngine::Object*>;
  using RowPointerEvent = VornEngine::Event<VornEngine::Object*, VornEngine::UI::PointerEventData&>;

  // ---- Class-wide events, raised by every row ----
  static inline RowEvent Selected;
  static inline RowEvent Unselected;
  static inline RowEvent BeginEdit;
  static inline RowEvent EndEdit;
  static inline RowPointerEvent PointerDown;
  static inline RowPointerEvent PointerUp;
  static inline RowPointerEvent ContextMenu;
  static inline RowPointerEvent DoubleClick;
  static inline RowPointerEvent PointerEnter;
  static inline RowPointerEvent PointerExit;
  static inline RowPointerEvent BeginDrag;
  static inline RowPointerEvent Drag;
  static inline RowPointerEvent Drop;
  static inline RowPointerEvent EndDrag;
  static void ResetClassEvents();

  // ---- Settings ----
  bool CanDrag = true;
  bool CanEdit = true;
  // Other rows may be dropped into this one (trees).
  bool CanDrop = true;
  // The parts shown when not editing and when editing; the row's own object when not set.
  VornEngine::Ref<VornEngine::SceneObject> ItemPresenter;
  VornEngine::Ref<VornEngine::SceneObject> EditorPresenter;

  Reflection::Value Item;

  // ---- State ----
  virtual bool IsSelected() const { return m_isSelected; }
  // A change raises Selected or Unselected.
  virtual void SetIsSelected(bool value);
  bool IsEditing() const { return m_isEditing; }
  // Edit mode only while selected; a change swaps the presenters and raises BeginEdit or EndEdit.
  void SetIsEditing(bool value);
  // Forgets the item and leaves edit mode and the selection without events.
  virtual void Clear();

  VornEngine::SceneObject* ItemPresenterObject() const { return ItemPresenter ? ItemPresenter.Get() : SceneObject(); }
  VornEngine::SceneObject* EditorPresenterObject() const {
    return EditorPresenter ? EditorPresenter.Get() : SceneObject();
  }
  VornEngine::UI::LayoutElement* LayoutElement() const { return m_layoutElement.Get(); }
  VornEngine::UI::RectTransform* RectTransform() const { return m_rectTransform.Get(); }
  // The nearest control among the ancestors, found on first use.
  UIControls::ItemsControl* ItemsControl() const;

  // ---- Event handlers ----
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerUp(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override { PointerEnter.Raise(this, eventData); }
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override { PointerExit.Raise(this, eventData); }
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrop(VornEngine::UI::PointerEventData& eventData) override { Drop.Raise(this, eventData); }
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override;

  ItemContainer& operator=(const ItemContainer& other);

 protected:
  void OnCreate() final;
  void OnFirstFrame() final { OnFirstFrameOverride(); }
  void OnDestroy() final;
  virtual void OnCreateOverride() {}
  virtual void OnFirstFrameOverride() {}
  virtual void OnDestroyOverride() {}
  // The state without Selected or Unselected: a row taking the control's selection on its first frame.
  void SetSelectedState(bool value) { m_isSelected = value; }

 private:
  VornEngine::Routine BeginEditStep();
  template <class Handler>
  void DragOrPass(VornEngine::UI::PointerEventData& eventData, RowPointerEvent& event,
                  void (Handler::*function)(VornEngine::UI::PointerEventData&));

  VornEngine::Ref<VornEngine::UI::LayoutElement> m_layoutElement;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_rectTransform;
  bool m_isSelected = false;
  bool m_isEditing = false;
  mutable VornEngine::Ref<UIControls::ItemsControl> m_itemsControl;
  bool m_canBeginEdit = false;
  VornEngine::RoutineHandle m_beginEditStep;
};

}  // namespace Arbelt::UIControls
