#include "app/editing_screen/UIDeviceResize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "app/editing_screen/GrownBar.h"
#include "app/editing_screen/GrownMenu.h"
#include "app/editing_screen/OrientationLayout.h"
#include "app/editing_screen/MobileSceneControlsCustomView.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ShapeDialogView.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/ToolbarFitter.h"
#include "app/editing_screen/ToolbarGrid.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "mesh/CustomUVEditor.h"
#include "core/Toast.h"
#include "core/DeviceTypeChecker.h"
#include "handles/HandrelComponent.h"
#include "platform/engine/Find.h"
#include "scene_view/SceneGizmo.h"
#include "platform/engine/Screen.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Tavrin {

namespace {

using VornEngine::Vector2;
using Rect = VornEngine::Ref<VornEngine::UI::RectTransform>;

void Place(const Rect& rect, Vector2 position) {
  if (rect) rect->SetAnchoredPosition(position);
}

// The panel moves up or down as a whole: a strip keeps its height at either lower edge.
void SetLowerEdge(const Rect& rect, float offset) {
  if (!rect) return;
  const float height = rect->OffsetMax().y - rect->OffsetMin().y;
  rect->SetOffsetMin({rect->OffsetMin().x, offset});
  rect->SetOffsetMax({rect->OffsetMax().x, offset + height});
}

bool IsPortrait() { return VornEngine::Screen::Width() < VornEngine::Screen::Height(); }

// Sculpting and painting keep their own toolbars along the lower edge, so the hold button moves beside them.
// The scene bar's lower edge as built (its buttons inset 8 above it), and the sculpt and paint strips' held sideways.
constexpr float kBarBottom = ScreenLayout::kSceneBarBottom - 8;
constexpr float kStripLowerEdge = 15;
// The rename dialog's field as built, 100 units narrower than the dialog.
constexpr float kRenameFieldWidth = ScreenLayout::kDialogWidthLandscape - 100;

bool SculptingOrPainting() {
  const int mode = UIModalManager::GetMode();
  return mode == UIModalManager::Sculpting || mode == UIModalManager::TexturePainting;
}

// How high a column packed by its vertical layout group stands: its shown rows, the spacing between them and its
// padding.
float PackedHeight(const VornEngine::UI::RectTransform& column) {
  const auto* group = column.SceneObject()->GetComponent<VornEngine::UI::VerticalLayoutGroup>();
  if (group == nullptr) return column.SizeDelta().y;
  float high = static_cast<float>(group->Padding().Top() + group->Padding().Bottom());
  int shown = 0;
  for (int i = 0; i < column.ChildCount(); ++i) {
    const auto& row = static_cast<const VornEngine::UI::RectTransform&>(*column.GetChild(i));
    if (!row.SceneObject()->ActiveSelf()) continue;
    high += row.SizeDelta().y;
    ++shown;
  }
  return high + static_cast<float>(std::max(0, shown - 1)) * group->Spacing();
}

// What the object's shown labels say, one a line, and a mark where it ends.
void AppendShownLabels(const VornEngine::SceneObject& object, std::string& shown) {
  // A label the layout hid (its control shows its icon alone) still counts: its control shows.
  for (const VornEngine::UI::Text* text : object.GetComponentsInChildren<VornEngine::UI::Text>(true)) {
    const VornEngine::Transform* control = text->Transform()->Parent();
    if (control == nullptr || !control->SceneObject()->ActiveInHierarchy()) continue;
    shown += text->GetText();
    shown += '\n';
  }
  shown += '|';
}

}  // namespace

// ---- Steps ----

void UIDeviceResize::OnFirstFrame() {
  const bool phone = Arbelt::QvCommon::DeviceTypeChecker::GetDeviceType() == Arbelt::QvCommon::ENUM_Device_Type::Phone;
  deviceReference = phone ? ScreenLayout::kPhoneReference : Vector2(3360, 1890);
  Instance = this;
  ResolutionChangedThisFrame = false;
  resolution = Vector2(0, 0);
}

void UIDeviceResize::OnUpdate() {
  const Vector2 screen(static_cast<float>(VornEngine::Screen::Width()),
                       static_cast<float>(VornEngine::Screen::Height()));
  const bool resized = resolution.x != screen.x || resolution.y != screen.y;
  std::string shown = TopBarShown();
  const int cells = ToolbarCells();
  ResolutionChangedThisFrame = resized;
  // What an open dialog shows changes its height: laid out again alone, or with everything below.
  if (std::string dialogs = DialogsShown(); dialogs != m_dialogsShown) {
    m_dialogsShown = std::move(dialogs);
    if (!resized) LayOutDialogs();
  }
  if (!resized && shown == m_topBarShown && cells == m_toolbarCells) return;
  m_topBarShown = std::move(shown);
  m_toolbarCells = cells;
  if (resized) {
    resolution = screen;
    if (scaler) {
      scaler->SetReferenceResolution(
          ScreenLayout::ReadableReference(deviceReference, screen, VornEngine::Screen::Dpi()));
    }
  }
  const float drop = topBarDrop;
  LayOutTopBar();
  LayOutToolbars();
  LayOutBars();
  LayOutSceneBar();
  LayOutMenus();
  LayOutStrips();
  LayOutToast();
  LayOutDialogs();
  SplitToolColumn();
  KeepToolsClearOfGizmo();
  KeepUvPanelClearOfSceneBar();
  if (resized) {
    if (screen.x < screen.y) {
      LaunchPortrait();
    } else {
      LaunchHorizontal();
    }
  } else if (topBarDrop != drop) {
    PlaceUnderTopBar();
  }
}

std::string UIDeviceResize::TopBarShown() const {
  std::string shown;
  const UIModalManager* manager = UIModalManager::Instance.Get();
  const VornEngine::UI::RectTransform* bar = TopBar.Get();
  const VornEngine::SceneObject* bars[] = {bar ? bar->SceneObject() : nullptr,
                                           manager ? manager->MoveRotateScale.Get() : nullptr,
                                           manager ? manager->SelectTools.Get() : nullptr,
                                           manager ? manager->BottomToolbar.Get() : nullptr, SceneBar(),
                                           SculptParams ? SculptParams->SceneObject() : nullptr,
                                           PaintParams ? PaintParams->SceneObject() : nullptr};
  // Only shown labels: the scene bar shows other buttons in each of its modes.
  for (const VornEngine::SceneObject* object : bars) {
    if (object != nullptr) AppendShownLabels(*object, shown);
  }
  return shown;
}

void UIDeviceResize::LayOutTopBar() {
  topBarDrop = 0;
  topBarGroups = {ScreenLayout::kTopLeftWidth, ScreenLayout::kTopRightWidth};
  VornEngine::UI::RectTransform* bar = TopBar.Get();
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  if (bar == nullptr || canvasScaler == nullptr) return;
  const Vector2 reference = canvasScaler->ReferenceResolution();
  const float safe = SafeWidth();
  if (!(safe > 0)) return;
  const float labels = ScreenLayout::TopBarLabelSize(resolution, reference, VornEngine::Screen::Dpi());
  const float width = safe - 2 * ScreenLayout::kMargin;
  const ScreenLayout::TopBarFit fit = ScreenLayout::LayOutTopBar(*bar, labels, width, FingerSized());
  topBarDrop = fit.drop;
  topBarGroups = fit.groups;
  const float under = ScreenLayout::kTopBarHeight + topBarDrop;
  // The workspace list opens under its drop-down. On a finger-sized screen, where the room under the bar holds too
  // few of its rows (a list too long for the screen opens above it, out of sight), it is only as long as its rows
  // (a touch target apart, the first a pad under its top) and rises over the bar as far as it must to stay inside
  // the margin, never past the safe area's top, beside the drop-down.
  const UIModalManager* manager = UIModalManager::Instance.Get();
  if (VornEngine::UI::RectTransform* list = manager && manager->Mode ? manager->Mode->Template() : nullptr) {
    constexpr float kRow = ScreenLayout::kMinTouchTarget, kPad = ScreenLayout::kListRowPad, kBelow = 2;
    const float rows = static_cast<float>(std::max<std::size_t>(1, manager->Mode->Options().size()));
    const float tall = FingerSized() ? rows * kRow + kPad : ScreenLayout::kListRowsShown * (kRow + 2 * kPad);
    const float rise =
        FingerSized() ? std::clamp(under + tall - (SafeSize().y - ScreenLayout::kMargin), 0.0f, under - kBelow) : 0;
    list->SetSizeDelta({list->SizeDelta().x, tall});
    list->SetAnchoredPosition({list->AnchoredPosition().x, kBelow + rise});
    // Risen, it opens beside the drop-down, whose caption it would cover.
    if (rise > 0) {
      const float beside = static_cast<VornEngine::UI::RectTransform*>(manager->Mode->Transform())->SizeDelta().x;
      list->SetOffsetMin({list->OffsetMin().x + beside, list->OffsetMin().y});
      list->SetOffsetMax({list->OffsetMax().x + beside, list->OffsetMax().y});
    }
  }
  if (VornEngine::UI::RectTransform* view = SettingsView()) view->SetOffsetMax({view->OffsetMax().x, -under});
  if (SceneViewMenu) SceneViewMenu->SetOffsetMax({SceneViewMenu->OffsetMax().x, -under});
}

std::vector<VornEngine::UI::RectTransform*> UIDeviceResize::ToolbarGrids() const {
  std::vector<VornEngine::UI::RectTransform*> grids;
  const UIModalManager* manager = UIModalManager::Instance.Get();
  if (manager == nullptr) return grids;
  for (const UIModalManager::ObjectRef* panel : {&manager->ShapeModal, &manager->SelectModal, &manager->EditModal,
                                                 &manager->UvEditModal, &manager->MaterialsModal}) {
    const VornEngine::SceneObject* object = panel->Get();
    const auto* scroll = object ? object->GetComponentInChildren<VornEngine::UI::ScrollRect>(true) : nullptr;
    if (scroll != nullptr && scroll->Content() != nullptr) grids.push_back(scroll->Content());
  }
  return grids;
}

int UIDeviceResize::ToolbarCells() const {
  int cells = 0;
  // Shown cells: a mode shows other buttons, and a grid of one row is spread over those it shows.
  for (const VornEngine::UI::RectTransform* grid : ToolbarGrids()) {
    for (int i = 0; i < grid->ChildCount(); ++i) cells += grid->GetChild(i)->SceneObject()->ActiveSelf() ? 1 : 0;
  }
  return cells;
}

void UIDeviceResize::LayOutToolbars() {
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  if (canvasScaler == nullptr) return;
  const float labels =
      ScreenLayout::TopBarLabelSize(resolution, canvasScaler->ReferenceResolution(), VornEngine::Screen::Dpi());
  // The grids' scroll views fill their panels but a border, whose heights change with the orientation; where the
  // screen is too low for that (a phone held sideways), the panels stop a margin under the top bar.
  const float room = std::max(0.0f, SafeSize().y - (ScreenLayout::kTopBarHeight + topBarDrop) - ScreenLayout::kMargin -
                                        ScreenLayout::kStatsStripBottom);
  const float view =
      std::min(IsPortrait() ? ScreenLayout::kModalHeightPortrait : ScreenLayout::kModalHeightLandscape, room) -
      ScreenLayout::kToolbarInset;
  // And across the safe area but the panels' margins.
  const float width = std::max(0.0f, SafeWidth() - 2 * ScreenLayout::kMargin - ScreenLayout::kToolbarInset);
  const UIModalManager* manager = UIModalManager::Instance.Get();
  for (VornEngine::UI::RectTransform* grid : ToolbarGrids()) {
    // The materials panel's two buttons keep their cells at its left: its frame stands beside them.
    const bool materials = manager != nullptr && manager->MaterialsModal && grid->IsChildOf(manager->MaterialsModal->Transform());
    ToolbarGrid::LayOut(*grid, labels, view, materials ? 0 : width);
    if (auto* fitter = grid->SceneObject()->GetComponent<ToolbarFitter>()) fitter->SetRoom(room);
  }
}

void UIDeviceResize::LayOutBars() {
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  UIModalManager* manager = UIModalManager::Instance.Get();
  if (canvasScaler == nullptr || manager == nullptr) return;
  const float labels =
      ScreenLayout::TopBarLabelSize(resolution, canvasScaler->ReferenceResolution(), VornEngine::Screen::Dpi());
  // As built, the bars stay as they are; grown before, they are given back their built sizes.
  const bool grown = labels > ScreenLayout::kLabelSize;
  if (!grown && !m_barsGrown) return;
  m_barsGrown = grown;
  struct Bar {
    VornEngine::SceneObject* panel;
    Vector2 control;  // each control as built
    Vector2 built;    // the panel as built
    Vector2 border;   // around its controls
    GrownBar::Run run;
  };
  constexpr float kButton = ScreenLayout::kButton;
  constexpr float kBottom = ScreenLayout::kBottomButtonWidth;
  const Bar bars[] = {
      {manager->MoveRotateScale.Get(), {kButton, kButton}, {kButton, 5 * kButton}, {0, 0}, GrownBar::Run::Column},
      {manager->SelectTools.Get(), {kButton, kButton}, {kButton, 4 * kButton}, {0, 0}, GrownBar::Run::Column},
      {manager->BottomToolbar.Get(), {kBottom, kButton}, {3 * kBottom + 10, kButton + 10}, {10, 10},
       GrownBar::Run::Row},
      // The render workspace's own bottom toolbar.
      {manager->PostProcessingToolbar.Get(), {kBottom, kButton}, {2 * kBottom + 10, kButton + 10}, {10, 10},
       GrownBar::Run::Row},
  };
  OrientationLayout* orientation = SceneObject()->GetComponent<OrientationLayout>();
  for (const Bar& bar : bars) {
    if (bar.panel == nullptr) continue;
    auto& rect = static_cast<VornEngine::UI::RectTransform&>(*bar.panel->Transform());
    const Vector2 used = GrownBar::LayOut(rect, labels, bar.control, bar.run) + bar.border;
    // Its layout group places the controls again only when told: the bar itself may keep its size (a small window
    // resized from a large one), and then the controls stood at their old places, over one another.
    VornEngine::UI::LayoutRebuilder::MarkLayoutForRebuild(rect);
    const Vector2 size = grown ? Vector2(std::max(bar.built.x, used.x), std::max(bar.built.y, used.y))
                             : bar.built;
    if (orientation) {
      orientation->SetSize(rect, size);
    } else {
      rect.SetSizeDelta(size);
    }
  }
  // The mode bar's labels on one line each where the bar then fits between the screen's margins, a gap between its
  // toggles (whose faces are the bar's colour, so two large labels would read as one); else its toggles show their
  // icons alone, and the toast of a mode change names the chosen mode.
  auto* modes = PlykitTools.Get();
  auto* modeRow = modes ? modes->SceneObject()->GetComponent<VornEngine::UI::HorizontalLayoutGroup>() : nullptr;
  if (modeRow != nullptr) {
    constexpr Vector2 kToggle{ScreenLayout::kModeToggle, ScreenLayout::kModeToggle};
    // With the labels' own pads, enough to tell two names apart; little, for the bar to fit a small phone held
    // sideways.
    constexpr float kGap = 5;
    const float gap = grown ? kGap : 0;
    Vector2 used = GrownBar::LayOut(*modes, labels, kToggle, GrownBar::Run::Row);
    used.x += (ScreenLayout::kModeBarToggles - 1) * gap;
    // Centred, it keeps the margin to the left column and, held sideways, to the gizmo beside it at its height.
    const auto* left = manager->SelectTools ? static_cast<const VornEngine::UI::RectTransform*>(manager->SelectTools->Transform())
                                            : nullptr;
    const float beside = std::max(left && !IsPortrait() ? left->SizeDelta().x + ScreenLayout::kMargin : 0.0f,
                                  IsPortrait() ? 0.0f : GizmoSize().x + ScreenLayout::kMargin);
    const bool labelled = used.x <= SafeWidth() - 2 * (ScreenLayout::kMargin + beside);
    if (!labelled) used = GrownBar::LayOut(*modes, labels, kToggle, GrownBar::Run::Icons);
    modeRow->SetSpacing(labelled ? gap : 0);
    modes->SetSizeDelta(used);
    VornEngine::UI::LayoutRebuilder::MarkLayoutForRebuild(*modes);
  }
  // The scene list and the camera menu open beside the left column, however wide it grew.
  const VornEngine::SceneObject* column = manager->SelectTools.Get();
  const float width = column ? static_cast<VornEngine::UI::RectTransform*>(column->Transform())->SizeDelta().x
                             : ScreenLayout::kButton;
  const float beside = 2 * ScreenLayout::kMargin + width;
  leftColumnGrowth = width - ScreenLayout::kButton;
  // As wide as built where that leaves the margin at the screen's right edge (an upright phone has less room).
  if (VornEngine::UI::RectTransform* list = SceneViewMenu.Get()) {
    const float listWidth = std::min(ScreenLayout::kSceneListWidth, SafeWidth() - ScreenLayout::kMargin - beside);
    list->SetOffsetMin({beside, list->OffsetMin().y});
    list->SetOffsetMax({beside + listWidth, list->OffsetMax().y});
  }
  if (VornEngine::SceneObject* menu = manager->CameraMenu.Get()) {
    auto* rect = static_cast<VornEngine::UI::RectTransform*>(menu->Transform());
    rect->SetAnchoredPosition({beside, rect->AnchoredPosition().y});
  }
}

void UIDeviceResize::LayOutMenus() {
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  const UIModalManager* manager = UIModalManager::Instance.Get();
  if (canvasScaler == nullptr || manager == nullptr) return;
  const float labels =
      ScreenLayout::TopBarLabelSize(resolution, canvasScaler->ReferenceResolution(), VornEngine::Screen::Dpi());
  const bool grown = labels > ScreenLayout::kLabelSize;
  VornEngine::UI::RectTransform* settings = SettingsMenu.Get();
  // In one column, as built, before it is laid out again.
  m_settingsSplit.Join();
  if (settings) GrownMenu::InColumns(*settings, 1, m_settingsColumn);
  const float room = SafeWidth() - 2 * ScreenLayout::kMargin;
  const auto widthOf = [](const UIModalManager::ObjectRef& object) {
    return object ? static_cast<VornEngine::UI::RectTransform*>(object->Transform())->SizeDelta().x : 0.0f;
  };
  if (grown || m_menusGrown) {
    m_menusGrown = grown;
    // The camera menu opens beside the left column (`LayOutBars`) and stops short of the right one, which it would
    // cover on an upright phone.
    const float cameraRoom = SafeWidth() - (2 * ScreenLayout::kMargin + widthOf(manager->SelectTools)) -
                             (2 * ScreenLayout::kMargin + widthOf(manager->MoveRotateScale));
    const std::tuple<const UIModalManager::ObjectRef*, float, float> menus[] = {
        {&manager->SettingsMenu, ScreenLayout::kMenuWidth, room},
        {&manager->CameraMenu, ScreenLayout::kMenuWidth, cameraRoom},
        {&manager->MiniMenu, ScreenLayout::kMiniMenuWidth, room}};
    for (const auto& [menu, built, across] : menus) {
      if (VornEngine::SceneObject* object = menu->Get()) {
        GrownMenu::LayOut(static_cast<VornEngine::UI::RectTransform&>(*object->Transform()), labels, built, across);
      }
    }
  }
  // The settings and mini menus hang from the top bar's ends; where one reaches down beside the centred scene bar (a
  // screen held sideways) it stops short of the bar's buttons.
  const VornEngine::SceneObject* sceneBar = SceneBar();
  if (sceneBar == nullptr) return;
  const auto& bar = static_cast<const VornEngine::UI::RectTransform&>(*sceneBar->Transform());
  const float barTop = bar.AnchoredPosition().y + bar.SizeDelta().y;
  const float besideBar = SafeWidth() / 2 - SceneBarButtonsWidth() / 2 - ScreenLayout::kMargin;
  VornEngine::UI::RectTransform* mini = MiniMenu.Get();
  // The mini menu is as high as its rows, which its fitter sets only in the frame's layout pass.
  if (mini && grown && SafeSize().y - MiniMenuTop() - PackedHeight(*mini) < barTop) {
    GrownMenu::LayOut(*mini, labels, ScreenLayout::kMiniMenuWidth,
                      std::min(room, besideBar - mini->AnchoredPosition().x));
  }
  // The settings menu, with no room for it there, lays its rows out in two columns, short enough to stay above the
  // bar and clear of the left column; where even they reach the bar, its view stops at the bar and it scrolls.
  if (settings == nullptr) return;
  VornEngine::UI::RectTransform* view = SettingsView();
  if (view == nullptr) return;
  view->SetOffsetMin({view->OffsetMin().x, 0});
  settings->SetAnchoredPosition({settings->AnchoredPosition().x, 0});
  const float top = SafeSize().y + view->OffsetMax().y;
  if (top - settings->SizeDelta().y >= barTop) return;
  const float beside = besideBar - ScreenLayout::kMargin;
  if (beside >= ScreenLayout::kMenuWidth) {
    if (grown) GrownMenu::LayOut(*settings, labels, ScreenLayout::kMenuWidth, std::min(room, beside));
    return;
  }
  const float clear = SafeWidth() - 3 * ScreenLayout::kMargin - widthOf(manager->SelectTools);
  const float column = (clear - GrownMenu::kColumnGap) / 2 + GrownMenu::kPadding;
  if (grown) GrownMenu::LayOut(*settings, labels, ScreenLayout::kMenuWidth, column);
  // Only where every grown label holds in a column that narrow (a word wider than its place would be cut), the
  // snapping switches side by side or else each in a row of its own (the columns no higher for it, its seven rows
  // taking four either way); else the menu stays one column across the screen.
  if (!GrownMenu::Holds(*settings)) m_settingsSplit.Split(*settings);
  if (GrownMenu::Holds(*settings)) {
    m_settingsColumn = settings->SizeDelta().x;
    GrownMenu::InColumns(*settings, 2, m_settingsColumn);
    if (top - settings->SizeDelta().y >= barTop) return;
    GrownMenu::InColumns(*settings, 1, m_settingsColumn);
  }
  m_settingsSplit.Join();
  GrownMenu::InColumns(*settings, 1, settings->SizeDelta().x);
  GrownMenu::LayOut(*settings, labels, ScreenLayout::kMenuWidth, room);
  view->SetOffsetMin({view->OffsetMin().x, barTop});
}

VornEngine::UI::RectTransform* UIDeviceResize::SettingsView() const {
  VornEngine::UI::RectTransform* settings = SettingsMenu.Get();
  if (settings == nullptr || settings->Parent() == nullptr) return nullptr;
  auto* view = dynamic_cast<VornEngine::UI::RectTransform*>(settings->Parent());
  return view != nullptr && view->SceneObject()->GetComponent<VornEngine::UI::ScrollRect>() != nullptr ? view : nullptr;
}

Vector2 UIDeviceResize::SafeSize() const {
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  if (canvasScaler == nullptr) return {0, 0};
  // The scaler matches width and height half each.
  const Vector2 reference = canvasScaler->ReferenceResolution();
  const float scale = std::sqrt(resolution.x / reference.x * (resolution.y / reference.y));
  if (!(scale > 0)) return {0, 0};
  const VornEngine::Rect safe = VornEngine::Screen::SafeArea();
  return {safe.width / scale, safe.height / scale};
}

float UIDeviceResize::SafeWidth() const { return SafeSize().x; }

VornEngine::SceneObject* UIDeviceResize::SceneBar() const {
  const UIModalManager* manager = UIModalManager::Instance.Get();
  const Arbelt::QvHandles::Demo::SimpleEditor* shell = manager ? manager->simpleEditor.Get() : nullptr;
  const Arbelt::QvHandles::MobileSceneControlsCustom* bar = shell ? shell->mobileSceneControlsCustom.Get() : nullptr;
  return bar ? bar->SceneObject() : nullptr;
}

float UIDeviceResize::SceneBarButtonsWidth() const {
  const VornEngine::SceneObject* object = SceneBar();
  if (object == nullptr) return 0;
  const auto* row = object->GetComponent<VornEngine::UI::HorizontalLayoutGroup>();
  float across = row ? static_cast<float>(row->Padding().Left() + row->Padding().Right()) : 0;
  int shown = 0;
  for (int i = 0; i < object->Transform()->ChildCount(); ++i) {
    const auto& button = static_cast<const VornEngine::UI::RectTransform&>(*object->Transform()->GetChild(i));
    if (!button.SceneObject()->ActiveSelf()) continue;
    across += button.SizeDelta().x;
    ++shown;
  }
  return across + static_cast<float>(std::max(0, shown - 1)) * (row ? row->Spacing() : 0);
}

void UIDeviceResize::LayOutSceneBar() {
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  VornEngine::SceneObject* object = SceneBar();
  if (canvasScaler == nullptr || object == nullptr) return;
  const Vector2 reference = canvasScaler->ReferenceResolution();
  const float labels = ScreenLayout::TopBarLabelSize(resolution, reference, VornEngine::Screen::Dpi());
  const bool grown = labels > ScreenLayout::kLabelSize;
  // As built, the buttons stay as they are; grown before, they are given back their built sizes.
  const bool relaid = grown || m_sceneBarGrown;
  m_sceneBarGrown = grown;
  holdOnSceneBar = false;
  auto& bar = static_cast<VornEngine::UI::RectTransform&>(*object->Transform());
  const auto* row = object->GetComponent<VornEngine::UI::HorizontalLayoutGroup>();
  constexpr float kBuilt = MobileSceneControlsCustomView::kButtonSize;
  Vector2 used{kBuilt, kBuilt};
  if (relaid) used = GrownBar::LayOut(bar, labels, {kBuilt, kBuilt}, GrownBar::Run::Row);
  if (grown) {
    // Clear of the hold button where the workspace puts it (`SetTapwellButtonPosition`), on both sides since the bar
    // is centred.
    const float width = SafeWidth();
    float beside = IsPortrait() ? (SculptingOrPainting() ? 30 : 15) + ScreenLayout::kButton + ScreenLayout::kMargin
                                : ScreenLayout::kParamsLeft;
    // And of the render preview in the lower right corner.
    const UIModalManager* manager = UIModalManager::Instance.Get();
    if (manager && manager->RenderPreview && UIModalManager::GetMode() == UIModalManager::Rendering) {
      const auto* preview = static_cast<const VornEngine::UI::RectTransform*>(manager->RenderPreview->Transform());
      beside = std::max(beside, preview->SizeDelta().x + 2 * ScreenLayout::kMargin);
    }
    const float room = width - 2 * beside;
    // On a finger-sized screen the labels broken onto more lines would take the bar over the middle of the screen:
    // its buttons show their icons alone.
    if (SceneBarButtonsWidth() > room) {
      used = GrownBar::LayOut(bar, labels, {kBuilt, kBuilt},
                              FingerSized() ? GrownBar::Run::Icons : GrownBar::Run::WrappedRow);
    }
    holdOnSceneBar = SceneBarButtonsWidth() > room && IsPortrait();
  } else if (VornEngine::Transform* hidden = relaid ? bar.Find("SelectHidden") : nullptr) {
    // Given back as built: the select-hidden button is wider than the rest.
    auto& rect = static_cast<VornEngine::UI::RectTransform&>(*hidden);
    rect.SetSizeDelta({MobileSceneControlsCustomView::kSelectHiddenWidth, kBuilt});
  }
  const float vertical = row ? static_cast<float>(row->Padding().Top() + row->Padding().Bottom()) : 0;
  const float built = kBuilt + vertical;
  const float height = grown ? std::max(built, used.y + vertical) : built;
  bar.SetSizeDelta({bar.SizeDelta().x, height});
  VornEngine::UI::LayoutRebuilder::MarkLayoutForRebuild(bar);
  // Sculpting and painting keep a strip along the lower edge from beside the hold button: held sideways the bar
  // stands on it, upright the strip stands on the bar (`SetPaintSculptParamsHeight`).
  const float lift = SculptingOrPainting() && !IsPortrait() ? StripLowerEdge() + ScreenLayout::kParamsHeight - kBarBottom
                                                            : 0.0f;
  bar.SetAnchoredPosition({bar.AnchoredPosition().x, kBarBottom + lift});
  holdOnBarAt = ScreenLayout::kStatsStripBottom + height - built + lift;
  // The hold button on the bar is stood on as the bar is.
  sceneBarRise = height - built + lift + (holdOnSceneBar ? ScreenLayout::kButton + ScreenLayout::kMargin : 0);
  StandOnSceneBar();
  SetTapwellButtonPosition();
  SetPaintSculptParamsHeight(!IsPortrait());
}

void UIDeviceResize::StandOnSceneBar() {
  UIModalManager* manager = UIModalManager::Instance.Get();
  if (manager == nullptr) return;
  const float top = ScreenLayout::kStatsStripBottom + sceneBarRise;
  const auto stand = [top](VornEngine::UI::RectTransform* rect) {
    if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, top});
  };
  const auto rectOf = [](const UIModalManager::ObjectRef& object) {
    return object ? static_cast<VornEngine::UI::RectTransform*>(object->Transform()) : nullptr;
  };
  stand(manager->StatsControl ? static_cast<VornEngine::UI::RectTransform*>(manager->StatsControl->Parent())
                              : nullptr);
  stand(rectOf(manager->RenderMenu));
  stand(rectOf(manager->PostEffectMenu));
  stand(rectOf(manager->PostEffectsList));
  if (VornEngine::UI::RectTransform* list = SceneViewMenu.Get()) {
    list->SetOffsetMin({list->OffsetMin().x, top});
  }
}

std::vector<VornEngine::SceneObject*> UIDeviceResize::Dialogs() const {
  std::vector<VornEngine::SceneObject*> dialogs;
  if (const UIModalManager* manager = UIModalManager::Instance.Get()) {
    dialogs.push_back(manager->RenameMenu.Get());
    dialogs.push_back(manager->ModifiersMenu.Get());
  }
  if (const auto* shapes = VornEngine::FindFirst<UIModalShapeManager>()) {
    dialogs.push_back(shapes->CreateShapeDetailsModal.Get());
  }
  if (const Arbelt::QvCommon::ConfirmDialog* confirm = Arbelt::QvCommon::ConfirmDialog::Instance.Get()) {
    dialogs.push_back(confirm->ConfirmDialogObject.Get());
    dialogs.push_back(confirm->ConfirmUnitDialogObject.Get());
  }
  if (const Arbelt::QvCommon::Toast* toast = Arbelt::QvCommon::Toast::Instance.Get()) {
    dialogs.push_back(toast->longRunningTaskModal.Get());
  }
  dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), nullptr), dialogs.end());
  return dialogs;
}

std::string UIDeviceResize::DialogsShown() const {
  std::string shown;
  for (const VornEngine::SceneObject* dialog : Dialogs()) {
    if (dialog->ActiveInHierarchy()) AppendShownLabels(*dialog, shown);
  }
  return shown;
}

void UIDeviceResize::LayOutDialogs() {
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  if (canvasScaler == nullptr) return;
  const float labels =
      ScreenLayout::TopBarLabelSize(resolution, canvasScaler->ReferenceResolution(), VornEngine::Screen::Dpi());
  // Wider upright, where the screen leaves more room across than a dialog's built width, but never past the margins.
  const float width =
      std::min(IsPortrait() ? ScreenLayout::kDialogWidthPortrait : ScreenLayout::kDialogWidthLandscape,
               SafeWidth() - 2 * ScreenLayout::kMargin);
  for (VornEngine::SceneObject* dialog : Dialogs()) {
    // Only a dialog laid out on the canvas has a rectangle to grow.
    auto* placed = dynamic_cast<VornEngine::UI::RectTransform*>(dialog->Transform());
    if (placed == nullptr) continue;
    VornEngine::UI::RectTransform& rect = *placed;
    const auto kept = std::find_if(m_dialogs.begin(), m_dialogs.end(),
                                   [&rect](const GrownDialog& grown) { return grown.Dialog() == &rect; });
    // Kept as built when first seen, before anything grew it.
    GrownDialog& grown = kept != m_dialogs.end() ? *kept : m_dialogs.emplace_back(rect);
    grown.LayOut(labels, width, SafeSize().y - 2 * ScreenLayout::kMargin);
    ShapeDialogView::FitButtons(*dialog, width);
  }
  // The rename field keeps its built margins inside a dialog narrower than built (a small phone upright).
  const UIModalManager* manager = UIModalManager::Instance.Get();
  if (auto* field = manager && manager->RenameMenuInput
                        ? static_cast<VornEngine::UI::RectTransform*>(manager->RenameMenuInput->Transform())
                        : nullptr) {
    constexpr float kFieldMargins = ScreenLayout::kDialogWidthLandscape - kRenameFieldWidth;
    field->SetSizeDelta({std::min(kRenameFieldWidth, width - kFieldMargins), field->SizeDelta().y});
  }
  // Core's option panel is as wide, its height its choices'.
  const Arbelt::QvCommon::ActionOptionsModal* options = Arbelt::QvCommon::ActionOptionsModal::Instance.Get();
  if (auto* panel = options ? dynamic_cast<VornEngine::UI::RectTransform*>(options->ActionOptionsToolbar.Get()) : nullptr) {
    panel->SetSizeDelta({width, panel->SizeDelta().y});
  }
}

void UIDeviceResize::LayOutStrips() {
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  if (canvasScaler == nullptr) return;
  const float labels =
      ScreenLayout::TopBarLabelSize(resolution, canvasScaler->ReferenceResolution(), VornEngine::Screen::Dpi());
  for (VornEngine::UI::RectTransform* strip : {SculptParams.Get(), PaintParams.Get()}) {
    if (strip == nullptr) continue;
    const auto kept = std::find_if(m_strips.begin(), m_strips.end(),
                                   [strip](const GrownStrip& grown) { return grown.Strip() == strip; });
    // Kept as built when first seen, before anything grew it.
    GrownStrip& grown = kept != m_strips.end() ? *kept : m_strips.emplace_back(*strip);
    grown.LayOut(labels);
  }
}

void UIDeviceResize::LayOutToast() {
  VornEngine::UI::RectTransform* strip = Toast.Get();
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  auto* text = strip ? strip->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true) : nullptr;
  if (text == nullptr || canvasScaler == nullptr) return;
  const float labels =
      ScreenLayout::TopBarLabelSize(resolution, canvasScaler->ReferenceResolution(), VornEngine::Screen::Dpi());
  const bool grown = labels > ScreenLayout::kToastTextSize;
  if (!grown && !m_toastGrown) return;
  // Kept as built when first grown, to be given back.
  if (!m_toastGrown) {
    m_toastBuilt = {text->FontSize(), text->ResizeTextMinSize(), text->ResizeTextMaxSize(), text->HorizontalOverflow()};
  }
  m_toastGrown = grown;
  const int size = static_cast<int>(std::ceil(labels));
  const BuiltText shown = grown ? BuiltText{size, size, size, VornEngine::UI::Text::HorizontalWrapMode::Wrap}
                                : m_toastBuilt;
  const float wider = ScreenLayout::kToastSize.x * labels / ScreenLayout::kToastTextSize;
  const Vector2 stripSize =
      grown ? Vector2(std::min(wider, SafeWidth() - 2 * ScreenLayout::kMargin),
                      std::max(ScreenLayout::kToastSize.y, std::ceil(2 * labels * ToolbarGrid::kLineHeight) + 10))
            : ScreenLayout::kToastSize;
  strip->SetSizeDelta(stripSize);
  static_cast<VornEngine::UI::RectTransform*>(text->Transform())->SetSizeDelta(stripSize);
  text->SetFontSize(shown.font);
  text->SetResizeTextMinSize(shown.least);
  text->SetResizeTextMaxSize(shown.most);
  text->SetHorizontalOverflow(shown.overflow);
}

float UIDeviceResize::StripLowerEdge() const { return FingerSized() ? kStripLowerEdge / 3 : kStripLowerEdge; }

bool UIDeviceResize::FingerSized() const {
  return ScreenLayout::FingerSized(deviceReference, resolution, VornEngine::Screen::Dpi());
}

float UIDeviceResize::SceneBarTop() const {
  const UIModalManager* manager = UIModalManager::Instance.Get();
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  float top = 0;
  if (canvasScaler == nullptr) return top;
  const Vector2 reference = canvasScaler->ReferenceResolution();
  const float scale = std::sqrt(resolution.x / reference.x * (resolution.y / reference.y));
  const float bottom = VornEngine::Screen::SafeArea().YMin();
  for (const VornEngine::SceneObject* bar : {SceneBar(), manager ? manager->BottomToolbar.Get() : nullptr}) {
    if (bar == nullptr || !bar->ActiveInHierarchy() || !(scale > 0)) continue;
    std::array<VornEngine::Vector3, 4> corners;
    static_cast<const VornEngine::UI::RectTransform*>(bar->Transform())->GetWorldCorners(corners);
    top = std::max(top, (corners[2].y - bottom) / scale);
  }
  return top + (holdOnSceneBar ? ScreenLayout::kButton + ScreenLayout::kMargin : 0);
}

Vector2 UIDeviceResize::GizmoSize() const {
  const auto* gizmo = VornEngine::FindFirst<Arbelt::QvHandles::SceneGizmo>();
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  if (gizmo == nullptr || canvasScaler == nullptr) return {0, 0};
  const Vector2 reference = canvasScaler->ReferenceResolution();
  const float scale = std::sqrt(resolution.x / reference.x * (resolution.y / reference.y));
  if (!(scale > 0)) return {0, 0};
  // The gizmo is drawn in screen pixels, so on a small window it takes more of the canvas's units.
  return gizmo->Size * ((gizmo->Appearance ? gizmo->Appearance->SceneGizmoScale() : 1.0f) / scale);
}

float UIDeviceResize::GizmoClear() const {
  const float gizmoHeight = GizmoSize().y;
  if (!(gizmoHeight > 0)) return 0;
  const float gizmoFoot = (IsPortrait() ? ScreenLayout::kGizmoTopPortrait : ScreenLayout::kGizmoTopLandscape) +
                          topBarDrop + gizmoHeight + ScreenLayout::kMargin;
  // On a finger-sized screen held sideways the tool column, two toggles a row, reaches in under the mode bar.
  if (!FingerSized() || IsPortrait() || !ModeBarUnderTopBar()) return gizmoFoot;
  return std::max(gizmoFoot, ScreenLayout::kModeBarTopPortrait + topBarDrop + ScreenLayout::kModeToggle +
                                 ScreenLayout::kMargin);
}

void UIDeviceResize::SplitToolColumn() {
  UIModalManager* manager = UIModalManager::Instance.Get();
  auto* orientation = SceneObject()->GetComponent<OrientationLayout>();
  VornEngine::SceneObject* object = manager ? manager->MoveRotateScale.Get() : nullptr;
  auto* packing = object ? object->GetComponent<VornEngine::UI::VerticalLayoutGroup>() : nullptr;
  if (packing == nullptr || orientation == nullptr) return;
  auto& column = static_cast<VornEngine::UI::RectTransform&>(*object->Transform());
  std::vector<VornEngine::UI::RectTransform*> shown;
  Vector2 cell{0, 0};
  for (int i = 0; i < column.ChildCount(); ++i) {
    auto* tool = static_cast<VornEngine::UI::RectTransform*>(column.GetChild(i));
    if (!tool->SceneObject()->ActiveSelf()) continue;
    shown.push_back(tool);
    cell = {std::max(cell.x, tool->SizeDelta().x), std::max(cell.y, tool->SizeDelta().y)};
  }
  const float room = SafeSize().y - GizmoClear() - SceneBarTop() - ScreenLayout::kMargin;
  const bool split = FingerSized() && shown.size() > 1 && column.SizeDelta().y > room;
  m_toolsSplit = split;
  packing->SetEnabled(!split);
  // Split, the toggles stand on their own backings: the column's would show as a blank cell beside a lone last one.
  if (auto* backing = object->GetComponent<VornEngine::UI::Image>()) backing->SetEnabled(!split);
  if (!split) return;
  // Held sideways its toggles keep their readable labels, each cell as large as the largest toggle grew for them,
  // where two such cells a row stay the margin clear of the centred scene bar; else (upright, where they would reach
  // over the middle of the screen, or beside a notch) they show their icons alone.
  const float gap = ScreenLayout::kStripSpacing;
  const float labelledRight = SafeWidth() / 2 + SceneBarButtonsWidth() / 2 + ScreenLayout::kMargin;
  const bool labelled =
      !IsPortrait() && SafeWidth() - ScreenLayout::kMargin - (2 * cell.x + gap) >= labelledRight;
  if (!labelled) {
    const float labels =
        ScreenLayout::TopBarLabelSize(resolution, scaler->ReferenceResolution(), VornEngine::Screen::Dpi());
    GrownBar::LayOut(column, labels, {ScreenLayout::kButton, ScreenLayout::kButton}, GrownBar::Run::Icons);
    cell = {ScreenLayout::kButton, ScreenLayout::kButton};
  }
  // Two toggles a row, the first row's top at the column's; a lone last toggle stands in the outer column, on the
  // screen's edge, clear of a bottom toolbar that reaches in under it from the middle (the UV workspace's held
  // sideways in a notch's narrower safe area).
  const int rows = static_cast<int>((shown.size() + 1) / 2);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const bool lone = shown.size() % 2 == 1 && i + 1 == shown.size();
    const float x = static_cast<float>(lone ? 1 : i % 2) * (cell.x + gap);
    const float y = static_cast<float>(i / 2) * (cell.y + gap);
    ScreenLayout::Place(*shown[i], {0, 1}, {0, 1}, {0, 1}, {x, -y}, cell);
  }
  orientation->SetSize(column, {2 * cell.x + gap, static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * gap});
}

void UIDeviceResize::KeepToolsClearOfGizmo() {
  UIModalManager* manager = UIModalManager::Instance.Get();
  const auto* gizmo = VornEngine::FindFirst<Arbelt::QvHandles::SceneGizmo>();
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  auto* orientation = SceneObject()->GetComponent<OrientationLayout>();
  if (manager == nullptr || !manager->MoveRotateScale || gizmo == nullptr || canvasScaler == nullptr ||
      orientation == nullptr) {
    return;
  }
  const Vector2 reference = canvasScaler->ReferenceResolution();
  const float scale = std::sqrt(resolution.x / reference.x * (resolution.y / reference.y));
  if (!(scale > 0)) return;
  const float clear = GizmoClear();
  auto& column = static_cast<VornEngine::UI::RectTransform&>(*manager->MoveRotateScale->Transform());
  const float height = VornEngine::Screen::SafeArea().height / scale;
  const float half = column.SizeDelta().y / 2;
  if (FingerSized()) {
    // Its top just clear of the gizmo (and the mode bar), the room to the scene bar under it; the column's parent
    // lies as much lower as the top bar dropped.
    orientation->SetPosition(column, {column.AnchoredPosition().x, height / 2 - half - clear + topBarDrop});
    // The left column (centred as built) under the mode bar, where that runs under the top bar.
    auto* left = manager->SelectTools ? static_cast<VornEngine::UI::RectTransform*>(manager->SelectTools->Transform())
                                      : nullptr;
    const bool beneath = left != nullptr && PlykitTools && ModeBarUnderTopBar() &&
                         ScreenLayout::kMargin + left->SizeDelta().x > (SafeWidth() - PlykitTools->SizeDelta().x) / 2;
    if (left != nullptr) left->SetAnchoredPosition({left->AnchoredPosition().x, 0});
    if (beneath) {
      float tall = 0;
      for (int i = 0; i < left->ChildCount(); ++i) {
        const auto* button = static_cast<const VornEngine::UI::RectTransform*>(left->GetChild(i));
        if (button->SceneObject()->ActiveSelf()) tall += button->SizeDelta().y;
      }
      const float modeFoot = ScreenLayout::kModeBarTopPortrait + topBarDrop + PlykitTools->SizeDelta().y +
                             ScreenLayout::kMargin;
      const float highest = height / 2 - tall / 2 - modeFoot;
      left->SetAnchoredPosition({left->AnchoredPosition().x, std::min(0.0f, highest)});
    }
    return;
  }
  // A margin below the middle as built, lower where its top would reach the gizmo, never past the lower margin.
  const float y = std::max(std::min(-ScreenLayout::kMargin - topBarDrop, height / 2 - half - clear),
                           ScreenLayout::kMargin + half - height / 2);
  orientation->SetPosition(column, {column.AnchoredPosition().x, y + topBarDrop});
}

void UIDeviceResize::KeepUvPanelClearOfSceneBar() {
  UIModalManager* manager = UIModalManager::Instance.Get();
  auto* orientation = SceneObject()->GetComponent<OrientationLayout>();
  const VornEngine::SceneObject* bar = SceneBar();
  const Arbelt::PlykitIntegration::CustomUVEditor* editor = manager ? manager->customUVEditor.Get() : nullptr;
  VornEngine::SceneObject* object = editor ? editor->uvEditorPanel.Get() : nullptr;
  if (object == nullptr || orientation == nullptr || bar == nullptr || !(SafeSize().y > 0)) return;
  auto& panel = static_cast<VornEngine::UI::RectTransform&>(*object->Transform());
  const auto& barRect = static_cast<const VornEngine::UI::RectTransform&>(*bar->Transform());
  const float barTop = barRect.AnchoredPosition().y + barRect.SizeDelta().y;
  const float middle = SafeSize().y / 2;
  const float underTop = (ModeBarUnderTopBar() ? ScreenLayout::kModeBarTopPortrait + ScreenLayout::kModeToggle
                                               : ScreenLayout::kTopBarHeight) +
                         topBarDrop + ScreenLayout::kMargin;
  // Drawn as large as built (a tablet's larger) where the room between the bars holds it, else as large as it does.
  if (m_uvPanelScale == 0) m_uvPanelScale = panel.LocalScale().y;
  if (IsPortrait()) {
    // Under the mode bar, between the two tool columns, which it would cover on an upright phone.
    const auto widthOf = [](const UIModalManager::ObjectRef& column) {
      return column && column->ActiveInHierarchy()
                 ? static_cast<VornEngine::UI::RectTransform*>(column->Transform())->SizeDelta().x
                 : 0.0f;
    };
    const float left = 2 * ScreenLayout::kMargin + widthOf(manager->SelectTools);
    const float right = SafeWidth() - 2 * ScreenLayout::kMargin - widthOf(manager->MoveRotateScale);
    const float scale = std::max(0.1f, std::min(m_uvPanelScale, (right - left) / panel.SizeDelta().x));
    panel.SetLocalScale({scale, scale, panel.LocalScale().z});
    const float below = ScreenLayout::kModeBarTopPortrait + ScreenLayout::kModeToggle + ScreenLayout::kMargin;
    orientation->SetPosition(panel, {(left + right) / 2 - SafeWidth() / 2, -(below + panel.SizeDelta().y / 2 * scale)});
    return;
  }
  const float room = 2 * middle - underTop - barTop - ScreenLayout::kMargin;
  const float scale = std::max(0.1f, std::min(m_uvPanelScale, room / panel.SizeDelta().y));
  panel.SetLocalScale({scale, scale, panel.LocalScale().z});
  const float half = panel.SizeDelta().y / 2 * scale;
  const float y = std::min(std::max(0.0f, barTop + ScreenLayout::kMargin - (middle - half)), middle - half - underTop);
  orientation->SetPosition(panel, {2 * ScreenLayout::kMargin + ScreenLayout::kButton + panel.SizeDelta().x / 2 * scale, y},
                           true);
}

// ---- Layouts ----

void UIDeviceResize::LaunchPortrait() {
  PlaceUnderTopBar();
  if (UIModalManager::GetMode() == UIModalManager::Sculpting) Place(Stats, {0, 95});
  SetPaintSculptParamsHeight(false);
  SetTapwellButtonPosition(false);
}

void UIDeviceResize::LaunchHorizontal() {
  PlaceUnderTopBar();
  Place(Stats, {0, 0});
  Place(TapwellButton, {125, 15});
  SetPaintSculptParamsHeight(true);
  SetTapwellButtonPosition(true);
}

void UIDeviceResize::PlaceUnderTopBar() {
  SetToastPosition();
  if (ModeBarUnderTopBar()) {
    Place(PlykitTools, {0, -(ScreenLayout::kModeBarTopPortrait + topBarDrop)});
  } else {
    // Centred between the groups (its slot lies between them as built), as much lower as the taller row's middle.
    const float built = ScreenLayout::kTopLeftWidth - ScreenLayout::kTopRightWidth;
    Place(PlykitTools,
          {(topBarGroups.x - topBarGroups.y - built) / 2, -(ScreenLayout::kModeBarTopBeside + topBarDrop / 2)});
  }
  // Beside the menu button, but where the screen is too narrow or too low for it there (a small phone), as far left
  // and up as keeps it inside the margins, never over the top bar.
  float x = 132, top = MiniMenuTop();
  if (MiniMenu && FingerSized()) {
    x = std::max(ScreenLayout::kMargin, std::min(x, SafeWidth() - ScreenLayout::kMargin - MiniMenu->SizeDelta().x));
    top = std::max(ScreenLayout::kTopBarHeight + topBarDrop,
                   std::min(top, SafeSize().y - ScreenLayout::kMargin - PackedHeight(*MiniMenu)));
  }
  Place(MiniMenu, {x, -top});
}

float UIDeviceResize::MiniMenuTop() const { return (IsPortrait() ? 250.0f : 140.0f) + topBarDrop; }

Vector2 UIDeviceResize::PortraitHoldPlace() const {
  return holdOnSceneBar ? Vector2(15, holdOnBarAt) : Vector2(15, 125);
}

void UIDeviceResize::SetToastPosition() {
  if (!SculptingOrPainting() && IsPortrait()) Place(TapwellButton, PortraitHoldPlace());
  // Below the mode bar where it runs under the top bar (sculpting and painting show none).
  Place(Toast, {0, (!SculptingOrPainting() && ModeBarUnderTopBar() ? -302.0f : -182.0f) - topBarDrop});
}

bool UIDeviceResize::ModeBarUnderTopBar() const {
  const Vector2 screen(static_cast<float>(VornEngine::Screen::Width()),
                       static_cast<float>(VornEngine::Screen::Height()));
  const VornEngine::UI::CanvasScaler* canvasScaler = scaler.Get();
  if (canvasScaler == nullptr) return IsPortrait();
  // Never narrower than built: grown, its toggles only widen.
  constexpr float kBuilt = ScreenLayout::kModeBarToggles * ScreenLayout::kModeToggle;
  return ScreenLayout::ModeBarUnderTopBar(screen, VornEngine::Screen::SafeArea().width,
                                          canvasScaler->ReferenceResolution(), topBarGroups,
                                          PlykitTools ? std::max(kBuilt, PlykitTools->SizeDelta().x) : kBuilt);
}

void UIDeviceResize::SetPaintSculptParamsHeight(bool isHorizontal) {
  // Upright, on the scene bar, however tall it grew.
  const VornEngine::SceneObject* bar = SceneBar();
  const auto* rect = bar ? static_cast<const VornEngine::UI::RectTransform*>(bar->Transform()) : nullptr;
  const float barTop = rect ? rect->AnchoredPosition().y + rect->SizeDelta().y
                            : kBarBottom + MobileSceneControlsCustomView::kButtonSize + 16;
  const float offset = isHorizontal ? StripLowerEdge() : barTop;
  SetLowerEdge(PaintParams, offset);
  SetLowerEdge(SculptParams, offset);
}

void UIDeviceResize::SetTapwellButtonPosition(bool isHorizontal) {
  if (SculptingOrPainting()) {
    // Upright, on the bar's left end where the bar leaves it no room beside it, as in the other workspaces.
    Place(TapwellButton,
          isHorizontal ? Vector2(255, 15) : (holdOnSceneBar ? Vector2(15, holdOnBarAt) : Vector2(30, 15)));
  } else {
    Place(TapwellButton, isHorizontal ? Vector2(125, 15) : PortraitHoldPlace());
  }
}

void UIDeviceResize::SetTapwellButtonPosition() { SetTapwellButtonPosition(!IsPortrait()); }

}  // namespace Tavrin
