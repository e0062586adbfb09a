#pragma once
// A clip of the legacy animation player: curves bound by component type and property path on the object that plays
// it. Binding copies the curve, so edits to a caller's curve take effect when it binds again. Only the playing
// object itself is reached (relative path ""); a path below it is an ArgumentException.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WrapMode.h"
#include "platform/graphics/AnimationBindings.h"
#include "platform/reflection/TypeInfo.h"

namespace VornEngine {

class AnimationClip : public DataAsset {
 public:
  float FrameRate() const { return m_frameRate; }
  void SetFrameRate(float frameRate) { m_frameRate = frameRate; }
  VornEngine::WrapMode WrapMode() const { return m_wrapMode; }
  void SetWrapMode(VornEngine::WrapMode mode) { m_wrapMode = mode; }
  // Seconds up to the latest key of any bound curve.
  float Length() const;
  bool Empty() const { return m_bindings.empty(); }

  // A curve replaces what the path had; none unbinds the path and every path below it ("m_LocalPosition" also
  // unbinds "m_LocalPosition.x"). A path that names nothing animatable stays bound and drives nothing.
  void SetCurve(std::string_view relativePath, const Reflection::TypeInfo& componentType, std::string_view propertyPath,
                const AnimationCurve* curve);
  // Writes every bound curve's value at the time into the object's components that have them.
  void SampleInto(SceneObject& target, float time) const;

 private:
  struct Binding {
    const Reflection::TypeInfo* type;
    std::string path;
    AnimationCurve curve;
    std::optional<FloatBinding> member;
  };
  std::vector<Binding> m_bindings;
  float m_frameRate = 60;
  VornEngine::WrapMode m_wrapMode = VornEngine::WrapMode::Default;
};

}  // namespace VornEngine
