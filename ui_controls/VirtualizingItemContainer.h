#pragma once
// The pooled row of a virtualizing list or tree. It turns pointer input into item gestures (press, 0.5 s hold,
// release, click, double click or double tap, drag, drop, hover), owns the row's selected and editing states, and
// swaps its item presenter for its editor presenter in edit mode, which starts 0.5 s after a tap on the row that
// is already the only selected one. Gestures go out on class-wide events shared by every row; each items control
// keeps those of its own rows, so recycled rows need no new subscriptions.

#include <memory>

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

class VirtualizingItemsControl;

class VirtualizingItemContainer : public VornEngine::UI::UIBehaviour,
                                  public VornEngine::UI::IPointerDownHandler,
                                  public VornEngine::UI::IPointerUpHandler,
                                  public VornEngine::UI::IPointerEnterHandler,
                                  public VornEngine::UI::IPointerExitHandler,
                                  public VornEngine::UI::IBeginDragHandler,
                                  public VornEngine::UI::IDragHandler,
                                  public VornEngine::UI::IDropHandler,
                                  public VornEngine::UI::IEndDragHandler,
                                  public VornEngine::UI::IPointerClickHandler {
 public:
  // (row, pointer data of the gesture)
  using VirtualizingItemEventHandler = VornEngine::Event<VornEngine::Object*, VornEngine::UI::PointerEventData&>;
  using RowEvent = VornEngine::Event<VornEngine::Object*>;

  // ---- Class-wide events, raised by every row ----
  static inline RowEvent Selected;
  static inline RowEvent Unselected;
  static inline VirtualizingItemEventHandler PointerDown;
  static inline VirtualizingItemEventHandler Hold;
  static inline VirtualizingItemEventHandler PointerUp;
  static inline VirtualizingItemEventHandler DoubleClick;
  static inline VirtualizingItemEventHandler Click;
  static inline VirtualizingItemEventHandler PointerEnter;
  static inline VirtualizingItemEventHandler PointerExit;
  static inline VirtualizingItemEventHandler BeginDrag;
  static inline VirtualizingItemEventHandler Drag;
  static inline VirtualizingItemEventHandler Drop;
  static inline VirtualizingItemEventHandler EndDrag;
  static inline RowEvent BeginEdit;
  static inline RowEvent EndEdit;
  // Drops every subscriber of the class-wide events; the test fixture calls it between engines.
  static void ResetClassEvents();

  // Raised when Item changes.
  RowEvent ItemChanged;

  // ---- Settings ----
  // The parts shown when not editing and when editing; the row's own object when not set.
  VornEngine::Ref<VornEngine::SceneObject> ItemPresenter;
  VornEngine::Ref<VornEngine::SceneObject> EditorPresenter;

  // ---- Switches ----
  virtual bool CanDrag() const { return m_canDrag; }
  virtual void SetCanDrag(bool value) { m_canDrag = value; }
  virtual bool CanBeParent() const { return m_canBeParent; }
  virtual void SetCanBeParent(bool value) { m_canBeParent = value; }
  virtual bool CanChangeParent() const { return m_canChangeParent; }
  virtual void SetCanChangeParent(bool value) { m_canChangeParent = value; }
  virtual bool CanEdit() const { return m_canEdit; }
  virtual void SetCanEdit(bool value) { m_canEdit = value; }
  virtual bool CanSelect() const { return m_canSelect; }
  virtual void SetCanSelect(bool value) { m_canSelect = value; }

  // ---- State ----
  virtual bool IsSelected() const { return m_isSelected; }
  // A change raises Selected or Unselected.
  virtual void SetIsSelected(bool value);
  bool IsEditing() const { return m_isEditing; }
  // Refused without an item, when unchanged, or when the row is not selected.
  void SetIsEditing(bool value);
  virtual const Reflection::Value& Item() const { return m_item; }
  // A change raises ItemChanged; null also unselects the row.
  virtual void SetItem(const Reflection::Value& item);
  // Leaves edit mode without presenters or events; a row without an item is unselected.
  virtual void Clear();

  // ---- Parts ----
  VornEngine::SceneObject* ItemPresenterObject() const;
  VornEngine::SceneObject* EditorPresenterObject() const;
  VornEngine::UI::LayoutElement* LayoutElement() const { return m_layoutElement.Get(); }
  VornEngine::UI::RectTransform* RectTransform() const { return m_rectTransform.Get(); }
  // The owning control among the ancestors, cached.
  VirtualizingItemsControl* ItemsControl() const;

  // ---- Event handlers ----
  void OnPointerDown(VornEngine::UI::PointerEventData& eventData) override { OnPointerDownOverride(eventData); }
  void OnPointerUp(VornEngine::UI::PointerEventData& eventData) override { OnPointerUpOverride(eventData); }
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
  void OnBeginDrag(VornEngine::UI::PointerEventData& eventData) override { OnBeginDragOverride(eventData); }
  void OnDrag(VornEngine::UI::PointerEventData& eventData) override;
  void OnDrop(VornEngine::UI::PointerEventData& eventData) override;
  void OnEndDrag(VornEngine::UI::PointerEventData& eventData) override { OnEndDragOverride(eventData); }
  void OnPointerClick(VornEngine::UI::PointerEventData& eventData) override { OnPointerClickOverride(eventData); }

  VirtualizingItemContainer& operator=(const VirtualizingItemContainer& other);

 protected:
  void OnCreate() final;
  void OnFirstFrame() final;
  void OnDestroy() final;
  virtual void OnCreateOverride() {}
  // Shows the editor presenter only while editing an item, the item presenter only while showing one.
  virtual void OnFirstFrameOverride();
  virtual void OnDestroyOverride() {}
  virtual void OnPointerDownOverride(VornEngine::UI::PointerEventData& eventData);
  virtual void OnPointerUpOverride(VornEngine::UI::PointerEventData& eventData);
  virtual void OnBeginDragOverride(VornEngine::UI::PointerEventData& eventData);
  virtual void OnEndDragOverride(VornEngine::UI::PointerEventData& eventData);
  virtual void OnPointerClickOverride(VornEngine::UI::PointerEventData& eventData);

 private:
  void OnDoubleClick(VornEngine::UI::PointerEventData& eventData);
  void ShowPresenters();
  VornEngine::Routine HoldStep(std::shared_ptr<VornEngine::UI::PointerEventData> eventData);
  VornEngine::Routine BeginEditStep();
  VornEngine::Routine WasEditingResetStep();
  // Hands a drag notice the row does not take to its parent's handlers, so the scroll view scrolls instead.
  template <class Handler>
  void PassToParent(VornEngine::UI::PointerEventData& eventData,
                    void (Handler::*function)(VornEngine::UI::PointerEventData&));

  bool m_canDrag = true;
  bool m_canBeParent = true;
  bool m_canChangeParent = true;
  bool m_canEdit = true;
  bool m_canSelect = true;
  VornEngine::Ref<VornEngine::UI::LayoutElement> m_layoutElement;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_rectTransform;
  bool m_isSelected = false;
  bool m_wasEditing = false;
  bool m_isEditing = false;
  mutable VornEngine::Ref<VirtualizingItemsControl> m_itemsControl;
  Reflection::Value m_item;
  bool m_hold = false;
  VornEngine::RoutineHandle m_holdStep;
  bool m_canBeginEdit = false;
  VornEngine::RoutineHandle m_beginEditStep;
  VornEngine::RoutineHandle m_wasEditingResetStep;
  bool m_isDragInProgress = false;
};

}  // namespace Arbelt::UIControls
