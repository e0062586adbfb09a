#pragma once
// What a rectangle transform's rows edit: Pos and Size are the anchored position and size where the anchors meet
// on an axis, and the distances of the edges from the anchors, positive inward, where they are stretched (Pos the
// left and top, Size the right and bottom); the Euler angles and scale as the transform's converter has them.

#include "core/ExposeToEditor.h"
#include "inspector/TransformPropertyConverter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

class RectTransformPropertyConverter {
 public:
  VornEngine::UI::RectTransform* RectTransform() const { return m_rectTransform.Get(); }
  void SetRectTransform(VornEngine::UI::RectTransform* value) { m_rectTransform = value; }
  QvCommon::ExposeToEditor* ExposeToEditor() const { return m_exposeToEditor.Get(); }
  void SetExposeToEditor(QvCommon::ExposeToEditor* value) { m_exposeToEditor = value; }

  // Without a rectangle transform these read zeros and write nothing.
  VornEngine::Vector3 Pos() const;
  void SetPos(const VornEngine::Vector3& value);
  // z reads 0; a written z is ignored.
  VornEngine::Vector3 Size() const;
  void SetSize(const VornEngine::Vector3& value);
  VornEngine::Vector3 LocalEuler() const;
  void SetLocalEuler(const VornEngine::Vector3& value);
  VornEngine::Vector3 LocalScale() const;
  void SetLocalScale(const VornEngine::Vector3& value);

  // Whether two anchor values count as meeting: closer than a millionth of the larger, or than eight of the
  // smallest float steps near zero.
  static bool Approximately(float a, float b);

 private:
  TransformPropertyConverter Placement() const;

  VornEngine::Ref<VornEngine::UI::RectTransform> m_rectTransform;
  VornEngine::Ref<QvCommon::ExposeToEditor> m_exposeToEditor;
};

}  // namespace Arbelt::DaRevadi
