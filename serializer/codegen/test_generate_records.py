"""The generator's schema checks: every broken schema fails with "file:line: message"."""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean when ctest runs this
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_records  # noqa: E402


class SchemaChecks(unittest.TestCase):
    def generate(self, text, part="base"):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "test.schema")
            with open(path, "w", encoding="utf-8") as schema:
                schema.write(text)
            return generate_records.generate([path], part)

    def fails(self, text, line, message):
        with self.assertRaises(generate_records.SchemaError) as raised:
            self.generate(text)
        self.assertRegex(str(raised.exception), rf"test\.schema:{line}: .*{message}")

    def test_broken_schemas_name_their_line(self):
        cases = [
            ("root A\n  field 1 x int32\n  field 1 y int32\n", 3, "used twice"),
            ("root A\n  field 1024 x int32\n", 2, "outside"),
            ("root A\nrecord B : A @1024\nrecord C : A @1024\n", 3, "used twice"),
            ("root A\nrecord B : A @7\n", 2, "below 1024"),
            ("record B : Missing @1024\n", 1, "unknown base"),
            ("root A\n  field 1 x rec<Missing>\n", 2, "unknown record"),
            ("root A\n  field 1 x value<Missing>\n", 2, "unknown value"),
            ("root A\n  field 1 x quaternion\n", 2, "unknown kind"),
            ("root A pending\n  field 1 x int32\n", 2, "pending"),
            ("root A\n  field 1 x int32 packed\n", 2, "unknown modifier"),
            ("root A\n  field 1 x int32 written=F\n", 2, "on an array field"),
            ("root A\nrecord B : A @7 alias=8\n", 2, "below 1024"),
            ("root A\n  field 1 x int32\nrecord B : A @1 alias=1025\n", 3, "used twice"),
            ("root A<Guid>\n", 1, "written by hand"),
            ("banana\n", 1, "unknown line"),
            ("root A\n  defines Persist\n", 2, "no member a record may define"),
            ("root A\n  defines WriteToImpl WriteToImpl\n", 2, "named twice"),
            ("root A plain\n  defines WriteToImpl\n", 2, "both families"),
            ('root A\n  field 1 x float\nvalue V "v.h" via A<long> members x y\n', 3, "'y' is no field of A"),
            ('root A\nvalue V "v.h" via A<long> reference x\n', 2, "or '... via Record<long> reference \\[members"),
            ('root A\n  field 1 x float\nvalue V "platform/v.h" via A<long> members x=X()\n', 3, "bad member"),
            ('root A\nroot B\n  field 1 a rec<A>\nvalue V "platform/v.h" via B<long> members a\n', 4,
             "nests A, which stores no declared plain value"),
            ('root A\n  field 1 x obj<A>\nvalue V "platform/v.h" via A<long> members x\n', 3, "has no conversion"),
            ('root A\n  field 1 x id[]\nvalue V "platform/v.h" via A<long> members x\n', 3, "an id\\[\\] field"),
            ('root A\n  field 1 x id\nvalue V "mesh/v.h" via A<long> members x\n', 3,
             "only a platform value converts nested records and ids"),
            ('root A\n  field 1 x float\nvalue V "platform/v.h" via A<long> members x parts=P parts=Q\n', 3,
             "names one 'parts=Scope'"),
            ('root A\n  field 1 x float\nvalue V "platform/v.h" via A<long> reference members x parts=P\n', 3,
             "only a plain value has hand-written parts"),
        ]
        for text, line, message in cases:
            with self.subTest(text=text):
                self.fails(text, line, message)

    def test_a_plain_value_nests_an_object_value_and_converts_its_parts_by_hand(self):
        text = ('root C\n  field 1 k int32[]\nvalue O "platform/o.h" via C<long> reference members k\n'
                'root A\n  field 1 c rec<C>\n  field 2 m_own int32[]\n'
                'value V "platform/v.h" "platform/parts.h" via A<long> members c parts=Parts\n')
        header = self.generate(text)["serializer/base/A.h"]
        self.assertIn("    c->SetFrom(std::to_address(from.c));\n", header)
        self.assertIn("    if (c) result.c = c->ToValue();\n", header)
        self.assertIn("    Parts::FromValue(*this, from);\n", header)
        self.assertIn("  V ToValue(const V& current = {}) {\n", header)
        self.assertIn("    Parts::ToValue(*this, result, current);\n", header)
        self.assertIn('#include "platform/parts.h"', header)

    def test_a_platform_value_converts_in_its_record_by_field_property_and_nested_record(self):
        files = self.generate('root A direct\n  field 1 x float\nvalue V "platform/v.h" via A<long> members x\n'
                              'root B\n  field 1 a rec<A<long>>\n  field 2 m enum\n  field 3 s int32\n'
                              'value W "platform/w.h" via B<long> members a=inner m=GetMode()/SetMode() s\n')
        header = files["serializer/base/B.h"]
        self.assertIn("    a = std::make_shared<A<std::int64_t>>();\n    a->SetFrom(from.inner);\n", header)
        self.assertIn("    m = static_cast<std::int32_t>(from.GetMode());\n", header)
        self.assertIn("    if (a) result.inner = a->ToValue();\n", header)
        self.assertIn("    result.SetMode(static_cast<std::remove_cvref_t<decltype(result.GetMode())>>(m));\n", header)
        self.assertIn("    result.s = s;\n", header)
        self.assertIn('#include "platform/w.h"', header)
        routines = self.generate('root A direct\n  field 1 x float\nvalue V "platform/v.h" via A<long> members x\n',
                                 "model")["serializer/TestRoutines.cpp"]
        self.assertIn("  record.SetFrom(value);\n", routines)
        self.assertIn("  return record.ToValue();\n", routines)

    def test_an_object_value_converts_from_none_and_back_to_a_new_object(self):
        text = ('root A\n  field 1 s string\n  field 2 k int32[]\n'
                'value O "platform/o.h" via A<long> reference members s k=keys()/SetKeys()\n')
        header = self.generate(text)["serializer/base/A.h"]
        self.assertIn("  void SetFrom(const O* from) {\n    if (!from) return;\n    s = from->s;\n", header)
        self.assertIn("    auto result = std::make_shared<O>();\n    if (s) result->s = *s;\n"
                      "    if (k) result->SetKeys(*k);\n", header)
        routines = self.generate(text, "model")["serializer/TestRoutines.cpp"]
        self.assertIn("std::shared_ptr<O> QvSLRoutines::Read(const std::shared_ptr<const O>& value, ", routines)
        self.assertIn("  record.SetFrom(value.get());\n", routines)

    def test_a_reference_member_goes_through_the_identifier_map_and_keeps_the_current_one(self):
        text = ('root A\n  field 1 t id\n  field 2 f float\n'
                'value V "platform/v.h" "platform/t.h" via A<long> members t=Target()/SetTarget() f\n'
                'root B\n  field 1 o id\nvalue O "platform/o.h" via B<long> reference members o\n')
        files = self.generate(text)
        header = files["serializer/base/A.h"]
        self.assertIn('#include "platform/t.h"', header)
        self.assertIn("    t = this->ToID(SurrogateDetail::ObjectOf(from.Target()));\n", header)
        self.assertIn("  V ToValue(const V& current = {}) {\n", header)
        self.assertIn("    result.SetTarget(this->template FromID<"
                      "SurrogateDetail::ReferentOf<decltype(result.Target())>>"
                      "(t, SurrogateDetail::PointerOf(current.Target())));\n", header)
        self.assertIn("  std::shared_ptr<O> ToValue(const O* current = nullptr) {\n", files["serializer/base/B.h"])
        self.assertIn("(o, current ? SurrogateDetail::PointerOf(current->o) : nullptr);\n",
                      files["serializer/base/B.h"])
        routines = self.generate(text, "model")["serializer/TestRoutines.cpp"]
        self.assertIn("  return record.ToValue(value);\n", routines)
        self.assertIn("  return record.ToValue(value.get());\n", routines)

    def test_an_old_low_tag_is_written_and_its_alias_only_read(self):
        files = self.generate('root A plain\n  field 2 x int32\nextern B "b.h" : A @1 alias=1025 plain\n', "model")
        source = files["serializer/TestRoutines.cpp"]
        self.assertIn("WriteSubtype<QvSLRoutines>(writer, 1, ", source)
        self.assertNotIn("writer, 1025, ", source)
        self.assertIn("      case 1:\n      case 1025:\n", source)

    def test_single_floats_with_consecutive_numbers_are_written_as_one_run(self):
        text = ("root A plain\n  field 1 a float\n  field 2 b float\n  field 3 c float[]\n  field 4 d float\n"
                "  field 6 e float\n  field 7 f float\n  field 8 g int32\n  field 9 h float\n")
        source = self.generate(text, "model")["serializer/TestRoutines.cpp"]
        self.assertIn("  RecordFields::WriteFloatRun(writer, 1, {record.a, record.b});\n"
                      "  RecordFields::WriteArray<RecordFields::FloatKind>(writer, 3, record.c);\n"
                      "  RecordFields::WriteSingle<RecordFields::FloatKind>(writer, 4, record.d);\n"
                      "  RecordFields::WriteFloatRun(writer, 6, {record.e, record.f});\n"
                      "  RecordFields::WriteSingle<RecordFields::Int32Kind>(writer, 8, record.g);\n"
                      "  RecordFields::WriteSingle<RecordFields::FloatKind>(writer, 9, record.h);\n", source)

    def test_an_array_written_through_a_function_leaves_the_record_as_it_is(self):
        source = self.generate("root A plain\n  field 1 a int32[] written=Kept\n", "model")["serializer/TestRoutines.cpp"]
        self.assertIn("  {\n    std::remove_cvref_t<decltype(record.a)> scratch;\n"
                      "    RecordFields::WriteArray<RecordFields::Int32Kind>(writer, 1, Kept(record, scratch));\n  }\n",
                      source)

    def real_schemas_with_keys(self, edit):
        folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "schema")
        names = ["project", "values", "objects", "components", "events", "ui"]
        with open(os.path.join(folder, "keys.schema"), encoding="utf-8") as keys:
            text = edit(keys.read())
        temporary = tempfile.TemporaryDirectory()
        self.addCleanup(temporary.cleanup)
        path = os.path.join(temporary.name, "test.schema")
        with open(path, "w", encoding="utf-8") as schema:
            schema.write(text)
        return [os.path.join(folder, f"{n}.schema") for n in names] + [path]

    def test_the_key_table_checks_its_groups_against_the_chains(self):
        files = generate_records.generate(self.real_schemas_with_keys(lambda text: text), "model")
        self.assertEqual(files["serializer/QvSLKeys.cpp"].count("),  // "), 471)
        cases = [
            (lambda t: t.replace("listA PersistentMask\n", ""), "lacks the levels PersistentMask"),
            (lambda t: t.replace("listA PersistentMask\n", "listA PersistentMask\nlistA PersistentMask\n"),
             "listed once"),
            (lambda t: t.replace("kind bool\n", ""), "not 471"),
            (lambda t: t.replace("project IntArray\nproject ProjectItem\n",
                                 "project ProjectItem\nproject IntArray\n"), "lands on key 248, not 247"),
            (lambda t: t.replace("PersistentVector3 VornEngine::Vector3", "PersistentVector3 VornEngine::Color"),
             "no value stored through"),
        ]
        for edit, message in cases:
            with self.subTest(message=message):
                with self.assertRaisesRegex(generate_records.SchemaError, rf"test\.schema:\d+: .*{message}"):
                    generate_records.generate(self.real_schemas_with_keys(edit), "model")

    def test_the_contracts_register_under_their_kinds_names(self):
        files = generate_records.generate(self.real_schemas_with_keys(lambda text: text), "base")
        registration = files["serializer/base/RegisterSerializerBaseTypes.cpp"]
        self.assertIn('module.Class<PrimitiveContract<>>(kNamespace, "PrimitiveContract");', registration)
        self.assertIn('"PrimitiveContract<PersistentColor<Int64>[]>").Base<PrimitiveContract<>>();', registration)
        self.assertIn('"PersistentVornEvent<Guid>").Base<PersistentVornEventBase<Formats::Guid>>()'
                      '.GenericOf(module.GenericDefinition(kNamespace, "PersistentVornEvent<TID>", 1), {guidId});',
                      registration)
        with self.assertRaisesRegex(generate_records.SchemaError, r"test\.schema:\d+: .*no element kind"):
            generate_records.generate(self.real_schemas_with_keys(lambda t: t.replace("kind double\n", "kind real\n")),
                                      "base")

    def test_hand_written_members_are_declared_and_both_families_left_to_their_source(self):
        header = self.generate("root A\n  defines WriteToImpl ObjectType\n")["serializer/base/A.h"]
        self.assertIn("  const Reflection::TypeInfo* ObjectType() const;\n\n protected:\n"
                      "  Reflection::Value WriteToImpl(const Reflection::Value& object) override;\n};", header)
        self.assertIn("extern template class A<Formats::Guid>;\nextern template class A<std::int64_t>;", header)
        self.assertNotIn("extern template", self.generate("root A\n")["serializer/base/A.h"])

    def test_a_record_with_a_block_implements_its_interface_and_carries_the_marker(self):
        files = self.generate('root A\n  implements ICustomSerialization "serializer/base/ICustomSerialization.h"\n'
                              "  defines ReadFromImpl Serialize Deserialize AllowStandardSerialization\n"
                              "root B\n")
        header = files["serializer/base/A.h"]
        self.assertIn('#include "serializer/base/ICustomSerialization.h"', header)
        self.assertIn("class A : public PersistentSurrogate<TID>, public ICustomSerialization {", header)
        self.assertIn("  void Serialize(Formats::BinaryWriter& writer) override;", header)
        registration = files["serializer/base/RegisterSerializerBaseTypes.cpp"]
        self.assertIn('"A<Int64>").Implements<IPersistentSurrogate<>>().GenericOf(module.GenericDefinition(kNamespace, '
                      '"A<TID>", 1), {int64Id}).Attribute(std::make_shared<CustomImplementationAttribute>());',
                      registration)
        self.assertNotIn('"B<Int64>").Implements<IPersistentSurrogate<>>().GenericOf(module.GenericDefinition('
                         'kNamespace, "B<TID>", 1), {int64Id}).Attribute', registration)
        self.fails("root A\n  implements ICustomSerialization\n", 2, "implements line")

    def test_broken_copying_names_its_line(self):
        cases = [
            ('root A saves T\n', 1, "saves Type"),
            ('root A plain saves T "t.h"\n', 1, "both families"),
            ('root A direct saves T "t.h"\n', 1, "both families"),
            ('root A pending saves T "t.h"\n', 1, "no layout yet"),
            ("root A\n  field 1 x int32 =y\n", 2, "only a field of a record with a generated copying"),
            ("root A\n  field 1 x int32 nocopy\n", 2, "only a field of a record with a generated copying"),
            ('root A saves T registered\n  field 1 x int32 readonly\n', 2, "generated copying"),
            ('root A saves T "t.h"\n  field 1 x int32 =Get()/\n', 2, "bad member"),
            ('root A saves T "t.h"\n  field 1 x int32 =a =b\n', 2, "names its member once"),
            ('root A\nroot B saves T "t.h"\n  field 1 a rec<A>\n', 3, "neither stores a value nor saves"),
            ('root A\nroot B saves T "t.h"\n  field 1 a event<A>\n', 3, "saves no type"),
            ('root A\n  field 1 x float\nvalue V "above/v.h" via A<long> members x\n'
             'root B saves T "t.h"\n  field 1 a rec<A<long>>\n', 5, "cannot convert"),
            ('root A saves T "t.h"\n  uses t.h\n', 2, "uses line"),
        ]
        for text, line, message in cases:
            with self.subTest(text=text):
                self.fails(text, line, message)

    def test_a_saves_record_copies_each_member_by_its_access_in_declaration_order(self):
        text = ('root E saves Ev "ev.h"\n  field 1 calls string[] =Ns::Get/Ns::Set\n  uses "ns.h"\n'
                'root A saves Thing "thing.h"\n  field 2 shadowMode enum\n  field 1 target id =m_target\n'
                '  field 3 note string nocopy\n  field 4 active bool readonly =Active()/Activate()\n'
                '  field 5 press event<E>\n')
        header = self.generate(text)["serializer/base/A.h"]
        self.assertIn('#include "thing.h"', header)
        read = ("  void ReadMembers(const Thing& saved) {\n"
                "    shadowMode = static_cast<std::int32_t>(saved.ShadowMode());\n"
                "    target = this->ToID(RecordCopy::PointerOf(saved.m_target));\n"
                "    active = saved.Active();\n")
        self.assertIn(read, header)
        self.assertNotIn("note =", header)
        self.assertNotIn("Activate(", header)  # read only
        self.assertIn("saved.SetShadowMode(static_cast<std::remove_cvref_t<decltype(saved.ShadowMode())>>(shadowMode));",
                      header)
        self.assertIn("      auto live = saved.Press();\n      press->WriteMembers(RecordCopy::EnsureLive(live));\n"
                      "      saved.SetPress(std::move(live));\n", header)
        self.assertIn("    ReadMembers(PersistentSurrogateBase::Cast<Thing>(object));\n", header)
        event = self.generate(text)["serializer/base/E.h"]
        self.assertIn('#include "ns.h"', event)
        self.assertIn("    calls = RecordCopy::ToTexts(Ns::Get(saved));\n", event)
        self.assertIn("    Ns::Set(saved, RecordCopy::FromTexts<std::remove_cvref_t<decltype(Ns::Get(saved))>>(calls));\n",
                      event)

    def test_hand_written_steps_and_registered_copiers_replace_the_generated_steps(self):
        header = self.generate('root A saves T "t.h"\n  field 1 x int32\n  defines WriteToImpl\n')["serializer/base/A.h"]
        self.assertIn("  void WriteMembers(T& saved) {\n    saved.SetX(x);\n", header)
        self.assertEqual(header.count("WriteToImpl("), 1)  # the hand-written declaration only
        registered = self.generate("root A saves Above::T registered\n  field 1 x int32\n")["serializer/base/A.h"]
        self.assertIn("    Copier().WriteTo(*this, object);\n", registered)
        self.assertIn('RecordCopiers::Require<A<TID>>(std::is_same_v<TID, std::int64_t> ? '
                      '"Arbelt.QvSL.A<Int64>" : "Arbelt.QvSL.A<Guid>", "Above.T")', registered)
        self.assertNotIn("ReadMembers", registered)

    def test_output_is_the_same_bytes_every_run(self):
        text = ('root A saves T "t.h"\n  field 1 x int32[]\nrecord B : A @1024\n  field 2 y string\n'
                "root C saves U registered\n")
        self.assertEqual(self.generate(text, "model"), self.generate(text, "model"))
        self.assertEqual(self.generate(text), self.generate(text))

    def test_a_large_schema_of_families_gives_one_routines_source_a_family(self):
        size = generate_records.SPLIT_RECORDS
        records = "".join(f"record R{i} : A @{1024 + i}\n" for i in range(size - 1))
        files = self.generate("root A\n  field 1 x int32\n" + records, "model")
        self.assertNotIn("serializer/TestRoutines.cpp", files)
        for own, other in (("Formats::Guid", "std::int64_t"), ("std::int64_t", "Formats::Guid")):
            source = files[f"serializer/Test{'Guid' if own == 'Formats::Guid' else 'Int64'}Routines.cpp"]
            for name in ["A"] + [f"R{i}" for i in range(size - 1)]:
                self.assertIn(f"void QvSLRoutines::Write(const {name}<{own}>& record", source)
                self.assertNotIn(f"void QvSLRoutines::Write(const {name}<{other}>& record", source)
        # One record fewer, or one without a family, keeps the schema's one source.
        self.assertIn("serializer/TestRoutines.cpp", self.generate("root A\n" + records[:records.rindex("record")],
                                                                   "model"))
        self.assertIn("serializer/TestRoutines.cpp", self.generate("root A\n" + records + "root P plain\n", "model"))

    def test_chains_get_pre_order_class_intervals(self):
        files = self.generate("root A\nrecord B : A @1025\nrecord C : B @1024\nrecord D : A @1024\n")
        self.assertIn("RECORD_CLASS_ID = 0;", files["serializer/base/A.h"])
        self.assertIn("RECORD_CLASS_LAST = 3;", files["serializer/base/A.h"])
        # Subtypes are numbered in ascending tag order: D (1024) before B (1025).
        self.assertIn("RECORD_CLASS_ID = 1;", files["serializer/base/D.h"])
        self.assertIn("RECORD_CLASS_ID = 2;", files["serializer/base/B.h"])
        self.assertIn("RECORD_CLASS_LAST = 3;", files["serializer/base/B.h"])


if __name__ == "__main__":
    unittest.main()
