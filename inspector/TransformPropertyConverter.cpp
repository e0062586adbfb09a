/*
 * Gives the position, angle and scale rows one place to read and write. Each getter and setter
 * makes the same choice on every call: ExposeToEditor if there is one, otherwise the transform.
 * Keep the two in step, or a row would read back something other than what it wrote.
 */
#include "inspector/TransformPropertyConverter.h"

namespace Arbelt::DaRevadi {

// A converter whose transform is gone reads zeros and writes nothing.

VornEngine::Vector3 TransformPropertyConverter::LocalPosition() const {
  if (QvCommon::ExposeToEditor* exposed = ExposeToEditor()) return exposed->LocalPosition();
  return Transform() ? Transform()->LocalPosition() : VornEngine::Vector3{};
}

void TransformPropertyConverter::SetLocalPosition(const VornEngine::Vector3& value) {
  // Only one route takes the write; with an ExposeToEditor the transform is not also set here.
  if (QvCommon::ExposeToEditor* exposed = ExposeToEditor()) {
    exposed->SetLocalPosition(value);
  } else if (Transform()) {
    Transform()->SetLocalPosition(value);
  }
}

VornEngine::Vector3 TransformPropertyConverter::LocalEuler() const {
  if (QvCommon::ExposeToEditor* exposed = ExposeToEditor()) return exposed->LocalEuler();
  return Transform() ? Transform()->LocalEulerAngles() : VornEngine::Vector3{};
}

void TransformPropertyConverter::SetLocalEuler(const VornEngine::Vector3& value) {
  if (QvCommon::ExposeToEditor* exposed = ExposeToEditor()) {
    // Angles are passed on as given, without wrapping: 370 is handed over as 370.
    exposed->SetLocalEuler(value);
  } else if (Transform()) {
    Transform()->SetLocalEulerAngles(value);
  }
}

VornEngine::Vector3 TransformPropertyConverter::LocalScale() const {
  if (QvCommon::ExposeToEditor* exposed = ExposeToEditor()) return exposed->LocalScale();
  return Transform() ? Transform()->LocalScale() : VornEngine::Vector3{};
}

void TransformPropertyConverter::SetLocalScale(const VornEngine::Vector3& value) {
  if (QvCommon::ExposeToEditor* exposed = ExposeToEditor()) {
    exposed->SetLocalScale(value);
  } else if (Transform()) {
    Transform()->SetLocalScale(value);
  }
}

}  // namespace Arbelt::DaRevadi
