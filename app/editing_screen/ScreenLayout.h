#pragma once
// The editing screen's layout in canvas units. A phone and a tablet use the same units: a tablet's larger reference
// resolution leaves more room around the same controls. Where a place changes with the orientation, the device layout
// (`UIDeviceResize`) or the orientation layout (`OrientationLayout`) moves it.

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace VornEngine::UI {
class ColorPicker;
class Dropdown;
class Graphic;
class Image;
class Text;
class Toggle;
}  // namespace VornEngine::UI

namespace Tavrin {

struct ScreenLayout {
  // Kept between the controls and the safe area's edges.
  static constexpr float kMargin = 15;
  // Anything a finger taps is at least this wide and high (7 mm on a phone of 400 dpi whose screen has at least 93%
  // of the phone reference's pixels, a 4:3 phone of 1600 x 1200 included; the layout's larger scales make it larger),
  // and every label at least this large.
  static constexpr float kMinTouchTarget = 116;
  static constexpr float kMinTouchMillimetres = 7;
  // How far a mouse wheel's notch scrolls a list of rows (a third of a row), so a mouse reaches the rows below as a
  // finger's drag does; the toolkit's own notch is a single unit.
  static constexpr float kWheelNotch = kMinTouchTarget / 3;
  static constexpr float kLabelSize = 26;
  // A button's label is one line: it shrinks down to this size where its text is wider than the button.
  static constexpr float kMinLabelSize = 20;
  // The band along a button's lower edge that holds its label when an icon stands above it.
  static constexpr float kLabelBand = 36;
  // The least a label is on the screen, in pixels and in millimetres: the larger of the two counts.
  static constexpr float kMinLabelPixels = 13;
  static constexpr float kMinLabelMillimetres = 2.5f;
  // The phone's reference resolution, the smallest canvas every place of the layout is made for.
  static constexpr VornEngine::Vector2 kPhoneReference{1920, 1080};

  // The top bar, one row in both orientations.
  static constexpr float kTopBarHeight = 120;
  static constexpr float kTopButtonWidth = kMinTouchTarget;
  static constexpr float kModeDropdownWidth = 290;
  // The widest the two groups of the top bar get (the Modeling workspace shows two workspace buttons); the mode bar
  // sits between them in landscape.
  static constexpr float kTopLeftWidth = kTopButtonWidth + kModeDropdownWidth + 2 * kTopButtonWidth;
  static constexpr float kTopRightWidth = 3 * kTopButtonWidth;
  // The mode bar: its toggles side by side.
  static constexpr int kModeBarToggles = 6;
  // Where the mode bar does not fit between the top bar's groups (in portrait, and on a screen too narrow for the
  // three side by side) it runs under the top bar, its upper edge this far below the screen's top; beside them, this
  // far.
  static constexpr float kModeBarTopPortrait = 142;
  static constexpr float kModeBarTopBeside = 22;

  // The orientation gizmo hangs from the safe area's top right corner this far down (as much lower as a grown top bar
  // reaches): under the top bar, and upright under the mode bar too.
  static constexpr float kGizmoTopLandscape = kTopBarHeight + kMargin;
  static constexpr float kGizmoTopPortrait = kModeBarTopPortrait + kMinTouchTarget + kMargin;

  // The bars' square buttons and toggles, the side columns' width, the bottom toolbar's buttons.
  static constexpr float kButton = kMinTouchTarget;
  static constexpr float kModeToggle = kMinTouchTarget;
  static constexpr float kBottomButtonWidth = 150;
  // The scene window's bar sits on the bottom toolbar; the statistics line over both.
  static constexpr float kSceneBarBottom = 125;
  static constexpr float kStatsStripBottom = kSceneBarBottom + kButton + 5;

  static constexpr float kMenuWidth = 520;
  // The Objects list beside the left column.
  static constexpr float kSceneListWidth = 600;
  static constexpr float kMenuRow = kMinTouchTarget;
  static constexpr float kModalHeightLandscape = 420;
  static constexpr float kModalHeightPortrait = 720;
  static constexpr float kCell = 150;
  // A toolbar panel's scrolling grid fills it but this much of its width and height.
  static constexpr float kToolbarInset = 20;
  static constexpr float kDialogWidthLandscape = 900;
  static constexpr float kDialogWidthPortrait = 1000;
  // The sculpt and paint strips along the lower edge: one row of controls that scrolls sideways, starting clear of
  // the hold button, which those workspaces move beside them (its left edge at 255).
  static constexpr float kParamsHeight = kMinTouchTarget + 16;
  static constexpr float kParamsLeft = 255 + kButton + kMargin;
  static constexpr float kMiniMenuWidth = 420;
  static constexpr VornEngine::Vector2 kToastSize{900, 90};
  static constexpr float kToastTextSize = 40;
  // The room of the render preview in the lower right corner on a phone and a tablet, held upright: beside the
  // scene window's bar, which leaves it this narrow; held sideways the room is as wide as it is high. The preview
  // takes its picture's shape inside it.
  static constexpr VornEngine::Vector2 kRenderPreviewPhone{200, 280};
  static constexpr VornEngine::Vector2 kRenderPreviewTablet{260, 365};

  // The canvas scaler's reference resolution for a screen of the given pixels and dots per inch: the device's own,
  // unless that leaves a label (down to `kMinLabelSize` units) under the least readable size, as a desktop window laid out as a
  // tablet would; then as much smaller as the label needs, though never smaller than the phone's. The scaler matches
  // width and height half each, so the scale is the square root of the two sides' ratios.
  // Where even that leaves a touch target under a finger's `kMinTouchMillimetres` (a phone with fewer pixels than the
  // phone's reference), as much smaller again as the target needs.
  static VornEngine::Vector2 ReadableReference(VornEngine::Vector2 device, VornEngine::Vector2 screen, float dpi);
  // Whether the finger's size made that reference: a screen so small that its bars give up labels whose icons say
  // enough, and its tool column stands two toggles a row.
  static bool FingerSized(VornEngine::Vector2 device, VornEngine::Vector2 screen, float dpi);
  // Whether the mode bar runs under the top bar on a screen of these pixels whose safe area is this many pixels wide,
  // laid out at this reference resolution, the bar's two groups this wide (as built, or as `LayOutTopBar` grew them)
  // and the mode bar this wide (as built, or grown with its labels).
  static bool ModeBarUnderTopBar(VornEngine::Vector2 screen, float safeWidth, VornEngine::Vector2 reference,
                                 VornEngine::Vector2 groups = {kTopLeftWidth, kTopRightWidth},
                                 float modeBar = kModeBarToggles * kModeToggle);

  // ---- The top bar where the canvas's units are small (phones, small windows) ----
  // The size of the top bar's labels on a screen of these pixels and dots per inch laid out at this reference:
  // `kLabelSize` where that reads (tablets, desktop windows), else as many units as the least readable size needs.
  static float TopBarLabelSize(VornEngine::Vector2 screen, VornEngine::Vector2 reference, float dpi);
  // Between the top bar's rows where it takes more than one, and between its grown controls, whose large labels
  // would otherwise read as one.
  static constexpr float kTopBarRowGap = 5;
  static constexpr float kTopBarGap = 8;
  // Where the top bar's buttons go, given their widths in order (the left group's, then the right group's), the
  // width the bar may take and the gap between buttons: the left group's from the left edge, wrapping onto another
  // row where the next would not fit; the right group's at the right end of the last row where they fit beside what
  // it holds, else on a row of their own. Each button's distance from the bar's left edge and its row; one row where
  // everything fits.
  struct TopBarSpot {
    float x;
    int row;
  };
  static std::vector<TopBarSpot> PlanTopBar(const std::vector<float>& left, const std::vector<float>& right,
                                            float width, float gap);
  // Lays the top bar's two groups ("TopButtons" and "TopRight", of shown buttons and the workspace drop-down) out for
  // labels of this size across this width: at `kLabelSize` as built; larger, each control as wide as its whole label
  // needs (at least as built), its icon above it, the rows as `PlanTopBar` places them.
  struct TopBarFit {
    // How much lower than `kTopBarHeight` the bar's lower edge lies.
    float drop = 0;
    // How far the groups reach in from the bar's two ends, a gap included where they grew; on more than one row, the
    // whole width each, since no room is left beside them.
    VornEngine::Vector2 groups{kTopLeftWidth, kTopRightWidth};
  };
  // Where `narrow` (a finger-sized screen) and the labels would take the bar onto more rows than it needs, controls
  // whose icons say enough show those alone and the workspace drop-down only its current workspace, one after another,
  // until it takes no more rows than that.
  static TopBarFit LayOutTopBar(VornEngine::UI::RectTransform& bar, float labelSize, float width, bool narrow = false);

  // Anchors, pivot, anchored position and size of a rectangle in one call.
  static void Place(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 anchorMin, VornEngine::Vector2 anchorMax,
                    VornEngine::Vector2 pivot, VornEngine::Vector2 position, VornEngine::Vector2 size);
  // Sizes a control for a finger, and every label on it to the least readable size; a drop-down's list rows too
  // (as high as a touch target, or as given where a finger needs more units). A drop-down's caption and its rows'
  // labels stay on one line, shrunk as far as `kMinLabelSize` where an option is wider.
  static void SizeControl(VornEngine::Component& control, float width, float height);
  static void SizeListRows(VornEngine::UI::Dropdown& dropdown, float row = kMinTouchTarget);
  // How many rows such a list shows at once, and the pad above and below each.
  static constexpr float kListRowsShown = 6;
  static constexpr float kListRowPad = 4;
  // A drop-down's arrow drawn as a chevron at its right end, clear of its caption.
  static void DrawArrow(VornEngine::UI::Dropdown& dropdown);
  // Pinned to one point of its parent (0..1 each way), the pivot there too.
  static void Pin(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 at, VornEngine::Vector2 position,
                  VornEngine::Vector2 size);

  // ---- Text ----
  // Every text under the root at the label size, shrinking as far as `kMinLabelSize` where it would not fit its
  // rectangle: for screens built with the toolkit's small default text.
  static void ReadableTexts(VornEngine::SceneObject& root);

  // ---- Buttons: icon and label ----
  // A button's label: one centred line of `kLabelSize`, shrunk as far as `kMinLabelSize` to fit across the button
  // (never broken inside a word), in the palette's label colour.
  static void FitLabel(VornEngine::UI::Text& label);
  // The icon above the label in one button, neither covering the other: the label fills the `kLabelBand` along the
  // lower edge, the icon the rest, a little inset, keeping its aspect.
  static void StackIconOverLabel(VornEngine::UI::Image& icon, VornEngine::UI::RectTransform& label);
  // A label of several words too wide for the room at `kLabelSize` wraps onto two lines, only between words, and
  // keeps `kLabelInset` clear of its button's sides (the room is the button's width less both insets); where an icon
  // stands above it, its band grows to `kTwoLineBand`, two lines at the label size, and the icon gives up the room.
  // Measuring at the full size keeps such a label from being shrunk to one line that runs into its neighbours'.
  static constexpr float kLabelInset = 4;
  static constexpr float kTwoLineBand = 62;
  static void BreakBetweenWords(VornEngine::UI::Text& label, float width);

  // ---- Controls sized for a finger ----
  // A toggle a touch target high whose box grows with it, so the whole row takes the tap.
  static void SizeToggle(VornEngine::UI::Toggle& toggle, float width);
  // A colour picker of the given width: its square over the hue and alpha strips and the hex field, each strip and
  // the field a touch target high.
  static void SizeColorPicker(VornEngine::UI::ColorPicker& picker, float width);
  // A readable label of the given size.
  static VornEngine::UI::Text* Label(VornEngine::UI::RectTransform& parent, const std::string& name,
                                     const std::string& text, VornEngine::Vector2 size);
  // Fills a strip with a row whose controls keep their sizes side by side, this far apart, and scroll sideways when
  // they are wider than the strip; returns the row the controls go into. A group of controls in the row keeps them as
  // far apart.
  static constexpr float kStripSpacing = 10;
  static VornEngine::UI::RectTransform& ScrollingRow(VornEngine::UI::RectTransform& strip);
  // ---- Readable labels ----
  // A label is read against its backing at a contrast of at least this (luminance ratio).
  static constexpr float kMinLabelContrast = 4.5f;
  static constexpr VornEngine::Color kDarkLabel{0.08f, 0.08f, 0.08f, 1};
  static constexpr VornEngine::Color kLightLabel{0.96f, 0.96f, 0.96f, 1};
  static float Contrast(const VornEngine::Color& a, const VornEngine::Color& b);
  // The one of the two label colours that reads best on the backing.
  static VornEngine::Color LabelColourOn(const VornEngine::Color& backing);
  // What a label is read against: the picture of the control it belongs to when that lies under it, else the nearest
  // enclosing picture that hides what lies behind it; none when the label lies straight on the scene.
  static const VornEngine::UI::Graphic* BackingOf(const VornEngine::UI::Text& text);
  // Gives every label under root (closed panels included) that reads poorly on its backing the label colour of that
  // backing. An input field's placeholder stays the faint hint it is.
  static void MakeLabelsReadable(VornEngine::Transform& root);
  // Colours an item's picture and turns its labels to the colour that reads on it.
  static void ColourWithLabels(VornEngine::Transform& item, const VornEngine::Color& colour);

  // A group of parts laid side by side at their own sizes (a horizontal layout group that controls no size, as in a
  // strip's row) made as wide as its active parts and their spacing, and a touch target high.
  static void FitToParts(VornEngine::UI::RectTransform& group);
};

}  // namespace Tavrin
