/*
 * Carries a TerrainToolState to and from its stored record, for integer and GUID identifiers
 * alike. ReadFrom fills the record, WriteTo restores the state, and the two dependency methods
 * report the mask from the record or from the live object.
 */
#include <cstdint>
#include <memory>

#include "platform/formats/Guid.h"
#include "platform/graphics/Texture2D.h"
#include "serializer/base/PersistentTerrainToolState.h"
#include "serializer/base/RecordCopier.h"
#include "serializer/base/RecordCopiers.h"
#include "terrain/TerrainToolState.h"

namespace Arbelt::QvTerrain {
namespace {

// The five floats and both arrays as they are; the mask by reference, the store saving the texture on its own.
template <class TID>
class TerrainToolStateRecordCopier : public QvSL::RecordCopier<QvSL::PersistentTerrainToolState<TID>> {
  using Record = QvSL::PersistentTerrainToolState<TID>;

 public:
  void ReadFrom(Record& record, const Reflection::Value& object) override {
    // The base class depends on TID, so the call needs this-> and the template keyword to compile.
    TerrainToolState& state = this->template Cast<TerrainToolState>(object);
    record.Height = state.Height;
    record.ZSize = state.ZSize;
    record.XSize = state.XSize;
    record.ZSpacing = state.ZSpacing;
    record.XSpacing = state.XSpacing;
    record.Grid = state.Grid;
    record.HeightMap = state.HeightMap;
    record.CutoutTexture = record.ToID(state.CutoutTexture());
  }
  void WriteTo(Record& record, const Reflection::Value& object) override {
    TerrainToolState& state = this->template Cast<TerrainToolState>(object);
    state.Height = record.Height;
    state.ZSize = record.ZSize;
    state.XSize = record.XSize;
    state.ZSpacing = record.ZSpacing;
    state.XSpacing = record.XSpacing;
    state.Grid = record.Grid;
    // Assigned without the test that TerrainToolState::Load makes, so here the record's height map
    // always replaces the current one.
    state.HeightMap = record.HeightMap;
    // SetCutoutTexture takes ownership and destroys the mask it replaces; if the lookup returns
    // the mask already held, it changes nothing.
    state.SetCutoutTexture(record.template FromID<VornEngine::Texture2D>(record.CutoutTexture, state.CutoutTexture()));
  }
  void GetDeps(Record& record, QvSL::GetDepsContext<TID>& context) override {
    // Here only the stored identifier is at hand, while GetDepsFrom passes the texture itself.
    this->AddDep(record, record.CutoutTexture, context);
  }
  void GetDepsFrom(Record& record, const Reflection::Value& object, QvSL::GetDepsFromContext& context) override {
    this->AddDep(record, this->template Cast<TerrainToolState>(object).CutoutTexture(), context);
  }
};

}  // namespace

void RegisterTerrainToolStateRecordCopiers() {
  using QvSL::PersistentTerrainToolState;
  // Each identifier type makes a record type of its own, so each needs its own registration.
  QvSL::RecordCopiers::Register<PersistentTerrainToolState<std::int64_t>>(
      std::make_shared<TerrainToolStateRecordCopier<std::int64_t>>());
  QvSL::RecordCopiers::Register<PersistentTerrainToolState<Formats::Guid>>(
      std::make_shared<TerrainToolStateRecordCopier<Formats::Guid>>());
}

}  // namespace Arbelt::QvTerrain
