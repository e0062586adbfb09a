/*
 * Turns arbitrary bytes into a check that a record, once read, has a stable encoding. Records uses
 * the first byte to choose an entry from a constant table of function pointers and hands it the
 * remaining bytes. Most entries go through RoundTrip, which uses the type model and the wire
 * format, while one mesh record goes through BlockRoundTrip, which uses the record's own Serialize
 * and Deserialize. Both accept a fixed set of exceptions while reading the input, then write, read
 * and write again, and abort if the two outputs differ. No state is kept between calls, so an
 * input's result does not depend on those run before it.
 */
#include "serializer/fuzz/RecordFuzzEntries.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "project_store/AssetBundleInfo.h"
#include "project_store/AssetBundleItemInfo.h"
#include "project_store/PrefabPart.h"
#include "project_store/Preview.h"
#include "project_store/ProjectInfo.h"
#include "project_store/ProjectItem.h"
#include "serializer/QvSLTypeModel.h"

namespace Arbelt::QvSL::FuzzEntries {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Formats::Guid;
using Id = std::int64_t;

// R is the static type given to the model, so the record is written from the same type that ReadIn
// uses to read it. The pair must agree on it for the bytes to be read back.
template <class R>
Bytes WriteOut(const R& record) {
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  QvSLTypeModel::Write(record, writer);
  return bytes;
}

// The null pointer passed to the model tells it which type to read and supplies no existing record
// to fill. Exceptions are left to the caller, because RoundTrip treats them differently on the
// first and the second read.
template <class R>
std::shared_ptr<R> ReadIn(std::span<const std::uint8_t> bytes) {
  Formats::WireReader reader(bytes);
  return QvSLTypeModel::Read(std::shared_ptr<R>(), reader);
}

template <class R>
void RoundTrip(std::span<const std::uint8_t> bytes) {
  std::shared_ptr<R> record;
  // The handlers cover just this first read, where the bytes are arbitrary and a refusal is a
  // normal result. An exception of another type is not caught and ends the run as a failure.
  try {
    record = ReadIn<R>(bytes);
  } catch (const VornEngine::InvalidDataException&) {
    return;  // damaged bytes
  } catch (const VornEngine::InvalidOperationException&) {
    return;  // a contract without its kind
  } catch (const VornEngine::InvalidCastException&) {
    return;  // a field holding a record of another type
  } catch (const VornEngine::NotSupportedException&) {
    return;  // a record without a stored layout yet
  }
  // What was read must write, and read back to the same bytes.
  const Bytes written = WriteOut(*record);
  // Compares the two outputs and not the input, because wire bytes can hold the same record in
  // more than one form: a varint may be longer than needed, or fields may come in another order.
  // The first write settles the form and the second must repeat it. An exception from either write
  // or from this second read is uncaught, so output that cannot be read back is a failure as well.
  if (written != WriteOut(*ReadIn<R>(written))) std::abort();
}

// A record's own binary block: what reads writes, and reads back to the same bytes.
template <class R>
void BlockRoundTrip(std::span<const std::uint8_t> bytes) {
  // Used for both records, so the two blocks are produced in the same way and can be compared byte
  // for byte.
  auto write = [](R& record) {
    Bytes block;
    Formats::BinaryWriter writer(block);
    record.Serialize(writer);
    return block;
  };
  // Unlike ReadIn, which gets a new record from the model, Deserialize fills an existing one, so R
  // must be default constructible. A failed read may leave it partly filled, and it is dropped by
  // the returns below.
  R record;
  try {
    // The reader gets the whole input after the type byte, with no tag or length in front, because
    // the block is the record's own format. The two exceptions handled below are therefore the
    // ones for a bad count and an early end.
    Formats::BinaryReader reader(bytes);
    record.Deserialize(reader);
  } catch (const VornEngine::InvalidDataException&) {
    return;  // a count the bytes cannot hold
  } catch (const VornEngine::EndOfStreamException&) {
    return;  // a truncated block
  }
  const Bytes block = write(record);
  // A second, fresh record makes sure that the values compared came through the block. Reading
  // into the first one again could hide a field that Serialize leaves out, since its old value
  // would still be there.
  R again;
  Formats::BinaryReader reader(block);
  // Outside the try block on purpose: this block was written by the record itself, so an exception
  // here means that Serialize produced something Deserialize refuses.
  again.Deserialize(reader);
  if (write(again) != block) std::abort();
}

using Entry = void (*)(std::span<const std::uint8_t>);

// The record types with a stored layout, as the model's callers enter them (chain roots). New entries go at the end,
// so the first byte of every saved input keeps picking its type.
constexpr std::array<Entry, RecordEntryCount> ENTRIES = {
    &RoundTrip<IntArray>,
    &RoundTrip<PersistentObject<Guid>>,
    &RoundTrip<PersistentObject<Id>>,
    &RoundTrip<PersistentVornEventBase<Guid>>,
    &RoundTrip<PersistentVornEventBase<Id>>,
    &RoundTrip<PersistentPersistentCall<Guid>>,
    &RoundTrip<PersistentPersistentCall<Id>>,
    &RoundTrip<PersistentBlendShapeFrame<Guid>>,
    &RoundTrip<PersistentBlendShapeFrame<Id>>,
    &RoundTrip<PersistentDescriptor<Guid>>,
    &RoundTrip<PersistentDescriptor<Id>>,
    &RoundTrip<PersistentVector3<Guid>>,
    &RoundTrip<PersistentVector4<Id>>,
    &RoundTrip<PersistentColor<Guid>>,
    &RoundTrip<PrimitiveContract<>>,
    &RoundTrip<List<bool>>,
    &RoundTrip<List<char16_t>>,
    &RoundTrip<List<std::uint8_t>>,
    &RoundTrip<List<std::int16_t>>,
    &RoundTrip<List<std::int64_t>>,
    &RoundTrip<List<std::uint64_t>>,
    &RoundTrip<List<std::string>>,
    &RoundTrip<List<float>>,
    &RoundTrip<List<Formats::Decimal>>,
    &RoundTrip<List<Guid>>,
    &RoundTrip<List<Formats::DateTime>>,
    &RoundTrip<ProjectItem>,
    &RoundTrip<ProjectInfo>,
    &RoundTrip<AssetBundleInfo>,
    &RoundTrip<PrefabPart>,
    &RoundTrip<Preview<>>,
    &RoundTrip<Preview<Guid>>,
    &RoundTrip<Preview<Id>>,
    &RoundTrip<AssetBundleItemInfo>,
    &RoundTrip<PersistentArgumentCache<Guid>>,
    &RoundTrip<PersistentPKFace<Id>>,
    &RoundTrip<PersistentVector2<Guid>>,
    &RoundTrip<PersistentPKAutoUnwrapSettings<Guid>>,
    &RoundTrip<PersistentPKAutoUnwrapSettings<Id>>,
    &RoundTrip<PersistentColor32<Id>>,
    &RoundTrip<PersistentMatrix4x4<Guid>>,
    &RoundTrip<PersistentBoneWeight<Id>>,
    &RoundTrip<PersistentBounds<Guid>>,
    &RoundTrip<PersistentBounds<Id>>,
    &RoundTrip<PersistentLayerMask<Id>>,
    &RoundTrip<PersistentQuaternion<Guid>>,
    &RoundTrip<PersistentRect<Id>>,
    &RoundTrip<PersistentKeyframe<Id>>,
    &RoundTrip<PersistentAnimationCurve<Guid>>,
    &RoundTrip<PersistentAnimationCurve<Id>>,
    &RoundTrip<PersistentGradient<Guid>>,
    &RoundTrip<PersistentGradientColorKey<Id>>,
    &RoundTrip<PersistentColorBlock<Guid>>,
    &RoundTrip<PersistentAnimationTriggers<Id>>,
    &RoundTrip<PersistentVertexGradient<Id>>,
    &RoundTrip<PersistentTreeInstance<Guid>>,
    &RoundTrip<PersistentTreeInstance<Id>>,
    &RoundTrip<PersistentRectOffset<Guid>>,
    &RoundTrip<PersistentNavigation<Id>>,
    &RoundTrip<PersistentNavigation<Guid>>,
    &RoundTrip<PersistentSpriteState<Id>>,
    &RoundTrip<PersistentDropdownNestedOptionData<Guid>>,
    &RoundTrip<PersistentDetailPrototype<Id>>,
    &RoundTrip<PersistentTreePrototype<Guid>>,
    &RoundTrip<PersistentTreePrototype<Id>>,
    &RoundTrip<PersistentComponent<Guid>>,
    &RoundTrip<PersistentComponent<Id>>,
    &RoundTrip<PersistentTransform<Guid>>,
    &RoundTrip<PersistentTransform<Id>>,
    &RoundTrip<PersistentCollider<Guid>>,
    &RoundTrip<PersistentCollider<Id>>,
    &RoundTrip<PersistentRenderer<Guid>>,
    &RoundTrip<PersistentRenderer<Id>>,
    &RoundTrip<PersistentHumanBone<Guid>>,
    &RoundTrip<PersistentHumanBone<Id>>,
    &RoundTrip<PersistentHumanLimit<Guid>>,
    &RoundTrip<PersistentSkeletonBone<Id>>,
    &RoundTrip<PersistentHumanDescription<Guid>>,
    &RoundTrip<PersistentHumanDescription<Id>>,
    &RoundTrip<PersistentMesh<Guid>>,
    &RoundTrip<PersistentMaterial<Id>>,
    &RoundTrip<PersistentTexture<Guid>>,
    &RoundTrip<PersistentSprite<Guid>>,
    &RoundTrip<PersistentSprite<Id>>,
    &RoundTrip<PersistentAudioClip<Id>>,
    &RoundTrip<PersistentAvatar<Guid>>,
    &RoundTrip<PersistentBehaviour<Guid>>,
    &RoundTrip<PersistentBehaviour<Id>>,
    &RoundTrip<PersistentCamera<Id>>,
    &RoundTrip<PersistentLight<Guid>>,
    &RoundTrip<PersistentAnimator<Id>>,
    &RoundTrip<PersistentCanvas<Id>>,
    &RoundTrip<PersistentAudioSource<Guid>>,
    &BlockRoundTrip<PersistentMesh<Id>>,
    &RoundTrip<PersistentRuntimeTemplate<Id>>,
    &RoundTrip<PersistentRuntimeScene<Guid>>,
    &RoundTrip<PersistentRuntimeAnimationClip<Id>>,
    &RoundTrip<PersistentRuntimeAnimationProperty<Guid>>,
    &RoundTrip<PersistentTerrainData<Guid>>,
    &RoundTrip<PersistentVesk_Asset<Id>>,
    &RoundTrip<PersistentScriptBehaviour<Id>>,
    &RoundTrip<PersistentScriptBehaviour<Guid>>,
    &RoundTrip<PersistentPKMesh<Id>>,
    &RoundTrip<PersistentExposeToEditor<Guid>>,
    &RoundTrip<PersistentUIBehaviour<Guid>>,
    &RoundTrip<PersistentUIBehaviour<Id>>,
    &RoundTrip<PersistentRectTransform<Id>>,
    &RoundTrip<PersistentGraphic<Id>>,
    &RoundTrip<PersistentGraphic<Guid>>,
    &RoundTrip<PersistentVesk_Text<Id>>,
    &RoundTrip<PersistentVesk_Text<Guid>>,
    &RoundTrip<PersistentSelectable<Id>>,
    &RoundTrip<PersistentSelectable<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedMinMaxCurve<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedMinMaxCurve<Id>>,
    &RoundTrip<PersistentParticleSystemNestedMinMaxGradient<Id>>,
    &RoundTrip<PersistentParticleSystemNestedBurst<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedCollisionModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedCollisionModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedColorBySpeedModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedColorOverLifetimeModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedCustomDataModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedCustomDataModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedEmissionModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedEmissionModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedExternalForcesModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedForceOverLifetimeModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedInheritVelocityModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedLightsModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedLightsModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedLimitVelocityOverLifetimeModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedMainModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedMainModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedNoiseModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedRotationBySpeedModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedRotationOverLifetimeModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedShapeModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedShapeModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedSizeBySpeedModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedSizeOverLifetimeModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedSubEmittersModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedSubEmittersModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedTrailModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedTriggerModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedTriggerModule<Guid>>,
    &RoundTrip<PersistentParticleSystemNestedVelocityOverLifetimeModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedTextureSheetAnimationModule<Id>>,
    &RoundTrip<PersistentParticleSystemNestedTextureSheetAnimationModule<Guid>>,
    &RoundTrip<PersistentParticleSystem<Id>>,
    &RoundTrip<PersistentParticleSystem<Guid>>,
};

}  // namespace

void Records(std::span<const std::uint8_t> bytes) {
  // Without a first byte there is no type to pick, and bytes[0] would read past the end. A single
  // byte is enough, as subspan(1) is then an empty span and the entry reads an empty record.
  if (bytes.empty()) return;
  // With 150 entries, bytes 1 and 151 both pick entry 1, and 255 picks entry 105. The remainder of
  // a byte at or above the count changes when an entry is added: 150 picks entry 0 now and would
  // pick the new entry at a count of 151. The table's size comes from RecordEntryCount, so both
  // must grow together, since missing initialisers would leave null pointers to call. One byte can
  // reach at most 256 entries.
  ENTRIES[bytes[0] % ENTRIES.size()](bytes.subspan(1));
}

}  // namespace Arbelt::QvSL::FuzzEntries
