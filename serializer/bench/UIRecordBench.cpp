// The UI records of a canvas: 10,000 UI objects, each a rectangle transform and one UI component (event system,
// input module, raycaster, outline, toggle group, layout element, grid, column, scroll view with its event, or mask,
// in turn), then 10,000 images and 10,000 text-package UI texts as copied from live ones, each record written as a
// top-level object record and read back, against libprotobuf's DynamicMessage over
// descriptors built for the same nesting (proto2) parsing the same bytes and serializing the same content (ordered by
// field number, of the same size, which the run checks); records per second.

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "serializer/QvSLTypeModel.h"
#include "serializer/bench/ObjectRecordRuns.h"

namespace {

namespace QvSL = Arbelt::QvSL;
using Id = std::int64_t;
using Record = QvSL::PersistentObject<Id>;
namespace pb = google::protobuf;

// This counts UI objects, not records: each of the two loops in Records adds two records per
// object, 40,000 in all.
constexpr int OBJECTS = 10'000;

// Returns a new vector each time, so no two members share one. A vector of zeros is still an
// object and differs from a member left null.
std::shared_ptr<QvSL::PersistentVector2<Id>> Vector2(float x, float y) {
  auto vector = std::make_shared<QvSL::PersistentVector2<Id>>();
  vector->x = x;
  vector->y = y;
  return vector;
}

// A rectangle transform as one copied from a live one holds it: every vector.
std::shared_ptr<Record> RectRecord(int i) {
  auto rect = std::make_shared<QvSL::PersistentRectTransform<Id>>();
  rect->name = "element " + std::to_string(i);
  // The positions repeat every hundred elements, ten units apart: element 37 gets x = 370, and so
  // does element 137.
  const float x = static_cast<float>(i % 100) * 10;
  rect->anchorMin = Vector2(0, 1);
  rect->anchorMax = Vector2(0, 1);
  rect->pivot = Vector2(0.5f, 0.5f);
  rect->sizeDelta = Vector2(160, 30);
  // The rectangle agrees with itself: 160 by 30 with the pivot in the middle puts the position at
  // x + 80 and -15, halfway between offsetMin (x, -30) and offsetMax (x + 160, 0).
  rect->anchoredPosition = Vector2(x + 80, -15);
  rect->anchoredPosition3D = std::make_shared<QvSL::PersistentVector3<Id>>();
  rect->anchoredPosition3D->x = x + 80;
  rect->anchoredPosition3D->y = -15;
  rect->offsetMin = Vector2(x, -30);
  rect->offsetMax = Vector2(x + 160, 0);
  // These three are held by value, unlike the shared vectors above. The rotation is the identity
  // quaternion, with only w set.
  rect->position = {x + 80, -15, 0};
  rect->rotation = {0, 0, 0, 1};
  rect->localScale = {1, 1, 1};
  return rect;
}

// Gives the members that all ten component kinds share. It returns the concrete type, so the
// caller can go on filling in that kind's own members before it is handed on as a Record.
template <class R>
std::shared_ptr<R> Named(int i) {
  auto record = std::make_shared<R>();
  record->name = "element " + std::to_string(i);
  record->enabled = true;
  return record;
}

// The UI component of object i, one kind after another.
std::shared_ptr<Record> ComponentRecord(int i) {
  // Ten kinds in turn over 10,000 objects make 1,000 of each; the default branch takes the
  // remainder 9. A new kind needs a changed divisor here and its own message in Anchor.
  switch (i % 10) {
    case 0: {
      auto events = Named<QvSL::PersistentEventSystem<Id>>(i);
      events->sendNavigationEvents = true;
      events->pixelDragThreshold = 10;
      return events;
    }
    case 1: {
      auto module = Named<QvSL::PersistentStandaloneInputModule<Id>>(i);
      module->inputActionsPerSecond = 10;
      module->repeatDelay = 0.5f;
      module->horizontalAxis = "Horizontal";
      module->verticalAxis = "Vertical";
      module->submitButton = "Submit";
      module->cancelButton = "Cancel";
      return module;
    }
    case 2: {
      auto raycaster = Named<QvSL::PersistentGraphicRaycaster<Id>>(i);
      raycaster->ignoreReversedGraphics = true;
      raycaster->blockingObjects = 3;
      return raycaster;
    }
    case 3: {
      auto outline = Named<QvSL::PersistentOutline<Id>>(i);
      // Only the alpha is set; the other three channels keep their initial values.
      outline->effectColor = std::make_shared<QvSL::PersistentColor<Id>>();
      outline->effectColor->a = 0.5f;
      outline->effectDistance = Vector2(1, -1);
      outline->useGraphicAlpha = true;
      return outline;
    }
    case 4: {
      auto group = Named<QvSL::PersistentToggleGroup<Id>>(i);
      group->allowSwitchOff = true;
      return group;
    }
    case 5: {
      auto element = Named<QvSL::PersistentLayoutElement<Id>>(i);
      element->minWidth = element->minHeight = -1;
      element->preferredWidth = 120;
      element->preferredHeight = 40;
      element->flexibleWidth = element->flexibleHeight = -1;
      element->layoutPriority = 1;
      return element;
    }
    case 6: {
      auto grid = Named<QvSL::PersistentGridLayoutGroup<Id>>(i);
      // The padding is present but none of its members are set, which suits the descriptor, where
      // it is an Empty message. Members set here would need fields there, or the parser would put
      // them among its unknown fields.
      grid->padding = std::make_shared<QvSL::PersistentRectOffset<Id>>();
      grid->childAlignment = 4;
      grid->cellSize = Vector2(100, 100);
      grid->spacing = Vector2(4, 4);
      grid->constraint = 1;
      grid->constraintCount = 3;
      return grid;
    }
    case 7: {
      auto column = Named<QvSL::PersistentVerticalLayoutGroup<Id>>(i);
      column->padding = std::make_shared<QvSL::PersistentRectOffset<Id>>();
      column->spacing = 6;
      column->childForceExpandWidth = column->childControlWidth = column->childControlHeight = true;
      return column;
    }
    case 8: {
      auto scroll = Named<QvSL::PersistentScrollRect<Id>>(i);
      // The identifiers in these records are plain numbers, as no object is looked up for them.
      // All of them lie between 1,000 and 13,999, so each takes two bytes as a varint.
      scroll->content = 1000 + i;
      scroll->horizontal = scroll->vertical = scroll->inertia = true;
      scroll->movementType = 1;
      scroll->elasticity = 0.1f;
      scroll->decelerationRate = 0.135f;
      scroll->scrollSensitivity = 1;
      scroll->viewport = 2000 + i;
      scroll->verticalScrollbar = 3000 + i;
      scroll->verticalScrollbarVisibility = 2;
      scroll->verticalScrollbarSpacing = -3;
      // An event without content. It still has to be there, as it adds its nested headers to the
      // encoding.
      scroll->onValueChanged = std::make_shared<QvSL::PersistentScrollRectNestedScrollRectEvent<Id>>();
      // A vector at zero, set on purpose: the member is present, where a null pointer would stand
      // for an absent one.
      scroll->velocity = Vector2(0, 0);
      scroll->normalizedPosition = Vector2(0, 1);
      scroll->verticalNormalizedPosition = 1;
      return scroll;
    }
    default: {
      auto mask = Named<QvSL::PersistentMask<Id>>(i);
      mask->showMaskGraphic = true;
      return mask;
    }
  }
}

// A new colour on every call, so the records and the corners of a gradient each own theirs.
std::shared_ptr<QvSL::PersistentColor<Id>> White() {
  auto color = std::make_shared<QvSL::PersistentColor<Id>>();
  color->r = color->g = color->b = color->a = 1;
  return color;
}

// The graphic levels as a copy from a live graphic fills them: a white colour and the cull-state event always.
template <class R>
std::shared_ptr<R> Graphic(int i) {
  // Adds the two graphic levels on top of Named, for images and texts alike. R has to have the
  // members set here, which is checked when the template is instantiated.
  auto graphic = Named<R>(i);
  graphic->color = White();
  graphic->raycastTarget = true;
  graphic->onCullStateChanged = std::make_shared<QvSL::PersistentMaskableGraphicNestedCullStateChangedEvent<Id>>();
  graphic->maskable = true;
  return graphic;
}

std::shared_ptr<Record> ImageRecord(int i) {
  auto image = Graphic<QvSL::PersistentImage<Id>>(i);
  image->sprite = 4000 + i;
  image->type = 1;
  image->fillCenter = true;
  image->fillAmount = 1;
  image->fillClockwise = true;
  return image;
}

// A UI text as a new one holds it, with its own text and font.
std::shared_ptr<Record> TextRecord(int i) {
  auto text = Graphic<QvSL::PersistentTyxoVui<Id>>(i);
  // The text has a colour of its own, held by value, besides the shared one that Graphic has set.
  // Both appear in the descriptors, as m_color in Text and color in Graphic.
  text->m_color = {1, 1, 1, 1};
  text->text = "Label " + std::to_string(i);
  text->font = 5000;
  text->alpha = 1;
  text->colorGradient = std::make_shared<QvSL::PersistentVertexGradient<Id>>();
  // Goes over the addresses of the four corner members, so that the assignment changes the
  // gradient itself and not a copy of the pointer.
  for (auto* corner : {&text->colorGradient->topLeft, &text->colorGradient->topRight, &text->colorGradient->bottomLeft,
                       &text->colorGradient->bottomRight})
    *corner = White();
  text->fontSize = 36;
  text->fontWeight = 400;
  text->fontSizeMin = 18;
  text->fontSizeMax = 72;
  text->horizontalAlignment = 1;
  text->verticalAlignment = 256;
  text->alignment = 257;
  text->enableWordWrapping = text->enableKerning = text->richText = text->parseCtrlCharacters = true;
  text->renderMode = 255;
  // Both vectors are present without any component set.
  text->margin = std::make_shared<QvSL::PersistentVector4<Id>>();
  text->maskOffset = std::make_shared<QvSL::PersistentVector4<Id>>();
  return text;
}

// Built once. The rectangle transform of element i is at 2i and its component at 2i + 1; the
// images and texts follow in the same way from 20,000 on, so the text of element 3 is at 20,007.
const std::vector<std::shared_ptr<Record>>& Records() {
  static const std::vector<std::shared_ptr<Record>> records = [] {
    std::vector<std::shared_ptr<Record>> made;
    for (int i = 0; i < OBJECTS; ++i) made.insert(made.end(), {RectRecord(i), ComponentRecord(i)});
    for (int i = 0; i < OBJECTS; ++i) made.insert(made.end(), {ImageRecord(i), TextRecord(i)});
    return made;
  }();
  return records;
}

// ---- The anchor's descriptors: the same nesting, proto2, ids as int64 ----

using F = pb::FieldDescriptorProto;

// One row of the tables below. typeName is given for fields that hold a message and stays null for
// plain values.
struct Field {
  const char* name;
  int number;
  F::Type type;
  const char* typeName = nullptr;
};

// Adds one message to the file description. The names of other messages are only stored here and
// are resolved when the file is built, so the order of the calls does not matter for them.
void AddMessage(pb::FileDescriptorProto& file, const char* name, std::initializer_list<Field> fields) {
  pb::DescriptorProto& message = *file.add_message_type();
  message.set_name(name);
  for (const Field& field : fields) {
    pb::FieldDescriptorProto& added = *message.add_field();
    added.set_name(field.name);
    added.set_number(field.number);
    added.set_type(field.type);
    // In proto2 an optional field remembers whether it was set, so a zero that stands in the bytes
    // is also written back and the sizes can agree.
    added.set_label(F::LABEL_OPTIONAL);
    if (field.typeName) added.set_type_name(field.typeName);
  }
}

// Describes the records to libprotobuf at run time, without generated classes. Each level of a
// type's inheritance is a message of its own, and the more derived level sits in a field of its
// base numbered from 1025 up. A rectangle's anchorMin is thus reached through Object 1029,
// Component 1026, Transform 1025 and then field 256.
struct Anchor {
  Anchor() {
    pb::FileDescriptorProto file;
    file.set_name("ui.proto");
    file.set_package("bench");
    file.set_syntax("proto2");
    // Short names for the type codes, so that the tables stay readable: float, bool, 32-bit and
    // 64-bit integer, string and message.
    const F::Type f = F::TYPE_FLOAT, b = F::TYPE_BOOL, i = F::TYPE_INT32, l = F::TYPE_INT64, s = F::TYPE_STRING,
                  m = F::TYPE_MESSAGE;
    // One message serves vectors of two, three and four components as well as the rotation, since
    // their components are all numbered from 256. Fields that a shorter vector lacks are never
    // set.
    AddMessage(file, "Vector", {{"x", 256, f}, {"y", 257, f}, {"z", 258, f}, {"w", 259, f}});
    AddMessage(file, "Color", {{"r", 256, f}, {"g", 257, f}, {"b", 258, f}, {"a", 259, f}});
    // For levels and members that carry nothing in these records: the outline, the padding, the
    // rows and columns and the two events.
    AddMessage(file, "Empty", {});
    AddMessage(file, "RectTransform",
               {{"anchorMin", 256, m, ".bench.Vector"}, {"anchorMax", 257, m, ".bench.Vector"},
                {"anchoredPosition", 258, m, ".bench.Vector"}, {"sizeDelta", 259, m, ".bench.Vector"},
                {"pivot", 260, m, ".bench.Vector"}, {"anchoredPosition3D", 261, m, ".bench.Vector"},
                {"offsetMin", 262, m, ".bench.Vector"}, {"offsetMax", 263, m, ".bench.Vector"}});
    AddMessage(file, "Transform",
               {{"rect", 1025, m, ".bench.RectTransform"}, {"position", 256, m, ".bench.Vector"},
                {"rotation", 263, m, ".bench.Vector"}, {"localScale", 265, m, ".bench.Vector"}});
    AddMessage(file, "EventSystem", {{"sendNavigationEvents", 262, b}, {"pixelDragThreshold", 263, i}});
    AddMessage(file, "Standalone",
               {{"inputActionsPerSecond", 273, f}, {"repeatDelay", 274, f}, {"horizontalAxis", 275, s},
                {"verticalAxis", 276, s}, {"submitButton", 277, s}, {"cancelButton", 278, s}});
    // A level with no fields of its own still needs its message, because the nesting has to match
    // the bytes step by step: input module, pointer, standalone.
    AddMessage(file, "Pointer", {{"standalone", 1025, m, ".bench.Standalone"}});
    AddMessage(file, "InputModule", {{"pointer", 1025, m, ".bench.Pointer"}});
    AddMessage(file, "GraphicRaycaster", {{"ignoreReversedGraphics", 261, b}, {"blockingObjects", 262, i}});
    AddMessage(file, "Raycaster", {{"graphic", 1025, m, ".bench.GraphicRaycaster"}});
    // An outline derives from a shadow, so the colour, distance and alpha flag belong to this
    // message and the outline inside it stays empty.
    AddMessage(file, "Shadow",
               {{"outline", 1025, m, ".bench.Empty"}, {"effectColor", 262, m, ".bench.Color"},
                {"effectDistance", 263, m, ".bench.Vector"}, {"useGraphicAlpha", 264, b}});
    AddMessage(file, "MeshEffect", {{"shadow", 1025, m, ".bench.Shadow"}});
    AddMessage(file, "ToggleGroup", {{"allowSwitchOff", 257, b}});
    // As in other tables, fields are listed that the records leave unset, here ignoreLayout. They
    // cost nothing in the encoding.
    AddMessage(file, "LayoutElement",
               {{"ignoreLayout", 264, b}, {"minWidth", 265, f}, {"minHeight", 266, f}, {"preferredWidth", 267, f},
                {"preferredHeight", 268, f}, {"flexibleWidth", 269, f}, {"flexibleHeight", 270, f},
                {"layoutPriority", 271, i}});
    AddMessage(file, "Grid",
               {{"startCorner", 262, i}, {"startAxis", 263, i}, {"cellSize", 264, m, ".bench.Vector"},
                {"spacing", 265, m, ".bench.Vector"}, {"constraint", 266, i}, {"constraintCount", 267, i}});
    // The spacing and the child flags belong to the level shared by both directions, and the
    // direction shows only in which empty message is present. The records here use the vertical
    // one.
    AddMessage(file, "RowOrColumn",
               {{"horizontal", 1025, m, ".bench.Empty"}, {"vertical", 1026, m, ".bench.Empty"}, {"spacing", 264, f},
                {"childForceExpandWidth", 265, b}, {"childForceExpandHeight", 266, b},
                {"childControlWidth", 267, b}, {"childControlHeight", 268, b}, {"childScaleWidth", 269, b},
                {"childScaleHeight", 270, b}, {"reverseArrangement", 271, b}});
    AddMessage(file, "LayoutGroup",
               {{"grid", 1025, m, ".bench.Grid"}, {"rowOrColumn", 1026, m, ".bench.RowOrColumn"},
                {"padding", 258, m, ".bench.Empty"}, {"childAlignment", 259, i}});
    // Both kinds of event share this base level and differ in the number of the empty message
    // inside: 1027 for the cull state, 1031 for the scroll view.
    AddMessage(file, "Event", {{"cullState", 1027, m, ".bench.Empty"}, {"scrollRect", 1031, m, ".bench.Empty"}});
    AddMessage(file, "ScrollRect",
               {{"content", 272, l}, {"horizontal", 273, b}, {"vertical", 274, b}, {"movementType", 275, i},
                {"elasticity", 276, f}, {"inertia", 277, b}, {"decelerationRate", 278, f},
                {"scrollSensitivity", 279, f}, {"viewport", 280, l}, {"horizontalScrollbar", 281, l},
                {"verticalScrollbar", 282, l}, {"horizontalScrollbarVisibility", 283, i},
                {"verticalScrollbarVisibility", 284, i}, {"horizontalScrollbarSpacing", 285, f},
                {"verticalScrollbarSpacing", 286, f}, {"onValueChanged", 287, m, ".bench.Event"},
                {"velocity", 288, m, ".bench.Vector"}, {"normalizedPosition", 289, m, ".bench.Vector"},
                {"horizontalNormalizedPosition", 290, f}, {"verticalNormalizedPosition", 291, f}});
    AddMessage(file, "Mask", {{"showMaskGraphic", 257, b}});
    AddMessage(file, "Image",
               {{"sprite", 276, l}, {"overrideSprite", 277, l}, {"type", 278, i}, {"preserveAspect", 279, b},
                {"fillCenter", 280, b}, {"fillMethod", 281, i}, {"fillAmount", 282, f}, {"fillClockwise", 283, b},
                {"fillOrigin", 284, i}, {"alphaHitTestMinimumThreshold", 286, f}, {"useSpriteMesh", 289, b}});
    AddMessage(file, "Gradient",
               {{"topLeft", 256, m, ".bench.Color"}, {"topRight", 257, m, ".bench.Color"},
                {"bottomLeft", 258, m, ".bench.Color"}, {"bottomRight", 259, m, ".bench.Color"}});
    AddMessage(file, "UIText", {{"autoSizeTextContainer", 259, b}, {"maskOffset", 260, m, ".bench.Vector"}});
    // The level of the text members, with the UI variant nested in field 1025. In order of field
    // number m_color comes first and uiText last, whatever the order in this table.
    AddMessage(file, "Text",
               {{"uiText", 1025, m, ".bench.UIText"}, {"m_color", 1, m, ".bench.Color"}, {"text", 315, s},
                {"isRightToLeftText", 317, b}, {"font", 318, l}, {"alpha", 324, f}, {"enableVertexGradient", 325, b},
                {"colorGradient", 326, m, ".bench.Gradient"}, {"colorGradientPreset", 327, l},
                {"spriteAsset", 328, l}, {"styleSheet", 330, l}, {"fontSize", 336, f}, {"fontWeight", 337, i},
                {"enableAutoSizing", 338, b}, {"fontSizeMin", 339, f}, {"fontSizeMax", 340, f},
                {"fontStyle", 341, i}, {"horizontalAlignment", 342, i}, {"verticalAlignment", 343, i},
                {"alignment", 344, i}, {"characterSpacing", 345, f}, {"wordSpacing", 346, f},
                {"lineSpacing", 347, f}, {"paragraphSpacing", 349, f}, {"enableWordWrapping", 351, b},
                {"overflowMode", 353, i}, {"enableKerning", 355, b}, {"extraPadding", 356, b}, {"richText", 357, b},
                {"parseCtrlCharacters", 358, b}, {"horizontalMapping", 363, i}, {"verticalMapping", 364, i},
                {"renderMode", 366, i}, {"geometrySortingOrder", 367, i}, {"isTextObjectScaleStatic", 368, b},
                {"margin", 376, m, ".bench.Vector"}});
    AddMessage(file, "MaskableGraphic",
               {{"image", 1025, m, ".bench.Image"}, {"text", 1027, m, ".bench.Text"},
                {"onCullStateChanged", 259, m, ".bench.Event"}, {"maskable", 260, b}});
    AddMessage(file, "Graphic",
               {{"maskableGraphic", 1027, m, ".bench.MaskableGraphic"}, {"color", 262, m, ".bench.Color"},
                {"raycastTarget", 263, b}, {"material", 264, l}});
    // The level where the kinds part: each component record fills exactly one of these fields. An
    // image or a text goes on through graphic and then maskableGraphic.
    AddMessage(file, "UIBehaviour",
               {{"graphic", 1025, m, ".bench.Graphic"}, {"raycaster", 1027, m, ".bench.Raycaster"}, {"eventSystem", 1028, m, ".bench.EventSystem"},
                {"inputModule", 1029, m, ".bench.InputModule"}, {"meshEffect", 1030, m, ".bench.MeshEffect"},
                {"toggleGroup", 1031, m, ".bench.ToggleGroup"}, {"layoutElement", 1032, m, ".bench.LayoutElement"},
                {"layoutGroup", 1033, m, ".bench.LayoutGroup"}, {"scrollRect", 1034, m, ".bench.ScrollRect"},
                {"mask", 1035, m, ".bench.Mask"}});
    AddMessage(file, "Script", {{"ui", 1039, m, ".bench.UIBehaviour"}});
    AddMessage(file, "Behaviour", {{"script", 1027, m, ".bench.Script"}, {"enabled", 256, b}});
    AddMessage(file, "Component",
               {{"transform", 1026, m, ".bench.Transform"}, {"behaviour", 1028, m, ".bench.Behaviour"}});
    // The outermost message, the one the records are parsed as. The name belongs to this level,
    // while enabled sits two levels further in, in Behaviour.
    AddMessage(file, "Object",
               {{"name", 1, s}, {"hideFlags", 2, i}, {"component", 1029, m, ".bench.Component"}});
    // BuildFile returns null when the description is faulty, for instance with a type name that
    // does not resolve or a field number used twice, so a slip in the tables stops the run at
    // once.
    if (!pool.BuildFile(file)) std::abort();
    // The lookup takes the full name without the leading dot that the type names in the tables
    // have. The prototype belongs to the factory, so it must not be deleted or outlive it.
    prototype = factory.GetPrototype(pool.FindMessageTypeByName("bench.Object"));
  }

  // The pool is declared before the factory and therefore destroyed after it, as the factory's
  // messages refer to descriptors in the pool.
  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
  const pb::Message* prototype = nullptr;
};

// Built on first use and never moved or copied, so the prototype pointer holds for the rest of the
// run.
Anchor& TheAnchor() {
  static Anchor anchor;
  return anchor;
}

const QvSL::Bench::ObjectRecordRuns& Runs() {
  // The records and the anchor are completed while this object is being built, so at exit they are
  // destroyed after it and anything it still refers to is alive until then.
  static const QvSL::Bench::ObjectRecordRuns runs(Records(), *TheAnchor().prototype);
  return runs;
}

// All four benchmarks work on the same Runs object. It has to exist before a member can be called
// on it, so building the records and the descriptors comes before the measuring in whichever
// benchmark runs first.
void BM_UIRecordsWrite(benchmark::State& state) { Runs().Write(state); }
void BM_UIRecordsWriteDynamicMessage(benchmark::State& state) { Runs().WriteDynamicMessage(state); }
void BM_UIRecordsRead(benchmark::State& state) { Runs().Read(state); }
void BM_UIRecordsReadDynamicMessage(benchmark::State& state) { Runs().ReadDynamicMessage(state); }

BENCHMARK(BM_UIRecordsWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UIRecordsWriteDynamicMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UIRecordsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UIRecordsReadDynamicMessage)->Unit(benchmark::kMillisecond);

}  // namespace
