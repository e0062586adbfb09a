/*
 * Fills the registry with the basic types that other registrations build on: primitives,
 * attributes, abstract roots, containers, then math, curve and humanoid values.
 * RegisterBuiltinTypes runs the helpers and hands each one the builder of the module its types
 * belong to. The order of its calls matters: an element type must be registered before its array
 * and list, and the generic list definition before the first list. The small Read functions turn
 * text into boxed values and are stored as the converters of the primitives.
 */
#include "platform/reflection/RegisterBuiltinTypes.h"

#include <cstdint>
#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/HumanDescription.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/reflection/EngineAttributes.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TextConversion.h"

namespace Reflection {
namespace {

template <class I>
Value ReadInteger(std::string_view text) {
  return Value(ParseInteger<I>(text));
}
Value ReadFloat(std::string_view text) { return Value(ParseFloat(text)); }
Value ReadDouble(std::string_view text) { return Value(ParseDouble(text)); }
Value ReadBool(std::string_view text) { return Value(ParseBool(text)); }
// Copies the characters, since a string_view does not own them and the boxed value may outlive the
// text.
Value ReadString(std::string_view text) { return Value(std::string(text)); }
Value ReadChar(std::string_view text) { return Value(ParseChar(text)); }

// For std::int32_t this adds "int[]" and "List<int>". Both names are built from the element's
// registered name, so E has to be known to the registry first.
template <class E>
void RegisterContainers(ModuleBuilder& module) {
  module.Array<E>();
  module.List<E>();
}

// Primitive returns the builder, which lets the calls chain. The names have no namespace and are
// what container names are made from, so changing "int" here would also change "int[]" and
// "List<int>". Only std::string has the String kind.
void RegisterPrimitives(ModuleBuilder& builtin) {
  builtin.Primitive<bool>("bool", TypeKind::Primitive, ReadBool)
      .Primitive<std::int8_t>("sbyte", TypeKind::Primitive, ReadInteger<std::int8_t>)
      .Primitive<std::uint8_t>("byte", TypeKind::Primitive, ReadInteger<std::uint8_t>)
      .Primitive<std::int16_t>("short", TypeKind::Primitive, ReadInteger<std::int16_t>)
      .Primitive<std::uint16_t>("ushort", TypeKind::Primitive, ReadInteger<std::uint16_t>)
      .Primitive<std::int32_t>("int", TypeKind::Primitive, ReadInteger<std::int32_t>)
      .Primitive<std::uint32_t>("uint", TypeKind::Primitive, ReadInteger<std::uint32_t>)
      .Primitive<std::int64_t>("long", TypeKind::Primitive, ReadInteger<std::int64_t>)
      .Primitive<std::uint64_t>("ulong", TypeKind::Primitive, ReadInteger<std::uint64_t>)
      .Primitive<float>("float", TypeKind::Primitive, ReadFloat)
      .Primitive<double>("double", TypeKind::Primitive, ReadDouble)
      .Primitive<char16_t>("char", TypeKind::Primitive, ReadChar)
      .Primitive<std::string>("string", TypeKind::String, ReadString);
}

// Takes two builders because the root Attribute goes into the built-in module without a namespace,
// while the concrete attributes belong to the core module.
void RegisterAttributes(ModuleBuilder& builtin, ModuleBuilder& core) {
  builtin.Class<Attribute>("", "Attribute").Abstract();
  core.Class<SerializeFieldAttribute>("VornEngine", "SerializeFieldAttribute").Base<Attribute>();
  // The bounds are registered as fields so that code holding only a boxed attribute can read them
  // by name.
  core.Class<RangeAttribute>("VornEngine", "RangeAttribute")
      .Base<Attribute>()
      .Field("min", &RangeAttribute::min)
      .Field("max", &RangeAttribute::max);
  core.Class<SingleInstanceAttribute>("VornEngine", "SingleInstanceAttribute").Base<Attribute>();
  core.Class<RequiredComponentsAttribute>("VornEngine", "RequiredComponentsAttribute").Base<Attribute>();
  core.Class<ExecutionOrderAttribute>("VornEngine", "ExecutionOrderAttribute")
      .Base<Attribute>()
      .Field("order", &ExecutionOrderAttribute::order);
  core.Class<DeprecatedAttribute>("VornEngine", "DeprecatedAttribute")
      .Base<Attribute>()
      .Field("message", &DeprecatedAttribute::message);
}

// Struct stores these types by value and compares them with ==, so a type added here needs that
// operator. Field names are the keys used for lookup by name, so they are part of the contract
// with whoever asks for them.
void RegisterMathTypes(ModuleBuilder& core) {
  using namespace VornEngine;
  core.Struct<Vector2>("VornEngine", "Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
  core.Struct<Vector3>("VornEngine", "Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
  core.Struct<Vector4>("VornEngine", "Vector4")
      .Field("x", &Vector4::x)
      .Field("y", &Vector4::y)
      .Field("z", &Vector4::z)
      .Field("w", &Vector4::w);
  core.Struct<Quaternion>("VornEngine", "Quaternion")
      .Field("x", &Quaternion::x)
      .Field("y", &Quaternion::y)
      .Field("z", &Quaternion::z)
      .Field("w", &Quaternion::w);
  core.Struct<Bounds>("VornEngine", "Bounds").Field("center", &Bounds::center).Field("extents", &Bounds::extents);
  // The mask is exposed as its one stored field, so reading it by name gives the whole mask and
  // not single layers.
  core.Struct<LayerMask>("VornEngine", "LayerMask").Field("value", &LayerMask::value);
  core.Struct<Rect>("VornEngine", "Rect")
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height);
  // No fields are registered, so a matrix can be boxed, copied and compared, but its elements
  // cannot be reached by field name.
  core.Struct<Matrix4x4>("VornEngine", "Matrix4x4");
  // A pointer ray crosses a binding (a scene window's view hands it to its view model), so it travels boxed.
  core.Struct<Ray>("VornEngine", "Ray");
  core.Struct<Color32>("VornEngine", "Color32")
      .Field("r", &Color32::r)
      .Field("g", &Color32::g)
      .Field("b", &Color32::b)
      .Field("a", &Color32::a);
  // Colours cross bindings (an adapter's result, a graphic's colour), so they travel boxed.
  core.Struct<Color>("VornEngine", "Color")
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a);
  // A scene is a handle, not an engine object: saved lists of objects carry it by value.
  core.Struct<Scene>("VornEngine", "Scene");
}

// Curves and gradients, the values that saved animations and particle settings hold.
void RegisterCurveTypes(ModuleBuilder& core) {
  using namespace VornEngine;
  // The flags argument is left at false, so Both is printed and read through its own entry and not
  // as the combination "In, Out".
  core.Enum<WeightedMode>("VornEngine", "WeightedMode",
                          {{"None", WeightedMode::None},
                           {"In", WeightedMode::In},
                           {"Out", WeightedMode::Out},
                           {"Both", WeightedMode::Both}});
  // These strings are both what the text conversion prints and what the converter parses, so
  // renaming one changes the text form of that value.
  core.Enum<WrapMode>("VornEngine", "WrapMode",
                      {{"Default", WrapMode::Default},
                       {"Once", WrapMode::Once},
                       {"Clamp", WrapMode::Clamp},
                       {"Loop", WrapMode::Loop},
                       {"PingPong", WrapMode::PingPong},
                       {"ClampForever", WrapMode::ClampForever}});
  core.Enum<GradientMode>("VornEngine", "GradientMode", {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
  // MemberType looks a field's type up when asked, not at registration. A field type may therefore
  // be registered later, but it must be there by the first query, or that query throws.
  core.Struct<Keyframe>("VornEngine", "Keyframe")
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent)
      .Field("inWeight", &Keyframe::inWeight)
      .Field("outWeight", &Keyframe::outWeight)
      .Field("weightedMode", &Keyframe::weightedMode);
  // Registered with Class, so unlike Keyframe it does not use by-value storage. Its keys are not
  // among the fields: only the two wrap modes can be reached by field name.
  core.Class<AnimationCurve>("VornEngine", "AnimationCurve")
      .Field("preWrapMode", &AnimationCurve::preWrapMode)
      .Field("postWrapMode", &AnimationCurve::postWrapMode);
  core.Struct<GradientColorKey>("VornEngine", "GradientColorKey")
      .Field("color", &GradientColorKey::color)
      .Field("time", &GradientColorKey::time);
  core.Struct<GradientAlphaKey>("VornEngine", "GradientAlphaKey")
      .Field("alpha", &GradientAlphaKey::alpha)
      .Field("time", &GradientAlphaKey::time);
  // As with the curve, the colour and alpha keys are registered as types above, but no field of
  // the gradient leads to them.
  core.Class<Gradient>("VornEngine", "Gradient").Field("mode", &Gradient::mode);
}

// The humanoid values an avatar's saved description holds. Their arrays are not fields here: the saved records carry
// them.
void RegisterHumanoidTypes(ModuleBuilder& animation) {
  using namespace VornEngine;
  // Module and namespace are separate arguments: these types belong to the animation module, yet
  // their full names start with "VornEngine.", as in "VornEngine.HumanLimit". The prefix therefore
  // does not tell which module a type is in.
  animation.Struct<HumanLimit>("VornEngine", "HumanLimit")
      .Field("useDefaultValues", &HumanLimit::useDefaultValues)
      .Field("min", &HumanLimit::min)
      .Field("max", &HumanLimit::max)
      .Field("center", &HumanLimit::center)
      .Field("axisLength", &HumanLimit::axisLength);
  animation.Struct<HumanBone>("VornEngine", "HumanBone")
      .Field("boneName", &HumanBone::boneName)
      .Field("humanName", &HumanBone::humanName)
      .Field("limit", &HumanBone::limit);
  animation.Struct<SkeletonBone>("VornEngine", "SkeletonBone")
      .Field("name", &SkeletonBone::name)
      .Field("position", &SkeletonBone::position)
      .Field("rotation", &SkeletonBone::rotation)
      .Field("scale", &SkeletonBone::scale);
  animation.Struct<HumanDescription>("VornEngine", "HumanDescription")
      .Field("upperArmTwist", &HumanDescription::upperArmTwist)
      .Field("lowerArmTwist", &HumanDescription::lowerArmTwist)
      .Field("upperLegTwist", &HumanDescription::upperLegTwist)
      .Field("lowerLegTwist", &HumanDescription::lowerLegTwist)
      .Field("armStretch", &HumanDescription::armStretch)
      .Field("legStretch", &HumanDescription::legStretch)
      .Field("feetSpacing", &HumanDescription::feetSpacing)
      .Field("hasTranslationDoF", &HumanDescription::hasTranslationDoF);
}

// The abstract roots that lookups by kind fall back on: "Enum" for any enumeration, "Array" for any array, and
// "MethodInfo", the type of an inspector row that stands for a method. None has instances.
struct EnumRoot {};
// Both root structs are empty tags. Their use is to supply a distinct typeid, under which the
// registry can keep a root that has no C++ type of its own.
struct ArrayRoot {};

// The created flag is not consulted: a repeated call passes the same facts again. Marking the root
// as declared means that a later builder call for the same C++ type is not treated as its first
// declaration.
void DeclareAbstractRoot(std::type_index cppType, std::string_view name) {
  bool created = false;
  TypeInfo& root = Registry::Declare(cppType, "", name, "Builtin", TypeKind::Class, Storage::None, created);
  TypeRecord::SetAbstract(root, true);
  TypeRecord::MarkDeclared(root);
}

}  // namespace

// Later steps look up what earlier ones registered, so keep the sequence when adding a type: the
// element first, then its containers.
void RegisterBuiltinTypes() {
  ModuleBuilder builtin = Registry::Module("Builtin");
  ModuleBuilder core = Registry::Module("VornEngine.CoreModule");
  // Must come before the RegisterContainers calls, which look up each of these types as an
  // element.
  RegisterPrimitives(builtin);
  // "object": every type is assignable to it, and a member of C++ type Value has it as its type. It has no
  // instances of its own.
  bool created = false;
  // Declared directly because ModuleBuilder's Class would give it shared storage and, where it
  // can, a factory. It also has to precede the containers of Value, which take their element name
  // "object" from it.
  TypeInfo& object = Registry::Declare(typeid(Value), "", "object", "Builtin", TypeKind::Class, Storage::None, created);
  TypeRecord::SetAbstract(object, true);
  TypeRecord::MarkDeclared(object);
  RegisterAttributes(builtin, core);
  DeclareAbstractRoot(typeid(EnumRoot), "Enum");
  DeclareAbstractRoot(typeid(ArrayRoot), "Array");
  // Keyed by the real MethodInfo class and not by a tag, so a lookup by that C++ type finds this
  // root.
  DeclareAbstractRoot(typeid(MethodInfo), "MethodInfo");

  // List looks this definition up by the exact full name "List<T>" and throws
  // InvalidOperationException when it is absent. The empty namespace keeps the full name equal to
  // that string.
  builtin.GenericDefinition("", "List<T>", 1);
  // std::vector<bool> hands out proxy objects instead of bool references. The container table's
  // get casts each element to the value type before boxing, so a real bool is boxed.
  RegisterContainers<bool>(builtin);
  RegisterContainers<std::int8_t>(builtin);
  RegisterContainers<std::uint8_t>(builtin);
  RegisterContainers<std::int16_t>(builtin);
  RegisterContainers<std::uint16_t>(builtin);
  RegisterContainers<std::int32_t>(builtin);
  RegisterContainers<std::uint32_t>(builtin);
  RegisterContainers<std::int64_t>(builtin);
  RegisterContainers<std::uint64_t>(builtin);
  RegisterContainers<float>(builtin);
  RegisterContainers<double>(builtin);
  // Discovery follows the order of registration, so the containers of string come before those of
  // char, although the primitives themselves were registered the other way round.
  RegisterContainers<std::string>(builtin);
  RegisterContainers<char16_t>(builtin);
  RegisterContainers<Value>(builtin);  // "object[]" and "List<object>", the item lists of the list controls

  RegisterMathTypes(core);
  RegisterCurveTypes(core);
  // The third module is needed only for the humanoid types, so its builder is made here and not
  // with the other two.
  ModuleBuilder animation = Registry::Module("VornEngine.AnimationModule");
  RegisterHumanoidTypes(animation);
  // Runs after all the registrations above. ModuleBuilder's Component calls it again whenever it
  // adds a type to the engine's table, so components registered later do not depend on this call.
  Registry::SyncEngineTypes();
}

}  // namespace Reflection
