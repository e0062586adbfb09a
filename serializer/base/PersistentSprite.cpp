// The hand-written steps of the sprite record: its rectangle and pivot, and its texture by identifier when the
// project holds it, else inside the record, so the sprite can be made again without that texture asset.
#include "serializer/base/PersistentSprite.h"

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Rect.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvSL {

using VornEngine::Sprite;
using VornEngine::Texture2D;

template <class TID>
void PersistentSprite<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentObject<TID>::ReadFromImpl(object);
  const Sprite& sprite = PersistentSurrogateBase::Cast<Sprite>(object);
  const VornEngine::Rect rect = sprite.Rect();
  m_position = VornEngine::Vector2(rect.x, rect.y);
  m_size = VornEngine::Vector2(rect.width, rect.height);
  m_pivot = sprite.Pivot();
  Texture2D* texture = sprite.Texture();
  m_persistentTexture.reset();
  if (this->AssetDB().IsMapped(texture)) {
    m_texture = this->ToID(texture);
    return;
  }
  m_texture = this->AssetDB().NullID();
  if (texture != nullptr) m_persistentTexture = PersistentSurrogateBase::ReadSurrogateFrom<PersistentTexture2D<TID>>(
                              Reflection::Value(texture));
}

template <class TID>
Reflection::Value PersistentSprite<TID>::WriteToImpl(const Reflection::Value& object) {
  PersistentSurrogateBase::Cast<Sprite>(object);
  return PersistentObject<TID>::WriteToImpl(object);
}

template <class TID>
void PersistentSprite<TID>::GetDepsImpl(GetDepsContext<TID>& context) {
  PersistentObject<TID>::GetDepsImpl(context);
  if (m_persistentTexture) {
    this->AddSurrogateDeps(m_persistentTexture, context);
  } else {
    this->AddDep(m_texture, context);
  }
}

template <class TID>
void PersistentSprite<TID>::GetDepsFromImpl(const Reflection::Value& object, GetDepsFromContext& context) {
  PersistentObject<TID>::GetDepsFromImpl(object, context);
  Texture2D* texture = PersistentSurrogateBase::Cast<Sprite>(object).Texture();
  if (texture == nullptr) return;
  if (this->AssetDB().IsMapped(texture)) {
    this->AddDep(texture, context);
  } else {
    PersistentTexture2D<TID>().GetDepsFrom(Reflection::Value(texture), context);
  }
}

template <class TID>
bool PersistentSprite<TID>::CanInstantiate(const Reflection::TypeInfo*) {
  return true;
}

template <class TID>
Reflection::Value PersistentSprite<TID>::Instantiate(const Reflection::TypeInfo*) {
  Texture2D* texture = nullptr;
  if (m_persistentTexture) {
    Reflection::Value made = m_persistentTexture->Instantiate(&Reflection::TypeOf<Texture2D>());
    m_persistentTexture->WriteTo(made);
    texture = made.ReferenceAs<Texture2D>();
  } else {
    texture = this->template FromID<Texture2D>(m_texture);
  }
  if (texture == nullptr) return {};
  // The record keeps the pivot in pixels from the rectangle's corner, as the sprite reports it; a new sprite takes
  // it over the rectangle's size.
  const VornEngine::Vector2 pivot(m_size.x != 0 ? m_pivot.x / m_size.x : 0, m_size.y != 0 ? m_pivot.y / m_size.y : 0);
  try {
    return Reflection::Value(
        Sprite::Create(texture, VornEngine::Rect(m_position.x, m_position.y, m_size.x, m_size.y), pivot));
  } catch (...) {
    // A rectangle outside the texture: the texture made for this sprite alone goes with it.
    if (m_persistentTexture) VornEngine::Object::DestroyImmediate(texture);
    throw;
  }
}

template class PersistentSprite<std::int64_t>;
template class PersistentSprite<Formats::Guid>;

}  // namespace Arbelt::QvSL
