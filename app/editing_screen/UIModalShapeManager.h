#pragma once
// The shape details panel: the user sets the parameters of a new shape, or types a position, rotation or scale for
// the selection or the UV selection, and the confirm callback gets the type and the values. Values are parsed and
// bounded as the user types; leaving a field shows the value actually used. A sprite has no panel: it opens the
// device's image picker and hands the loaded picture to the callback.
//
// Each parameter group's controls are listed in the order of the bounds table (ShapeFields); the view builds them
// in that order.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "mesh/model/PKShapeType.h"
#include "mesh/model/ShapeTypeOptions.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Tavrin {

class UIModalShapeManager : public VornEngine::ScriptBehaviour {
 public:
  using PKShapeType = Arbelt::PlykitIntegration::PKShapeType;
  using ShapeTypeOptions = Arbelt::PlykitIntegration::ShapeTypeOptions;
  using ShapeCallback = std::function<void(PKShapeType, const ShapeTypeOptions&)>;

  // The parameter groups, in the panel's order.
  enum class GroupId {
    Cube, Stairs, CurvedStairs, Prism, Cylinder, Pipe, Plane, Text, Arch, Sphere, Cone, Torus,
    Move, Rotate, Scale, UvMove, UvRotate, UvScale,
  };
  static constexpr std::size_t kGroupCount = 18;

  // One parameter group: its object, its controls in table order (an input field, toggle or drop-down each) and
  // whether the panel's handlers are attached to them.
  struct OptionsGroup {
    VornEngine::Ref<VornEngine::SceneObject> root;
    std::vector<VornEngine::Ref<VornEngine::Component>> controls;
    bool listenersAdded = false;
  };

  // ---- Class-wide ----
  static inline VornEngine::Ref<UIModalShapeManager> instance;
  // Fallbacks for unreadable input, taken when the panel opens.
  static inline ShapeTypeOptions createShapeDefaultOptions;
  // The values being edited and handed to the callback.
  static inline ShapeTypeOptions createShapeOptions;
  static inline PKShapeType createShapeType = PKShapeType::Cube;
  static inline ShapeCallback createShapeCallback;

  // Opens the panel on the type with the current handle values, or the image picker for a sprite.
  static void OnCreateShape(PKShapeType shapeType, ShapeCallback callback);
  // Closes the panel (the controller calls it once it has applied the confirmed values).
  static void HideModals();
  // The input's number clamped to [min, max], or defaultValue when its text is not a finite number. With
  // cannotBeZero a 0 reads as 0.1. The field's text is left as it is.
  static float GetTextFloatValue(const VornEngine::UI::InputField* input, float defaultValue, float min, float max,
                                 bool cannotBeZero = false);
  // The same for a whole number; a fraction is not one.
  static int GetTextIntValue(const VornEngine::UI::InputField* input, int defaultValue, int min, int max);

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::SceneObject> CreateShapeDetailsModal;
  VornEngine::Ref<VornEngine::SceneObject> CreateShapeOptions;
  // The dialog's heading: the name of what the shown group makes or applies (none over a dialog of no group).
  VornEngine::Ref<VornEngine::UI::Text> Title;
  std::array<OptionsGroup, kGroupCount> groups;
  OptionsGroup& Group(GroupId id) { return groups[static_cast<std::size_t>(id)]; }
  // The copied position; kept for the screen's life.
  VornEngine::Vector3 savePosition;

  // ---- The panel's buttons and handlers ----
  void ConfirmCreateShape();
  void CancelCreateShape();
  void CopyPosition();
  void PastePosition();
  void OnShapeChange(std::string text);
  void OnShapeToggleChange(bool value);
  void OnShapeIndexChange(int index);
  void OnShapeEndEdit(std::string text);

  // The group's field name on the screen ("CreateCubeOptions" …), and its dialog's heading ("Cube" …, as the shape
  // picker names the shape, and "Move" … "UV Scale", as the commands that open it are named).
  static const char* GroupName(GroupId id);
  static const char* GroupTitle(GroupId id);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  static void OnSpritePicked(const std::optional<std::string>& path, const ShapeCallback& callback);
  void FillFromHandles();
  void SetModalValues();
  void ParseModalValues();
  void ShowCreateShapeModals();
  void AddListeners(PKShapeType type);
  void RemoveListeners();
  void SetListeners(OptionsGroup& group, bool attach);
  // The group that listens for the type: for the transform and UV types the workspace and the tool decide.
  OptionsGroup* ListeningGroup(PKShapeType type);
  // The group shown for the type; none for the door, and for a transform under a tool other than Move, Rotate or
  // Scale.
  OptionsGroup* ShownGroup(PKShapeType type);
  OptionsGroup* ToolGroup();
};

}  // namespace Tavrin
