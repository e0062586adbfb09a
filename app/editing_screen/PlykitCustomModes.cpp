// The selection flags, the mode toasts, multi-taps, and the transform and size dialogs.

#include <fmt/format.h>

#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "core/ConfirmDialog.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "mesh/CustomUVEditor.h"
#include "modelling_tool/base/MaterialPalette.h"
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
  for (VornEngine::MeshFilter* holder : object.GetComponentsInChildren<VornEngine::MeshFilter>(true)) {
    VornEngine::SceneObject* owner = holder->SceneObject();
    if (owner->GetComponent<PKMesh>() != nullptr) {
      editable = true;
    } else if (!VornEngine::HasFlag(owner->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy)) {
      plain = true;
    }
  }
}

}  // namespace

PlykitToolMode PlykitCustom::Mode() const { return tool ? tool->Mode() : PlykitToolMode::Object; }

// ---- Flags and buttons ----

void PlykitCustom::UpdateFlags() {
  try {
    Arbelt::QvCommon::IRuntimeSelection* selection = qve != nullptr ? qve->Selection() : nullptr;
    const auto objects = selection != nullptr ? selection->GameObjects()
                                              : std::vector<VornEngine::Ref<VornEngine::SceneObject>>{};
    bool plain = false;
    bool editable = false;
    int count = 0;
    for (const auto& object : objects) {
      if (!object) continue;
      ScanHolders(*object, plain, editable);
      if (object->GetComponent<PKMesh>() != nullptr) ++count;
    }
    m_canPlykitize = plain;
    m_canUnplykitize = editable;
    m_isPlykitMeshSelected = count > 0;
    m_numberPlykitMeshSelected = count;
    m_toolHasSelection = tool && tool->HasSelection();
  } catch (const std::exception&) {
    // A refresh never fails the event that caused it; flags set before the failure keep their new values.
  }
}

void PlykitCustom::UpdateButtons() {
  UpdateFlags();
  for (const auto& button : m_buttons) button->ToggleVisibility();
}

void PlykitCustom::ModeChanged(PlykitToolMode oldObjMode) {
  // No shell counts as toasts enabled.
  const SimpleEditor* shell = SimpleEditor::Instance.Get();
  if (oldObjMode != PlykitToolMode::Custom && (shell == nullptr || shell->ToastModeChangedEnabled)) {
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
    if (tool->HasAllObjectsSelected()) {
      tool->SelectNoObjects();
    } else {
      tool->SelectAllObjects();
    }
    return;
  }
  if (!m_toolHasSelection) return;
  if (tool->HasAllConnectedSelected()) {
    tool->SelectNone();
  } else {
    tool->SelectAllConnected();
  }
}

void PlykitCustom::TripleClick() {
  if (!tool) return;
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
  const bool selected = Mode() == PlykitToolMode::Object ? m_isPlykitMeshSelected : m_toolHasSelection;
  if (!selected) {
    Arbelt::QvCommon::Toast::ShowToast("Please select an object to " + Formats::CultureText::ToLowerInvariant(action) +
                                       ".");
    return;
  }
  Arbelt::QvCommon::Tapwell::AllowOtherPresses = false;
  using Arbelt::PlykitIntegration::PKShapeType;
  const PKShapeType type = action == "UV Move"     ? PKShapeType::UvMove
                           : action == "UV Scale"  ? PKShapeType::UvScale
                           : action == "UV Rotate" ? PKShapeType::UvRotate
                                                   : PKShapeType::Translate;
  VornEngine::Ref<PlykitCustom> self(this);
  UIModalShapeManager::OnCreateShape(type, [self](PKShapeType shape, const Arbelt::PlykitIntegration::ShapeTypeOptions& options) {
    if (PlykitCustom* controller = self.Get()) controller->OnCreateShape(shape, options);
  });
}

void PlykitCustom::OnCreateShape(Arbelt::PlykitIntegration::PKShapeType type,
                                 const Arbelt::PlykitIntegration::ShapeTypeOptions& o) {
  using Arbelt::PlykitIntegration::PKShapeType;
  // Degrees at every call: the rotation is built once from the typed angles.
  const VornEngine::Quaternion rotation = VornEngine::Quaternion::Euler(o.RotateX, o.RotateY, o.RotateZ);
  const bool objects = Mode() == PlykitToolMode::Object;
  Arbelt::PlykitIntegration::UVResizeHandle* uvHandle = nullptr;
  if (Arbelt::PlykitIntegration::CustomUVEditor* editor = Arbelt::PlykitIntegration::CustomUVEditor::Instance.Get()) {
    uvHandle = editor->uvResizeHandle.Get();
  }
  switch (type) {
    case PKShapeType::Translate: {
      const Arbelt::QvCommon::RuntimeTool current =
          qve != nullptr && qve->Tools() != nullptr ? qve->Tools()->Current() : Arbelt::QvCommon::RuntimeTool::None;
      const VornEngine::Vector3 position(o.PositionX, o.PositionY, o.PositionZ);
      const VornEngine::Vector3 scale(o.ScaleX, o.ScaleY, o.ScaleZ);
      if (!tool) break;
      if (current == Arbelt::QvCommon::RuntimeTool::Move) objects ? tool->MoveToObject(position) : tool->MoveTo(position);
      if (current == Arbelt::QvCommon::RuntimeTool::Rotate) objects ? tool->RotateObject(rotation) : tool->Rotate(rotation);
      if (current == Arbelt::QvCommon::RuntimeTool::Scale) {
        objects ? tool->ScaleObject(scale, rotation) : tool->Scale(scale, rotation);
      }
      break;
    }
    // Only the changed part of the UV handle is passed.
    case PKShapeType::UvMove:
      if (uvHandle != nullptr) uvHandle->SetNewUvHandle(VornEngine::Vector2(o.UvPositionX, o.UvPositionY), {}, {});
      break;
    case PKShapeType::UvRotate:
      if (uvHandle != nullptr) uvHandle->SetNewUvHandle({}, o.UvRotateX, {});
      break;
    case PKShapeType::UvScale:
      if (uvHandle != nullptr) uvHandle->SetNewUvHandle({}, {}, VornEngine::Vector2(o.UvScaleX, o.UvScaleY));
      break;
    default:
      // The shape picker's entries are not built yet; no shape type reaches this callback.
      break;
  }
  if (Arbelt::DeDudaziv::MaterialPalette* palette = Arbelt::DeDudaziv::MaterialPalette::Instance.Get()) {
    palette->RefreshMaterials();
    palette->CurrentMode = UIModalManager::GetMode();
    palette->SwitchBasedOnMode();
  }
  UIModalShapeManager::HideModals();
}

void PlykitCustom::ShowSelectionSizeButton() {
  const VornEngine::Vector3 size = tool ? tool->GetBounds(Mode() == PlykitToolMode::Object) : VornEngine::Vector3::zero;
  using Formats::CultureText::FormatGrouped;
  Arbelt::QvCommon::ConfirmDialog::ShowDialog(
      "Selection Size",
      "X:\t" + FormatGrouped(size.x, 4) + "\nY:\t" + FormatGrouped(size.y, 4) + "\nZ:\t" + FormatGrouped(size.z, 4),
      false, {});
  VornEngine::Debug::Log(fmt::format("({0}, {1}, {2})", size.x, size.y, size.z));
}

}  // namespace Tavrin
