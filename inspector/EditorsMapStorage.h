#pragma once
// The screen asset that supplies the editors map's templates: one per slot, the default material editor, and one
// material editor and enable flag per shader (three parallel lists).

#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::DaRevadi {

class EditorsMapStorage : public VornEngine::DataAsset {
 public:
  std::string EditorsMapPrefabName;
  std::string EditorsMapTemplateName;
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> Editors;
  bool IsDefaultMaterialEditorEnabled = false;
  VornEngine::Ref<VornEngine::SceneObject> DefaultMaterialEditor;
  std::vector<VornEngine::Ref<VornEngine::Shader>> Shaders;
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> MaterialEditors;
  std::vector<bool> IsMaterialEditorEnabled;
};

}  // namespace Arbelt::DaRevadi
