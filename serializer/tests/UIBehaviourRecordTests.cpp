// The UI toolkit's behaviour and graphic records and the rectangle transform: their pinned bytes in both families,
// their chains under the script-behaviour and transform records, the scroll view's and the maskable graphic's event
// fields and the copying of live UI.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/IOC.h"
#include "core/PersistentCall.h"
#include "core/VornEventBaseExtensions.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/GoldenRows.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/UnlistedSubtypes.h"
#include "serializer/tests/UIRecordTesting.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Testing::Bytes;
using Testing::Hex;
using VornEngine::Vector2;
using VornEngine::Vector3;
using Id = std::int64_t;
namespace UI = VornEngine::UI;

// Short name for the root record, the level at which a record is written and read when its
// concrete class has to be recovered from the bytes.
template <class TID>
using Root = PersistentObject<TID>;

using Testing::GoldenRow;
using Testing::LevelRow;
using Testing::CountingGuid;

// R has to be named by the caller, as it cannot be deduced from two floats. The result is a set
// pointer even for (0, 0), which matters because a null vector field is left out while a vector of
// zeros is written as an empty message.
template <class R, class TID>
std::shared_ptr<R> Vector(float x, float y) {
  auto vector = std::make_shared<R>();
  vector->x = x;
  vector->y = y;
  return vector;
}

// The rows whose bytes both families share: no identifier.
template <class TID>
std::vector<GoldenRow> UIBehaviourSharedRows() {
  using UIB = PersistentUIBehaviour<TID>;
  using Scroll = PersistentScrollRect<TID>;
  using Events = PersistentEventSystem<TID>;
  using Module = PersistentStandaloneInputModule<TID>;
  using Group = PersistentLayoutGroup<TID>;
  using RowOrColumn = PersistentHorizontalOrVerticalLayoutGroup<TID>;
  using Grid = PersistentGridLayoutGroup<TID>;
  using Rect = PersistentRectTransform<TID>;
  // Each row is a label, the expected bytes and a LevelRow of two classes: the level the bytes
  // start at and the record that is built. With the same class twice the bytes hold just that
  // level's fields; with a base first they also hold the subtype fields leading down to the
  // record. A tag is a varint of field number times 8 plus wire type: FA 40 is 0x7A + 0x40 * 128 =
  // 8314 = 1039 * 8 + 2, so field 1039, length-delimited.
  return {
      {"a plain UI behaviour is an empty field 1039 of the script behaviour", "FA 40 00",
       LevelRow<PersistentScriptBehaviour<TID>, UIB>()},
      {"a vertical group nests four levels, each level's fields after its subtype",
       "CA 40 0C 92 40 06 92 40 00 F8 10 01 98 10 04", LevelRow<UIB, PersistentVerticalLayoutGroup<TID>>([](auto& group) {
         // The 12 bytes after CA 40 are the layout group. In them 92 40 06 opens the row-or-column
         // level, whose 6 bytes are the empty vertical level, 92 40 00, and the reverse flag, F8
         // 10 01. The child alignment, 98 10 04, belongs to the layout group and so comes after
         // the nested level has closed.
         group.reverseArrangement = true;
         group.childAlignment = 4;
       })},
      {"a layout group's padding record is an empty message", "92 10 00",
       LevelRow<Group, Group>([](Group& group) { group.padding = std::make_shared<PersistentRectOffset<TID>>(); })},
      {"a layout group without padding and aligned upper left writes nothing", "", LevelRow<Group, Group>()},
      {"a scroll view that scrolls vertically only, without content", "90 11 01",
       LevelRow<Scroll, Scroll>([](Scroll& scroll) { scroll.vertical = true; })},
      {"a scroll view's event without calls still writes its kind", "FA 11 03 BA 40 00", LevelRow<Scroll, Scroll>([](Scroll& s) {
         // FA 11 is field 287 with 3 bytes, and these are BA 40 00, an empty field 1031 that tells
         // which kind of event this is. Without it a reader starting from no event could not tell
         // the kind, and would refuse the field as the event tests below show.
         s.onValueChanged = std::make_shared<PersistentScrollRectNestedScrollRectEvent<TID>>();
       })},
      {"a scroll view scrolling horizontally with elastic movement", "D2 40 06 88 11 01 98 11 01",
       LevelRow<UIB, Scroll>([](Scroll& scroll) {
         // D2 40 06 is the scroll view inside the UI behaviour. Its fields 273 (horizontal) and
         // 275 (movement type) are present, while 274, the vertical flag, is false and therefore
         // missing between them.
         scroll.horizontal = true;
         scroll.movementType = 1;
       })},
      {"a rectangle transform without vectors ahead of the transform's values", "8A 40 00 82 10 00 BA 10 00 CA 10 00",
       LevelRow<PersistentTransform<TID>, Rect>()},
      {"a rectangle transform's zero anchor is an empty message", "82 10 00",
       LevelRow<Rect, Rect>([](Rect& rect) { rect.anchorMin = std::make_shared<PersistentVector2<TID>>(); })},
      {"a rectangle transform's size and 3D position", "9A 10 0C 85 10 00 00 C8 42 8D 10 00 00 48 42 AA 10 06 95 10 00 00 80 3F",
       LevelRow<Rect, Rect>([](Rect& rect) {
         // The size takes 12 bytes, two floats of a two-byte tag and four value bytes each: 00 00
         // C8 42 is 100 and 00 00 48 42 is 50, low byte first. The position takes 6 bytes, because
         // x and y are zero and left out and just z is written.
         rect.sizeDelta = Vector<PersistentVector2<TID>, TID>(100, 50);
         rect.anchoredPosition3D = std::make_shared<PersistentVector3<TID>>();
         rect.anchoredPosition3D->z = 1;
       })},
      {"an event system with navigation and a threshold of 10", "B0 10 01 B8 10 0A", LevelRow<Events, Events>([](Events& e) {
         // B0 10 01 is field 262, the navigation flag, and B8 10 0A is field 263 with the
         // threshold 10 in a single varint byte.
         e.sendNavigationEvents = true;
         e.pixelDragThreshold = 10;
       })},
      {"a negative threshold takes ten bytes", "B0 10 01 B8 10 FF FF FF FF FF FF FF FF FF 01",
       LevelRow<Events, Events>([](Events& e) {
         // A negative int32 is sign-extended to 64 bits before it is written as a varint. For -1
         // that gives 64 set bits: nine bytes FF with seven bits each, 63 in all, and a last byte
         // 01 for the remaining one.
         e.sendNavigationEvents = true;
         e.pixelDragThreshold = -1;
       })},
      {"a graphic raycaster through the UI behaviour", "9A 40 09 8A 40 06 A8 10 01 B0 10 03",
       LevelRow<UIB, PersistentGraphicRaycaster<TID>>([](auto& raycaster) {
         // Both fields sit at the graphic raycaster's own level, under the base raycaster: 9A 40
         // 09 holds 8A 40 06, which holds A8 10 01 and B0 10 03. The outer length is 9 because the
         // inner tag and length add 3 bytes to the 6.
         raycaster.ignoreReversedGraphics = true;
         raycaster.blockingObjects = 3;
       })},
      {"a standalone module's empty axis name is written", "9A 11 00",
       LevelRow<Module, Module>([](Module& module) { module.horizontalAxis = ""; })},
      {"a standalone module's submit button, three levels down", "AA 40 0B 8A 40 08 8A 40 05 AA 11 02 4F 4B",
       LevelRow<UIB, Module>([](Module& module) { module.submitButton = "OK"; })},
      {"an outline's empty message ahead of its shadow's alpha flag", "B2 40 09 8A 40 06 8A 40 00 C0 10 01",
       LevelRow<UIB, PersistentOutline<TID>>([](auto& outline) { outline.useGraphicAlpha = true; })},
      {"a mask that shows its graphic", "DA 40 03 88 10 01",
       LevelRow<UIB, PersistentMask<TID>>([](auto& mask) { mask.showMaskGraphic = true; })},
      {"a toggle group without switching off", "BA 40 00", LevelRow<UIB, PersistentToggleGroup<TID>>()},
      {"a layout element's preferred width of 100", "C2 40 06 DD 10 00 00 C8 42",
       LevelRow<UIB, PersistentLayoutElement<TID>>([](auto& element) { element.preferredWidth = 100; })},
      {"a float of -0 is left out, a NaN written", "CD 10 00 00 C0 7F",
       LevelRow<PersistentLayoutElement<TID>, PersistentLayoutElement<TID>>([](auto& element) {
         // Minus zero compares equal to zero, so it is left out like any other default and its
         // sign is lost. A NaN compares unequal to everything, zero included, so it is written:
         // field 265 with the bits 7FC00000, low byte first.
         element.minWidth = std::numeric_limits<float>::quiet_NaN();
         element.minHeight = -0.0f;
       })},
      {"a middle-centre child alignment", "98 10 04", LevelRow<Group, Group>([](Group& group) { group.childAlignment = 4; })},
      {"a row group with spacing 5 controlling its children's width", "8A 40 00 C5 10 00 00 A0 40 D8 10 01",
       LevelRow<RowOrColumn, PersistentHorizontalLayoutGroup<TID>>([](auto& group) {
         // The row level adds nothing of its own, so it is the empty 8A 40 00. Spacing and the
         // width flag belong to the shared row-or-column level and follow it: C5 10 with the float
         // 5, then D8 10 01.
         group.spacing = 5;
         group.childControlWidth = true;
       })},
      {"a column group of defaults", "92 40 00", LevelRow<RowOrColumn, PersistentVerticalLayoutGroup<TID>>()},
      {"a grid of a fixed column count of 3", "D0 10 01 D8 10 03", LevelRow<Grid, Grid>([](Grid& grid) {
         // Enumerations are plain integers in the records, so the constraint is set as the number
         // 1 and written as a varint, D0 10 01, followed by the count, D8 10 03.
         grid.constraint = 1;
         grid.constraintCount = 3;
       })},
      {"a grid's zero cell size is an empty message", "C2 10 00",
       LevelRow<Grid, Grid>([](Grid& grid) { grid.cellSize = std::make_shared<PersistentVector2<TID>>(); })},
      {"a shadow's colour and distance", "B2 10 06 8D 10 00 00 80 3F BA 10 0C 85 10 00 00 00 40 8D 10 00 00 80 BF",
       LevelRow<PersistentShadow<TID>, PersistentShadow<TID>>([](auto& shadow) {
         // The colour record exists but has just its green set, so its message is 6 bytes long.
         // The distance writes both of its floats, 00 00 00 40 for 2 and 00 00 80 BF for -1, which
         // makes 12.
         shadow.effectColor = std::make_shared<PersistentColor<TID>>();
         shadow.effectColor->g = 1;
         shadow.effectDistance = Vector<PersistentVector2<TID>, TID>(2, -1);
       })},
      {"a sliced image keeping its aspect, filled whole, inside the maskable graphic",
       "8A 40 0C B0 11 01 B8 11 01 D5 11 00 00 80 3F", LevelRow<PersistentMaskableGraphic<TID>, PersistentImage<TID>>([](auto& image) {
         // The image level is 12 bytes: two varint fields of 3 bytes each, B0 11 01 and B8 11 01,
         // and the fill amount, a two-byte tag with the four bytes of the float 1.
         image.type = 1;
         image.preserveAspect = true;
         image.fillAmount = 1;
       })},
      {"an image whose fill origin is 0 writes no origin", "C8 11 03", LevelRow<PersistentImage<TID>, PersistentImage<TID>>([](auto& image) {
         image.fillMethod = 3;
       })},
      {"a text label's empty text is written", "82 11 00",
       LevelRow<PersistentText<TID>, PersistentText<TID>>([](auto& text) { text.text = ""; })},
      {"a text label of size 14, centred, three levels down", "8A 40 0C 9A 40 09 92 40 06 A8 11 04 B8 11 0E",
       LevelRow<PersistentUIBehaviour<TID>, PersistentText<TID>>([](auto& text) {
         // Three nested fields lead from the UI behaviour to the text: 8A 40 to the graphic, 9A 40
         // to the maskable graphic and 92 40 to the text. Each length is 3 more than the next, 12,
         // 9 and 6, for the tag and length it wraps.
         text.alignment = 4;
         text.fontSize = 14;
       })},
      {"a graphic's maskable level first, then its colour and ray-cast flag",
       "9A 40 06 8A 40 00 A0 10 01 B2 10 06 95 10 00 00 80 3F B8 10 01",
       LevelRow<PersistentGraphic<TID>, PersistentImage<TID>>([](auto& image) {
         // The nesting decides the order here, not the order of these assignments. The maskable
         // level comes first with an empty image inside it and then its flag, A0 10 01; after it
         // closes, the graphic writes its colour, B2 10 06, and its ray-cast flag, B8 10 01.
         image.maskable = true;
         image.color = std::make_shared<PersistentColor<TID>>();
         image.color->b = 1;
         image.raycastTarget = true;
       })},
      {"a maskable graphic's cull-state event without calls still writes its kind", "9A 10 03 9A 40 00",
       LevelRow<PersistentMaskableGraphic<TID>, PersistentMaskableGraphic<TID>>([](auto& graphic) {
         // The same rule as for the scroll view's event, with other numbers: field 259 holds 3
         // bytes, the empty field 1027 that names the cull-state kind.
         graphic.onCullStateChanged = std::make_shared<PersistentMaskableGraphicNestedCullStateChangedEvent<TID>>();
       })},
  };
}

// Adds the rows that hold identifiers to the shared ones, which are built once per identifier
// type. These rows exist per family because an integer id is a varint, while a Guid is a message
// of its own.
std::vector<GoldenRow> UIBehaviourAllRows() {
  std::vector<GoldenRow> rows = Testing::BothFamilies(UIBehaviourSharedRows<Id>(), UIBehaviourSharedRows<Guid>());
  // A Guid's length and content, without the tag of the field that holds it: 12 is a length of 18,
  // then 09 and 11 each announce eight fixed bytes, so 1 + 8 + 1 + 8 = 18. The rows put their own
  // tag in front.
  const std::string guid = "12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F";
  const std::vector<GoldenRow> ownRows = {
      {"a scroll view's content 7 and vertical bar 9", "80 11 07 D0 11 09",
       LevelRow<PersistentScrollRect<Id>, PersistentScrollRect<Id>>([](auto& scroll) {
         // The content is field 272 in both families, but its tag differs with the wire type: 80
         // 11 for the integer here, 82 11 for the Guid message in the next row.
         scroll.content = 7;
         scroll.verticalScrollbar = 9;
       })},
      {"a Guid-keyed scroll view's content", "82 11 " + guid,
       LevelRow<PersistentScrollRect<Guid>, PersistentScrollRect<Guid>>([](auto& scroll) { scroll.content = CountingGuid(); })},
      {"an image's sprite 5 and a graphic's material 6", "9A 40 06 8A 40 03 A0 11 05 C0 10 06",
       LevelRow<PersistentGraphic<Id>, PersistentImage<Id>>([](auto& image) {
         // The sprite belongs to the image and the material to the graphic, so A0 11 05 sits two
         // levels down, inside 9A 40 06 8A 40 03, while C0 10 06 follows at the graphic's own
         // level.
         image.sprite = 5;
         image.material = 6;
       })},
      {"a Guid-keyed text label's font", "FA 10 " + guid,
       LevelRow<PersistentText<Guid>, PersistentText<Guid>>([](auto& text) { text.font = CountingGuid(); })},
  };
  rows.insert(rows.end(), ownRows.begin(), ownRows.end());
  return rows;
}

TEST(UIBehaviourRecordTest, EveryRowWritesItsBytesReadsBackAndFramesAsProtocolBuffers) {
  Testing::ExpectGoldenRows(UIBehaviourAllRows());
}

// Six subclasses that add no fields and are known to this test alone. They stand for a record
// class that the type model does not list, at a leaf, in the middle of a chain and directly under
// the script behaviour; the chain test hands them to ExpectUnlistedSubtypesRefused.
template <class TID>
struct UnlistedSelectable : PersistentSelectable<TID> {};
template <class TID>
struct UnlistedButton : PersistentButton<TID> {};
template <class TID>
struct UnlistedUIBehaviour : PersistentUIBehaviour<TID> {};
template <class TID>
struct UnlistedOutline : PersistentOutline<TID> {};
template <class TID>
struct UnlistedLayoutGroup : PersistentLayoutGroup<TID> {};
template <class TID>
struct UnlistedMaskableGraphic : PersistentMaskableGraphic<TID> {};

// Needs no asset database, unlike UICopyTest below, because these tests work on records and bytes
// and never touch live objects.
template <class TID>
class UIRecordChainTest : public ::testing::Test {};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
TYPED_TEST_SUITE(UIRecordChainTest, IdentifierTypes);

TYPED_TEST(UIRecordChainTest, EachLevelReadsBackAsItsOwnClassFromNoneAndByMergeFromAScriptBehaviour) {
  using TID = TypeParam;
  // Builders, not finished records, so each case starts from a new record that no earlier case has
  // changed. All of them return a root pointer, which leaves the concrete class to be found from
  // the object's dynamic type. A UI record class added to the chain is covered here once it has a
  // line of its own.
  const std::vector<std::function<std::shared_ptr<Root<TID>>()>> cases = {
      [] { return std::make_shared<PersistentUIBehaviour<TID>>(); },
      [] { return std::make_shared<PersistentBaseRaycaster<TID>>(); },
      [] { return std::make_shared<PersistentGraphicRaycaster<TID>>(); },
      [] { return std::make_shared<PersistentEventSystem<TID>>(); },
      [] { return std::make_shared<PersistentBaseInputModule<TID>>(); },
      [] { return std::make_shared<PersistentPointerInputModule<TID>>(); },
      [] { return std::make_shared<PersistentStandaloneInputModule<TID>>(); },
      [] { return std::make_shared<PersistentBaseMeshEffect<TID>>(); },
      [] { return std::make_shared<PersistentShadow<TID>>(); },
      [] { return std::make_shared<PersistentOutline<TID>>(); },
      [] { return std::make_shared<PersistentToggleGroup<TID>>(); },
      [] { return std::make_shared<PersistentLayoutElement<TID>>(); },
      [] { return std::make_shared<PersistentLayoutGroup<TID>>(); },
      [] { return std::make_shared<PersistentGridLayoutGroup<TID>>(); },
      [] { return std::make_shared<PersistentHorizontalOrVerticalLayoutGroup<TID>>(); },
      [] { return std::make_shared<PersistentHorizontalLayoutGroup<TID>>(); },
      [] { return std::make_shared<PersistentVerticalLayoutGroup<TID>>(); },
      [] { return std::make_shared<PersistentScrollRect<TID>>(); },
      [] { return std::make_shared<PersistentMask<TID>>(); },
      [] { return std::make_shared<PersistentSelectable<TID>>(); },
      [] { return std::make_shared<PersistentButton<TID>>(); },
      [] { return std::make_shared<PersistentToggle<TID>>(); },
      [] { return std::make_shared<PersistentDropdown<TID>>(); },
      [] { return std::make_shared<PersistentScrollbar<TID>>(); },
      [] { return std::make_shared<PersistentGraphic<TID>>(); },
      [] { return std::make_shared<PersistentMaskableGraphic<TID>>(); },
      [] { return std::make_shared<PersistentImage<TID>>(); },
      [] { return std::make_shared<PersistentText<TID>>(); },
  };
  for (const auto& build : cases) {
    const std::shared_ptr<Root<TID>> record = build();
    // The name is a root field and the enabled flag one of the behaviour level, both above the UI
    // levels. Finding them again after the read shows that the fields on either side of the
    // nesting are kept, not just the class.
    record->name = "kept";
    static_cast<PersistentBehaviour<TID>&>(*record).enabled = true;
    const Root<TID>& built = *record;
    SCOPED_TRACE(typeid(built).name());
    const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(built);
    const auto fromNone = Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<Root<TID>>());
    EXPECT_EQ(typeid(*fromNone.get()), typeid(built));
    EXPECT_EQ(fromNone->name, "kept");
    EXPECT_TRUE(static_cast<PersistentBehaviour<TID>&>(*fromNone).enabled);
    // A plain script behaviour is not an instance of any of the built classes, so the reader has
    // to return a new object of the right class and carry the old fields over. The hide flags of 3
    // are set just here and are not in the bytes, so they prove that carrying over.
    auto upper = std::make_shared<PersistentScriptBehaviour<TID>>();
    upper->hideFlags = 3;
    const auto merged = Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<Root<TID>>(upper));
    EXPECT_EQ(typeid(*merged.get()), typeid(built));
    EXPECT_EQ(merged->hideFlags, 3);
    EXPECT_EQ(merged->name, "kept");
  }
  // The rectangle transform under the transform level, from none and merged into a plain transform.
  PersistentRectTransform<TID> rect;
  // The pivot is a rectangle transform field and the position a transform field, so one record
  // covers both levels. The pivot's x of 0 is left out of its message, and y is the part checked
  // below.
  rect.pivot = Vector<PersistentVector2<TID>, TID>(0, 1);
  rect.position = {1, 2, 3};
  const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(static_cast<const Root<TID>&>(rect));
  auto transform = std::make_shared<PersistentTransform<TID>>();
  transform->name = "held";
  // The first pass reads into nothing, the second into the plain transform, which cannot become a
  // rectangle transform in place. Both have to give the same class and values, and an anchor that
  // was never written has to stay null in both.
  for (const std::shared_ptr<Root<TID>>& into : {std::shared_ptr<Root<TID>>(), std::shared_ptr<Root<TID>>(transform)}) {
    const auto read = std::dynamic_pointer_cast<PersistentRectTransform<TID>>(Testing::ReadWith<QvSLTypeModel>(bytes, into));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->pivot, nullptr);
    EXPECT_EQ(read->pivot->y, 1);
    EXPECT_EQ(read->position, (Vector3{1, 2, 3}));
    EXPECT_FALSE(read->anchorMin);
  }
  // A class that the model does not list must be refused on writing. Were it written as its
  // nearest listed base, it would read back as a different class without any sign of it.
  Testing::ExpectUnlistedSubtypesRefused(std::vector<std::shared_ptr<Root<TID>>>{
      std::make_shared<UnlistedSelectable<TID>>(), std::make_shared<UnlistedButton<TID>>(),
      std::make_shared<UnlistedUIBehaviour<TID>>(), std::make_shared<UnlistedOutline<TID>>(),
      std::make_shared<UnlistedLayoutGroup<TID>>(), std::make_shared<UnlistedMaskableGraphic<TID>>()});
}

// The writer puts the subtype field first, as the rows above pin down, but protocol buffers let
// fields come in any order. The byte strings here are put together by hand with base fields in
// front, so the reader has already filled a base record when it learns the real class.
TYPED_TEST(UIRecordChainTest, FieldsReadBeforeASubtypeFieldAreCarriedIntoTheSubtype) {
  using TID = TypeParam;
  // A shadow's subtype read into a plain UI behaviour record that the reader is handed.
  auto plain = std::make_shared<PersistentUIBehaviour<TID>>();
  // Set on the record handed in and absent from the bytes. The bytes hold a mesh effect, B2 40, a
  // shadow inside it, 8A 40, and the alpha flag, C0 10 01, so the shadow must end up with both
  // flags.
  plain->enabled = true;
  const auto shadow = std::dynamic_pointer_cast<PersistentShadow<TID>>(
      Testing::ReadWith<QvSLTypeModel>(Hex("B2 40 06 8A 40 03 C0 10 01"), std::shared_ptr<PersistentUIBehaviour<TID>>(plain)));
  ASSERT_NE(shadow, nullptr);
  EXPECT_TRUE(shadow->enabled);
  EXPECT_TRUE(shadow->useGraphicAlpha);
  // The spacing ahead of the row's subtype field, and the padding and alignment ahead of the group's.
  const auto row = std::dynamic_pointer_cast<PersistentHorizontalLayoutGroup<TID>>(Testing::ReadWith<QvSLTypeModel>(
      Hex("C5 10 00 00 A0 40 8A 40 00"), std::shared_ptr<PersistentHorizontalOrVerticalLayoutGroup<TID>>()));
  ASSERT_NE(row, nullptr);
  // C5 10 00 00 A0 40 is the spacing of 5 and comes before the empty row field 8A 40 00. Replacing
  // the base record without copying it would give 0 here.
  EXPECT_EQ(row->spacing, 5);
  const auto grid = std::dynamic_pointer_cast<PersistentGridLayoutGroup<TID>>(Testing::ReadWith<QvSLTypeModel>(
      Hex("92 10 00 98 10 04 8A 40 03 D8 10 03"), std::shared_ptr<PersistentLayoutGroup<TID>>()));
  ASSERT_NE(grid, nullptr);
  // Padding, 92 10 00, and alignment, 98 10 04, come before the grid's field, and the count of 3
  // is inside it. The padding is an empty message and still has to be a set pointer in the grid
  // that replaces the base record.
  EXPECT_TRUE(grid->padding);
  EXPECT_EQ(grid->childAlignment, 4);
  EXPECT_EQ(grid->constraintCount, 3);
  // The maskable flag ahead of the image's subtype field.
  const auto image = std::dynamic_pointer_cast<PersistentImage<TID>>(
      Testing::ReadWith<QvSLTypeModel>(Hex("A0 10 01 8A 40 00"), std::shared_ptr<PersistentMaskableGraphic<TID>>()));
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->maskable);
}

TYPED_TEST(UIRecordChainTest, EmptyMessagesBadBooleansAndNullNamesReadAsTheWireSays) {
  using TID = TypeParam;
  using Module = PersistentStandaloneInputModule<TID>;
  // An empty message: a new record of zeros from none, the given record unchanged.
  const auto fresh = Testing::ReadWith<QvSLTypeModel>(Bytes{}, std::shared_ptr<PersistentEventSystem<TID>>());
  // No bytes at all is a valid message, in which every field has its default. With no record
  // handed in, the reader still returns a new one and not null.
  EXPECT_FALSE(fresh->sendNavigationEvents);
  EXPECT_EQ(fresh->pixelDragThreshold, 0);
  auto held = std::make_shared<Module>();
  held->submitButton = "Submit";
  held->repeatDelay = 0.5f;
  const auto same = Testing::ReadWith<QvSLTypeModel>(Bytes{}, held);
  // Compares the pointers: without a subtype field there is no reason to replace the record, so
  // the one handed in is returned, with the values it held.
  EXPECT_EQ(same, held);
  EXPECT_EQ(same->submitButton, "Submit");
  EXPECT_EQ(same->repeatDelay, 0.5f);
  // A null name reads back null, an empty one empty.
  const auto names = Testing::ReadWith<QvSLTypeModel>(Hex("9A 11 00"), std::shared_ptr<Module>());
  // The bytes hold field 275 with length 0 and nothing for the vertical axis. The first name is
  // thus present and empty and the second absent, and the record keeps these two states apart.
  EXPECT_EQ(names->horizontalAxis, "");
  EXPECT_FALSE(names->verticalAxis);
  // A -0 written as a float reads back, and a bool of 2 fails.
  EXPECT_FALSE(std::signbit(
      Testing::ReadWith<QvSLTypeModel>(Bytes{}, std::shared_ptr<PersistentLayoutElement<TID>>())->minWidth));
  // B0 10 02 is the navigation flag with the varint 2, and a bool may be just 0 or 1. The failure
  // line is reached if nothing is thrown, and rfind with position 0 tests that the message begins
  // with the given words, whatever follows them.
  try {
    Testing::ReadWith<QvSLTypeModel>(Hex("B0 10 02"), std::shared_ptr<PersistentEventSystem<TID>>());
    ADD_FAILURE() << "a bool of 2 was read";
  } catch (const Formats::WireDataException& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Unexpected boolean value", 0), 0u) << error.what();
  }
}

// ---- The scroll view's event ----

using Testing::Call;

// The bytes of a scroll view whose field 287 holds the given event, written through the event base.
template <class TID>
Bytes ScrollViewHolding(const PersistentVornEventBase<TID>& event) {
  // FA and 11 are the two tag bytes of field 287, length-delimited: 0x7A + 0x11 * 128 = 2298 = 287
  // * 8 + 2. Passing them by hand lets a test place an event in the field that the record's own
  // type would not accept.
  return Testing::HoldingEvent<TID>(0xFA, 0x11, event);
}

// The field's declared type is one kind of event, but the bytes name a kind themselves. The test
// covers the three outcomes: the right kind is read, another or a missing kind is refused when the
// field is empty, and a missing kind merges into an event that is already there.
TYPED_TEST(UIRecordChainTest, TheScrollViewsEventKeepsItsCallsAndIsCheckedForItsKind) {
  using TID = TypeParam;
  using Scroll = PersistentScrollRect<TID>;
  using ScrollEvent = PersistentScrollRectNestedScrollRectEvent<TID>;
  Scroll scroll;
  scroll.onValueChanged = std::make_shared<ScrollEvent>();
  scroll.onValueChanged->m_calls = std::vector{Call<TID>("Refresh"), Call<TID>("Redraw")};
  const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(scroll);
  // Skips two tag bytes and one length byte to reach the start of the event. This holds while the
  // event is shorter than 128 bytes, as a longer one needs a second length byte; longer or more
  // method names here would move the offsets.
  EXPECT_EQ(Bytes(bytes.begin() + 3, bytes.begin() + 6), Hex("BA 40 00"));  // the kind ahead of the calls
  const auto back = Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<Scroll>());
  ASSERT_NE(back->onValueChanged, nullptr);
  ASSERT_EQ(back->onValueChanged->m_calls->size(), 2u);
  EXPECT_EQ((*back->onValueChanged->m_calls)[1]->m_MethodName, "Redraw");

  // Another kind, and no kind while the field holds no event, fail; so do the base kinds a field cannot hold.
  PersistentToggleNestedToggleEvent<TID> toggleEvent;
  // Of the four wrong values, one is a sibling kind, two name no kind, with and without calls, and
  // one is the plain event. None gives the reader a scroll event to put into the empty field, so
  // each must end in an invalid cast and not in a null or half-read event.
  PersistentVornEventBase<TID> noKind;
  noKind.m_calls = std::vector{Call<TID>("Refresh")};
  const PersistentVornEvent<TID> plainEvent;
  for (const Bytes& wrong : {ScrollViewHolding<TID>(toggleEvent), ScrollViewHolding<TID>(noKind),
                             ScrollViewHolding<TID>(PersistentVornEventBase<TID>()), ScrollViewHolding<TID>(plainEvent)}) {
    EXPECT_THROW(Testing::ReadWith<QvSLTypeModel>(wrong, std::shared_ptr<Scroll>()), VornEngine::InvalidCastException);
  }
  // A shared_ptr converts from derived to base but not back, so a record built in code cannot hold
  // these kinds either. That is settled when the test is compiled, which leaves bytes as the one
  // way in that has to be checked while running.
  static_assert(!std::is_assignable_v<std::shared_ptr<ScrollEvent>&, std::shared_ptr<PersistentVornEventBase<TID>>>);
  static_assert(!std::is_assignable_v<std::shared_ptr<ScrollEvent>&, std::shared_ptr<PersistentVornEvent<TID>>>);

  // No kind read into a field that holds an event merges into it: the calls join those held.
  auto holding = std::make_shared<Scroll>();
  // With an event already in the field its class is known, so the same bytes that were refused
  // above are now accepted.
  holding->onValueChanged = std::make_shared<ScrollEvent>();
  holding->onValueChanged->m_calls = std::vector{Call<TID>("Held")};
  const auto merged = Testing::ReadWith<QvSLTypeModel>(ScrollViewHolding<TID>(noKind), holding);
  EXPECT_EQ(typeid(*merged->onValueChanged.get()), typeid(ScrollEvent));
  // Repeated fields are added to when a message is merged: the held call keeps index 0 and the one
  // read takes index 1. Replacing the list would give a size of 1.
  ASSERT_EQ(merged->onValueChanged->m_calls->size(), 2u);
  EXPECT_EQ((*merged->onValueChanged->m_calls)[0]->m_MethodName, "Held");
  EXPECT_EQ((*merged->onValueChanged->m_calls)[1]->m_MethodName, "Refresh");
}

TYPED_TEST(UIRecordChainTest, TheCullStateEventKeepsItsCallsAndIsCheckedForItsKind) {
  using TID = TypeParam;
  using Maskable = PersistentMaskableGraphic<TID>;
  using CullEvent = PersistentMaskableGraphicNestedCullStateChangedEvent<TID>;
  // 9A and 10 are the tag of field 259, the cull-state event: 0x1A + 0x10 * 128 = 2074 = 259 * 8 +
  // 2.
  const auto holding = [](const PersistentVornEventBase<TID>& event) { return Testing::HoldingEvent<TID>(0x9A, 0x10, event); };
  CullEvent event;
  event.m_calls = std::vector{Call<TID>("Hide"), Call<TID>("Show")};
  const auto back = Testing::ReadWith<QvSLTypeModel>(holding(event), std::shared_ptr<Maskable>());
  ASSERT_NE(back->onCullStateChanged, nullptr);
  ASSERT_EQ(back->onCullStateChanged->m_calls->size(), 2u);
  EXPECT_EQ((*back->onCullStateChanged->m_calls)[1]->m_MethodName, "Show");
  PersistentScrollRectNestedScrollRectEvent<TID> scrollEvent;
  PersistentVornEventBase<TID> noKind;
  // A scroll view's event is a valid kind in its own field but not in this one, and a kindless
  // event finds nothing to merge into, because each read starts without a maskable graphic.
  for (const Bytes& wrong : {holding(scrollEvent), holding(noKind)}) {
    EXPECT_THROW(Testing::ReadWith<QvSLTypeModel>(wrong, std::shared_ptr<Maskable>()), VornEngine::InvalidCastException);
  }
}

// ---- Copying ----

template <class TID>
class UICopyTest : public Testing::UIRecordCopyFixture<TID> {
 protected:
  // The live component copied into its record R, written and read through the object root, then written into to.
  template <class R>
  std::shared_ptr<Root<TID>> Copy(VornEngine::Object& from, VornEngine::Object& to) {
    // The first step copies the live object into a record and takes it through bytes, so what is
    // written into the target comes from the record that was read back. A member that the bytes do
    // not keep is therefore missing from the target too.
    auto back = this->template Saved<R>(from);
    back->WriteTo(Reflection::Value(&to));
    return back;
  }

  // A new component C on a new UI object, filled, copied into a second new one.
  template <class R, class C>
  C* Restore(const std::function<void(C&)>& fill) {
    // Saving and restoring use two separate objects. The second one has never seen the fill
    // function, so a value that matches it can have arrived only through the record, or have been
    // the component's default already.
    C* saved = this->NewUIObject("saved")->SceneObject()->template AddComponent<C>();
    fill(*saved);
    C* fresh = this->NewUIObject("restored")->SceneObject()->template AddComponent<C>();
    Copy<R>(*saved, *fresh);
    return fresh;
  }
};
TYPED_TEST_SUITE(UICopyTest, IdentifierTypes);

TYPED_TEST(UICopyTest, EachComponentKeepsItsMembers) {
  using TID = TypeParam;
  // False and zero are left out of the bytes, as the rows above show, and must still be written
  // into the live component: the record that is read holds false, and WriteTo has to set it
  // whatever the new component started with.
  const auto* events = this->template Restore<PersistentEventSystem<TID>, UI::EventSystem>([](UI::EventSystem& saved) {
    saved.SetSendNavigationEvents(false);
    saved.SetPixelDragThreshold(25);
  });
  EXPECT_FALSE(events->SendNavigationEvents());
  EXPECT_EQ(events->PixelDragThreshold(), 25);

  const auto* module = this->template Restore<PersistentStandaloneInputModule<TID>, UI::StandaloneInputModule>(
      [](UI::StandaloneInputModule& saved) {
        // An empty axis name has to come back as empty and not as the component's own default,
        // which relies on the empty string being written, as in the row 9A 11 00.
        saved.SetHorizontalAxis("");
        saved.SetVerticalAxis("Up");
        saved.SetSubmitButton("Jump");
        saved.SetCancelButton("Back");
        saved.SetInputActionsPerSecond(4);
        saved.SetRepeatDelay(0.25f);
      });
  EXPECT_EQ(module->HorizontalAxis(), "");
  EXPECT_EQ(module->VerticalAxis(), "Up");
  EXPECT_EQ(module->SubmitButton(), "Jump");
  EXPECT_EQ(module->CancelButton(), "Back");
  EXPECT_EQ(module->InputActionsPerSecond(), 4);
  EXPECT_EQ(module->RepeatDelay(), 0.25f);

  const auto* raycaster = this->template Restore<PersistentGraphicRaycaster<TID>, UI::GraphicRaycaster>(
      [](UI::GraphicRaycaster& saved) {
        saved.SetIgnoreReversedGraphics(false);
        saved.SetBlockingObjects(UI::GraphicRaycaster::BlockingObjects::ThreeD);
      });
  EXPECT_FALSE(raycaster->IgnoreReversedGraphics());
  EXPECT_EQ(raycaster->GetBlockingObjects(), UI::GraphicRaycaster::BlockingObjects::ThreeD);

  const auto* outline = this->template Restore<PersistentOutline<TID>, UI::Outline>([](UI::Outline& saved) {
    // Black and the zero in the distance are values like any others here: their floats are missing
    // from the bytes, but the messages around them are present, so the new outline must take them
    // over.
    saved.SetEffectColor({0, 0, 0, 1});
    saved.SetEffectDistance({2, 0});
    saved.SetUseGraphicAlpha(false);
  });
  EXPECT_EQ(outline->EffectColor(), (VornEngine::Color{0, 0, 0, 1}));
  EXPECT_EQ(outline->EffectDistance(), (Vector2{2, 0}));
  EXPECT_FALSE(outline->UseGraphicAlpha());

  const auto* group = this->template Restore<PersistentToggleGroup<TID>, UI::ToggleGroup>(
      [](UI::ToggleGroup& saved) { saved.SetAllowSwitchOff(true); });
  EXPECT_TRUE(group->AllowSwitchOff());

  const auto* element = this->template Restore<PersistentLayoutElement<TID>, UI::LayoutElement>(
      [](UI::LayoutElement& saved) {
        // The values mix a zero, a negative number and fractions that a float holds exactly, so
        // that plain equality is enough below. The minimum height of 0 is missing from the bytes
        // and has to return as 0, apart from the preferred height of -1, which is written.
        saved.SetIgnoreLayout(true);
        saved.SetMinWidth(10);
        saved.SetMinHeight(0);
        saved.SetPreferredWidth(120);
        saved.SetPreferredHeight(-1);
        saved.SetFlexibleWidth(2);
        saved.SetFlexibleHeight(0.5f);
        saved.SetLayoutPriority(3);
      });
  EXPECT_TRUE(element->IgnoreLayout());
  EXPECT_EQ(element->MinWidth(), 10);
  EXPECT_EQ(element->MinHeight(), 0);
  EXPECT_EQ(element->PreferredWidth(), 120);
  EXPECT_EQ(element->PreferredHeight(), -1);
  EXPECT_EQ(element->FlexibleWidth(), 2);
  EXPECT_EQ(element->FlexibleHeight(), 0.5f);
  EXPECT_EQ(element->LayoutPriority(), 3);

  const auto* grid = this->template Restore<PersistentGridLayoutGroup<TID>, UI::GridLayoutGroup>(
      [](UI::GridLayoutGroup& saved) {
        // These insets are lost on the way: the padding's record is an empty message, as the row
        // 92 10 00 shows, and carries none of the four numbers. The check below pins that result,
        // so a padding record that gains fields will make it fail.
        saved.SetPadding({4, 4, 8, 8});
        saved.SetChildAlignment(UI::TextAnchor::LowerRight);
        saved.SetStartCorner(UI::GridLayoutGroup::Corner::LowerLeft);
        saved.SetStartAxis(UI::GridLayoutGroup::Axis::Vertical);
        saved.SetCellSize({32, 48});
        saved.SetSpacing({2, 3});
        saved.SetConstraint(UI::GridLayoutGroup::Constraint::FixedRowCount);
        saved.SetConstraintCount(4);
      });
  // The padding keeps nothing: it reads back as zero insets.
  EXPECT_EQ(grid->Padding(), UI::RectOffset());
  EXPECT_EQ(grid->ChildAlignment(), UI::TextAnchor::LowerRight);
  EXPECT_EQ(grid->StartCorner(), UI::GridLayoutGroup::Corner::LowerLeft);
  EXPECT_EQ(grid->StartAxis(), UI::GridLayoutGroup::Axis::Vertical);
  EXPECT_EQ(grid->CellSize(), (Vector2{32, 48}));
  EXPECT_EQ(grid->Spacing(), (Vector2{2, 3}));
  EXPECT_EQ(grid->GetConstraint(), UI::GridLayoutGroup::Constraint::FixedRowCount);
  EXPECT_EQ(grid->ConstraintCount(), 4);

  // The mask has a single member to keep, and false is the state that leaves no trace in the
  // bytes.
  const auto* mask = this->template Restore<PersistentMask<TID>, UI::Mask>(
      [](UI::Mask& saved) { saved.SetShowMaskGraphic(false); });
  EXPECT_FALSE(mask->ShowMaskGraphic());
}

// Every RectTransform below root, depth first, parents before children.
void CollectRects(UI::RectTransform& root, std::vector<UI::RectTransform*>& rects) {
  // Adds a rectangle before its children, so two hierarchies of the same shape give lists that
  // match index by index. A child without a RectTransform is skipped together with everything
  // below it.
  rects.push_back(&root);
  for (int i = 0; i < root.ChildCount(); ++i)
    if (auto* child = root.GetChild(i)->SceneObject()->GetComponent<UI::RectTransform>()) CollectRects(*child, rects);
}

// Points at the parts of one built canvas that the test later reads or writes and owns none of
// them. The canvas and the event system sit on separate objects, so both have to be handed to the
// fixture's list.
struct BuiltCanvas {
  UI::Canvas* canvas = nullptr;
  UI::VerticalLayoutGroup* column = nullptr;
  UI::ScrollRect* scroll = nullptr;
  UI::Mask* mask = nullptr;
  UI::EventSystem* events = nullptr;
  UI::StandaloneInputModule* module = nullptr;
};

// A canvas of a panel with a column group, a scroll view with content and a mask, and an event system with its
// module; set moves, sizes and tunes them away from the defaults.
BuiltCanvas BuildCanvas(bool set) {
  // Both the tuned and the plain canvas are built by the same calls up to the early return. The
  // test depends on that, because it pairs their rectangles by position in a list.
  BuiltCanvas built;
  built.canvas = UI::UIFactory::CreateCanvas();
  auto* root = built.canvas->SceneObject()->GetComponent<UI::RectTransform>();
  UI::Image* panel = UI::UIFactory::CreatePanel(root);
  built.column = panel->SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  built.scroll = UI::UIFactory::CreateScrollView(root);
  built.mask = built.scroll->SceneObject()->AddComponent<UI::Mask>();
  built.events = UI::UIFactory::CreateEventSystem();
  built.module = built.events->SceneObject()->GetComponent<UI::StandaloneInputModule>();
  // Everything from here on changes values and adds no object or component, so the two variants
  // keep the same shape. A step that adds something belongs above this line.
  if (!set) return built;
  UI::RectTransform* panelRect = panel->RectTransform();
  panelRect->SetAnchorMin({0, 0.5f});
  panelRect->SetAnchorMax({0.5f, 1});
  panelRect->SetPivot({0, 1});
  panelRect->SetSizeDelta({-20, -10});
  panelRect->SetAnchoredPosition({10, -5});
  panelRect->SetLocalScale({2, 2, 1});
  built.column->SetSpacing(6);
  built.column->SetChildAlignment(UI::TextAnchor::MiddleCenter);
  built.column->SetChildForceExpandHeight(false);
  built.column->SetReverseArrangement(true);
  auto* scrollRect = built.scroll->SceneObject()->GetComponent<UI::RectTransform>();
  scrollRect->SetAnchorMin({0.5f, 0});
  scrollRect->SetAnchorMax({1, 0.5f});
  // The scroll view's rectangle is set through its two corner offsets, where the panel above uses
  // size and anchored position, so both ways of placing a rectangle go through the copy. The
  // offsets come after the anchors, since they are measured from them.
  scrollRect->SetOffsetMin({4, 4});
  scrollRect->SetOffsetMax({-4, -4});
  built.scroll->Content()->SetSizeDelta({0, 600});
  built.scroll->SetHorizontal(false);
  built.scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
  built.scroll->SetInertia(false);
  built.scroll->SetScrollSensitivity(12);
  built.scroll->SetVerticalScrollbarSpacing(-3);
  built.scroll->SetVerticalScrollbarVisibility(UI::ScrollRect::ScrollbarVisibility::AutoHide);
  // The velocity is part of the state that is saved, so it is given a value here and expected
  // again at the end.
  built.scroll->SetVelocity({0, 2});
  built.mask->SetShowMaskGraphic(false);
  built.events->SetPixelDragThreshold(14);
  built.module->SetSubmitButton("Fire1");
  return built;
}

TYPED_TEST(UICopyTest, ACanvasBuiltInCodeComesBackInANewHierarchyWithItsRectanglesInPlace) {
  using TID = TypeParam;
  // Two canvases are alive at once, one to save from and one to load into. References between
  // parts cannot be copied as pointers, since they would lead back into the saved canvas, so the
  // test gives the matching parts of both the same identifiers, one canvas at a time.
  const BuiltCanvas saved = BuildCanvas(true);
  const BuiltCanvas fresh = BuildCanvas(false);
  for (const BuiltCanvas* built : {&saved, &fresh})
    this->made.insert(this->made.end(), {built->canvas->SceneObject(), built->events->SceneObject()});
  // The scroll view's parts under the same ids in both hierarchies: the saved ones while copying out, the new ones
  // while writing in.
  const auto parts = [](const BuiltCanvas& built) {
    return std::vector<VornEngine::Object*>{built.scroll->Content(), built.scroll->Viewport(),
                                            built.scroll->HorizontalScrollbar(), built.scroll->VerticalScrollbar()};
  };
  const auto map = [&](const std::vector<VornEngine::Object*>& objects) {
    // The four parts take the ids 11 to 14 in the order in which parts lists them, so an id means
    // the same role in either canvas. On the second call the ids are still bound to the saved
    // parts, which is why each one is released before it is bound again.
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
      this->db.UnregisterDynamicResource(TestIds::Id<TID>(11 + i));
      this->db.RegisterDynamicResource(TestIds::Id<TID>(11 + i), objects[i]);
    }
  };

  std::vector<UI::RectTransform*> from, to;
  CollectRects(*saved.canvas->SceneObject()->GetComponent<UI::RectTransform>(), from);
  CollectRects(*fresh.canvas->SceneObject()->GetComponent<UI::RectTransform>(), to);
  // Later steps use one index for both lists, so a difference in shape has to end the test here.
  ASSERT_EQ(from.size(), to.size());
  // Records are made from the saved hierarchy first, then written into the new one, as a scene's save and load do.
  map(parts(saved));
  std::vector<std::shared_ptr<Root<TID>>> records;
  // Takes ownership of the record passed in and deletes it once its bytes have been read back.
  // What is kept is the copy made from the bytes alone, with its class recovered through the root,
  // so nothing can reach the new canvas that was not written.
  const auto save = [&](auto* record, VornEngine::Object& live) {
    record->ReadFrom(Reflection::Value(&live));
    records.push_back(Testing::ReadWith<QvSLTypeModel>(
        Testing::WriteWith<QvSLTypeModel>(static_cast<Root<TID>&>(*record)), std::shared_ptr<Root<TID>>()));
    delete record;
  };
  // The records' order is a contract with the target list built below: all rectangles first, then
  // column, scroll view, mask, event system and module. A component added here needs its target at
  // the same place there.
  for (UI::RectTransform* rect : from) save(new PersistentRectTransform<TID>(), *rect);
  save(new PersistentVerticalLayoutGroup<TID>(), *saved.column);
  save(new PersistentScrollRect<TID>(), *saved.scroll);
  save(new PersistentMask<TID>(), *saved.mask);
  save(new PersistentEventSystem<TID>(), *saved.events);
  save(new PersistentStandaloneInputModule<TID>(), *saved.module);
  // The new scroll view finds its parts only through the ids.
  const auto freshParts = parts(fresh);
  // The list of the new parts was taken just before, because after these four calls the view could
  // no longer name them. With the references cleared, a view that ends up with its parts must have
  // got them from its record.
  fresh.scroll->SetContent(nullptr);
  fresh.scroll->SetViewport(nullptr);
  fresh.scroll->SetHorizontalScrollbar(nullptr);
  fresh.scroll->SetVerticalScrollbar(nullptr);
  // From here the ids lead to the new canvas. Without this step the new scroll view would be given
  // the content, viewport and scrollbars of the saved one.
  map(freshParts);
  std::vector<VornEngine::Object*> targets(to.begin(), to.end());
  targets.insert(targets.end(), {fresh.column, fresh.scroll, fresh.mask, fresh.events, fresh.module});
  ASSERT_EQ(records.size(), targets.size());
  // Each record is applied through the root, and its own class decides what is written. A target
  // of another class than its record would mean that the two lists no longer have the same order.
  for (std::size_t i = 0; i < records.size(); ++i) records[i]->WriteTo(Reflection::Value(targets[i]));

  // The comparison waits until every record is written, because a rectangle with stretched anchors
  // takes its size from its parent, so Rect() is final only once the parents are in place.
  for (std::size_t i = 0; i < from.size(); ++i) {
    SCOPED_TRACE(from[i]->SceneObject()->Name());
    EXPECT_EQ(to[i]->AnchorMin(), from[i]->AnchorMin());
    EXPECT_EQ(to[i]->AnchorMax(), from[i]->AnchorMax());
    EXPECT_EQ(to[i]->Pivot(), from[i]->Pivot());
    EXPECT_EQ(to[i]->SizeDelta(), from[i]->SizeDelta());
    EXPECT_EQ(to[i]->AnchoredPosition(), from[i]->AnchoredPosition());
    EXPECT_EQ(to[i]->LocalPosition(), from[i]->LocalPosition());
    EXPECT_EQ(to[i]->LocalScale(), from[i]->LocalScale());
    EXPECT_EQ(to[i]->Rect(), from[i]->Rect());
  }
  EXPECT_EQ(fresh.column->Spacing(), 6);
  EXPECT_EQ(fresh.column->ChildAlignment(), UI::TextAnchor::MiddleCenter);
  EXPECT_FALSE(fresh.column->ChildForceExpandHeight());
  EXPECT_TRUE(fresh.column->ReverseArrangement());
  // Reads the four references afresh and compares them with the pointers noted before they were
  // cleared, which rules out both nulls and parts of the saved canvas.
  EXPECT_EQ(parts(fresh), freshParts);
  EXPECT_FALSE(fresh.scroll->Horizontal());
  EXPECT_EQ(fresh.scroll->GetMovementType(), UI::ScrollRect::MovementType::Clamped);
  EXPECT_FALSE(fresh.scroll->Inertia());
  EXPECT_EQ(fresh.scroll->ScrollSensitivity(), 12);
  EXPECT_EQ(fresh.scroll->VerticalScrollbarSpacing(), -3);
  EXPECT_EQ(fresh.scroll->VerticalScrollbarVisibility(), UI::ScrollRect::ScrollbarVisibility::AutoHide);
  EXPECT_EQ(fresh.scroll->Velocity(), (Vector2{0, 2}));
  // BuildCanvas does not set this position itself, so the expected value is taken from the saved
  // view.
  EXPECT_EQ(fresh.scroll->NormalizedPosition(), saved.scroll->NormalizedPosition());
  EXPECT_FALSE(fresh.mask->ShowMaskGraphic());
  EXPECT_EQ(fresh.events->PixelDragThreshold(), 14);
  EXPECT_EQ(fresh.module->SubmitButton(), "Fire1");
}

TYPED_TEST(UICopyTest, TheScrollViewsEventIsAlwaysItsOwnKindAndKeepsItsCalls) {
  using TID = TypeParam;
  auto* saved = this->NewUIObject("saved")->SceneObject()->template AddComponent<UI::ScrollRect>();
  PersistentScrollRect<TID> record;
  record.ReadFrom(Reflection::Value(static_cast<VornEngine::Object*>(saved)));
  ASSERT_NE(record.onValueChanged, nullptr);
  // A reference is taken so that typeid looks at the object and returns its dynamic type. A new
  // scroll view has no calls, and its record holds an event of the right kind all the same.
  const auto& event = *record.onValueChanged;
  EXPECT_EQ(typeid(event), typeid(PersistentScrollRectNestedScrollRectEvent<TID>));
  // Two calls written into a live scroll view come back out of it.
  record.onValueChanged->m_calls = std::vector{Call<TID>("Refresh"), Call<TID>("Redraw")};
  auto* restored = this->NewUIObject("restored")->SceneObject()->template AddComponent<UI::ScrollRect>();
  // Here the record goes straight into the live component without passing through bytes, so the
  // check covers the copying alone. The calls are counted on the live event first and then read
  // into a second record, where the method name shows that their content and order came along.
  record.WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(restored)));
  const auto calls = QvCommon::VornEventBaseExtensions::GetPersistentCalls(restored->OnValueChanged());
  ASSERT_EQ(calls.size(), 2u);
  PersistentScrollRect<TID> again;
  again.ReadFrom(Reflection::Value(static_cast<VornEngine::Object*>(restored)));
  ASSERT_EQ(again.onValueChanged->m_calls->size(), 2u);
  EXPECT_EQ((*again.onValueChanged->m_calls)[1]->m_MethodName, "Redraw");
}

TYPED_TEST(UICopyTest, AnImageAndATextLabelKeepTheirMembersAndTheirAssetsThroughIdentifiers) {
  using TID = TypeParam;
  VornEngine::Texture2D* sheet = VornEngine::Texture2D::Create(8, 8);
  // The sprite is made from the sheet, but the image refers just to the sprite, so the sheet gets
  // no identifier below.
  VornEngine::Sprite* sprite = VornEngine::Sprite::Create(sheet, VornEngine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Unlit/Color"));
  auto* font = VornEngine::DataAsset::Create<VornEngine::Font>();
  this->db.RegisterDynamicResource(TestIds::Id<TID>(21), sprite);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(22), material);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(23), font);

  // The members belong to three levels, graphic, maskable graphic and image, and one restore has
  // to bring back all of them.
  auto* image = this->template Restore<PersistentImage<TID>, UI::Image>([&](UI::Image& saved) {
    saved.SetColor({1, 0.5f, 0, 0.25f});
    saved.SetRaycastTarget(false);
    saved.SetMaterial(material);
    saved.SetMaskable(false);
    saved.SetSprite(sprite);
    saved.SetType(UI::Image::Type::Filled);
    saved.SetPreserveAspect(true);
    saved.SetFillCenter(false);
    saved.SetFillMethod(UI::Image::FillMethod::Vertical);
    saved.SetFillAmount(0.75f);
    saved.SetFillClockwise(false);
    saved.SetFillOrigin(1);
    saved.SetAlphaHitTestMinimumThreshold(0.5f);
    saved.SetUseSpriteMesh(true);
    // The event is handled through its base type, which is what the call helpers take. One new
    // call is enough to show that the cull-state event of a live image is carried over, and the
    // count is checked on the restored image.
    VornEngine::UI::VornEventBase& cull = saved.OnCullStateChanged();
    QvCommon::VornEventBaseExtensions::AddPersistentCall(cull, QvCommon::PersistentCall::CreateNew());
  });
  EXPECT_EQ(image->Color(), (VornEngine::Color{1, 0.5f, 0, 0.25f}));
  EXPECT_FALSE(image->RaycastTarget());
  EXPECT_EQ(image->AssignedMaterial(), material);
  EXPECT_FALSE(image->Maskable());
  EXPECT_EQ(image->Sprite(), sprite);
  // The saved sprite must return as the image's own sprite. Had it been set as the override, the
  // image could look right and still fail here.
  EXPECT_EQ(image->OverrideSprite(), nullptr);
  EXPECT_EQ(image->GetType(), UI::Image::Type::Filled);
  EXPECT_TRUE(image->PreserveAspect());
  EXPECT_FALSE(image->FillCenter());
  EXPECT_EQ(image->GetFillMethod(), UI::Image::FillMethod::Vertical);
  EXPECT_EQ(image->FillAmount(), 0.75f);
  EXPECT_FALSE(image->FillClockwise());
  EXPECT_EQ(image->FillOrigin(), 1);
  EXPECT_EQ(image->AlphaHitTestMinimumThreshold(), 0.5f);
  EXPECT_TRUE(image->UseSpriteMesh());
  const auto calls = QvCommon::VornEventBaseExtensions::GetPersistentCalls(image->OnCullStateChanged());
  ASSERT_EQ(calls.size(), 1u);

  // No material is assigned to this label, unlike the image above, and the record made from it at
  // the end relies on that.
  auto* text = this->template Restore<PersistentText<TID>, UI::Text>([&](UI::Text& saved) {
    saved.SetFontAsset(font);
    saved.SetText("Score");
    saved.SetSupportRichText(false);
    saved.SetResizeTextForBestFit(true);
    saved.SetResizeTextMinSize(8);
    saved.SetResizeTextMaxSize(60);
    saved.SetAlignment(UI::TextAnchor::LowerRight);
    saved.SetAlignByGeometry(true);
    saved.SetFontSize(22);
    saved.SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Overflow);
    saved.SetVerticalOverflow(UI::Text::VerticalWrapMode::Overflow);
    saved.SetLineSpacing(1.5f);
    saved.SetFontStyle(UI::Text::FontStyle::BoldAndItalic);
  });
  EXPECT_EQ(text->FontAsset(), font);
  EXPECT_EQ(text->GetText(), "Score");
  EXPECT_FALSE(text->SupportRichText());
  EXPECT_TRUE(text->ResizeTextForBestFit());
  EXPECT_EQ(text->ResizeTextMinSize(), 8);
  EXPECT_EQ(text->ResizeTextMaxSize(), 60);
  EXPECT_EQ(text->Alignment(), UI::TextAnchor::LowerRight);
  EXPECT_TRUE(text->AlignByGeometry());
  EXPECT_EQ(text->FontSize(), 22);
  EXPECT_EQ(text->HorizontalOverflow(), UI::Text::HorizontalWrapMode::Overflow);
  EXPECT_EQ(text->VerticalOverflow(), UI::Text::VerticalWrapMode::Overflow);
  EXPECT_EQ(text->LineSpacing(), 1.5f);
  EXPECT_EQ(text->GetFontStyle(), UI::Text::FontStyle::BoldAndItalic);
  // A default material is drawn, not saved.
  PersistentText<TID> record;
  record.ReadFrom(Reflection::Value(static_cast<VornEngine::Object*>(text)));
  // IsNullID is asked because the null identifier is a different value for integers and for Guids.
  // A real id here would mean that the default material had been taken for an assigned one.
  EXPECT_TRUE(this->db.IsNullID(record.material));

  // The sprite goes before the sheet it was created from, so it does not outlive its texture.
  for (VornEngine::Object* asset : std::vector<VornEngine::Object*>{font, material, sprite, sheet})
    VornEngine::Object::DestroyImmediate(asset);
}

}  // namespace
}  // namespace Arbelt::QvSL
