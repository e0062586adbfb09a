#pragma once
// When a meshes cache refreshes its matrices by itself.

namespace Arbelt::QvCommon {

enum class CacheRefreshMode {
  Manual = 0,             // only when its owner calls Refresh
  OnTransformChange = 1,  // in a frame where a cached transform moved
  Always = 2,             // every frame
};

}  // namespace Arbelt::QvCommon
