#pragma once
// Keeps the face overlay's batch open for a scope, so that its highlight is rebuilt once and every return path, a
// thrown one included, closes the batch.

#include "mesh_editors/PKFaceSelection.h"

namespace Arbelt::PlykitIntegration {

class FaceChangeBatch {
 public:
  explicit FaceChangeBatch(PKFaceSelection& overlay) : m_overlay(overlay) { m_overlay.BeginChange(); }
  ~FaceChangeBatch() { m_overlay.EndChange(); }
  FaceChangeBatch(const FaceChangeBatch&) = delete;
  FaceChangeBatch& operator=(const FaceChangeBatch&) = delete;

 private:
  PKFaceSelection& m_overlay;
};

}  // namespace Arbelt::PlykitIntegration
