#!/usr/bin/env python3
"""Generates the record classes and their write and read routines from the record schema.

Usage: generate_records.py --out DIR --part base|model [--model CLASS] [--register FUNCTION] [--list] SCHEMA...

The output is a pure function of the schema files' contents and their order: the same input always gives the same
bytes, so rebuilds hit the compiler cache. Every schema error is reported as "file:line: message" and fails the run.
"""

import argparse
import os
import re
import sys

NAMESPACE = "Arbelt::QvSL"
FULL_NAMESPACE = "Arbelt.QvSL"
FIELD_LIMIT = 1024
# The names of what one run generates, set by generate(): the class of the routines and the registration function.
# The real model and the test model differ only in these.
NAMES = {"model": "QvSLRoutines", "register": "RegisterSerializerBaseTypes"}

# Scalar kinds: C++ type, the trait in RecordFields.h, zero initialiser.
SCALARS = {
    "bool": ("bool", "BoolKind", "false"),
    "int16": ("std::int16_t", "Int16Kind", "0"),
    "uint8": ("std::uint8_t", "UInt8Kind", "0"),
    "uint16": ("std::uint16_t", "UInt16Kind", "0"),
    "char": ("char16_t", "CharKind", "0"),
    "int32": ("std::int32_t", "Int32Kind", "0"),
    "enum": ("std::int32_t", "Int32Kind", "0"),
    "uint32": ("std::uint32_t", "UInt32Kind", "0"),
    "int64": ("std::int64_t", "Int64Kind", "0"),
    "uint64": ("std::uint64_t", "UInt64Kind", "0"),
    "float": ("float", "FloatKind", "0"),
    "double": ("double", "DoubleKind", "0"),
    "string": ("std::optional<std::string>", "StringKind", None),
    "bytes": ("std::optional<std::vector<std::uint8_t>>", "BytesKind", None),
    "guid": ("Formats::Guid", "GuidKind", None),
    "decimal": ("Formats::Decimal", "DecimalKind", None),
    "datetime": ("Formats::DateTime", "DateTimeKind", None),
    "id": ("TID", "IdKind<TID>", "{}"),
    # A primitive contract of any typed form, through the contract chain's root routine of the model.
    "contract": ("std::shared_ptr<PrimitiveContract<>>", "ContractKind<>", None),
}
ELEMENT_TYPES = {"string": "std::optional<std::string>"}


# What a hand-written source may define for a generated record class (`defines` line): the record contract's steps
# it overrides, with their access, and the few members of its own that the Parts give such a record.
DEFINES = {
    "ReadFromImpl": ("protected", "void ReadFromImpl(const Reflection::Value& object) override;"),
    "WriteToImpl": ("protected", "Reflection::Value WriteToImpl(const Reflection::Value& object) override;"),
    "GetDepsFromImpl": ("protected",
                        "void GetDepsFromImpl(const Reflection::Value& object, GetDepsFromContext& context) override;"),
    "GetDepsImpl": ("protected", "void GetDepsImpl(GetDepsContext<TID>& context) override;"),
    "CanInstantiate": ("public", "bool CanInstantiate(const Reflection::TypeInfo* type) override;"),
    "Instantiate": ("public", "Reflection::Value Instantiate(const Reflection::TypeInfo* type) override;"),
    # A record with a binary block of its own (`implements ICustomSerialization "serializer/base/…"`).
    "AllowStandardSerialization": ("public", "bool AllowStandardSerialization() const override;"),
    "Serialize": ("public", "void Serialize(Formats::BinaryWriter& writer) override;"),
    "Deserialize": ("public", "void Deserialize(Formats::BinaryReader& reader) override;"),
    "ObjectType": ("public", "// The saved type this record names, when the store saves it as it is; else null.\n"
                             "  const Reflection::TypeInfo* ObjectType() const;"),
    # The identifier of an object this record saves (the collection forms stay the base's).
    "ToID": ("public", "using PersistentSurrogate<TID>::ToID;\n  TID ToID(VornEngine::Object* object) override;"),
    # The steps of a record that reads or writes a whole hierarchy: run at once by ReadFrom and WriteTo, or as
    # tasks that let the main-thread loop run between them.
    "CoReadFrom": ("public", "VornEngine::Routine CoReadFrom(Reflection::Value object);",
                   "platform/engine/Routine.h"),
    "CoWriteTo": ("public", "VornEngine::Routine CoWriteTo(Reflection::Value object);", "platform/engine/Routine.h"),
    "ReadFromAsync": ("public", "VornEngine::Task<void> ReadFromAsync(Reflection::Value object);",
                      "platform/engine/Task.h"),
    "WriteToAsync": ("public", "VornEngine::Task<Reflection::Value> WriteToAsync(Reflection::Value object);",
                     "platform/engine/Task.h"),
    # The store's type map, resolved from IOC on first use, never when the record is made (the storage makes
    # records on worker threads); none registered is an InvalidOperationException naming the record.
    # The saved scene's step before a write through the object root: it lists the assets its block carries.
    "OnBeforeSerialization": ("public", "void OnBeforeSerialization();"),
    # The helper class of those steps, in the record's hand-written source.
    "HierarchySteps": ("public", "template <class> friend class HierarchySteps;"),
    "TypeMap": ("public", "ITypeMap<TID>& TypeMap();\n\n private:\n  ITypeMap<TID>* m_typeMap = nullptr;\n\n public:",
                "project_store/base/ITypeMap.h"),
}


class SchemaError(Exception):
    pass


class Field:
    def __init__(self, where, number, name, kind, target, array, is_list, always):
        self.where, self.number, self.name = where, number, name
        self.kind, self.target, self.array, self.is_list, self.always = kind, target, array, is_list, always
        # How the generated copying reaches the saved type's member (FieldAccess), and whether it copies it at all
        # (`nocopy`: hand-written steps fill it) or only reads it (`readonly`: a later step applies it).
        self.access, self.nocopy, self.readonly = None, False, False
        self.written = None


# The families a record name may fix ("AssetItem<Guid>"), and the C++ argument of each; "<>" is the class of the
# name that has no family, beside a generic one.
FIXED_FAMILIES = {"Guid": "Formats::Guid", "long": "std::int64_t", "": ""}
NAME_RE = re.compile(r"^(?P<base>[A-Za-z_][A-Za-z_0-9]*)(?:<(?P<family>Guid|long|)>)?$")


class Record:
    def __init__(self, where, name, generic, base, tag, flags, aliases=()):
        match = NAME_RE.match(name)
        if not match:
            fail(where, f"bad record name '{name}'")
        self.fixed = match.group("family")
        if self.fixed is not None:
            generic = False
        self.where, self.name, self.generic, self.base, self.tag = where, name, generic, base, tag
        # Tags the record is also read under, never written.
        self.aliases = list(aliases)
        # A name usable in routine names: AssetItem<Guid> -> AssetItemGuid, Preview<> -> PreviewVoid.
        self.ident = match.group("base") + {None: "", "Guid": "Guid", "long": "Int64", "": "Void"}[self.fixed]
        self.pending = "pending" in flags
        self.direct = "direct" in flags
        self.hooks = {k: v for k, v in flags.items() if k in ("before_write", "after_read")}
        self.fields, self.members, self.subtypes = [], [], []
        # Members a hand-written source in serializer/base/ defines (serializer/base/<Name>.cpp).
        self.defines = []
        self.schema = os.path.splitext(os.path.basename(where[0]))[0]
        self.first = self.last = 0
        # What the record saves (`saves Type "header"`, or `saves Type registered` for a type above the record
        # layer, copied by the owning folder's registered copier); none for a record that saves nothing itself.
        self.saves = self.saves_header = None
        self.registered = False
        # Headers the copying uses besides the saved type's (`uses "header"`: the functions a member is read with).
        self.uses = []
        # Interfaces the class implements besides the record contract, with their headers (`implements I "h"`);
        # the hand-written source defines their members.
        self.implements = []
        # An extern record's class is written by hand in this header; only its routines are generated.
        self.extern = None
        self.header = f"serializer/base/{name}.h"

    @property
    def is_root(self):
        return self.base is None

    def cpp(self, tid="TID"):
        if self.fixed is not None:
            return f"{self.name.split('<')[0]}<{FIXED_FAMILIES[self.fixed]}>"
        return f"{self.name}<{tid}>" if self.generic else self.name

    def full_name(self, family):
        return f"{FULL_NAMESPACE}.{self.name}<{family}>" if self.generic else f"{FULL_NAMESPACE}.{self.name}"


# How a value line names a kept member: "x" (the record field and the value's public field share the name),
# "x=m" (the value's field m), or "x=Get()/Set()" (a property of the value).
MEMBER_RE = re.compile(r"^(?P<field>[A-Za-z_][A-Za-z_0-9]*)(?:=(?:(?P<get>[A-Za-z_][A-Za-z_0-9]*)\(\)/"
                       r"(?P<set>[A-Za-z_][A-Za-z_0-9]*)\(\)|(?P<member>[A-Za-z_][A-Za-z_0-9]*)))?$")


class Member:
    def __init__(self, where, token):
        match = MEMBER_RE.match(token)
        if not match:
            fail(where, f"bad member '{token}': it reads 'field', 'field=member' or 'field=Get()/Set()'")
        self.field = match.group("field")
        self.getter, self.setter = match.group("get"), match.group("set")
        self.member = match.group("member") or self.field

    # `value` is the value's expression with its member access ("from." or "from->").
    def read(self, value):
        return f"{value}{self.getter}()" if self.getter else f"{value}{self.member}"

    def write(self, value, expression):
        if self.setter:
            return f"{value}{self.setter}({expression});"
        return f"{value}{self.member} = {expression};"


# Values whose types the record layer sees (the platform's): their conversions are the record classes' own, in
# serializer/base; a value of a layer above it converts in the model's routines.
BASE_VALUE_HEADERS = ("platform/",)


class Value:
    def __init__(self, where, cpp, header, record, family, members, reference=False, hand_written=False):
        self.where, self.cpp, self.header, self.record, self.family = where, cpp, header, record, family
        # 'parts=Scope': the fields no member names are converted by hand, by Scope::FromValue(record, value) and
        # Scope::ToValue(record, result, current), after the members (a header after the first declares them).
        parts = [token for token in members if token.startswith("parts=")]
        self.parts = parts[0][len("parts="):] if parts else None
        if len(parts) > 1 or (self.parts is not None and not re.fullmatch(r"[A-Za-z_][A-Za-z_0-9:]*", self.parts)):
            fail(where, "a value names one 'parts=Scope'")
        if self.parts is not None and reference:
            fail(where, "only a plain value has hand-written parts")
        self.members = [Member(where, token) for token in members if not token.startswith("parts=")]
        # A reference type passes the dispatch like a record, possibly as none: none converts to a record with every
        # member absent, and a record converts back to a new object. Without members its conversions are written by
        # hand.
        self.reference, self.hand_written = reference, hand_written
        self.short = cpp.split("::")[-1]
        self.in_base = header.startswith(BASE_VALUE_HEADERS) and not hand_written
        self.extra_headers = []


def fail(where, message):
    raise SchemaError(f"{where[0]}:{where[1]}: {message}")


def parse_flags(where, tokens):
    flags = {}
    for token in tokens:
        key, _, value = token.partition("=")
        if key not in ("pending", "direct", "plain", "before_write", "after_read"):
            fail(where, f"unknown flag '{token}'")
        if key in ("before_write", "after_read") and not re.fullmatch(r"[A-Za-z_][A-Za-z_0-9:]*", value):
            fail(where, f"hook '{key}' needs a function name")
        flags[key] = value
    return flags


def parse_place(where, tokens):
    """': Base @tag [alias=N ...]' at the start of tokens: base, tag, read-only alias tags, the tokens left."""
    if not tokens or tokens[0] != ":":
        return None, None, [], tokens
    if len(tokens) < 3 or not tokens[2].startswith("@"):
        fail(where, "a subtype's place reads ': Base @tag'")
    base, tag = tokens[1], tokens[2][1:]
    if not tag.isdigit():
        fail(where, f"bad subtype tag '{tag}'")
    rest, aliases = tokens[3:], []
    while rest and rest[0].startswith("alias="):
        alias = rest[0][len("alias="):]
        if not alias.isdigit():
            fail(where, f"bad alias tag '{alias}'")
        aliases.append(int(alias))
        rest = rest[1:]
    return base, int(tag), aliases, rest


def parse_saves(where, tokens):
    """'saves Type "header"' or 'saves Type registered' among a record line's tokens: (type, header, registered) or
    none, and the tokens left."""
    if "saves" not in tokens:
        return None, tokens
    at = tokens.index("saves")
    clause = tokens[at + 1:at + 3]
    if len(clause) < 2 or not re.fullmatch(r"[A-Za-z_][A-Za-z_0-9:<>]*", clause[0]) or \
            not (clause[1] == "registered" or (len(clause[1]) > 2 and clause[1][0] == clause[1][-1] == '"')):
        fail(where, "a saved type reads 'saves Type \"header\"' or 'saves Type registered'")
    registered = clause[1] == "registered"
    return (clause[0], None if registered else clause[1].strip('"'), registered), tokens[:at] + tokens[at + 3:]


# How a field of a `saves` record reaches the saved type's member of the same role: by the house rule, a field `tag`
# reads `Tag()` and writes `SetTag(v)`; `=m` names a public field, `=Get()/Set()` two members, and
# `=Scope::Get/Scope::Set` two functions that take the object first.
ACCESS_RE = re.compile(r"^(?:(?P<get>[A-Za-z_][A-Za-z_0-9]*)\(\)/(?P<set>[A-Za-z_][A-Za-z_0-9]*)\(\)|"
                       r"(?P<fget>[A-Za-z_][A-Za-z_0-9:]*::[A-Za-z_0-9]+)/(?P<fset>[A-Za-z_][A-Za-z_0-9:]*::[A-Za-z_0-9]+)|"
                       r"(?P<member>[A-Za-z_][A-Za-z_0-9]*))$")


class FieldAccess:
    def __init__(self, where, name, token):
        self.explicit = token is not None
        if token is None:
            upper = name[:1].upper() + name[1:]
            self.get, self.set, self.member, self.free = f"{upper}()", f"Set{upper}", None, False
            return
        match = ACCESS_RE.match(token)
        if not match:
            fail(where, f"bad member '={token}': it reads '=member', '=Get()/Set()' or '=Scope::Get/Scope::Set'")
        self.member = match.group("member")
        self.free = match.group("fget") is not None
        self.get = match.group("get") and f"{match.group('get')}()" or match.group("fget")
        self.set = match.group("set") or match.group("fset")

    def read(self, saved="saved"):
        if self.member:
            return f"{saved}.{self.member}"
        return f"{self.get}({saved})" if self.free else f"{saved}.{self.get}"

    def write(self, expression, saved="saved"):
        if self.member:
            return f"{saved}.{self.member} = {expression};"
        return f"{self.set}({saved}, {expression});" if self.free else f"{saved}.{self.set}({expression});"


KIND_RE = re.compile(r"^(?P<kind>[a-z0-9]+)(?:<(?P<target>[A-Za-z_0-9:]+(?:<long>)?)>)?(?P<array>\[\])?$")


KEY_HEADS = ("item", "listA", "listB", "kind", "project", "valueC")


class KeyLine:
    def __init__(self, where, head, name, value, reserved):
        self.where, self.head, self.name, self.value, self.reserved = where, head, name, value, reserved


def parse_key_line(where, head, raw):
    """'head Name [value | reserved "description"]'."""
    name, _, rest = raw.strip()[len(head):].strip().partition(" ")
    rest = rest.strip()
    if not name:
        fail(where, f"'{head}' needs a type")
    if rest.startswith("reserved"):
        description = rest[len("reserved"):].strip()
        if len(description) < 2 or description[0] != '"' or description[-1] != '"':
            fail(where, 'a reserved value reads \'reserved "description"\'')
        return KeyLine(where, head, name, None, description[1:-1])
    if rest and head != "valueC":
        fail(where, f"'{head}' takes a type only")
    return KeyLine(where, head, name, rest or None, None)


def parse_schema(paths):
    records, values, order, includes = {}, {}, [], {}
    keys = []
    for path in paths:
        current = None
        with open(path, encoding="utf-8") as source:
            for number, raw in enumerate(source, 1):
                where = (path, number)
                line = raw.split("#", 1)[0].rstrip()
                if not line.strip():
                    continue
                tokens = line.split()
                head = tokens[0]
                if head in KEY_HEADS:
                    keys.append(parse_key_line(where, head, line))
                    current = None
                elif head in ("root", "record"):
                    generic = True
                    name = tokens[1]
                    rest = tokens[2:]
                    base = tag = None
                    aliases = []
                    if head == "record":
                        if len(rest) < 3 or rest[0] != ":":
                            fail(where, "a record reads 'record Name : Base @tag'")
                        base, tag, aliases, rest = parse_place(where, rest)
                    saves, rest = parse_saves(where, rest)
                    flags = parse_flags(where, rest)
                    if "plain" in flags:
                        generic = False
                    if name in records:
                        fail(where, f"record '{name}' declared twice")
                    current = Record(where, name, generic, base, tag, flags, aliases)
                    if saves:
                        current.saves, current.saves_header, current.registered = saves
                    records[name] = current
                    order.append(current)
                elif head == "extern":
                    # extern Name "header" [flags]: a root whose class is written by hand.
                    if len(tokens) < 3 or not tokens[2].startswith('"'):
                        fail(where, 'an extern record reads \'extern Name "header"\'')
                    base, tag, aliases, rest = parse_place(where, tokens[3:])
                    flags = parse_flags(where, rest)
                    if tokens[1] in records:
                        fail(where, f"record '{tokens[1]}' declared twice")
                    current = Record(where, tokens[1], "plain" not in flags, base, tag, flags, aliases)
                    current.extern = current.header = tokens[2].strip('"')
                    records[current.name] = current
                    order.append(current)
                elif head == "include":
                    includes.setdefault(os.path.splitext(os.path.basename(path))[0], []).append(tokens[1].strip('"'))
                elif head == "value":
                    # value VornEngine::Vector3 "platform/engine/Vector3.h" via PersistentVector3<long> members x y z
                    # value Some::Settings "settings.h" via PersistentSettings<long> reference
                    # value Some::Curve "curve.h" via PersistentCurve<long> reference members keys=keys()/SetKeys()
                    # value Some::Links "links.h" "target.h" via ...: the headers after the first make the types
                    # the value refers to complete, for its identifier conversions.
                    headers = 0
                    while len(tokens) > 2 + headers and tokens[2 + headers].startswith('"'):
                        headers += 1
                    extra = [token.strip('"') for token in tokens[3:2 + headers]]
                    tokens = tokens[:3] + tokens[2 + max(headers, 1):]
                    reference = len(tokens) >= 6 and tokens[5] == "reference"
                    members_at = 7 if reference else 6
                    if len(tokens) < 6 or tokens[3] != "via" or (tokens[5] != "members" and not reference) or \
                            (reference and len(tokens) > 6 and tokens[6] != "members"):
                        fail(where, "a value reads 'value Type \"header\" via Record<long> members a b ...' or "
                                    "'... via Record<long> reference [members a b ...]'")
                    match = re.fullmatch(r"([A-Za-z_0-9]+)<long>", tokens[4])
                    if not match:
                        fail(where, "a value goes through a record of the <long> family")
                    value = Value(where, tokens[1], tokens[2].strip('"'), match.group(1), "long", tokens[members_at:],
                                  reference, hand_written=reference and len(tokens) == 6)
                    value.extra_headers = extra
                    if value.short in values:
                        fail(where, f"value '{value.short}' declared twice")
                    values[value.short] = value
                    current = None
                elif head == "field":
                    if current is None:
                        fail(where, "a field outside a record")
                    if len(tokens) < 4:
                        fail(where, "a field reads 'field number name kind [list] [always]'")
                    if not tokens[1].isdigit():
                        fail(where, f"bad field number '{tokens[1]}'")
                    match = KIND_RE.match(tokens[3])
                    if not match:
                        fail(where, f"bad kind '{tokens[3]}'")
                    kind, target = match.group("kind"), match.group("target")
                    if kind not in SCALARS and kind not in ("rec", "obj", "event", "value"):
                        fail(where, f"unknown kind '{kind}'")
                    if (kind in ("rec", "obj", "event", "value")) != (target is not None):
                        fail(where, f"kind '{kind}' {'needs' if target is None else 'takes no'} a type")
                    written = [m[len("written="):] for m in tokens[4:] if m.startswith("written=")]
                    modifiers = [m for m in tokens[4:] if not m.startswith("=") and not m.startswith("written=")]
                    accesses = [m[1:] for m in tokens[4:] if m.startswith("=")]
                    for modifier in modifiers:
                        if modifier not in ("list", "always", "nocopy", "readonly"):
                            fail(where, f"unknown modifier '{modifier}'")
                    if current.pending:
                        fail(where, "a pending record has no layout")
                    field = Field(where, int(tokens[1]), tokens[2], kind, target,
                                  match.group("array") is not None or "list" in modifiers,
                                  "list" in modifiers, "always" in modifiers)
                    field.nocopy, field.readonly = "nocopy" in modifiers, "readonly" in modifiers
                    # `written=f`: the array written is f(record, scratch), what a write leaves out of the
                    # member without changing the caller's record.
                    if written and (not field.array or field.is_list or
                                    not re.fullmatch(r"[A-Za-z_][A-Za-z_0-9:]*", written[0])):
                        fail(where, "'written=f' names a function, on an array field")
                    field.written = written[0] if written else None
                    if len(accesses) > 1:
                        fail(where, "a field names its member once")
                    field.access = FieldAccess(where, field.name, accesses[0] if accesses else None)
                    current.fields.append(field)
                elif head == "defines":
                    if current is None or len(tokens) < 2:
                        fail(where, "a defines line reads 'defines Member ...' inside a record")
                    if not current.generic:
                        fail(where, "only a record of both families has hand-written members")
                    for member in tokens[1:]:
                        if member not in DEFINES:
                            fail(where, f"'{member}' is no member a record may define by hand")
                        if member in current.defines:
                            fail(where, f"'{member}' named twice")
                        current.defines.append(member)
                elif head == "uses":
                    if current is None or len(tokens) != 2 or not tokens[1].startswith('"'):
                        fail(where, 'a uses line reads \'uses "header"\' inside a record')
                    current.uses.append(tokens[1].strip('"'))
                elif head == "implements":
                    if current is None or len(tokens) != 3 or not tokens[2].startswith('"'):
                        fail(where, 'an implements line reads \'implements Interface "header"\' inside a record')
                    current.implements.append((tokens[1], tokens[2].strip('"')))
                elif head == "member":
                    if current is None or len(tokens) < 3:
                        fail(where, "a member reads 'member name C++type' inside a record")
                    current.members.append((tokens[1], " ".join(tokens[2:])))
                else:
                    fail(where, f"unknown line '{head}'")
    return records, values, order, includes, keys


def check(records, values, order):
    for record in order:
        if record.fixed is not None and record.extern is None:
            fail(record.where, f"only a class written by hand may fix its family in its name ('{record.name}')")
        if record.base is not None:
            base = records.get(record.base)
            if base is None:
                fail(record.where, f"unknown base record '{record.base}'")
            if base.generic != record.generic:
                fail(record.where, f"'{record.name}' and its base '{base.name}' differ in family")
            # A tag below the field range stands only beside a declared alias in it (a layout older files keep).
            for tag in [record.tag] + record.aliases:
                if tag < FIELD_LIMIT and (tag != record.tag or not record.aliases):
                    fail(record.where, f"subtype tag {tag} is below {FIELD_LIMIT}")
            base.subtypes.append(record)
        numbers = {}
        for field in record.fields:
            if field.number < 1 or field.number >= FIELD_LIMIT:
                fail(field.where, f"field number {field.number} is outside 1-{FIELD_LIMIT - 1}")
            if field.number in numbers:
                fail(field.where, f"field number {field.number} used twice in '{record.name}'")
            numbers[field.number] = field
            if field.kind in ("rec", "obj", "event"):
                target = re.sub(r"<long>$", "", field.target)
                if target not in records:
                    fail(field.where, f"unknown record '{field.target}'")
            if field.kind == "value" and field.target not in values:
                fail(field.where, f"unknown value '{field.target}'")
    for record in order:
        tags = {field.number: field for field in record.fields}
        for sub in record.subtypes:
            for tag in [sub.tag] + sub.aliases:
                if tag in tags:
                    fail(sub.where, f"subtype tag {tag} used twice under '{record.name}'")
                tags[tag] = sub
        record.subtypes.sort(key=lambda s: s.tag)
    for value in values.values():
        if value.record not in records:
            fail(value.where, f"unknown record '{value.record}'")
        saved = {field.name: field for field in records[value.record].fields}
        for member in value.members:
            field = saved.get(member.field)
            if field is None:
                fail(value.where, f"'{member.field}' is no field of {value.record}")
            nested = value_of_record(values, field_record_name(field)) if field.kind == "rec" else None
            # A plain value may hold an object value (a particle curve's animation curves) through a pointer, never
            # an object value another object value.
            if field.kind == "rec" and (nested is None or (nested.reference and value.reference)):
                fail(value.where, f"'{member.field}' nests {field.target}, which stores no declared plain value")
            if field.kind in ("rec", "id") and not value.in_base:
                fail(value.where, f"'{member.field}': only a platform value converts nested records and ids")
    # Pre-order class ids per chain, so "is an S" is an interval test.
    for record in order:
        if record.is_root:
            counter = [0]

            def number(node):
                node.first = counter[0]
                counter[0] += 1
                for sub in node.subtypes:
                    number(sub)
                node.last = counter[0] - 1

            number(record)


def check_copying(records, values, order):
    """A `saves` record's fields must each have a way to be copied; fields of records that save nothing copy
    nothing, so they name no member."""
    for record in order:
        for field in record.fields:
            if (field.access.explicit or field.nocopy or field.readonly) and (record.saves is None or
                                                                            record.registered):
                fail(field.where, f"'{field.name}': only a field of a record with a generated copying names its "
                                  "member or how it is copied")
        if record.saves is None:
            continue
        if not record.generic or record.direct:
            fail(record.where, f"'{record.name}' saves a type, so it is a record of both families over TID")
        if record.pending:
            fail(record.where, f"'{record.name}' saves a type but has no layout yet")
        if record.registered:
            continue
        for field in record.fields:
            if field.nocopy:
                continue
            if field.kind == "contract":
                fail(field.where, f"'{field.name}': a contract has no generated copying; mark it nocopy")
            if field.kind == "rec":
                target = records[field_record_name(field)]
                value = value_of_record(values, target.name)
                if value is not None and not value.in_base:
                    fail(field.where, f"'{field.name}' nests {target.name}, whose value the record layer cannot "
                                      "convert; save the type through a registered copier")
                if value is None and saved_level(records, target) is None:
                    fail(field.where, f"'{field.name}' nests {target.name}, which neither stores a value nor saves "
                                      "a type")
            if field.kind in ("obj", "event"):
                target = records[field_record_name(field)]
                if saved_level(records, target) is None or saved_level(records, target).registered:
                    fail(field.where, f"'{field.name}' copies through {target.name}, which saves no type")


def saved_level(records, record):
    """The nearest level of the record's chain that saves a type, or none."""
    while record is not None and record.saves is None:
        record = records.get(record.base) if record.base else None
    return record


def holds_references(records, record, seen=None):
    """Whether a record keeps identifiers, itself or in the records it nests."""
    seen = seen if seen is not None else set()
    if record.name in seen:
        return False
    seen.add(record.name)
    for field in record.fields:
        if field.kind == "id":
            return True
        if field.kind in ("rec", "obj", "event"):
            if holds_references(records, records[field_record_name(field)], seen):
                return True
    return record.base is not None and holds_references(records, records[record.base], seen)


def copied(record):
    """The fields the generated copying visits, in declaration order (the schema's, not the field numbers)."""
    return [field for field in record.fields if not field.nocopy]


def copy_read(records, values, field):
    """The statement copying one member of the saved object into the record."""
    got, name = field.access.read(), field.name
    if field.kind == "id":
        if field.array:
            return [f"    {name} = this->ToID({got});"]
        return [f"    {name} = this->ToID(RecordCopy::PointerOf({got}));"]
    if field.kind == "enum" and not field.array:
        return [f"    {name} = static_cast<std::int32_t>({got});"]
    if field.kind == "string" and field.array:
        return [f"    {name} = RecordCopy::ToTexts({got});"]
    if field.kind in SCALARS or field.kind == "value":
        return [f"    {name} = {got};"]
    cpp, target = field_target(records, field, "TID")
    value = value_of_record(values, target.name)
    if value is not None:
        live = "RecordCopy::LiveOf(element)" if value.reference else "element"
        single = "RecordCopy::LiveOf(" + got + ")" if value.reference else got
        if field.array:
            return [f"    {name} = this->Assign({got}, [](const auto& element) {{",
                    f"      auto record = std::make_shared<{cpp}>();", f"      record->SetFrom({live});",
                    "      return record;", "    });"]
        return [f"    {name} = std::make_shared<{cpp}>();", f"    {name}->SetFrom({single});"]
    # A nested object the saved one owns (an event, a listener call): copied through its record, a fresh one
    # whose members stay clear when there is no object.
    if field.array:
        return [f"    {name} = this->Assign({got}, [](const auto& element) {{",
                f"      auto record = std::make_shared<{cpp}>();",
                "      if (const auto* live = RecordCopy::LiveOf(element)) record->ReadMembers(*live);",
                "      return record;", "    });"]
    # The member is bound first: an accessor may hand out a copy, which must outlive the reading.
    return ["    {", f"      const auto& member = {got};", f"      {name} = std::make_shared<{cpp}>();",
            f"      if (const auto* live = RecordCopy::LiveOf(member)) {name}->ReadMembers(*live);", "    }"]


def copy_write(records, values, field):
    """The statements writing one record member into the saved object."""
    got, name, access = field.access.read(), field.name, field.access
    if field.kind == "id":
        if field.array:
            # The wire keeps no empty array: a missing one is an empty collection.
            return [f"    {access.write(f'RecordCopy::Collect<std::remove_cvref_t<decltype({got})>>(this->template FromID<RecordCopy::ElementReferent<decltype({got})>>({name}, {got}))')}"]
        return [f"    {access.write(f'this->template FromID<RecordCopy::Referent<decltype({got})>>({name}, RecordCopy::PointerOf({got}))')}"]
    if field.kind == "enum" and not field.array:
        return [f"    {access.write(f'static_cast<std::remove_cvref_t<decltype({got})>>({name})')}"]
    if field.kind in ("string", "bytes") and not field.array:
        # Engine texts are never null: a missing text leaves the member as it is.
        return [f"    if ({name}) {access.write(f'*{name}')}"]
    if field.kind == "string" and field.array:
        return [f"    {access.write(f'RecordCopy::FromTexts<std::remove_cvref_t<decltype({got})>>({name})')}"]
    if field.array and (field.kind in SCALARS or field.kind == "value"):
        return [f"    {access.write(f'{name} ? *{name} : std::remove_cvref_t<decltype(*{name})>{{}}')}"]
    if field.kind in SCALARS or field.kind == "value":
        return [f"    {access.write(name)}"]
    cpp, target = field_target(records, field, "TID")
    value = value_of_record(values, target.name)
    if value is not None:
        converted = f"RecordCopy::ToValue({name})"
        if value.reference:
            converted = f"RecordCopy::ToValueFor<decltype({got})>({name})"
        if field.array:
            converted = f"RecordCopy::ToValues({name})"
            if value.reference:
                converted = f"RecordCopy::ToValuesFor<decltype({got})>({name})"
        return [f"    {access.write(converted)}"]
    if field.array:
        # Each record into a new object; a missing record gives a default one.
        return ["    {", f"      std::remove_cvref_t<decltype({got})> live;",
                f"      if ({name}) {{", f"        for (const auto& record : *{name}) {{",
                "          auto& element = live.emplace_back(RecordCopy::NewElement<typename decltype(live)::value_type>());",
                "          if (record) record->WriteMembers(RecordCopy::EnsureLive(element));", "        }", "      }",
                f"      {access.write('std::move(live)')}", "    }"]
    if access.member:
        return [f"    if ({name}) {name}->WriteMembers(RecordCopy::EnsureLive({got}));"]
    # Through the accessors: the member's copy is written, then set back.
    return [f"    if ({name}) {{", f"      auto live = {got};", f"      {name}->WriteMembers(RecordCopy::EnsureLive(live));",
            f"      {access.write('std::move(live)')}", "    }"]


def copy_deps(records, field):
    """GetDeps of one member: identifiers and the records nested in it that keep identifiers."""
    if field.kind == "id":
        return [f"    this->AddDep({field.name}, context);"]
    if field.kind in ("rec", "obj", "event") and holds_references(records, records[field_record_name(field)]):
        return [f"    this->AddSurrogateDeps({field.name}, context);"]
    return []


def copy_deps_from(records, values, field):
    """GetDepsFrom of one member: live references, and the owned objects whose records keep identifiers."""
    got = field.access.read()
    if field.kind == "id":
        if field.array:
            return [f"    PersistentSurrogate<TID>::AddDep({got}, context);"]
        return [f"    PersistentSurrogate<TID>::AddDep(RecordCopy::PointerOf({got}), context);"]
    if field.kind not in ("rec", "obj", "event"):
        return []
    cpp, target = field_target(records, field, "TID")
    if not holds_references(records, target):
        return []
    value = value_of_record(values, target.name)
    if value is not None:
        live = "RecordCopy::LiveOf(value)" if value.reference else "value"
        converter = (f"[](const auto& value) {{ auto record = std::make_shared<{cpp}>(); record->SetFrom({live}); "
                     "return record; }")
        return [f"    PersistentSurrogate<TID>::AddSurrogateDeps({got}, {converter}, context);"]
    if field.array:
        return [f"    for (const auto& element : {got}) {{",
                f"      if (const auto* live = RecordCopy::LiveOf(element)) {cpp}::GetDepsFromMembers(*live, context);",
                "    }"]
    return ["    {", f"      const auto& member = {got};",
            f"      if (const auto* live = RecordCopy::LiveOf(member)) {cpp}::GetDepsFromMembers(*live, context);", "    }"]


def copying_members(records, values, record):
    """The generated copying of a `saves` record: the member steps the hand-written ones call, and the four record
    steps that are not hand-written (base step, cast to the saved type, then the members in declaration order)."""
    if record.saves is None:
        return []
    saved = record.saves
    base = records[record.base].cpp() if record.base is not None else "PersistentSurrogate<TID>"
    cast = f"PersistentSurrogateBase::Cast<{saved}>(object)"
    own = [d for d in ("ReadFromImpl", "WriteToImpl", "GetDepsImpl", "GetDepsFromImpl") if d not in record.defines]
    lines = [""]
    if record.registered:
        family = f"std::is_same_v<TID, std::int64_t> ? \"{record.full_name('Int64')}\" : \"{record.full_name('Guid')}\""
        steps = {
            "ReadFromImpl": ["  void ReadFromImpl(const Reflection::Value& object) override {",
                             f"    {base}::ReadFromImpl(object);", "    Copier().ReadFrom(*this, object);", "  }"],
            "WriteToImpl": ["  Reflection::Value WriteToImpl(const Reflection::Value& object) override {",
                            f"    Reflection::Value written = {base}::WriteToImpl(object);",
                            "    Copier().WriteTo(*this, object);", "    return written;", "  }"],
            "GetDepsImpl": ["  void GetDepsImpl(GetDepsContext<TID>& context) override {",
                            f"    {base}::GetDepsImpl(context);", "    Copier().GetDeps(*this, context);", "  }"],
            "GetDepsFromImpl": ["  void GetDepsFromImpl(const Reflection::Value& object, GetDepsFromContext& context) "
                                "override {", f"    {base}::GetDepsFromImpl(object, context);",
                                "    Copier().GetDepsFrom(*this, object, context);", "  }"],
        }
        lines += [f"  // {saved} lives above the record layer: its folder registers the copying (RecordCopiers).",
                  " protected:"]
        for step in own:
            lines += steps[step]
        # The message names the saved type by its registered name, as the type registry and the files know it.
        lines += ["", " private:", f"  friend class RecordCopier<{record.cpp()}>;",
                  f"  RecordCopier<{record.cpp()}>& Copier() {{",
                  f"    return RecordCopiers::Require<{record.cpp()}>({family}, \"{saved.replace('::', '.')}\");",
                  "  }"]
        return lines
    fields = copied(record)
    lines += [" public:", f"  // The members of the saved {saved.split('::')[-1]}, in declaration order; the hand-written steps and the",
              "  // records that nest this one call these.", f"  void ReadMembers(const {saved}& saved) {{"]
    body = [line for field in fields for line in copy_read(records, values, field)]
    lines += body or ["    (void)saved;"]
    lines += ["  }", f"  void WriteMembers({saved}& saved) {{"]
    body = [line for field in fields if not field.readonly for line in copy_write(records, values, field)]
    lines += body or ["    (void)saved;"]
    lines += ["  }", f"  static void GetDepsFromMembers(const {saved}& saved, GetDepsFromContext& context) {{"]
    body = [line for field in fields for line in copy_deps_from(records, values, field)]
    lines += body or ["    (void)saved;", "    (void)context;"]
    lines += ["  }", "  void GetDepsMembers(GetDepsContext<TID>& context) {"]
    body = [line for field in fields for line in copy_deps(records, field)]
    lines += body or ["    (void)context;"]
    lines += ["  }"]
    steps = {
        "ReadFromImpl": ["  void ReadFromImpl(const Reflection::Value& object) override {",
                         f"    {base}::ReadFromImpl(object);", f"    ReadMembers({cast});", "  }"],
        "WriteToImpl": ["  Reflection::Value WriteToImpl(const Reflection::Value& object) override {",
                        f"    Reflection::Value written = {base}::WriteToImpl(object);", f"    WriteMembers({cast});",
                        "    return written;", "  }"],
        "GetDepsImpl": ["  void GetDepsImpl(GetDepsContext<TID>& context) override {",
                        f"    {base}::GetDepsImpl(context);", "    GetDepsMembers(context);", "  }"],
        "GetDepsFromImpl": ["  void GetDepsFromImpl(const Reflection::Value& object, GetDepsFromContext& context) "
                            "override {", f"    {base}::GetDepsFromImpl(object, context);",
                            f"    GetDepsFromMembers({cast}, context);", "  }"],
    }
    if own:
        lines += ["", " protected:"]
        for step in own:
            lines += steps[step]
    return lines


def field_record_name(field):
    return re.sub(r"<long>$", "", field.target)


def value_of_record(values, name):
    return next((v for v in values.values() if v.record == name and not v.hand_written), None)


def root_of(records, record):
    while record.base is not None:
        record = records[record.base]
    return record


def has_chain(records, record):
    return bool(root_of(records, record).subtypes)


def field_target(records, field, tid):
    """The C++ record type a rec/obj/event field names, and that record."""
    fixed = field.target.endswith("<long>")
    name = re.sub(r"<long>$", "", field.target)
    target = records[name]
    return target.cpp("std::int64_t" if fixed else tid), target


def member_type(records, values, field):
    if field.kind in SCALARS:
        element = ELEMENT_TYPES.get(field.kind, SCALARS[field.kind][0])
        if field.array:
            return f"std::optional<std::vector<{element}>>"
        return SCALARS[field.kind][0]
    if field.kind == "value":
        cpp = values[field.target].cpp
        return f"std::optional<std::vector<{cpp}>>" if field.array else cpp
    cpp, _ = field_target(records, field, "TID")
    pointer = f"std::shared_ptr<{cpp}>"
    return f"std::optional<std::vector<{pointer}>>" if field.array else pointer


def initialiser(field):
    if field.kind in SCALARS and not field.array:
        zero = SCALARS[field.kind][2]
        return f" = {zero}" if zero is not None else ""
    return ""


GENERATED_NOTE = "// Generated by serializer/codegen/generate_records.py from {0}; edit the schema, not this file."


def record_header(records, values, record):
    lines = ["#pragma once", GENERATED_NOTE.format(os.path.basename(record.where[0])), ""]
    std = {"<cstdint>", "<memory>", "<optional>", "<string>", "<vector>"}
    conversions = conversion_members(records, values, record)
    copying = copying_members(records, values, record)
    if conversions or copying:
        std.add("<type_traits>")
    lines += [f"#include {h}" for h in sorted(std)]
    lines.append("")
    includes = set()
    if record.base is not None:
        includes.add(records[record.base].header)
    elif record.direct or not record.generic:
        includes.add("serializer/base/PersistentSurrogateBase.h")
    else:
        includes.add("serializer/base/PersistentSurrogate.h")
    includes.update({"platform/formats/DateTime.h", "platform/formats/Decimal.h", "platform/formats/Guid.h"})
    for field in record.fields:
        if field.kind in ("rec", "obj", "event"):
            _, target = field_target(records, field, "TID")
            if target is not record:
                includes.add(target.header)
        if field.kind == "value":
            includes.add(values[field.target].header)
        if field.kind == "contract":
            includes.add("serializer/base/PrimitiveContract.h")
    if conversions:
        converted = value_of_record(values, record.name)
        includes.update([converted.header] + converted.extra_headers)
    if copying:
        includes.add("serializer/base/RecordCopy.h")
        includes.add("serializer/base/RecordCopiers.h" if record.registered else record.saves_header)
        includes.update(record.uses)
    includes.update(header for _, header in record.implements)
    includes.update(DEFINES[m][2] for m in record.defines if len(DEFINES[m]) > 2)
    lines += [f'#include "{h}"' for h in sorted(includes)]
    lines += ["", f"namespace {NAMESPACE} {{", ""]
    if record.generic:
        lines.append("template <class TID>")
    if record.base is not None:
        base = records[record.base].cpp()
    elif record.direct or not record.generic:
        base = "PersistentSurrogateBase"
    else:
        base = "PersistentSurrogate<TID>"
    bases = "".join(f", public {interface}" for interface, _ in record.implements)
    lines.append(f"class {record.name} : public {base}{bases} {{")
    lines.append(" public:")
    if has_chain(records, record):
        lines.append("  // Pre-order place in the chain and the last place below it: 'is an S' is an interval test.")
        lines.append(f"  static constexpr int RECORD_CLASS_ID = {record.first};")
        lines.append(f"  static constexpr int RECORD_CLASS_LAST = {record.last};")
        virtual = "virtual " if record.is_root else ""
        override = "" if record.is_root else " override"
        lines.append(f"  {virtual}int RecordClassId() const{override} {{ return RECORD_CLASS_ID; }}")
        if record.fields or record.members:
            lines.append("")
    for field in record.fields:
        lines.append(f"  {member_type(records, values, field)} {field.name}{initialiser(field)};")
    for name, cpp in record.members:
        lines.append(f"  {cpp} {name};")
    # A record without fields starts its class with the conversions.
    lines += conversions if record.fields or record.members or has_chain(records, record) else conversions[1:]
    for access in ("public", "protected"):
        declared = [DEFINES[m][1] for m in record.defines if DEFINES[m][0] == access]
        if declared:
            # The class body is public up to here.
            lines += [""] + ([f" {access}:"] if access != "public" else []) + [f"  {d}" for d in declared]
    if copying and copying[1] == " public:" and not any(DEFINES[m][0] == "protected" for m in record.defines):
        copying = copying[:1] + copying[2:]  # the class body is still public here
    lines += copying
    lines.append("};")
    if record.defines:
        # The hand-written source instantiates both families, where the members are defined.
        lines += [""] + [f"extern template class {record.cpp(tid)};" for tid, _ in FAMILIES]
    lines += ["", f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


def conversion_members(records, values, record):
    """The conversions of a platform value to its record and back, as the record class's own members: from a value
    every kept member is set (a nested value always as a new record); back, the value starts as its default (an
    object as a new one), so what the record does not keep never survives, and an absent nested record or array
    leaves that member at its default. An object converts from none to a record with every member absent."""
    value = value_of_record(values, record.name)
    if value is None or not value.in_base:
        return []
    fields = {field.name: field for field in record.fields}
    source, target = ("from->", "result->") if value.reference else ("from.", "result.")
    to_record, to_value = [], []
    ids = has_ids(records, value)
    for member in value.members:
        field = fields[member.field]
        got = member.read(source)
        if field.kind == "id":
            # An object as its identifier and back; an identifier that maps to no live object keeps the current
            # reference (the value handed to the read), the null identifier clears it.
            if field.array:
                fail(value.where, f"'{field.name}': an id[] field has no conversion")
            to_record.append(f"    {field.name} = this->ToID(SurrogateDetail::ObjectOf({got}));")
            current = member.read("current->" if value.reference else "current.")
            current = f"SurrogateDetail::PointerOf({current})"
            if value.reference:
                current = f"current ? {current} : nullptr"
            referent = f"SurrogateDetail::ReferentOf<decltype({member.read(target)})>"
            back = f"this->template FromID<{referent}>({field.name}, {current})"
            to_value.append(f"    {member.write(target, back)}")
        elif field.kind == "rec":
            cpp, _ = field_target(records, field, "TID")
            if field.array:
                element = value_of_record(values, field_record_name(field)).cpp
                to_record += [f"    {field.name}.emplace();",
                              f"    for (const {element}& element : {got}) {{",
                              f"      {field.name}->push_back(std::make_shared<{cpp}>());",
                              f"      {field.name}->back()->SetFrom(element);", "    }"]
                to_value += [f"    if ({field.name}) {{", f"      std::vector<{element}> elements;",
                             f"      for (const auto& element : *{field.name}) {{",
                             "        if (element) elements.push_back(element->ToValue());", "      }",
                             f"      {member.write(target, 'std::move(elements)')}", "    }"]
            else:
                nested = value_of_record(values, field_record_name(field))
                # An object value the member points at converts from that object (none: every member absent).
                source_value = f"std::to_address({got})" if nested.reference else got
                to_record += [f"    {field.name} = std::make_shared<{cpp}>();",
                              f"    {field.name}->SetFrom({source_value});"]
                to_value.append(f"    if ({field.name}) {member.write(target, f'{field.name}->ToValue()')}")
        elif field.array:
            if field.kind not in SCALARS and field.kind != "value":
                fail(value.where, f"'{field.name}': a {field.kind}[] field has no conversion")
            to_record.append(f"    {field.name} = {got};")
            to_value.append(f"    if ({field.name}) {member.write(target, f'*{field.name}')}")
        elif field.kind == "enum":
            to_record.append(f"    {field.name} = static_cast<std::int32_t>({got});")
            cast = f"static_cast<std::remove_cvref_t<decltype({member.read(target)})>>({field.name})"
            to_value.append(f"    {member.write(target, cast)}")
        elif SCALARS.get(field.kind, ("",))[0].startswith("std::optional"):
            # A text or byte field: an absent one leaves the member at its default.
            to_record.append(f"    {field.name} = {got};")
            to_value.append(f"    if ({field.name}) {member.write(target, f'*{field.name}')}")
        elif field.kind in SCALARS:
            to_record.append(f"    {field.name} = {got};")
            to_value.append(f"    {member.write(target, field.name)}")
        else:
            fail(value.where, f"'{field.name}': a {field.kind} field has no conversion")
    if value.parts is not None:
        to_record.append(f"    {value.parts}::FromValue(*this, from);")
        to_value.append(f"    {value.parts}::ToValue(*this, result, current);")
    if value.reference:
        lines = ["", f"  // Sets the kept members of a {value.short}; none leaves every member absent.",
                 f"  void SetFrom(const {value.cpp}* from) {{"]
        lines += ["    if (!from) return;"] + to_record if to_record else ["    (void)from;"]
        lines += ["  }", f"  // A new {value.short} with the members this record keeps."
                  + (" An id that maps to no live object keeps current's reference." if ids else ""),
                  f"  std::shared_ptr<{value.cpp}> ToValue({f'const {value.cpp}* current = nullptr' if ids else ''})"
                  f"{'' if ids else ' const'} {{",
                  f"    auto result = std::make_shared<{value.cpp}>();"]
    else:
        lines = ["", f"  // Sets the kept members of a {value.short}; every nested value becomes a new record.",
                 f"  void SetFrom(const {value.cpp}& from) {{"]
        lines += to_record or ["    (void)from;"]
        lines += ["  }", f"  // The {value.short} this record keeps, from the value's default."
                  + (" An id that maps to no live object keeps current's reference." if ids else ""),
                  f"  {value.cpp} ToValue({f'const {value.cpp}& current = {{}}' if ids else ''})"
                  f"{'' if ids else ' const'} {{", f"    {value.cpp} result;"]
    lines += to_value + ["    return result;", "  }"]
    return lines


def registered(order):
    """The record classes of this layer: an extern class written above it (the store's items) is its layer's to
    register."""
    return [r for r in order if r.header.startswith("serializer/")]


# The names the registry gives the element kinds of the primitive contracts that are no records.
KIND_NAMES = {"bool": "bool", "char16_t": "char", "std::uint8_t": "byte", "std::int16_t": "short",
              "std::int32_t": "int", "std::int64_t": "long", "std::uint16_t": "ushort", "std::uint32_t": "uint",
              "std::uint64_t": "ulong", "std::string": "string", "float": "float", "double": "double",
              "Formats::Decimal": "Decimal", "Formats::Guid": "Guid", "Formats::DateTime": "DateTime"}


def contract_kind_name(records, kind):
    """A contract kind as its registered name: a record kind under its record's name and family."""
    if kind.name in KIND_NAMES:
        return KIND_NAMES[kind.name]
    name, _, tid = kind.name.partition("<")
    record = records.get(name)
    family = dict(FAMILIES).get(tid.removesuffix(">"))
    if record is None or not record.generic or family is None:
        fail(kind.where, f"'{kind.name}' is no element kind of the primitive contracts")
    return f"{name}<{family}>"


def contract_registration(records, kinds):
    """The primitive contracts: the abstract base, then each kind's array and single form below it."""
    if not kinds:
        return []
    lines = ['  module.Class<PrimitiveContract<>>(kNamespace, "PrimitiveContract");']
    for kind in kinds:
        name = contract_kind_name(records, kind)
        for form, shown in ((f"{kind.name}[]", f"{name}[]"), (kind.name, name)):
            lines.append(f'  module.Class<PrimitiveContract<{form}>>(kNamespace, "PrimitiveContract<{shown}>")'
                         ".Base<PrimitiveContract<>>();")
        if kind.name not in KIND_NAMES:
            # A record array's ValueBase boxes its list; the primitives' lists are the registry's own.
            lines.append(f"  module.List<ContractDetail::Element<{kind.name}>::Type>();")
    return lines


def registration(records, order, kinds):
    order = registered(order)
    lines = [GENERATED_NOTE.format("the record schema"), f'#include "serializer/base/{NAMES["register"]}.h"', ""]
    # The records whose reading or writing is hand-written carry the marker attribute.
    custom = [r for r in order if {"ReadFromImpl", "WriteToImpl"} & set(r.defines)]
    lines += ["#include <cstdint>"] + (["#include <memory>"] if custom else [])
    lines += ["", '#include "platform/formats/Guid.h"', '#include "platform/reflection/ModuleBuilder.h"']
    headers = {r.header for r in order} | ({"serializer/base/PrimitiveContract.h"} if kinds else set())
    if custom:
        headers.add("serializer/base/CustomImplementationAttribute.h")
    lines += [f'#include "{h}"' for h in sorted(headers)]
    lines += ["", f"namespace {NAMESPACE} {{", "", f"void {NAMES['register']}() {{",
              f'  constexpr const char* kNamespace = "{FULL_NAMESPACE}";',
              f'  Reflection::ModuleBuilder module = Reflection::Registry::Module("{FULL_NAMESPACE}");']
    lines.append('  module.Interface<IPersistentSurrogate<>>(kNamespace, "IPersistentSurrogate");')
    if custom:
        lines.append('  module.Class<CustomImplementationAttribute>(kNamespace, "CustomImplementationAttribute")'
                     '.Base<Reflection::Attribute>();')
    # A generic record class is a family: a generic definition "PersistentObject<TID>" whose members are the
    # classes for each identifier type, so a type map can hold the family and answer with the member it needs.
    if any(r.generic for r in order):
        lines += ["  const Reflection::TypeInfo* int64Id = &Reflection::TypeOf<std::int64_t>();",
                  "  const Reflection::TypeInfo* guidId = &Reflection::TypeOf<Formats::Guid>();"]
    for tid, family, argument in (("std::int64_t", "Int64", "int64Id"), ("Formats::Guid", "Guid", "guidId")):
        for record in order:
            name = f"{record.name}<{family}>" if record.generic else record.name
            if not record.generic and family == "Guid":
                continue
            call = f'  module.Class<{record.cpp(tid)}>(kNamespace, "{name}")'
            if record.base is not None:
                call += f".Base<{records[record.base].cpp(tid)}>()"
            else:
                # The store makes records by registry type and holds them as the contract (every level is one).
                call += ".Implements<IPersistentSurrogate<>>()"
            if record.generic:
                call += (f'.GenericOf(module.GenericDefinition(kNamespace, "{record.name}<TID>", 1), '
                         f"{{{argument}}})")
            if record in custom:
                call += ".Attribute(std::make_shared<CustomImplementationAttribute>())"
            lines.append(call + ";")
    lines += contract_registration(records, kinds)
    lines += ["}", "", f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


def registration_header():
    return "\n".join(["#pragma once", GENERATED_NOTE.format("the record schema"), "", f"namespace {NAMESPACE} {{", "",
                      "// Enters every generated record class of both families into the type registry (full name,",
                      "// base, factory, and as a member of its family, the generic definition \"PersistentObject<TID>\"),",
                      "// each chain root as an IPersistentSurrogate<> (\"Arbelt.QvSL.IPersistentSurrogate\"),",
                      "// and the primitive contracts when the schema lists their kinds: the abstract",
                      "// \"PrimitiveContract\" and its typed forms such as \"PrimitiveContract<float[]>\". Safe to call",
                      "// more than once.", f"void {NAMES['register']}();", "",
                      f"}}  // namespace {NAMESPACE}", ""])


def families(record):
    return (("Formats::Guid", "Guid"), ("std::int64_t", "Int64")) if record.generic else ((None, None),)


def routines_header(order, values, table=None):
    lines = ["#pragma once", GENERATED_NOTE.format("the record schema"),
             "// The write and read routine of every record type and engine value, as static overloads.", "",
             "#include <cstdint>", "#include <memory>", "", '#include "platform/formats/Guid.h"',
             '#include "platform/formats/WireReader.h"', '#include "platform/formats/WireWriter.h"']
    lines += [f'#include "{h}"' for h in sorted({r.header for r in order})]
    lines += [f'#include "{h}"' for h in sorted({v.header for v in values.values()})]
    if table:
        lines.append('#include "serializer/base/ModelValue.h"')
    lines += ["", f"namespace {NAMESPACE} {{", "", f"class {NAMES['model']} {{", " public:"]
    if table:
        lines.append("  // The boxing readers of the bound value keys: from the box's copy (or zero when given nothing)")
        lines.append("  // to a new box; the given box never changes.")
        for key in table:
            if key.what == "value":
                lines.append(f"  static ModelValue _{key.key}(const ModelValue& value, Formats::WireReader& reader);")
    for record in order:
        for tid, _ in families(record):
            cpp = record.cpp(tid)
            lines.append(f"  static void Write(const {cpp}& record, Formats::WireWriter& writer);")
            lines.append(f"  static std::shared_ptr<{cpp}> Read(std::shared_ptr<{cpp}> record, "
                         "Formats::WireReader& reader);")
    for value in sorted(values.values(), key=lambda v: v.short):
        if value.reference:
            lines.append(f"  static void Write(const std::shared_ptr<const {value.cpp}>& value, "
                         "Formats::WireWriter& writer);")
            lines.append(f"  static std::shared_ptr<{value.cpp}> Read("
                         f"const std::shared_ptr<const {value.cpp}>& value, Formats::WireReader& reader);")
            continue
        lines.append(f"  static void Write({value.cpp} value, Formats::WireWriter& writer);")
        lines.append(f"  static {value.cpp} Read({value.cpp} value, Formats::WireReader& reader);")
    lines += ["};", "", f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


def kind_trait(records, values, field):
    return "RecordFields::" + kind_name(records, values, field)


def kind_name(records, values, field):
    if field.kind in SCALARS:
        return SCALARS[field.kind][1]
    if field.kind == "value":
        return f"ValueKind<{values[field.target].cpp}, {NAMES['model']}>"
    cpp, target = field_target(records, field, "TID")
    if field.kind == "rec":
        return f"RecordKind<{cpp}, {NAMES['model']}>"
    root = root_of(records, target)
    root_cpp = root.cpp("std::int64_t" if field.target.endswith("<long>") else "TID")
    return f"RootRecordKind<{cpp}, {root_cpp}, {NAMES['model']}>"


def write_field(records, values, field):
    trait = kind_trait(records, values, field)
    if field.is_list:
        return f"  RecordFields::WriteList<{trait}>(writer, {field.number}, record.{field.name});"
    if field.array and field.written:
        return (f"  {{\n    std::remove_cvref_t<decltype(record.{field.name})> scratch;\n"
                f"    RecordFields::WriteArray<{trait}>(writer, {field.number}, {field.written}(record, scratch));\n  }}")
    if field.array:
        return f"  RecordFields::WriteArray<{trait}>(writer, {field.number}, record.{field.name});"
    if field.always:
        return f"  RecordFields::WriteAlways<{trait}>(writer, {field.number}, record.{field.name});"
    return f"  RecordFields::WriteSingle<{trait}>(writer, {field.number}, record.{field.name});"


def write_fields(records, values, fields):
    """The write steps of fields in number order; single floats with consecutive numbers share one run step."""
    lines = []
    run = []

    def end_run():
        if len(run) == 1:
            lines.append(write_field(records, values, run[0]))
        elif run:
            members = ", ".join(f"record.{f.name}" for f in run)
            lines.append(f"  RecordFields::WriteFloatRun(writer, {run[0].number}, {{{members}}});")
        run.clear()

    for field in fields:
        single_float = field.kind == "float" and not (field.is_list or field.array or field.always)
        if not single_float or (run and field.number != run[-1].number + 1):
            end_run()
        if single_float:
            run.append(field)
        else:
            lines.append(write_field(records, values, field))
    end_run()
    return lines


def read_field(records, values, field, access):
    trait = kind_trait(records, values, field)
    if field.array:
        return f"RecordFields::ReadRepeated<{trait}>(reader, {field.number}, record{access}{field.name});"
    return f"RecordFields::ReadSingle<{trait}>(reader, record{access}{field.name});"


def routine_bodies(records, values, record):
    """The template write and read routine of one record, over its family's TID."""
    cpp = record.cpp()
    root = root_of(records, record)
    prefix = "template <class TID>\n" if record.generic else ""
    out = []
    name = record.ident
    if record.pending:
        out.append(f"{prefix}void Write{name}(const {cpp}&, Formats::WireWriter&) {{")
        out.append(f"  throw NotSupportedException(\"No stored layout yet for \" + RecordTypeName(typeid({cpp})));")
        out.append("}\n")
        out.append(f"{prefix}std::shared_ptr<{cpp}> Read{name}(std::shared_ptr<{cpp}>, Formats::WireReader&) {{")
        out.append(f"  throw NotSupportedException(\"No stored layout yet for \" + RecordTypeName(typeid({cpp})));")
        out.append("}\n")
        return "\n".join(out)
    # The own members, written and (for a record without subtypes) read on their own: engine values go through
    # these on a record of their own, and the routines below add the guard, the subtypes and the hooks.
    fields = sorted(record.fields, key=lambda f: f.number)
    out.append(f"{prefix}void WriteFields{name}(const {cpp}& record, Formats::WireWriter& writer) {{")
    out += write_fields(records, values, fields)
    if not fields:
        out += ["  (void)record;", "  (void)writer;"]
    out.append("}\n")
    if not record.subtypes:
        out.append(f"{prefix}void ReadFields{name}({cpp}& record, Formats::WireReader& reader) {{")
        out.append("  while (int number = reader.ReadFieldHeader()) {")
        out.append("    switch (number) {")
        for field in fields:
            out.append(f"      case {field.number}:")
            out.append(f"        {read_field(records, values, field, '.')}")
            out.append("        break;")
        out += ["      default:", "        reader.SkipField();", "        break;", "    }", "  }"]
        if not fields:
            out.append("  (void)record;")
        out.append("}\n")
    # Write.
    out.append(f"{prefix}void Write{name}(const {cpp}& record, Formats::WireWriter& writer) {{")
    if record.is_root and "before_write" in record.hooks:
        out.append(f"  {record.hooks['before_write']}(const_cast<{cpp}&>(record));")
    if record.subtypes:
        chain = "if"
        for sub in record.subtypes:
            sub_cpp = sub.cpp()
            out.append(f"  {chain} (RecordFields::IsInstance<{sub_cpp}>(record)) {{")
            out.append(f"    RecordFields::WriteSubtype<{NAMES['model']}>(writer, {sub.tag}, "
                       f"static_cast<const {sub_cpp}&>(record));")
            chain = "} else if"
        out.append("  } else {")
        out.append(f"    RecordFields::RequireExact<{cpp}>(record);")
        out.append("  }")
    else:
        out.append(f"  RecordFields::RequireExact<{cpp}>(record);")
    out.append(f"  WriteFields{name}(record, writer);")
    out.append("}\n")
    # Read. A record without subtypes is created (when none was given) before its fields; a chain level only at its
    # first own or unknown field, so a subtype field can still make it a subtype record.
    create = "RecordFields::Create"
    out.append(f"{prefix}std::shared_ptr<{cpp}> Read{name}(std::shared_ptr<{cpp}> record, "
               "Formats::WireReader& reader) {")
    if not record.subtypes:
        out.append(f"  {create}(record, reader);")
        out.append(f"  ReadFields{name}(*record, reader);")
    else:
        out.append("  while (int number = reader.ReadFieldHeader()) {")
        out.append("    switch (number) {")
        for field in fields:
            out.append(f"      case {field.number}:")
            out.append(f"        {create}(record, reader);")
            out.append(f"        {read_field(records, values, field, '->')}")
            out.append("        break;")
        for sub in record.subtypes:
            out += [f"      case {tag}:" for tag in [sub.tag] + sub.aliases]
            out.append(f"        record = RecordFields::ReadSubtype<{sub.cpp()}, {root.cpp()}, {NAMES['model']}>("
                       "std::move(record), reader);")
            out.append("        break;")
        out += ["      default:", f"        {create}(record, reader);", "        reader.SkipField();", "        break;",
                "    }", "  }", f"  {create}(record, reader);"]
    if record.is_root and "after_read" in record.hooks:
        out.append(f"  {record.hooks['after_read']}(record);")
    out.append("  return record;")
    out.append("}\n")
    return "\n".join(out)


def has_ids(records, value):
    """A value holding object references: converting back reaches the identifier map and takes the current value,
    whose references an unknown identifier keeps."""
    return value.parts is not None or any(field.kind == "id" for field in records[value.record].fields
                                          if field.name in {member.field for member in value.members})


def routines_source(records, values, schema, group, includes, family=None):
    """The routines of one schema's records; given a family ("Guid" or "Int64"), only that family's members, the
    bodies being templates that each family's source instantiates for itself."""
    lines = [GENERATED_NOTE.format(f"{schema}.schema"), f'#include "serializer/{NAMES["model"]}.h"', "",
             "#include <typeinfo>", "#include <utility>", "", '#include "platform/engine/Exceptions.h"',
             '#include "serializer/RecordFields.h"', '#include "serializer/RecordTypeName.h"']
    lines += [f'#include "{h}"' for h in includes.get(schema, [])]
    lines += ["", f"namespace {NAMESPACE} {{", "", "namespace {", "", "using VornEngine::NotSupportedException;", ""]
    for record in group:
        lines.append(routine_bodies(records, values, record))
    lines += ["}  // namespace", ""]
    for record in group:
        for tid, name in families(record):
            if family is not None and name != family:
                continue
            cpp = record.cpp(tid)
            targ = f"<{tid}>" if record.generic else ""
            lines.append(f"void {NAMES['model']}::Write(const {cpp}& record, Formats::WireWriter& writer) {{")
            lines.append(f"  Write{record.ident}{targ}(record, writer);")
            lines.append("}")
            lines.append(f"std::shared_ptr<{cpp}> {NAMES['model']}::Read(std::shared_ptr<{cpp}> record, "
                         "Formats::WireReader& reader) {")
            lines.append(f"  return Read{record.ident}{targ}(std::move(record), reader);")
            lines.append("}")
    for value in sorted(values.values(), key=lambda v: v.short):
        if family is not None or records[value.record].schema != schema or value.hand_written:
            continue
        rec = f"{value.record}<std::int64_t>"
        # A nested value in the message is read whole, from zero: the writer always writes it whole, and merging it
        # onto the value handed in would turn its zero channels into that value's (a black colour into white).
        fields = {f.name: f for f in records[value.record].fields}
        nested = [m.field for m in value.members if fields[m.field].kind == "rec" and not fields[m.field].array]
        whole = ["  // Nested values are read whole, from zero; one the message lacks stays the handed-in value's."]
        whole = (whole if nested else []) + [f"  auto {name}HandedIn = std::move(record.{name});" for name in nested]
        restore = [f"  if (!record.{name}) record.{name} = std::move({name}HandedIn);" for name in nested]
        if value.reference:
            # An object: none writes an empty record, and a read always makes a new object.
            lines.append(f"void {NAMES['model']}::Write(const std::shared_ptr<const {value.cpp}>& value, "
                         "Formats::WireWriter& writer) {")
            lines += [f"  {rec} record;", "  record.SetFrom(value.get());",
                      f"  WriteFields{value.record}<std::int64_t>(record, writer);", "}"]
            lines.append(f"std::shared_ptr<{value.cpp}> {NAMES['model']}::Read("
                         f"const std::shared_ptr<const {value.cpp}>& value, Formats::WireReader& reader) {{")
            lines += [f"  {rec} record;", "  record.SetFrom(value.get());"] + whole
            lines += [f"  ReadFields{value.record}<std::int64_t>(record, reader);"] + restore
            lines += [f"  return record.ToValue({'value.get()' if has_ids(records, value) else ''});", "}"]
            continue
        # The record's own conversions where it has them; a value above the record layer converts here.
        if value.in_base:
            to_record = ["  record.SetFrom(value);"]
        else:
            to_record = [f"  record.{m.field} = {m.read('value.')};" for m in value.members]
        lines.append(f"void {NAMES['model']}::Write({value.cpp} value, Formats::WireWriter& writer) {{")
        lines.append(f"  {rec} record;")
        lines += to_record
        lines.append(f"  WriteFields{value.record}<std::int64_t>(record, writer);")
        lines.append("}")
        lines.append(f"{value.cpp} {NAMES['model']}::Read({value.cpp} value, Formats::WireReader& reader) {{")
        lines.append(f"  {rec} record;")
        lines += to_record + whole
        lines.append(f"  ReadFields{value.record}<std::int64_t>(record, reader);")
        lines += restore
        if value.in_base:
            lines += [f"  return record.ToValue({'value' if has_ids(records, value) else ''});", "}"]
            continue
        # Back from the default value: what the record does not store never survives a read.
        lines.append(f"  {value.cpp} result;")
        arrays = {field.name for field in records[value.record].fields if field.array}
        for m in value.members:
            if m.field in arrays:
                lines.append(f"  if (record.{m.field}) {m.write('result.', f'std::move(*record.{m.field})')}")
            else:
                lines.append(f"  {m.write('result.', f'record.{m.field}')}")
        lines.append("  return result;")
        lines.append("}")
    lines += ["", f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


KEY_COUNT = 471
# The keys the chain roots and the lists must land on.
FIXED_ROOTS = {"IntArray": 247, "ProjectItem": 248, "PersistentObject<Formats::Guid>": 264,
               "PersistentVornEventBase<Formats::Guid>": 271, "PersistentObject<std::int64_t>": 388,
               "PersistentVornEventBase<std::int64_t>": 392, "PrimitiveContract<>": 451}
FAMILIES = (("Formats::Guid", "Guid"), ("std::int64_t", "Int64"))
# Records a schema holds before its routines compile as one source a family (routines_source).
SPLIT_RECORDS = 20


class Key:
    """One key: its C++ type (none while reserved), how it is dispatched ("record", "value", "reference value" or
    "reserved") and the
    key of its chain's root, filled in after expansion."""

    def __init__(self, where, cpp, what, root_cpp=None, reserved=None):
        self.where, self.cpp, self.what, self.root_cpp, self.reserved = where, cpp, what, root_cpp, reserved
        self.key = self.root = None


def expand_keys(records, values, lines):
    """The key table: the groups of keys.schema in the order of the keys they take."""
    groups = {head: [line for line in lines if line.head == head] for head in KEY_HEADS}

    def record_of(line):
        record = records.get(line.name)
        if record is None:
            fail(line.where, f"unknown record '{line.name}'")
        return record

    def chain(head, root_name):
        names = [line.name for line in groups[head]]
        tree = {r.name for r in records.values() if r.base is not None and root_of(records, r).name == root_name}
        for line in groups[head]:
            if root_of(records, record_of(line)).name != root_name or names.count(line.name) > 1:
                fail(line.where, f"'{line.name}' is not a level of {root_name} listed once")
        if set(names) != tree:
            missing = sorted(tree - set(names))
            fail((groups[head] or lines)[0].where, f"{head} lacks the levels {', '.join(missing)}")
        return [record_of(line) for line in groups[head]]

    def levels(chain_records, tid):
        return [Key(r.where, r.cpp(tid), "record", root_of(records, r).cpp(tid)) for r in chain_records]

    keys = []
    for line in groups["item"]:
        record = record_of(line)
        keys.append(Key(line.where, record.cpp(), "record", root_of(records, record).cpp()))
    objects, events = chain("listA", "PersistentObject"), chain("listB", "PersistentVornEventBase")
    for tid, _ in FAMILIES:
        keys += levels(objects, tid) + levels(events, tid)
    for line in groups["kind"]:
        for form in (f"{line.name}[]", line.name):
            keys.append(Key(line.where, f"PrimitiveContract<{form}>", "record", "PrimitiveContract<>"))
    for line in groups["project"]:
        record = record_of(line)
        for tid, _ in (FAMILIES if record.generic else ((None, None),)):
            keys.append(Key(line.where, record.cpp(tid), "record"))
    for tid, _ in FAMILIES:
        keys.append(Key(lines[0].where, f"PersistentObject<{tid}>", "record"))
        for line in groups["valueC"]:
            record = record_of(line)
            keys.append(Key(line.where, record.cpp(tid), "record"))
            if tid != "Formats::Guid":
                continue
            if line.reserved is not None:
                keys.append(Key(line.where, None, "reserved", reserved=line.reserved))
            elif line.value is not None:
                value = next((v for v in values.values() if v.cpp == line.value), None)
                if value is None or value.record != record.name:
                    fail(line.where, f"'{line.value}' is no value stored through {record.name}")
                keys.append(Key(line.where, value.cpp, "reference value" if value.reference else "value"))
    keys.append(Key(lines[0].where, "PrimitiveContract<>", "record"))
    for line in groups["kind"]:
        keys.append(Key(line.where, f"std::vector<ContractDetail::Element<{line.name}>::Type>", "record"))
    if len(keys) != KEY_COUNT:
        fail(lines[0].where, f"the key groups give {len(keys)} keys, not {KEY_COUNT}")
    own = {}
    for number, key in enumerate(keys):
        key.key = number
        if key.cpp is not None:
            if key.cpp in own:
                fail(key.where, f"'{key.cpp}' takes two keys")
            own[key.cpp] = number
    for key in keys:
        if key.cpp is not None:
            key.root = own[key.root_cpp or key.cpp]
    for cpp, number in FIXED_ROOTS.items():
        if own.get(cpp) != number:
            fail(lines[0].where, f"root '{cpp}' lands on key {own.get(cpp)}, not {number}")
    if [k.key for k in keys if k.cpp and k.cpp.startswith("std::vector")] != list(range(452, KEY_COUNT)):
        fail(lines[0].where, "the lists do not land on keys 452-470")
    return keys


def key_source(table):
    lines = [GENERATED_NOTE.format("keys.schema"), '#include "serializer/KeyTable.h"', "", "#include <array>",
             "#include <typeindex>", "#include <unordered_map>", "", '#include "serializer/QvSLTypeModel.h"', "",
             f"namespace {NAMESPACE} {{", "", "namespace KeyTable {", "",
             "const std::unordered_map<std::type_index, int>& KnownTypes() {",
             "  // Filled once, on first use (a function-local static is thread-safe), and only read afterwards.",
             "  static const std::unordered_map<std::type_index, int> table = [] {",
             "    std::unordered_map<std::type_index, int> types;", f"    types.reserve({KEY_COUNT});"]
    for key in table:
        if key.cpp is not None:
            lines.append(f"    types.emplace(typeid({key.cpp}), {key.root});  // {key.key}")
    lines += ["    return types;", "  }();", "  return table;", "}", "",
              "const Entry& EntryOf(int key) {", f"  static const std::array<Entry, {KEY_COUNT}> entries = {{{{"]
    for key in table:
        if key.what == "record":
            lines.append(f"      ForReference<{key.cpp}>(),  // {key.key}")
        elif key.what == "value":
            lines.append(f"      ForValue<{key.cpp}, &QvSLTypeModel::_{key.key}>(),  // {key.key}")
        elif key.what == "reference value":
            lines.append(f"      ForReferenceValue<{key.cpp}>(),  // {key.key}")
        else:
            text = key.reserved.replace("\\", "\\\\").replace('"', '\\"')
            lines.append(f'      Reserved("{text}"),  // {key.key}')
    lines += ["  }};", "  return entries[key];", "}", "", "}  // namespace KeyTable", ""]
    for key in table:
        if key.what == "value":
            lines.append(f"ModelValue {NAMES['model']}::_{key.key}(const ModelValue& value, "
                         "Formats::WireReader& reader) {")
            lines.append(f"  return KeyTable::ReadBoxed<{key.cpp}>(value, reader);")
            lines.append("}")
    lines += ["", f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def generate(schemas, part, model="QvSLRoutines", register="RegisterSerializerBaseTypes"):
    """The files of one part ("base": record classes and their registration; "model": the routines), by path."""
    NAMES.update(model=model, register=register)
    records, values, order, includes, keys = parse_schema(schemas)
    check(records, values, order)
    check_copying(records, values, order)
    table = expand_keys(records, values, keys) if keys else None
    files = {}
    if part == "base":
        for record in order:
            if record.extern is None:
                files[record.header] = record_header(records, values, record)
        kinds = [line for line in keys if line.head == "kind"]
        files[f"serializer/base/{NAMES['register']}.cpp"] = registration(records, order, kinds)
        files[f"serializer/base/{NAMES['register']}.h"] = registration_header()
    else:
        files[f"serializer/{NAMES['model']}.h"] = routines_header(order, values, table)
        if table:
            files["serializer/QvSLKeys.cpp"] = key_source(table)
        for schema in dict.fromkeys(r.schema for r in order):
            group = [r for r in order if r.schema == schema]
            stem = f"serializer/{schema.capitalize()}"
            if len(group) >= SPLIT_RECORDS and all(r.generic for r in group) and not any(
                    records[v.record].schema == schema and not v.hand_written for v in values.values()):
                # A large schema of generic records only compiles as one source a family: the largest were the
                # longest compiles of the tree, and each family's members instantiate the templates apart.
                for _, name in FAMILIES:
                    files[f"{stem}{name}Routines.cpp"] = routines_source(records, values, schema, group, includes, name)
            else:
                files[f"{stem}Routines.cpp"] = routines_source(records, values, schema, group, includes)
    return files


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--part", choices=("base", "model"), required=True)
    parser.add_argument("--model", default="QvSLRoutines", help="the class of the routines")
    parser.add_argument("--register", default="RegisterSerializerBaseTypes", help="the registration function")
    parser.add_argument("--list", action="store_true", help="only print the files the schema gives, one a line")
    parser.add_argument("schemas", nargs="+")
    args = parser.parse_args(argv)
    try:
        files = generate(args.schemas, args.part, args.model, args.register)
    except SchemaError as error:
        print(error, file=sys.stderr)
        return 1
    for relative in sorted(files):
        if args.list:
            print(os.path.join(args.out, relative))
        else:
            write_if_changed(os.path.join(args.out, relative), files[relative])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
