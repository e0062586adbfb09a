// The hand-written steps of the animator record: its generated members, and its avatar by identifier when the
// project holds it, else inside the record, so that loading builds the animator a new avatar of the saved kind.
#include "serializer/base/PersistentAnimator.h"

#include <cstdint>

#include "platform/formats/Guid.h"
#include "platform/graphics/Avatar.h"

namespace Arbelt::QvSL {

using VornEngine::Animator;
using VornEngine::Avatar;

template <class TID>
void PersistentAnimator<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentBehaviour<TID>::ReadFromImpl(object);
  const Animator& animator = PersistentSurrogateBase::Cast<Animator>(object);
  ReadMembers(animator);
  Avatar* saved = animator.Avatar();
  // The identifier is kept even for an avatar the project does not hold; IsMapped on it then
  // decides here, and again in WriteToImpl, which of the two forms counts.
  avatar = this->ToID(saved);
  // Clears an avatar record left by an earlier read, which would otherwise be saved for an
  // animator whose avatar is now mapped or null.
  animatorAvatar.reset();
  if (saved != nullptr && !this->AssetDB().IsMapped(avatar))
    animatorAvatar = PersistentSurrogateBase::ReadSurrogateFrom<PersistentAvatar<TID>>(Reflection::Value(saved));
}

template <class TID>
Reflection::Value PersistentAnimator<TID>::WriteToImpl(const Reflection::Value& object) {
  Reflection::Value written = PersistentBehaviour<TID>::WriteToImpl(object);
  Animator& animator = PersistentSurrogateBase::Cast<Animator>(object);
  WriteMembers(animator);
  // A mapped identifier wins over an embedded record; with neither, the animator keeps the avatar
  // it already has.
  if (this->AssetDB().IsMapped(avatar)) {
    animator.SetAvatar(this->template FromID<Avatar>(avatar, animator.Avatar()));
  } else if (animatorAvatar) {
    // Takes the animator, not an avatar: PersistentAvatar's write recognises it, builds the new
    // avatar and assigns it itself, so no SetAvatar follows.
    animatorAvatar->WriteTo(object);
  }
  return written;
}

template <class TID>
void PersistentAnimator<TID>::GetDepsImpl(GetDepsContext<TID>& context) {
  PersistentBehaviour<TID>::GetDepsImpl(context);
  GetDepsMembers(context);
  // An embedded avatar contributes its own dependencies in place of its identifier, which the
  // project did not map when the record was read.
  if (animatorAvatar) {
    this->AddSurrogateDeps(animatorAvatar, context);
  } else {
    this->AddDep(avatar, context);
  }
}

template <class TID>
void PersistentAnimator<TID>::GetDepsFromImpl(const Reflection::Value& object, GetDepsFromContext& context) {
  PersistentBehaviour<TID>::GetDepsFromImpl(object, context);
  const Animator& animator = PersistentSurrogateBase::Cast<Animator>(object);
  GetDepsFromMembers(animator, context);
  Avatar* saved = animator.Avatar();
  if (saved == nullptr) return;
  if (this->AssetDB().IsMapped(saved)) {
    this->AddDep(saved, context);
  } else {
    // A temporary record serves only to walk the unmapped avatar's dependencies; nothing is read
    // into this record.
    PersistentAvatar<TID>().GetDepsFrom(Reflection::Value(saved), context);
  }
}

template class PersistentAnimator<std::int64_t>;
template class PersistentAnimator<Formats::Guid>;

}  // namespace Arbelt::QvSL
