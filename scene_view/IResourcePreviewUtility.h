#pragma once
// The editor's thumbnail maker: small textures (or PNG bytes) of scene objects, materials, textures and sprites.

#include <cstddef>
#include <vector>

#include "platform/engine/Vector3.h"

namespace VornEngine {
class Camera;
class Object;
class SceneObject;
class Texture2D;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IResourcePreviewUtility {
 public:
  virtual ~IResourcePreviewUtility() = default;

  virtual VornEngine::Vector3 PreviewObjectScale() const = 0;
  virtual void SetPreviewObjectScale(const VornEngine::Vector3& scale) = 0;
  virtual float PreviewScale() const = 0;
  virtual void SetPreviewScale(float scale) = 0;
  virtual int PreviewWidth() const = 0;
  virtual void SetPreviewWidth(int width) = 0;
  virtual int PreviewHeight() const = 0;
  virtual void SetPreviewHeight(int height) = 0;
  virtual VornEngine::Camera* Camera() const = 0;
  virtual bool CanCreatePreview(const VornEngine::Object* object) const = 0;
  // Empty when no preview can be made.
  virtual std::vector<std::byte> CreatePreviewData(VornEngine::Object* object, bool instantiate) = 0;
  // A new texture the caller owns, or null.
  virtual VornEngine::Texture2D* CreatePreview(VornEngine::Object* object, bool instantiate) = 0;
  virtual VornEngine::Texture2D* CreatePreview(VornEngine::SceneObject* object, bool instantiate) = 0;
  virtual VornEngine::Texture2D* TakeSnapshot(VornEngine::SceneObject* object) = 0;
};

}  // namespace Arbelt::QvCommon
