#include "inspector/RegisterInspectorTypes.h"

#include "inspector/BoolEditor.h"
#include "inspector/EnumEditor.h"
#include "inspector/ObjectEditor.h"
#include "inspector/RangeEditor.h"
#include "inspector/TexturePicker.h"
#include "inspector/Vector2Editor.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi {

namespace {
constexpr const char* kNamespace = "Arbelt.DaRevadi";
}

void RegisterInspectorTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  module.Component<PropertyEditor, VornEngine::ScriptBehaviour>(kNamespace, "PropertyEditor");
  module.Component<BoolEditor, PropertyEditor>(kNamespace, "BoolEditor");
  module.Component<FloatEditor, PropertyEditor>(kNamespace, "FloatEditor");
  module.Component<RangeEditor, FloatEditor>(kNamespace, "RangeEditor");
  module.Component<Vector2Editor, PropertyEditor>(kNamespace, "Vector2Editor");
  module.Component<OptionsEditor, PropertyEditor>(kNamespace, "OptionsEditor");
  module.Component<EnumEditor, OptionsEditor>(kNamespace, "EnumEditor");
  module.Component<ObjectEditor, PropertyEditor>(kNamespace, "ObjectEditor");
  module.Component<TexturePicker, VornEngine::ScriptBehaviour>(kNamespace, "TexturePicker");
  module.Component<SliderOverride, VornEngine::UI::Slider>(kNamespace, "SliderOverride");
}

}  // namespace Arbelt::DaRevadi
