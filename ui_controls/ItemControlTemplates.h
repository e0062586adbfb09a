#pragma once
// Builds the item controls in code, since the program holds no scene data. Tests and windows use these; the view
// layer builds its row UI into the row template (VirtualizingScrollRect::ContainerTemplate) before the control is
// activated, or into the rows afterwards. Child names, by control:
//
//   virtualizing scroll rect  "Virtualizing List" (Image, VirtualizingScrollRect) > "Viewport" (Image, RectMask2D,
//                             RectTransformChangeListener, PointerEnterExitListener) > "Content" (sized to the
//                             whole list), "VirtualContent" (the rows, under the layout group and its listener).
//                             The row template is a template object outside the scene: "ItemContainer" (LayoutElement)
//   virtualizing list         the scroll rect above with a VirtualizingItemsControlOf<ItemDataBindingArgs> on its
//                             root and an inactive "DropMarker" (VirtualizingItemDropMarker) > "SiblingGraphics"
//                             (Image) under it; its rows are "ItemContainer" (VirtualizingItemContainer) >
//                             "ItemPresenter" (package text), "EditorPresenter" (package input field, inactive),
//                             "Toggle" (not interactable, showing the selection for the view layer to drive)
//   simple list and tree      "List Box" / "Tree View" (Image, ScrollRect, ListBox or TreeView) > "Viewport" (Image,
//                             RectMask2D, RectTransformChangeListener) > "Content" (the rows' Panel, a vertical
//                             layout), and an inactive "DropMarker" (ItemDropMarker or TreeViewDropMarker) >
//                             "SiblingGraphics" (and "ChildGraphics" in the tree). The row template "ItemContainer"
//                             (LayoutElement, a horizontal layout) > "Expander" (tree only, unless flat: Toggle,
//                             TreeViewExpander > "Off", its OffGraphic), "ItemPresenter" (package text), "Toggle" (the selection)
//   virtualizing list box     the virtualizing list above with a VirtualizingListBox on its root and
//                             VirtualizingListBoxItem rows
//   virtualizing tree view    the virtualizing list above with a VirtualizingTreeView on its root, a
//                             VirtualizingTreeViewDropMarker with an inactive "ChildGraphics" (Image) frame, and
//                             VirtualizingTreeViewItem rows, whose HorizontalLayoutGroup is their ItemLayout, with an
//                             "Expander" (Toggle, TreeViewExpander) after the parts above, unless flat
//
// Each control is built inactive and activated once its settings are in place, so its creation step sees them.

#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/ScrollMode.h"
#include "ui_controls/VirtualizingMode.h"

namespace Arbelt::UIControls {

class ItemDataBindingArgs;
class ListBox;
class TreeView;
class VirtualizingListBox;
class VirtualizingScrollRect;
class VirtualizingTreeView;
template <class TDataBindingArgs>
class VirtualizingItemsControlOf;

class ItemControlTemplates {
 public:
  struct Options {
    VornEngine::Vector2 size{300.0f, 200.0f};
    float rowHeight = 20.0f;  // the row length along the scrolling axis
    ScrollMode scrollMode = ScrollMode::Discrete;
    VirtualizingMode mode = VirtualizingMode::Vertical;
    bool useGrid = false;
    VornEngine::Vector2 gridSpacing{0.0f, 0.0f};
    VornEngine::Vector2 cellSize{60.0f, 20.0f};  // the row template's size in a grid
    bool activate = true;                        // false leaves it inactive for further settings
    // A tree whose items never have children (a flat list on the tree's binding): its rows leave the expander out,
    // so that their content starts at the row's left edge instead of after an empty square.
    bool flat = false;
  };

  // ---- Virtualizing family ----
  static VirtualizingScrollRect* CreateVirtualizingScrollRect(VornEngine::UI::RectTransform* parent,
                                                              const Options& options);
  static VirtualizingItemsControlOf<ItemDataBindingArgs>* CreateVirtualizingList(VornEngine::UI::RectTransform* parent,
                                                                                 const Options& options);
  static VirtualizingListBox* CreateVirtualizingListBox(VornEngine::UI::RectTransform* parent, const Options& options);
  static VirtualizingTreeView* CreateVirtualizingTreeView(VornEngine::UI::RectTransform* parent, const Options& options);

  // ---- Simple family ----
  static ListBox* CreateListBox(VornEngine::UI::RectTransform* parent, const Options& options);
  static TreeView* CreateTreeView(VornEngine::UI::RectTransform* parent, const Options& options);

  // ---- Row looks ----
  // A row template of either family shows its selection, one look for every list and tree (the shell's windows, the
  // dialogs, the console, the inspector, the palette): the row's selection toggle (which the row drives) gets a
  // "SelectionHighlight" image in the chosen colour over the whole row, drawn behind the row's parts and passing the
  // pointer through to the row.
  static void ShowRowSelection(VornEngine::UI::RectTransform& row);

 private:
  template <class Control, class Marker>
  static Control* CreateSimple(const char* name, VornEngine::UI::RectTransform* parent, const Options& options);
};

}  // namespace Arbelt::UIControls
