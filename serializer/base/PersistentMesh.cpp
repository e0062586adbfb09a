// The hand-written steps of the mesh record: the per-vertex channels, one index list and topology per submesh and
// the blend shapes frame by frame, and the same content as a binary block. Counts and indices from a file are
// checked against each other before the mesh is changed: a mismatch fails the write into that mesh alone.
#include "serializer/base/PersistentMesh.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/MeshTopology.h"
#include "serializer/base/BinaryReaderWriterExtensions.h"

namespace Arbelt::QvSL {
namespace {

using VornEngine::Mesh;
using VornEngine::MeshTopology;
using Ext = BinaryReaderWriterExtensions;

// The most vertices a mesh under 16-bit indices holds.
constexpr std::size_t kUInt16Vertices = 65536;

// The first literal is turned into a std::string so that the rest can be joined with plus signs;
// two character pointers could not be added.
[[noreturn]] void Refuse(const char* member, const std::string& what) {
  throw VornEngine::InvalidDataException(std::string("The mesh record's ") + member + " " + what + ".");
}

// Copies a live channel into the record. An empty channel becomes a present, empty list and not an
// absent one.
template <class T>
std::optional<std::vector<T>> Kept(const std::vector<T>& values) {
  return values;
}

// The reverse of Kept: an absent list becomes an empty one, so the setters are called either way
// and absent and empty channels are written alike.
template <class T>
std::vector<T> Taken(const std::optional<std::vector<T>>& values) {
  return values ? *values : std::vector<T>();
}

// A per-vertex channel is empty or one entry per vertex.
template <class T>
void CheckChannel(const std::optional<std::vector<T>>& values, std::size_t vertexCount, const char* member) {
  // For 4 vertices, lists of 0 or 4 entries pass and one of 3 is refused. An absent list passes
  // too, because Taken hands it on as empty.
  if (values && !values->empty() && values->size() != vertexCount)
    Refuse(member, "holds " + std::to_string(values->size()) + " entries for " + std::to_string(vertexCount) +
                       " vertices");
}

// An index list of the topology: whole primitives of indices below the vertex count.
void CheckIndices(const std::vector<std::int32_t>& indices, MeshTopology topology, std::size_t vertexCount) {
  // Gives the number of indices per primitive. A triangle list of 7 leaves a remainder of 1 and is
  // refused, a line list of 6 passes, and for points any length divides by 1.
  const std::size_t corners = topology == MeshTopology::Triangles ? 3 : topology == MeshTopology::Lines ? 2 : 1;
  if (indices.size() % corners != 0) Refuse("m_tris", "holds a list that is no whole number of primitives");
  for (std::int32_t index : indices) {
    // The valid range is 0 to vertexCount - 1, so with 4 vertices index 3 passes and 4 does not. A
    // mesh without vertices accepts only empty lists.
    if (index < 0 || static_cast<std::size_t>(index) >= vertexCount)
      Refuse("m_tris", "holds the index " + std::to_string(index) + " for " + std::to_string(vertexCount) +
                           " vertices");
  }
}

// Treats a missing list and a list without an array as no indices. The static vector outlives the
// call, so a reference can be returned in each case and nothing is copied.
const std::vector<std::int32_t>& IndicesOf(const std::shared_ptr<IntArray>& list) {
  static const std::vector<std::int32_t> none;
  return list && list->Array ? *list->Array : none;
}

// Saved topologies count only when there is exactly one per submesh; otherwise each submesh is
// taken as triangles. Check and write both ask here, so they judge an index list by the same
// topology.
bool SetsByTopology(const std::optional<std::vector<std::int32_t>>& topology, std::int32_t subMeshCount) {
  return topology && topology->size() == static_cast<std::size_t>(subMeshCount);
}

// Everything the write would hand to the mesh, checked first: the mesh refuses bad lists only with a logged error,
// after the channels before them were set.
template <class R>
void CheckWritable(const R& r, std::size_t vertexCount) {
  // The field is a plain number from the record, so it is compared with the two known formats
  // before the write casts it to the enumeration.
  if (r.indexFormat != static_cast<std::int32_t>(VornEngine::IndexFormat::UInt16) &&
      r.indexFormat != static_cast<std::int32_t>(VornEngine::IndexFormat::UInt32))
    Refuse("indexFormat", "is no index format");
  // Vertices are numbered from 0, so 65536 of them need indices up to 65535, the largest 16-bit
  // value. One more vertex is refused.
  if (r.indexFormat == static_cast<std::int32_t>(VornEngine::IndexFormat::UInt16) && vertexCount > kUInt16Vertices)
    Refuse("indexFormat", "is 16-bit for " + std::to_string(vertexCount) + " vertices");
  // This comes before the casts to std::size_t below, which would turn a negative count into a
  // huge one.
  if (r.subMeshCount < 0) Refuse("subMeshCount", "is negative");
  if (r.m_tris) {
    if (r.m_tris->size() != static_cast<std::size_t>(r.subMeshCount))
      Refuse("m_tris", "holds " + std::to_string(r.m_tris->size()) + " index lists for " +
                           std::to_string(r.subMeshCount) + " submeshes");
    const bool byTopology = SetsByTopology(r.m_topology, r.subMeshCount);
    for (std::size_t submesh = 0; submesh < r.m_tris->size(); ++submesh) {
      const auto topology = byTopology ? static_cast<MeshTopology>((*r.m_topology)[submesh]) : MeshTopology::Triangles;
      if (topology != MeshTopology::Triangles && topology != MeshTopology::Quads && topology != MeshTopology::Lines &&
          topology != MeshTopology::LineStrip && topology != MeshTopology::Points)
        Refuse("m_topology", "holds the topology " + std::to_string(static_cast<int>(topology)));
      // Quads and line strips are left out because the write gives such submeshes an empty list,
      // whatever the record holds.
      if (topology == MeshTopology::Triangles || topology == MeshTopology::Lines || topology == MeshTopology::Points)
        CheckIndices(IndicesOf((*r.m_tris)[submesh]), topology, vertexCount);
    }
  }
  CheckChannel(r.boneWeights, vertexCount, "boneWeights");
  CheckChannel(r.normals, vertexCount, "normals");
  CheckChannel(r.tangents, vertexCount, "tangents");
  CheckChannel(r.colors, vertexCount, "colors");
  const char* names[] = {"uv", "uv2", "uv3", "uv4", "uv5", "uv6", "uv7", "uv8"};
  // The pointers stand in the same order as the names above, and the position in both is the UV
  // channel number. Both arrays must have at least kUVChannelCount entries.
  const std::optional<std::vector<VornEngine::Vector2>>* channels[] = {&r.uv, &r.uv2, &r.uv3, &r.uv4, &r.uv5, &r.uv6, &r.uv7, &r.uv8};
  for (int channel = 0; channel < Mesh::kUVChannelCount; ++channel)
    CheckChannel(*channels[channel], vertexCount, names[channel]);

  // A count below 1 ends the check here, matching the write, which touches blend shapes only from
  // 1 upwards.
  if (r.blendShapeCount < 1) return;
  const auto shapes = static_cast<std::size_t>(r.blendShapeCount);
  if (!r.blendShapeNames || r.blendShapeNames->size() != shapes)
    Refuse("blendShapeNames", "does not hold one name per blend shape");
  if (!r.blendShapeFrameCount || r.blendShapeFrameCount->size() != shapes)
    Refuse("blendShapeFrameCount", "does not hold one frame count per blend shape");
  std::set<std::string> seen;
  // The frames of all shapes lie in one flat list, and `next` is the place reached in it. It is
  // not reset between shapes.
  std::size_t next = 0;
  const std::size_t held = r.blendShapeFrames ? r.blendShapeFrames->size() : 0;
  for (std::size_t shape = 0; shape < shapes; ++shape) {
    const std::optional<std::string>& name = (*r.blendShapeNames)[shape];
    // The insert reports false for a name already seen. Names must differ because the write hands
    // over frames by shape name, so two shapes of one name could not be told apart.
    if (!name || !seen.insert(*name).second) Refuse("blendShapeNames", "holds a missing or repeated name");
    const std::int32_t frames = (*r.blendShapeFrameCount)[shape];
    // The subtraction cannot wrap, since `next` moves only by counts that passed this test. With 5
    // frames held and counts of 3 and 3, the second shape finds 5 - 3 = 2 left and is refused.
    if (frames < 0 || static_cast<std::size_t>(frames) > held - next)
      Refuse("blendShapeFrameCount", "counts more frames than blendShapeFrames holds");
    for (std::int32_t frame = 0; frame < frames; ++frame, ++next) {
      const auto& record = (*r.blendShapeFrames)[next];
      if (!record) Refuse("blendShapeFrames", "holds a missing frame");
      // Weights 50 then 100 pass, 100 then 100 do not. Written as a negated comparison, the test
      // refuses a weight that is not a number as well. The first frame is exempt, because the
      // entry before it belongs to another shape.
      if (frame > 0 && !(record->Weight > (*r.blendShapeFrames)[next - 1]->Weight))
        Refuse("blendShapeFrames", "holds weights of one shape that do not rise");
      // Delta vertices are required in full, as the write reads them without a test; delta normals
      // and tangents may be empty or absent.
      if (!record->DeltaVertices || record->DeltaVertices->size() != vertexCount)
        Refuse("blendShapeFrames", "holds a frame whose delta vertices are not one per vertex");
      CheckChannel(record->DeltaNormals, vertexCount, "blendShapeFrames");
      CheckChannel(record->DeltaTangents, vertexCount, "blendShapeFrames");
    }
  }
}

}  // namespace

// Copies the live mesh into the record. Submeshes become parallel lists of topologies and indices,
// and blend shapes become names, frame counts and one flat list of frames.
template <class TID>
void PersistentMesh<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentObject<TID>::ReadFromImpl(object);
  Mesh& mesh = PersistentSurrogateBase::Cast<Mesh>(object);
  // A mesh that is a static resource keeps only the base fields in its record; WriteToImpl makes
  // the same test and leaves such a mesh's geometry alone.
  if (this->AssetDB().IsStaticResourceID(this->ToID(&mesh))) return;
  boneWeights = Kept(mesh.BoneWeights());
  bindposes = Kept(mesh.Bindposes());
  bounds = mesh.Bounds();
  normals = Kept(mesh.NormalData());
  tangents = Kept(mesh.TangentData());
  std::optional<std::vector<VornEngine::Vector2>>* channels[] = {&uv, &uv2, &uv3, &uv4, &uv5, &uv6, &uv7, &uv8};
  for (int channel = 0; channel < Mesh::kUVChannelCount; ++channel) {
    // The optional must hold a vector before GetUVs is given a reference to it. An unused channel
    // therefore ends up present in the record.
    channels[channel]->emplace();
    mesh.GetUVs(channel, **channels[channel]);
  }
  colors = Kept(mesh.ColorData());
  indexFormat = static_cast<std::int32_t>(mesh.IndexFormat());
  subMeshCount = mesh.SubMeshCount();
  if (mesh.VertexCount() > 0) vertices = Kept(mesh.VertexData());

  m_tris.emplace();
  m_topology.emplace();
  for (int submesh = 0; submesh < subMeshCount; ++submesh) {
    const MeshTopology topology = mesh.GetTopology(submesh);
    auto list = std::make_shared<IntArray>();
    // Another topology keeps an empty list: the wire drops null lists, which would shift the later ones.
    if (topology == MeshTopology::Triangles) {
      list->Array = mesh.GetTriangles(submesh);
    } else if (topology == MeshTopology::Lines || topology == MeshTopology::Points) {
      list->Array = mesh.GetIndices(submesh);
    } else {
      list->Array.emplace();
    }
    // Topology and list are added in the same pass, so both have one entry per submesh in submesh
    // order.
    m_topology->push_back(static_cast<std::int32_t>(topology));
    m_tris->push_back(std::move(list));
  }

  blendShapeCount = mesh.BlendShapeCount();
  blendShapeNames.emplace();
  blendShapeFrameCount.emplace();
  blendShapeFrames.emplace();
  for (int shape = 0; shape < blendShapeCount; ++shape) {
    blendShapeNames->push_back(mesh.GetBlendShapeName(shape));
    const int frames = mesh.GetBlendShapeFrameCount(shape);
    // Only the count tells where a shape's frames start. Shapes with 2 and 3 frames give five
    // records, with the second shape starting at index 2.
    blendShapeFrameCount->push_back(frames);
    for (int frame = 0; frame < frames; ++frame) {
      auto record = std::make_shared<PersistentBlendShapeFrame<TID>>();
      record->Weight = mesh.GetBlendShapeFrameWeight(shape, frame);
      record->DeltaVertices.emplace();
      record->DeltaNormals.emplace();
      record->DeltaTangents.emplace();
      mesh.GetBlendShapeFrameVertices(shape, frame, *record->DeltaVertices, *record->DeltaNormals,
                                      *record->DeltaTangents);
      blendShapeFrames->push_back(std::move(record));
    }
  }
}

// Checks the whole record against one vertex count and only then changes the mesh: format,
// vertices, submeshes, channels, blend shapes and last the base fields.
template <class TID>
Reflection::Value PersistentMesh<TID>::WriteToImpl(const Reflection::Value& object) {
  Mesh& mesh = PersistentSurrogateBase::Cast<Mesh>(object);
  if (this->AssetDB().IsStaticResourceID(this->ToID(&mesh))) return PersistentObject<TID>::WriteToImpl(object);
  // A record without vertices leaves the mesh's own in place, so its lists are then measured
  // against the live vertex count.
  const std::size_t vertexCount = vertices ? vertices->size() : static_cast<std::size_t>(mesh.VertexCount());
  CheckWritable(*this, vertexCount);

  // The format is set before the index lists, so that they arrive under the one they were checked
  // for; indices above 65535 need 32 bits.
  mesh.SetIndexFormat(static_cast<VornEngine::IndexFormat>(indexFormat));
  // Vertices come before the indices and per-vertex channels, which were all checked against this
  // vertex count and not the mesh's former one.
  if (vertices) mesh.SetVertices(*vertices);
  mesh.SetSubMeshCount(subMeshCount);
  if (m_tris) {
    const bool byTopology = SetsByTopology(m_topology, subMeshCount);
    for (int submesh = 0; submesh < subMeshCount; ++submesh) {
      const std::vector<std::int32_t>& indices = IndicesOf((*m_tris)[submesh]);
      const auto topology = byTopology ? static_cast<MeshTopology>((*m_topology)[submesh]) : MeshTopology::Triangles;
      if (topology == MeshTopology::Triangles) {
        mesh.SetTriangles(indices, submesh, false);
      } else if (topology == MeshTopology::Lines || topology == MeshTopology::Points) {
        mesh.SetIndices(indices, topology, submesh, false);
      } else {
        // The record keeps no indices of a quad or strip submesh: it keeps its topology, empty.
        mesh.SetIndices({}, topology, submesh, false);
      }
    }
  }
  mesh.SetBoneWeights(Taken(boneWeights));
  mesh.SetBindposes(Taken(bindposes));
  // The bounds follow the vertices and index lists, so the saved box is the one given last.
  mesh.SetBounds(bounds);
  mesh.SetNormals(Taken(normals));
  mesh.SetTangents(Taken(tangents));
  const std::optional<std::vector<VornEngine::Vector2>>* channels[] = {&uv, &uv2, &uv3, &uv4, &uv5, &uv6, &uv7, &uv8};
  for (int channel = 0; channel < Mesh::kUVChannelCount; ++channel) mesh.SetUVs(channel, Taken(*channels[channel]));
  mesh.SetColors(Taken(colors));
  if (blendShapeCount >= 1) {
    // The old shapes go first, so that the saved frames are not added to shapes of the same name
    // already in the mesh.
    mesh.ClearBlendShapes();
    std::size_t next = 0;
    for (int shape = 0; shape < blendShapeCount; ++shape) {
      // The name, the frame record and its delta vertices are dereferenced without a test here;
      // CheckWritable has refused records that lack one of them.
      const std::string& name = *(*blendShapeNames)[shape];
      for (int frame = 0; frame < (*blendShapeFrameCount)[shape]; ++frame) {
        const PersistentBlendShapeFrame<TID>& record = *(*blendShapeFrames)[next++];
        mesh.AddBlendShapeFrame(name, record.Weight, *record.DeltaVertices, Taken(record.DeltaNormals),
                                Taken(record.DeltaTangents));
      }
    }
  }
  // The base step comes last, so a record refused by the check leaves the name and hide flags
  // unchanged too.
  return PersistentObject<TID>::WriteToImpl(object);
}

template <class TID>
bool PersistentMesh<TID>::AllowStandardSerialization() const {
  return false;
}

// Writes the fields one after another without names or tags, so their order is the format. A
// change here needs the same change at the same place in Deserialize.
template <class TID>
void PersistentMesh<TID>::Serialize(Formats::BinaryWriter& writer) {
  writer.WriteString(this->name.value_or(std::string()));
  writer.WriteInt32(this->hideFlags);
  Ext::Write(writer, vertices);
  writer.WriteInt32(subMeshCount);
  const std::size_t lists = m_tris ? m_tris->size() : 0;
  writer.WriteInt32(static_cast<std::int32_t>(lists));
  for (std::size_t i = 0; i < lists; ++i) {
    const std::shared_ptr<IntArray>& list = (*m_tris)[i];
    if (list) {
      Ext::Write(writer, list->Array);
    } else {
      // The -1 stands where the list's count would be, so a missing list still takes up its place
      // and later lists stay with their submeshes.
      writer.WriteInt32(-1);
    }
  }
  writer.WriteInt32(indexFormat);
  const std::size_t topologies = m_topology ? m_topology->size() : 0;
  writer.WriteInt32(static_cast<std::int32_t>(topologies));
  for (std::size_t i = 0; i < topologies; ++i) writer.WriteInt32((*m_topology)[i]);
  Ext::Write(writer, boneWeights);
  Ext::Write(writer, bindposes);
  Ext::Write(writer, bounds);
  Ext::Write(writer, normals);
  Ext::Write(writer, tangents);
  Ext::Write(writer, colors);
  for (const auto* channel : {&uv, &uv2, &uv3, &uv4, &uv5, &uv6, &uv7, &uv8}) Ext::Write(writer, *channel);
}

// Reads the fields in the order Serialize writes them. Counts and indices are not compared with
// each other here; that happens in CheckWritable when the record is written into a mesh.
template <class TID>
void PersistentMesh<TID>::Deserialize(Formats::BinaryReader& reader) {
  this->name = reader.ReadString();
  this->hideFlags = reader.ReadInt32();
  vertices = Ext::ReadVector3Array(reader);
  subMeshCount = reader.ReadInt32();
  // Each list takes at least its count's four bytes.
  if (const std::optional<std::size_t> lists = reader.ReadCount(4)) {
    m_tris.emplace();
    m_tris->reserve(*lists);
    for (std::size_t i = 0; i < *lists; ++i) {
      // Each slot gets a list object even when its array is absent. IndicesOf treats both cases as
      // no indices.
      auto list = std::make_shared<IntArray>();
      list->Array = Ext::ReadInt32Array(reader);
      m_tris->push_back(std::move(list));
    }
  } else {
    // Without a usable count the lists are dropped, so a record used before does not keep its old
    // ones.
    m_tris.reset();
  }
  indexFormat = reader.ReadInt32();
  m_topology = reader.ReadInt32Array();
  boneWeights = Ext::ReadBoneWeightsArray(reader);
  bindposes = Ext::ReadMatrixArray(reader);
  bounds = Ext::ReadBounds(reader);
  normals = Ext::ReadVector3Array(reader);
  tangents = Ext::ReadVector4Array(reader);
  colors = Ext::ReadColorArray(reader);
  for (auto* channel : {&uv, &uv2, &uv3, &uv4, &uv5, &uv6, &uv7, &uv8}) *channel = Ext::ReadVector2Array(reader);
}

template class PersistentMesh<std::int64_t>;
template class PersistentMesh<Formats::Guid>;

}  // namespace Arbelt::QvSL
