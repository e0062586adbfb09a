#pragma once
// The Texture Painting workspace's panel. It makes the editable objects that use the selected palette material
// paintable (never the default entry 0), holds the brush settings (material, blend mode, colour and opacity, radius,
// hardness, pressure, depth), samples a colour from a tapped object, prompts when a tapped object cannot be painted,
// and turns each finished stroke into one undo step of the modelling tool. It acts only while the workspace mode is
// Texture Painting. Every object painting the selected material shares one paint texture, so one stroke is one
// picture whatever objects it crossed. Code that writes the controls detaches the handlers meanwhile.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/editing_screen/IPaintSettings.h"
#include "core/InterfaceRef.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Texture2D.h"
#include "platform/painting/PaintableTexture.h"
#include "platform/painting/SphereBrush.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::QvHandles {
class MobileSceneInputCustom;
}  // namespace Arbelt::QvHandles

namespace Tavrin {

class UIPaintSettings : public VornEngine::ScriptBehaviour, public IPaintSettings {
 public:
  static inline VornEngine::Ref<UIPaintSettings> Instance;

  // ---- Scene references ----
  // Option index = palette index; the materials panel fills it.
  VornEngine::Ref<VornEngine::UI::Dropdown> PaintMaterials;
  // 0 paint, 1 white, 2 clear.
  VornEngine::Ref<VornEngine::UI::Dropdown> PaintBlendMode;
  VornEngine::Ref<VornEngine::UI::Button> PaintColorToggle;
  VornEngine::Ref<VornEngine::UI::Text> PaintColorToggleText;
  // Shows the brush colour.
  VornEngine::Ref<VornEngine::UI::Image> PaintColorToggleImage;
  VornEngine::Ref<VornEngine::UI::ColorPicker> PaintColor;
  VornEngine::Ref<VornEngine::UI::Slider> PaintRadius, PaintHardness;
  VornEngine::Ref<Painting::SphereBrush> PaintMode;
  bool colorPickerShown = false;
  // The object the last accepted stroke started on; Focus moves the camera to it.
  VornEngine::Ref<VornEngine::Transform> lastPoint;
  VornEngine::Ref<VornEngine::UI::Button> focusButton;
  VornEngine::Ref<Arbelt::QvHandles::MobileSceneInputCustom> mobileSceneInputCustom;
  // The brush settings sub-panel.
  VornEngine::Ref<VornEngine::SceneObject> paintSettingsModal;
  VornEngine::Ref<VornEngine::UI::Toggle> ToggleStylePressureOn, ToggleBrushDepthOn;

  // ---- Stroke state ----
  // The painter reported a change since the last commit.
  bool textureChanged = false;
  // The current press was accepted as a painting stroke.
  bool mouseButtonWasDown = false;
  // Objects whose unwrap prompt the user declined, for as long as the panel lives.
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> doNotAskAgain;
  bool paintSelectorEnabled = false;
  bool paintSelectorReadyToDisable = false;
  // Per paintable component, in the order they were made, its picture at the last commit: the "before" of the next
  // undo step. Components painting one material share one picture.
  struct LastFrame {
    VornEngine::Ref<Painting::PaintableTexture> component;
    VornEngine::Ref<VornEngine::Texture2D> snapshot;
  };
  std::vector<LastFrame> lastFrames;

  // ---- Paintable set ----
  void MakePaintable() override;
  void RemovePaintable(bool copyReadable) override;
  void RemovePaintable() { RemovePaintable(false); }
  void AddListeners();
  void RemoveListeners();

  // ---- Value handlers ----
  void UpdatePaintMaterial(int index);
  void UpdatePaintBlendMode(int mode);
  void UpdatePaintColorToggle();
  void UpdatePaintColor(const VornEngine::Color& color);
  void UpdatePaintRadius(float value);
  void UpdatePaintHardness(float value);

  // ---- Bound to controls ----
  void PaintSelector();
  void TogglePaintSettings();
  void PaintSettingsEnablePressure();
  void PaintSettingsSetShape();
  void Focus();

  // ---- Prompt actions ----
  void GenerateAndAssignPaintableMaterial(VornEngine::SceneObject* go);
  void AssignPaintableMaterial(VornEngine::SceneObject* go, VornEngine::Material* material);
  void SmartUVUnwrapAutoOnly(VornEngine::SceneObject* go);
  void CancelSmartUVUnwrap(VornEngine::SceneObject* go);

  // The brush opacity for a picker alpha: a / (a + (1 - a) * 15), so that low alphas build up gently.
  static float OpacityFor(float alpha);
  // v rounded to two decimals, halves to even, in its shortest text ("0.12", "1").
  static std::string TwoDecimals(float value);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Arbelt::DeDudaziv::IPlykitTool* Tool();
  void Listen(bool attach);
  // The per-frame steps, each returning whether the frame ends there.
  bool SampleColor();
  void Press();
  void CommitStroke();
  void ShowPrompt(const char* title, const char* text, std::function<void(UIPaintSettings&)> confirm,
                  std::function<void(UIPaintSettings&)> cancel);
  // The panel's own add: the materials panel adds and shows the entry, painting is enabled again next frame.
  VornEngine::Material* AddMaterial();
  void ReEnablePaintNextFrame();
  void SetMaterialNextFrame(int index);
  VornEngine::Routine ReEnablePaint();
  VornEngine::Routine SetMaterialAfterAFrame(int index);
  void ApplyOpacity();
  // Drops the snapshot the panel made and still owns, before the set is rebuilt.
  void ForgetSnapshots();

  Arbelt::QvCommon::InterfaceRef<Arbelt::DeDudaziv::IPlykitTool> tool;
  bool listenersAdded = false;
  // The snapshot made by MakePaintable, owned here until the tool takes it as an undo step's "before".
  VornEngine::Ref<VornEngine::Texture2D> m_ownSnapshot;
  // The paint texture's change count when it last matched its material (made or committed): a set taken down with
  // no change since then leaves the material's texture as it is rather than a copy of it.
  std::uint64_t m_changesAtCommit = 0;
};

}  // namespace Tavrin
