// The editing screen's layout rules, on phones and tablets of both aspect ratios, turned both ways, in every
// workspace: everything lies in the safe area (a notch is simulated), the controls of one bar never overlap, a
// finger finds every control, labels are large enough to read (those of the top bar, the toolbar grids, the side
// columns, the bottom toolbar and the scene window's bar at 2.5 mm on a phone too), and with nothing open the centre shows the model.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/documents/UIRenderSettings.h"
#include "app/editing_screen/CanvasHelper.h"
#include "app/editing_screen/MobileSceneControlsCustom.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ScreenTexts.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/ToolbarGrid.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/documents/UIMaterialSettings.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/main_scene/MainScene.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/Toast.h"
#include "handles/HandrelComponent.h"
#include "mesh/CustomUVEditor.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Find.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Vesk_Text.h"
#include "scene_view/SceneGizmo.h"
#include "app/main_scene/tests/LayoutRects.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using VornEngine::Rect;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;
using namespace LayoutRects;

struct ScreenSize {
  const char* name;
  int width;  // landscape pixels
  int height;
  float dpi;
};

// Phones (under 6.5 inches) and tablets, at 16:9 and 4:3.
const ScreenSize kDevices[] = {
    {"phone 16:9", 1920, 1080, 400},
    {"phone 4:3", 1600, 1200, 400},
    {"tablet 16:9", 2560, 1440, 250},
    {"tablet 4:3", 2048, 1536, 264},
};

// And a phone longer than 16:9, whose canvas is narrower than a dialog's built width upright and lower held sideways.
std::vector<ScreenSize> WithLongPhone() {
  std::vector<ScreenSize> devices(std::begin(kDevices), std::end(kDevices));
  devices.push_back({"phone 19.5:9", 2340, 1080, 400});
  return devices;
}

const char* const kWorkspaces[] = {"Modeling", "Sculpting", "Materials", "UV Mapping", "Texture Painting",
                                   "Rendering"};

const UI::RectTransform& RectOf(const VornEngine::Component& c) {
  return *static_cast<const UI::RectTransform*>(c.Transform());
}

// The letters' extent across on the screen, from the glyphs the layout places in the label's own rectangle.
std::pair<float, float> LettersAcross(UI::Text& text) {
  const auto& rect = RectOf(text);
  float left = std::numeric_limits<float>::max(), right = -left;
  for (const UI::TextQuad& quad : text.Layout().quads) {
    left = std::min(left, quad.min.x);
    right = std::max(right, quad.max.x);
  }
  const Rect own = FullRect(rect);
  const float toWorld = own.width / rect.Rect().width;
  return {own.XMin() + (left - rect.Rect().x) * toWorld, own.XMin() + (right - rect.Rect().x) * toWorld};
}

// The scene window's clear colour, what a label drawn over the scene with no panel of its own stands on.
const VornEngine::Color kSceneBackground{0.19f, 0.2f, 0.23f, 1.0f};

// The contrast of a label's colour, laid over its backing by its own opacity, against that backing.
float ContrastOnBacking(const UI::Text& text) {
  const UI::Graphic* backing = ScreenLayout::BackingOf(text);
  const VornEngine::Color under = backing ? backing->Color() : kSceneBackground;
  return ScreenLayout::Contrast(VornEngine::Color::Lerp(under, text.Color(), text.Color().a), under);
}

Arbelt::QvCommon::RuntimeTools& Tools() { return *Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Tools(); }

bool InToolbarButton(const UI::Text& text) {
  for (const VornEngine::Transform* t = text.Transform(); t != nullptr; t = t->Parent()) {
    const std::string& name = t->SceneObject()->Name();
    if (name == "ButtonPrefab" || name == "LowerButtonPrefab") return true;
  }
  return false;
}

class MainSceneLayoutTest : public Testing::EngineTest {
 protected:
  void Load(int width, int height, float dpi, bool notch = true) {
    RestartEngine();
    SetScreen(width, height, dpi);
    // A notch on the long side the device is held by, and rounded corners along the short sides.
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    VornEngine::Screen::SetSimulatedSafeArea(!notch         ? Rect::MinMaxRect(0, 0, w, h)
                                             : width < height ? Rect::MinMaxRect(0, 60, w, h - 100)
                                                              : Rect::MinMaxRect(100, 40, w - 100, h));
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Main");
    Tick(5, 1.0f / 30);
    manager = UIModalManager::Instance.Get();
    canvas = VornEngine::FindFirst<CanvasHelper>()->canvas.Get();
  }

  // Every rule for what the screen shows now; failures name the case and the object.
  void CheckRules(bool modalOpen) {
    const float scale = canvas->ScaleFactor();
    const Rect safe = VornEngine::Screen::SafeArea();
    SceneObject* root = canvas->SceneObject();

    // What the UV view shows moves with the user's pans and zooms; its panel stays in place.
    const VornEngine::Transform* uvContent = manager->customUVEditor->Transform()->Parent();
    for (UI::Graphic* graphic : root->GetComponentsInChildren<UI::Graphic>()) {
      const Rect area = ShownRect(RectOf(*graphic));
      if (!graphic->Enabled() || IsEmpty(area) || graphic->Transform()->IsChildOf(uvContent)) continue;
      EXPECT_TRUE(area.XMin() >= safe.XMin() - 0.5f && area.YMin() >= safe.YMin() - 0.5f &&
                  area.XMax() <= safe.XMax() + 0.5f && area.YMax() <= safe.YMax() + 0.5f)
          << PathOf(graphic->Transform()) << " leaves the safe area: " << Describe(area);
    }

    std::vector<UI::Selectable*> controls;
    for (UI::Selectable* control : root->GetComponentsInChildren<UI::Selectable>()) {
      if (!IsEmpty(ShownRect(RectOf(*control)))) controls.push_back(control);
    }
    for (UI::Selectable* control : controls) {
      // Scrolling is done by dragging the content, so the bars only show where it is; a progress bar is not touched.
      if (dynamic_cast<UI::Scrollbar*>(control) != nullptr || !control->Interactable()) continue;
      // A control half scrolled out of view is still as large as a finger needs.
      const Rect area = FullRect(RectOf(*control));
      EXPECT_GE(std::min(area.width, area.height) / scale, ScreenLayout::kMinTouchTarget - 0.5f)
          << PathOf(control->Transform()) << " is too small for a finger";
      // A finger's 7 mm on each of these phones and tablets, the 4:3 phone whose layout is a little smaller than
      // the phone's reference included.
      EXPECT_GE(std::min(area.width, area.height) / VornEngine::Screen::Dpi() * 25.4f,
                ScreenLayout::kMinTouchMillimetres)
          << PathOf(control->Transform()) << " is under 7 mm";
      for (UI::Selectable* other : controls) {
        if (other <= control || other->Transform()->Parent() != control->Transform()->Parent()) continue;
        const Rect b = FullRect(RectOf(*other));
        const float w = std::min(area.XMax(), b.XMax()) - std::max(area.XMin(), b.XMin());
        const float h = std::min(area.YMax(), b.YMax()) - std::max(area.YMin(), b.YMin());
        EXPECT_FALSE(w > 0.5f && h > 0.5f)
            << PathOf(control->Transform()) << " overlaps " << other->SceneObject()->Name();
      }
    }

    for (UI::Text* text : root->GetComponentsInChildren<UI::Text>()) {
      if (text->Enabled() && !text->GetText().empty() && !IsEmpty(ShownRect(RectOf(*text)))) {
        EXPECT_GE(text->FontSize(), ScreenLayout::kLabelSize)
            << PathOf(text->Transform()) << " \"" << text->GetText() << "\"";
        // The toolbars' buttons are copies of their templates, whose look the screenshot test checks.
        if (InToolbarButton(*text)) continue;
        EXPECT_GE(ContrastOnBacking(*text), ScreenLayout::kMinLabelContrast)
            << PathOf(text->Transform()) << " \"" << text->GetText() << "\" is hard to read on its backing";
      }
    }
    for (UI::Vesk_Text* text : root->GetComponentsInChildren<UI::Vesk_Text>()) {
      if (text->Enabled() && !IsEmpty(ShownRect(RectOf(*text)))) {
        EXPECT_GE(text->FontSize(), ScreenLayout::kLabelSize) << PathOf(text->Transform());
      }
    }

    // The render preview, in the lower right corner, lies clear of every control beside it.
    if (manager->RenderPreview->ActiveInHierarchy()) {
      const Rect preview = FullRect(*manager->RenderPreview->GetComponent<UI::RectTransform>());
      for (UI::Selectable* control : controls) {
        const Rect b = FullRect(RectOf(*control));
        const float w = std::min(preview.XMax(), b.XMax()) - std::max(preview.XMin(), b.XMin());
        const float h = std::min(preview.YMax(), b.YMax()) - std::max(preview.YMin(), b.YMin());
        EXPECT_FALSE(w > 0.5f && h > 0.5f) << "the render preview overlaps " << PathOf(control->Transform());
      }
    }

    // The UV editor's panel lies beside the side columns, however wide they grew, not under them.
    if (const SceneObject* uv = manager->customUVEditor->uvEditorPanel.Get(); uv->ActiveInHierarchy()) {
      const Rect panel = FullRect(*uv->GetComponent<UI::RectTransform>());
      for (const SceneObject* column : {manager->SelectTools.Get(), manager->MoveRotateScale.Get()}) {
        const Rect b = FullRect(*column->GetComponent<UI::RectTransform>());
        EXPECT_FALSE(std::min(panel.XMax(), b.XMax()) - std::max(panel.XMin(), b.XMin()) > 0.5f &&
                     std::min(panel.YMax(), b.YMax()) - std::max(panel.YMin(), b.YMin()) > 0.5f)
            << "the UV editor's panel " << Describe(panel) << " overlaps " << PathOf(column->Transform()) << " at "
            << Describe(b);
      }
    }

    // The side columns, the effect list and the grid toolbars are as high as the controls they show (a toolbar
    // too full for its panel scrolls): no empty block above or below.
    for (const SceneObject* panel :
         {manager->SelectTools.Get(), manager->MoveRotateScale.Get(), manager->PostEffectsList.Get(),
          manager->MiniMenu.Get(), manager->ShapeModal.Get(), manager->SelectModal.Get(), manager->EditModal.Get(), manager->UvEditModal.Get()}) {
      if (!panel->ActiveInHierarchy()) continue;
      const Rect whole = FullRect(*panel->GetComponent<UI::RectTransform>());
      float top = whole.YMin(), bottom = whole.YMax();
      for (UI::Selectable* control : panel->GetComponentsInChildren<UI::Selectable>()) {
        if (dynamic_cast<UI::Scrollbar*>(control) != nullptr) continue;
        const Rect area = FullRect(RectOf(*control));
        top = std::max(top, area.YMax());
        bottom = std::min(bottom, area.YMin());
      }
      const float slack = (kPanelPadding + 0.5f) * scale;
      EXPECT_TRUE(whole.YMax() - top <= slack && bottom - whole.YMin() <= slack)
          << PathOf(panel->Transform()) << " at " << Describe(whole) << " shows its controls only from " << bottom
          << " to " << top;
    }

    // A side column's own backing shows only around its controls: no dark cell where a control seems missing (the
    // lone last toggle of a column split in two).
    for (const SceneObject* column : {manager->SelectTools.Get(), manager->MoveRotateScale.Get()}) {
      const std::optional<VornEngine::Vector2> bare =
          BareBackingPoint(*column, (kPanelPadding + ScreenLayout::kStripSpacing + 0.5f) * scale);
      EXPECT_FALSE(bare) << PathOf(column->Transform()) << " shows its backing with no control at " << bare->x
                         << ", " << bare->y;
    }

    // The mode bar, between the top bar's groups or under the bar, lies clear of every button of the bar.
    std::vector<Rect> modeToggles;
    for (UI::Selectable* toggle : manager->PlykitView->GetComponentsInChildren<UI::Selectable>()) {
      modeToggles.push_back(FullRect(RectOf(*toggle)));
    }
    const VornEngine::Transform* topBar = FullUI()->Find("TopBar");
    EXPECT_NE(topBar, nullptr);
    for (UI::Selectable* button : topBar ? topBar->SceneObject()->GetComponentsInChildren<UI::Selectable>()
                                         : std::vector<UI::Selectable*>{}) {
      const Rect b = FullRect(RectOf(*button));
      for (const Rect& t : modeToggles) {
        EXPECT_FALSE(std::min(t.XMax(), b.XMax()) - std::max(t.XMin(), b.XMin()) > 0.5f &&
                     std::min(t.YMax(), b.YMax()) - std::max(t.YMin(), b.YMin()) > 0.5f)
            << PathOf(button->Transform()) << " overlaps the mode bar";
      }
    }

    // The labels of the top bar, the toolbars' command grids, the side columns and the bottom toolbar are read at a
    // glance, at least 13 px and 2.5 mm high at the screen's dpi, each whole on its control; no two of the bar's controls overlap, whichever of its
    // groups they are in.
    const auto expectReadable = [this](UI::Text& text) { ExpectReadable(text); };
    for (const VornEngine::SceneObject* toolbar : {manager->ShapeModal.Get(), manager->SelectModal.Get(),
                                                   manager->EditModal.Get(), manager->UvEditModal.Get(),
                                                   manager->MaterialsModal.Get()}) {
      if (toolbar == nullptr || !toolbar->ActiveInHierarchy()) continue;
      const UI::ScrollRect* grid = toolbar->GetComponentInChildren<UI::ScrollRect>();
      ASSERT_NE(grid, nullptr);
      for (UI::Text* text : grid->Content()->SceneObject()->GetComponentsInChildren<UI::Text>()) expectReadable(*text);
      // Where its labels grew, each icon as drawn (square, centred in its place) stands a millimetre clear of its
      // cell's top and sides: the tallest icons' lines run to their pictures' edges.
      for (int i = 0; i < grid->Content()->ChildCount(); ++i) {
        const VornEngine::Transform* cell = grid->Content()->GetChild(i);
        const VornEngine::Transform* icon = cell->Find("Icon");
        const UI::Text* label = cell->SceneObject()->GetComponentInChildren<UI::Text>();
        if (icon == nullptr || label == nullptr || label->FontSize() <= ScreenLayout::kLabelSize ||
            !cell->SceneObject()->ActiveInHierarchy()) {
          continue;
        }
        const Rect place = FullRect(*static_cast<const UI::RectTransform*>(icon));
        const float side = std::min(place.width, place.height);
        const Rect drawn(place.Center().x - side / 2, place.Center().y - side / 2, side, side);
        const Rect face = FullRect(*static_cast<const UI::RectTransform*>(cell));
        const float millimetre = VornEngine::Screen::Dpi() / 25.4f;
        EXPECT_TRUE(face.YMax() - drawn.YMax() >= millimetre - 0.5f && drawn.XMin() - face.XMin() >= millimetre - 0.5f &&
                    face.XMax() - drawn.XMax() >= millimetre - 0.5f)
            << PathOf(icon) << " at " << Describe(drawn) << " touches its cell " << Describe(face);
      }
      // Its cells fill the grid's width but the scroll bar's room, and none lies under the bar.
      if (toolbar == manager->MaterialsModal.Get()) continue;
      const Rect view = FullRect(RectOf(*grid));
      const UI::Scrollbar* scrollbar = grid->VerticalScrollbar();
      const bool scrolls = scrollbar != nullptr && scrollbar->SceneObject()->ActiveInHierarchy();
      float right = view.XMin();
      for (int i = 0; i < grid->Content()->ChildCount(); ++i) {
        const VornEngine::Transform* cell = grid->Content()->GetChild(i);
        if (!cell->SceneObject()->ActiveSelf()) continue;
        const Rect area = FullRect(*static_cast<const UI::RectTransform*>(cell));
        right = std::max(right, area.XMax());
        if (scrolls) {
          EXPECT_LE(area.XMax(), FullRect(RectOf(*scrollbar)).XMin() + 0.5f)
              << PathOf(cell) << " lies under its grid's scroll bar";
        }
      }
      EXPECT_LE(view.XMax() - right, (ToolbarGrid::kScrollbarRoom + ScreenLayout::kMargin) * scale)
          << PathOf(toolbar->Transform()) << " leaves an empty block beside its last column";
    }
    for (const VornEngine::SceneObject* bar : {manager->MoveRotateScale.Get(), manager->SelectTools.Get(),
                                               manager->BottomToolbar.Get(), manager->PostProcessingToolbar.Get()}) {
      if (bar == nullptr || !bar->ActiveInHierarchy()) continue;
      for (UI::Text* text : bar->GetComponentsInChildren<UI::Text>()) expectReadable(*text);
    }
    // So do the sculpt and paint strips', each clear of its neighbours and of a swatch drawn on its control.
    for (const UI::RectTransform* strip :
         {UIDeviceResize::Instance->SculptParams.Get(), UIDeviceResize::Instance->PaintParams.Get()}) {
      if (!strip->SceneObject()->ActiveInHierarchy()) continue;
      CheckStrip(*strip);
    }
    // The camera menu, beside the left column, stops short of the right one however wide it grew.
    if (manager->CameraMenu->ActiveInHierarchy()) {
      const Rect menu = FullRect(*manager->CameraMenu->GetComponent<UI::RectTransform>());
      const Rect column = FullRect(*manager->MoveRotateScale->GetComponent<UI::RectTransform>());
      EXPECT_LE(menu.XMax(), column.XMin() + 0.5f) << "the camera menu " << Describe(menu) << " covers the right column";
    }
    // The settings menu, in two columns where it would reach the scene bar, stops short of the left column.
    if (manager->SettingsMenu->ActiveInHierarchy()) {
      const Rect menu = FullRect(*manager->SettingsMenu->GetComponent<UI::RectTransform>());
      const Rect column = FullRect(*manager->SelectTools->GetComponent<UI::RectTransform>());
      EXPECT_GE(menu.XMin(), column.XMax() - 0.5f) << "the settings menu " << Describe(menu) << " covers the left column";
    }
    // So do the settings, camera and mini menus, which grow as much wider as their labels.
    for (const VornEngine::SceneObject* menu :
         {manager->SettingsMenu.Get(), manager->CameraMenu.Get(), manager->MiniMenu.Get()}) {
      if (!menu->ActiveInHierarchy()) continue;
      for (UI::Text* text : menu->GetComponentsInChildren<UI::Text>()) expectReadable(*text);
    }
    // So do the dialogs: the message and number boxes, the long-task panel, rename, modifiers and the shape details.
    SceneObject* shapeDetails = VornEngine::FindFirst<UIModalShapeManager>()->CreateShapeDetailsModal.Get();
    for (const SceneObject* dialog : {manager->RenameMenu.Get(), manager->ModifiersMenu.Get(), shapeDetails}) {
      if (!dialog->ActiveInHierarchy()) continue;
      for (UI::Text* text : dialog->GetComponentsInChildren<UI::Text>()) expectReadable(*text);
    }
    if (shapeDetails->ActiveInHierarchy()) CheckShapeDetails(*shapeDetails);
    for (const char* name : {"ConfirmDialogObject", "ConfirmUnitDialogObject", "LongRunningTask"}) {
      const VornEngine::Transform* dialog = FullUI()->Parent()->Find(name);
      if (dialog == nullptr || !dialog->SceneObject()->ActiveInHierarchy()) continue;
      for (UI::Text* text : dialog->SceneObject()->GetComponentsInChildren<UI::Text>()) expectReadable(*text);
    }
    // The scene window's bar reads as the top bar does, and stands clear of the hold button and of whatever stands on
    // it or beside it.
    SceneObject* sceneBar = manager->simpleEditor->mobileSceneControlsCustom->SceneObject();
    for (UI::Text* text : sceneBar->GetComponentsInChildren<UI::Text>()) expectReadable(*text);
    // So does the toast strip's message.
    for (UI::Text* text : root->Transform()->Find("SafeArea")->Find("Toast")->SceneObject()->GetComponentsInChildren<UI::Text>()) {
      if (!IsEmpty(ShownRect(RectOf(*text)))) expectReadable(*text);
    }
    std::vector<const UI::RectTransform*> besideBar{UIDeviceResize::Instance->TapwellButton.Get()};
    for (SceneObject* panel :
         {manager->ShapeModal.Get(), manager->SelectModal.Get(), manager->EditModal.Get(), manager->UvEditModal.Get(),
          manager->MaterialsModal.Get(), manager->PostEffectsList.Get(), manager->RenderMenu.Get(),
          manager->PostEffectMenu.Get(), manager->SceneViewMenu.Get(), manager->RenderPreview.Get(),
          manager->SettingsMenu.Get(), manager->MiniMenu.Get(),
          UIDeviceResize::Instance->SculptParams->SceneObject(),
          UIDeviceResize::Instance->PaintParams->SceneObject(), manager->customUVEditor->uvEditorPanel.Get()}) {
      if (panel->ActiveInHierarchy()) besideBar.push_back(panel->GetComponent<UI::RectTransform>());
    }
    for (UI::Selectable* button : sceneBar->GetComponentsInChildren<UI::Selectable>()) {
      const Rect a = FullRect(RectOf(*button));
      for (const UI::RectTransform* other : besideBar) {
        // What shows of it: a menu whose view stops at the bar scrolls the rest.
        const Rect b = ShownRect(*other);
        EXPECT_FALSE(std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin()) > 0.5f &&
                     std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin()) > 0.5f)
            << PathOf(button->Transform()) << " at " << Describe(a) << " overlaps " << PathOf(other) << " at "
            << Describe(b);
      }
    }
    const std::vector<UI::Selectable*> barControls =
        topBar ? topBar->SceneObject()->GetComponentsInChildren<UI::Selectable>() : std::vector<UI::Selectable*>{};
    for (UI::Selectable* control : barControls) {
      for (UI::Text* text : control->SceneObject()->GetComponentsInChildren<UI::Text>()) expectReadable(*text);
      const Rect a = FullRect(RectOf(*control));
      for (UI::Selectable* other : barControls) {
        if (other <= control) continue;
        const Rect b = FullRect(RectOf(*other));
        EXPECT_FALSE(std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin()) > 0.5f &&
                     std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin()) > 0.5f)
            << PathOf(control->Transform()) << " overlaps " << PathOf(other->Transform());
      }
    }

    if (modalOpen) return;
    // Nothing is drawn over the orientation gizmo, which sits in the scene window's corner in screen pixels.
    const Rect gizmo = GizmoRect();
    EXPECT_TRUE(gizmo.XMin() >= safe.XMin() - 0.5f && gizmo.YMin() >= safe.YMin() - 0.5f &&
                gizmo.XMax() <= safe.XMax() + 0.5f && gizmo.YMax() <= safe.YMax() + 0.5f)
        << "the orientation gizmo leaves the safe area: " << Describe(gizmo);
    CheckGizmoUncovered();
    // The middle fifth of the screen each way shows the model: nothing visible is drawn there.
    const float w = static_cast<float>(VornEngine::Screen::Width());
    const float h = static_cast<float>(VornEngine::Screen::Height());
    const Rect centre = Rect::MinMaxRect(w * 0.4f, h * 0.4f, w * 0.6f, h * 0.6f);
    // The statistics line is one line of text over the model; the paint workspace lifts it over its panel.
    // A passing toast and the saving indicator, faded out but while a save runs, are let pass too.
    const VornEngine::Transform* stats = manager->StatsControl.Get();
    const VornEngine::Transform* toast = root->Transform()->Find("SafeArea")->Find("Toast");
    const VornEngine::Transform* saving = root->Transform()->Find("SafeArea")->Find("SaveIndicator");
    for (UI::Graphic* graphic : root->GetComponentsInChildren<UI::Graphic>()) {
      const Rect a = ShownRect(RectOf(*graphic));
      if (!graphic->Enabled() || graphic->Color().a <= 0 || IsEmpty(a) || graphic->Transform() == stats ||
          graphic->Transform()->IsChildOf(toast) || graphic->Transform() == saving) {
        continue;
      }
      const bool covers = a.XMin() < centre.XMax() && a.XMax() > centre.XMin() && a.YMin() < centre.YMax() &&
                          a.YMax() > centre.YMin();
      EXPECT_FALSE(covers) << PathOf(graphic->Transform()) << " covers the centre";
    }
  }

  // A strip's labels read as the bars' do, their letters clear of their neighbours' and of any picture beside them
  // on their control; its controls stand apart, as the bars' do, so that none reads as part of the next.
  void CheckStrip(const UI::RectTransform& strip) const {
    std::vector<Rect> controls;
    for (const UI::Selectable* control : strip.SceneObject()->GetComponentsInChildren<UI::Selectable>()) {
      if (dynamic_cast<const UI::Scrollbar*>(control) == nullptr) controls.push_back(FullRect(RectOf(*control)));
    }
    const float apart = ScreenLayout::kStripSpacing * canvas->ScaleFactor() - 0.5f;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const Rect& a = controls[i];
        const Rect& b = controls[j];
        if (std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin()) <= 0.5f) continue;
        EXPECT_GE(std::max(a.XMin(), b.XMin()) - std::min(a.XMax(), b.XMax()), apart)
            << PathOf(&strip) << ": the controls at " << Describe(a) << " and " << Describe(b) << " touch";
      }
    }
    std::vector<std::pair<std::pair<float, float>, const UI::Text*>> letters;
    for (UI::Text* text : strip.SceneObject()->GetComponentsInChildren<UI::Text>()) {
      if (text->GetText().empty() || text->Layout().quads.empty() || IsEmpty(ShownRect(RectOf(*text)))) continue;
      ExpectReadable(*text);
      letters.push_back({LettersAcross(*text), text});
      const VornEngine::Transform* control = text->Transform()->Parent();
      for (int i = 0; control != nullptr && i < control->ChildCount(); ++i) {
        const VornEngine::Transform* part = control->GetChild(i);
        if (part == text->Transform() || !part->SceneObject()->ActiveInHierarchy() ||
            part->SceneObject()->GetComponent<UI::Image>() == nullptr || part->ChildCount() > 0) {
          continue;
        }
        const Rect picture = FullRect(*static_cast<const UI::RectTransform*>(part));
        const auto [left, right] = LettersAcross(*text);
        EXPECT_FALSE(std::min(right, picture.XMax()) - std::max(left, picture.XMin()) > 0.5f)
            << PathOf(text->Transform()) << " \"" << text->GetText() << "\" runs over " << PathOf(part);
      }
    }
    for (const auto& [across, text] : letters) {
      for (const auto& [otherAcross, other] : letters) {
        if (other <= text) continue;
        const Rect a = ShownRect(RectOf(*text));
        const Rect b = ShownRect(RectOf(*other));
        // Side by side in the row: their letters apart.
        if (std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin()) <= 0.5f) continue;
        EXPECT_FALSE(std::min(across.second, otherAcross.second) - std::max(across.first, otherAcross.first) > 0.5f)
            << PathOf(text->Transform()) << " \"" << text->GetText() << "\" runs into \"" << other->GetText() << "\"";
      }
    }
  }

  // The shape details: its labels a padding clear of its left edge; what it shows of its controls inside it, none over
  // another; a group of more rows than it holds scrolls, its scroll bar shown.
  // The materials panel's frame shows each of its controls whole inside it, none over another nor over the panel's
  // Assign and Select buttons, and its labels read.
  // With the default entry chosen, then with an entry of its own whose editing controls show.
  void CheckMaterialsPanelBothWays(bool labelsRead) {
    CheckMaterialsPanel(labelsRead);
    UIMaterialSettings::Instance->AddNewMaterial();
    Tick(2, 1.0f / 30);
    EXPECT_TRUE(UIMaterialSettings::Instance->Subpanel->ActiveSelf());
    CheckMaterialsPanel(labelsRead);
  }
  void CheckMaterialsPanel(bool labelsRead) {
    const VornEngine::Transform* frame = manager->MaterialsModal->Transform()->Find("MaterialFrame");
    ASSERT_NE(frame, nullptr);
    const Rect area = FullRect(*static_cast<const UI::RectTransform*>(frame));
    std::vector<const UI::Selectable*> controls;
    for (const UI::Selectable* control : frame->SceneObject()->GetComponentsInChildren<UI::Selectable>()) {
      if (control->GetComponent<UI::Scrollbar>() == nullptr) controls.push_back(control);
    }
    EXPECT_GE(controls.size(), 3u) << "the entry drop-down and the add and delete buttons";
    std::vector<const UI::Selectable*> buttons;
    for (const UI::Selectable* button :
         manager->MaterialsModal->GetComponentInChildren<UI::ScrollRect>()->Content()->SceneObject()
             ->GetComponentsInChildren<UI::Selectable>()) {
      buttons.push_back(button);
    }
    EXPECT_EQ(buttons.size(), 2u) << "Assign and Select";
    const Rect preview = FullRect(RectOf(*UIMaterialSettings::Instance->MaterialPreview));
    // Where no free place holds the frame whole its content scrolls (MaterialsPanelLayoutTests check that case).
    const auto* scroll = frame->SceneObject()->GetComponent<UI::ScrollRect>();
    const bool scrolls = scroll != nullptr && (scroll->Horizontal() || scroll->Vertical());
    for (const UI::Selectable* control : controls) {
      const Rect a = FullRect(RectOf(*control));
      EXPECT_FALSE(IsEmpty(a)) << PathOf(control->Transform()) << " has no room";
      EXPECT_TRUE(scrolls || (a.XMin() >= area.XMin() - 0.5f && a.YMin() >= area.YMin() - 0.5f &&
                              a.XMax() <= area.XMax() + 0.5f && a.YMax() <= area.YMax() + 0.5f))
          << PathOf(control->Transform()) << " at " << Describe(a) << " leaves the frame " << Describe(area);
      std::vector<Rect> others{preview};
      for (const UI::Selectable* other : controls) {
        if (other > control && !other->Transform()->IsChildOf(control->Transform()) &&
            !control->Transform()->IsChildOf(other->Transform())) {
          others.push_back(FullRect(RectOf(*other)));
        }
      }
      for (const Rect& b : others) {
        EXPECT_FALSE(std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin()) > 0.5f &&
                     std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin()) > 0.5f)
            << PathOf(control->Transform()) << " at " << Describe(a) << " overlaps " << Describe(b);
      }
    }
    for (const UI::Selectable* button : buttons) {
      const Rect b = FullRect(RectOf(*button));
      EXPECT_FALSE(std::min(area.XMax(), b.XMax()) - std::max(area.XMin(), b.XMin()) > 0.5f &&
                   std::min(area.YMax(), b.YMax()) - std::max(area.YMin(), b.YMin()) > 0.5f)
          << "the frame " << Describe(area) << " covers " << PathOf(button->Transform()) << " at " << Describe(b);
    }
    for (UI::Text* text : frame->SceneObject()->GetComponentsInChildren<UI::Text>()) {
      if (labelsRead && !text->GetText().empty()) ExpectReadable(*text);
    }
  }

  void CheckShapeDetails(const SceneObject& dialog) const {
    const float scale = canvas->ScaleFactor();
    const Rect area = FullRect(*dialog.GetComponent<UI::RectTransform>());
    for (UI::Text* text : dialog.GetComponentsInChildren<UI::Text>()) {
      const Rect shown = ShownRect(RectOf(*text));
      if (text->GetText().empty() || IsEmpty(shown) || text->Layout().quads.empty()) continue;
      EXPECT_GE(LettersAcross(*text).first - area.XMin(), kPanelPadding * scale - 0.5f)
          << PathOf(text->Transform()) << " \"" << text->GetText() << "\" touches the dialog's left edge";
    }
    std::vector<const UI::Selectable*> controls;
    for (const UI::Selectable* control : dialog.GetComponentsInChildren<UI::Selectable>()) {
      if (!IsEmpty(ShownRect(RectOf(*control)))) controls.push_back(control);
    }
    for (const UI::Selectable* control : controls) {
      const Rect a = ShownRect(RectOf(*control));
      EXPECT_TRUE(a.XMin() >= area.XMin() - 0.5f && a.YMin() >= area.YMin() - 0.5f && a.XMax() <= area.XMax() + 0.5f &&
                  a.YMax() <= area.YMax() + 0.5f)
          << PathOf(control->Transform()) << " at " << Describe(a) << " leaves the dialog " << Describe(area);
      for (const UI::Selectable* other : controls) {
        if (other <= control || other->Transform()->IsChildOf(control->Transform()) ||
            control->Transform()->IsChildOf(other->Transform())) {
          continue;
        }
        const Rect b = ShownRect(RectOf(*other));
        EXPECT_FALSE(std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin()) > 0.5f &&
                     std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin()) > 0.5f)
            << PathOf(control->Transform()) << " overlaps " << PathOf(other->Transform());
      }
    }
    const UI::ScrollRect* rows = dialog.GetComponentInChildren<UI::ScrollRect>();
    ASSERT_NE(rows, nullptr) << "the shape details' rows do not scroll";
    // The fields of the shown group stand in one column, whatever their labels' widths; a row half scrolled out of
    // view shows as much of its label as of its field, the label no more hidden than the field is.
    for (int g = 0; g < rows->Content()->ChildCount(); ++g) {
      const VornEngine::Transform* group = rows->Content()->GetChild(g);
      if (!group->SceneObject()->ActiveInHierarchy()) continue;
      float column = std::numeric_limits<float>::quiet_NaN();
      for (int r = 0; r < group->ChildCount(); ++r) {
        const VornEngine::Transform* row = group->GetChild(r);
        if (!row->SceneObject()->ActiveInHierarchy() || row->ChildCount() < 2) continue;
        auto* label = row->Find("Label")->SceneObject()->GetComponent<UI::Text>();
        const auto* field = static_cast<const UI::RectTransform*>(row->GetChild(row->GetChild(0) == label->Transform() ? 1 : 0));
        const Rect at = FullRect(*field);
        if (std::isnan(column)) column = at.XMin();
        EXPECT_NEAR(at.XMin(), column, 0.5f) << PathOf(field) << " stands out of its group's column of fields";
        const Rect fieldShown = ShownRect(*field);
        const Rect labelShown = ShownRect(RectOf(*label));
        if (IsEmpty(fieldShown)) continue;
        EXPECT_FALSE(label->IsCulled()) << PathOf(label->Transform()) << " is hidden while its field shows";
        EXPECT_NEAR(labelShown.YMin(), fieldShown.YMin(), 0.5f) << PathOf(label->Transform());
        EXPECT_NEAR(labelShown.YMax(), fieldShown.YMax(), 0.5f) << PathOf(label->Transform());
      }
    }
    const float view = FullRect(*static_cast<const UI::RectTransform*>(rows->Viewport())).height;
    if (FullRect(*rows->Content()).height > view + 0.5f) {
      EXPECT_TRUE(rows->VerticalScrollbar() != nullptr && rows->VerticalScrollbar()->SceneObject()->ActiveInHierarchy())
          << "the shape details' rows are taller than the dialog shows, with no scroll bar";
    }
  }

  // A label read at a glance: at least 13 px and 2.5 mm high at the screen's dpi, whole on its control.
  void ExpectReadable(UI::Text& text) const {
    if (text.GetText().empty()) return;
    const float least =
        std::max(ScreenLayout::kMinLabelPixels, ScreenLayout::kMinLabelMillimetres * VornEngine::Screen::Dpi() / 25.4f);
    const UI::TextLayout& layout = text.Layout();
    EXPECT_GE(layout.fontSize * canvas->ScaleFactor(), least - 0.5f)
        << PathOf(text.Transform()) << " \"" << text.GetText() << "\"";
    EXPECT_EQ(layout.visibleLineCount, layout.LineCount())
        << PathOf(text.Transform()) << " \"" << text.GetText() << "\" loses lines below its control";
    for (const UI::TextLineInfo& line : layout.lines) {
      EXPECT_LE(line.width, RectOf(text).Rect().width + 0.5f)
          << PathOf(text.Transform()) << " \"" << text.GetText() << "\" is cut by its control";
    }
  }

  // A control's label, shown or hidden as `named` says; shown, readable and whole on the control: its letters' extent
  // across then, none when hidden.
  std::optional<std::pair<float, float>> ExpectNamed(const VornEngine::Transform& control, UI::Text& text,
                                                     bool named) const {
    EXPECT_EQ(text.Enabled(), named) << PathOf(text.Transform());
    if (!named || !text.Enabled()) return std::nullopt;
    ExpectReadable(text);
    const Rect face = FullRect(RectOf(*control.SceneObject()->GetComponent<UI::Selectable>()));
    const std::pair<float, float> across = LettersAcross(text);
    EXPECT_GE(across.first, face.XMin() + 2);
    EXPECT_LE(across.second, face.XMax() - 2);
    return across;
  }

  // Nothing but a passing toast is drawn over the orientation gizmo.
  void CheckGizmoUncovered() {
    const Rect gizmo = GizmoRect();
    SceneObject* root = canvas->SceneObject();
    const VornEngine::Transform* toast = root->Transform()->Find("SafeArea")->Find("Toast");
    for (UI::Graphic* graphic : root->GetComponentsInChildren<UI::Graphic>()) {
      const Rect a = ShownRect(RectOf(*graphic));
      if (!graphic->Enabled() || graphic->Color().a <= 0 || IsEmpty(a) || graphic->Transform()->IsChildOf(toast)) {
        continue;
      }
      const bool covers = a.XMin() < gizmo.XMax() && a.XMax() > gizmo.XMin() && a.YMin() < gizmo.YMax() &&
                          a.YMax() > gizmo.YMin();
      EXPECT_FALSE(covers) << PathOf(graphic->Transform()) << " covers the orientation gizmo at " << Describe(gizmo);
    }
  }

  // Where the gizmo draws itself: its size, pivot and anchor in the scene camera's pixels.
  static Rect GizmoRect() {
    const auto* gizmo = VornEngine::FindFirst<Arbelt::QvHandles::SceneGizmo>();
    const float scale = gizmo->Appearance ? gizmo->Appearance->SceneGizmoScale() : 1.0f;
    const float w = gizmo->Size.x * scale, h = gizmo->Size.y * scale;
    const Rect r = VornEngine::Camera::Main()->PixelRect();
    const float left = r.x + r.width * gizmo->Anchor.x - w * gizmo->PivotPoint.x;
    const float bottom = r.y + r.height - r.height * gizmo->Anchor.y - h * (1 - gizmo->PivotPoint.y);
    return Rect(left, bottom, w, h);
  }

  VornEngine::Transform* FullUI() const { return canvas->Transform()->Find("SafeArea")->Find("FullUI"); }

  UIModalManager* manager = nullptr;
  UI::Canvas* canvas = nullptr;
};

TEST_F(MainSceneLayoutTest, EveryWorkspaceKeepsTheLayoutRulesOnPhonesAndTabletsBothWays) {
  const bool orientations[] = {false, true};
  for (const ScreenSize& device : WithLongPhone()) {
    for (const bool portrait : orientations) {
      Load(portrait ? device.height : device.width, portrait ? device.width : device.height, device.dpi);
      ASSERT_NE(manager, nullptr);
      for (int workspace = 0; workspace < static_cast<int>(std::size(kWorkspaces)); ++workspace) {
        SCOPED_TRACE(std::string(device.name) + (portrait ? " portrait, " : " landscape, ") + kWorkspaces[workspace]);
        manager->Mode->SetValue(workspace);
        Tick(3, 1.0f / 30);
        // The materials and UV workspaces open with their panel; closed, the centre must be free as everywhere else.
        const bool materials = manager->MaterialsModal->ActiveSelf();
        const bool uvEditor = manager->customUVEditor->uvEditorPanel->ActiveInHierarchy();
        CheckRules(materials || uvEditor);
        if (materials) {
          // Held sideways the frame stands beside the panel's buttons; its labels are not grown on phones yet.
          if (!portrait) CheckMaterialsPanelBothWays(std::string(device.name).rfind("phone", 0) != 0);
          UIModalManager::ToggleMaterialMenu();
        }
        if (uvEditor) manager->customUVEditor->ToggleEditor();
        if (materials || uvEditor) {
          Tick(2, 1.0f / 30);
          CheckRules(false);
        }
      }
    }
  }
}

// A toast's message shows whole on a desktop window and a tablet: the render's names the file it wrote, a path longer
// than the strip's line.
TEST_F(MainSceneLayoutTest, AToastShowsItsWholeMessage) {
  const std::string message = "Render saved as /home/someone/.local/share/tavrin/export/export.png";
  std::size_t letters = 0;
  for (char c : message) letters += c != ' ' ? 1 : 0;
  for (const ScreenSize& screen : {ScreenSize{"1280x720", 1280, 720, 96}, ScreenSize{"tablet", 2048, 1536, 264}}) {
    SCOPED_TRACE(screen.name);
    Load(screen.width, screen.height, screen.dpi);
    Arbelt::QvCommon::Toast::ShowToast(message);
    Tick(2, 1.0f / 30);
    auto* text = canvas->Transform()->Find("SafeArea")->Find("Toast")->SceneObject()->GetComponentInChildren<UI::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), message);
    EXPECT_EQ(text->Layout().quads.size(), letters) << "letters of the message left out";
    ExpectReadable(*text);
  }
}

// On a desktop window the materials panel shows its frame beside its buttons, whole and readable, short and tall.
TEST_F(MainSceneLayoutTest, TheMaterialsPanelShowsItsControlsOnDesktopWindows) {
  for (const ScreenSize& window : {ScreenSize{"1280x720", 1280, 720, 96}, ScreenSize{"1600x1000", 1600, 1000, 96}}) {
    SCOPED_TRACE(window.name);
    Load(window.width, window.height, window.dpi);
    manager->Mode->SetValue(UIModalManager::Materials);
    Tick(3, 1.0f / 30);
    ASSERT_TRUE(manager->MaterialsModal->ActiveSelf());
    CheckMaterialsPanelBothWays(true);
  }
}

// The gizmo is as many pixels large on every screen: on a small desktop window, whose canvas units are few pixels,
// the tool column goes lower rather than reach it.
TEST_F(MainSceneLayoutTest, TheToolColumnStaysClearOfTheGizmoOnSmallWindows) {
  for (const ScreenSize& window : {ScreenSize{"800x450", 800, 450, 96}, ScreenSize{"1280x720", 1280, 720, 96}}) {
    SCOPED_TRACE(window.name);
    Load(window.width, window.height, window.dpi);
    CheckGizmoUncovered();
  }
}

// Later siblings draw over earlier ones: whether a draws over b, from the children of their nearest common ancestor.
bool DrawsOver(const VornEngine::Transform& a, const VornEngine::Transform& b) {
  for (const VornEngine::Transform* x = &a; x->Parent() != nullptr; x = x->Parent()) {
    for (const VornEngine::Transform* y = &b; y->Parent() != nullptr; y = y->Parent()) {
      if (x->Parent() == y->Parent()) return x->GetSiblingIndex() > y->GetSiblingIndex();
    }
  }
  return false;
}

// Where an open menu reaches the scene window's bar or the hold button (its Export row did on a phone held sideways),
// the menu is the one drawn and pressed.
TEST_F(MainSceneLayoutTest, AnOpenMenuDrawsOverTheSceneBarAndTheHoldButton) {
  Load(1280, 800, 400);
  const VornEngine::Transform& sceneBar = *manager->simpleEditor->mobileSceneControlsCustom->Transform();
  const VornEngine::Transform& holdButton = *UIDeviceResize::Instance->TapwellButton;
  for (const SceneObject* menu : {manager->MiniMenu.Get(), manager->SettingsMenu.Get(), manager->CameraMenu.Get(),
                                  manager->SceneViewMenu.Get()}) {
    SCOPED_TRACE(menu->Name());
    EXPECT_TRUE(DrawsOver(*menu->Transform(), sceneBar));
    EXPECT_TRUE(DrawsOver(*menu->Transform(), holdButton));
  }
}

// A small desktop window grows the bars' labels as a phone does: each whole on its control, opened at that size or
// resized to it.
TEST_F(MainSceneLayoutTest, TheBarsLabelsReadWholeOnSmallWindows) {
  for (const ScreenSize& window : {ScreenSize{"800x450", 800, 450, 96}}) {
   for (const bool resized : {false, true}) {
    SCOPED_TRACE(std::string(window.name) + (resized ? ", resized" : ""));
    Load(resized ? 1600 : window.width, resized ? 1000 : window.height, window.dpi);
    if (resized) {
      SetScreen(window.width, window.height, window.dpi);
      Tick(3, 1.0f / 30);
    }
    for (const SceneObject* bar : {manager->MoveRotateScale.Get(), manager->SelectTools.Get(),
                                   manager->BottomToolbar.Get(), manager->simpleEditor->mobileSceneControlsCustom->SceneObject()}) {
      for (UI::Text* text : bar->GetComponentsInChildren<UI::Text>()) {
        ExpectReadable(*text);
        // Its letters a few pixels clear of its control's sides, so that none looks cut by the edge.
        const UI::Selectable* control = text->SceneObject()->GetComponentInParent<UI::Selectable>();
        const UI::TextLayout& layout = text->Layout();
        if (control == nullptr || layout.quads.empty()) continue;
        const auto [left, right] = LettersAcross(*text);
        const Rect face = FullRect(RectOf(*control));
        constexpr float kClear = 2;
        EXPECT_GE(left, face.XMin() + kClear) << PathOf(text->Transform());
        EXPECT_LE(right, face.XMax() - kClear) << PathOf(text->Transform());
      }
      // And no two of its controls overlap, so no label runs under its neighbour.
      const std::vector<UI::Selectable*> controls = bar->GetComponentsInChildren<UI::Selectable>();
      for (const UI::Selectable* control : controls) {
        const Rect a = FullRect(RectOf(*control));
        for (const UI::Selectable* other : controls) {
          if (other <= control || other->Transform()->Parent() != control->Transform()->Parent()) continue;
          const Rect b = FullRect(RectOf(*other));
          EXPECT_FALSE(std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin()) > 0.5f &&
                       std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin()) > 0.5f)
              << PathOf(control->Transform()) << " at " << Describe(a) << " overlaps " << PathOf(other->Transform())
              << " at " << Describe(b);
        }
      }
    }
   }
  }
}

// The mode bar's toggles carry the names of what they turn on, each whole and readable on its toggle, under its
// icon and clear of its neighbours' names, on desktop windows, tablets and phones; on a small phone upright, where
// readable names would not fit across, the icons stand alone and a mode change's toast names the mode.
TEST_F(MainSceneLayoutTest, TheModeBarNamesItsModes) {
  struct Screen {
    ScreenSize device;
    bool portrait;
    bool notch;
    bool named;
  };
  const ScreenSize smallPhone{"small phone", 1280, 720, 400};
  const Screen screens[] = {
      {{"desktop", 1600, 1000, 96}, false, false, true}, {{"small window", 800, 450, 96}, false, false, true},
      {kDevices[2], false, true, true},                  {kDevices[2], true, true, true},
      {kDevices[0], false, true, true},                  {kDevices[0], true, true, true},
      {smallPhone, false, false, true},
      // The notch leaves too little room between the left column and the gizmo.
      {smallPhone, false, true, false},                  {smallPhone, true, false, false},
  };
  const std::pair<const char*, const char*> names[] = {{"Object", "Object"}, {"Vertex", "Vertex"},
                                                       {"Edge", "Edge"},     {"Face", "Face"},
                                                       {"PivotMode", "Center"}, {"PivotRotation", "Global"}};
  for (const Screen& screen : screens) {
    SCOPED_TRACE(std::string(screen.device.name) + (screen.portrait ? " upright" : "") + (screen.notch ? ", notch" : ""));
    Load(screen.portrait ? screen.device.height : screen.device.width,
         screen.portrait ? screen.device.width : screen.device.height, screen.device.dpi, screen.notch);
    std::vector<Rect> letters;
    for (const auto& [toggle, name] : names) {
      SCOPED_TRACE(toggle);
      VornEngine::Transform* control = manager->PlykitView->Transform()->Find(toggle);
      ASSERT_NE(control, nullptr);
      auto* text = control->Find("Label")->SceneObject()->GetComponent<UI::Text>();
      EXPECT_EQ(text->GetText(), name);
      const std::optional<std::pair<float, float>> across = ExpectNamed(*control, *text, screen.named);
      if (!across) continue;
      const Rect icon = FullRect(RectOf(*control->Find("Icon")->SceneObject()->GetComponent<UI::Image>()));
      EXPECT_GE(icon.YMin(), FullRect(RectOf(*text)).YMax() - 0.5f) << "the icon lies over its name";
      letters.push_back(Rect::MinMaxRect(across->first, icon.YMin(), across->second, icon.YMax()));
    }
    // Two neighbours' names read as two: a few pixels apart at least.
    for (std::size_t i = 1; i < letters.size(); ++i) {
      EXPECT_GE(letters[i].XMin() - letters[i - 1].XMax(), 8.0f) << names[i - 1].second << " runs into " << names[i].second;
    }
  }
}

// A phone held sideways keeps each tool toggle's name and each name of the scene window's bar readable and whole on
// its control (on a small phone the tool toggles showed their icons alone); where the names would not fit clear of
// the bar (a small phone beside a notch, or upright), or the bar's beside the hold button (a small phone), the icons
// stand alone.
TEST_F(MainSceneLayoutTest, TheToolTogglesAndTheSceneBarKeepTheirNamesOnAPhoneHeldSideways) {
  struct Screen {
    int width, height;
    bool notch;
    bool toolsNamed, barNamed;
  };
  const Screen screens[] = {
      {1920, 1080, false, true, true}, {1920, 1080, true, true, true},
      {1280, 720, false, true, false},  {1280, 720, true, false, false}, {720, 1280, false, false, false}};
  for (const Screen& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height) + (screen.notch ? ", notch" : ""));
    Load(screen.width, screen.height, 400, screen.notch);
    for (const char* name : {"ViewToggle", "MoveToggle", "RotateToggle", "ScaleToggle", "RectToggle"}) {
      VornEngine::Transform* toggle = manager->MoveRotateScale->Transform()->Find(name);
      ASSERT_NE(toggle, nullptr) << name;
      ExpectNamed(*toggle, *toggle->Find("Label")->SceneObject()->GetComponent<UI::Text>(), screen.toolsNamed);
    }
    VornEngine::Transform* bar = manager->simpleEditor->mobileSceneControlsCustom->Transform();
    for (int i = 0; i < bar->ChildCount(); ++i) {
      VornEngine::Transform* button = bar->GetChild(i);
      if (!button->SceneObject()->ActiveSelf()) continue;
      ExpectNamed(*button, *button->SceneObject()->GetComponentInChildren<UI::Text>(true), screen.barNamed);
    }
  }
}

// On a small phone held sideways, whose canvas units are the fewest pixels so its grown labels take the most of them,
// the settings menu holds every label whole and stays clear of the scene window's bar, the left column and the safe
// area's edges.
TEST_F(MainSceneLayoutTest, TheSettingsMenuKeepsClearOfTheSceneBarOnSmallPhones) {
  struct Phone {
    const char* name;
    float dpi;
    bool notch;
  };
  for (const Phone& phone : {Phone{"4.6 inches, a notch", 320, true}, Phone{"3.7 inches", 400, false},
                            Phone{"3.7 inches, a notch", 400, true}}) {
    SCOPED_TRACE(phone.name);
    Load(1280, 720, phone.dpi, phone.notch);
    UIModalManager::ToggleSettingsMenu();
    Tick(2, 1.0f / 30);
    SceneObject* menu = manager->SettingsMenu.Get();
    ASSERT_TRUE(menu->ActiveInHierarchy());
    for (UI::Text* text : menu->GetComponentsInChildren<UI::Text>()) ExpectReadable(*text);
    // What shows of it; where that is not all of it, the rest scrolls into view.
    const Rect area = ShownRect(*menu->GetComponent<UI::RectTransform>());
    if (FullRect(*menu->GetComponent<UI::RectTransform>()).height > area.height + 0.5f) {
      auto* scroll = menu->Transform()->Parent()->SceneObject()->GetComponent<UI::ScrollRect>();
      ASSERT_TRUE(scroll != nullptr && scroll->Content() == menu->GetComponent<UI::RectTransform>() &&
                  scroll->Vertical())
          << "the settings menu is cut at " << Describe(area) << " with no scrolling";
      // Scrolled to its end, its last row shows whole, still above the bar.
      scroll->SetVerticalNormalizedPosition(0);
      Tick(2, 1.0f / 30);
      const VornEngine::Transform* rows = menu->Transform();
      const auto& last = *static_cast<const UI::RectTransform*>(rows->GetChild(rows->ChildCount() - 1));
      EXPECT_NEAR(ShownRect(last).height, FullRect(last).height, 0.5f) << PathOf(&last) << " never scrolls into view";
    }
    const Rect safe = VornEngine::Screen::SafeArea();
    EXPECT_TRUE(area.XMin() >= safe.XMin() - 0.5f && area.YMin() >= safe.YMin() - 0.5f &&
                area.XMax() <= safe.XMax() + 0.5f && area.YMax() <= safe.YMax() + 0.5f)
        << "the settings menu " << Describe(area) << " leaves the safe area";
    EXPECT_GE(area.XMin(), FullRect(*manager->SelectTools->GetComponent<UI::RectTransform>()).XMax() - 0.5f)
        << "the settings menu " << Describe(area) << " covers the left column";
    for (UI::Selectable* button :
         manager->simpleEditor->mobileSceneControlsCustom->SceneObject()->GetComponentsInChildren<UI::Selectable>()) {
      const Rect b = FullRect(RectOf(*button));
      EXPECT_FALSE(std::min(area.XMax(), b.XMax()) - std::max(area.XMin(), b.XMin()) > 0.5f &&
                   std::min(area.YMax(), b.YMax()) - std::max(area.YMin(), b.YMin()) > 0.5f)
          << "the settings menu " << Describe(area) << " overlaps " << PathOf(button->Transform()) << " at "
          << Describe(b);
    }
  }
}

// Each menu, panel and dialog of the Modeling workspace and each of core's dialogs, opened alone, keeps the rules too.
TEST_F(MainSceneLayoutTest, EveryMenuPanelAndDialogKeepsTheLayoutRules) {
  struct Opening {
    const char* name;  // of the object that opens
    void (*open)(UIModalManager&);
  };
  const Opening openings[] = {
      {"SettingsMenu", [](UIModalManager&) { UIModalManager::ToggleSettingsMenu(); }},
      {"CameraMenu", [](UIModalManager&) { UIModalManager::ToggleCameraMenu(); }},
      {"MiniMenu", [](UIModalManager&) { UIModalManager::ToggleMiniMenu(); }},
      {"ShapeModal", [](UIModalManager&) { UIModalManager::ShowShapeModal(); }},
      {"SelectModal", [](UIModalManager&) { UIModalManager::ShowSelectModal(); }},
      {"EditModal", [](UIModalManager&) { UIModalManager::ShowEditModal(); }},
      {"UvEditModal",
       [](UIModalManager& m) {
         m.Mode->SetValue(UIModalManager::UVMapping);
         UIModalManager::ShowUvEditModal();
       }},
      // With a row in it.
      {"SceneViewMenu",
       [](UIModalManager& m) {
         UIModalManager::ShowShapeModal();
         UI::ScrollRect* shapes = m.ShapeModal->GetComponentInChildren<UI::ScrollRect>(true);
         shapes->Content()->Find("Cube")->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
         VornEngine::FindFirst<UIModalShapeManager>()->ConfirmCreateShape();
         m.ToggleSceneview();
       }},
      {"RenameMenu", [](UIModalManager& m) { m.ShowRename(true, m.SceneGrid.Get()); }},
      {"ModifiersMenu", [](UIModalManager& m) { m.RenameMenu->SetActive(false); m.ModifiersMenu->SetActive(true); }},
      // The render workspace's list, effect menu and render menu.
      {"PostEffectsList",
       [](UIModalManager& m) {
         m.Mode->SetValue(UIModalManager::Rendering);
         UIModalManager::ShowPostEffectsListModal();
       }},
      {"PostEffectMenu",
       [](UIModalManager& m) {
         m.Mode->SetValue(UIModalManager::Rendering);
         UIModalManager::ShowPostEffectsModal(3);
       }},
      {"RenderMenu",
       [](UIModalManager& m) {
         m.Mode->SetValue(UIModalManager::Rendering);
         UIModalManager::ToggleRenderMenu();
       }},
      // The left column with the multi-select cancel under its buttons.
      {"SelectTools",
       [](UIModalManager&) { Tools().SetMultiSelectionMode(Arbelt::QvCommon::MultiSelectionMode::Multi); }},
      // The scene window's bar at its widest: drawing a rectangle shows cancel and select-hidden.
      {"SceneControls",
       [](UIModalManager& m) {
         m.simpleEditor->mobileSceneControlsCustom->SetCurrentMode(
             Arbelt::QvHandles::MobileSceneControlsCustomMode::BoxSelection);
       }},
      {"ConfirmDialogObject",
       [](UIModalManager&) {
         Arbelt::QvCommon::ConfirmDialog::ShowDialog(ScreenTexts::kResetTitle, ScreenTexts::kResetText, true, [] {});
       }},
      {"ConfirmUnitDialogObject",
       [](UIModalManager&) {
         Arbelt::QvCommon::ConfirmDialog::ShowUnitDialog("Width", "Between 1 and 10", 1, 10, 2, false, [](float) {});
       }},
      {"LongRunningTask",
       [](UIModalManager&) {
         Arbelt::QvCommon::Toast::StartLongRunningTask();
         Arbelt::QvCommon::Toast::ShowLongRunningTask("Saving", "Model.tavrin", 0.5f);
       }},
      {"CreateShapeDetailsModal",
       [](UIModalManager& m) {
         UIModalManager::ShowShapeModal();
         UI::ScrollRect* shapes = m.ShapeModal->GetComponentInChildren<UI::ScrollRect>(true);
         shapes->Content()->Find("Cube")->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
       }},
      // The arch's ten rows, more than the dialog holds.
      {"CreateShapeDetailsModal",
       [](UIModalManager& m) {
         UIModalManager::ShowShapeModal();
         UI::ScrollRect* shapes = m.ShapeModal->GetComponentInChildren<UI::ScrollRect>(true);
         shapes->Content()->Find("Arch")->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
       }},
      // The arch's rows scrolled half a row, the top one half out of view.
      {"CreateShapeDetailsModal",
       [](UIModalManager& m) {
         UIModalManager::ShowShapeModal();
         UI::ScrollRect* shapes = m.ShapeModal->GetComponentInChildren<UI::ScrollRect>(true);
         shapes->Content()->Find("Arch")->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
         UI::RectTransform* rows = VornEngine::FindFirst<UIModalShapeManager>()
                                       ->CreateShapeDetailsModal->GetComponentInChildren<UI::ScrollRect>()
                                       ->Content();
         rows->SetAnchoredPosition(rows->AnchoredPosition() + VornEngine::Vector2(0, ScreenLayout::kMinTouchTarget / 2));
       }},
      // The text's rows: a typed text and the font drop-down among the numbers.
      {"CreateShapeDetailsModal",
       [](UIModalManager& m) {
         UIModalManager::ShowShapeModal();
         UI::ScrollRect* shapes = m.ShapeModal->GetComponentInChildren<UI::ScrollRect>(true);
         shapes->Content()->Find("Text")->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
       }},
      // Core's option panel, as wide as a dialog.
      {"ActionOptionsBackdrop", [](UIModalManager&) { Arbelt::QvCommon::ActionOptionsModal::Show({}); }},
  };
  const bool orientations[] = {false, true};
  for (const ScreenSize& device : WithLongPhone()) {
    for (const bool portrait : orientations) {
      Load(portrait ? device.height : device.width, portrait ? device.width : device.height, device.dpi);
      for (const Opening& opening : openings) {
        SCOPED_TRACE(std::string(device.name) + (portrait ? " portrait, " : " landscape, ") + opening.name);
        opening.open(*manager);
        Tick(2, 1.0f / 30);
        VornEngine::Transform* opened = FullUI()->Find(opening.name);
        if (opened == nullptr) opened = FullUI()->Parent()->Find(opening.name);
        // The settings menu hangs in a view of its own.
        if (opened == nullptr) opened = FullUI()->Find("SettingsView")->Find(opening.name);
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(opened->SceneObject()->ActiveInHierarchy());
        if (opened == manager->SceneViewMenu->Transform()) {
          ASSERT_EQ(manager->SceneViewScrollView->ChildCount(), 1);
        }
        CheckRules(true);
        manager->Mode->SetValue(UIModalManager::Modeling);
        UIModalManager::HideModals();
        manager->simpleEditor->mobileSceneControlsCustom->Cancel();
        Tools().SetMultiSelectionMode(Arbelt::QvCommon::MultiSelectionMode::Single);
        Arbelt::QvCommon::ConfirmDialog::Cancel();
        Arbelt::QvCommon::Toast::EndLongRunningTask();
        Arbelt::QvCommon::ActionOptionsModal::Hide();
        manager->ModifiersMenu->SetActive(false);
        VornEngine::FindFirst<UIModalShapeManager>()->CreateShapeDetailsModal->SetActive(false);
      }
    }
  }
}

// The dialogs grow with the labels on a phone, and a desktop window gives them back exactly as built.
TEST_F(MainSceneLayoutTest, TheDialogsGrowOnAPhoneAndComeBackAsBuilt) {
  Load(1600, 1000, 96);
  SceneObject* dialogs[] = {manager->RenameMenu.Get(), manager->ModifiersMenu.Get(),
                            VornEngine::FindFirst<UIModalShapeManager>()->CreateShapeDetailsModal.Get(),
                            Arbelt::QvCommon::ConfirmDialog::Instance->ConfirmDialogObject.Get(),
                            Arbelt::QvCommon::ConfirmDialog::Instance->ConfirmUnitDialogObject.Get(),
                            Arbelt::QvCommon::Toast::Instance->longRunningTaskModal.Get()};
  const auto look = [](const SceneObject& dialog) {
    std::vector<float> seen;
    for (const UI::RectTransform* rect : dialog.GetComponentsInChildren<UI::RectTransform>(true)) {
      seen.insert(seen.end(), {rect->SizeDelta().x, rect->SizeDelta().y, rect->AnchoredPosition().x,
                               rect->AnchoredPosition().y});
    }
    for (const UI::Text* text : dialog.GetComponentsInChildren<UI::Text>(true)) {
      seen.insert(seen.end(), {static_cast<float>(text->FontSize()), static_cast<float>(text->ResizeTextMinSize()),
                               static_cast<float>(text->ResizeTextMaxSize()),
                               static_cast<float>(text->HorizontalOverflow())});
    }
    return seen;
  };
  std::vector<std::vector<float>> built;
  for (const SceneObject* dialog : dialogs) built.push_back(look(*dialog));
  SetScreen(1080, 1920, 400);
  Tick(2, 1.0f / 30);
  for (const SceneObject* dialog : dialogs) {
    for (const UI::Text* text : dialog->GetComponentsInChildren<UI::Text>(true)) {
      EXPECT_GE(text->FontSize(), 40) << PathOf(text->Transform());
    }
  }
  SetScreen(1600, 1000, 96);
  Tick(2, 1.0f / 30);
  for (std::size_t i = 0; i < std::size(dialogs); ++i) EXPECT_EQ(look(*dialogs[i]), built[i]) << dialogs[i]->Name();
}

// Every field of the render panel's sections has its name beside it, whole and readable, and the row fits the menu.
TEST_F(MainSceneLayoutTest, EveryFieldOfTheRenderPanelIsLabelled) {
  for (const ScreenSize& device : kDevices) {
    Load(device.width, device.height, device.dpi);
    manager->Mode->SetValue(UIModalManager::Rendering);
    Tick(2, 1.0f / 30);
    VornEngine::Transform* view = manager->PostEffectMenu->Transform()->Find("Sections");
    VornEngine::Transform* list = view->Find("List");
    for (int option = 0; option < list->ChildCount(); ++option) {
      UIModalManager::ShowPostEffectsModal(option);
      Tick(2, 1.0f / 30);
      const Rect menu = FullRect(RectOf(*view->SceneObject()->GetComponent<UI::RectTransform>()));
      VornEngine::Transform* section = list->GetChild(option);
      for (int i = 0; i < section->ChildCount(); ++i) {
        VornEngine::Transform* row = section->GetChild(i);
        if (!row->SceneObject()->ActiveInHierarchy() || row->Find("Label") == nullptr) continue;
        SCOPED_TRACE(std::string(device.name) + ", " + PathOf(row));
        auto* label = row->Find("Label")->SceneObject()->GetComponent<UI::Text>();
        EXPECT_FALSE(label->GetText().empty());
        const Rect labelArea = FullRect(RectOf(*label));
        EXPECT_LE(label->PreferredHeight(), RectOf(*label).SizeDelta().y + 0.5f)
            << "\"" << label->GetText() << "\" does not fit its place";
        EXPECT_GE(labelArea.XMin() - menu.XMin(), kPanelPadding * canvas->ScaleFactor() - 0.5f)
            << "\"" << label->GetText() << "\" touches the menu's left edge";
        // Read as words: none said twice in a row, and no line holding one letter alone (an axis cut off its name).
        const std::string& text = label->GetText();
        std::string word, previous;
        for (std::istringstream words(text); words >> word; previous = word) {
          EXPECT_NE(word, previous) << "\"" << text << "\" says a word twice";
        }
        const UI::TextLayout& layout = label->Layout();
        for (const UI::TextLineInfo& line : layout.lines) {
          int letters = 0;
          for (int c = line.startCharIdx; c < line.endCharIdx; ++c) {
            const char at = text[layout.characters[static_cast<std::size_t>(c)].byteIndex];
            letters += at != ' ' && at != '\n' ? 1 : 0;
          }
          EXPECT_GT(letters, 1) << "\"" << text << "\" leaves a letter alone on a line";
        }
        for (int c = 0; c < row->ChildCount(); ++c) {
          const Rect part = FullRect(*static_cast<UI::RectTransform*>(row->GetChild(c)));
          EXPECT_TRUE(part.XMin() >= menu.XMin() - 0.5f && part.XMax() <= menu.XMax() + 0.5f)
              << row->GetChild(c)->SceneObject()->Name() << " leaves the menu: " << Describe(part);
          if (row->GetChild(c) == label->Transform()) continue;
          EXPECT_LE(labelArea.XMax(), part.XMin() + 0.5f) << "the label runs into " << row->GetChild(c)->SceneObject()->Name();
        }
      }
    }
  }
}

// The render preview's frame has the shape of the picture it shows, and keeps it as the screen turns.
TEST_F(MainSceneLayoutTest, TheRenderPreviewHasThePicturesShapeBothWays) {
  for (const ScreenSize& device : {kDevices[0], kDevices[2]}) {
    SCOPED_TRACE(device.name);
    Load(device.width, device.height, device.dpi);
    manager->Mode->SetValue(UIModalManager::Rendering);
    Tick(2, 1.0f / 30);
    const auto& frame = *manager->RenderPreview->GetComponent<UI::RectTransform>();
    const float picture = static_cast<float>(UIRenderSettings::ppSettings.renderResolutionWidth) /
                          static_cast<float>(UIRenderSettings::ppSettings.renderResolutionHeight);
    for (const bool upright : {false, true}) {
      SCOPED_TRACE(upright ? "upright" : "sideways");
      if (upright) {
        SetScreen(device.height, device.width, device.dpi);
        Tick(3, 1.0f / 30);
      }
      EXPECT_NEAR(frame.SizeDelta().x / frame.SizeDelta().y, picture, 0.01f);
      CheckRules(false);
    }
  }
}

// The toolbars' and the effect list's buttons stand in a grid, side by side (and the left column's one under the
// other): every label reads whole at the label
// size, broken between words where one line is too wide, its letters clear of its button's sides, so that no two
// neighbours' labels run together.
TEST_F(MainSceneLayoutTest, GridButtonLabelsReadWholeAtFullSizeClearOfTheirNeighbours) {
  using Mode = Arbelt::DeDudaziv::PlykitToolMode;
  struct Grid {
    const char* name;
    int workspace;
    Mode mode;
    void (*open)();
  };
  const Grid grids[] = {
      {"ShapeModal", UIModalManager::Modeling, Mode::Object, &UIModalManager::ShowShapeModal},
      {"SelectModal", UIModalManager::Modeling, Mode::Face, &UIModalManager::ShowSelectModal},
      {"EditModal", UIModalManager::Modeling, Mode::Object, &UIModalManager::ShowEditModal},
      {"EditModal", UIModalManager::Modeling, Mode::Vertex, &UIModalManager::ShowEditModal},
      {"EditModal", UIModalManager::Modeling, Mode::Edge, &UIModalManager::ShowEditModal},
      {"EditModal", UIModalManager::Modeling, Mode::Face, &UIModalManager::ShowEditModal},
      {"UvEditModal", UIModalManager::UVMapping, Mode::Face, &UIModalManager::ShowUvEditModal},
      {"PostEffectsList", UIModalManager::Rendering, Mode::Object, &UIModalManager::ShowPostEffectsListModal},
      // The left column, always shown: its select-hidden caption is the longest of the screen's side buttons.
      {"SelectTools", UIModalManager::Modeling, Mode::Object, [] {}},
  };
  const bool orientations[] = {false, true};
  for (const ScreenSize& device : {kDevices[0], kDevices[3]}) {
    for (const bool portrait : orientations) {
      Load(portrait ? device.height : device.width, portrait ? device.width : device.height, device.dpi);
      auto* tool = Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>();
      const float scale = canvas->ScaleFactor();
      for (const Grid& grid : grids) {
        manager->Mode->SetValue(grid.workspace);
        tool->SetMode(grid.mode);
        Tick(2, 1.0f / 30);
        grid.open();
        Tick(2, 1.0f / 30);
        const VornEngine::Transform* panel = FullUI()->Find(grid.name);
        ASSERT_TRUE(panel != nullptr && panel->SceneObject()->ActiveInHierarchy()) << grid.name;
        int labels = 0;
        for (UI::Button* button : panel->SceneObject()->GetComponentsInChildren<UI::Button>()) {
          UI::Text* text = button->SceneObject()->GetComponentInChildren<UI::Text>();
          if (text == nullptr || text->GetText().empty()) continue;
          SCOPED_TRACE(std::string(device.name) + (portrait ? " portrait, " : " landscape, ") + grid.name + ": \"" +
                       text->GetText() + "\"");
          ++labels;
          const UI::TextLayout& layout = text->Layout();
          EXPECT_FALSE(layout.truncated);
          // At the label size, but where a word is too wide for the room even alone on its line.
          const float room = ScreenLayout::kCell - 2 * ScreenLayout::kLabelInset;
          float widestWord = 0;
          std::istringstream words(text->GetText());
          for (std::string word; words >> word;) {
            widestWord = std::max(widestWord, text->PreferredWidthOf(word) * ScreenLayout::kLabelSize /
                                                  static_cast<float>(text->FontSize()));
          }
          EXPECT_GE(layout.fontSize, std::min(ScreenLayout::kLabelSize,
                                              std::floor(ScreenLayout::kLabelSize * room / widestWord)) - 0.01f)
              << "shrunk rather than broken between words";
          const auto [left, right] = LettersAcross(*text);
          const Rect face = FullRect(RectOf(*button));
          const float inset = (ScreenLayout::kLabelInset - 0.5f) * scale;
          EXPECT_GE(left, face.XMin() + inset);
          EXPECT_LE(right, face.XMax() - inset);
        }
        EXPECT_GT(labels, 0) << grid.name;
        UIModalManager::HideModals();
      }
    }
  }
}

// The UV view opens with its texture backing centred under the grid: the unit square and the picture on it lie inside
// the view the grid is drawn in, on every device.
TEST_F(MainSceneLayoutTest, TheUVViewOpensWithItsBackingInsideTheGrid) {
  for (const ScreenSize& device : kDevices) {
    SCOPED_TRACE(device.name);
    Load(device.width, device.height, device.dpi);
    manager->Mode->SetValue(UIModalManager::UVMapping);
    Tick(3, 1.0f / 30);
    Arbelt::PlykitIntegration::CustomUVEditor& editor = *manager->customUVEditor;
    ASSERT_TRUE(editor.uvEditorPanel->ActiveInHierarchy());
    const Rect view = FullRect(*editor.uvRawImage);
    const Rect backing = FullRect(RectOf(*editor.UVEditorTexturePreview));
    EXPECT_TRUE(backing.XMin() >= view.XMin() - 0.5f && backing.YMin() >= view.YMin() - 0.5f &&
                backing.XMax() <= view.XMax() + 0.5f && backing.YMax() <= view.YMax() + 0.5f)
        << "the backing " << Describe(backing) << " leaves the view " << Describe(view);
    EXPECT_NEAR(backing.Center().x, view.Center().x, 1.0f);
    EXPECT_NEAR(backing.Center().y, view.Center().y, 1.0f);
  }
}

}  // namespace
}  // namespace Tavrin
