#!/usr/bin/env python3
"""Members are named after their keys. Walks every key table of the records (the PROTOCOL_*_SCHEMA
bodies, the value-leaf schemas and the fragments they call, with the keys and members the calls hand
them), pairs each key with its member and prints every member named otherwise:

    file:line: Type.member for "key" (expected name)

and fails when there is one. `--self-test` runs the rule on a few small tables instead.

The rule: a member is spelled as its key, capitals, acronyms and odd spellings as they stand; a
leading "@" and what a C++ name cannot hold (blanks) are dropped. The device's own access-control and
capability documents (JSONStruct/DeviceNative/, but for the files and records of other documents that
live beside them, listed below) also lower-case the first letter: "SMS" gives sMS. C++ forces a
trailing underscore on `name_` in records with the root-key operation name() (request, leaf and dual
records; reply records say `name`), on `mode_`, `items_` and `presentKeys_` (they would hide the
bases'), on a C++ keyword (`default_`) and on a member named like its own class (`FaceData_`).

The key that names a member is the one it is both read and written under; with readAs() the member
travels under two keys, and either names it. A key that only reads or only writes a member that
another key names does not rename it. The few members named otherwise (a second member of one key, a
member that holds what a read found) stand in NAMED_OTHERWISE with their reasons.
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SCANNED = ("JSONStruct", "Protocol", "Application")

# Files of JSONStruct/DeviceNative/ that hold records of other documents than the device's own: their
# members take the plain rule.
NOT_DEVICE_DOCUMENTS = {
    "JSONStruct/DeviceNative/CapabilityRecords.cpp":
        "the access-control parameter records that both ability documents hold",
    "JSONStruct/DeviceNative/SmallAccessRecords.cpp":
        "small access-control parameter records shared with the platform's messages",
    "JSONStruct/DeviceNative/ValueLeaves.cpp": "the value leaves of the access-control parameter records",
    "JSONStruct/DeviceNative/RecordStatus.cpp": "the platform's record-status messages",
}
# Records of other documents inside a device-document file: (file, record) -> reason.
NOT_DEVICE_RECORDS = {
    ("JSONStruct/DeviceNative/FaceLibrary.cpp", "FDLib"): "a face library of the biometric synchronisation",
}
# Members a record names otherwise than the plain rule gives: (record, member, key) -> reason.
NAMED_OTHERWISE = {
    ("DetectInfoRe", "hasStartAngle", "startAngle"):
        "whether the last read found \"startAngle\"; the angle itself is startAngle",
    ("ACS_DeviceConfig", "QRCodeEnabledCopy", "QRCodeEnabled"):
        "the second member read from \"QRCodeEnabled\"; the first, the one written, is QRCodeEnabled",
    ("MapModify", "parentEmapGuid", "parentEmapguid"):
        "the parent map's GUID is parentEmapGuid in all four map records; only this one's key has a small g",
    ("MapQueryData", "mapQuery", "MapQuery"):
        "the map reply's data names the map it holds mapQuery, after its type",
}

KEYWORDS = set("""alignas alignof and and_eq asm auto bitand bitor bool break case catch char char16_t
char32_t class compl const constexpr const_cast continue decltype default delete do double dynamic_cast
else enum explicit export extern false float for friend goto if inline int long mutable namespace new
noexcept not not_eq nullptr operator or or_eq private protected public register reinterpret_cast return
short signed sizeof static static_assert static_cast struct switch template this thread_local throw true
try typedef typeid typename union unsigned using virtual void volatile wchar_t while xor xor_eq""".split())
BASE_MEMBERS = {"mode", "items", "presentKeys"}
ENTRY_MAKERS = ("key", "whole", "custom", "customEmptied", "entries")


# ---- reading the sources ----

NOISE = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*",
                   re.S | re.M)
BRACKET = re.compile(r"[\"'(){}\[\]]")
STRING = re.compile(r"\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'")


def strip(text):
    """The text with comments and preprocessor directives blanked (line breaks kept), strings kept."""
    def blank(m):
        t = m.group(0)
        return t if t[0] in "\"'" else re.sub(r"[^\n]", " ", t)
    return NOISE.sub(blank, text)


def skip_string(s, i):
    m = STRING.match(s, i)
    return m.end() if m else i + 1


def close_of(s, i):
    """Index just past the bracket that closes the one at s[i]."""
    depth = 0
    while True:
        m = BRACKET.search(s, i)
        if not m:
            return len(s)
        c = m.group(0)
        if c in "\"'":
            i = skip_string(s, m.start())
            continue
        depth += 1 if c in "({[" else -1
        i = m.end()
        if depth == 0:
            return i


def split_args(s):
    """The top-level comma-separated parts of an argument list (without its brackets)."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(s):
        c = s[i]
        if c in "\"'":
            i = skip_string(s, i)
            continue
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append((start, s[start:i]))
            start = i + 1
        i += 1
    if s[start:].strip():
        parts.append((start, s[start:]))
    return parts


class Source:
    def __init__(self, path, text):
        self.path = path
        self.text = strip(text)
        self.includes = set(re.findall(r'#\s*include\s*"([^"]+)"', text))
        self._lines = [m.start() for m in re.finditer("\n", self.text)]
        self.namespaces = []  # (start, end, name)
        for m in re.finditer(r"\bnamespace\s+(\w+)\s*\{", self.text):
            self.namespaces.append((m.end() - 1, close_of(self.text, m.end() - 1), m.group(1)))

    def line(self, pos):
        lo, hi = 0, len(self._lines)
        while lo < hi:
            mid = (lo + hi) // 2
            if self._lines[mid] < pos:
                lo = mid + 1
            else:
                hi = mid
        return lo + 1

    def namespace_at(self, pos):
        return [name for start, end, name in self.namespaces if start < pos < end]


class Unit:
    """A schema body or a fragment: a stretch of text whose entries and fragment calls are read."""

    def __init__(self, src, start, end, params=(), self_names=("Self",), name=None):
        self.src, self.start, self.end = src, start, end
        self.params = list(params)  # parameter names, in order
        self.self_names = set(self_names)
        self.name = name
        self.namespace = src.namespace_at(start)
        self.leaf_shape = None  # value leaves: (shape fragment, position)


class Record:
    def __init__(self, src, name, kind, unit):
        self.src, self.name, self.kind, self.unit = src, name, kind, unit


SCHEMA = re.compile(r"\bPROTOCOL_(INBOUND|REPLY|DUAL)_SCHEMA\s*\(\s*(\w+)\s*(?:,[^)]*)?\)\s*\{")
LEAF = re.compile(r"\bPROTOCOL_LEAF_SCHEMA\s*\(\s*(\w+)\s*,\s*\"[^\"]*\"\s*,\s*(\w+)\s*\)")
TEMPLATE = re.compile(r"\btemplate\s*<([^<>]*)>")
CALL = re.compile(r"(?:(\w+)\s*::\s*)?\b(\w+)\s*(?:<[^;{}()<>]*>)?\s*\(")
ENTRY = re.compile(r"\b(" + "|".join(ENTRY_MAKERS) + r")\s*\(")
MEMBER = re.compile(r"^\s*&\s*(\w+)\s*::\s*(\w+)\s*$")
LITERAL = re.compile(r'^\s*"((?:[^"\\]|\\.)*)"\s*$')
IDENT = re.compile(r"^\s*(\w+)\s*$")


def read_units(src, records, fragments):
    s = src.text
    for m in SCHEMA.finditer(s):
        brace = m.end() - 1
        unit = Unit(src, brace, close_of(s, brace))
        records.append(Record(src, m.group(2), m.group(1).lower(), unit))
    for m in LEAF.finditer(s):
        unit = Unit(src, m.start(), m.start())
        unit.leaf_shape = (m.group(2), m.start())
        records.append(Record(src, m.group(1), "leaf", unit))
    for m in TEMPLATE.finditer(s):
        type_params = re.findall(r"(?:class|typename)\s+(\w+)", m.group(1))
        j = m.end()
        stop = min([k for k in (s.find("{", j), s.find(";", j)) if k >= 0] or [len(s)])
        header = s[j:stop]
        if s[stop:stop + 1] != "{" or re.match(r"\s*(struct|class|union)\b", header):
            continue
        paren = header.find("(")
        name_m = re.search(r"(\w+)\s*$", header[:paren]) if paren >= 0 else None
        if not name_m:
            continue
        close = close_of(s, j + paren)
        params = [re.findall(r"\w+", text)[-1] for _, text in split_args(s[j + paren + 1:close - 1])
                  if re.findall(r"\w+", text)]
        unit = Unit(src, stop, close_of(s, stop), params, type_params, name_m.group(1))
        fragments.setdefault(unit.name, []).append(unit)


# ---- walking the tables ----

class Entry:
    def __init__(self, key, read_key, read_only, write_only, member, where):
        self.key, self.read_key = key, read_key
        self.read_only, self.write_only = read_only, write_only
        self.member, self.where = member, where  # where: (path, line) of the member's pointer

    @property
    def both_ways(self):
        return not self.read_only and not self.write_only


def value_of(text, unit, env, pos):
    """A call's or an entry's argument: ('key', text, where), ('member', name, where) or None."""
    m = LITERAL.match(text)
    if m:
        return ("key", m.group(1), (unit.src.path, unit.src.line(pos)))
    m = MEMBER.match(text)
    if m and m.group(1) in unit.self_names:
        return ("member", m.group(2), (unit.src.path, unit.src.line(pos)))
    m = IDENT.match(text)
    if m:
        return env.get(m.group(1))
    return None


def pick_fragment(fragments, name, qualifier, unit):
    candidates = fragments.get(name, [])
    if qualifier:
        candidates = [c for c in candidates if c.namespace and c.namespace[-1] == qualifier] or candidates
    if len(candidates) > 1:
        candidates = ([c for c in candidates if c.src is unit.src] or
                      [c for c in candidates if c.src.path in unit.src.includes] or candidates)
    return candidates[0] if candidates else None


def expand(unit, env, fragments, depth=0):
    """Every entry of a unit and of the fragments it calls, in table order."""
    if depth > 20:
        return []
    s = unit.src.text
    found = []  # (position, entries)
    if unit.leaf_shape:
        shape, pos = unit.leaf_shape
        frag = pick_fragment(fragments, shape, "leaf", unit)
        if frag:
            found.append((pos, expand(frag, {}, fragments, depth + 1)))
    entry_spans = []
    for m in ENTRY.finditer(s, unit.start, unit.end):
        paren = m.end() - 1
        close = close_of(s, paren)
        args = split_args(s[paren + 1:close - 1])
        entry_spans.append((paren, close))
        if len(args) < 2:
            continue
        key = value_of(args[0][1], unit, env, paren + 1 + args[0][0])
        member = value_of(args[1][1], unit, env, paren + 1 + args[1][0])
        if not key or key[0] != "key" or not key[1] or not member or member[0] != "member":
            continue  # a key given by a macro, or none (the record's own value)
        options, i = {}, close
        while True:
            o = re.compile(r"\s*\.\s*(\w+)\s*\(").match(s, i)
            if not o:
                break
            end = close_of(s, o.end() - 1)
            options[o.group(1)] = s[o.end():end - 1]
            i = end
        if m.group(1) == "whole" and "writeWhole" in options:
            continue  # the record's value is the member's own, read and written without a key
        read_key = LITERAL.match(options["readAs"]).group(1) if "readAs" in options else key[1]
        found.append((m.start(), [Entry(key[1], read_key, "readOnly" in options, "writeOnly" in options,
                                        member[1], member[2])]))
    for m in CALL.finditer(s, unit.start, unit.end):
        name = m.group(2)
        if name not in fragments or name in ENTRY_MAKERS or name in ("inlined", "keyedEntries"):
            continue
        if any(a < m.start() < b for a, b in entry_spans):
            continue
        frag = pick_fragment(fragments, name, m.group(1), unit)
        if frag is None or frag is unit:
            continue
        paren = m.end() - 1
        close = close_of(s, paren)
        call_env = {}
        for (offset, text), param in zip(split_args(s[paren + 1:close - 1]), frag.params):
            v = value_of(text, unit, env, paren + 1 + offset)
            if v:
                call_env[param] = v
        found.append((m.start(), expand(frag, call_env, fragments, depth + 1)))
    found.sort(key=lambda f: f[0])
    return [e for _, entries in found for e in entries]


# ---- the rule ----

def spelled(key):
    return re.sub(r"[^A-Za-z0-9_]", "", key[1:] if key.startswith("@") else key)


def expected_name(key, record, device_document):
    n = spelled(key)
    if device_document and n:
        n = n[0].lower() + n[1:]
    if (n == "name" and record.kind != "reply") or n in BASE_MEMBERS or n in KEYWORDS or n == record.name:
        n += "_"
    return n


def is_device_document(record):
    path = record.src.path
    return (path.startswith("JSONStruct/DeviceNative/") and path not in NOT_DEVICE_DOCUMENTS
            and (path, record.name) not in NOT_DEVICE_RECORDS)


def offences(records, fragments):
    out = []
    for record in records:
        device = is_device_document(record)
        entries = expand(record.unit, {}, fragments)
        by_member = {}
        for e in entries:
            by_member.setdefault(e.member, []).append(e)
        for member, es in by_member.items():
            primary = [e for e in es if e.both_ways] or es
            keys = []
            for e in primary:
                keys += [e.key] + ([e.read_key] if e.read_key != e.key else [])
            if any(expected_name(k, record, device) == member for k in keys):
                continue
            if any((record.name, member, k) in NAMED_OTHERWISE for k in keys):
                continue
            e = primary[0]
            out.append("%s:%d: %s.%s for \"%s\" (expected %s)" % (
                e.where[0], e.where[1], record.name, member, e.key, expected_name(e.key, record, device)))
    return sorted(set(out), key=lambda l: (l.split(":")[0], int(l.split(":")[1]), l))


def check(sources):
    records, fragments = [], {}
    for src in sources:
        read_units(src, records, fragments)
    return offences(records, fragments)


def tree_sources():
    for top in SCANNED:
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            for f in sorted(files):
                if f.endswith((".cpp", ".h")):
                    path = os.path.join(folder, f)
                    with open(path, encoding="utf-8", errors="replace") as fh:
                        yield Source(os.path.relpath(path, ROOT), fh.read())


# ---- self-test ----

SELF_TEST = [
    # (path, text, expected offences)
    ("JSONStruct/Media/Plain.cpp", """
PROTOCOL_INBOUND_SCHEMA(FaceLib, "faceLib") {
    return {
        key("FDID", &Self::FDID),
        key("IDNum", &Self::idNum),  // off the rule
        key("@size", &Self::size),
        key("start time", &Self::starttime),
        key("name", &Self::name_),
        key("default", &Self::default_),
        key("mode", &Self::mode_),
        key("mask", &Self::mask),
        key("Mask", &Self::mask).writeOnly(),
        key("videoInNum", &Self::videoInNum).readAs("iVideoInNum"),
        key("strMPID", &Self::MPID).readAs("MPID"),
        key("QRCodeEnabled", &Self::QRCodeEnabled),
        key("QRCodeEnabled", &Self::qrCodeEnabledCopy).readOnly().sharedKey(),  // off the rule
        key("FaceLib", &Self::FaceLib_),
    };
}
PROTOCOL_REPLY_SCHEMA(FaceLibRsp) { return {key("name", &Self::name), key("items", &Self::items)}; }
PROTOCOL_REPLY_SCHEMA(FaceLibRspOther) { return {key("name", &Self::name_)}; }
PROTOCOL_INBOUND_SCHEMA(ACS_DeviceConfig, "AcsCfg") {
    return {
        key("QRCodeEnabled", &Self::QRCodeEnabled),
        key("QRCodeEnabled", &Self::QRCodeEnabledCopy).readOnly().sharedKey(),  // in the table
    };
}
""", ["JSONStruct/Media/Plain.cpp:5: FaceLib.idNum for \"IDNum\" (expected IDNum)",
      "JSONStruct/Media/Plain.cpp:16: FaceLib.qrCodeEnabledCopy for \"QRCodeEnabled\" (expected QRCodeEnabled)",
      "JSONStruct/Media/Plain.cpp:20: FaceLibRsp.items for \"items\" (expected items_)",
      "JSONStruct/Media/Plain.cpp:21: FaceLibRspOther.name_ for \"name\" (expected name)"]),
    ("JSONStruct/Media/Fragments.h", """
namespace protocol {
namespace mediakeys {
template <class R>
std::vector<schema::Field> head() {
    using D = schema::Def<R>;
    return {D::key("SMS", &R::sMS), D::key("RS485No", &R::rS485No)};
}
template <class R, class L>
schema::Schema withList(const char* listKey, L R::*list) {
    return schema::Schema(schema::join({head<R>(), {schema::Def<R>::key(listKey, list)}}));
}
}  // namespace mediakeys
}  // namespace protocol
""", []),
    ("JSONStruct/DeviceNative/Doc.cpp", """
#include "JSONStruct/Media/Fragments.h"
PROTOCOL_INBOUND_SCHEMA(DeviceDoc, "DeviceDoc") {
    return mediakeys::withList<Self>("MACAddrList", &Self::macAddrList);
}
PROTOCOL_INBOUND_SCHEMA(DeviceHosts, "HostList") { return {whole("HostList", &Self::hosts).writeWhole()}; }
PROTOCOL_INBOUND_SCHEMA(DeviceName, "DeviceName") { return {key("Name", &Self::name_), key("Default", &Self::Default)}; }
PROTOCOL_LEAF_SCHEMA(SmallLeaf, "smallLeaf", atRange)
""", ["JSONStruct/DeviceNative/Doc.cpp:4: DeviceDoc.macAddrList for \"MACAddrList\" (expected mACAddrList)",
      "JSONStruct/DeviceNative/Doc.cpp:7: DeviceName.Default for \"Default\" (expected default_)"]),
    ("JSONStruct/Media/Other.cpp", """
#include "JSONStruct/Media/Fragments.h"
PROTOCOL_REPLY_SCHEMA(PlatformDoc) { return mediakeys::withList<Self>("MACAddrList", &Self::MACAddrList); }
""", ["JSONStruct/Media/Fragments.h:7: PlatformDoc.rS485No for \"RS485No\" (expected RS485No)",
      "JSONStruct/Media/Fragments.h:7: PlatformDoc.sMS for \"SMS\" (expected SMS)"]),
    ("JSONStruct/DeviceNative/ValueLeafShapeSchemas.h", """
namespace protocol {
namespace leaf {
template <class R>
schema::Schema atRange() {
    return {schema::Def<R>::key("@min", &R::Min), schema::Def<R>::key("@max", &R::max)};
}
}
}
#define PROTOCOL_LEAF_SCHEMA(T, ROOT, SHAPE) \\
    PROTOCOL_INBOUND_SCHEMA(T, ROOT) { return ::protocol::leaf::SHAPE<Self>(); }
""", ["JSONStruct/DeviceNative/ValueLeafShapeSchemas.h:6: SmallLeaf.Min for \"@min\" (expected min)"]),
]


def self_test():
    sources = [Source(path, text) for path, text, _ in SELF_TEST]
    wanted = sorted(set(o for _, _, offs in SELF_TEST for o in offs),
                    key=lambda l: (l.split(":")[0], int(l.split(":")[1]), l))
    got = check(sources)
    if got != wanted:
        print("self-test failed\n got:\n  " + "\n  ".join(got) + "\n wanted:\n  " + "\n  ".join(wanted))
        return 1
    print("self-test passed (%d offences found as expected)" % len(wanted))
    return 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    found = check(list(tree_sources()))
    for line in found:
        print(line)
    if found:
        print("^ %d members named otherwise than their keys" % len(found), file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
