#pragma once
// A compact texture field bound to a texture property of a target. Least form: Init, Reload and Texture; the
// preview, drop area, object field and polling come with the inspector's own work.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Texture.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Value.h"

namespace Arbelt::DaRevadi {

class TexturePicker : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Event<TexturePicker*> TextureChanged;

  // Binds the picker and reads the property's texture without raising TextureChanged. Least form: picks are not
  // recorded, whatever enableUndo says; the owner records its own change.
  void Init(const Reflection::Value& target, const Reflection::DataMemberInfo* property, bool enableUndo);
  // Reads the property again; a different texture raises TextureChanged.
  void Reload();
  VornEngine::Texture* Texture() const { return m_texture.Get(); }
  // The user's pick: shown, written to the bound property, TextureChanged when it differs.
  void SetTexture(VornEngine::Texture* value);

 private:
  VornEngine::Texture* Read() const;
  void Show(VornEngine::Texture* value);

  VornEngine::Ref<VornEngine::Texture> m_texture;
  Reflection::Value m_target;
  const Reflection::DataMemberInfo* m_property = nullptr;
};

}  // namespace Arbelt::DaRevadi
