#pragma once
// A preview service for tests: it records the objects it is asked to make previews of and answers one byte, the
// length of the object's name.

#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Arbelt::DaRevadi::Testing {

class RecordingPreviews : public QvCommon::IResourcePreviewUtility {
 public:
  VornEngine::Vector3 PreviewObjectScale() const override { return {}; }
  void SetPreviewObjectScale(const VornEngine::Vector3&) override {}
  float PreviewScale() const override { return 1; }
  void SetPreviewScale(float) override {}
  int PreviewWidth() const override { return 1; }
  void SetPreviewWidth(int) override {}
  int PreviewHeight() const override { return 1; }
  void SetPreviewHeight(int) override {}
  VornEngine::Camera* Camera() const override { return nullptr; }
  bool CanCreatePreview(const VornEngine::Object*) const override { return true; }
  std::vector<std::byte> CreatePreviewData(VornEngine::Object* object, bool instantiate) override {
    made.push_back({object, instantiate});
    return {static_cast<std::byte>(object->Name().size())};
  }
  VornEngine::Texture2D* CreatePreview(VornEngine::Object*, bool) override { return nullptr; }
  VornEngine::Texture2D* CreatePreview(VornEngine::SceneObject*, bool) override { return nullptr; }
  VornEngine::Texture2D* TakeSnapshot(VornEngine::SceneObject*) override { return nullptr; }

  std::vector<std::pair<VornEngine::Object*, bool>> made;
};

}  // namespace Arbelt::DaRevadi::Testing
