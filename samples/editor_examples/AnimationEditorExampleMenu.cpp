#include "samples/editor_examples/AnimationEditorExampleMenu.h"

#include <array>
#include <memory>

#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "animation/RuntimeAnimationProperty.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "samples/editor_examples/EditorEventScenes.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::RuntimeAnimationProperty;

namespace {

// The transform's local position as the animation editor lists it, its x, y and z children with empty curves.
std::shared_ptr<RuntimeAnimationProperty> PositionProperty(VornEngine::Transform& transform) {
  auto position = std::make_shared<RuntimeAnimationProperty>();
  position->ComponentTypeName = "VornEngine.Transform, VornEngine.CoreModule";
  position->ComponentDisplayName = "Transform";
  position->PropertyName = "localPosition";
  position->AnimationPropertyName = "m_LocalPosition";
  position->PropertyDisplayName = "Position";
  position->Component = Reflection::Value(&transform);
  position->TryToCreateChildren();
  return position;
}

}  // namespace

void AnimationEditorExampleMenu::CreateRuntimeAnimation() {
  VornEngine::SceneObject* cube = CreateCube("Cube");
  const VornEngine::Vector3 start = cube->Transform()->LocalPosition();
  std::shared_ptr<RuntimeAnimationProperty> position = PositionProperty(*cube->Transform());
  if (!position->HasChildren() || position->Children->size() != 3) {
    VornEngine::Debug::LogError("Create Runtime Animation: the position has no x, y and z to animate");
    return;
  }
  const std::array<float, 3> at{start.x, start.y, start.z};
  for (std::size_t axis = 0; axis < at.size(); ++axis) {
    RuntimeAnimationProperty& child = *(*position->Children)[axis];
    child.AddKey(0, at[axis]);
    child.AddKey(0.5f, axis == 1 ? at[axis] + kRise : at[axis]);
    child.AddKey(1, at[axis]);
  }
  auto* clip = VornEngine::DataAsset::Create<Arbelt::QvCommon::RuntimeAnimationClip>();
  clip->Add(position);
  cube->AddComponent<Arbelt::QvCommon::RuntimeAnimation>()->SetClips({VornEngine::Ref(clip)});
  if (auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>())
    editor->Selection()->SetActiveObject(cube);
}

}  // namespace Tavrin::Samples
