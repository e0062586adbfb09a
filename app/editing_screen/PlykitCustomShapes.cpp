// The shape picker's entries and the shape dialog's confirm callback.

#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "mesh/CustomUVEditor.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "core/RuntimeWindowType.h"
#include "generators/StaticWriter.h"
#include "mesh/PKBuiltinMaterials.h"
#include "platform/engine/Debug.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/physics/QuadPrimitive.h"

namespace Tavrin {

using Arbelt::DeDudaziv::PlykitToolMode;
using Arbelt::PlykitIntegration::PKShapeType;
using Arbelt::PlykitIntegration::ShapeTypeOptions;

// ---- Shape picker entries ----

void PlykitCustom::OnCreate(PKShapeType type) {
  // The dialog may be confirmed long after this call, so the callback holds a Ref and does nothing
  // if the controller no longer exists.
  VornEngine::Ref<PlykitCustom> self(this);
  // Creation and transforms share this route: the picker entries and OnTranslate both end here,
  // and the confirmed values come back through OnCreateShape, which branches on the type.
  UIModalShapeManager::OnCreateShape(type, [self](PKShapeType shape, const ShapeTypeOptions& options) {
    if (PlykitCustom* controller = self.Get()) controller->OnCreateShape(shape, options);
  });
}

// The entries differ only in the type they pass. Sprite and Text get their own creation methods on
// confirmation, while the other types here go to CreatePrimitive.
void PlykitCustom::OnCreateCube() { OnCreate(PKShapeType::Cube); }
void PlykitCustom::OnCreateStair() { OnCreate(PKShapeType::Stair); }
void PlykitCustom::OnCreateCurvedStair() { OnCreate(PKShapeType::CurvedStair); }
void PlykitCustom::OnCreatePrism() { OnCreate(PKShapeType::Prism); }
void PlykitCustom::OnCreateCylinder() { OnCreate(PKShapeType::Cylinder); }
void PlykitCustom::OnCreatePlane() { OnCreate(PKShapeType::Plane); }
void PlykitCustom::OnCreateDoor() { OnCreate(PKShapeType::Door); }
void PlykitCustom::OnCreatePipe() { OnCreate(PKShapeType::Pipe); }
void PlykitCustom::OnCreateCone() { OnCreate(PKShapeType::Cone); }
void PlykitCustom::OnCreateSprite() { OnCreate(PKShapeType::Sprite); }
void PlykitCustom::OnCreateArch() { OnCreate(PKShapeType::Arch); }
void PlykitCustom::OnCreateSphere() { OnCreate(PKShapeType::Sphere); }
void PlykitCustom::OnCreateTorus() { OnCreate(PKShapeType::Torus); }
void PlykitCustom::OnCreateText() { OnCreate(PKShapeType::Text); }

// ---- Creating ----

// The primitive and its selection are one undo step. A pipe takes its values into the cylinder's, and a pipe of no
// thickness is a cylinder.
void PlykitCustom::CreatePrimitive(PKShapeType type, const ShapeTypeOptions& given) {
  if (!tool) return;
  // A copy, because the pipe values are written into the cylinder fields and the caller's options
  // are const.
  ShapeTypeOptions options = given;
  if (type == PKShapeType::Pipe) {
    // Copied for any pipe, not just a solid one. With radius 2, height 5 and thickness 0 the tool
    // is asked for a Cylinder of radius 2 and height 5; with thickness 0.5 the type stays Pipe and
    // the pipe fields are still present.
    options.Cylinder_AxisDivisions = options.Pipe_SubdivAxis;
    options.Cylinder_HeightCuts = options.Pipe_SubdivHeight;
    options.Cylinder_Radius = options.Pipe_Radius;
    options.Cylinder_Height = options.Pipe_Height;
    if (options.Pipe_Thickness == 0) type = PKShapeType::Cylinder;
  }
  InOneUndoStep([&](Arbelt::QvCommon::IRuntimeUndo*) {
    // A null result selects nothing, and the undo group is closed all the same.
    if (VornEngine::SceneObject* created = tool->CreatePrimitive(type, options)) {
      tool->SelectObject(created, false, false);
    }
  });
}

// The tool must exist, as it is used here without a test. CreateSprite and CreateText both check
// it before calling.
VornEngine::Vector3 PlykitCustom::PlacementPosition() {
  VornEngine::Vector3 position;
  VornEngine::Quaternion rotation;
  Arbelt::QvCommon::RuntimeWindow* window =
      qve != nullptr ? qve->GetWindow(Arbelt::QvCommon::RuntimeWindowType::Scene) : nullptr;
  // The call fills in both values, but just the position is passed on, so new sprites and texts do
  // not take over the rotation.
  tool->GetPositionAndRotation(window, position, rotation, false);
  return position;
}

// One undo group, ended even when a step throws.
template <class F>
void PlykitCustom::InOneUndoStep(F steps) {
  // Without an undo service the steps still run, simply unrecorded. They receive the same pointer
  // and must test it before adding records of their own.
  Arbelt::QvCommon::IRuntimeUndo* undo = qve != nullptr ? qve->Undo() : nullptr;
  if (undo != nullptr) undo->BeginRecord();
  try {
    steps(undo);
  } catch (...) {
    // Closes the group before passing the exception on. Left open, it would take later, unrelated
    // edits into the same undo step.
    if (undo != nullptr) undo->EndRecord();
    throw;
  }
  if (undo != nullptr) undo->EndRecord();
}

// A picture on a double-sided quad, 100 pixels to the unit, in a new transparent palette material.
void PlykitCustom::CreateSprite(const ShapeTypeOptions& options) {
  using Arbelt::DeDudaziv::MaterialPalette;
  VornEngine::Texture2D* texture = options.SpriteTexture.Get();
  MaterialPalette* palette = MaterialPalette::Instance.Get();
  // Everything needed is checked before the quad is made, so an early return leaves no stray
  // object in the scene.
  if (!tool || texture == nullptr || palette == nullptr) return;
  VornEngine::SceneObject* quad = VornEngine::CreateQuadPrimitive();
  // A picture of 256 by 128 pixels becomes a quad of 2.56 by 1.28 units, which keeps its
  // proportions. The depth scale repeats the width.
  const float w = static_cast<float>(texture->Width()) / 100.0f;
  const float h = static_cast<float>(texture->Height()) / 100.0f;
  quad->Transform()->SetLocalScale({w, h, w});
  quad->Transform()->SetPosition(PlacementPosition());

  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard (Double Sided)"));
  // Numbered by the palette's size before this material joins it: with three materials present the
  // new one is called "New Material 3".
  material->SetName("New Material " + std::to_string(palette->Materials.size()));
  material->SetMainTexture(texture);
  MaterialPalette::SetupMaterialWithBlendMode(*material, MaterialPalette::BlendMode::Transparent);

  // The refresh function is handed to the tool and may be called later, so it looks the palette up
  // through a Ref instead of keeping the bare pointer.
  VornEngine::Ref<MaterialPalette> paletteRef(palette);
  const auto refresh = [paletteRef] {
    if (MaterialPalette* p = paletteRef.Get()) p->RefreshMaterials();
  };
  InOneUndoStep([&](Arbelt::QvCommon::IRuntimeUndo* undo) {
    // The order matters: the material joins the palette first, the palette is refreshed, and only
    // then is it asked for the matching modeling material.
    tool->AddMaterial(material, palette, refresh, false);
    palette->RefreshMaterials();
    if (auto* renderer = quad->GetComponent<VornEngine::MeshRenderer>()) {
      // Assigned before the conversion below, so that the quad already carries the picture when it
      // is made editable.
      renderer->SetSharedMaterial(palette->GetModelingMaterial(material));
    }
    VornEngine::SceneObject* created = tool->ConvertObjectWithChildrenToPlykit(quad, true, false);
    if (created != nullptr) tool->SelectObject(created, false, false);
    // Sits after the selection, so a sprite created without an undo service is still selected.
    // Only the extra record is skipped.
    if (undo == nullptr || created == nullptr) return;
    VornEngine::Ref<VornEngine::SceneObject> createdRef(created);
    VornEngine::Ref<VornEngine::Material> materialRef(material);
    // Brings the palette and the renderer back in line when the record is replayed. It holds Refs
    // because the record can outlive the object, the material and the palette.
    undo->CreateRecord(
        [paletteRef, createdRef, materialRef](Arbelt::QvCommon::Record&) {
          MaterialPalette* p = paletteRef.Get();
          // Returns true without doing anything once the palette is gone, as there is nothing left
          // to bring up to date.
          if (p == nullptr) return true;
          p->RefreshMaterials();
          if (createdRef && materialRef) {
            if (auto* renderer = createdRef->GetComponent<VornEngine::MeshRenderer>()) {
              renderer->SetSharedMaterial(p->GetMaterial(materialRef.Get()));
            }
          }
          // The mode is set before the switch, which works from CurrentMode.
          p->CurrentMode = UIModalManager::GetMode();
          p->SwitchBasedOnMode();
          return true;
        },
        [](Arbelt::QvCommon::Record&) { return true; });
  });
}

// The letters of the text as one editable object.
void PlykitCustom::CreateText(const ShapeTypeOptions& o) {
  if (!tool) return;
  // Thickness and scale are passed at four times the typed value, so a typed 0.25 arrives as 1.
  // Spacing, rotation and shear go through unchanged.
  VornEngine::SceneObject* word = StaticWriter::CreateWord(
      o.Text_String, Arbelt::PlykitIntegration::PKBuiltinMaterials::DefaultMaterial(), static_cast<int>(o.Text_Font_Type),
      o.Text_Thickness * 4, o.Text_SpacingBetween, o.Text_Rotation, o.Text_Shear, o.Text_Scale * 4);
  // When no word was made, the method stops before placing, converting or opening an undo group.
  if (word == nullptr) return;
  // Placed before the conversion, so the editable object is made where it is meant to stand and
  // the move needs no undo record of its own.
  word->Transform()->SetPosition(PlacementPosition());
  InOneUndoStep([&](Arbelt::QvCommon::IRuntimeUndo*) {
    if (VornEngine::SceneObject* created = tool->ConvertObjectWithChildrenToPlykit(word, true, true)) {
      tool->SelectObject(created, false, false);
    }
  });
}

// Receives the confirmed dialog for transforms, UV edits and new shapes alike. The cases leave
// with break rather than return, so the palette update and the closing of the dialogs below also
// run when a case had nothing to do.
void PlykitCustom::OnCreateShape(Arbelt::PlykitIntegration::PKShapeType type,
                                 const Arbelt::PlykitIntegration::ShapeTypeOptions& o) {
  using Arbelt::PlykitIntegration::PKShapeType;
  // Degrees at every call: the rotation is built once from the typed angles.
  const VornEngine::Quaternion rotation = VornEngine::Quaternion::Euler(o.RotateX, o.RotateY, o.RotateZ);
  const bool objects = Mode() == PlykitToolMode::Object;
  // Stays null when there is no UV editor or it has no handle. The UV cases then change nothing,
  // and the dialog still closes.
  Arbelt::PlykitIntegration::UVResizeHandle* uvHandle = nullptr;
  if (Arbelt::PlykitIntegration::CustomUVEditor* editor = Arbelt::PlykitIntegration::CustomUVEditor::Instance.Get()) {
    uvHandle = editor->uvResizeHandle.Get();
  }
  switch (type) {
    case PKShapeType::Translate: {
      // The dialog delivers position, rotation and scale together, and the active runtime tool
      // decides which is used. With Rotate active, a typed position is ignored; with None, nothing
      // is transformed.
      const Arbelt::QvCommon::RuntimeTool current =
          qve != nullptr && qve->Tools() != nullptr ? qve->Tools()->Current() : Arbelt::QvCommon::RuntimeTool::None;
      const VornEngine::Vector3 position(o.PositionX, o.PositionY, o.PositionZ);
      const VornEngine::Vector3 scale(o.ScaleX, o.ScaleY, o.ScaleZ);
      if (!tool) break;
      if (current == Arbelt::QvCommon::RuntimeTool::Move) objects ? tool->MoveToObject(position) : tool->MoveTo(position);
      if (current == Arbelt::QvCommon::RuntimeTool::Rotate) objects ? tool->RotateObject(rotation) : tool->Rotate(rotation);
      if (current == Arbelt::QvCommon::RuntimeTool::Scale) {
        // Scaling also takes the typed rotation, unlike moving, which uses the position alone.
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
    case PKShapeType::Sprite:
      CreateSprite(o);
      break;
    case PKShapeType::Text:
      CreateText(o);
      break;
    // Every type without a case of its own counts as a primitive, so a new shape type that needs
    // special building must get its case above.
    default:
      CreatePrimitive(type, o);
      break;
  }
  // Runs after the creation so that the palette lists any material just added, and then follows
  // the current mode. The sprite's undo record repeats the same refresh, mode and switch sequence.
  if (Arbelt::DeDudaziv::MaterialPalette* palette = Arbelt::DeDudaziv::MaterialPalette::Instance.Get()) {
    palette->RefreshMaterials();
    palette->CurrentMode = UIModalManager::GetMode();
    palette->SwitchBasedOnMode();
  }
  UIModalShapeManager::HideModals();
}

}  // namespace Tavrin
