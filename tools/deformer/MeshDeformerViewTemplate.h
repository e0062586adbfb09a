#pragma once
// The deformer window's content template, built in code: a bar of three mode toggles over the command tree, and the
// settings panel in the tree's place (its deformer section holds the three settings rows).

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class ILocalization;
}  // namespace Arbelt::QvCommon

namespace Arbelt::MeshDeformer3 {

class MeshDeformerViewTemplate {
 public:
  // A template object outside the scene with a MeshDeformerView; the toggles' texts come from the text table.
  static VornEngine::SceneObject* Create(const QvCommon::ILocalization* localization);
};

}  // namespace Arbelt::MeshDeformer3
