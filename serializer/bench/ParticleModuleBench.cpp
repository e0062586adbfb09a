// 10,000 particle module records, emission and collision in turn, every field set (bursts, planes, every curve with
// keys), written by the model's routines and read back from none, against libprotobuf's DynamicMessage over
// descriptors built for the same records (proto2, unpacked repeated fields). Module records have no subtype chain,
// so both write the same bytes, which the run checks; records per second.

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Keyframe.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/bench/DescriptorFields.h"

namespace {

using Id = std::int64_t;
using Arbelt::QvSL::QvSLTypeModel;
using Emission = Arbelt::QvSL::PersistentParticleSystemNestedEmissionModule<Id>;
using Collision = Arbelt::QvSL::PersistentParticleSystemNestedCollisionModule<Id>;
using Curve = Arbelt::QvSL::PersistentParticleSystemNestedMinMaxCurve<Id>;
namespace pb = google::protobuf;

// One pair is an emission and a collision record, so 5,000 pairs are the 10,000 records that Count
// reports.
constexpr int PAIRS = 5'000;

// Three keys at times 1, 2 and 3 with the value scale * time: a scale of 2 gives 2, 4 and 6.
// Counting from 1 keeps the times away from 0, the default of a float field.
std::shared_ptr<Arbelt::QvSL::PersistentAnimationCurve<Id>> AnimationCurve(float scale) {
  auto curve = std::make_shared<Arbelt::QvSL::PersistentAnimationCurve<Id>>();
  std::vector<VornEngine::Keyframe> keys;
  for (int i = 1; i <= 3; ++i) {
    const float t = static_cast<float>(i);
    keys.push_back(VornEngine::Keyframe{t, scale * t, 0.5f, 0.25f, 0.125f, 0.75f, VornEngine::WeightedMode::Both});
  }
  curve->keys = keys;
  curve->preWrapMode = 2;
  curve->postWrapMode = 4;
  return curve;
}

// Holds three animation curves of three keys each, so one call makes nine keyframes. A scale of 10
// gives constants 11, 9 and 10, and curves scaled by 10, -10 and 20; the negative one puts
// negative floats into the bytes.
std::shared_ptr<Curve> MinMaxCurve(float scale) {
  auto curve = std::make_shared<Curve>();
  curve->mode = 2;
  curve->curveMultiplier = scale;
  curve->curveMax = AnimationCurve(scale);
  curve->curveMin = AnimationCurve(-scale);
  curve->constantMax = scale + 1;
  curve->constantMin = scale - 1;
  curve->constant = scale;
  curve->curve = AnimationCurve(scale * 2);
  return curve;
}

// Two bursts with a curve each and two rate curves make 4 * 3 = 12 animation curves and 36
// keyframes a record, so the cost is mostly nested messages.
std::shared_ptr<Emission> EmissionRecord(int i) {
  auto emission = std::make_shared<Emission>();
  // The burst list is optional and has to exist before the push_back below.
  emission->m_bursts.emplace();
  for (int b = 0; b < 2; ++b) {
    auto burst = std::make_shared<Arbelt::QvSL::PersistentParticleSystemNestedBurst<Id>>();
    burst->time = 0.5f + static_cast<float>(b);
    // A new curve for each burst, so the records share no objects and reading them back has as
    // many to allocate.
    burst->count = MinMaxCurve(10);
    burst->minCount = 5;
    burst->maxCount = 20;
    burst->cycleCount = 3;
    burst->repeatInterval = 0.25f;
    burst->probability = 0.75f;
    emission->m_bursts->push_back(burst);
  }
  emission->enabled = true;
  // The one part that depends on i: the scale runs from 1 to 50 and starts over, so record 120
  // gets 21.
  emission->rateOverTime = MinMaxCurve(static_cast<float>(1 + i % 50));
  emission->rateOverTimeMultiplier = 10;
  emission->rateOverDistance = MinMaxCurve(2);
  emission->rateOverDistanceMultiplier = 2;
  // Set by hand to the number of bursts added above; nothing derives it.
  emission->burstCount = 2;
  return emission;
}

// Three curves, 27 keyframes, and the widest mix of scalar kinds among the records here: ids,
// flags, ints and floats.
std::shared_ptr<Collision> CollisionRecord(int i) {
  auto collision = std::make_shared<Collision>();
  // The first id runs from 1 to 100, one varint byte, while 200 and 301 take two; record 250 gets
  // 51.
  collision->m_planes = std::vector<Id>{1 + i % 100, 200, 301};
  collision->enabled = true;
  collision->type = 1;
  collision->mode = 1;
  collision->dampen = MinMaxCurve(0.5f);
  collision->dampenMultiplier = 0.5f;
  collision->bounce = MinMaxCurve(1);
  collision->bounceMultiplier = 1.5f;
  collision->lifetimeLoss = MinMaxCurve(0.25f);
  collision->lifetimeLossMultiplier = 0.25f;
  collision->minKillSpeed = 0.1f;
  collision->maxKillSpeed = 1000;
  collision->collidesWith = std::make_shared<Arbelt::QvSL::PersistentLayerMask<Id>>();
  // As an int32 field -1 is sign-extended and takes ten bytes, so the longest varint is covered
  // too.
  collision->collidesWith->value = -1;
  collision->enableDynamicColliders = true;
  collision->maxCollisionShapes = 256;
  collision->quality = 2;
  collision->voxelSize = 0.5f;
  collision->radiusScale = 1;
  collision->sendCollisionMessages = true;
  collision->colliderForce = 3;
  collision->multiplyColliderForceByCollisionAngle = true;
  collision->multiplyColliderForceByParticleSpeed = true;
  collision->multiplyColliderForceByParticleSize = true;
  return collision;
}

// Two lists with the same index for both halves of a pair; WriteAll interleaves them.
struct Source {
  Source() {
    for (int i = 0; i < PAIRS; ++i) {
      emissions.push_back(EmissionRecord(i));
      collisions.push_back(CollisionRecord(i));
    }
  }
  std::vector<std::shared_ptr<Emission>> emissions;
  std::vector<std::shared_ptr<Collision>> collisions;
};

// Built on the first call, so the cost falls before a timed loop, and constant afterwards, so the
// benchmarks can share it.
const Source& TheSource() {
  static const Source source;
  return source;
}

// The records one after another, emission then collision, and where each ends.
struct Written {
  std::vector<std::uint8_t> bytes;
  // Exclusive end offsets. Record k starts at ends[k - 1], or at 0 for the first; an even k is an
  // emission, an odd one a collision. Records of 700 and 400 bytes would give 700 and 1100.
  std::vector<std::size_t> ends;
};

// The records are top-level messages with no length in front, so the end offsets are what
// separates them when they are read. Clearing first keeps the capacity, and a second call on the
// same Written reuses it.
void WriteAll(const Source& source, Written& out) {
  out.bytes.clear();
  out.ends.clear();
  for (int i = 0; i < PAIRS; ++i) {
    // The writer appends to what the vector holds, so a new one per record continues where the
    // last ended.
    Formats::WireWriter emissionWriter(out.bytes);
    QvSLTypeModel::Write(*source.emissions[i], emissionWriter);
    out.ends.push_back(out.bytes.size());
    Formats::WireWriter collisionWriter(out.bytes);
    QvSLTypeModel::Write(*source.collisions[i], collisionWriter);
    out.ends.push_back(out.bytes.size());
  }
}

// ---- The anchor's descriptors: the same records, proto2, ids as int64, 16-bit counts as int32 ----

using BenchAnchors::AddField;

// Describes the two module records and what they contain. The field numbers and types must be
// those the model writes; the comparison in Runs stops the run if the bytes differ.
struct Anchor {
  Anchor() {
    using F = pb::FieldDescriptorProto;
    pb::FileDescriptorProto file;
    file.set_name("particles.proto");
    file.set_package("bench");
    file.set_syntax("proto2");
    pb::DescriptorProto& key = *file.add_message_type();
    key.set_name("Keyframe");
    AddField(key, "time", 1, F::TYPE_FLOAT);
    AddField(key, "value", 2, F::TYPE_FLOAT);
    const char* tangents[] = {"inTangent", "outTangent", "inWeight", "outWeight"};
    // Four consecutive numbers: inTangent 258, outTangent 259, inWeight 260, outWeight 261, with
    // weightedMode following at 262.
    for (int i = 0; i < 4; ++i) AddField(key, tangents[i], 258 + i, F::TYPE_FLOAT);
    AddField(key, "weightedMode", 262, F::TYPE_INT32);
    pb::DescriptorProto& animation = *file.add_message_type();
    animation.set_name("AnimationCurve");
    // The leading dot makes the type name fully qualified, so it is found from the package root;
    // names are resolved in BuildFile.
    AddField(animation, "keys", 1, F::TYPE_MESSAGE, ".bench.Keyframe", true);
    AddField(animation, "preWrapMode", 257, F::TYPE_INT32);
    AddField(animation, "postWrapMode", 258, F::TYPE_INT32);
    pb::DescriptorProto& curve = *file.add_message_type();
    curve.set_name("MinMaxCurve");
    AddField(curve, "mode", 257, F::TYPE_INT32);
    AddField(curve, "curveMultiplier", 258, F::TYPE_FLOAT);
    AddField(curve, "curveMax", 259, F::TYPE_MESSAGE, ".bench.AnimationCurve");
    AddField(curve, "curveMin", 260, F::TYPE_MESSAGE, ".bench.AnimationCurve");
    AddField(curve, "constantMax", 261, F::TYPE_FLOAT);
    AddField(curve, "constantMin", 262, F::TYPE_FLOAT);
    AddField(curve, "constant", 263, F::TYPE_FLOAT);
    AddField(curve, "curve", 264, F::TYPE_MESSAGE, ".bench.AnimationCurve");
    pb::DescriptorProto& burst = *file.add_message_type();
    burst.set_name("Burst");
    AddField(burst, "time", 256, F::TYPE_FLOAT);
    AddField(burst, "count", 257, F::TYPE_MESSAGE, ".bench.MinMaxCurve");
    AddField(burst, "minCount", 258, F::TYPE_INT32);
    AddField(burst, "maxCount", 259, F::TYPE_INT32);
    AddField(burst, "cycleCount", 260, F::TYPE_INT32);
    AddField(burst, "repeatInterval", 261, F::TYPE_FLOAT);
    AddField(burst, "probability", 262, F::TYPE_FLOAT);
    pb::DescriptorProto& mask = *file.add_message_type();
    mask.set_name("LayerMask");
    AddField(mask, "value", 256, F::TYPE_INT32);
    pb::DescriptorProto& emission = *file.add_message_type();
    emission.set_name("Emission");
    AddField(emission, "m_bursts", 1, F::TYPE_MESSAGE, ".bench.Burst", true);
    AddField(emission, "enabled", 256, F::TYPE_BOOL);
    AddField(emission, "rateOverTime", 257, F::TYPE_MESSAGE, ".bench.MinMaxCurve");
    AddField(emission, "rateOverTimeMultiplier", 258, F::TYPE_FLOAT);
    AddField(emission, "rateOverDistance", 259, F::TYPE_MESSAGE, ".bench.MinMaxCurve");
    AddField(emission, "rateOverDistanceMultiplier", 260, F::TYPE_FLOAT);
    AddField(emission, "burstCount", 261, F::TYPE_INT32);
    pb::DescriptorProto& collision = *file.add_message_type();
    collision.set_name("Collision");
    AddField(collision, "m_planes", 1, F::TYPE_INT64, nullptr, true);
    AddField(collision, "enabled", 256, F::TYPE_BOOL);
    AddField(collision, "type", 257, F::TYPE_INT32);
    AddField(collision, "mode", 258, F::TYPE_INT32);
    // The gaps between these numbers, 260, 262 and 264, are the multipliers in the next table.
    const std::pair<const char*, int> curves[] = {{"dampen", 259}, {"bounce", 261}, {"lifetimeLoss", 263}};
    for (const auto& [name, number] : curves) AddField(collision, name, number, F::TYPE_MESSAGE, ".bench.MinMaxCurve");
    // The order in which fields are added does not matter for the bytes, since libprotobuf writes
    // them by number; this allows grouping by type.
    const std::pair<const char*, int> floats[] = {
        {"dampenMultiplier", 260}, {"bounceMultiplier", 262}, {"lifetimeLossMultiplier", 264},
        {"minKillSpeed", 265},     {"maxKillSpeed", 266},     {"voxelSize", 271},
        {"radiusScale", 272},      {"colliderForce", 274}};
    for (const auto& [name, number] : floats) AddField(collision, name, number, F::TYPE_FLOAT);
    AddField(collision, "collidesWith", 267, F::TYPE_MESSAGE, ".bench.LayerMask");
    const std::pair<const char*, int> ints[] = {{"maxCollisionShapes", 269}, {"quality", 270}};
    for (const auto& [name, number] : ints) AddField(collision, name, number, F::TYPE_INT32);
    const std::pair<const char*, int> flags[] = {{"enableDynamicColliders", 268},
                                                 {"sendCollisionMessages", 273},
                                                 {"multiplyColliderForceByCollisionAngle", 275},
                                                 {"multiplyColliderForceByParticleSpeed", 276},
                                                 {"multiplyColliderForceByParticleSize", 277}};
    for (const auto& [name, number] : flags) AddField(collision, name, number, F::TYPE_BOOL);
    // A null result means the pool rejected the file; going on would look up missing types.
    if (!pool.BuildFile(file)) std::abort();
    // The position is the parity of the record's index: 0 for emission, 1 for collision, matching
    // the order in WriteAll.
    prototypes[0] = factory.GetPrototype(pool.FindMessageTypeByName("bench.Emission"));
    prototypes[1] = factory.GetPrototype(pool.FindMessageTypeByName("bench.Collision"));
  }

  // Declared before the factory, so it is destroyed after it.
  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
  const pb::Message* prototypes[2] = {nullptr, nullptr};
};

// The bytes the model writes, and the anchor's messages parsed from them, which serialize to the same bytes.
struct Runs {
  Runs() {
    // Fills bytes and offsets first, as the loop below cuts its slices from them.
    WriteAll(TheSource(), source);
    std::size_t start = 0;
    std::string again;
    for (std::size_t i = 0; i < source.ends.size(); ++i) {
      messages.emplace_back(anchor.prototypes[i % 2]->New());
      const int size = static_cast<int>(source.ends[i] - start);
      if (!messages.back()->ParseFromArray(source.bytes.data() + start, size)) std::abort();
      // Appends each message again, so that the whole run can be compared at once below.
      messages.back()->AppendToString(&again);
      start = source.ends[i];
    }
    // The size is tested first, because memcmp reads that many bytes from both buffers.
    if (again.size() != source.bytes.size() || std::memcmp(again.data(), source.bytes.data(), again.size()) != 0)
      std::abort();
  }
  // Declared before messages, hence destroyed after them: a dynamic message needs the factory that
  // made its type until it is gone.
  Anchor anchor;
  Written source;
  std::vector<std::unique_ptr<pb::Message>> messages;
};

// The first caller pays for writing, parsing and checking, before its timed loop; the other
// benchmarks reuse the result.
const Runs& TheRuns() {
  static const Runs runs;
  return runs;
}

// One iteration handles 10,000 records, so 50 iterations in one second are shown as 500,000
// records/s.
void Count(benchmark::State& state) {
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(2 * PAIRS), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ParticleModulesWrite(benchmark::State& state) {
  const Runs& runs = TheRuns();
  Written out;
  // Avoids growing the byte buffer in the loop; the list of ends grows in the first iteration and
  // keeps its capacity.
  out.bytes.reserve(runs.source.bytes.size());
  for (auto _ : state) {
    WriteAll(TheSource(), out);
    benchmark::DoNotOptimize(out.bytes.data());
  }
  // Checks the last iteration against the reference bytes, outside the timing.
  if (out.bytes != runs.source.bytes) std::abort();
  Count(state);
}

// The messages are in the order of the records, so this produces the same stream as WriteAll. The
// string grows in the first iteration and is reused.
void BM_ParticleModulesWriteDynamicMessage(benchmark::State& state) {
  const Runs& runs = TheRuns();
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (const auto& message : runs.messages) message->AppendToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  Count(state);
}

void BM_ParticleModulesRead(benchmark::State& state) {
  const Runs& runs = TheRuns();
  for (auto _ : state) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < runs.source.ends.size(); ++i) {
      // Bounded to one record's slice; without the bound the reader would run on into the next
      // record, as nothing in the bytes marks the end.
      Formats::WireReader reader(
          std::span<const std::uint8_t>(runs.source.bytes.data() + start, runs.source.ends[i] - start));
      // The kind is known from the parity and not stored in the bytes. The record returned is
      // freed within the statement, so that is timed as well.
      if (i % 2 == 0) {
        benchmark::DoNotOptimize(QvSLTypeModel::Read(std::shared_ptr<Emission>(), reader));
      } else {
        benchmark::DoNotOptimize(QvSLTypeModel::Read(std::shared_ptr<Collision>(), reader));
      }
      start = runs.source.ends[i];
    }
  }
  Count(state);
}

void BM_ParticleModulesReadDynamicMessage(benchmark::State& state) {
  const Runs& runs = TheRuns();
  for (auto _ : state) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < runs.source.ends.size(); ++i) {
      // Created from the prototype of the same parity and freed at the end of the step, as the
      // model's records are.
      std::unique_ptr<pb::Message> message(runs.anchor.prototypes[i % 2]->New());
      if (!message->ParseFromArray(runs.source.bytes.data() + start, static_cast<int>(runs.source.ends[i] - start)))
        std::abort();
      benchmark::DoNotOptimize(message.get());
      start = runs.source.ends[i];
    }
  }
  Count(state);
}

// The model and its anchor are registered next to each other, for the write and then for the read.
BENCHMARK(BM_ParticleModulesWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticleModulesWriteDynamicMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticleModulesRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticleModulesReadDynamicMessage)->Unit(benchmark::kMillisecond);

}  // namespace
