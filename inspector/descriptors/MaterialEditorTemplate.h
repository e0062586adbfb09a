#pragma once
// The material editor's template, made in code on the standard controls: the preview image and the material's and
// the shader's names in a header line above the panel of rows.

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi {

class MaterialEditorTemplate {
 public:
  // Range rows copy the given slider row.
  static VornEngine::SceneObject* Build(VornEngine::SceneObject& rangeRow);
};

}  // namespace Arbelt::DaRevadi
