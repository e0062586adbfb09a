/*
 * Builds the start screen in code: a camera, a canvas with title bar, toolbar and scrolling grid
 * of document tiles, and the panels that appear over them. BuildStartScene makes the pieces and
 * stores those that UIStartScreen works with in its fields, among them the tile made by
 * MakeDocumentTemplate. AddDocumentComponents is separate and puts the saving and file components
 * under a root the caller supplies. The small helpers return the object they worked on, so that
 * creating, naming and placing can be nested in one expression.
 */
#include "app/documents/StartScene.h"

#include <string>

#include "app/documents/FileErrorMessageScript.h"
#include "app/documents/MyLocalCrashReporter.h"
#include "app/documents/MyNativeFileHandler.h"
#include "app/documents/StateSaver.h"
#include "app/documents/TutorialMessageScript.h"
#include "app/documents/UIDocumentScript.h"
#include "app/documents/UIErrorLogViewer.h"
#include "app/documents/UIStartScreen.h"
#include "app/editing_screen/DoubleTapScrollToTop.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/TouchCircleDrawer.h"
#include "core/Tapwell.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"

namespace Tavrin {

namespace {

namespace UI = VornEngine::UI;
using VornEngine::Vector2;

// ---- Our layout and texts ----
constexpr Vector2 REFERENCE{1920, 1080};
// Heights in the canvas's reference units, measured down from the top: the title bar covers 0 to
// 120.
constexpr float TITLE_HEIGHT = 120;
// Comes below the title, so the toolbar covers 120 to 220 and the scroll view starts at 220. Both
// use these constants, so a new height moves everything under it.
constexpr float TOOLBAR_HEIGHT = 100;
// The tile's parts share the height by anchors: the picture takes the top 0.7, 266 of 380, and the
// name and the info strip 0.15 each, 57 apiece.
constexpr Vector2 TILE{320, 380};
constexpr Vector2 TILE_SPACING{24, 24};
// The name field's own inset of its text.
constexpr float TILE_PADDING = 10;
constexpr const char* TITLE = "Documents";
constexpr const char* NEW_TEXT = "New";
constexpr const char* TUTORIAL_TEXT = "How to";
constexpr const char* SEARCH_HINT = "Search";
// The drop-down gets its options in this order, so "Last Modified" is option 0 and "Size" option
// 3; whatever reads the chosen index depends on it.
constexpr const char* SORT_ORDERS[] = {"Last Modified", "Date Created", "Name", "Size"};
constexpr const char* DELETE_QUESTION = "Delete this document?";
constexpr const char* YES_TEXT = "Delete";
constexpr const char* NO_TEXT = "Keep";
constexpr const char* LOADING_TEXT = "Opening…";
constexpr const char* TUTORIAL_BODY = "Tap New to start a document. Press and hold a document for more.";
constexpr const char* LOAD_ERROR_TEXT = "The document could not be opened. It was left as it was.";
// Each string serves as both the button's label and its object name, so rewording a label also
// renames the object.
constexpr const char* TILE_BUTTONS[] = {"Delete", "Duplicate", "Share", "Cancel", "Rename"};

// Placed by anchors: (xMin, yMin)–(xMax, yMax) of the parent, then offsets in pixels.
UI::RectTransform* Place(UI::RectTransform* rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = {0, 0},
                         Vector2 offsetMax = {0, 0}) {
  // With the offsets left out the rectangle fills its anchors exactly. A positive minimum or a
  // negative maximum pulls that edge inwards.
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return rect;
}

UI::RectTransform* RectOf(VornEngine::Component* component) {
  return component->SceneObject()->GetComponent<UI::RectTransform>();
}

// A container with a rectangle to place children in and nothing of its own to draw.
UI::RectTransform* Group(const char* name, UI::RectTransform* parent) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  auto* rect = object->AddComponent<UI::RectTransform>();
  rect->SetParent(parent, false);
  return rect;
}

// Renames the object that holds the component and hands the component back with its own type, so
// the call can wrap a factory call.
template <class T>
T* Named(T* component, const char* name) {
  component->SceneObject()->SetName(name);
  return component;
}

// A full-screen panel with one line of text, hidden until shown.
VornEngine::SceneObject* Modal(const char* name, UI::RectTransform* parent, const char* text) {
  UI::Image* panel = Named(UI::UIFactory::CreatePanel(parent), name);
  // The text keeps to 0.4 to 0.7 of the height, which leaves room below it for the buttons callers
  // add at 0.2 to 0.3.
  Place(RectOf(UI::UIFactory::CreateText(RectOf(panel), text)), {0.1f, 0.4f}, {0.9f, 0.7f});
  panel->SceneObject()->SetActive(false);
  return panel->SceneObject();
}

void BuildViewer(UI::RectTransform* canvas) {
  // The viewer sits on an object of its own, not on the dialog, so switching the dialog off at the
  // end does not switch the viewer off with it.
  auto* viewer = VornEngine::SceneObject::Create("ErrorLogViewer")->AddComponent<UIErrorLogViewer>();
  UI::Image* dialog = Named(UI::UIFactory::CreatePanel(canvas), "ErrorLogDialog");
  UI::RectTransform* area = RectOf(dialog);
  viewer->Dialog = dialog->SceneObject();
  viewer->ErrorText = Named(UI::UIFactory::CreateText(area, ""), "ErrorText");
  Place(RectOf(viewer->ErrorText.Get()), {0.05f, 0.15f}, {0.95f, 0.95f});
  // Makes one button of the bottom row, 0.18 wide from the given left edge: 0.02 gives 0.02 to
  // 0.20, and the next at 0.22 leaves a gap of 0.02.
  auto button = [&](const char* name, const char* label, float x) {
    UI::Button* made = Named(UI::UIFactory::CreateButton(area, label), name);
    Place(RectOf(made), {x, 0.02f}, {x + 0.18f, 0.12f});
    return made;
  };
  // These buttons are only handed to the viewer, with no listener added here; Clear and Touches
  // are bound to its methods directly.
  viewer->PrevButton = button("PrevButton", "Previous", 0.02f);
  viewer->NextButton = button("NextButton", "Next", 0.22f);
  viewer->CopyButton = button("CopyButton", "Copy", 0.42f);
  // The label is found by the child name "Text" and used without a check, so the factory's buttons
  // must have a child of that name with a text on it.
  viewer->CopyButtonText = viewer->CopyButton->SceneObject()->Transform()->Find("Text")->SceneObject()->GetComponent<UI::Text>();
  button("ClearButton", "Clear", 0.62f)->OnClick().AddListener(
      VornEngine::Delegate<void()>::Bind(viewer, &UIErrorLogViewer::ClearLogsButton));
  viewer->CloseButton = button("CloseButton", "Close", 0.80f);
  UI::Button* touches = Named(UI::UIFactory::CreateButton(area, "Touches"), "TouchIndicatorButton");
  Place(RectOf(touches), {0.80f, 0.88f}, {0.98f, 0.98f});
  touches->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(viewer, &UIErrorLogViewer::ToggleTouchIndicator));
  dialog->SceneObject()->SetActive(false);
}

// A panel that shows itself while its setting says so, with a button that closes it for good.
template <class Message>
void OneTimePanel(const char* name, UI::RectTransform* canvas, const char* text) {
  UI::Image* panel = Named(UI::UIFactory::CreatePanel(canvas), name);
  Place(RectOf(panel), {0.2f, 0.3f}, {0.8f, 0.7f});
  // Unlike a Modal, the panel is left active here; what it shows from then on is up to this
  // component.
  auto* message = panel->SceneObject()->AddComponent<Message>();
  Place(RectOf(UI::UIFactory::CreateText(RectOf(panel), text)), {0.05f, 0.35f}, {0.95f, 0.95f});
  UI::Button* close = UI::UIFactory::CreateButton(RectOf(panel), "OK");
  Place(RectOf(close), {0.35f, 0.05f}, {0.65f, 0.25f});
  // Message can be any component with a CloseErrorMessage method that takes no arguments, which is
  // why the tutorial's panel closes through a method of that name too.
  close->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(message, &Message::CloseErrorMessage));
}

}  // namespace

// Builds one tile as a template, outside any canvas, with its parts stacked by anchors from the
// info strip up to the picture. UIDocumentScript gets no pointers to the parts here, so treat
// their object names as something other code may look up.
VornEngine::SceneObject* MakeDocumentTemplate() {
  VornEngine::SceneObject* tile = VornEngine::SceneObject::CreateTemplate("Document");
  auto* rect = tile->AddComponent<UI::RectTransform>();
  rect->SetSizeDelta(TILE);
  tile->AddComponent<UIDocumentScript>();
  UI::Image* picture = Named(UI::UIFactory::CreateImage(rect), "DocImage");
  Place(RectOf(picture), {0, 0.3f}, {1, 1});
  // The document's square picture in the slot wider than tall, unstretched.
  picture->SetPreserveAspect(true);
  UI::InputField* name = Named(UI::UIFactory::CreateInputField(rect), "DocName");
  Place(RectOf(name), {0, 0.15f}, {1, 0.3f});
  // The field starts as a plain label: no editing and no taps. Renaming in place would need both
  // settings turned round.
  name->SetReadOnly(true);
  name->SetInteractable(false);
  // The date and size line on a strip of its own under the name, their letters a padding in from the tile's sides:
  // on the bare page they read as a line outside the tile, flush against the screen's edge.
  UI::Image* info = Named(UI::UIFactory::CreateImage(rect), "DocInfo");
  Place(RectOf(info), {0, 0}, {1, 0.15f});
  // The shade of the read-only name field above, so that the two read as one strip of the tile.
  info->SetColor(UI::UIPalette::kControl * name->Colors().DisabledColor());
  UI::Text* date = Named(UI::UIFactory::CreateText(rect, ""), "DocDate");
  Place(RectOf(date), {0, 0}, {0.5f, 0.15f}, {TILE_PADDING, 0}, {0, 0});
  date->SetAlignment(UI::TextAnchor::MiddleLeft);
  UI::Text* size = Named(UI::UIFactory::CreateText(rect, ""), "DocSize");
  // Both texts are anchored to the tile, not to the strip, and meet at its middle: on a tile 320
  // wide the date runs from 10 to 160 and the size from 160 to 310.
  Place(RectOf(size), {0.5f, 0}, {1, 0.15f}, {0, 0}, {-TILE_PADDING, 0});
  size->SetAlignment(UI::TextAnchor::MiddleRight);
  // The tap target over the picture: transparent, but it takes the tap that opens the document.
  UI::Image* hit = Named(UI::UIFactory::CreateImage(rect), "DocClickInvisible");
  // Covers the same area as the picture and no more, so a tap on the name or the info strip does
  // not reach this button.
  Place(RectOf(hit), {0, 0.3f}, {1, 1});
  hit->SetColor(VornEngine::Color{0, 0, 0, 0});
  hit->SceneObject()->AddComponent<UI::Button>();
  UI::RectTransform* panel = Place(Group("ShareButtons", rect), {0, 0.3f}, {1, 1});
  auto* fade = panel->SceneObject()->AddComponent<UI::CanvasGroup>();
  // The panel is hidden twice over, by zero alpha here and by being inactive below. Showing it
  // takes both: switching it on and raising the alpha.
  fade->SetAlpha(0);
  float top = 1;
  for (const char* label : TILE_BUTTONS) {
    UI::Button* button = Named(UI::UIFactory::CreateButton(panel, label), label);
    // Five buttons of 0.18 with gaps of 0.02 fill the panel exactly: the first spans 0.81 to 0.99
    // and the fifth 0.01 to 0.19. A sixth label would land below the panel unless the step
    // shrinks.
    Place(RectOf(button), {0.05f, top - 0.19f}, {0.95f, top - 0.01f});
    top -= 0.2f;
  }
  panel->SceneObject()->SetActive(false);
  // Runs once all the tile's texts exist. The tile is not under the canvas, so the similar call at
  // the end of BuildStartScene does not cover it.
  ScreenLayout::ReadableTexts(*tile);
  return tile;
}

// The canvas comes first because everything visible is placed under its rectangle. The screen
// component is added early and its fields are filled as the parts are made, so they are still
// unset at the moment it is added.
void BuildStartScene() {
  // The screen's own camera draws nothing but clears the window every frame, so where the panels leave gaps no picture
  // of the screen shown before (the editing screen, say) stays behind.
  auto* camera = VornEngine::SceneObject::Create("StartCamera")->AddComponent<VornEngine::Camera>();
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(VornEngine::Color::black);
  camera->SetCullingMask(0);
  UI::Canvas* canvas = UI::UIFactory::CreateCanvas("StartCanvas");
  UI::RectTransform* screenRect = RectOf(canvas);
  auto* scaler = canvas->SceneObject()->GetComponent<UI::CanvasScaler>();
  scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(REFERENCE);
  // Halfway between following the width and following the height, so neither alone decides the
  // scale on a screen that is not 16:9.
  scaler->SetMatchWidthOrHeight(0.5f);
  UI::UIFactory::CreateEventSystem();
  VornEngine::SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
  VornEngine::SceneObject::Create("TouchCircles")->AddComponent<TouchCircleDrawer>();

  auto* screen = VornEngine::SceneObject::Create("StartScreen")->AddComponent<UIStartScreen>();
  screen->scaler = scaler;

  // Title bar.
  UI::Image* title = Named(UI::UIFactory::CreatePanel(screenRect), "TitleBar");
  // The panel's dark, made opaque: a see-through bar would show the cleared window's black under the title, and the
  // title's light text would vanish on a white one.
  VornEngine::Color bar = UI::UIPalette::kPanel;
  bar.a = 1;
  title->SetColor(bar);
  // Both anchors lie on the top edge, so the height comes from the offsets alone: the bar stays
  // 120 units high whatever the screen's height.
  Place(RectOf(title), {0, 1}, {1, 1}, {0, -TITLE_HEIGHT}, {0, 0});
  Place(RectOf(UI::UIFactory::CreateText(RectOf(title), TITLE)), {0.02f, 0}, {0.5f, 1});
  UI::Button* create = Named(UI::UIFactory::CreateButton(RectOf(title), NEW_TEXT), "NewButton");
  Place(RectOf(create), {0.86f, 0.15f}, {0.98f, 0.85f});
  // CreateNew is bound without an object, whereas the tutorial button below needs this particular
  // screen to act on.
  create->OnClick().AddListener(VornEngine::Delegate<void()>(&UIStartScreen::CreateNew));
  UI::Button* tutorial = Named(UI::UIFactory::CreateButton(RectOf(title), TUTORIAL_TEXT), "TutorialButton");
  Place(RectOf(tutorial), {0.72f, 0.15f}, {0.84f, 0.85f});
  tutorial->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(screen, &UIStartScreen::ShowTutorialModal));

  // Search and sort.
  UI::RectTransform* toolbar =
      Place(Group("Toolbar", screenRect), {0, 1}, {1, 1}, {0, -TITLE_HEIGHT - TOOLBAR_HEIGHT}, {0, -TITLE_HEIGHT});
  UI::InputField* search = Named(UI::UIFactory::CreateInputField(toolbar), "SearchField");
  Place(RectOf(search), {0.02f, 0.1f}, {0.6f, 0.9f});
  // If the factory's field has no such child, the hint is skipped and the search field still
  // works.
  if (VornEngine::Transform* hint = search->SceneObject()->Transform()->Find("Placeholder")) {
    hint->SceneObject()->GetComponent<UI::Text>()->SetText(SEARCH_HINT);
  }
  UI::Dropdown* sort = Named(UI::UIFactory::CreateDropdown(toolbar), "SortOrderDropdown");
  Place(RectOf(sort), {0.7f, 0.1f}, {0.98f, 0.9f});
  // Clears the options the drop-down was created with, so that the sort orders start at index 0.
  sort->SetOptions({});
  sort->AddOptions(std::vector<std::string>(std::begin(SORT_ORDERS), std::end(SORT_ORDERS)));
  ScreenLayout::SizeListRows(*sort);
  ScreenLayout::DrawArrow(*sort);
  screen->SearchField = search;
  screen->SortOrderDropdown = sort;

  // The grid of tiles.
  UI::ScrollRect* scroll = Named(UI::UIFactory::CreateScrollView(screenRect), "DocumentScroll");
  Place(RectOf(scroll), {0, 0}, {1, 1}, {0, 0}, {0, -TITLE_HEIGHT - TOOLBAR_HEIGHT});
  scroll->SetHorizontal(false);
  scroll->SetScrollSensitivity(ScreenLayout::kWheelNotch);
  UI::RectTransform* grid = scroll->Content();
  grid->SceneObject()->SetName("GridView");
  Place(grid, {0, 1}, {1, 1});
  // With the pivot at the top left, the grid keeps its top edge and grows downwards as its height
  // changes.
  grid->SetPivot({0, 1});
  auto* layout = grid->SceneObject()->AddComponent<UI::GridLayoutGroup>();
  layout->SetStartCorner(UI::GridLayoutGroup::Corner::UpperLeft);
  layout->SetChildAlignment(UI::TextAnchor::UpperLeft);
  // The same constant as the template's own size, so the cell and the tile cannot drift apart.
  layout->SetCellSize(TILE);
  layout->SetSpacing(TILE_SPACING);
  // The screen's margin around the tiles, as the editing screen keeps its controls off the edges.
  constexpr int kMargin = static_cast<int>(ScreenLayout::kMargin);
  layout->SetPadding({kMargin, kMargin, kMargin, kMargin});
  // The number of columns follows the width: five tiles in a row need 5 × 320 + 4 × 24 = 1696
  // units besides the padding.
  layout->SetConstraint(UI::GridLayoutGroup::Constraint::Flexible);
  // The anchors give the grid no height, so it has to come from its content. Two rows ask for 2 ×
  // 380 + 24 = 784 plus the padding; once that exceeds the view there is something to scroll.
  grid->SceneObject()->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
  screen->GridView = grid;
  screen->scrollRect = scroll;
  screen->DocumentTemplate = MakeDocumentTemplate();
  // Sits on the title bar's object but acts on the scroll view, so it can only be set up after
  // both exist.
  auto* top = title->SceneObject()->AddComponent<DoubleTapScrollToTop>();
  top->scrollRect = scroll;

  // Panels.
  VornEngine::SceneObject* confirm = Modal("ConfirmDelete", screenRect, DELETE_QUESTION);
  UI::RectTransform* confirmRect = confirm->GetComponent<UI::RectTransform>();
  // A child of the confirmation panel, so it appears and disappears with it. The two answers stand
  // at equal distances from the middle, 0.30 to 0.48 and 0.52 to 0.70.
  screen->YesDelete = Named(UI::UIFactory::CreateButton(confirmRect, YES_TEXT), "YesDelete");
  Place(RectOf(screen->YesDelete.Get()), {0.3f, 0.2f}, {0.48f, 0.3f});
  screen->NoDelete = Named(UI::UIFactory::CreateButton(confirmRect, NO_TEXT), "NoDelete");
  Place(RectOf(screen->NoDelete.Get()), {0.52f, 0.2f}, {0.7f, 0.3f});
  screen->ConfirmDelete = confirm;
  screen->FileLoadingModal = Modal("FileLoadingModal", screenRect, LOADING_TEXT);
  screen->TutorialModal = Modal("TutorialModal", screenRect, TUTORIAL_BODY);
  UI::Button* closeTutorial =
      UI::UIFactory::CreateButton(screen->TutorialModal->GetComponent<UI::RectTransform>(), "OK");
  Place(RectOf(closeTutorial), {0.4f, 0.2f}, {0.6f, 0.3f});
  // The listener holds a reference it can test instead of a bare pointer, so a tap after the panel
  // is gone does nothing.
  closeTutorial->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda(
      [modal = VornEngine::Ref<VornEngine::SceneObject>(screen->TutorialModal)] {
        if (modal) modal->SetActive(false);
      }));

  BuildViewer(screenRect);
  OneTimePanel<FileErrorMessageScript>("FileErrorMessage", screenRect, LOAD_ERROR_TEXT);
  // Shows the same text as the TutorialModal above, but as a separate object with its own closing
  // rule.
  OneTimePanel<TutorialMessageScript>("TutorialMessage", screenRect, TUTORIAL_BODY);
  // Has to follow the last text put on the canvas; anything added below this call would miss the
  // pass.
  ScreenLayout::ReadableTexts(*canvas->SceneObject());
  VornEngine::SceneObject::Create("CrashReporter")->AddComponent<MyLocalCrashReporter>();
  // AddDocumentComponents adds a handler of its own, so running both functions for one scene would
  // leave two.
  VornEngine::SceneObject::Create("FileHandler")->AddComponent<MyNativeFileHandler>();
}

// The root must exist, as its transform is read at once. The new object becomes its child and
// carries the StateSaver, which BuildStartScene does not add.
void AddDocumentComponents(VornEngine::SceneObject* root) {
  VornEngine::SceneObject* documents = VornEngine::SceneObject::Create("Documents");
  documents->Transform()->SetParent(root->Transform(), false);
  documents->AddComponent<StateSaver>();
  documents->AddComponent<MyNativeFileHandler>();
}

}  // namespace Tavrin
