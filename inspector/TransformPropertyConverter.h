#pragma once
// What the transform's rows edit: local position, Euler angles and scale, through the object's ExposeToEditor
// when it has one (which keeps the editor's own record of them), else on the transform itself.

#include "core/ExposeToEditor.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::DaRevadi {

class TransformPropertyConverter {
 public:
  QvCommon::ExposeToEditor* ExposeToEditor() const { return m_exposeToEditor.Get(); }
  void SetExposeToEditor(QvCommon::ExposeToEditor* value) { m_exposeToEditor = value; }
  VornEngine::Transform* Transform() const { return m_transform.Get(); }
  void SetTransform(VornEngine::Transform* value) { m_transform = value; }

  VornEngine::Vector3 LocalPosition() const;
  void SetLocalPosition(const VornEngine::Vector3& value);
  // In degrees.
  VornEngine::Vector3 LocalEuler() const;
  void SetLocalEuler(const VornEngine::Vector3& value);
  VornEngine::Vector3 LocalScale() const;
  void SetLocalScale(const VornEngine::Vector3& value);

 private:
  VornEngine::Ref<QvCommon::ExposeToEditor> m_exposeToEditor;
  VornEngine::Ref<VornEngine::Transform> m_transform;
};

}  // namespace Arbelt::DaRevadi
