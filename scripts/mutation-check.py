#!/usr/bin/env python3
"""Plants one wire fault at a time in a scratch copy of the tree and tells whether the suite catches it.

Each fault is a root key or key name changed, or two neighbouring keys of a key table swapped: a set of
faults that once passed the whole suite, and faults drawn at random from the key tables. For each one
the copy is rebuilt and the whole suite runs; the fault is CAUGHT when a test fails and MISSED when all
pass. A fault whose copy does not build is reported apart and not counted. Each fault costs a rebuild,
so this is not part of CI.

Usage: scripts/mutation-check.py [--random N] [--seed S] [--named-only] [--exclude REGEX] [--scratch DIR] [--keep]
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ROOT_RE = re.compile(r'PROTOCOL_(?:INBOUND|DUAL)_SCHEMA\(\s*(\w+)\s*,\s*"([^"\\]+)"\s*\)'
                     r'|PROTOCOL_LEAF_SCHEMA\(\s*(\w+)\s*,\s*"([^"\\]+)"')
KEY_RE = re.compile(r'\bkey\(\s*"([^"\\]+)"')
SWAPPABLE_RE = re.compile(r'^\s*key\("[^"\\]+",[^\n]*\),\s*$')


class Fault:
    def __init__(self, label, edits):
        self.label = label
        self.edits = edits  # [(path relative to the tree, old text, new text)]


def flip_first(text):
    first = text[0]
    return (first.lower() if first.isupper() else first.upper()) + text[1:]


def read(tree, path):
    with open(os.path.join(tree, path), encoding="utf-8") as f:
        return f.read()


def sources(tree):
    out = []
    for folder, _, files in os.walk(os.path.join(tree, "JSONStruct")):
        for name in sorted(files):
            if name.endswith(".cpp"):
                out.append(os.path.relpath(os.path.join(folder, name), tree))
    return sorted(out)


def root_edit(tree, record, new_root=None):
    """The edit that changes the root key of `record` (its first letter's case, unless given)."""
    for path in sources(tree):
        text = read(tree, path)
        for m in ROOT_RE.finditer(text):
            name, root = (m.group(1), m.group(2)) if m.group(1) else (m.group(3), m.group(4))
            if name == record:
                old = m.group(0)
                new = old.replace('"%s"' % root, '"%s"' % (new_root or flip_first(root)), 1)
                return (path, old, new)
    raise SystemExit("no root key found for %s" % record)


def table_of(tree, record):
    """The path and text of the key table of `record`."""
    start_re = re.compile(r'PROTOCOL_\w*SCHEMA\(\s*%s\s*[,)]' % re.escape(record))
    for path in sources(tree):
        text = read(tree, path)
        m = start_re.search(text)
        if m:
            end = text.find("\n}", m.end())
            return path, text[m.start():end]
    raise SystemExit("no key table found for %s" % record)


def swap_edit(tree, record, first, second):
    path, table = table_of(tree, record)
    lines = table.split("\n")
    for i in range(len(lines) - 1):
        if '"%s"' % first in lines[i] and '"%s"' % second in lines[i + 1]:
            old = lines[i] + "\n" + lines[i + 1]
            return (path, old, lines[i + 1] + "\n" + lines[i])
    raise SystemExit("%s: no neighbouring keys %s, %s" % (record, first, second))


def rename_edit(tree, record, key, new_key):
    path, table = table_of(tree, record)
    old = 'key("%s"' % key
    if old not in table:
        raise SystemExit("%s: no key %s" % (record, key))
    return (path, table, table.replace(old, 'key("%s"' % new_key, 1))


def capitalised_document(name):
    header = "JSONStruct/AccessControlParameters/DeviceDocuments.h"
    old = "PROTOCOL_CALLER_DOCUMENT(%s);" % name
    new = ("struct %s : ::protocol::CallerDocument {\n    %s() : ::protocol::CallerDocument(\"%s\") "
           "{ setRootKey(\"%s\"); }\n};" % (name, name, name, name))
    return (header, old, new)


def named_faults(tree):
    faults = []
    for record in ["QueryPerson", "AuthGroupAddReq", "ScheduleTemplate", "ShiftList",
                   "QueryVisitorRecordCondition", "DisplayMode", "DeviceLogQueryCondition"]:
        faults.append(Fault("root key of %s" % record, [root_edit(tree, record)]))
    faults.append(Fault("shared root key of IrisInfoDelCond and DelIrisRecordReq",
                        [root_edit(tree, "IrisInfoDelCond"), root_edit(tree, "DelIrisRecordReq")]))
    faults.append(Fault("shared root key of PPAndPVInfo and PPAndPVBasicInfo",
                        [root_edit(tree, "PPAndPVInfo"), root_edit(tree, "PPAndPVBasicInfo")]))
    faults.append(Fault("ChargeRecordsQuery: isQuery and sessionID swapped",
                        [swap_edit(tree, "ChargeRecordsQuery", "isQuery", "sessionID")]))
    faults.append(Fault("LocalQueryResultData: first two keys swapped",
                        [swap_edit(tree, "LocalQueryResultData", "queryUUID", "queryResult")]))
    faults.append(Fault("LocalQueryResultData: queryUUID renamed",
                        [rename_edit(tree, "LocalQueryResultData", "queryUUID", "queryUID")]))
    faults.append(Fault("TemplateTest: test renamed", [rename_edit(tree, "TemplateTest", "test", "tests")]))
    faults.append(Fault("caller document AcsHostParamCfg under a capitalised root",
                        [capitalised_document("AcsHostParamCfg")]))
    faults.append(Fault("caller document FaceRecognizeMode under a capitalised root",
                        [capitalised_document("FaceRecognizeMode")]))
    return faults


def random_faults(tree, count, rng):
    roots, keys, swaps = [], [], []
    for path in sources(tree):
        text = read(tree, path)
        for m in ROOT_RE.finditer(text):
            name, root = (m.group(1), m.group(2)) if m.group(1) else (m.group(3), m.group(4))
            roots.append((path, m.start(), m.group(0), name, root))
        for m in KEY_RE.finditer(text):
            if len(m.group(1)) >= 2:
                keys.append((path, m.start(), m.group(1)))
        lines = text.split("\n")
        for i in range(len(lines) - 1):
            a, b = lines[i], lines[i + 1]
            if SWAPPABLE_RE.match(a) and SWAPPABLE_RE.match(b) and ".readOnly()" not in a + b:
                ka, kb = KEY_RE.search(a).group(1), KEY_RE.search(b).group(1)
                if ka.lower() != kb.lower():
                    swaps.append((path, a + "\n" + b, b + "\n" + a, ka, kb))
    faults = []
    seen = set()
    while len(faults) < count:
        kind = rng.choice(["root", "key", "key", "swap", "swap"])
        if kind == "root":
            path, _, old, name, root = rng.choice(roots)
            new_root = flip_first(root) if rng.random() < 0.5 else root[:-1]
            if not new_root:
                continue
            fault = Fault("random: root key of %s \"%s\" -> \"%s\"" % (name, root, new_root),
                          [(path, old, old.replace('"%s"' % root, '"%s"' % new_root, 1))])
        elif kind == "key":
            path, at, key = rng.choice(keys)
            cut = rng.randrange(len(key))
            new_key = key[:cut] + key[cut + 1:]
            text = read(tree, path)
            # The line that holds this occurrence, so that the edit touches it alone.
            line_start = text.rfind("\n", 0, at) + 1
            line_end = text.find("\n", at)
            line = text[line_start:line_end]
            if text.count(line) != 1:
                continue
            new_line = line.replace('key("%s"' % key, 'key("%s"' % new_key, 1)
            fault = Fault("random: %s key \"%s\" -> \"%s\"" % (path, key, new_key), [(path, line, new_line)])
        else:
            path, old, new, ka, kb = rng.choice(swaps)
            if read(tree, path).count(old) != 1:
                continue
            fault = Fault("random: %s keys \"%s\" and \"%s\" swapped" % (path, ka, kb), [(path, old, new)])
        if fault.label in seen:
            continue
        seen.add(fault.label)
        faults.append(fault)
    return faults


def run(cmd, cwd, log):
    with open(log, "w") as out:
        return subprocess.call(cmd, cwd=cwd, stdout=out, stderr=subprocess.STDOUT)


def failed_tests(log):
    names = []
    with open(log, errors="replace") as f:
        for line in f:
            m = re.search(r"\d+ - (\S+) \(Failed\)", line)
            if m:
                names.append(m.group(1))
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--random", type=int, default=25, help="faults drawn from the key tables (default 25)")
    parser.add_argument("--seed", type=int, default=None, help="seed of the draw (default: the time)")
    parser.add_argument("--named-only", action="store_true", help="only the faults that once passed the suite")
    parser.add_argument("--exclude", default=None,
                        help="leave out the tests this regular expression names (to see what the rest catch)")
    parser.add_argument("--scratch", default=None, help="folder to make the scratch copy in (default: a temporary one)")
    parser.add_argument("--keep", action="store_true", help="keep the scratch copy")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else int(time.time())

    scratch = tempfile.mkdtemp(prefix="sb-mutation-", dir=args.scratch)
    tree = os.path.join(scratch, "tree")
    files = subprocess.check_output(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT)
    for rel in files.decode().split("\0"):
        if rel and os.path.isfile(os.path.join(ROOT, rel)):
            os.makedirs(os.path.dirname(os.path.join(tree, rel)), exist_ok=True)
            shutil.copy2(os.path.join(ROOT, rel), os.path.join(tree, rel))
    build = os.path.join(tree, "build")
    configure = ["cmake", "-S", tree, "-B", build, "-G", "Ninja", "-DSERVICEBRIDGE_BUILD_BENCH=OFF",
                 "-DCMAKE_LINK_DEPENDS_NO_SHARED=ON"]
    if shutil.which("ccache"):
        configure.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
    jobs = str(os.cpu_count() or 2)
    log = os.path.join(scratch, "log")
    print("scratch copy: %s (seed %d)" % (tree, seed), flush=True)
    if run(configure, tree, log) != 0 or run(["cmake", "--build", build, "-j" + jobs], tree, log) != 0:
        raise SystemExit("the scratch copy does not build: see %s" % log)
    test = ["ctest", "--test-dir", build, "-j" + jobs] + (["-E", args.exclude] if args.exclude else [])
    if run(test, tree, log) != 0:
        raise SystemExit("the suite fails without any fault: see %s" % log)

    faults = named_faults(tree)
    if not args.named_only:
        faults += random_faults(tree, args.random, random.Random(seed))

    caught, missed, broken = 0, [], []
    for n, fault in enumerate(faults, 1):
        originals = {}
        for path, old, new in fault.edits:
            text = originals.get(path) or read(tree, path)
            originals.setdefault(path, text)
            current = read(tree, path)
            if current.count(old) != 1:
                raise SystemExit("%s: the text to change is not found once in %s" % (fault.label, path))
            with open(os.path.join(tree, path), "w", encoding="utf-8") as f:
                f.write(current.replace(old, new, 1))
        if run(["cmake", "--build", build, "-j" + jobs], tree, log) != 0:
            verdict = "BUILD FAILED"
            broken.append(fault.label)
        elif run(test, tree, log) != 0:
            verdict = "CAUGHT  by " + ", ".join(failed_tests(log)[:3])
            caught += 1
        else:
            verdict = "MISSED"
            missed.append(fault.label)
        print("%3d %-12s %s" % (n, verdict.split("  ")[0], fault.label), flush=True)
        if verdict.startswith("CAUGHT"):
            print("    " + verdict.split("  ", 1)[1][:160], flush=True)
        for path, text in originals.items():
            with open(os.path.join(tree, path), "w", encoding="utf-8") as f:
                f.write(text)

    counted = caught + len(missed)
    print("\ntotal: %d faults, %d caught, %d missed, %d did not build (seed %d)" %
          (counted, caught, len(missed), len(broken), seed))
    for label in missed:
        print("  missed: " + label)
    if args.keep:
        print("scratch copy kept: " + tree)
    else:
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
