#include "inspector/DefaultEditorsMapCreator.h"

#include <array>
#include <string_view>

#include "inspector/IEditorsMap.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

namespace {

struct Row {
  std::string_view fullName;
  int slot;
  bool enabled;
  bool isPropertyEditor;
};

constexpr bool kObject = false;
constexpr bool kProperty = true;

// Slot 21 is the generic component editor, 22 the collider editor (the mesh collider uses 21), 23 the transform
// editor. No type maps to slot 31 or higher. Script components are mapped but disabled, so a script without a
// mapping of its own gets no component editor.
constexpr std::array kRows{
    Row{"VornEngine.SceneObject", 0, true, kObject},
    Row{"object", 1, true, kProperty},
    Row{"VornEngine.Object", 2, true, kProperty},
    Row{"bool", 3, true, kProperty},
    Row{"Enum", 4, true, kProperty},
    Row{"List<T>", 5, true, kProperty},
    Row{"Array", 6, true, kProperty},
    Row{"string", 7, true, kProperty},
    Row{"int", 8, true, kProperty},
    Row{"float", 9, true, kProperty},
    Row{"Arbelt.DaRevadi.Range", 10, true, kProperty},
    Row{"VornEngine.Vector2", 11, true, kProperty},
    Row{"VornEngine.Vector3", 12, true, kProperty},
    Row{"VornEngine.Vector4", 13, true, kProperty},
    Row{"VornEngine.Quaternion", 14, true, kProperty},
    Row{"VornEngine.Color", 15, true, kProperty},
    Row{"VornEngine.Bounds", 16, true, kProperty},
    Row{"Arbelt.DaRevadi.RangeInt", 17, true, kProperty},
    Row{"Arbelt.DaRevadi.RangeOptions", 18, true, kProperty},
    Row{"Arbelt.DaRevadi.HeaderText", 19, true, kProperty},
    Row{"MethodInfo", 20, true, kProperty},
    Row{"VornEngine.Component", 21, true, kObject},
    Row{"VornEngine.BoxCollider", 22, true, kObject},
    Row{"VornEngine.Camera", 21, true, kObject},
    Row{"VornEngine.CapsuleCollider", 22, true, kObject},
    Row{"VornEngine.FixedJoint", 21, true, kObject},
    Row{"VornEngine.HingeJoint", 21, true, kObject},
    Row{"VornEngine.Light", 21, true, kObject},
    Row{"VornEngine.MeshCollider", 21, true, kObject},
    Row{"VornEngine.MeshFilter", 21, true, kObject},
    Row{"VornEngine.MeshRenderer", 21, true, kObject},
    Row{"VornEngine.ScriptBehaviour", 21, false, kObject},
    Row{"VornEngine.Rigidbody", 21, true, kObject},
    Row{"VornEngine.SkinnedMeshRenderer", 21, true, kObject},
    Row{"VornEngine.Skybox", 21, true, kObject},
    Row{"VornEngine.SphereCollider", 22, true, kObject},
    Row{"VornEngine.SpringJoint", 21, true, kObject},
    Row{"VornEngine.Transform", 23, true, kObject},
    Row{"Arbelt.QvCommon.RuntimeAnimation", 21, true, kObject},
    Row{"VornEngine.AudioSource", 21, true, kObject},
    Row{"VornEngine.AudioListener", 21, true, kObject},
    Row{"Arbelt.DaRevadi.LayersInfo", 24, true, kObject},
    Row{"Arbelt.DaRevadi.RangeFlags", 25, true, kProperty},
    Row{"VornEngine.LayerMask", 26, true, kProperty},
    Row{"VornEngine.RectTransform", 27, true, kObject},
    Row{"Arbelt.DaRevadi.BoolFloat", 30, true, kProperty},
    Row{"VornEngine.UI.LayoutElement", 21, true, kObject},
    Row{"VornEngine.UI.HorizontalLayoutGroup", 21, true, kObject},
    Row{"VornEngine.UI.VerticalLayoutGroup", 21, true, kObject},
    Row{"VornEngine.UI.GridLayoutGroup", 21, true, kObject},
    Row{"VornEngine.Events.PersistentCall", 28, true, kProperty},
    // The entry editor edits the core's record of a stored call, not the engine's.
    Row{"Arbelt.QvCommon.PersistentCall", 28, true, kProperty},
    Row{"VornEngine.Events.VornEventBase", 29, true, kProperty},
    Row{"VornEngine.UI.Text", 21, true, kObject},
    Row{"VornEngine.UI.Image", 21, true, kObject},
    Row{"VornEngine.UI.Button", 21, true, kObject},
    Row{"VornEngine.UI.Toggle", 21, true, kObject},
    Row{"VornEngine.UI.ToggleGroup", 21, true, kObject},
    Row{"VornEngine.Canvas", 21, true, kObject},
    Row{"Vesk.Text.TyxoVui", 21, true, kObject},
};

}  // namespace

void DefaultEditorsMapCreator::Create(IEditorsMap& map) {
  for (const Row& row : kRows)
    if (const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(row.fullName))
      map.AddMapping(*type, row.slot, row.enabled, row.isPropertyEditor);
}

}  // namespace Arbelt::DaRevadi
