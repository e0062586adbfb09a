#pragma once
// The editable mesh's copying: its faces, positions and first-channel UVs, as whole arrays, each element converted.
// A face keeps its indexes, submesh, texture group and manual-UV flag; its element and smoothing groups and its unwrap
// settings come back as 0, 0 and none. Before the mesh changes every face's indexes are checked against the
// positions (and the UVs, when there are any): a face past them fails the write with an InvalidDataException naming
// it, and the mesh keeps what it had.

#include "mesh/model/PKMesh.h"
#include "serializer/base/PersistentPKMesh.h"
#include "serializer/base/RecordCopier.h"

namespace Arbelt::QvSL {

template <class TID>
class PKMeshRecordCopier : public RecordCopier<PersistentPKMesh<TID>> {
 public:
  void ReadFrom(PersistentPKMesh<TID>& record, const Reflection::Value& object) override;
  void WriteTo(PersistentPKMesh<TID>& record, const Reflection::Value& object) override;
  // The mesh refers to no other object.
  void GetDeps(PersistentPKMesh<TID>&, GetDepsContext<TID>&) override {}
  void GetDepsFrom(PersistentPKMesh<TID>& record, const Reflection::Value& object, GetDepsFromContext&) override;
};

// Registers the copier of both families (RegisterSerializerTypes does).
void RegisterPKMeshRecordCopiers();

}  // namespace Arbelt::QvSL
