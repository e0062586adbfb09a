// The hand-written steps of the material record: the shader by identifier and name, and every property its
// description lists in three parallel arrays (kind, name, value), with the textures' offsets and scales in step.
#include "serializer/base/PersistentMaterial.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/IMaterialUtil.h"
#include "core/IOC.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture.h"
#include "project_store/base/IRuntimeShaderUtil.h"
#include "project_store/base/RuntimeShaderInfo.h"
#include "serializer/base/PersistentColor.h"
#include "serializer/base/PersistentVector4.h"

namespace Arbelt::QvSL {
namespace {

using VornEngine::Material;

// The value of a property of the kind, or null when the record holds another kind there.
template <class T>
const PrimitiveContract<T>* ValueOf(const std::shared_ptr<PrimitiveContract<>>& value) {
  // Casting an empty pointer gives null as well, so a slot without a value is treated like one of
  // another kind. The result points into the shared value and lasts only as long as the record
  // holds it.
  return dynamic_cast<const PrimitiveContract<T>*>(value.get());
}

// The caller's words become the middle of the sentence, so `what` starts with a verb and has no
// full stop. It does not return, so code after a call may rely on the tested condition.
[[noreturn]] void RefuseMaterial(const std::string& member, const std::string& what) {
  throw VornEngine::InvalidDataException("The material record's " + member + " " + what + ".");
}

}  // namespace

// Takes the live material into the record. How much is filled depends on what is found: without a
// shader only the null identifier, with a shader its identifier and name, and with a shader
// description also the property arrays, keywords and render queue.
template <class TID>
void PersistentMaterial<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentObject<TID>::ReadFromImpl(object);
  const Material& material = PersistentSurrogateBase::Cast<Material>(object);
  ReadMembers(material);
  VornEngine::Shader* liveShader = material.Shader();
  if (liveShader == nullptr) {
    shader = this->AssetDB().NullID();
    m_shaderName.reset();
    return;
  }
  shader = this->ToID(liveShader);
  // The name is kept beside the identifier because WriteToImpl looks the shader up by name when
  // the identifier is not mapped.
  m_shaderName = liveShader->Name();
  auto* shaderUtil = QvCommon::IOC::Resolve<IRuntimeShaderUtil>();
  const RuntimeShaderInfo* info = shaderUtil != nullptr ? shaderUtil->GetShaderInfo(liveShader) : nullptr;
  // Without a description the kinds of the properties are unknown, so the arrays are left alone
  // and the identifier and name stand by themselves.
  if (info == nullptr) return;

  // The smallest of the three sizes keeps both lists in range: a count of 5 with 4 names and 6
  // types reads 4 properties. A negative count is raised to 0 first, since the cast to an unsigned
  // size would make it huge.
  const std::size_t count = std::min({static_cast<std::size_t>(std::max(info->PropertyCount, 0)),
                                      info->PropertyNames.size(), info->PropertyTypes.size()});
  // Each emplace starts an empty list, so reading into a used record does not append to old
  // entries. A present m_propertyTypes, even an empty one, also tells the write step that the
  // render queue was read here.
  m_propertyTypes.emplace();
  m_propertyNames.emplace();
  m_propertyValues.emplace();
  m_textureOffset.emplace();
  m_textureScale.emplace();
  for (std::size_t i = 0; i < count; ++i) {
    const QvShaderPropertyType type = info->PropertyTypes[i];
    const std::string& name = info->PropertyNames[i];
    std::shared_ptr<PrimitiveContract<>> value;
    switch (type) {
      case QvShaderPropertyType::Color: {
        auto color = std::make_shared<PersistentColor<TID>>();
        color->SetFrom(material.GetColor(name));
        value = PrimitiveContract<>::Create<PersistentColor<TID>>(std::move(color));
        break;
      }
      case QvShaderPropertyType::Vector: {
        auto vector = std::make_shared<PersistentVector4<TID>>();
        vector->SetFrom(material.GetVector(name));
        value = PrimitiveContract<>::Create<PersistentVector4<TID>>(std::move(vector));
        break;
      }
      case QvShaderPropertyType::Float:
      // Both kinds hold one float and share the getter; the stored type number still tells them
      // apart.
      case QvShaderPropertyType::Range:
        value = PrimitiveContract<>::Create<float>(material.GetFloat(name));
        break;
      case QvShaderPropertyType::TexEnv:
        value = PrimitiveContract<>::Create<TID>(this->ToID(material.GetTexture(name)));
        // Offsets and scales grow only here, so they count textures and not properties. Color,
        // TexEnv, Float, TexEnv gives four names but two offsets, and the property at index 3 owns
        // offset 1.
        m_textureOffset->push_back(material.GetTextureOffset(name));
        m_textureScale->push_back(material.GetTextureScale(name));
        break;
      default:
        // The wire drops null values, so a kind without a value keeps its place with one writing never applies.
        value = PrimitiveContract<>::Create<bool>(false);
        break;
    }
    // The three lists grow together, once per property and after the switch, so one index means
    // the same property in all of them.
    m_propertyTypes->push_back(static_cast<std::int32_t>(type));
    m_propertyNames->push_back(name);
    m_propertyValues->push_back(std::move(value));
  }
  m_keywords = RecordCopy::ToTexts(material.ShaderKeywords());
  m_renderQueue = material.RenderQueue();
}

// Puts the record back into a live material in three stages: check the arrays, set the base fields
// and the shader, then apply keywords, properties and the queue. Later stages index the arrays
// without testing them again.
template <class TID>
Reflection::Value PersistentMaterial<TID>::WriteToImpl(const Reflection::Value& object) {
  Material& material = PersistentSurrogateBase::Cast<Material>(object);
  // The arrays come from a file: they must line up before anything is set.
  std::size_t textures = 0;
  if (m_propertyTypes) {
    // The sizes must be equal because the loop below uses the type index for names and values too.
    // Without m_propertyTypes neither of the other two is looked at.
    const std::size_t count = m_propertyTypes->size();
    if (!m_propertyNames || m_propertyNames->size() != count)
      RefuseMaterial("m_propertyNames", "does not hold one name per property type");
    if (!m_propertyValues || m_propertyValues->size() != count)
      RefuseMaterial("m_propertyValues", "does not hold one value per property type");
    for (std::int32_t type : *m_propertyTypes) {
      if (type == static_cast<std::int32_t>(QvShaderPropertyType::TexEnv)) ++textures;
    }
  }
  // A longer list passes and its extra entries are not read; a shorter one would be indexed past
  // its end. An absent list means the material keeps its own offsets.
  if (m_textureOffset && m_textureOffset->size() < textures)
    RefuseMaterial("m_textureOffset", "holds fewer entries than the texture properties");
  if (m_textureScale && m_textureScale->size() < textures)
    RefuseMaterial("m_textureScale", "holds fewer entries than the texture properties");

  // The base step sets the name and hide flags, so it waits until the checks have passed: a
  // refused record has changed nothing by then.
  Reflection::Value written = PersistentObject<TID>::WriteToImpl(object);
  WriteMembers(material);
  VornEngine::Shader* found = this->AssetDB().IsMapped(shader)
                                  ? this->template FromID<VornEngine::Shader>(shader)
                                  : VornEngine::Shader::Find(m_shaderName.value_or(std::string()));
  // The shader goes in before the keywords and property values, which are meant for this shader.
  material.SetShader(found);
  if (m_keywords) {
    for (const std::optional<std::string>& keyword : *m_keywords) {
      if (keyword) material.EnableKeyword(*keyword);
    }
  }
  if (m_propertyTypes) {
    std::size_t texture = 0;
    for (std::size_t i = 0; i < m_propertyTypes->size(); ++i) {
      const auto type = static_cast<QvShaderPropertyType>((*m_propertyTypes)[i]);
      const std::optional<std::string>& name = (*m_propertyNames)[i];
      const std::shared_ptr<PrimitiveContract<>>& value = (*m_propertyValues)[i];
      if (type == QvShaderPropertyType::TexEnv) {
        // The position advances before the name is tested, so a texture without a name still uses
        // up its entry. With two textures of which the first has no name, the second still gets
        // offset 1.
        const std::size_t at = texture++;
        if (!name) continue;
        // The material's present texture is handed over as the fallback for the identifier. A
        // value of another kind leaves the texture alone, while offset and scale are still
        // applied.
        if (const auto* id = ValueOf<TID>(value)) {
          material.SetTexture(*name, this->template FromID<VornEngine::Texture>(id->Value, material.GetTexture(*name)));
        }
        if (m_textureOffset) material.SetTextureOffset(*name, (*m_textureOffset)[at]);
        if (m_textureScale) material.SetTextureScale(*name, (*m_textureScale)[at]);
        continue;
      }
      if (!name) continue;
      if (type == QvShaderPropertyType::Color) {
        // Two things can be missing here: the value may be of another kind, or its inner color
        // record may be null. Either way the property keeps its present color.
        if (const auto* color = ValueOf<PersistentColor<TID>>(value); color != nullptr && color->Value)
          material.SetColor(*name, color->Value->ToValue());
      } else if (type == QvShaderPropertyType::Vector) {
        if (const auto* vector = ValueOf<PersistentVector4<TID>>(value); vector != nullptr && vector->Value)
          material.SetVector(*name, vector->Value->ToValue());
      } else if (type == QvShaderPropertyType::Float || type == QvShaderPropertyType::Range) {
        if (const auto* number = ValueOf<float>(value)) material.SetFloat(*name, number->Value);
      }
    }
  }
  // This runs after keywords and properties are set, so the utility sees the finished material;
  // with none registered the step is skipped.
  if (auto* materialUtil = QvCommon::IOC::Resolve<QvCommon::IMaterialUtil>()) materialUtil->SetMaterialKeywords(material);
  // A record read without a shader description never filled m_renderQueue: the base step set the saved queue.
  if (m_renderQueue != 0 || m_propertyTypes) material.SetRenderQueue(m_renderQueue);
  return written;
}

// Reports the saved shader and texture identifiers, without needing a live material.
template <class TID>
void PersistentMaterial<TID>::GetDepsImpl(GetDepsContext<TID>& context) {
  PersistentObject<TID>::GetDepsImpl(context);
  this->AddDep(shader, context);
  if (!m_propertyValues) return;
  for (const std::shared_ptr<PrimitiveContract<>>& value : *m_propertyValues) {
    // Textures are recognised by the type of the held value, the only kind stored as a plain TID,
    // so the list of types is not consulted.
    if (const auto* id = ValueOf<TID>(value)) this->AddDep(id->Value, context);
  }
}

// The live counterpart of GetDepsImpl: it reports the objects themselves and finds the textures
// through the shader description, since there are no saved values to go by.
template <class TID>
void PersistentMaterial<TID>::GetDepsFromImpl(const Reflection::Value& object, GetDepsFromContext& context) {
  PersistentObject<TID>::GetDepsFromImpl(object, context);
  const Material& material = PersistentSurrogateBase::Cast<Material>(object);
  VornEngine::Shader* liveShader = material.Shader();
  this->AddDep(liveShader, context);
  auto* shaderUtil = QvCommon::IOC::Resolve<IRuntimeShaderUtil>();
  const RuntimeShaderInfo* info = shaderUtil != nullptr ? shaderUtil->GetShaderInfo(liveShader) : nullptr;
  if (info == nullptr) return;
  const std::size_t count = std::min(info->PropertyNames.size(), info->PropertyTypes.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (info->PropertyTypes[i] == QvShaderPropertyType::TexEnv)
      this->AddDep(material.GetTexture(info->PropertyNames[i]), context);
  }
}

// The member templates are defined in this source file, so each identifier type in use needs its
// instantiation here; another type would fail at link time.
template class PersistentMaterial<std::int64_t>;
template class PersistentMaterial<Formats::Guid>;

}  // namespace Arbelt::QvSL
