/*
 * Moves the user's brush textures between a brush source and its saved record, for both kinds of
 * identifier. Saving turns the textures into identifiers; loading resolves them and lets the
 * source rebuild its sprites. The two dependency methods report the same textures, one from the
 * record and one from the live object, so they must stay in step with what is saved.
 */
#include <cstdint>
#include <memory>

#include "platform/formats/Guid.h"
#include "serializer/base/PersistentTerrainBrushSource.h"
#include "serializer/base/RecordCopier.h"
#include "serializer/base/RecordCopiers.h"
#include "serializer/base/RecordCopy.h"
#include "terrain/TerrainBrushSource.h"

namespace Arbelt::QvTerrain {
namespace {

// The user textures, as references; a record without them leaves the source's images as they are.
template <class TID>
class TerrainBrushSourceRecordCopier : public QvSL::RecordCopier<QvSL::PersistentTerrainBrushSource<TID>> {
  using Record = QvSL::PersistentTerrainBrushSource<TID>;

 public:
  void ReadFrom(Record& record, const Reflection::Value& object) override {
    record.UserTextures = record.ToID(this->template Cast<TerrainBrushSource>(object).UserTextures());
  }
  void WriteTo(Record& record, const Reflection::Value& object) override {
    // Guards SetUserTextures, which would destroy the current user images even for an empty list.
    if (!record.UserTextures) return;
    TerrainBrushSource& source = this->template Cast<TerrainBrushSource>(object);
    // An identifier that resolves to null yields no brush, since SetUserTextures skips null
    // entries.
    source.SetUserTextures(QvSL::RecordCopy::Collect<std::vector<VornEngine::Texture2D*>>(
        record.template FromID<VornEngine::Texture2D>(record.UserTextures, source.UserTextures())));
  }
  void GetDeps(Record& record, QvSL::GetDepsContext<TID>& context) override {
    this->AddDep(record, record.UserTextures, context);
  }
  // Works from the live object because no identifiers have been written into the record at this
  // point; GetDeps reads the identifiers instead.
  void GetDepsFrom(Record& record, const Reflection::Value& object, QvSL::GetDepsFromContext& context) override {
    this->AddDep(record, this->template Cast<TerrainBrushSource>(object).UserTextures(), context);
  }
};

}  // namespace

void RegisterTerrainBrushSourceRecordCopiers() {
  using QvSL::PersistentTerrainBrushSource;
  // One copier object is registered per identifier type and shared by all records of that type, so
  // the class must hold no state of its own.
  QvSL::RecordCopiers::Register<PersistentTerrainBrushSource<std::int64_t>>(
      std::make_shared<TerrainBrushSourceRecordCopier<std::int64_t>>());
  QvSL::RecordCopiers::Register<PersistentTerrainBrushSource<Formats::Guid>>(
      std::make_shared<TerrainBrushSourceRecordCopier<Formats::Guid>>());
}

}  // namespace Arbelt::QvTerrain
