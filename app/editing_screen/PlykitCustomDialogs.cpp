// The command option dialogs: number dialogs, option panels, and the mirror and boolean confirmations.

#include <array>
#include <limits>

#include "app/editing_screen/PlykitButtonRow.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"

namespace Tavrin {

using Arbelt::DeDudaziv::BooleanOperation;
using Arbelt::DeDudaziv::IPlykitTool;
using Arbelt::QvCommon::ActionOptionsModal;
using Arbelt::QvCommon::ConfirmDialog;
using namespace ButtonTable;

namespace {

// Needs lowest() because min() for a float is the smallest positive normal value, not the most
// negative one. As a smoothing angle, Lowest sits below any angle a mesh can have and Highest
// above it, so the two force flat and smooth shading without a separate flag.
constexpr float Lowest = std::numeric_limits<float>::lowest();
constexpr float Highest = std::numeric_limits<float>::max();

// The number a dialog passes on, through the tool while there is one.
std::function<void(float)> WithTool(const Arbelt::QvCommon::InterfaceRef<IPlykitTool>& tool,
                                    void (*operation)(IPlykitTool&, float)) {
  // Captures a copy of the reference, not the caller's member by address, so the returned function
  // stays valid after the method that opened the dialog has returned. The operation is a plain
  // function pointer, so the lambdas passed in must not capture anything.
  return [tool, operation](float value) {
    // Tested when the number arrives rather than when the dialog opens, since the tool can go away
    // in between. The number is then dropped silently.
    if (tool) operation(*tool.Get(), value);
  };
}

}  // namespace

// ---- Number dialogs ----

void PlykitCustom::Extrude(const std::string& type) {
  // The type reaches only the title: "Faces" gives "Extrude Faces", while the same tool call runs
  // for any text.
  ConfirmDialog::ShowUnitDialog("Extrude " + type, "Distance:", 0, 1000, 0.1f, false,
                                WithTool(tool, [](IPlykitTool& t, float v) { t.Extrude(v); }));
}

void PlykitCustom::Bevel() {
  // The lower bound is 0.001 instead of 0, unlike the extrude distance, which may be 0.
  ConfirmDialog::ShowUnitDialog("Bevel", "Size:", 0.001f, 10, 0.01f, false,
                                WithTool(tool, [](IPlykitTool& t, float v) { t.Bevel(v); }));
}

void PlykitCustom::WeldVertices() {
  // The typed distance is handed to the tool's WeldVertices unchanged.
  ConfirmDialog::ShowUnitDialog("Remove Duplicate Vertices", "Distance:", 0.001f, 10, 0.01f, false,
                                WithTool(tool, [](IPlykitTool& t, float v) { t.WeldVertices(v); }));
}

void PlykitCustom::GenerateUvsMesh() {
  // The user chooses just the angle. The second argument of the tool call is fixed at 0.01 here
  // and has to be changed in the lambda.
  ConfirmDialog::ShowUnitDialog("Generate UVs Smart", "Unwrap Angle:", 0, 360, 66, false,
                                WithTool(tool, [](IPlykitTool& t, float v) { t.GenerateUVs_Smart(v, 0.01f); }));
}

// Shows the same title, range and numbers as GenerateUvsMesh, so the user sees no difference, but
// confirms into the tool's object variant. A change to the limits or to the fixed 0.01 belongs in
// both methods.
void PlykitCustom::GenerateUvsObject() {
  ConfirmDialog::ShowUnitDialog(
      "Generate UVs Smart", "Unwrap Angle:", 0, 360, 66, false,
      WithTool(tool, [](IPlykitTool& t, float v) { t.GenerateUVsObject_Smart(v, 0.01f); }));
}

// ---- Option panels ----

void PlykitCustom::ShowChoices(const ButtonRow* rows, std::size_t count) {
  // Builds fresh buttons on each call from a table that stays put, then hands the list over to the
  // modal. Buttons go in table order, so reordering a table reorders its panel.
  std::vector<std::shared_ptr<Arbelt::QvCommon::UIButtonInfo>> choices;
  for (std::size_t i = 0; i < count; ++i) choices.push_back(MakeButton(rows[i]));
  ActionOptionsModal::Show(std::move(choices));
}

// Every choice closes the panel once its operation has returned.
#define TAVRIN_CHOICE(call) [](PlykitCustom& c) { \
  if (c.tool) c.tool->call;                      \
  ActionOptionsModal::Hide();                    \
}

// Opened directly from HandleMirror, or after the user declines to apply an existing mirror
// modifier.
void PlykitCustom::ShowMirrorObjectActionOptions() {
  // The table is static, so it is built on the first call and lives until the program ends, and
  // whatever a button keeps of its row stays valid while the panel is open. The commas inside the
  // MirrorObject call are shielded by its own parentheses, so the macro still receives one
  // argument. The three flags stand for X, Y and Z, with one true in each row.
  static const std::array<Row, 3> rows = {{
      {"Mirror X", "s_mirror_x", Bar::None, Shown::Object, Any, Act::Mesh, TAVRIN_CHOICE(MirrorObject(true, false, false)),
       NO_OBJECTS_SELECTED},
      {"Mirror Y", "s_mirror_y", Bar::None, Shown::Object, Any, Act::Mesh, TAVRIN_CHOICE(MirrorObject(false, true, false)),
       NO_OBJECTS_SELECTED},
      {"Mirror Z", "s_mirror_z", Bar::None, Shown::Object, Any, Act::Mesh, TAVRIN_CHOICE(MirrorObject(false, false, true)),
       NO_OBJECTS_SELECTED},
  }};
  ShowChoices(rows.data(), rows.size());
}

void PlykitCustom::ShowSubdivideObjectActionOptions() {
  // Both rows need a mesh selected and share the same refusal text. The choice lambdas test the
  // tool again when pressed, so without one a press merely closes the panel.
  static const std::array<Row, 2> rows = {{
      {"Subdivide", "s_subdivide", Bar::None, Shown::Object, Any, Act::Mesh, TAVRIN_CHOICE(Subdivide()),
       NO_OBJECTS_SELECTED},
      {"Catmull Clark", "s_catmull", Bar::None, Shown::Object, Any, Act::Mesh, TAVRIN_CHOICE(CatmullClark(1)),
       NO_OBJECTS_SELECTED},
  }};
  ShowChoices(rows.data(), rows.size());
}

void PlykitCustom::ShowBooleanActionOptions() {
  // Set before the panel appears, whichever way it was opened. From then on
  // ShowBooleanActionDialog skips its question and comes straight here.
  booleanTestDialogShown = true;
  // The condition and the refusal text have to agree: Act::ExactlyTwoMeshes goes with the message
  // asking for two objects, where the other object panels use Act::Mesh and NO_OBJECTS_SELECTED.
  static const std::array<Row, 3> rows = {{
      {"Union", "s_union", Bar::None, Shown::Object, Any, Act::ExactlyTwoMeshes,
       TAVRIN_CHOICE(BooleanOperatorNew(BooleanOperation::Union)), PLEASE_SELECT_TWO_OBJECTS},
      {"Intersect", "s_intersection", Bar::None, Shown::Object, Any, Act::ExactlyTwoMeshes,
       TAVRIN_CHOICE(BooleanOperatorNew(BooleanOperation::Intersection)), PLEASE_SELECT_TWO_OBJECTS},
      {"Subtract", "s_subtraction", Bar::None, Shown::Object, Any, Act::ExactlyTwoMeshes,
       TAVRIN_CHOICE(BooleanOperatorNew(BooleanOperation::Subtract)), PLEASE_SELECT_TWO_OBJECTS},
  }};
  ShowChoices(rows.data(), rows.size());
}

void PlykitCustom::ShowConvertToTriQuadsOptions() {
  // Both conversions act on the selected objects through calls without arguments, so nothing
  // further is asked once a row is pressed.
  static const std::array<Row, 2> rows = {{
      {"Triangulate", "s_triangulate", Bar::None, Shown::Object, Any, Act::Mesh, TAVRIN_CHOICE(Triangulate()),
       NO_OBJECTS_SELECTED},
      {"Convert to Quads", "s_converttoquads", Bar::None, Shown::Object, Any, Act::Mesh, TAVRIN_CHOICE(ConvertToQuads()),
       NO_OBJECTS_SELECTED},
  }};
  ShowChoices(rows.data(), rows.size());
}

// The shading operations decide by the angle: 30 degrees smooths automatically, the lowest finite float shades
// flat and the highest smooth.
void PlykitCustom::ShowSmoothingActionOptions() {
  // The limits are constants of this file and the lambdas capture nothing, which lets the rows
  // stay in a static table.
  static const std::array<Row, 3> rows = {{
      {"Shade Autosmooth", "s_shadeautosmooth", Bar::None, Shown::Object, Any, Act::Mesh,
       TAVRIN_CHOICE(SmoothOperationObject(true, 30)), NO_OBJECTS_SELECTED},
      {"Shade Flat", "s_shadeflat", Bar::None, Shown::Object, Any, Act::Mesh,
       TAVRIN_CHOICE(SmoothOperationObject(true, Lowest)), NO_OBJECTS_SELECTED},
      {"Shade Smooth", "s_shadesmooth", Bar::None, Shown::Object, Any, Act::Mesh,
       TAVRIN_CHOICE(SmoothOperationObject(true, Highest)), NO_OBJECTS_SELECTED},
  }};
  ShowChoices(rows.data(), rows.size());
}

void PlykitCustom::ShowSmoothingActionFaceOptions() {
  // The face counterpart of the object table above, with the same three angles. It differs in
  // calling SmoothOperation, in being shown in face mode and in requiring selected elements, so a
  // changed angle such as the 30 belongs in both tables.
  static const std::array<Row, 3> rows = {{
      {"Shade Autosmooth", "s_shadeautosmooth", Bar::None, Shown::Face, Any, Act::Elements,
       TAVRIN_CHOICE(SmoothOperation(true, 30)), NO_FACES_SELECTED},
      {"Shade Flat", "s_shadeflat", Bar::None, Shown::Face, Any, Act::Elements, TAVRIN_CHOICE(SmoothOperation(true, Lowest)),
       NO_FACES_SELECTED},
      {"Shade Smooth", "s_shadesmooth", Bar::None, Shown::Face, Any, Act::Elements,
       TAVRIN_CHOICE(SmoothOperation(true, Highest)), NO_FACES_SELECTED},
  }};
  ShowChoices(rows.data(), rows.size());
}

void PlykitCustom::ShowNormalObjectOptions() {
  // Works on whole objects. ShowNormalFacesOptions offers the same pair for the selected faces
  // through separate tool calls.
  static const std::array<Row, 2> rows = {{
      {"Conform Normals", "s_conformnormals", Bar::None, Shown::Object, Any, Act::Mesh, TAVRIN_CHOICE(ConformNormals()),
       NO_OBJECTS_SELECTED},
      {"Flip Normals", "s_flipnormals", Bar::None, Shown::Object, Any, Act::Mesh, TAVRIN_CHOICE(FlipNormals()),
       NO_OBJECTS_SELECTED},
  }};
  ShowChoices(rows.data(), rows.size());
}

void PlykitCustom::ShowNormalFacesOptions() {
  // Visibility, condition and refusal text all switch to faces together. A row mixing Shown::Face
  // with the object condition would be offered in one mode and judged by another.
  static const std::array<Row, 2> rows = {{
      {"Conform Normals", "s_conformnormalfaces", Bar::None, Shown::Face, Any, Act::Elements,
       TAVRIN_CHOICE(ConformNormalFaces()), NO_FACES_SELECTED},
      {"Flip Face Normals", "s_flipnormalface", Bar::None, Shown::Face, Any, Act::Elements,
       TAVRIN_CHOICE(FlipNormalsFaces()), NO_FACES_SELECTED},
  }};
  ShowChoices(rows.data(), rows.size());
}

#undef TAVRIN_CHOICE

void PlykitCustom::ShowUvTransformOptions() {
  // These rows call the controller rather than the tool, so they are written out instead of using
  // the macro. They are always enabled because OnTranslate checks the selection itself and answers
  // with a toast.
  static const std::array<Row, 3> rows = {{
      {"UV Move", "s_qvh_move", Bar::None, Shown::Always, Any, Act::Always,
       [](PlykitCustom& c) {
         // The text is a key as well as a label: OnTranslate compares it exactly to pick
         // PKShapeType::UvMove. A different spelling or case would open the ordinary transform
         // dialog instead.
         c.OnTranslate("UV Move");
         ActionOptionsModal::Hide();
       },
       NONE},
      {"UV Rotate", "s_qvh_rotate", Bar::None, Shown::Always, Any, Act::Always,
       [](PlykitCustom& c) {
         c.OnTranslate("UV Rotate");
         // Runs whether or not OnTranslate opened a dialog, so with nothing selected the toast
         // appears and this panel still closes.
         ActionOptionsModal::Hide();
       },
       NONE},
      {"UV Scale", "s_qvh_scale", Bar::None, Shown::Always, Any, Act::Always,
       [](PlykitCustom& c) {
         c.OnTranslate("UV Scale");
         ActionOptionsModal::Hide();
       },
       NONE},
  }};
  ShowChoices(rows.data(), rows.size());
}

// ---- Confirmations ----

void PlykitCustom::HandleMirror() {
  // Having no tool takes the same path as having no mirror modifier: the axis panel opens and its
  // choices do nothing but close it.
  if (!tool || !tool->HasMirrorModifier()) {
    ShowMirrorObjectActionOptions();
    return;
  }
  // The answer comes after this method has returned, so the callbacks hold a Ref and look the
  // controller up again instead of keeping a bare this.
  VornEngine::Ref<PlykitCustom> self(this);
  ConfirmDialog::ShowDialog(
      "Mirror Modifer Detected",
      "A mirror modifier has been found.  Do you want to apply it permanently?  Cancel to show standard mirror options.",
      true,
      [self] {
        // The tool is checked a second time because the check at the top was made before the user
        // answered.
        if (PlykitCustom* c = self.Get(); c != nullptr && c->tool) c->tool->ApplyMirrorModifier();
      },
      [self] {
        // Cancelling is a choice of its own here: it keeps the modifier and goes on to the axis
        // panel.
        if (PlykitCustom* c = self.Get()) c->ShowMirrorObjectActionOptions();
      });
}

void PlykitCustom::ShowBooleanActionDialog() {
  // The flag is set in ShowBooleanActionOptions, not here. Declining therefore leaves it unset,
  // and the question is asked again next time.
  if (booleanTestDialogShown) {
    ShowBooleanActionOptions();
    return;
  }
  VornEngine::Ref<PlykitCustom> self(this);
  ConfirmDialog::ShowDialog("Experimental Feature",
                            "Boolean operations are an experimental feature.\n\nAre you sure you want to use them?\n\n",
                            true, [self] {
                              // No cancel callback is passed, so declining opens nothing.
                              if (PlykitCustom* c = self.Get()) c->ShowBooleanActionOptions();
                            });
}

}  // namespace Tavrin
