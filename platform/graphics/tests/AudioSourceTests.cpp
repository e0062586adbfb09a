// Sound sources and reverb zones: their distances, copies, and their names in the type table.

#include <gtest/gtest.h>

#include <limits>
#include <typeindex>

#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/AudioClip.h"
#include "platform/graphics/AudioReverbZone.h"
#include "platform/graphics/AudioSource.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

// Checks the stored settings of sound components; nothing is played. One template runs the same
// distance, copy and type table checks on sources and reverb zones, with the caller giving the
// defaults and the full name. The other tests cover what only a source has here: a limited volume
// and a reference to a clip.
class AudioSourceTest : public Tavrin::Testing::EngineTest {};

template <class T>
void ExpectDistancesCopied(float defaultMin, float defaultMax, const char* fullName) {
  T* original = SceneObject::Create("Sound")->AddComponent<T>();
  EXPECT_EQ(original->MinDistance(), defaultMin) << fullName;
  EXPECT_EQ(original->MaxDistance(), defaultMax) << fullName;
  // The new values differ from the defaults of both types (1 and 500, 10 and 15), so a copy that
  // was merely freshly made would fail.
  original->SetMinDistance(2.5f);
  original->SetMaxDistance(-3);  // stored as given: the editor decides what it allows
  original->SetEnabled(false);

  // Instantiating a component hands back the matching component of the clone.
  T* copy = Object::Instantiate(original);
  EXPECT_EQ(copy->MinDistance(), 2.5f) << fullName;
  EXPECT_EQ(copy->MaxDistance(), -3) << fullName;
  EXPECT_FALSE(copy->Enabled()) << fullName;

  const EngineTypeInfo* info = EngineTypeTable::FindByFullName(fullName);
  ASSERT_NE(info, nullptr) << fullName;
  // Looking up by name and by C++ type must give the same entry, not just an equal one.
  EXPECT_EQ(EngineTypeTable::Find(typeid(T)), info) << fullName;
}

TEST_F(AudioSourceTest, DistancesHaveTheirDefaultsAndSurviveInstantiate) {
  ExpectDistancesCopied<AudioSource>(1, 500, "VornEngine.AudioSource");
  ExpectDistancesCopied<AudioReverbZone>(10, 15, "VornEngine.AudioReverbZone");
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroToOneAndIgnoresNaN) {
  auto* source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
  EXPECT_EQ(source->Volume(), 1);
  EXPECT_FALSE(source->Loop());
  EXPECT_TRUE(source->PlayOnAwake());
  EXPECT_EQ(source->Clip(), nullptr);
  source->SetVolume(0.25f);
  EXPECT_EQ(source->Volume(), 0.25f);
  // NaN compares false with both limits, so it needs its own rule: the last good value, 0.25,
  // stays. Infinities are clamped like other numbers.
  source->SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(source->Volume(), 0.25f);
  source->SetVolume(3);
  EXPECT_EQ(source->Volume(), 1);
  source->SetVolume(-std::numeric_limits<float>::infinity());
  EXPECT_EQ(source->Volume(), 0);
}

TEST_F(AudioSourceTest, ClipIsKeptAndCopiedUntilItIsDestroyed) {
  auto* source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
  AudioClip* clip = AudioClip::Create("Beep", 10, 1, 44100, false);
  source->SetClip(clip);
  // The clone refers to the same clip; the sound itself is not duplicated.
  EXPECT_EQ(Object::Instantiate(source)->Clip(), clip);
  Object::DestroyImmediate(clip);
  // The source is never told of the destruction, yet reads null instead of a dangling pointer.
  EXPECT_EQ(source->Clip(), nullptr);
}

}  // namespace
