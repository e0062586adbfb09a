// The selection flags, the mode toasts, multi-taps, and the transform and size dialogs.

#include <fmt/format.h>

#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/SimpleEditor.h"
#include "core/ConfirmDialog.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Debug.h"
#include "platform/formats/CultureText.h"
#include "platform/graphics/MeshFilter.h"

namespace Tavrin {

using Arbelt::DeDudaziv::PlykitToolMode;
using Arbelt::PlykitIntegration::PKMesh;

namespace {

// Among the mesh holders of the object and all its descendants (inactive ones included): a plain one that is not
// hidden from the hierarchy (can be made editable), and an editable one.
void ScanHolders(const VornEngine::SceneObject& object, bool& plain, bool& editable) {
  // The two flags are only ever raised, never cleared, so the caller can run several objects
  // through the same pair and must start both at false.
  for (VornEngine::MeshFilter* holder : object.GetComponentsInChildren<VornEngine::MeshFilter>(true)) {
    VornEngine::SceneObject* owner = holder->SceneObject();
    // An editable mesh counts even when its object is hidden. The hidden test applies to plain
    // holders alone, which keeps hidden helper meshes from being offered for conversion.
    if (owner->GetComponent<PKMesh>() != nullptr) {
      editable = true;
    } else if (!VornEngine::HasFlag(owner->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy)) {
      plain = true;
    }
  }
}

}  // namespace

// Falls back to Object when there is no tool, so callers can compare modes without a null check of
// their own.
PlykitToolMode PlykitCustom::Mode() const { return tool ? tool->Mode() : PlykitToolMode::Object; }

// ---- Flags and buttons ----

void PlykitCustom::UpdateFlags() {
  try {
    // A missing editor or selection becomes an empty list, which drives the mesh flags to false
    // and the count to 0 rather than leaving old values.
    Arbelt::QvCommon::IRuntimeSelection* selection = qve != nullptr ? qve->Selection() : nullptr;
    const auto objects = selection != nullptr ? selection->GameObjects()
                                              : std::vector<VornEngine::Ref<VornEngine::SceneObject>>{};
    bool plain = false;
    bool editable = false;
    int count = 0;
    for (const auto& object : objects) {
      if (!object) continue;
      // Scans descendants too, while the count below looks at the selected object itself.
      // Selecting a plain parent with two editable children gives editable = true but count = 0:
      // the children can be converted back, yet no editable mesh counts as selected.
      ScanHolders(*object, plain, editable);
      if (object->GetComponent<PKMesh>() != nullptr) ++count;
    }
    // The scan works on locals, so if it throws, all the flags keep their previous values
    // together.
    m_canPlykitize = plain;
    m_canUnplykitize = editable;
    m_isPlykitMeshSelected = count > 0;
    m_numberPlykitMeshSelected = count;
    // Read last. If this query throws, the four values above are already new and this one is still
    // the old one.
    m_toolHasSelection = tool && tool->HasSelection();
  } catch (const std::exception&) {
    // A refresh never fails the event that caused it; flags set before the failure keep their new values.
  }
}

void PlykitCustom::UpdateButtons() {
  // Must come before the loop, so that the buttons are re-evaluated against the current selection
  // and not the previous one.
  UpdateFlags();
  for (const auto& button : m_buttons) button->ToggleVisibility();
}

void PlykitCustom::ModeChanged(PlykitToolMode oldObjMode) {
  // No shell counts as toasts enabled.
  const Arbelt::QvHandles::Demo::SimpleEditor* shell = Arbelt::QvHandles::Demo::SimpleEditor::Instance.Get();
  // The old mode serves only to suppress the toast when leaving Custom. The text comes from the
  // mode the tool is in now, and the buttons are refreshed in either case.
  if (oldObjMode != PlykitToolMode::Custom && (shell == nullptr || shell->ToastModeChangedEnabled())) {
    switch (Mode()) {
      case PlykitToolMode::Object: Arbelt::QvCommon::Toast::ShowToast("Object Mode"); break;
      case PlykitToolMode::Vertex: Arbelt::QvCommon::Toast::ShowToast("Vertex Mode"); break;
      case PlykitToolMode::Face: Arbelt::QvCommon::Toast::ShowToast("Face Mode"); break;
      case PlykitToolMode::Edge: Arbelt::QvCommon::Toast::ShowToast("Edge Mode"); break;
      default: break;
    }
  }
  UpdateButtons();
}

// ---- Multi-taps ----

void PlykitCustom::DoubleClick() {
  if (!tool) return;
  if (Mode() == PlykitToolMode::Object) {
    // A toggle: a second double tap undoes the first. With everything selected it clears,
    // otherwise it selects all.
    if (tool->HasAllObjectsSelected()) {
      tool->SelectNoObjects();
    } else {
      tool->SelectAllObjects();
    }
    return;
  }
  // Uses the flag from the last UpdateFlags instead of asking the tool. Without a selected element
  // there is nothing to grow a connected selection from.
  if (!m_toolHasSelection) return;
  if (tool->HasAllConnectedSelected()) {
    tool->SelectNone();
  } else {
    tool->SelectAllConnected();
  }
}

void PlykitCustom::TripleClick() {
  if (!tool) return;
  // Loops exist for edges and faces, so in other modes the tap does nothing. QuadrupleClick
  // follows the same pattern with rings.
  if (Mode() == PlykitToolMode::Edge) tool->SelectEdgeLoop();
  if (Mode() == PlykitToolMode::Face) tool->SelectFaceLoop();
}

void PlykitCustom::QuadrupleClick() {
  if (!tool) return;
  if (Mode() == PlykitToolMode::Edge) tool->SelectEdgeRing();
  if (Mode() == PlykitToolMode::Face) tool->SelectFaceRing();
}

// ---- Dialogs ----

void PlykitCustom::OnTranslate(const std::string& action) {
  // Object mode needs a selected editable object, the other modes selected elements. Both flags
  // date from the last UpdateFlags.
  const bool selected = Mode() == PlykitToolMode::Object ? m_isPlykitMeshSelected : m_toolHasSelection;
  if (!selected) {
    Arbelt::QvCommon::Toast::ShowToast("Please select an object to " + Formats::CultureText::ToLowerInvariant(action) +
                                       ".");
    return;
  }
  // Reached only once the selection has been accepted, so a refused action leaves presses as they
  // were.
  Arbelt::QvCommon::Tapwell::AllowOtherPresses = false;
  using Arbelt::PlykitIntegration::PKShapeType;
  // Text other than the three UV names falls through to Translate. "Move", for example, opens the
  // general transform dialog, where the active runtime tool later decides what is applied.
  const PKShapeType type = action == "UV Move"     ? PKShapeType::UvMove
                           : action == "UV Scale"  ? PKShapeType::UvScale
                           : action == "UV Rotate" ? PKShapeType::UvRotate
                                                   : PKShapeType::Translate;
  OnCreate(type);
}

void PlykitCustom::ShowSelectionSizeButton() {
  // Measures whole objects in Object mode and the selected elements otherwise. Without a tool the
  // dialog still opens and shows zeros.
  const VornEngine::Vector3 size = tool ? tool->GetBounds(Mode() == PlykitToolMode::Object) : VornEngine::Vector3::zero;
  using Formats::CultureText::FormatGrouped;
  Arbelt::QvCommon::ConfirmDialog::ShowDialog(
      "Selection Size",
      "X:\t" + FormatGrouped(size.x, 4) + "\nY:\t" + FormatGrouped(size.y, 4) + "\nZ:\t" + FormatGrouped(size.z, 4),
      false, {});
  // Logs the raw components, without the grouping and rounding of the dialog text.
  VornEngine::Debug::Log(fmt::format("({0}, {1}, {2})", size.x, size.y, size.z));
}

}  // namespace Tavrin
