#!/usr/bin/env python3
"""Plants one wire fault at a time in a scratch copy of the tree and tells whether the suite catches it.

The kinds of fault:
  root     a record's root key changed
  key      a key name of a key table changed
  swap     two neighbouring keys of a key table swapped
  option   one option dropped from a key (.skipEmpty(), .readOnly(), .readAs(...), .notRecorded(),
           .onlyIfRead(), .onlyTrue(), .nonZero(), .writtenWhen(...))
  path     a request path of Application/ changed
  method   a request's method code changed
  command  a device command number changed
  timeout  a request's timeout changed
  reader   a key renamed in a hand-written reader (cJSON or RapidJSON outside the codec)
A set of named faults once passed the whole suite; the rest are drawn at random from the kinds asked
for. For each one the copy is rebuilt and the whole suite runs; the fault is CAUGHT when a test fails
and MISSED when all pass. A fault whose copy does not build is reported apart and not counted. Each
fault costs a rebuild, so this is not part of CI; --jobs N runs N faults at a time, each in its own
scratch copy and build folder.

Usage: scripts/mutation-check.py [--random N] [--seed S] [--kinds K,K..] [--named-only | --no-named]
                                 [--jobs N] [--exclude REGEX] [--scratch DIR] [--keep]
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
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
    faults.append(Fault("putMap adds with method 2",
                        [("Application/EMap/EmapElementComm.cpp", "ServiceRequest(kMaps, kMethodSet).body(map)",
                          "ServiceRequest(kMaps, kMethodGet).body(map)")]))
    faults.append(Fault("checkAccessParamForCertainGroups with method 1",
                        [("Application/AccessController/AccessGroupComm.cpp",
                          '"/vireo/v1/accessController/accessParamCheckForCertainAccessGroups", kMethodGet',
                          '"/vireo/v1/accessController/accessParamCheckForCertainAccessGroups", kMethodSet')]))
    faults.append(Fault("calculation reader: vocationName renamed",
                        [("Application/Attendance/CalculateComm.cpp", 'text(row, "vocationName")',
                          'text(row, "vocationNam")')]))
    faults.append(Fault("face-library reply reader: errorMsg renamed",
                        [("JSONStruct/DeviceBiometric/FaceRecords.cpp", 'top, "errorMsg")', 'top, "errorMs")')]))
    return faults


OLD_KINDS = ["root", "key", "swap"]
NEW_KINDS = ["option", "path", "method", "command", "timeout", "reader"]

FLAG_OPTION_RE = re.compile(r'\.(?:skipEmpty|readOnly|notRecorded|onlyIfRead|onlyTrue|nonZero)\(\)')
CALL_OPTION_RE = re.compile(r'\.(?:readAs|writtenWhen)\(')
PATH_RE = re.compile(r'"(/[A-Za-z][^"\\]*)"')
METHOD_RE = re.compile(r'\bkMethod(Zero|Set|Get|Delete)\b')
OTHER_METHOD = {"Zero": "Get", "Set": "Get", "Get": "Set", "Delete": "Get"}
COMMAND_RES = [re.compile(r'\bk\w*Command\s*=\s*(\d+)'),
               re.compile(r'\bdagCommand\(\s*(\d+)'),
               re.compile(r'\b(?:sendToTerminal|answerTerminal|readCapability|device)\([^;()]*?,\s*(\d{3,5})\s*[,)]')]
TIMEOUT_RES = [re.compile(r'\bk\w*Timeout\s*=\s*(\d+)'), re.compile(r'\.timeout\(\s*(\d+)\s*\)')]
READER_RES = [re.compile(r'\b(?:cJSON_GetObjectItem\w*|text|number|member|readText|readInt)\('
                         r'[^;"]*?,\s*"([A-Za-z]\w*)"\s*\)'),
              re.compile(r'\bkCredentialKeys\[\]\s*=\s*\{([^}]*)\}')]


def files_under(tree, folder, suffixes=(".cpp", ".h")):
    out = []
    for base, _, files in os.walk(os.path.join(tree, folder)):
        for name in files:
            if name.endswith(suffixes):
                out.append(os.path.relpath(os.path.join(base, name), tree))
    return sorted(out)


def hand_readers(tree):
    """The sources outside the codec that read JSON by hand."""
    out = []
    for folder in ["JSONStruct", "Application", "Private"]:
        for path in files_under(tree, folder, (".cpp",)):
            text = read(tree, path)
            if "cJSON_GetObjectItem" in text or "rapidjson" in text:
                out.append(path)
    return out


def closing_paren(text, at):
    """The index just past the parenthesis that closes the one at `at`."""
    depth = 0
    for i in range(at, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i + 1
    return -1


def unique_edit(text, start, end, new):
    """An edit replacing text[start:end] by `new`, spelled with enough whole lines around it to be unique."""
    first = text.rfind("\n", 0, start) + 1
    last = text.find("\n", end)
    last = len(text) if last < 0 else last
    while text.count(text[first:last]) != 1:
        if first == 0 and last == len(text):
            return None
        if first > 0:
            first = text.rfind("\n", 0, first - 1) + 1
        if last < len(text):
            nxt = text.find("\n", last + 1)
            last = len(text) if nxt < 0 else nxt
    old = text[first:last]
    return (old, text[first:start] + new + text[end:last])


def candidates(tree, kind):
    """Each (path, start, end, replacement, description) the kind can plant."""
    out = []
    if kind == "option":
        for path in files_under(tree, "JSONStruct"):
            text = read(tree, path)
            for m in FLAG_OPTION_RE.finditer(text):
                out.append((path, m.start(), m.end(), "", "option %s dropped" % m.group(0)))
            for m in CALL_OPTION_RE.finditer(text):
                end = closing_paren(text, m.end() - 1)
                if end > 0:
                    out.append((path, m.start(), end, "", "option %s dropped" % " ".join(text[m.start():end].split())))
    elif kind in ("path", "method", "command", "timeout"):
        for path in files_under(tree, "Application", (".cpp",)):
            text = read(tree, path)
            if kind == "path":
                for m in PATH_RE.finditer(text):
                    literal = m.group(1)
                    letters = [i for i, c in enumerate(literal) if c.isalpha()]
                    if len(letters) < 3:
                        continue
                    i = letters[-1]  # the last letter dropped: a path one letter short
                    new = literal[:i] + literal[i + 1:]
                    out.append((path, m.start(1), m.end(1), new, 'path "%s" -> "%s"' % (literal, new)))
            elif kind == "method":
                for m in METHOD_RE.finditer(text):
                    new = "kMethod" + OTHER_METHOD[m.group(1)]
                    out.append((path, m.start(), m.end(), new, "method %s -> %s" % (m.group(0), new)))
            else:
                for pattern in (COMMAND_RES if kind == "command" else TIMEOUT_RES):
                    for m in pattern.finditer(text):
                        value = int(m.group(1))
                        if value == 0:
                            continue
                        new = str(value + 1) if kind == "command" else str(value + 1000)
                        out.append((path, m.start(1), m.end(1), new, "%s %d -> %s" % (kind, value, new)))
    elif kind == "reader":
        for path in hand_readers(tree):
            text = read(tree, path)
            for m in READER_RES[0].finditer(text):
                key = m.group(1)
                new = key[:-1]
                out.append((path, m.start(1), m.end(1), new, 'reader key "%s" -> "%s"' % (key, new)))
            for m in READER_RES[1].finditer(text):
                for k in re.finditer(r'"([A-Za-z]\w*)"', m.group(1)):
                    key = k.group(1)
                    at = m.start(1) + k.start(1)
                    out.append((path, at, at + len(key), key[:-1], 'reader key "%s" -> "%s"' % (key, key[:-1])))
    return out


def random_faults(tree, count, rng, kinds):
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
    pools = {kind: candidates(tree, kind) for kind in kinds if kind in NEW_KINDS}
    weights = {"root": 1, "key": 2, "swap": 2}
    drawable = [kind for kind in kinds if kind in weights or pools.get(kind)]
    drawable = [kind for kind in drawable for _ in range(weights.get(kind, 1))]
    if not drawable:
        raise SystemExit("no fault of the kinds asked for can be planted")
    faults = []
    seen = set()
    attempts = 0
    while len(faults) < count and attempts < count * 100:
        attempts += 1
        kind = rng.choice(drawable)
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
        elif kind == "swap":
            path, old, new, ka, kb = rng.choice(swaps)
            if read(tree, path).count(old) != 1:
                continue
            fault = Fault("random: %s keys \"%s\" and \"%s\" swapped" % (path, ka, kb), [(path, old, new)])
        else:
            path, start, end, new, what = rng.choice(pools[kind])
            text = read(tree, path)
            edit = unique_edit(text, start, end, new)
            if edit is None:
                continue
            line = text.count("\n", 0, start) + 1
            fault = Fault("random: %s:%d %s" % (path, line, what), [(path, edit[0], edit[1])])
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


class Copy:
    """A scratch copy of the tree with its own build folder."""

    def __init__(self, scratch, index, build_jobs, exclude):
        self.folder = os.path.join(scratch, "copy%d" % index)
        self.tree = os.path.join(self.folder, "tree")
        self.build = os.path.join(self.tree, "build")
        self.log = os.path.join(self.folder, "log")
        self.jobs = str(build_jobs)
        self.exclude = exclude

    def make(self):
        files = subprocess.check_output(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT)
        for rel in files.decode().split("\0"):
            if rel and os.path.isfile(os.path.join(ROOT, rel)):
                os.makedirs(os.path.dirname(os.path.join(self.tree, rel)), exist_ok=True)
                shutil.copy2(os.path.join(ROOT, rel), os.path.join(self.tree, rel))
        configure = ["cmake", "-S", self.tree, "-B", self.build, "-G", "Ninja", "-DSERVICEBRIDGE_BUILD_BENCH=OFF",
                     "-DCMAKE_LINK_DEPENDS_NO_SHARED=ON"]
        if shutil.which("ccache"):
            configure.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
        if run(configure, self.tree, self.log) != 0 or not self.compile():
            raise SystemExit("the scratch copy does not build: see %s" % self.log)
        if not self.test():
            raise SystemExit("the suite fails without any fault: see %s" % self.log)

    def compile(self):
        return run(["cmake", "--build", self.build, "-j" + self.jobs], self.tree, self.log) == 0

    def test(self):
        command = ["ctest", "--test-dir", self.build, "-j" + self.jobs]
        if self.exclude:
            command += ["-E", self.exclude]
        return run(command, self.tree, self.log) == 0

    def verdict(self, fault):
        """BUILD FAILED, CAUGHT (with the failing tests) or MISSED; the copy is restored afterwards."""
        originals = {}
        try:
            for path, old, new in fault.edits:
                current = read(self.tree, path)
                originals.setdefault(path, current)
                if current.count(old) != 1:
                    return "BUILD FAILED", "the text to change is not found once in %s" % path
                with open(os.path.join(self.tree, path), "w", encoding="utf-8") as f:
                    f.write(current.replace(old, new, 1))
            if not self.compile():
                return "BUILD FAILED", ""
            if not self.test():
                return "CAUGHT", ", ".join(failed_tests(self.log)[:3])
            return "MISSED", ""
        finally:
            for path, text in originals.items():
                with open(os.path.join(self.tree, path), "w", encoding="utf-8") as f:
                    f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--random", type=int, default=25, help="faults drawn at random (default 25)")
    parser.add_argument("--seed", type=int, default=None, help="seed of the draw (default: the time)")
    parser.add_argument("--kinds", default=",".join(OLD_KINDS + NEW_KINDS),
                        help="comma-separated kinds to draw from (default all): " + ", ".join(OLD_KINDS + NEW_KINDS)
                        + "; 'new' stands for " + ", ".join(NEW_KINDS))
    parser.add_argument("--named-only", action="store_true", help="only the faults that once passed the suite")
    parser.add_argument("--no-named", action="store_true", help="leave out the faults that once passed the suite")
    parser.add_argument("--jobs", type=int, default=1, help="faults run at a time, each in its own scratch copy")
    parser.add_argument("--exclude", default=None,
                        help="leave out the tests this regular expression names (to see what the rest catch)")
    parser.add_argument("--scratch", default=None, help="folder to make the scratch copies in (default: a temporary one)")
    parser.add_argument("--keep", action="store_true", help="keep the scratch copies")
    parser.add_argument("--list", action="store_true", help="only print the faults that would be planted")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else int(time.time())
    kinds = []
    for kind in args.kinds.split(","):
        kind = kind.strip()
        if kind == "new":
            kinds += NEW_KINDS
        elif kind in OLD_KINDS + NEW_KINDS:
            kinds.append(kind)
        elif kind:
            raise SystemExit("unknown kind of fault: " + kind)
    jobs = max(1, args.jobs)

    faults = [] if args.no_named else named_faults(ROOT)
    if not args.named_only:
        faults += random_faults(ROOT, args.random, random.Random(seed), kinds)
    if args.list:
        for n, fault in enumerate(faults, 1):
            print("%3d %s" % (n, fault.label))
        return 0

    scratch = tempfile.mkdtemp(prefix="sb-mutation-", dir=args.scratch)
    build_jobs = max(2, (os.cpu_count() or 2) // jobs)
    copies = [Copy(scratch, i, build_jobs, args.exclude) for i in range(min(jobs, len(faults)) or 1)]
    print("scratch copies in %s (seed %d, %d faults, %d at a time)" % (scratch, seed, len(faults), len(copies)),
          flush=True)
    errors = []

    def make(copy):
        try:
            copy.make()
        except SystemExit as e:
            errors.append(str(e))

    threads = [threading.Thread(target=make, args=(copy,)) for copy in copies]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if errors:
        raise SystemExit(errors[0])

    lock = threading.Lock()
    queue = list(enumerate(faults, 1))
    results = {}

    def work(copy):
        while True:
            with lock:
                if not queue:
                    return
                n, fault = queue.pop(0)
            verdict, detail = copy.verdict(fault)
            with lock:
                results[n] = (fault, verdict)
                print("%3d %-12s %s" % (n, verdict, fault.label), flush=True)
                if detail:
                    print("    " + ("by " if verdict == "CAUGHT" else "") + detail[:160], flush=True)

    threads = [threading.Thread(target=work, args=(copy,)) for copy in copies]
    for t in threads:
        t.start()
    for t in threads:
        t.join()

    caught = [f.label for n, (f, v) in sorted(results.items()) if v == "CAUGHT"]
    missed = [f.label for n, (f, v) in sorted(results.items()) if v == "MISSED"]
    broken = [f.label for n, (f, v) in sorted(results.items()) if v == "BUILD FAILED"]
    print("\ntotal: %d faults, %d caught, %d missed, %d did not build (seed %d)" %
          (len(caught) + len(missed), len(caught), len(missed), len(broken), seed))
    for label in missed:
        print("  missed: " + label)
    for label in broken:
        print("  did not build: " + label)
    if args.keep:
        print("scratch copies kept: " + scratch)
    else:
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
