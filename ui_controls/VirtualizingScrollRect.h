#pragma once
// The scrolling surface under every virtualizing list and tree. It shows a list of any length with a small pool
// of rows made from one row template: only as many rows as fit in the viewport (two more in continuous mode).
// Rows that scroll out at one edge move to the other and are rebound through ItemDataBinding, which the items
// control supplies. The toolkit's content rectangle holds no rows; it is only sized to the whole list, so that
// dragging, inertia and scrollbars behave as if every row existed. The rows live under the virtual content.
//
// After every operation: the pool holds min(ItemsCount, PossibleItemsCount) rows, in the order of the virtual
// content's children, and row k shows item RoundedIndex + k (null past the end).

#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui_controls/ItemList.h"
#include "ui_controls/ScrollMode.h"
#include "ui_controls/VirtualizingMode.h"

namespace Arbelt::UIControls {

class RectTransformChangeListener;

class VirtualizingScrollRect : public VornEngine::UI::ScrollRect {
 public:
  // Binds a row to an item, or to null when the row is to show nothing.
  using DataBindAction = VornEngine::Delegate<void(VornEngine::UI::RectTransform*, const Reflection::Value&)>;
  VornEngine::Event<VornEngine::UI::RectTransform*, const Reflection::Value&> ItemDataBinding;
  // After InsertItem, RemoveItems, SetNextSibling, SetPrevSibling and MoveNextTo.
  VornEngine::Event<VornEngine::Object*> ItemsChanged;

  // ---- Settings (before the control is created) ----
  VornEngine::UI::RectTransform* ContainerTemplate() const { return m_containerTemplate.Get(); }
  void SetContainerTemplate(VornEngine::UI::RectTransform* row) { m_containerTemplate = row; }
  VornEngine::UI::RectTransform* VirtualContent() const { return m_virtualContent.Get(); }
  void SetVirtualContent(VornEngine::UI::RectTransform* content) { m_virtualContent = content; }
  UIControls::ScrollMode ScrollMode() const { return m_scrollMode; }
  void SetScrollMode(UIControls::ScrollMode mode) { m_scrollMode = mode; }
  VirtualizingMode Mode() const { return m_mode; }
  void SetMode(VirtualizingMode mode) { m_mode = mode; }
  bool UseGrid() const { return m_useGrid; }
  void SetUseGrid(bool useGrid) { m_useGrid = useGrid; }
  VornEngine::Vector2 GridSpacing() const { return m_gridSpacing; }
  void SetGridSpacing(VornEngine::Vector2 spacing) { m_gridSpacing = spacing; }

  // ---- Items ----
  // The list belongs to the items control; the scroll rect edits it in place. Setting another list rebinds.
  const std::shared_ptr<ItemList>& Items() const { return m_items; }
  void SetItems(std::shared_ptr<ItemList> items);
  int ItemsCount() const { return m_items ? static_cast<int>(m_items->size()) : 0; }

  // ---- Derived quantities ----
  // Columns (vertical) or rows (horizontal) of a grid, at least 1; 1 without grid.
  int ContainersPerGroup() const;
  void SetContainersPerGroup(int count);
  int RoundedItemsCount() const;
  // The row template's length along the scrolling axis plus the spacing; never below 0.
  float ContainerSize() const;
  // The viewport's length along the scrolling axis; never below 0.
  float Size() const;
  int PossibleItemsCount() const;
  int VisibleItemsCount() const;
  // The first item shown, a multiple of ContainersPerGroup; setting a value outside the list is ignored.
  int RoundedIndex() const;
  void SetRoundedIndex(int index);
  int LocalGroupIndex() const;
  int Index() const { return RoundedIndex() + LocalGroupIndex(); }
  void SetIndex(int index) { SetRoundedIndex(index); }
  float NormalizedIndex() const { return static_cast<float>(m_normalizedIndex); }
  void SetNormalizedIndex(float value);
  double EvalNormalizedIndex(int index) const;

  // ---- Operations ----
  void DataBind(int firstItemIndex);
  // The row that comes into view is bound whatever the flag says: the rows always show RoundedIndex + k.
  void InsertItem(int index, const Reflection::Value& item, bool raiseItemDataBindingEvent);
  // As InsertItem for a run of items in their order, with one ItemsChanged.
  void InsertItems(int index, const ItemList& items);
  // Indices outside the list are skipped; the shown rows are rebound.
  void RemoveItems(std::vector<int> indices, bool raiseItemDataBindingEvent);
  // Moves nextSibling to directly after sibling; nothing for the same item or an item not in the list.
  void SetNextSibling(const Reflection::Value& sibling, const Reflection::Value& nextSibling);
  void SetPrevSibling(const Reflection::Value& sibling, const Reflection::Value& prevSibling);
  // The items, in their order, right after (or before) the anchor: what SetNextSibling for each item from the last
  // (SetPrevSibling for each from the first) leaves, with one ItemsChanged. Items that are not in the list stay out;
  // an anchor that is not stays nothing.
  void MoveNextTo(const Reflection::Value& anchor, const ItemList& items, bool after);

  // ---- Rows ----
  // The row showing the item, or null.
  VornEngine::UI::RectTransform* GetContainer(const Reflection::Value& item) const;
  bool IsInViewport(const Reflection::Value& item) const;
  VornEngine::UI::RectTransform* FirstContainer() const;
  VornEngine::UI::RectTransform* LastContainer() const;
  int ContainerCount() const { return static_cast<int>(m_containers.size()); }
  void ForEachContainer(const std::function<void(VornEngine::UI::RectTransform&)>& action) const;
  // The object lies inside the virtual content (tells this control's rows from other controls').
  bool IsParentOf(const VornEngine::Transform* child) const;

  void UpdateScrollbar(int index);
  void UpdateContentSize();
  void UpdateVirtualContentPosition();

  VirtualizingScrollRect& operator=(const VirtualizingScrollRect& other);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void SetContentAnchoredPosition(VornEngine::Vector2 position) override;
  void SetNormalizedPosition(float value, int axis) override;
  void OnRectTransformDimensionsChange() override;

 private:
  struct Row {
    VornEngine::Ref<VornEngine::UI::RectTransform> rect;
    Reflection::Value item;
  };
  using RowList = std::list<Row>;

  bool Vertical() const { return m_mode == VirtualizingMode::Vertical; }
  // Size / ContainerSize, or 0 for rows too small to count.
  float SizeRatio() const;
  int ScrollRange() const;
  void ChangeNormalizedIndex(double value);
  void MoveScrollView();
  void SetUpLayout();
  void OnVirtualContentTransformChanged();
  VornEngine::Routine AfterOwnResize();

  // ---- Pool ----
  void ResizePool(int count);
  void Bind(RowList::iterator row, int index);
  void BindRow(RowList::iterator row, const Reflection::Value& item);
  // Gives the shown range its rows again after a change of the list: rows already showing an item of the range
  // keep it, only the others are rebound, and the pool takes the display order.
  void Reconcile();
  RowList::iterator At(int position);
  int IndexOf(const Reflection::Value& item) const;

  VornEngine::Ref<VornEngine::UI::RectTransform> m_containerTemplate;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_virtualContent;
  VornEngine::Ref<VornEngine::UI::HorizontalOrVerticalLayoutGroup> m_layout;
  VornEngine::Ref<RectTransformChangeListener> m_virtualContentListener;
  UIControls::ScrollMode m_scrollMode = UIControls::ScrollMode::Discrete;
  VirtualizingMode m_mode = VirtualizingMode::Vertical;
  bool m_useGrid = false;
  VornEngine::Vector2 m_gridSpacing{0.0f, 0.0f};
  VornEngine::Ref<VornEngine::UI::GridLayoutGroup> m_grid;
  RowList m_containers;
  // The row showing each bound item: GetContainer is asked once per selected item.
  std::unordered_map<Reflection::Value, RowList::iterator> m_rowOfItem;
  std::shared_ptr<ItemList> m_items;
  // Held in double: a float cannot place the first row exactly in a list of 100,000 items.
  double m_normalizedIndex = 0.0;
  bool m_initialized = false;
  bool m_movingScrollView = false;
  VornEngine::RoutineHandle m_resizeStep;
};

}  // namespace Arbelt::UIControls
