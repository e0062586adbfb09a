#include "inspector/TexturePicker.h"

namespace Arbelt::DaRevadi {

void TexturePicker::Init(const Reflection::Value& target, const Reflection::DataMemberInfo* property,
                         bool /*enableUndo*/) {
  m_target = target;
  m_property = property;
  m_texture = Read();
}

void TexturePicker::Reload() { Show(Read()); }

void TexturePicker::SetTexture(VornEngine::Texture* value) {
  if (m_property && !m_target.IsEmpty()) {
    Reflection::Value target = m_target;
    m_property->SetValue(target, Reflection::Value(value));
  }
  Show(value);
}

VornEngine::Texture* TexturePicker::Read() const {
  if (!m_property || m_target.IsEmpty()) return nullptr;
  return dynamic_cast<VornEngine::Texture*>(m_property->GetValue(m_target).EngineObject());
}

void TexturePicker::Show(VornEngine::Texture* value) {
  if (m_texture.Get() == value) return;
  m_texture = value;
  TextureChanged.Raise(this);
}

}  // namespace Arbelt::DaRevadi
