/*
 * Copies an editable mesh into its stored record and back, for records keyed by 64-bit integers or
 * by Guid. Reading takes the vectors through the component's getters and then the faces straight
 * from the package mesh beneath it, so the getters have to run first. Writing converts the whole
 * record into local vectors, checks the face indexes against them, and only then calls the
 * component's setters. RegisterPKMeshRecordCopiers makes one copier for each key type known to
 * RecordCopiers.
 */
#include "serializer/PKMeshRecordCopier.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "serializer/base/RecordCopiers.h"

namespace Arbelt::QvSL {
namespace {

using PlykitIntegration::PKFace;
using PlykitIntegration::PKMesh;

// The members of a face the record keeps, read from the package's face as the component's faces carry them (without
// building their unwrap settings, which the record drops).
template <class TID>
std::shared_ptr<PersistentPKFace<TID>> FaceRecord(const Plykit::Face& face) {
  auto record = std::make_shared<PersistentPKFace<TID>>();
  record->Indexes = face.Indexes();
  record->SubmeshIndex = face.SubmeshIndex();
  record->TextureGroup = face.TextureGroup();
  record->IsManualUV = face.ManualUV();
  return record;
}

template <class TID>
PKFace FaceOf(const PersistentPKFace<TID>& record) {
  PKFace face;
  // A record with no index array leaves the new face's Indexes as constructed.
  if (record.Indexes) face.Indexes = *record.Indexes;
  face.SubmeshIndex = record.SubmeshIndex;
  face.TextureGroup = record.TextureGroup;
  face.IsManualUV = record.IsManualUV;
  return face;
}

// Each vector from its record; a null element is left out, as the wire leaves it out.
template <class V, class R>
std::vector<V> ValuesOf(const std::optional<std::vector<std::shared_ptr<R>>>& records) {
  std::vector<V> values;
  // A missing array and an empty one both give an empty vector.
  if (!records) return values;
  values.reserve(records->size());
  // Leaving an element out moves the later ones down: records a, null, c become a, c, and a face
  // index of 2 then fails CheckIndexes.
  for (const std::shared_ptr<R>& record : *records)
    if (record) values.push_back(record->ToValue());
  return values;
}

template <class R, class V>
std::vector<std::shared_ptr<R>> RecordsOf(const std::vector<V>& values) {
  std::vector<std::shared_ptr<R>> records;
  records.reserve(values.size());
  for (const V& value : values) {
    auto record = std::make_shared<R>();
    record->SetFrom(value);
    records.push_back(std::move(record));
  }
  return records;
}

// Indexes from a file must name vertices the mesh has, else the package mesh would read past its arrays.
void CheckIndexes(const std::vector<PKFace>& faces, std::size_t positions, std::size_t textures) {
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (const int index : faces[f].Indexes) {
      const auto at = static_cast<std::size_t>(index);
      // With 4 positions and no texture coordinates, index 3 passes and 4 throws; with 3 texture
      // coordinates, index 3 throws too. A negative index becomes a huge size in the cast above,
      // and the sign test refuses it.
      if (index >= 0 && at < positions && (textures == 0 || at < textures)) continue;
      throw VornEngine::InvalidDataException(
          "Face " + std::to_string(f) + " of the editable mesh record indexes vertex " + std::to_string(index) +
          ", past its " + std::to_string(positions) + " positions" +
          (textures == 0 ? std::string() : " and " + std::to_string(textures) + " texture coordinates") + ".");
    }
  }
}

}  // namespace

template <class TID>
void PKMeshRecordCopier<TID>::ReadFrom(PersistentPKMesh<TID>& record, const Reflection::Value& object) {
  PKMesh& mesh = this->template Cast<PKMesh>(object);
  // The getters initialise the component, so the package mesh exists after them.
  record.Positions = RecordsOf<PersistentVector3<TID>>(mesh.Positions());
  record.Textures = RecordsOf<PersistentVector2<TID>>(mesh.Textures());
  const Plykit::FaceList& faces = mesh.PlykitMesh()->Mesh().Faces();
  std::vector<std::shared_ptr<PersistentPKFace<TID>>> records;
  records.reserve(faces.size());
  for (const auto& face : faces) records.push_back(FaceRecord<TID>(*face));
  record.Faces = std::move(records);
}

template <class TID>
void PKMeshRecordCopier<TID>::WriteTo(PersistentPKMesh<TID>& record, const Reflection::Value& object) {
  PKMesh& mesh = this->template Cast<PKMesh>(object);
  std::vector<PKFace> faces;
  if (record.Faces) {
    // Null faces are dropped here, so the face number in a CheckIndexes message counts the kept
    // faces: with a null first, the record's second face is named as Face 0.
    faces.reserve(record.Faces->size());
    for (const auto& face : *record.Faces)
      if (face) faces.push_back(FaceOf(*face));
  }
  std::vector<VornEngine::Vector3> positions = ValuesOf<VornEngine::Vector3>(record.Positions);
  std::vector<VornEngine::Vector2> textures = ValuesOf<VornEngine::Vector2>(record.Textures);
  // The sizes are taken from the converted vectors, so this has to come before the moves below
  // empty them.
  CheckIndexes(faces, positions.size(), textures.size());
  mesh.SetPositions(std::move(positions));
  mesh.SetTextures(std::move(textures));
  mesh.SetFaces(std::move(faces));
}

template <class TID>
void PKMeshRecordCopier<TID>::GetDepsFrom(PersistentPKMesh<TID>&, const Reflection::Value& object,
                                          GetDepsFromContext&) {
  // Only the cast to PKMesh is made; nothing is added to the context.
  static_cast<void>(this->template Cast<PKMesh>(object));
}

// The member bodies are in this source file, so each key type needs its instantiation here for
// other files to link.
template class PKMeshRecordCopier<std::int64_t>;
template class PKMeshRecordCopier<Formats::Guid>;

void RegisterPKMeshRecordCopiers() {
  RecordCopiers::Register<PersistentPKMesh<std::int64_t>>(std::make_shared<PKMeshRecordCopier<std::int64_t>>());
  RecordCopiers::Register<PersistentPKMesh<Formats::Guid>>(std::make_shared<PKMeshRecordCopier<Formats::Guid>>());
}

}  // namespace Arbelt::QvSL
