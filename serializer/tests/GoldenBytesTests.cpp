// The byte strings the record formats are pinned by: each row builds a record, writes it, compares the hex, reads it
// back and writes it again to the same bytes; libprotobuf's own parser checks each row's framing independently.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "animation/RuntimeAnimationProperty.h"
#include "mesh/model/PKAutoUnwrapSettings.h"
#include "mesh/model/PKFace.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/terrain/TreeInstance.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/RectOffset.h"
#include "platform/formats/DateTime.h"
#include "platform/formats/Decimal.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "project_store/AssetItem.h"
#include "project_store/LegacyAssetItem.h"
#include "project_store/ProjectInfo.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/GoldenRows.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Testing::Bytes;
using Testing::Hex;
using Id = std::int64_t;
using PlykitIntegration::PKAutoUnwrapSettings;
using PlykitIntegration::PKFace;

// Writes the record, and gives the bytes a read of those bytes writes again.
template <class R>
std::function<std::array<Bytes, 2>()> Row(std::function<std::shared_ptr<R>()> build) {
  // The builder is captured by copy and runs when the row is run, not when the list is put
  // together. R is the static type the write starts from, so a row that returns a derived record
  // as its base also pins the subtype fields that lead to the derived part.
  return [build] {
    const std::shared_ptr<R> record = build();
    const Bytes written = Testing::WriteWith<QvSLTypeModel>(*record);
    // The null pointer gives the read its type and a start from no record. The next line
    // dereferences the result, so a read must give a record even for rows whose bytes are empty,
    // such as an all-default vector.
    const auto back = Testing::ReadWith<QvSLTypeModel>(written, std::shared_ptr<R>());
    // The second write is what shows a lost or altered member: a value that the read drops is
    // missing here, and the two byte strings differ. Members that have no field at all differ in
    // neither, so a row can pass without keeping them.
    return std::array<Bytes, 2>{written, Testing::WriteWith<QvSLTypeModel>(*back)};
  };
}

// A contract row writes and reads through the chain's base, as the stores' callers do.
template <class T>
std::function<std::array<Bytes, 2>()> ContractRow(typename PrimitiveContract<T>::ValueType value) {
  // The value is held by copy and the contract is made anew at each run. An array contract's value
  // may be null as well as empty, and the two differ on the wire: an empty byte array writes A2 01
  // 02 0A 00, a null one A2 01 00.
  return [value] {
    const PrimitiveContract<T> contract(value);
    // The cast makes the write start at the base, which puts the value type's own field number
    // around the value. For the int 300, CA 01 is field 25, 03 its length, 08 the inner field 1,
    // and AC 02 the varint 44 + 2 * 128 = 300. A zero leaves the inner field out, but the outer
    // one stays as CA 01 00, so the type survives.
    const Bytes written = Testing::WriteWith<QvSLTypeModel>(static_cast<const PrimitiveContract<>&>(contract));
    const auto back = Testing::ReadWith<QvSLTypeModel>(written, std::shared_ptr<PrimitiveContract<>>());
    return std::array<Bytes, 2>{written, Testing::WriteWith<QvSLTypeModel>(*back)};
  };
}

// An engine value row writes the value through its record and reads it back from the default value.
template <class V>
std::function<std::array<Bytes, 2>()> ValueRow(std::function<V()> build) {
  return [build] {
    const Bytes written = Testing::WriteWith<QvSLTypeModel>(build());
    Formats::WireReader reader(written);
    // Reading starts from V{}, so a member that the bytes leave out keeps its default. Where V is
    // a shared pointer, V{} is null and the read starts from no object, as in the unwrap settings
    // rows.
    return std::array<Bytes, 2>{written, Testing::WriteWith<QvSLTypeModel>(QvSLTypeModel::Read(V{}, reader))};
  };
}

// An object value row writes the object through its record and reads it back from none.
template <class V>
std::function<std::array<Bytes, 2>()> ObjectRow(std::function<std::shared_ptr<const V>()> build) {
  return [build] {
    const Bytes written = Testing::WriteWith<QvSLTypeModel>(build());
    Formats::WireReader reader(written);
    // The start is a null pointer, and the result goes to the second write as a pointer, without
    // being dereferenced here. This differs from Row, which hands the record itself to both
    // writes.
    const std::shared_ptr<const V> back = QvSLTypeModel::Read(std::shared_ptr<const V>(), reader);
    return std::array<Bytes, 2>{written, Testing::WriteWith<QvSLTypeModel>(back)};
  };
}

using Testing::CountingGuid;
using Testing::GoldenRow;

// A component record under the object root.
template <class TID, class R>
std::function<std::array<Bytes, 2>()> ComponentRow(std::function<void(R&)> fill = [](R&) {}) {
  // Row is given the object root as its record type, so the bytes begin at the root and name each
  // subtype on the way down. A mesh filter gives AA 40 for the component, then 9A 40 for the
  // filter inside it.
  return Row<PersistentObject<TID>>([fill]() -> std::shared_ptr<PersistentObject<TID>> {
    auto record = std::make_shared<R>();
    // The fill sees the record as R, so it can set the derived members; the return below then
    // turns the pointer into one to the root. With no fill given, the record stays as its
    // constructor left it.
    fill(*record);
    return record;
  });
}

// The component rows whose bytes both families share (no identifier, or only a null one).
template <class TID>
std::vector<GoldenRow> SharedComponentRows() {
  // A tag is the field number times 8 plus the wire type, as a varint. For field 1029 holding a
  // sub-message that is 1029 * 8 + 2 = 8234, which is 42 + 64 * 128 and so the bytes AA 40. Rows
  // added here run for both identifier types, so they must not set a non-null identifier, whose
  // bytes differ between the two.
  return {
      {"an exact component is an empty field 1029", "AA 40 00", ComponentRow<TID, PersistentComponent<TID>>()},
      {"an identity transform at the origin writes its zero position", "AA 40 24 92 40 21 82 10 00 BA 10 06 9D 10 00 00 80 3F CA 10 12 85 10 00 00 80 3F 8D 10 00 00 80 3F 95 10 00 00 80 3F",
       ComponentRow<TID, PersistentTransform<TID>>([](PersistentTransform<TID>& transform) {
         // A new transform's rotation is all zero, not the identity, as the next row's BA 10 00
         // shows, so it has to be set here. Only w is 1, which gives BA 10 06 with the single
         // float field 259 inside. The position is left alone and is still written, as 82 10 00.
         transform.rotation = VornEngine::Quaternion::identity;
         transform.localScale = VornEngine::Vector3{1, 1, 1};
       })},
      {"a new transform writes three empty values", "AA 40 0C 92 40 09 82 10 00 BA 10 00 CA 10 00",
       ComponentRow<TID, PersistentTransform<TID>>()},
      {"a mesh filter without a mesh", "AA 40 03 9A 40 00", ComponentRow<TID, PersistentMeshFilter<TID>>()},
      {"an enabled box collider writes its shape before its own fields",
       "AA 40 21 B2 40 1E 8A 40 18 82 10 00 8A 10 12 85 10 00 00 80 3F 8D 10 00 00 80 3F 95 10 00 00 80 3F 80 10 01",
       ComponentRow<TID, PersistentBoxCollider<TID>>([](PersistentBoxCollider<TID>& box) {
         // The flag belongs to the collider and the centre to the box, and both are field 256.
         // They don't clash because the box's fields sit in their own sub-message, 8A 40 18, whose
         // 24 bytes end before the collider's 80 10 01 begins.
         box.enabled = true;
         // A record that is present but all zero is written as an empty sub-message, 82 10 00. A
         // null one is left out, which the next box row pins, so the two states stay apart through
         // a read.
         box.center = std::make_shared<PersistentVector3<TID>>();
         box.size = std::make_shared<PersistentVector3<TID>>();
         box.size->x = box.size->y = box.size->z = 1;
       })},
      {"a box collider without a centre record leaves 256 out", "AA 40 09 B2 40 06 8A 40 03 8A 10 00",
       ComponentRow<TID, PersistentBoxCollider<TID>>([](PersistentBoxCollider<TID>& box) {
         box.size = std::make_shared<PersistentVector3<TID>>();
       })},
      {"an exact script behaviour on an enabled behaviour", "AA 40 09 A2 40 06 9A 40 00 80 10 01",
       ComponentRow<TID, PersistentScriptBehaviour<TID>>([](PersistentScriptBehaviour<TID>& behaviour) {
         // The script's empty sub-message 9A 40 00 comes before the flag 80 10 01, though its
         // number 1027 is above 256. Subtype fields are written ahead of the fields of the level
         // that holds them.
         behaviour.enabled = true;
       })},
      {"a default mesh renderer is an empty field 1025 of the renderer", "AA 40 06 8A 40 03 8A 40 00",
       ComponentRow<TID, PersistentMeshRenderer<TID>>()},
      {"an enabled mesh renderer writes its subtype first", "AA 40 09 8A 40 06 8A 40 00 A8 10 01",
       ComponentRow<TID, PersistentMeshRenderer<TID>>([](PersistentMeshRenderer<TID>& renderer) {
         // The flag is the renderer's field 261, so it stands beside the empty mesh renderer
         // sub-message and not inside it. The renderer's length is therefore 6: three bytes for 8A
         // 40 00 and three for A8 10 01.
         renderer.enabled = true;
       })},
      {"a plain renderer writes no subtype field", "B8 10 01 F8 10 01",
       Row<PersistentRenderer<TID>>([] {
         // This row's record type is the renderer itself, so the bytes start with its own fields
         // and carry no AA 40 or 8A 40 wrapper. The two flags are fields 263 and 271.
         auto renderer = std::make_shared<PersistentRenderer<TID>>();
         renderer->receiveShadows = true;
         renderer->allowOcclusionWhenDynamic = true;
         return renderer;
       })},
      {"a rendering layer mask of all 32 bits takes five bytes", "D8 10 FF FF FF FF 0F",
       Row<PersistentRenderer<TID>>([] {
         auto renderer = std::make_shared<PersistentRenderer<TID>>();
         // An unsigned 32-bit value is not sign-extended: four groups of seven bits and a last one
         // of four bits give FF FF FF FF 0F. Were the member written as a signed int, the same
         // bits would be -1 and take ten bytes.
         renderer->renderingLayerMask = 0xFFFFFFFFu;
         return renderer;
       })},
      {"an empty sorting layer name and a zero light-map offset are written", "E2 10 00 A2 11 00",
       Row<PersistentRenderer<TID>>([] {
         auto renderer = std::make_shared<PersistentRenderer<TID>>();
         // A text that is set but empty is written with length 0, unlike one that was never set.
         // The zero vector in the next line follows the same rule: E2 10 00 is field 268 and A2 11
         // 00 is field 276.
         renderer->sortingLayerName = "";
         renderer->lightmapScaleOffset = std::make_shared<PersistentVector4<TID>>();
         return renderer;
       })},
  };
}

// The component rows of both families, then those of one.
std::vector<GoldenRow> ComponentRows() {
  // The shared rows run first for 64-bit ids and then for Guids, so their names appear twice in
  // the list. Rows with a non-null identifier go in the own rows below, since an id is a varint
  // and a Guid a sub-message of two fixed64 halves.
  std::vector<GoldenRow> rows = SharedComponentRows<Id>();
  const std::vector<GoldenRow> guidRows = SharedComponentRows<Guid>();
  rows.insert(rows.end(), guidRows.begin(), guidRows.end());
  const std::vector<GoldenRow> ownRows = {
      {"a mesh filter of mesh 7", "AA 40 06 9A 40 03 80 10 07",
       ComponentRow<Id, PersistentMeshFilter<Id>>([](PersistentMeshFilter<Id>& filter) { filter.sharedMesh = 7; })},
      {"a mesh renderer with vertex streams 3", "AA 40 09 8A 40 06 8A 40 03 80 10 03",
       ComponentRow<Id, PersistentMeshRenderer<Id>>([](PersistentMeshRenderer<Id>& renderer) {
         renderer.additionalVertexStreams = 3;
       })},
      {"three materials, the middle one 0, one field each", "C8 11 05 C8 11 00 C8 11 07",
       Row<PersistentRenderer<Id>>([] {
         auto renderer = std::make_shared<PersistentRenderer<Id>>();
         // Each element has its own tag C8 11, field 281, and no packed block is used. The zero in
         // the middle must be written even though a single member at zero is left out: without it
         // the read would give two materials and move 7 from index 2 to index 1.
         renderer->sharedMaterials = std::vector<Id>{5, 0, 7};
         return renderer;
       })},
      {"a Guid-keyed transform at (0, 1, 0) under the component", "92 40 27 82 10 06 8D 10 00 00 80 3F BA 10 06 9D 10 00 00 80 3F CA 10 12 85 10 00 00 80 3F 8D 10 00 00 80 3F 95 10 00 00 80 3F",
       Row<PersistentComponent<Guid>>([]() -> std::shared_ptr<PersistentComponent<Guid>> {
         // The record type is the component, so the bytes start at the transform's 92 40 and not
         // at the object's AA 40. The position writes y alone, 8D 10 00 00 80 3F. The three values
         // take 9, 9 and 21 bytes with their tags, which makes the length 39, or 27 in hex.
         auto transform = std::make_shared<PersistentTransform<Guid>>();
         transform->position = VornEngine::Vector3{0, 1, 0};
         transform->rotation = VornEngine::Quaternion::identity;
         transform->localScale = VornEngine::Vector3{1, 1, 1};
         return transform;
       })},
      {"a Guid-keyed renderer's empty material Guid is written", "CA 11 00 CA 11 12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F",
       Row<PersistentRenderer<Guid>>([] {
         auto renderer = std::make_shared<PersistentRenderer<Guid>>();
         // In a list an empty Guid keeps its place as an empty sub-message, CA 11 00. The other
         // one takes 18 bytes, 12 in hex: tag 09 and eight bytes, then tag 11 and the other eight.
         renderer->sharedMaterials = std::vector<Guid>{Guid(), CountingGuid()};
         return renderer;
       })},
  };
  rows.insert(rows.end(), ownRows.begin(), ownRows.end());
  return rows;
}

// An asset record under the object root.
template <class TID, class R>
std::function<std::array<Bytes, 2>()> AssetRow(std::function<void(R&)> fill = [](R&) {}) {
  // An asset is a subtype of the same object root as a component, so the same wrapping serves
  // both; the separate name only tells the reader which family a row belongs to.
  return ComponentRow<TID, R>(std::move(fill));
}

// The asset and humanoid rows; both families write the same bytes (no identifier, or only a null one).
template <class TID>
std::vector<GoldenRow> SharedAssetRows() {
  // As with the shared component rows, these run for both identifier types and so must hold no
  // identifier that is set. The first row nests the bounds as field 261 in the mesh, with centre
  // and extents as its fields 256 and 258, both written though they are zero.
  return {
      {"a default mesh is its zero bounds alone", "B2 40 09 AA 10 06 82 10 00 92 10 00",
       AssetRow<TID, PersistentMesh<TID>>()},
      {"three zero vertices are three empty fields 1", "0A 00 0A 00 0A 00 AA 10 06 82 10 00 92 10 00",
       Row<PersistentMesh<TID>>([] {
         auto mesh = std::make_shared<PersistentMesh<TID>>();
         // The vector's size constructor makes three zero vectors. Each one becomes 0A 00, so the
         // count of vertices survives even when there is nothing inside them to write.
         mesh->vertices = std::vector<VornEngine::Vector3>(3);
         return mesh;
       })},
      {"two zero topologies are both written", "28 00 28 00 AA 10 06 82 10 00 92 10 00",
       Row<PersistentMesh<TID>>([] {
         auto mesh = std::make_shared<PersistentMesh<TID>>();
         mesh->m_topology = std::vector<std::int32_t>{0, 0};
         return mesh;
       })},
      {"a default material is an empty sub-item", "A2 40 00", AssetRow<TID, PersistentMaterial<TID>>()},
      {"property types Float and Color, the zero written", "08 02 08 00", Row<PersistentMaterial<TID>>([] {
         auto material = std::make_shared<PersistentMaterial<TID>>();
         // Both elements go out as field 1, one tag for each: 08 02, then 08 00. The list keeps
         // its order and its zeros, which matters because the second row starts with the zero and
         // this one ends with it.
         material->m_propertyTypes = std::vector<std::int32_t>{2, 0};
         return material;
       })},
      {"property types Color and TexEnv", "08 00 08 04", Row<PersistentMaterial<TID>>([] {
         auto material = std::make_shared<PersistentMaterial<TID>>();
         material->m_propertyTypes = std::vector<std::int32_t>{0, 4};
         return material;
       })},
      {"texture offsets (0, 0) and (1, 0): an empty field 9 and one holding x", "4A 00 4A 06 85 10 00 00 80 3F",
       Row<PersistentMaterial<TID>>([] {
         auto material = std::make_shared<PersistentMaterial<TID>>();
         // An element's length is what tells the two apart: 4A 00 has no coordinates, while 4A 06
         // holds one six-byte field, the tag 85 10 and the float 1. The y of the second element is
         // 0 and is left out.
         material->m_textureOffset = std::vector<VornEngine::Vector2>{{0, 0}, {1, 0}};
         return material;
       })},
      {"a float property value through the contract root, both render queues and the flags",
       "1A 08 AA 02 05 0D 00 00 80 3F 58 D0 0F A8 10 D0 0F B8 10 01",
       Row<PersistentMaterial<TID>>([] {
         auto material = std::make_shared<PersistentMaterial<TID>>();
         // The element is held through the contract's base, so its type travels with it: 1A 08 is
         // field 3 with eight bytes, AA 02 05 is field 37 for a float, and 0D starts the value
         // itself. The read needs that inner number to know which contract to make.
         material->m_propertyValues = std::vector<std::shared_ptr<PrimitiveContract<>>>{
             PrimitiveContract<>::Create<float>(1.0f)};
         // The two render queues are separate members with separate fields, 11 and 261, and
         // neither is derived from the other when written. The value 2000 is 80 + 15 * 128, hence
         // D0 0F in both places.
         material->m_renderQueue = 2000;
         material->renderQueue = 2000;
         material->doubleSidedGI = true;
         return material;
       })},
      {"a plain texture writes an empty sub-item", "C2 40 00", AssetRow<TID, PersistentTexture<TID>>()},
      {"a render texture is an empty field 1025 of the texture", "C2 40 03 8A 40 00",
       AssetRow<TID, PersistentRenderTexture<TID>>()},
      {"a 3D texture is an empty field 1027 of the texture", "C2 40 03 9A 40 00",
       AssetRow<TID, PersistentTexture3D<TID>>()},
      {"a 2D texture's empty block is written, and its flags", "C2 40 09 92 40 06 0A 00 10 01 18 01",
       AssetRow<TID, PersistentTexture2D<TID>>([](PersistentTexture2D<TID>& texture) {
         // The block is set to an empty vector, not left unset, and that is why 0A 00 appears. The
         // plain render texture and 3D texture rows above show subtypes whose own fields are all
         // left out.
         texture.m_bytes = std::vector<std::uint8_t>{};
         texture.m_isReadable = true;
         texture.m_mipChain = true;
       })},
      {"a flare is an empty field 1033", "CA 40 00", AssetRow<TID, PersistentFlare<TID>>()},
      {"an animator controller is an empty field 1043", "9A 41 00",
       AssetRow<TID, PersistentRuntimeAnimatorController<TID>>()},
      {"a font is an empty field 1044", "A2 41 00", AssetRow<TID, PersistentFont<TID>>()},
      {"an audio mixer is an empty field 1050", "D2 41 00", AssetRow<TID, PersistentAudioMixer<TID>>()},
      {"an audio mixer group is an empty field 1051", "DA 41 00", AssetRow<TID, PersistentAudioMixerGroup<TID>>()},
      {"a physic material's floats and combine modes from 256",
       "D2 40 12 85 10 00 00 00 3F 95 10 00 00 80 3F 98 10 03 A0 10 01",
       AssetRow<TID, PersistentPhysicMaterial<TID>>([](PersistentPhysicMaterial<TID>& material) {
         // These fields start at 256 and not at 1. Field 257 is missing from the bytes, as nothing
         // here sets it and it is at zero; the two floats are 256 and 258, and the combine modes
         // follow as the varints 259 and 260.
         material.bounciness = 0.5f;
         material.staticFriction = 1;
         material.frictionCombine = 3;
         material.bounceCombine = 1;
       })},
      {"a default sprite still writes its three vectors", "EA 40 06 12 00 1A 00 22 00",
       AssetRow<TID, PersistentSprite<TID>>()},
      {"a sprite's named 2D texture travels whole through the object root",
       "12 00 1A 00 22 00 32 09 C2 40 03 92 40 00 0A 01 54", Row<PersistentSprite<TID>>([] {
         auto sprite = std::make_shared<PersistentSprite<TID>>();
         // The texture is a whole record in field 6 and is written from the object root, so its
         // type is known on reading: C2 40 for the texture, 92 40 for the 2D texture. The name
         // belongs to the root, so 0A 01 54 comes after both subtype levels have closed.
         sprite->m_persistentTexture = std::make_shared<PersistentTexture2D<TID>>();
         sprite->m_persistentTexture->name = "T";
         return sprite;
       })},
      {"a human avatar without a description", "92 41 02 08 01",
       AssetRow<TID, PersistentAvatar<TID>>([](PersistentAvatar<TID>& avatar) { avatar.isHuman = true; })},
      {"an avatar's default description is an empty field 2", "92 41 02 12 00",
       AssetRow<TID, PersistentAvatar<TID>>([](PersistentAvatar<TID>& avatar) {
         avatar.humanDescription = std::make_shared<PersistentHumanDescription<TID>>();
       })},
      {"an audio clip's samples 0, 0.5, 0 unpacked, and its empty name",
       "0D 00 00 00 00 0D 00 00 00 3F 0D 00 00 00 00 12 00 18 03",
       Row<PersistentAudioClip<TID>>([] {
         auto clip = std::make_shared<PersistentAudioClip<TID>>();
         // Each sample has its own tag 0D and four bytes, so the zeros at both ends are kept and
         // the sample count with them. A packed list would give a single tag and a length, and
         // different bytes.
         clip->m_data = std::vector<float>{0, 0.5f, 0};
         clip->m_name = "";
         clip->m_lengthSamples = 3;
         return clip;
       })},
      {"a bone mapping with no limit and no names writes nothing", "",
       Row<PersistentHumanBone<TID>>([] { return std::make_shared<PersistentHumanBone<TID>>(); })},
      {"a bone mapping of bone A", "9A 10 01 41", Row<PersistentHumanBone<TID>>([] {
         auto bone = std::make_shared<PersistentHumanBone<TID>>();
         bone->boneName = "A";
         return bone;
       })},
      {"a limit that only uses the default values", "A8 10 01", Row<PersistentHumanLimit<TID>>([] {
         auto limit = std::make_shared<PersistentHumanLimit<TID>>();
         limit->useDefaultValues = true;
         return limit;
       })},
      {"a limit at its defaults writes nothing", "",
       Row<PersistentHumanLimit<TID>>([] { return std::make_shared<PersistentHumanLimit<TID>>(); })},
      {"a skeleton bone's name and rest rotation", "82 10 01 52 92 10 06 9D 10 00 00 80 3F",
       Row<PersistentSkeletonBone<TID>>([] {
         auto bone = std::make_shared<PersistentSkeletonBone<TID>>();
         bone->name = "R";
         // A new quaternion record is all zero, so w is set by hand to get the rest rotation. The
         // bone's other vectors stay null and leave no bytes, unlike a transform's, which are
         // values and are written even at zero.
         bone->rotation = std::make_shared<PersistentQuaternion<TID>>();
         bone->rotation->w = 1;
         return bone;
       })},
      {"a description drops its null mapping and writes its settings after the skeleton",
       "82 10 00 82 10 00 8A 10 00 F5 10 00 00 00 3F A8 11 01", Row<PersistentHumanDescription<TID>>([] {
         auto description = std::make_shared<PersistentHumanDescription<TID>>();
         // The null in the middle has no bytes, so two mappings come back from three and the last
         // moves from index 2 to index 1. The second write still matches, because the first one
         // had already dropped the null.
         description->human = std::vector<std::shared_ptr<PersistentHumanBone<TID>>>{
             std::make_shared<PersistentHumanBone<TID>>(), nullptr, std::make_shared<PersistentHumanBone<TID>>()};
         description->skeleton = std::vector<std::shared_ptr<PersistentSkeletonBone<TID>>>{
             std::make_shared<PersistentSkeletonBone<TID>>()};
         // The float is field 270 and the flag below is field 277, so both follow the two lists,
         // fields 256 and 257. Neither list's records hold anything, yet each keeps its tag and a
         // zero length.
         description->upperArmTwist = 0.5f;
         description->hasTranslationDoF = true;
         return description;
       })},
  };
}

// Builds the asset rows in the same way as the component rows: the shared ones for ids, the shared
// ones for Guids, then those with an identifier set. In the last group the id 5 is the two bytes
// 38 05, while the sprite's Guid takes a tag, a length and 18 bytes.
std::vector<GoldenRow> AssetRows() {
  std::vector<GoldenRow> rows = SharedAssetRows<Id>();
  const std::vector<GoldenRow> guidRows = SharedAssetRows<Guid>();
  rows.insert(rows.end(), guidRows.begin(), guidRows.end());
  const std::vector<GoldenRow> ownRows = {
      {"a material's shader as a varint id", "38 05", Row<PersistentMaterial<Id>>([] {
         auto material = std::make_shared<PersistentMaterial<Id>>();
         material->shader = 5;
         return material;
       })},
      {"a sprite's texture Guid", "12 00 1A 00 22 00 2A 12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F",
       Row<PersistentSprite<Guid>>([] {
         auto sprite = std::make_shared<PersistentSprite<Guid>>();
         sprite->m_texture = CountingGuid();
         return sprite;
       })},
  };
  rows.insert(rows.end(), ownRows.begin(), ownRows.end());
  return rows;
}

// All rows go into one list before the single check at the end. The list holds names, hex and
// functions, so a builder runs when its row is checked and not while the list is filled.
TEST(GoldenBytesTest, EveryRowWritesItsBytesReadsBackAndFramesAsProtocolBuffers) {
  std::vector<GoldenRow> rows = {
      {"an all-default record writes nothing", "",
       Row<PersistentVector3<Id>>([] { return std::make_shared<PersistentVector3<Id>>(); })},
      {"a vector with x = 1", "85 10 00 00 80 3F", Row<PersistentVector3<Id>>([] {
         auto v = std::make_shared<PersistentVector3<Id>>();
         v->x = 1;
         return v;
       })},
      {"a NaN float is written", "8D 10 00 00 C0 7F", Row<PersistentColor<Id>>([] {
         auto c = std::make_shared<PersistentColor<Id>>();
         // NaN is unequal to every number, zero included, so it doesn't count as a default to
         // leave out. It is also unequal to itself, which is why comparing bytes works here where
         // comparing the floats that were read would not.
         c->g = std::numeric_limits<float>::quiet_NaN();
         return c;
       })},
      {"the Guid of bytes 00 to 0F", "2A 12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F",
       Row<PersistentArgumentCache<Guid>>([] {
         auto argument = std::make_shared<PersistentArgumentCache<Guid>>();
         argument->m_ObjectArgument = CountingGuid();
         return argument;
       })},
      {"an empty text is written", "22 00", Row<PersistentArgumentCache<Id>>([] {
         auto argument = std::make_shared<PersistentArgumentCache<Id>>();
         argument->m_StringArgument = "";
         return argument;
       })},
      {"a negative int takes ten bytes", "18 FF FF FF FF FF FF FF FF FF 01", Row<PersistentArgumentCache<Id>>([] {
         auto argument = std::make_shared<PersistentArgumentCache<Id>>();
         // The int is sign-extended to 64 bits before it is written, so -1 has 64 one bits: nine
         // groups of seven and a last one holding a single bit, 01.
         argument->m_IntArgument = -1;
         return argument;
       })},
      {"an index array with a zero", "08 00 08 01", Row<IntArray>([] {
         auto array = std::make_shared<IntArray>();
         array->Array = std::vector<std::int32_t>{0, 1};
         return array;
       })},
      {"a scene object through its root", "8A 40 05 08 01 80 10 05 0A 04 43 75 62 65",
       Row<PersistentObject<Id>>([]() -> std::shared_ptr<PersistentObject<Id>> {
         auto object = std::make_shared<PersistentSceneObject<Id>>();
         // The name is field 1 of the root and the active flag is field 1 of the scene object. The
         // flag and the layer are written inside 8A 40 05, and the name follows once those five
         // bytes have ended.
         object->name = "Cube";
         object->ActiveSelf = true;
         object->layer = 5;
         return object;
       })},
      {"a folder with no identifier", "", Row<ProjectItem>([] { return std::make_shared<ProjectItem>(); })},
      {"a new 64-bit asset: its subtype holding only the offset -1", "A2 40 0B 30 FF FF FF FF FF FF FF FF FF 01",
       Row<ProjectItem>([]() -> std::shared_ptr<ProjectItem> { return std::make_shared<AssetItem<Id>>(); })},
      {"a legacy asset under 1", "0A 0B 20 FF FF FF FF FF FF FF FF FF 01",
       Row<ProjectItem>([]() -> std::shared_ptr<ProjectItem> { return std::make_shared<LegacyAssetItem>(); })},
      {"a Guid asset before the folder fields",
       "9A 40 16 12 12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F 30 00 10 07",
       Row<ProjectItem>([]() -> std::shared_ptr<ProjectItem> {
         auto asset = std::make_shared<AssetItem<Guid>>();
         asset->ID = CountingGuid();
         // An offset of 0 is written as 30 00 and not left out. The row for a new 64-bit asset
         // shows the value starting at -1, so zero has a meaning of its own and the read must be
         // able to tell it from the starting value.
         asset->m_customDataOffset = 0;
         // The item id is a field of the folder root, not of the asset, so its 10 07 stands after
         // the sub-message. That sub-message is 22 bytes, 16 in hex: 20 for the identifier with
         // its tag and length, and 2 for the offset.
         asset->m_itemID = 7;
         return asset;
       })},
      {"a new project", "10 01 22 07 33 2E 35 2E 33 2E 30",
       Row<ProjectInfo>([] { return std::make_shared<ProjectInfo>(); })},
      {"a call without a target", "", Row<PersistentPersistentCall<Guid>>([] {
         return std::make_shared<PersistentPersistentCall<Guid>>();
       })},
      {"three zero delta vertices", "12 00 12 00 12 00", Row<PersistentBlendShapeFrame<Id>>([] {
         auto frame = std::make_shared<PersistentBlendShapeFrame<Id>>();
         frame->DeltaVertices = std::vector<VornEngine::Vector3>(3);
         return frame;
       })},
      {"a 2D vector writes x and y as fixed32 floats", "85 10 00 00 80 3F 8D 10 00 00 00 C0",
       ValueRow<VornEngine::Vector2>([] { return VornEngine::Vector2{1, -2}; })},
      {"a 2D vector at 0 writes nothing", "", ValueRow<VornEngine::Vector2>([] { return VornEngine::Vector2{}; })},
      {"a Guid-keyed 2D vector record leaves x out at 0", "8D 10 00 00 40 40", Row<PersistentVector2<Guid>>([] {
         auto v = std::make_shared<PersistentVector2<Guid>>();
         v->y = 3;
         return v;
       })},
      {"default unwrap settings write a zero offset as an empty sub-item and a scale of 1, 1, not fill or anchor",
       "A2 10 00 AA 10 0C 85 10 00 00 80 3F 8D 10 00 00 80 3F",
       ValueRow<std::shared_ptr<const PKAutoUnwrapSettings>>([] {
         auto settings = std::make_shared<PKAutoUnwrapSettings>();
         // Fill and anchor are set to values that would show up if they had a field. They have
         // none, so both are lost on the way back, and the row passes because the second write
         // leaves them out too.
         settings->SetFill(PKAutoUnwrapSettings::Fill::Stretch);
         settings->SetAnchor(PKAutoUnwrapSettings::Anchor::UpperLeft);
         return settings;
       })},
      {"unwrap settings' rotation and four flags",
       "9D 10 00 00 B4 42 A2 10 00 AA 10 00 B8 10 01 C0 10 01 C8 10 01 D0 10 01",
       ValueRow<std::shared_ptr<const PKAutoUnwrapSettings>>([] {
         auto settings = std::make_shared<PKAutoUnwrapSettings>();
         settings->SetRotation(90);
         // New settings have a scale of 1, 1, so it must be set to zero to shorten the record. It
         // is still written, as AA 10 00. The rotation of 90 is 42B40000 as a float, lowest byte
         // first on the wire.
         settings->SetScale({0, 0});
         settings->SetSwapUV(true);
         settings->SetFlipV(true);
         settings->SetFlipU(true);
         settings->SetUseWorldSpace(true);
         return settings;
       })},
      {"a Guid-keyed unwrap settings record with an offset and no scale", "A2 10 06 8D 10 00 00 00 40 C8 10 01",
       Row<PersistentPKAutoUnwrapSettings<Guid>>([] {
         auto settings = std::make_shared<PersistentPKAutoUnwrapSettings<Guid>>();
         // Here the record is filled directly, so the scale stays null and field 261 is missing.
         // The settings object in the two rows above writes that field even when the scale is
         // zero.
         settings->offset = std::make_shared<PersistentVector2<Guid>>();
         settings->offset->y = 2;
         settings->flipU = true;
         return settings;
       })},
      {"a face with indexes 0, 1, 2 writes three unpacked indexes, zero included", "80 10 00 80 10 01 80 10 02",
       ValueRow<PKFace>([] {
         PKFace face;
         face.Indexes = {0, 1, 2};
         return face;
       })},
      {"a face with no indexes and default members writes nothing", "", ValueRow<PKFace>([] { return PKFace(); })},
      {"a face's submesh, texture group and manual-UV flag, not its element group", "88 10 02 90 10 03 98 10 01",
       ValueRow<PKFace>([] {
         PKFace face;
         face.SubmeshIndex = 2;
         face.TextureGroup = 3;
         face.IsManualUV = true;
         // The element group is set to 4 so that a field for it would be visible, but the bytes
         // end with the flag, 98 10 01. A face that is read back has the default group, whatever
         // it had before.
         face.ElementGroup = 4;
         return face;
       })},
      {"a Guid-keyed face record with a negative index", "80 10 FF FF FF FF FF FF FF FF FF 01 88 10 01",
       Row<PersistentPKFace<Guid>>([] {
         auto face = std::make_shared<PersistentPKFace<Guid>>();
         face->Indexes = std::vector<std::int32_t>{-1};
         face->SubmeshIndex = 1;
         return face;
       })},
      {"a 32-bit colour writes its channels as varints", "80 10 FF 01 98 10 FF 01",
       ValueRow<VornEngine::Color32>([] { return VornEngine::Color32{255, 0, 0, 255}; })},
      {"the identity matrix writes its diagonal", "85 10 00 00 80 3F AD 10 00 00 80 3F D5 10 00 00 80 3F FD 10 00 00 80 3F",
       ValueRow<VornEngine::Matrix4x4>([] { return VornEngine::Matrix4x4::identity; })},
      {"a matrix numbers its elements column by column", "8D 10 00 00 00 40 A5 10 00 00 80 3F",
       ValueRow<VornEngine::Matrix4x4>([] {
         // An element's number is 256 + row + 4 * column, so m10 is 257 and m01 is 260. The two
         // have different values on purpose of the check: numbering by rows would put the 1 in 257
         // and the 2 in 260. Elements left at zero are not written.
         VornEngine::Matrix4x4 m;
         m.m10 = 2;  // row 1, column 0: 257
         m.m01 = 1;  // row 0, column 1: 260
         return m;
       })},
      {"a zero box writes two empty vectors", "82 10 00 92 10 00",
       ValueRow<VornEngine::Bounds>([] { return VornEngine::Bounds{}; })},
      {"a box record without a centre writes only its extents", "92 10 00", Row<PersistentBounds<Guid>>([] {
         auto bounds = std::make_shared<PersistentBounds<Guid>>();
         // The nested vector is the id-keyed record even though the box is Guid-keyed. Vectors
         // hold no identifier, so this makes no difference to the bytes.
         bounds->extents = std::make_shared<PersistentVector3<Id>>();
         return bounds;
       })},
      {"a rectangle keeps its size in 262 and 263",
       "85 10 00 00 80 3F 8D 10 00 00 00 40 B5 10 00 00 40 40 BD 10 00 00 80 40",
       ValueRow<VornEngine::Rect>([] { return VornEngine::Rect{1, 2, 3, 4}; })},
      {"a rectangle with x and height only", "85 10 00 00 80 3F BD 10 00 00 00 40",
       ValueRow<VornEngine::Rect>([] { return VornEngine::Rect{1, 0, 0, 2}; })},
      {"a zero rectangle writes nothing", "", ValueRow<VornEngine::Rect>([] { return VornEngine::Rect{}; })},
      {"the identity rotation writes only w", "9D 10 00 00 80 3F",
       ValueRow<VornEngine::Quaternion>([] { return VornEngine::Quaternion::identity; })},
      {"the identity rotation's record writes only w", "9D 10 00 00 80 3F", Row<PersistentQuaternion<Guid>>([] {
         auto rotation = std::make_shared<PersistentQuaternion<Guid>>();
         rotation->w = 1;
         return rotation;
       })},
      {"a layer mask of every layer", "80 10 FF FF FF FF FF FF FF FF FF 01",
       ValueRow<VornEngine::LayerMask>([] { return VornEngine::LayerMask{VornEngine::LayerMask::Everything}; })},
      {"a bone weight: floats, then the indexes as varints", "85 10 00 00 80 3F A0 10 02 B8 10 07",
       ValueRow<VornEngine::BoneWeight>([] {
         VornEngine::BoneWeight weight;
         // The weight is field 256, while the bone indexes take 260 to 263, so index 0 gives A0 10
         // and index 3 gives B8 10. The weights and indexes left at zero have no bytes.
         weight.weight0 = 1;
         weight.boneIndex0 = 2;
         weight.boneIndex3 = 7;
         return weight;
       })},
      {"a keyframe at 0 with value 1 and both weights", "15 00 00 80 3F B0 10 03", ValueRow<VornEngine::Keyframe>([] {
         VornEngine::Keyframe key;
         key.value = 1;
         key.weightedMode = VornEngine::WeightedMode::Both;
         return key;
       })},
      {"a key with value 1 alone", "15 00 00 80 3F",
       ValueRow<VornEngine::Keyframe>([] { return VornEngine::Keyframe{0, 1}; })},
      {"a curve writes every key, an all-zero one too", "0A 05 0D 00 00 80 3F 0A 00 0A 05 15 00 00 80 3F 90 10 02",
       ObjectRow<VornEngine::AnimationCurve>([] {
         auto curve = std::make_shared<VornEngine::AnimationCurve>();
         // The keys are given with time 1 ahead of the two at time 0, and the bytes keep that
         // order; nothing sorts them. The middle key has no fields to write, but its 0A 00 keeps
         // the count at three.
         curve->SetKeys({VornEngine::Keyframe{1, 0}, VornEngine::Keyframe{}, VornEngine::Keyframe{0, 1}});
         curve->postWrapMode = VornEngine::WrapMode::Loop;
         return curve;
       })},
      {"a curve without keys writes nothing", "",
       ObjectRow<VornEngine::AnimationCurve>([] { return std::make_shared<VornEngine::AnimationCurve>(); })},
      {"an animated property's names, its child and the child's curve",
       "0A 01 54 12 00 1A 01 70 22 00 2A 00 32 10 0A 00 12 00 1A 01 78 22 00 2A 00 3A 03 88 10 02",
       ObjectRow<QvCommon::RuntimeAnimationProperty>([] {
         auto property = std::make_shared<QvCommon::RuntimeAnimationProperty>();
         property->ComponentTypeName = "T";
         property->PropertyName = "p";
         auto child = std::make_shared<QvCommon::RuntimeAnimationProperty>();
         child->PropertyName = "x";
         // The link to the parent has no field: the child's 16 bytes are its five texts and its
         // curve. The texts that aren't set are still written with length 0, such as 0A 00 for the
         // child's component type.
         child->Parent = property;
         child->Curve = std::make_shared<VornEngine::AnimationCurve>();
         child->Curve->preWrapMode = VornEngine::WrapMode::Loop;
         property->Children = QvCommon::RuntimeAnimationProperty::List{child};
         return property;
       })},
      {"a gradient in fixed mode", "90 10 01", ObjectRow<VornEngine::Gradient>([] {
         auto gradient = std::make_shared<VornEngine::Gradient>();
         gradient->mode = VornEngine::GradientMode::Fixed;
         return gradient;
       })},
      {"a gradient in blend mode writes nothing", "",
       ObjectRow<VornEngine::Gradient>([] { return std::make_shared<VornEngine::Gradient>(); })},
      {"a gradient's keys as nested records", "0A 15 82 10 0C 85 10 00 00 80 3F 9D 10 00 00 80 3F 8D 10 00 00 00 3F 12 06 85 10 00 00 80 3F",
       ObjectRow<VornEngine::Gradient>([] {
         auto gradient = std::make_shared<VornEngine::Gradient>();
         // The colour is a record within the key's record. Red and alpha take six bytes each, so
         // the colour's length is 12; with its three bytes of tag and length and six for the time,
         // the key's length is 21, or 15 in hex.
         gradient->SetColorKeys({VornEngine::GradientColorKey{VornEngine::Color{1, 0, 0, 1}, 0.5f}});
         gradient->SetAlphaKeys({VornEngine::GradientAlphaKey{1, 0}});
         return gradient;
       })},
      {"a Guid-keyed gradient record drops its null keys", "12 00", Row<PersistentGradient<Guid>>([] {
         auto gradient = std::make_shared<PersistentGradient<Guid>>();
         // The list is optional and starts unset, so it must be made before anything is pushed
         // through the arrow. The null pushed next leaves no bytes, while the default key after it
         // writes 12 00.
         gradient->alphaKeys.emplace();
         gradient->alphaKeys->push_back(nullptr);
         gradient->alphaKeys->push_back(std::make_shared<PersistentGradientAlphaKey<Guid>>());
         return gradient;
       })},
      {"a zero tree instance writes its three nested records", "82 10 00 A2 10 00 AA 10 00",
       ValueRow<VornEngine::TreeInstance>([] { return VornEngine::TreeInstance{}; })},
      {"a colour block writes its selected colour after the fade", "82 10 00 8A 10 00 92 10 00 9A 10 00 A5 10 00 00 80 3F AD 10 00 00 00 3F EA 10 06 95 10 00 00 80 3F",
       ValueRow<VornEngine::UI::ColorBlock>([] {
         VornEngine::UI::ColorBlock block;
         // The four colours are set to zero so that each shrinks to an empty record. The
         // multiplier isn't set here: A5 10 00 00 80 3F is the 1 that a new block starts with.
         block.SetNormalColor({});
         block.SetHighlightedColor({});
         block.SetPressedColor({});
         block.SetDisabledColor({});
         block.SetFadeDuration(0.5f);
         // The selected colour is field 269, above the fade's 261, so it comes last and not beside
         // the other colours. Blue is the third channel, field 258 in the nested record.
         block.SetSelectedColor({0, 0, 1, 0});
         return block;
       })},
      {"a rectangle offset keeps nothing", "",
       ObjectRow<VornEngine::UI::RectOffset>([] { return std::make_shared<VornEngine::UI::RectOffset>(1, 2, 3, 4); })},
      {"a drop-down option with an empty text writes the text empty", "92 10 00",
       Row<PersistentDropdownNestedOptionData<Id>>([] {
         auto option = std::make_shared<PersistentDropdownNestedOptionData<Id>>();
         option->text = "";
         return option;
       })},
      {"a drop-down option with no text and no image writes nothing", "",
       Row<PersistentDropdownNestedOptionData<Id>>(
           [] { return std::make_shared<PersistentDropdownNestedOptionData<Id>>(); })},
      {"a navigation's mode and ids as varints", "80 10 04 88 10 04 A0 10 05", Row<PersistentNavigation<Id>>([] {
         auto navigation = std::make_shared<PersistentNavigation<Id>>();
         navigation->mode = 4;
         // An id of this family is a bare varint, so 88 10 04 is field 257 with the id 4. Fields
         // 258 and 259 are at zero and left out, which is why the next tag is A0 10, field 260.
         navigation->selectOnUp = 4;
         navigation->selectOnRight = 5;
         return navigation;
       })},
      {"a sprite state's ids, no field for the selected sprite", "80 10 01 90 10 03",
       Row<PersistentSpriteState<Id>>([] {
         auto sprites = std::make_shared<PersistentSpriteState<Id>>();
         sprites->highlightedSprite = 1;
         sprites->disabledSprite = 3;
         return sprites;
       })},
      {"a tree prototype's template id and bend factor", "80 10 07 8D 10 00 00 00 3F",
       Row<PersistentTreePrototype<Id>>([] {
         auto tree = std::make_shared<PersistentTreePrototype<Id>>();
         tree->objectTemplate = 7;
         tree->bendFactor = 0.5f;
         return tree;
       })},
      {"a detail prototype: ids, a nested colour, the mode and the mesh flag",
       "80 10 03 88 10 02 C2 10 06 8D 10 00 00 80 3F D0 10 01 D8 10 01", Row<PersistentDetailPrototype<Id>>([] {
         auto detail = std::make_shared<PersistentDetailPrototype<Id>>();
         detail->prototype = 3;
         detail->prototypeTexture = 2;
         // The colour is a nested record and is null until made here. Its green channel alone
         // gives C2 10 06 and one float; other records that stay null add nothing to the bytes.
         detail->healthyColor = std::make_shared<PersistentColor<Id>>();
         detail->healthyColor->g = 1;
         detail->renderMode = 1;
         detail->usePrototypeMesh = true;
         return detail;
       })},
      {"a float contract of 1.0", "AA 02 05 0D 00 00 80 3F", ContractRow<float>(1.0f)},
      {"an int contract of 300", "CA 01 03 08 AC 02", ContractRow<std::int32_t>(300)},
      {"an int contract of 0", "CA 01 00", ContractRow<std::int32_t>(0)},
      {"an int contract of -1", "CA 01 0B 08 FF FF FF FF FF FF FF FF FF 01", ContractRow<std::int32_t>(-1)},
      {"the smallest date-time", "AA 03 06 0A 04 08 01 10 0F", ContractRow<Formats::DateTime>(Formats::DateTime())},
      {"1970-01-01 is an empty sub-message", "AA 03 02 0A 00",
       ContractRow<Formats::DateTime>(Formats::DateTime::UnixEpoch())},
      {"1970-01-02", "AA 03 04 0A 02 08 02", ContractRow<Formats::DateTime>(Formats::DateTime(1970, 1, 2))},
      {"1970-01-01 00:00:01", "AA 03 06 0A 04 08 02 10 03",
       ContractRow<Formats::DateTime>(Formats::DateTime(1970, 1, 1, 0, 0, 1))},
      {"1969-12-31", "AA 03 04 0A 02 08 01", ContractRow<Formats::DateTime>(Formats::DateTime(1969, 12, 31))},
      {"decimal 1.5", "CA 02 06 0A 04 08 0F 18 02", ContractRow<Formats::Decimal>(Formats::Decimal(15, 0, 1, false))},
      {"decimal -1.5", "CA 02 06 0A 04 08 0F 18 03", ContractRow<Formats::Decimal>(Formats::Decimal(15, 0, 1, true))},
      {"an empty Guid contract", "FA 02 00", ContractRow<Guid>(Guid())},
      {"two empty Guids", "F2 02 04 0A 00 0A 00", ContractRow<Guid[]>(std::vector<Guid>{Guid(), Guid()})},
      {"an empty byte array", "A2 01 02 0A 00", ContractRow<std::uint8_t[]>(std::vector<std::uint8_t>{})},
      {"a null byte array", "A2 01 00", ContractRow<std::uint8_t[]>(std::nullopt)},
  };
  const std::vector<GoldenRow> componentRows = ComponentRows();
  rows.insert(rows.end(), componentRows.begin(), componentRows.end());
  const std::vector<GoldenRow> assetRows = AssetRows();
  rows.insert(rows.end(), assetRows.begin(), assetRows.end());
  // The check comes after both groups have been appended, since it sees just the rows that are in
  // the list at this point.
  Testing::ExpectGoldenRows(rows);
}

}  // namespace
}  // namespace Arbelt::QvSL
