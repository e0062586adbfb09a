/*
 * Ties a SplineRenderer's life to the curve's through m_renderer. Refresh and OnDestroy do nothing
 * when the reference is empty.
 */
#include "tools/deformer/BaseSpline.h"

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "tools/deformer/SplineRenderer.h"

namespace Arbelt::Spline3 {

// Not pure, so a curve type without insertion can still be instantiated; calling it there throws.
int BaseSpline::Insert(int /*segmentIndex*/, float /*offset*/) {
  throw VornEngine::NotImplementedException("Insert is not implemented by this curve");
}

void BaseSpline::Refresh(bool positionsOnly) {
  if (SplineRenderer* renderer = m_renderer.Get()) renderer->Refresh(positionsOnly);
}

SplineRenderer* BaseSpline::Renderer() const { return m_renderer.Get(); }

void BaseSpline::OnCreate() {
  SplineRenderer* renderer = SceneObject()->GetComponent<SplineRenderer>();
  // A renderer already on the object is reused, then disabled and later destroyed like an added
  // one.
  if (!renderer) renderer = SceneObject()->AddComponent<SplineRenderer>();
  renderer->SetEnabled(false);
  m_renderer = renderer;
}

void BaseSpline::OnDestroy() {
  if (SplineRenderer* renderer = m_renderer.Get()) VornEngine::Object::Destroy(renderer);
}

}  // namespace Arbelt::Spline3
