/*
 * Enters the animation types in the reflection registry under two modules: one for the player, its
 * clips and properties, one for the editor's views, timeline parts and dialog. A static flag makes
 * the work happen once, and the inspector's registration runs before any type here is added. Each
 * entry ties a C++ type to a name string, and some also expose properties, events or message
 * handlers through member pointers.
 */
#include "animation/RegisterAnimationTypes.h"

#include <memory>
#include <utility>

#include "animation/AnimationComponentView.h"
#include "animation/AnimationCreateView.h"
#include "animation/AnimationPropertiesView.h"
#include "animation/AnimationPropertyView.h"
#include "animation/AnimationSelectPropertiesDialog.h"
#include "animation/IAnimationSelectPropertiesDialog.h"
#include "animation/AnimationTimelineView.h"
#include "animation/AnimationView.h"
#include "animation/AnimationViewImpl.h"
#include "animation/Dopesheet.h"
#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationComponentDescriptor.h"
#include "animation/RuntimeAnimationProperty.h"
#include "animation/ScrollbarClampValues.h"
#include "animation/ScrollbarResizer.h"
#include "animation/TimelineBoxSelection.h"
#include "animation/TimelineControl.h"
#include "animation/TimelineControlInput.h"
#include "animation/TimelineGrid.h"
#include "animation/TimelinePointer.h"
#include "animation/TimelineText.h"
#include "inspector/BuiltInDescriptorAttribute.h"
#include "inspector/RegisterInspectorTypes.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::QvCommon {

void RegisterAnimationTypes() {
  static bool registered = false;
  // std::exchange sets the flag and returns its old value: the first call reads false and goes on,
  // later ones read true and leave. As the flag is set before the work starts, a nested call made
  // during registration returns at once too.
  if (std::exchange(registered, true)) return;
  // The descriptor further down uses the inspector's interface and attribute, so the inspector's
  // types go in first.
  Arbelt::DaRevadi::RegisterInspectorTypes();
  constexpr const char* kNamespace = "Arbelt.QvCommon";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvCommon");
  // The name strings are independent of the C++ identifiers: renaming a class does not change the
  // name it is registered under.
  module.Class<RuntimeAnimationProperty>(kNamespace, "RuntimeAnimationProperty");
  module.Component<RuntimeAnimationClip, VornEngine::DataAsset>(kNamespace, "RuntimeAnimationClip");
  // Collections of clip references are registered as types of their own, in array and list form.
  module.Array<VornEngine::Ref<RuntimeAnimationClip>>();
  module.List<VornEngine::Ref<RuntimeAnimationClip>>();
  VornEngine::EngineTypeOptions player;
  // Inside the editor nothing plays on awake; the object registry tells the player where it woke.
  player.messages = {{"EditorAwake", VornEngine::MessageHandler(&RuntimeAnimation::EditorAwake)},
                     {"RuntimeAwake", VornEngine::MessageHandler(&RuntimeAnimation::RuntimeAwake)}};
  using SetClipList = void (RuntimeAnimation::*)(const RuntimeAnimation::ClipList&);
  // SetClips is overloaded, and the address of an overloaded member needs a target type; the alias
  // above picks the one-argument form. Setting Clips by name therefore runs the version that pulls
  // the clip index back into range and raises ClipsChanged, not the one that takes an index and
  // raises nothing. The options are moved in, so they must not be reused afterwards.
  module.Component<RuntimeAnimation, VornEngine::ScriptBehaviour>(kNamespace, "RuntimeAnimation", std::move(player))
      .Property("PlayOnAwake", &RuntimeAnimation::PlayOnAwake, &RuntimeAnimation::SetPlayOnAwake)
      .Property("Loop", &RuntimeAnimation::Loop, &RuntimeAnimation::SetLoop)
      .Property("Clips", &RuntimeAnimation::Clips, static_cast<SetClipList>(&RuntimeAnimation::SetClips));
  // One string serves as both module name and namespace for the editor types below.
  constexpr const char* kEditor = "Arbelt.DaRevadi";
  Reflection::ModuleBuilder editor = Reflection::Registry::Module(kEditor);
  // A plain class, not a component; its interface and an attribute instance are recorded with it.
  editor.Class<DaRevadi::RuntimeAnimationComponentDescriptor>(kEditor, "RuntimeAnimationComponentDescriptor")
      .Implements<DaRevadi::IComponentDescriptor>()
      .Attribute(std::make_shared<DaRevadi::BuiltInDescriptorAttribute>());
  editor.Component<DaRevadi::Dopesheet, VornEngine::ScriptBehaviour>(kEditor, "Dopesheet");
  editor.Component<DaRevadi::TimelineGrid, VornEngine::ScriptBehaviour>(kEditor, "TimelineGrid");
  editor.Component<DaRevadi::TimelineText, VornEngine::ScriptBehaviour>(kEditor, "TimelineText");
  editor.Component<DaRevadi::TimelineTextPanel, VornEngine::ScriptBehaviour>(kEditor, "TimelineTextPanel");
  editor.Component<DaRevadi::TimelinePointer, VornEngine::ScriptBehaviour>(kEditor, "TimelinePointer");
  editor.Component<DaRevadi::TimelineBoxSelection, VornEngine::ScriptBehaviour>(kEditor, "TimelineBoxSelection");
  // Unlike its neighbours this one is based on the UI's Selectable, so the base argument differs;
  // it has to follow the class if that base changes.
  editor.Component<DaRevadi::TimelineControl, VornEngine::UI::Selectable>(kEditor, "TimelineControl");
  editor.Component<DaRevadi::TimelineControlInput, VornEngine::ScriptBehaviour>(kEditor, "TimelineControlInput");
  editor.Component<DaRevadi::AnimationTimelineView, VornEngine::ScriptBehaviour>(kEditor, "AnimationTimelineView");
  editor.Component<DaRevadi::AnimationPropertyView, VornEngine::ScriptBehaviour>(kEditor, "AnimationPropertyView");
  editor.Component<DaRevadi::AnimationPropertiesView, VornEngine::ScriptBehaviour>(kEditor, "AnimationPropertiesView");
  editor.Component<DaRevadi::AnimationComponentView, VornEngine::ScriptBehaviour>(kEditor, "AnimationComponentView");
  editor.Component<DaRevadi::AnimationCreateView, VornEngine::ScriptBehaviour>(kEditor, "AnimationCreateView");
  // Each property pairs a getter with a setter, so a write by name runs the same setter as a
  // direct call. A new property or event of the view needs its own entry here to be reachable by
  // name.
  editor.Component<DaRevadi::AnimationView, QvCommon::RuntimeWindow>(kEditor, "AnimationView")
      .Property("TargetGameObject", &DaRevadi::AnimationView::TargetGameObject,
                &DaRevadi::AnimationView::SetTargetGameObject)
      .Property("Target", &DaRevadi::AnimationView::Target, &DaRevadi::AnimationView::SetTarget)
      .Property("CurrentClip", &DaRevadi::AnimationView::CurrentClip, &DaRevadi::AnimationView::SetCurrentClip)
      .Property("IsEditing", &DaRevadi::AnimationView::IsEditing, &DaRevadi::AnimationView::SetIsEditing)
      .Event("TargetGameObjectChanged", &DaRevadi::AnimationView::TargetGameObjectChanged)
      .Event("TargetChanged", &DaRevadi::AnimationView::TargetChanged)
      .Event("CurrentClipChanged", &DaRevadi::AnimationView::CurrentClipChanged)
      .Event("ClipBeginModify", &DaRevadi::AnimationView::ClipBeginModify)
      .Event("ClipModified", &DaRevadi::AnimationView::ClipModified)
      .Event("SaveCurrentClip", &DaRevadi::AnimationView::SaveCurrentClip);
  editor.Component<DaRevadi::AnimationViewImpl, VornEngine::ScriptBehaviour>(kEditor, "AnimationViewImpl");
  // Entered ahead of the dialog, whose Implements entry below refers to this interface.
  editor.Interface<DaRevadi::IAnimationSelectPropertiesDialog>(kEditor, "IAnimationSelectPropertiesDialog");
  editor
      .Component<DaRevadi::AnimationSelectPropertiesDialog, QvCommon::RuntimeWindow>(kEditor,
                                                                                     "AnimationSelectPropertiesDialog")
      .Implements<DaRevadi::IAnimationSelectPropertiesDialog>();
  editor.Component<DaRevadi::ScrollbarResizer, VornEngine::ScriptBehaviour>(kEditor, "ScrollbarResizer");
  editor.Component<DaRevadi::ScrollbarClampValues, VornEngine::ScriptBehaviour>(kEditor, "ScrollbarClampValues");
}

}  // namespace Arbelt::QvCommon
