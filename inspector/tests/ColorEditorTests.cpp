// The colour row's swatch: it shows the common colour and opens the picker dialog, whose OK writes every target.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "dialogs/base/ISelectColorDialog.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "inspector/ColorEditor.h"
#include "inspector/tests/CompositeEditorTest.h"
#include "platform/engine/Color.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::Color;

// The reflected target of the row. It starts red, so a test makes mixed colours by changing just
// one of two instances.
class Paint {
 public:
  Color tint{1, 0, 0, 1};
};

// Starts as transparent black, unlike the colours the rows show, so finding red here proves that
// the row handed its colour over.
class SwatchPicker : public ISelectColorDialog {
 public:
  Color SelectedColor() const override { return color; }
  void SetSelectedColor(const Color& value) override { color = value; }
  Color color{0, 0, 0, 0};
};

// Opening registers the picker double, as a real dialog registers itself from its creation.
class SwatchWindows : public QvCommon::Testing::RecordingWindowManager {
 public:
  struct Request {
    std::string type, header;
    float minWidth, minHeight, width, height;
  };
  // Records the request and keeps the OK action for later; the cancel action is dropped. No window
  // is built, hence the null result.
  VornEngine::Transform* CreateDialogWindow(const std::string& type, const std::string& header, DialogAction ok,
                                            DialogAction, float minWidth, float minHeight, float width, float height,
                                            bool) override {
    requests.push_back({type, header, minWidth, minHeight, width, height});
    this->ok = ok;
    return nullptr;
  }
  // Stands in for the dialog's OK button. It needs an earlier dialog request, since that is what
  // stores the action.
  void PressOk() {
    UIControls::DialogCancelArgs args;
    ok(nullptr, args);
  }
  std::vector<Request> requests;
  DialogAction ok;
};

class ColorSwatchTest : public Testing::CompositeEditorTest {
 protected:
  void SetUp() override {
    CompositeEditorTest::SetUp();
    Reflection::Registry::Module("Tests.Swatch").Class<Paint>("Tests.Swatch", "Paint").Field("tint", &Paint::tint);
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
    QvCommon::IOC::Register<ISelectColorDialog>(&picker);
  }
  // The container was given the addresses of fixture members, so both are unregistered before
  // those members are destroyed.
  void TearDown() override {
    QvCommon::IOC::Unregister<ISelectColorDialog>(&picker);
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
    CompositeEditorTest::TearDown();
  }
  // Builds one row over all the given paints. The targets share ownership with the test's
  // pointers, so a write through the row is visible in the paints. The label passed here is also
  // the header the dialog is expected to get.
  ColorEditor* Edit(const std::vector<std::shared_ptr<Paint>>& paints) {
    ColorEditor* editor = Row<ColorEditor, Color>();
    EXPECT_NE(editor, nullptr);
    Tick();
    ObjectValues targets;
    for (const auto& paint : paints) targets.emplace_back(paint);
    editor->Init(targets, &Reflection::Registry::Member(&Paint::tint), std::string("Tint"), true);
    Tick();
    return editor;
  }
  // A hidden swatch counts as showing nothing, even if its graphic still holds the wanted colour.
  static bool Shows(const ColorEditor& editor, const Color& color) {
    const VornEngine::UI::Graphic* shown = editor.m_swatchColor.Get();
    return shown && shown->SceneObject()->ActiveSelf() && shown->Color() == color;
  }

  SwatchWindows windows;
  SwatchPicker picker;
  std::shared_ptr<Paint> first = std::make_shared<Paint>();
  std::shared_ptr<Paint> second = std::make_shared<Paint>();
};

TEST_F(ColorSwatchTest, ThePressOpensThePickerOnTheRowsColourAndOkWritesBothTargetsAsOneStep) {
  ColorEditor* editor = Edit({first, second});
  ASSERT_NE(editor->m_swatch, nullptr);
  EXPECT_TRUE(Shows(*editor, Color(1, 0, 0, 1)));
  editor->m_swatch->OnClick().Invoke();
  ASSERT_EQ(windows.requests.size(), 1u);
  const SwatchWindows::Request& request = windows.requests[0];
  EXPECT_EQ(request.type, "selectcolor");
  EXPECT_EQ(request.header, "Tint");
  EXPECT_EQ((std::vector<float>{request.minWidth, request.minHeight, request.width, request.height}),
            (std::vector<float>{250, 250, 700, 400}));
  EXPECT_EQ(picker.color, Color(1, 0, 0, 1)) << "handed the row's colour right after opening";

  // With the history emptied first, the OK write is the only step left. One undo must then restore
  // both paints and leave nothing more to undo.
  undo->Purge();
  // The colour is set before OK is pressed because the OK action takes it from the picker.
  picker.color = Color(0, 0.5f, 1, 0.25f);
  windows.PressOk();
  EXPECT_EQ(first->tint, Color(0, 0.5f, 1, 0.25f));
  EXPECT_EQ(second->tint, Color(0, 0.5f, 1, 0.25f));
  EXPECT_TRUE(Shows(*editor, Color(0, 0.5f, 1, 0.25f)));
  undo->Undo();
  EXPECT_EQ(first->tint, Color(1, 0, 0, 1));
  EXPECT_EQ(second->tint, Color(1, 0, 0, 1)) << "one step restores both";
  EXPECT_FALSE(undo->CanUndo());
}

TEST_F(ColorSwatchTest, MixedColoursShowNoSwatchAndAClosedPickerWritesNothing) {
  // One red and one green target have no common colour, so the swatch is hidden, but pressing its
  // button still opens the dialog.
  second->tint = Color(0, 1, 0, 1);
  ColorEditor* editor = Edit({first, second});
  EXPECT_FALSE(editor->m_swatchColor->SceneObject()->ActiveSelf());
  undo->Purge();
  editor->m_swatch->OnClick().Invoke();
  // The picker now holds a colour that neither target has, so a write made without OK would show
  // in the checks below.
  picker.color = Color(0, 0, 1, 1);
  // Cancel and Escape run no OK action: the window just goes.
  EXPECT_EQ(first->tint, Color(1, 0, 0, 1));
  EXPECT_EQ(second->tint, Color(0, 1, 0, 1));
  EXPECT_FALSE(undo->CanUndo());
}

}  // namespace
}  // namespace Arbelt::DaRevadi
