/*
 * Stands in for the preview maker in tests: CreatePreviewData is the one call with an effect,
 * noting its arguments in made and returning a byte that depends on the object. The setters drop
 * their values, so the getters answer with constants, and the calls that would hand out a camera
 * or a texture return null.
 */
#pragma once
// A preview utility whose previews are one byte, the object's name length, so each object's preview is told apart;
// it records every preview asked for.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Tavrin::Testing {

class RecordingPreviews : public Arbelt::QvCommon::IResourcePreviewUtility {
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
    // The length is narrowed to one byte, so names of equal length share a preview: "Box" gives 3,
    // an empty name 0 and a name of 256 characters 0 again.
    return {static_cast<std::byte>(object->Name().size())};
  }
  VornEngine::Texture2D* CreatePreview(VornEngine::Object*, bool) override { return nullptr; }
  VornEngine::Texture2D* CreatePreview(VornEngine::SceneObject*, bool) override { return nullptr; }
  VornEngine::Texture2D* TakeSnapshot(VornEngine::SceneObject*) override { return nullptr; }

  std::vector<std::pair<VornEngine::Object*, bool>> made;
};

}  // namespace Tavrin::Testing
