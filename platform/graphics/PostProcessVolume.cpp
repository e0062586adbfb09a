/*
 * Enters each volume in a shared live list on construction and takes it out on destruction,
 * whether or not it is enabled.
 */
#include "platform/graphics/PostProcessVolume.h"

#include "platform/graphics/LiveComponentList.h"

namespace VornEngine {

PostProcessVolume::PostProcessVolume() { LiveComponentList<PostProcessVolume>::Add(this); }

PostProcessVolume::~PostProcessVolume() { LiveComponentList<PostProcessVolume>::Remove(this); }

const std::vector<PostProcessVolume*>& PostProcessVolume::AllVolumes() {
  return LiveComponentList<PostProcessVolume>::Live();
}

}  // namespace VornEngine
