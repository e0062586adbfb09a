#pragma once
// A compact texture field bound to a texture property of any object, for tool panels outside the inspector: a
// preview, an object field and a drop area that takes 2D textures. It polls the property so that a change made by
// other code shows within a fraction of a second.

#include "inspector/ObjectEditor.h"
#include "inspector/TexturePickerDropArea.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/graphics/Texture.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Value.h"
#include "platform/ui/RawImage.h"

namespace Arbelt::DaRevadi {

class TexturePicker : public VornEngine::ScriptBehaviour {
 public:
  // Seconds between two reads of the bound property.
  static constexpr float kPollInterval = 0.2f;

  VornEngine::Event<TexturePicker*> TextureChanged;

  // Binds the picker and reads the property's texture without raising TextureChanged. With undo enabled a drop is
  // one undo step of the property.
  void Init(const Reflection::Value& target, const Reflection::DataMemberInfo* property, bool enableUndo);
  // Reloads the object field (unless it is being edited) and reads the property again; a different texture raises
  // TextureChanged.
  void Reload();
  // The texture shown: a 2D texture or none.
  VornEngine::Texture* Texture() const { return m_texture.Get(); }
  // The user's pick: written to the bound property (not recorded), shown, TextureChanged when it differs.
  void SetTexture(VornEngine::Texture* value);
  bool IsPolling() const { return m_isPolling; }
  // Loads the first dragged item as a 2D texture and writes it to the property (one undo step when undo is on);
  // what the drop area's Drop runs. A failed load changes nothing. The task completes however the load ends.
  VornEngine::Task<> Drop();

  // ---- Template fields ----
  VornEngine::Ref<ObjectEditor> m_objectEditor;
  VornEngine::Ref<TexturePickerDropArea> m_dropArea;
  VornEngine::Ref<VornEngine::UI::RawImage> m_texturePreview;

  // A copy takes the template fields over (the copied parts, inside a copied tree); Init binds it.
  TexturePicker& operator=(const TexturePicker& other);

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool HasBinding() const;
  VornEngine::Object* Read() const;
  void ReloadTexture();
  void Show(VornEngine::Object* value);
  void UpdatePreview();

  VornEngine::Ref<VornEngine::Texture> m_texture;
  Reflection::Value m_target;
  const Reflection::DataMemberInfo* m_property = nullptr;
  bool m_enableUndo = false;
  float m_nextUpdate = 0;
  bool m_isPolling = false;
  // A bound engine object that is later destroyed leaves the picker unbound.
  bool m_targetIsObject = false;
  VornEngine::ScopedConnection m_dropConnection;
};

}  // namespace Arbelt::DaRevadi
