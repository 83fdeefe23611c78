#!/usr/bin/env python3
"""Seeds and a dictionary for the fuzz targets, taken from the JSON texts and strings the tests use.

Usage: scripts/fuzz-seeds.py OUTDIR

Writes OUTDIR/<Target>/<hash> seed files and OUTDIR/records.dict (every key of every key table).
A record seed is "RecordName\\n" + a JSON text, for each record named in the test near that text, as the
text itself, as a reply envelope's "data", under the record's root key and as a device command answer.
The seeds are made afresh from the sources each run and never committed.
"""
import hashlib
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NEARBY_LINES = 25           # a record named this close to a JSON text is paired with it
MAX_RECORDS_PER_TEXT = 2
MAX_RECORD_SEEDS = 6000     # a short run still gets past its seeds

# Values at the edges of the readers: beyond every number range, at the 32- and 64-bit limits, texts that
# look like numbers or bools, escapes.
EDGE_VALUES = ["1e999", "-1e999", "1e-999", "-0", "2147483648", "-2147483649", "4294967296", "9223372036854775808",
               "18446744073709551616", "0.5", '"true"', '"1"', '" 12"', "true", "false", "null", '"\\u0000"',
               '"\\ud800"', "[]", "{}"]
RAW = re.compile(r'R"([a-z]*)\((.*?)\)\1"', re.S)
PLAIN = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
SCHEMA = re.compile(r'PROTOCOL_(?:REPLY|INBOUND|DUAL)_SCHEMA\(\s*(\w+)\s*(?:,\s*"([^"]*)")?')
KEYS = re.compile(r'\b(?:key|readAs|recordAs|whole|custom|customEmptied|entries)\(\s*"([^"]+)"')


def sources(folder, suffixes):
    for base, _, files in os.walk(os.path.join(ROOT, folder)):
        for name in sorted(files):
            if name.endswith(suffixes):
                path = os.path.join(base, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield path, f.read()


def unescape(text):
    try:
        return bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8", "replace")
    except (UnicodeDecodeError, UnicodeEncodeError):
        return None


def literals(text):
    """(line, value) of every string literal; adjacent plain literals are joined."""
    found = []
    for m in RAW.finditer(text):
        found.append((text.count("\n", 0, m.start()) + 1, m.group(2)))
    stripped = RAW.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    for line_no, line in enumerate(stripped.split("\n"), 1):
        parts = [unescape(p) for p in PLAIN.findall(line)]
        parts = [p for p in parts if p is not None]
        for p in parts:
            found.append((line_no, p))
        if len(parts) > 1:
            found.append((line_no, "".join(parts)))
    return found


def json_texts(values):
    for line, value in values:
        v = value.strip()
        if not v or v[0] not in "{[":
            continue
        try:
            json.loads(v)
        except ValueError:
            continue
        yield line, v


def dict_entry(text):
    """A libFuzzer dictionary line: printable ASCII as it is, \\ \" and every other byte as \\xNN."""
    out = []
    for b in text.encode("utf-8"):
        c = chr(b)
        out.append("\\" + c if c in '\\"' else c if 32 <= b < 127 else "\\x%02X" % b)
    return '"' + "".join(out) + '"'


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    roots = {}
    keys = set()
    for _, text in sources("JSONStruct", (".cpp",)):
        for name, root in SCHEMA.findall(text):
            roots.setdefault(name, root or None)
        keys.update(KEYS.findall(text))
    name_pattern = re.compile(r"\b(" + "|".join(sorted(roots, key=len, reverse=True)) + r")\b")

    seeds = {t: set() for t in ("RecordFuzz", "ErrorCodeFuzz", "ContentRangeFuzz", "PathSegmentFuzz")}
    for _, text in sources("tests", (".cpp", ".h")):
        values = literals(text)
        mentions = [(text.count("\n", 0, m.start()) + 1, m.group(1)) for m in name_pattern.finditer(text)]
        for line, body in json_texts(values):
            near = sorted({n for l, n in mentions if abs(l - line) <= NEARBY_LINES},
                          key=lambda n: min(abs(l - line) for l, m in mentions if m == n))
            near = near[:MAX_RECORDS_PER_TEXT] or [""]
            for name in near:
                forms = [body, '{"code":"0-0","msg":"","data":%s}' % body]
                root = roots.get(name)
                wrapped = '{%s:%s}' % (json.dumps(root), body) if root else body
                if root:
                    forms.append(wrapped)
                if name == near[0]:
                    forms.append(json.dumps({"code": "0-0", "data": {"dagPassThroughRsp": {"outBuffer": wrapped}}}))
                for form in forms:
                    seeds["RecordFuzz"].add(name + "\n" + form)
        for _, value in values:
            if len(value) > 64:
                continue
            if re.fullmatch(r"[\s+\-0-9]*-[\s+\-0-9a-z]*", value):
                seeds["ErrorCodeFuzz"].add(value)
            if value.lower().lstrip().startswith("bytes"):
                seeds["ContentRangeFuzz"].add(value)
            if value and "/" not in value and "{" not in value:
                seeds["PathSegmentFuzz"].add(value)

    # Every record named in a test keeps at least one seed; the rest are taken in a fixed order.
    record_seeds = sorted(seeds["RecordFuzz"], key=lambda t: hashlib.sha1(t.encode("utf-8")).hexdigest())
    kept, named = [], set()
    for item in record_seeds:
        name = item.split("\n", 1)[0]
        if name not in named:
            named.add(name)
            kept.append(item)
    kept_set = set(kept)
    rest = [i for i in record_seeds if i not in kept_set]
    seeds["RecordFuzz"] = set(kept + rest[:max(0, MAX_RECORD_SEEDS - len(kept))])

    for target, items in seeds.items():
        folder = os.path.join(out, target)
        os.makedirs(folder, exist_ok=True)
        for item in items:
            data = item.encode("utf-8")
            with open(os.path.join(folder, hashlib.sha1(data).hexdigest()), "wb") as f:
                f.write(data)
    with open(os.path.join(out, "records.dict"), "w", encoding="utf-8") as f:
        for k in sorted(keys):
            f.write(dict_entry(json.dumps(k)) + "\n")
        for name in sorted(roots):
            f.write(dict_entry(name + "\n") + "\n")
        for value in EDGE_VALUES:
            f.write(dict_entry(value) + "\n")
    print("seeds: " + ", ".join("%s %d" % (t, len(i)) for t, i in seeds.items()) + "; dictionary: %d keys" % len(keys))


if __name__ == "__main__":
    main()
