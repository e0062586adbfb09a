// The hand-written steps of the avatar record: its kind and human description, read from an avatar. Written into an
// avatar it sets the name and hide flags only; written into an animator (as an animator record's embedded avatar)
// it builds a new avatar for the animator's object and assigns it.
#include "serializer/base/PersistentAvatar.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/HumanDescription.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/AvatarBuilder.h"

namespace Arbelt::QvSL {

using VornEngine::Animator;
using VornEngine::Avatar;

template <class TID>
void PersistentAvatar<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentObject<TID>::ReadFromImpl(object);
  const Avatar& avatar = PersistentSurrogateBase::Cast<Avatar>(object);
  isHuman = avatar.IsHuman();
  humanDescription = std::make_shared<PersistentHumanDescription<TID>>();
  humanDescription->SetFrom(avatar.HumanDescription());
}

template <class TID>
Reflection::Value PersistentAvatar<TID>::WriteToImpl(const Reflection::Value& object) {
  Animator* animator = object.ReferenceAs<Animator>();
  if (animator == nullptr) {
    PersistentSurrogateBase::Cast<Avatar>(object);
    return PersistentObject<TID>::WriteToImpl(object);
  }
  Avatar* built = nullptr;
  if (!isHuman) {
    built = VornEngine::AvatarBuilder::BuildGenericAvatar("");
  } else {
    VornEngine::HumanDescription description =
        humanDescription ? humanDescription->ToValue() : VornEngine::HumanDescription{};
    // The skeleton's first bone is the animator's own object; a description without bones has none to rename.
    if (!description.skeleton.empty()) description.skeleton.front().name = animator->SceneObject()->Name();
    built = VornEngine::AvatarBuilder::BuildHumanAvatar(std::move(description));
  }
  PersistentObject<TID>::WriteToImpl(Reflection::Value(static_cast<VornEngine::Object*>(built)));
  animator->SetAvatar(built);
  return object;
}

template class PersistentAvatar<std::int64_t>;
template class PersistentAvatar<Formats::Guid>;

}  // namespace Arbelt::QvSL
