/*
 * Lets the user paint on the selected palette material and turns each finished stroke into one
 * undo step. MakePaintable puts paint components on the editable objects that use the material and
 * keeps a "before" picture; the frame update then watches for a press, offers a prompt where the
 * object cannot be painted as it is, and commits the stroke on release. The selection itself lives
 * in the material panel. Changing the material, an assignment or the UV layout means taking the
 * components off and building the set again. While a prompt or the colour sampler is active,
 * PaintPointerInput::DisablePaint blocks painting, and whatever ends that state has to clear it.
 */
#include "app/documents/UIPaintSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <utility>

#include "app/documents/AttachHandler.h"
#include "app/documents/PaintPointerInput.h"
#include "app/documents/UIMaterialSettings.h"
#include "app/editing_screen/MobileSceneInputCustom.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "core/TapwellMethods.h"
#include "core/Toast.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Renderer.h"
#include "platform/painting/PaintCanvas.h"
#include "platform/painting/PaintableMesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

namespace Tavrin {

namespace {

using Arbelt::DeDudaziv::IPlykitTool;
using Arbelt::DeDudaziv::MaterialPalette;
using Arbelt::QvCommon::Tapwell;
using Painting::PaintableTexture;
using Painting::SphereBrush;
using VornEngine::Color;
using VornEngine::Delegate;
using VornEngine::Material;
using VornEngine::Ref;
using VornEngine::Texture2D;

// Used when the material has no texture yet, or one that reports a zero size.
constexpr int kDefaultTextureSize = 1024;
// Depth off squashes the brush along the ray, so it reaches through to the far side of an object.
constexpr float kFlatDepth = 0.0001f;

int PaintPaletteCount() {
  MaterialPalette* palette = MaterialPalette::Instance.Get();
  return palette ? static_cast<int>(palette->Materials.size()) : 0;
}

// Entry 0, the document's default material.
Material* DefaultEntry() { return PaintPaletteCount() > 0 ? MaterialPalette::Instance->Materials.front().Get() : nullptr; }

// Without a material panel this is -1, which the callers treat as nothing paintable, since they
// ask for 1 or more.
int SelectedIndex() {
  UIMaterialSettings* materials = UIMaterialSettings::Instance.Get();
  return materials ? materials->SelectedIndex() : -1;
}

VornEngine::Camera* TouchCamera() {
  VornEngine::Camera* camera = Arbelt::QvCommon::TapwellCamera::main.Get();
  return camera ? camera : VornEngine::Camera::Main();
}

// The material of the submesh that holds the triangle, or none.
Material* MaterialOfTriangle(const VornEngine::Renderer& renderer, const VornEngine::Mesh* mesh, int triangle) {
  const std::vector<Material*> materials = renderer.SharedMaterials();
  // Slot 0 is the answer when there is no mesh or no submesh contains the triangle.
  int submesh = 0;
  if (mesh) {
    for (int i = 0; i < mesh->SubMeshCount(); ++i) {
      const VornEngine::SubMeshDescriptor part = mesh->GetSubMesh(i);
      // The index ranges are in vertices, three per triangle: a start of 300 with a count of 60
      // covers triangles 100 to 119.
      if (triangle >= part.indexStart / 3 && triangle < (part.indexStart + part.indexCount) / 3) submesh = i;
    }
  }
  // A renderer can have fewer materials than its mesh has submeshes; such a triangle yields none.
  return submesh < static_cast<int>(materials.size()) ? materials[static_cast<std::size_t>(submesh)] : nullptr;
}

// The texel at the texture coordinate, the texture's wrap mode placing coordinates outside it; none for a texture
// that cannot be read.
std::optional<Color> TexelAt(VornEngine::Texture& texture, VornEngine::Vector2 uv) {
  Texture2D* picture = dynamic_cast<Texture2D*>(&texture);
  Texture2D* copy = nullptr;
  // A render texture is copied into a readable picture first; an ordinary texture is read in
  // place.
  if (auto* target = dynamic_cast<VornEngine::RenderTexture*>(&texture)) {
    copy = Arbelt::QvCommon::TapwellMethods::ToTexture2D(*target);
    picture = copy;
  }
  if (!picture || !picture->IsReadable()) return std::nullopt;
  // For example, u = 0.25 on a width of 1024 reads column 256. u = 1 gives 1024, one past the last
  // column, and is left to the wrap mode.
  const Color texel = picture->GetPixel(static_cast<int>(uv.x * static_cast<float>(picture->Width())),
                                        static_cast<int>(uv.y * static_cast<float>(picture->Height())));
  // Just the temporary copy is destroyed; a picture read in place still belongs to the material.
  if (copy) VornEngine::Object::Destroy(copy);
  return texel;
}

}  // namespace

// ---- Life cycle ----

void UIPaintSettings::OnCreate() { Instance = this; }

void UIPaintSettings::OnFirstFrame() {
  tool = Arbelt::QvCommon::InterfaceRef<IPlykitTool>(Arbelt::QvCommon::IOC::Resolve<IPlykitTool>());
  if (PaintColor) PaintColor->SceneObject()->SetActive(colorPickerShown);
}

void UIPaintSettings::OnDestroy() {
  RemoveListeners();
  ForgetSnapshots();
  if (Instance.Get() == this) Instance = nullptr;
}

// Resolves again if the tool was not registered yet on the first frame, so callers should come
// through here and still expect null.
IPlykitTool* UIPaintSettings::Tool() {
  if (!tool) tool = Arbelt::QvCommon::InterfaceRef<IPlykitTool>(Arbelt::QvCommon::IOC::Resolve<IPlykitTool>());
  return tool.Get();
}

// ---- Paintable set ----

void UIPaintSettings::ForgetSnapshots() {
  // Covers just the snapshot that is still the panel's own. CommitStroke clears this reference
  // when it hands the picture to the tool, so the pictures of the undo history are not destroyed
  // here.
  if (Texture2D* own = m_ownSnapshot.Get()) VornEngine::Object::Destroy(own);
  m_ownSnapshot = nullptr;
}

// Builds the whole set anew from the current selection. Strokes not yet committed are dropped, so
// a caller that wants to keep them must call RemovePaintable(true) first. With entry 0 or nothing
// selected no object gets components, but the handlers are attached all the same.
void UIPaintSettings::MakePaintable() {
  ForgetSnapshots();
  lastFrames.clear();
  textureChanged = false;
  RemovePaintable(false);
  RemoveListeners();
  const int selected = SelectedIndex();
  if (PaintMaterials) {
    // The drop-down has no position for -1, so an empty selection shows its first entry.
    PaintMaterials->SetValueWithoutNotify(std::max(selected, 0));
    PaintMaterials->RefreshShownValue();
  }
  UIMaterialSettings* materials = UIMaterialSettings::Instance.Get();
  MaterialPalette* palette = MaterialPalette::Instance.Get();
  Material* chosen = materials ? materials->GetCurrentMaterial() : nullptr;
  if (materials && palette && chosen && selected >= 1) {
    int width = kDefaultTextureSize, height = kDefaultTextureSize;
    // Painting takes over the size of the existing texture, so a 2048x2048 picture is not reduced
    // to the default size.
    if (materials->HasAlbedoTexture()) {
      const VornEngine::Vector2 size = materials->GetAlbedoTextureSize();
      if (size.x > 0 && size.y > 0) {
        width = static_cast<int>(size.x);
        height = static_cast<int>(size.y);
      }
    }
    const Ref<UIPaintSettings> self(this);
    for (Arbelt::PlykitIntegration::PKMesh* mesh : VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>()) {
      VornEngine::SceneObject* object = mesh->SceneObject();
      auto* renderer = object->GetComponent<VornEngine::Renderer>();
      // Objects without this component are not editable by the user and stay unpainted.
      if (!renderer || !object->GetComponent<Arbelt::QvCommon::ExposeToEditor>()) continue;
      int slot = -1;
      const std::vector<Material*> slots = renderer->SharedMaterials();
      for (std::size_t j = 0; j < slots.size(); ++j) {
        // The slot's material is mapped to its palette entry before comparing, because the
        // renderer may carry a different object than the entry itself. If several slots match, the
        // last one is used.
        if (palette->GetMaterial(slots[j]) == chosen) slot = static_cast<int>(j);
      }
      if (slot < 0) continue;
      auto* paintable = object->AddComponent<PaintableTexture>();
      paintable->Width = width;
      paintable->Height = height;
      auto* surface = object->AddComponent<Painting::PaintableMesh>();
      Painting::PaintableMesh::ClearSeamCache();
      surface->FixSeamsAutomatically = true;
      paintable->Slot = {slot, "_MainTex"};
      // Joined now, so the picture the snapshot reads is the one the strokes go into.
      if (Painting::PaintCanvas* canvas = paintable->Canvas()) m_changesAtCommit = canvas->ChangeCount();
      // Read once, from the first object found, and shared by all entries, as they paint the same
      // picture.
      if (!m_ownSnapshot) m_ownSnapshot = paintable->ReadableCopy(chosen);
      lastFrames.push_back({Ref<PaintableTexture>(paintable), m_ownSnapshot});
      // Notes that something was painted; OnUpdate commits nothing without this flag. The panel is
      // held through a Ref because the component may outlive it.
      paintable->Modified.Subscribe([self](PaintableTexture*) {
        if (UIPaintSettings* panel = self.Get()) panel->textureChanged = true;
      });
    }
  }
  AddListeners();
}

// With copyReadable, strokes made since the last commit are copied into their materials; without
// it they are lost. The copies are read while the components still exist and set once these have
// gone. The handlers are left detached, so the caller has to attach them again, usually through
// MakePaintable.
void UIPaintSettings::RemovePaintable(bool copyReadable) {
  RemoveListeners();
  std::vector<std::pair<Ref<Material>, Texture2D*>> kept;
  for (PaintableTexture* paintable : VornEngine::FindAll<PaintableTexture>(true)) {
    Painting::PaintCanvas* canvas = copyReadable ? paintable->Canvas() : nullptr;
    // An unchanged count means the material already holds the latest picture, and the costly copy
    // is skipped.
    Material* material = canvas && canvas->ChangeCount() != m_changesAtCommit ? paintable->Material() : nullptr;
    // Objects sharing a material paint one picture: one copy of it is enough.
    if (material && std::none_of(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == material; })) {
      kept.emplace_back(material, paintable->ReadableCopy(material));
    }
    // Immediate, because MakePaintable adds new components to the same objects right after this
    // call.
    VornEngine::Object::DestroyImmediate(paintable);
  }
  for (Painting::PaintableMesh* surface : VornEngine::FindAll<Painting::PaintableMesh>(true)) {
    VornEngine::Object::DestroyImmediate(surface);
  }
  for (const auto& [material, texture] : kept) {
    if (Material* target = material.Get()) target->SetMainTexture(texture);
  }
  if (MaterialPalette* palette = MaterialPalette::Instance.Get()) palette->UpdateTexturesFromPaintable();
}

void UIPaintSettings::AddListeners() {
  SetListening(listenersAdded, true, [this](bool attach) { Listen(attach); });
}

void UIPaintSettings::RemoveListeners() {
  SetListening(listenersAdded, false, [this](bool attach) { Listen(attach); });
}

// Shared by attaching and detaching, so both name the same events and methods. Controls that the
// scene does not provide are skipped.
void UIPaintSettings::Listen(bool attach) {
  using Self = UIPaintSettings;
  if (PaintMaterials) {
    AttachHandler(PaintMaterials->OnValueChanged(), Delegate<void(int)>::Bind(this, &Self::UpdatePaintMaterial), attach);
  }
  if (PaintBlendMode) {
    AttachHandler(PaintBlendMode->OnValueChanged(), Delegate<void(int)>::Bind(this, &Self::UpdatePaintBlendMode),
                  attach);
  }
  if (PaintColorToggle) {
    AttachHandler(PaintColorToggle->OnClick(), Delegate<void()>::Bind(this, &Self::UpdatePaintColorToggle), attach);
  }
  if (PaintColor) {
    AttachHandler(PaintColor->OnColorChanged(), Delegate<void(Color)>::Bind(this, &Self::UpdatePaintColor), attach);
  }
  if (PaintRadius) {
    AttachHandler(PaintRadius->OnValueChanged(), Delegate<void(float)>::Bind(this, &Self::UpdatePaintRadius), attach);
  }
  if (PaintHardness) {
    AttachHandler(PaintHardness->OnValueChanged(), Delegate<void(float)>::Bind(this, &Self::UpdatePaintHardness),
                  attach);
  }
}

// ---- Each frame ----

void UIPaintSettings::OnUpdate() {
  if (UIModalManager::GetMode() != UIModalManager::TexturePainting) return;
  // While the colour sampler is active it takes over the frame, so the tap that picks a colour
  // neither opens a prompt nor commits a stroke.
  if (SampleColor()) return;
  Press();
  const bool held = Tapwell::GetMouseButton(0);
  // Runs in the first frame after the release, and just when Press had accepted the touch and
  // something was really painted.
  if (textureChanged && !held && mouseButtonWasDown) CommitStroke();
  // Both flags are cleared on release, so a change without an accepted press is not carried over
  // into the next stroke.
  if (!held) textureChanged = mouseButtonWasDown = false;
}

// Returns true as long as the sampler is in charge, also when the tap hits nothing or the texture
// cannot be read.
bool UIPaintSettings::SampleColor() {
  if (!paintSelectorEnabled) return false;
  Arbelt::QvCommon::Toast::ShowToast("Paint Selector: Tap on an object");
  if (Tapwell::GetMouseButton(0)) {
    // The sampler ends on a release, but it must have seen a press first. Otherwise letting go of
    // the button that switched it on would end it at once.
    paintSelectorReadyToDisable = true;
    VornEngine::Camera* camera = VornEngine::Camera::Main();
    VornEngine::RaycastHit hit;
    if (!camera || !VornEngine::Physics::Raycast(camera->ScreenPointToRay(Tapwell::mousePosition), hit)) return true;
    // The triangle index and texture coordinate used below need a mesh collider; other colliders
    // give no colour.
    auto* collider = dynamic_cast<VornEngine::MeshCollider*>(hit.Collider());
    auto* renderer = collider ? collider->GetComponent<VornEngine::Renderer>() : nullptr;
    Material* material = renderer ? MaterialOfTriangle(*renderer, collider->SharedMesh(), hit.TriangleIndex()) : nullptr;
    VornEngine::Texture* texture = material ? material->MainTexture() : nullptr;
    const std::optional<Color> texel = texture ? TexelAt(*texture, hit.TextureCoord()) : std::nullopt;
    if (texel && PaintColor) {
      const Color picked = texel->Gamma();
      // Set without notifying and then passed on by hand, so the handler runs once. The picker
      // must have the colour first, because ApplyOpacity reads the alpha from it.
      PaintColor->SetColorWithoutNotify(picked);
      UpdatePaintColor(picked);
    }
  } else if (Tapwell::GetMouseButtonUp(0) && paintSelectorReadyToDisable) {
    paintSelectorEnabled = false;
    PaintPointerInput::DisablePaint = false;
    Arbelt::QvCommon::Toast::ShowToast("");
  }
  return true;
}

void UIPaintSettings::Press() {
  if (!PaintMode || !PaintMode->SceneObject()->ActiveInHierarchy()) return;
  // Accepts only the start of a single touch that began outside the UI, with no dialog or options
  // list blocking gestures and painting allowed.
  if (!Tapwell::GetMouseButtonDown(0) || Tapwell::touchCount != 1 || Tapwell::mouseStartedOverUI ||
      !Arbelt::QvCommon::ConfirmDialog::GesturesEnabled || !Arbelt::QvCommon::ActionOptionsModal::GesturesEnabled ||
      PaintPointerInput::DisablePaint) {
    return;
  }
  VornEngine::SceneObject* go = nullptr;
  if (VornEngine::Camera* camera = TouchCamera()) {
    // Sorted by distance: the nearest editable object is the one the user sees.
    for (const VornEngine::RaycastHit& hit :
         VornEngine::Physics::RaycastAll(camera->ScreenPointToRay(Tapwell::mousePosition))) {
      VornEngine::SceneObject* object = hit.Collider() ? hit.Collider()->SceneObject() : nullptr;
      if (object && object->GetComponent<Arbelt::QvCommon::ExposeToEditor>()) {
        go = object;
        break;
      }
    }
  }
  IPlykitTool* modelling = Tool();
  // True when the default material is the object's sole material, so there is nothing on it to
  // paint.
  const bool onlyDefault = go && modelling && modelling->ObjectHasMaterial(go, DefaultEntry()) &&
                           !modelling->ObjectHasMoreThanOneMaterial(go);
  const bool autoUV = go && modelling && modelling->ObjectHasAutoUvLayout(go);
  if (go) {
    lastPoint = go->Transform();
    if (focusButton) focusButton->SetInteractable(true);
  }
  // Set even when the press hits no object, so a stroke that starts beside an object and is
  // dragged onto it is still committed. ShowPrompt clears it again.
  mouseButtonWasDown = true;

  // The prompt is answered in a later frame, when the object may have been deleted, so the actions
  // hold a Ref instead of the pointer.
  const Ref<VornEngine::SceneObject> target(go);
  const auto reEnable = [](UIPaintSettings& panel) { panel.ReEnablePaintNextFrame(); };
  const int count = PaintPaletteCount();
  const int selected = SelectedIndex();
  // The order decides which question comes first, and at most one is asked. With one entry there
  // is no material to paint, so one is generated. With three entries and entry 2 selected, an
  // object with only the default material is offered entry 2. With entry 0 selected, the offer is
  // to select entry 1. The UV question comes last, when the material is no obstacle.
  if (onlyDefault && count == 1) {
    ShowPrompt("No Paintable Materials Found", "Would you like to generate and assign a paintable material?\n ",
               [target](UIPaintSettings& panel) { panel.GenerateAndAssignPaintableMaterial(target.Get()); }, reEnable);
  } else if (onlyDefault && selected >= 1) {
    ShowPrompt("No Paintable Materials Assigned",
               "Current objects has no paintable materials assigned.  Reassign to selected material?\n ",
               [target](UIPaintSettings& panel) {
                 panel.AssignPaintableMaterial(target.Get(), UIMaterialSettings::Selected());
               },
               reEnable);
  } else if (go && selected == 0 && count > 1) {
    ShowPrompt("Default Material Selected",
               "Unable to paint on default material.  Select next paintable material?\n ",
               [](UIPaintSettings& panel) { panel.UpdatePaintMaterial(1); }, reEnable);
  } else if (autoUV && std::find(doNotAskAgain.begin(), doNotAskAgain.end(), target) == doNotAskAgain.end()) {
    // Takes the set down before asking, along with anything this press has already painted. Both
    // answers build it again through MakePaintable.
    RemovePaintable(false);
    ShowPrompt("Auto UVs Detected",
               "Unwrapping allows full surface texture painting.  Do not unwrap for automatic tiled textures.\n ",
               [target](UIPaintSettings& panel) { panel.SmartUVUnwrapAutoOnly(target.Get()); },
               [target](UIPaintSettings& panel) { panel.CancelSmartUVUnwrap(target.Get()); });
  }
}

// Painting stays blocked until the chosen action lifts the block, so each action passed in, for
// confirm and for cancel alike, has to end in ReEnablePaintNextFrame.
void UIPaintSettings::ShowPrompt(const char* title, const char* text, std::function<void(UIPaintSettings&)> confirm,
                                 std::function<void(UIPaintSettings&)> cancel) {
  // Forgets the press, so that its release does not commit a stroke behind the dialog.
  mouseButtonWasDown = false;
  PaintPointerInput::DisablePaint = true;
  const Ref<UIPaintSettings> self(this);
  const auto run = [self](std::function<void(UIPaintSettings&)> action) {
    return [self, action = std::move(action)] {
      if (UIPaintSettings* panel = self.Get()) action(*panel);
    };
  };
  Arbelt::QvCommon::ConfirmDialog::ShowDialog(title, text, true, run(std::move(confirm)), run(std::move(cancel)));
}

// A failed commit records nothing: the set is rebuilt from the materials, which drops the stroke with it, so that
// what is shown matches the undo history again.
void UIPaintSettings::CommitStroke() {
  try {
    Texture2D* painted = nullptr;
    bool first = true;
    // The copy keeps the "before" pictures unchanged while the entries of lastFrames are replaced
    // below.
    const std::vector<LastFrame> frames = lastFrames;
    for (const LastFrame& frame : frames) {
      PaintableTexture* paintable = frame.component.Get();
      Material* material = paintable ? paintable->Material() : nullptr;
      if (!material) continue;
      // Every component of the set paints the one picture of the selected material.
      if (!painted) painted = paintable->ReadableCopy(material);
      // Just the first component that is still alive logs the step: three objects sharing the
      // material give one undo step, not three.
      if (first) {
        first = false;
        if (IPlykitTool* modelling = Tool()) {
          const Ref<UIPaintSettings> self(this);
          // The tool gets the pictures before and after the stroke and two callbacks, one that
          // takes the set down and one that builds it again from the material.
          modelling->LogUndoTexturePaint(
              material, frame.snapshot.Get(), painted,
              [self] {
                if (UIPaintSettings* panel = self.Get()) panel->RemovePaintable();
              },
              [self] {
                if (UIPaintSettings* panel = self.Get()) panel->MakePaintable();
              });
          // The tool now holds the "before" picture.
          if (frame.snapshot == m_ownSnapshot) m_ownSnapshot = nullptr;
        }
        material->SetMainTexture(painted);
        // Moves the baseline past this stroke; without it, RemovePaintable(true) would take the
        // stroke for a new one and copy it again.
        if (Painting::PaintCanvas* canvas = paintable->Canvas()) m_changesAtCommit = canvas->ChangeCount();
      }
      // The "after" picture of this stroke is the "before" of the next: the first step goes from A
      // to B, the second from B to C.
      for (LastFrame& entry : lastFrames) {
        if (entry.component == frame.component) entry.snapshot = painted;
      }
    }
  } catch (const std::exception& error) {
    VornEngine::Debug::LogError(std::string("Error saving texture paint undo.") + error.what());
    MakePaintable();
  }
  textureChanged = mouseButtonWasDown = false;
}

// ---- Prompt actions ----

Material* UIPaintSettings::AddMaterial() {
  UIMaterialSettings* materials = UIMaterialSettings::Instance.Get();
  Material* added = materials ? materials->AddMaterial() : nullptr;
  // Refills the drop-downs, including the one of the painting workspace, so the new entry can be
  // chosen there.
  if (materials) materials->LoadMaterialValues();
  ReEnablePaintNextFrame();
  return added;
}

// Offered when the palette holds just the default entry, so the generated material becomes entry
// 1, the index used below. That index is applied at once and once more in the next frame.
void UIPaintSettings::GenerateAndAssignPaintableMaterial(VornEngine::SceneObject* go) {
  RemoveListeners();
  if (Material* material = AddMaterial()) AssignPaintableMaterial(go, material);
  UpdatePaintMaterial(1);
  AddListeners();
  SetMaterialNextFrame(1);
  ReEnablePaintNextFrame();
}

void UIPaintSettings::AssignPaintableMaterial(VornEngine::SceneObject* go, Material* material) {
  // The components come off before the object's material changes, and uncommitted strokes are
  // dropped with them.
  RemovePaintable(false);
  if (IPlykitTool* modelling = Tool(); modelling && go && material) {
    const Ref<UIPaintSettings> self(this);
    // Run on undo and redo of the assignment.
    modelling->AssignPaintableMaterial(go, material, [self] {
      UIPaintSettings* panel = self.Get();
      if (panel && UIModalManager::GetMode() == UIModalManager::TexturePainting) {
        // Uses the selection at the time of the undo or redo, which may differ from the one at the
        // assignment. In other workspaces nothing is rebuilt.
        panel->UpdatePaintMaterial(SelectedIndex());
      }
    });
  }
  if (MaterialPalette* palette = MaterialPalette::Instance.Get()) palette->SwitchBasedOnMode(UIModalManager::TexturePainting);
  ReEnablePaintNextFrame();
  // The object now uses the new material, so the rebuild can find it by that material, provided
  // the entry is selected.
  MakePaintable();
}

void UIPaintSettings::SmartUVUnwrapAutoOnly(VornEngine::SceneObject* go) {
  if (IPlykitTool* modelling = Tool(); modelling && go) modelling->SmartUVUnwrapObjectAutoFaces(go);
  MakePaintable();
  ReEnablePaintNextFrame();
}

// Remembers the object, so Press does not ask about its UVs again, and then paints with the
// automatic layout as it is.
void UIPaintSettings::CancelSmartUVUnwrap(VornEngine::SceneObject* go) {
  if (go) doNotAskAgain.emplace_back(go);
  MakePaintable();
  ReEnablePaintNextFrame();
}

// ---- Value handlers ----

void UIPaintSettings::UpdatePaintMaterial(int index) {
  // Strokes of the previous material are saved here, before the switch. MakePaintable also removes
  // the components, but without copying, so leaving this out would lose them.
  RemovePaintable(true);
  if (UIMaterialSettings* materials = UIMaterialSettings::Instance.Get()) materials->SetSelectedIndex(index);
  // Shows the requested index for the moment; MakePaintable then sets the drop-down to the clamped
  // selection.
  if (PaintMaterials) PaintMaterials->SetValueWithoutNotify(index);
  MakePaintable();
  ReEnablePaintNextFrame();
}

// Bends the picker's alpha so that the middle range is much weaker, while the ends stay fixed: 0
// gives 0, 0.5 gives 0.5 / 8 = 0.0625, 0.9 gives 0.9 / 2.4 = 0.375 and 1 gives 1. For alpha from 0
// to 1 the divisor is at least 1.
float UIPaintSettings::OpacityFor(float alpha) { return alpha / (alpha + (1.0f - alpha) * 15.0f); }

// Reads the alpha from the picker, not from an argument, so the picker must hold the new colour
// before this runs.
void UIPaintSettings::ApplyOpacity() {
  if (PaintMode && PaintColor) PaintMode->Opacity = OpacityFor(PaintColor->Color().a);
}

void UIPaintSettings::UpdatePaintBlendMode(int mode) {
  RemoveListeners();
  if (SphereBrush* brush = PaintMode.Get(); brush && mode >= 0 && mode <= 2) {
    const Color picked = PaintColor ? PaintColor->Color() : brush->Color;
    brush->Mode = mode == 0 ? SphereBrush::BlendMode::AlphaBlend : SphereBrush::BlendMode::Replace;
    // Mode 0 blends the picked colour with alpha 1, as the picked alpha already acts through the
    // opacity. Modes 1 and 2 replace with white, at alpha 1 and alpha 0.
    brush->Color = mode == 0 ? Color{picked.r, picked.g, picked.b, 1} : Color{1, 1, 1, mode == 1 ? 1.0f : 0.0f};
    ApplyOpacity();
  }
  AddListeners();
}

void UIPaintSettings::UpdatePaintColor(const Color& color) {
  RemoveListeners();
  ApplyOpacity();
  // Modes 1 and 2 keep their fixed white, so the brush takes the new colour in mode 0 only. Going
  // back to mode 0 fetches the colour from the picker again.
  if (SphereBrush* brush = PaintMode.Get(); brush && (!PaintBlendMode || PaintBlendMode->Value() == 0)) {
    brush->Color = {color.r, color.g, color.b, 1};
  }
  if (PaintColorToggleImage) PaintColorToggleImage->SetColor(color);
  if (PaintColorToggleText) {
    // Picks a readable text colour by weighted brightness: opaque yellow reaches 0.886 and gets
    // black text, opaque blue 0.114 and gets white. At an alpha of 0.5 or less the text is white
    // whatever the colour.
    const bool light = color.a > 0.5f && 0.299f * color.r + 0.587f * color.g + 0.114f * color.b > 0.5f;
    PaintColorToggleText->SetColor(light ? Color::black : Color::white);
  }
  AddListeners();
}

void UIPaintSettings::UpdatePaintColorToggle() {
  RemoveListeners();
  colorPickerShown = !colorPickerShown;
  if (PaintColor) PaintColor->SceneObject()->SetActive(colorPickerShown);
  if (PaintColorToggleText) PaintColorToggleText->SetText(colorPickerShown ? "Close" : "Pick Color");
  AddListeners();
}

// Rounds as a double and prints the shortest form, so 0.256 shows as "0.26", 0.5 as "0.5" and 1 as
// "1", with a point as the decimal sign in any locale.
std::string UIPaintSettings::TwoDecimals(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded);
  // std::to_chars writes no terminating zero, so the length has to come from the returned pointer.
  return std::string(buffer, result.ptr);
}

void UIPaintSettings::UpdatePaintRadius(float value) {
  RemoveListeners();
  if (PaintMode) PaintMode->Radius = value;
  Arbelt::QvCommon::Toast::ShowToast("Radius: " + TwoDecimals(value));
  AddListeners();
}

void UIPaintSettings::UpdatePaintHardness(float value) {
  RemoveListeners();
  if (PaintMode) PaintMode->Hardness = value;
  Arbelt::QvCommon::Toast::ShowToast("Hardness: " + TwoDecimals(value));
  AddListeners();
}

// ---- Bound to controls ----

void UIPaintSettings::PaintSelector() {
  paintSelectorEnabled = true;
  // Clears what an earlier use left behind; SampleColor has to see a new press before a release
  // can end the sampler and allow painting again.
  paintSelectorReadyToDisable = false;
  PaintPointerInput::DisablePaint = true;
}

void UIPaintSettings::TogglePaintSettings() {
  if (VornEngine::SceneObject* modal = paintSettingsModal.Get()) modal->SetActive(!modal->ActiveSelf());
}

void UIPaintSettings::PaintSettingsEnablePressure() {
  if (ToggleStylePressureOn) Tapwell::touchPressureEnabled = ToggleStylePressureOn->IsOn();
}

void UIPaintSettings::PaintSettingsSetShape() {
  if (!PaintMode || !ToggleBrushDepthOn) return;
  PaintMode->Scale = ToggleBrushDepthOn->IsOn() ? VornEngine::Vector3{1, 1, 1} : VornEngine::Vector3{1, 1, kFlatDepth};
}

void UIPaintSettings::Focus() {
  // The target is the object last hit by Press, so nothing happens until one has been touched or
  // when it has since been deleted.
  if (lastPoint && mobileSceneInputCustom) mobileSceneInputCustom->OnFocusTransform(lastPoint.Get());
}

// ---- Next frame ----

void UIPaintSettings::ReEnablePaintNextFrame() {
  // An inactive object cannot run a routine, so the block is lifted at once there; otherwise
  // painting would stay locked. The frame's delay keeps the tap that answered a prompt from
  // counting as a brush press.
  if (SceneObject()->ActiveInHierarchy()) {
    StartRoutine(ReEnablePaint());
  } else {
    PaintPointerInput::DisablePaint = false;
  }
}

void UIPaintSettings::SetMaterialNextFrame(int index) {
  // Unlike the method above, this has no direct fallback: with an inactive object the repeated
  // selection is dropped.
  if (SceneObject()->ActiveInHierarchy()) StartRoutine(SetMaterialAfterAFrame(index));
}

VornEngine::Routine UIPaintSettings::ReEnablePaint() {
  co_yield nullptr;
  PaintPointerInput::DisablePaint = false;
}

// The index is taken by value, so the routine has its own copy when it resumes a frame later.
VornEngine::Routine UIPaintSettings::SetMaterialAfterAFrame(int index) {
  co_yield nullptr;
  UpdatePaintMaterial(index);
}

}  // namespace Tavrin
