/*
 * Assembles the item controls from scene objects: a clipped scroll area, a row template and a drop
 * marker. The virtualizing controls grow in layers: CreateVirtualizingScrollRect makes the scroll
 * area, CreateList adds the row parts, the control and the marker, and CreateVirtualizingTreeView
 * adds indentation, expander and child frame on top. Since one layer calls the next, the outer one
 * passes a copy of the options with activate off and switches the root on itself at the end. The
 * simple list and tree share CreateSimple instead. Part names given in one helper are looked up in
 * another, so they must change together.
 */
#include "ui_controls/ItemControlTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIPalette.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/ControlIcons.h"
#include "ui_controls/ItemDropMarker.h"
#include "ui_controls/ListBox.h"
#include "ui_controls/PointerEnterExitListener.h"
#include "ui_controls/RectTransformChangeListener.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/TreeView.h"
#include "ui_controls/TreeViewDropMarker.h"
#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/VirtualizingItemsControlOf.h"
#include "ui_controls/VirtualizingListBox.h"
#include "ui_controls/VirtualizingListBoxItem.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewDropMarker.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::UIControls {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

namespace {

namespace Palette = VornEngine::UI::UIPalette;

constexpr float kLabelSize = 13.0f;

RectTransform* NewRect(const char* name, RectTransform* parent) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

VornEngine::UI::TyxoVui* AddLabel(RectTransform& rect) {
  auto* text = rect.SceneObject()->AddComponent<VornEngine::UI::TyxoVui>();
  text->SetFontSize(kLabelSize);
  text->SetColor(Palette::kLabel);
  return text;
}

// The expander's two arrows in a square at its left end: the toggle shows the open one while on, the expander the
// closed one while off.
void AddExpanderArrows(RectTransform& expander, float rowHeight) {
  // Indexed by state: 0 is the closed arrow, 1 the open one. With open true the part is named On,
  // points down and lands in arrows[1], which becomes the toggle's graphic.
  VornEngine::UI::Image* arrows[2] = {};
  for (const bool open : {false, true}) {
    SceneObject* part = SceneObject::CreateTemplate(open ? "On" : "Off");
    auto* rect = part->AddComponent<RectTransform>();
    rect->SetParent(&expander, false);
    // Both anchors sit on the left edge, so the width is the size delta alone, while the height
    // follows the expander. With a row height of 20 the arrow's strip is 20 wide even where the
    // expander itself is wider.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetSizeDelta({rowHeight, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* image = part->AddComponent<VornEngine::UI::Image>();
    image->SetSprite(ControlIcons::Arrow(open ? ControlIcons::Pointing::Down : ControlIcons::Pointing::Right));
    image->SetColor(Palette::kMark);
    image->SetPreserveAspect(true);
    arrows[open ? 1 : 0] = image;
  }
  expander.SceneObject()->AddComponent<VornEngine::UI::Toggle>()->SetGraphic(arrows[1]);
  expander.SceneObject()->AddComponent<TreeViewExpander>()->OffGraphic = arrows[0];
}

// Rows hang from their top edge (left edge across), which the drop markers rely on.
RectTransform* NewRowTemplate(const ItemControlTemplates::Options& options) {
  SceneObject* row = SceneObject::CreateTemplate("ItemContainer");
  auto* rect = row->AddComponent<RectTransform>();
  const bool vertical = options.mode == VirtualizingMode::Vertical;
  rect->SetPivot(vertical ? Vector2{0.5f, 1.0f} : Vector2{0.0f, 0.5f});
  if (options.useGrid) {
    rect->SetSizeDelta(options.cellSize);
  } else {
    // The row height is the extent along the scrolling axis, so it turns into a width when
    // scrolling sideways. With the default size of 300 by 200 and a row height of 20, a vertical
    // row is 300 by 20 and a horizontal one 20 by 200.
    rect->SetSizeDelta(vertical ? Vector2{options.size.x, options.rowHeight}
                                : Vector2{options.rowHeight, options.size.y});
  }
  row->AddComponent<VornEngine::UI::LayoutElement>();
  return rect;
}

// A stretched part of a row template, itself a template.
RectTransform* NewRowPart(const char* name, RectTransform& row) {
  SceneObject* part = SceneObject::CreateTemplate(name);
  auto* rect = part->AddComponent<RectTransform>();
  rect->SetParent(&row, false);
  RectTransformExtensions::Stretch(*rect);
  return rect;
}

// TRow must have ItemPresenter and EditorPresenter references, which are set here to the two
// parts. The names ItemPresenter, EditorPresenter and Toggle are also what
// CreateVirtualizingTreeView passes to Find, so renaming one here breaks that lookup.
template <class TRow>
void AddRowParts(RectTransform& row) {
  auto* container = row.SceneObject()->AddComponent<TRow>();
  RectTransform* item = NewRowPart("ItemPresenter", row);
  AddLabel(*item);
  RectTransform* editor = NewRowPart("EditorPresenter", row);
  editor->SceneObject()->AddComponent<VornEngine::UI::Vesk_InputField>();
  editor->SceneObject()->SetActive(false);
  RectTransform* toggle = NewRowPart("Toggle", row);
  toggle->SceneObject()->AddComponent<VornEngine::UI::Toggle>()->SetInteractable(false);
  container->ItemPresenter = item->SceneObject();
  container->EditorPresenter = editor->SceneObject();
}

// The marker spans the top edge of the root: the horizontal anchors differ, so a width delta of 0
// means the root's full width, and the vertical ones coincide, so the height delta is the height
// itself. Its top pivot matches that of vertical rows.
RectTransform* NewMarker(RectTransform& root, float rowHeight) {
  RectTransform* marker = NewRect("DropMarker", &root);
  marker->SetAnchorMin({0.0f, 1.0f});
  marker->SetAnchorMax({1.0f, 1.0f});
  marker->SetPivot({0.5f, 1.0f});
  marker->SetSizeDelta({0.0f, rowHeight});
  return marker;
}

RectTransform* NewMarkerLine(const char* name, RectTransform& marker) {
  RectTransform* line = NewRect(name, &marker);
  RectTransformExtensions::Stretch(*line);
  // The marker lies over the row under the pointer and must not take the pointer from it.
  auto* image = line->SceneObject()->AddComponent<VornEngine::UI::Image>();
  image->SetColor(Palette::kChosen);
  image->SetRaycastTarget(false);
  return line;
}

// A row with its parts, laid out left to right; the tree's rows start with their expander unless the tree is flat.
VornEngine::SceneObject* NewSimpleRowTemplate(const ItemControlTemplates::Options& options, bool tree) {
  SceneObject* row = SceneObject::CreateTemplate("ItemContainer");
  auto* rect = row->AddComponent<RectTransform>();
  rect->SetPivot({0.5f, 1.0f});
  rect->SetSizeDelta({options.size.x, options.rowHeight});
  row->AddComponent<VornEngine::UI::LayoutElement>()->SetPreferredHeight(options.rowHeight);
  auto* layout = row->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  // The layout leaves child widths alone, so the expander's square comes from its size delta
  // below. The virtualizing tree's layout does control widths and needs a layout element for the
  // same result.
  layout->SetChildControlWidth(false);
  layout->SetChildForceExpandWidth(false);
  if (tree && !options.flat) {
    RectTransform* expander = NewRowPart("Expander", *rect);
    expander->SetSizeDelta({options.rowHeight, options.rowHeight});
    AddExpanderArrows(*expander, options.rowHeight);
  }
  AddLabel(*NewRowPart("ItemPresenter", *rect));
  // The selection toggle spans the whole row, as the virtualizing rows' does, rather than taking a slot of the row.
  RectTransform* toggle = NewRowPart("Toggle", *rect);
  toggle->SceneObject()->AddComponent<VornEngine::UI::Toggle>()->SetInteractable(false);
  toggle->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetIgnoreLayout(true);
  return row;
}

template <class TControl, class TRow, class TMarker = VirtualizingItemDropMarker>
TControl* CreateList(RectTransform* parent, const ItemControlTemplates::Options& options) {
  ItemControlTemplates::Options inactive = options;
  // The scroll rect builder would otherwise activate the root before the row parts, the control
  // and the marker are there.
  inactive.activate = false;
  VirtualizingScrollRect* scroll = ItemControlTemplates::CreateVirtualizingScrollRect(parent, inactive);
  auto* root = dynamic_cast<RectTransform*>(scroll->Transform());
  AddRowParts<TRow>(*scroll->ContainerTemplate());
  auto* control = root->SceneObject()->AddComponent<TControl>();

  // The marker is a child of the root rather than of the viewport, so the viewport's mask does not
  // clip it, and as the later sibling it draws over the rows.
  RectTransform* marker = NewMarker(*root, options.rowHeight);
  marker->SceneObject()->AddComponent<TMarker>()->SiblingGraphics =
      NewMarkerLine("SiblingGraphics", *marker)->SceneObject();
  marker->SceneObject()->SetActive(false);

  if (options.activate) root->SceneObject()->SetActive(true);
  return control;
}

}  // namespace

// Builds the whole control in one pass, from root to marker. Control must offer Panel and
// ItemContainerTemplate, and the root's activation comes last because both are filled in well
// after the component is added.
template <class Control, class Marker>
Control* ItemControlTemplates::CreateSimple(const char* name, RectTransform* parent, const Options& options) {
  RectTransform* root = NewRect(name, parent);
  root->SceneObject()->SetActive(false);
  root->SetSizeDelta(options.size);
  root->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor(Palette::kPanel);
  auto* scroll = root->SceneObject()->AddComponent<VornEngine::UI::ScrollRect>();
  auto* control = root->SceneObject()->AddComponent<Control>();

  RectTransform* viewport = NewRect("Viewport", root);
  RectTransformExtensions::Stretch(*viewport);
  // The viewport takes the pointer over the whole list, rows or not, and lets the list's panel show through.
  viewport->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  viewport->SceneObject()->AddComponent<VornEngine::UI::RectMask2D>();
  viewport->SceneObject()->AddComponent<RectTransformChangeListener>();
  RectTransform* content = NewRect("Content", viewport);
  RectTransformExtensions::TopLeft(*content);
  // Widening the right anchor to 1 with a width delta of 0 makes the content follow the viewport's
  // width. Its height starts as the control's, 200 by default.
  content->SetAnchorMax({1.0f, 1.0f});
  content->SetSizeDelta({0.0f, options.size.y});
  auto* layout = content->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  layout->SetChildControlWidth(true);
  // Rows get their width from this layout but keep the height of their template, so
  // options.rowHeight decides it.
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);

  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(VornEngine::UI::ScrollRect::MovementType::Clamped);
  scroll->SetInertia(false);
  control->Panel = content;
  // The control type decides on the expander: a TreeView asks for one, which options.flat can
  // still suppress, while a ListBox gets none.
  control->ItemContainerTemplate = NewSimpleRowTemplate(options, std::is_same_v<Control, TreeView>);

  RectTransform* marker = NewMarker(*root, options.rowHeight);
  auto* markerComponent = marker->SceneObject()->AddComponent<Marker>();
  markerComponent->SiblingGraphics = NewMarkerLine("SiblingGraphics", *marker)->SceneObject();
  // The branch is discarded at compile time for other markers, so they need no ChildGraphics
  // field.
  if constexpr (std::is_same_v<Marker, TreeViewDropMarker>) {
    markerComponent->ChildGraphics = NewMarkerLine("ChildGraphics", *marker)->SceneObject();
  }
  marker->SceneObject()->SetActive(false);
  if (options.activate) root->SceneObject()->SetActive(true);
  return control;
}

ListBox* ItemControlTemplates::CreateListBox(RectTransform* parent, const Options& options) {
  return CreateSimple<ListBox, ItemDropMarker>("List Box", parent, options);
}

TreeView* ItemControlTemplates::CreateTreeView(RectTransform* parent, const Options& options) {
  return CreateSimple<TreeView, TreeViewDropMarker>("Tree View", parent, options);
}

VirtualizingItemsControlOf<ItemDataBindingArgs>* ItemControlTemplates::CreateVirtualizingList(RectTransform* parent,
                                                                                              const Options& options) {
  return CreateList<VirtualizingItemsControlOf<ItemDataBindingArgs>, VirtualizingItemContainer>(parent, options);
}

VirtualizingListBox* ItemControlTemplates::CreateVirtualizingListBox(RectTransform* parent, const Options& options) {
  return CreateList<VirtualizingListBox, VirtualizingListBoxItem>(parent, options);
}

// The tree's rows add an expander and a layout whose left padding indents them; its marker a frame for drops into
// a row.
VirtualizingTreeView* ItemControlTemplates::CreateVirtualizingTreeView(RectTransform* parent, const Options& options) {
  // CreateList must not activate the root, since the row layout, the expander and the child frame
  // are added afterwards; the caller's own choice is applied at the end.
  Options inactive = options;
  inactive.activate = false;
  auto* tree = CreateList<VirtualizingTreeView, VirtualizingTreeViewItem, VirtualizingTreeViewDropMarker>(parent, inactive);
  RectTransform& row = *tree->GetComponent<VirtualizingScrollRect>()->ContainerTemplate();
  auto* layout = row.SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(true);
  row.SceneObject()->GetComponent<VirtualizingTreeViewItem>()->ItemLayout = layout;
  // The expander leads the row at the indentation, a square of the row's height, so that deeper rows show their
  // arrow under their parent's name and never over their own content; the presenters take the rest of the row.
  if (!options.flat) {
    RectTransform* expander = NewRowPart("Expander", row);
    // The expander is added after the other parts, and the layout places children in sibling
    // order, so it has to be moved to the front.
    expander->SetAsFirstSibling();
    AddExpanderArrows(*expander, options.rowHeight);
    auto* square = expander->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
    // The minimum equals the preferred width, so the square does not shrink when a deep
    // indentation leaves too little room.
    square->SetMinWidth(options.rowHeight);
    square->SetPreferredWidth(options.rowHeight);
  }
  // The presenters have a flexible width, so they absorb what the padding and the expander leave.
  // In a row 300 wide with a left padding of 40 and a row height of 20, the expander takes 20 and
  // the visible presenter 240; the editor, being inactive, takes no slot until it is shown.
  for (const char* presenter : {"ItemPresenter", "EditorPresenter"}) {
    row.Find(presenter)->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetFlexibleWidth(1.0f);
  }
  // The selection toggle spans the whole row, indentation included.
  row.Find("Toggle")->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>()->SetIgnoreLayout(true);

  // CreateList left the marker inactive and the root is still off, so the search has to include
  // inactive objects.
  auto* marker = tree->SceneObject()->GetComponentInChildren<VirtualizingTreeViewDropMarker>(true);
  RectTransform* frame = NewMarkerLine("ChildGraphics", *marker->RectTransform());
  frame->SceneObject()->SetActive(false);
  marker->ChildGraphics = frame->SceneObject();
  if (options.activate) tree->SceneObject()->SetActive(true);
  return tree;
}

// Shown at once rather than faded: rows are reused for other items as a list scrolls.
void ItemControlTemplates::ShowRowSelection(RectTransform& row) {
  VornEngine::UI::Toggle* toggle = TreeViewExpander::SelectionToggleOf(*row.SceneObject());
  if (!toggle) return;
  auto* toggleRect = static_cast<RectTransform*>(toggle->Transform());
  // First sibling means drawn first, behind the label and editor. The toggle takes no slot in the
  // rows that have a layout group, so the move does not push the expander along.
  toggleRect->SetAsFirstSibling();
  // Each call adds another image, so call this once per template.
  VornEngine::UI::Image* highlight = VornEngine::UI::UIFactory::CreateImage(toggleRect);
  highlight->SceneObject()->SetName("SelectionHighlight");
  RectTransformExtensions::Stretch(*static_cast<RectTransform*>(highlight->Transform()));
  highlight->SetColor(Palette::kChosen);
  highlight->SetRaycastTarget(false);
  toggle->SetToggleTransition(VornEngine::UI::Toggle::ToggleTransition::None);
  toggle->SetGraphic(highlight);
}

VirtualizingScrollRect* ItemControlTemplates::CreateVirtualizingScrollRect(RectTransform* parent,
                                                                           const Options& options) {
  RectTransform* root = NewRect("Virtualizing List", parent);
  root->SceneObject()->SetActive(false);
  root->SetSizeDelta(options.size);
  root->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor(Palette::kPanel);
  auto* scroll = root->SceneObject()->AddComponent<VirtualizingScrollRect>();

  RectTransform* viewport = NewRect("Viewport", root);
  RectTransformExtensions::Stretch(*viewport);
  // The viewport takes the pointer over the whole list, rows or not, and lets the list's panel show through.
  viewport->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  viewport->SceneObject()->AddComponent<VornEngine::UI::RectMask2D>();
  viewport->SceneObject()->AddComponent<RectTransformChangeListener>();
  viewport->SceneObject()->AddComponent<PointerEnterExitListener>();

  const bool vertical = options.mode == VirtualizingMode::Vertical;
  RectTransform* content = NewRect("Content", viewport);
  RectTransformExtensions::TopLeft(*content);
  // The content is anchored along the edge where scrolling starts and free to grow away from it:
  // along the top edge, following the viewport's width, when vertical; along the left edge,
  // following its height, when horizontal.
  content->SetAnchorMax(vertical ? Vector2{1.0f, 1.0f} : Vector2{0.0f, 1.0f});
  if (!vertical) content->SetAnchorMin({0.0f, 0.0f});

  // A sibling of the content, not its child: it stays stretched over the viewport, so it does not
  // move or grow with the content's rectangle.
  RectTransform* virtualContent = NewRect("VirtualContent", viewport);
  RectTransformExtensions::Stretch(*virtualContent);
  virtualContent->SceneObject()->AddComponent<RectTransformChangeListener>();

  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontal(!vertical);
  scroll->SetVertical(vertical);
  scroll->SetMovementType(VornEngine::UI::ScrollRect::MovementType::Clamped);
  scroll->SetInertia(false);
  scroll->SetVirtualContent(virtualContent);
  // The template is built from the same mode and grid options that are set below, so its pivot and
  // size agree with the direction the scroll rect uses.
  scroll->SetContainerTemplate(NewRowTemplate(options));
  scroll->SetScrollMode(options.scrollMode);
  scroll->SetMode(options.mode);
  scroll->SetUseGrid(options.useGrid);
  scroll->SetGridSpacing(options.gridSpacing);
  if (options.activate) root->SceneObject()->SetActive(true);
  return scroll;
}

}  // namespace Arbelt::UIControls
