#include "platform/graphics/ShaderGlobals.h"

#include "platform/engine/Ref.h"

namespace VornEngine {

MaterialPropertyBlock& ShaderGlobals::Values() {
  // The engine owns the object, so the Ref falls empty when that engine is torn down and the next one starts clean.
  static Ref<ShaderGlobals> current;
  if (!current) {
    ShaderGlobals* made = DataAsset::Create<ShaderGlobals>();
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    current = made;
  }
  return current->m_values;
}

}  // namespace VornEngine
