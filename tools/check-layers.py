#!/usr/bin/env python3
"""The layers of the source tree, checked on every source file of every folder of the
product (subfolders included) and on its include lines and declarations:

 - a header of the tree is included as "folder/name.h": the name of a layer or program
   folder, a slash, the file; no "..", no other path;
 - a folder includes only from itself and from the layers it stands on (the table
   below): the layers call downward only, the export uses the data layer alone, no
   program folder includes another;
 - a file whose folder is not in the table fails: a new folder is placed in it first;
 - above platform/ (the installer aside, which stands on the system calls alone),
   headers in angle brackets are those of the C++ standard library
   and of C++ libraries (.hpp), never a system, C library or curses header, and no
   declaration is given C linkage (extern "C") to reach the system by another way;
 - the backends' own headers (console/backend.h, console/headless.h) stay inside
   platform/;
 - the units of a layer of common/ (a header and the sources that start with it)
   include each other without a circle.

Usage: check-layers.py SOURCE_DIR. Exit code 1 and one line per fault when one is found.
"""
import os
import re
import sys

# Each folder of the product, by its path, with the name it is included by and the
# folders it may include from besides itself. Bottom to top.
LAYERS = {
    "platform/console": ("console", []),
    "platform/terminal": ("terminal", ["console"]),
    "platform/files": ("files", ["console"]),
    "platform/printing": ("printing", ["console", "files"]),
    # The printing modules, opened by platform/printing when a rendering route needs
    # them: their headers and those of the layer they serve are both "printing/".
    "platform/printing/module": ("printing", ["console", "files"]),
    "common/core": ("core", ["console", "files"]),
    "common/ui": ("ui", ["console", "files", "core"]),
    "common/printouts": ("printouts", ["console", "files", "printing", "core", "ui"]),
    "common/startup": ("startup", ["console", "terminal", "files", "printing", "core", "ui", "printouts"]),
    "entry": ("entry", ["console", "files", "printing", "core", "ui", "printouts", "startup"]),
    "lists": ("lists", ["console", "files", "printing", "core", "ui", "printouts", "startup"]),
    "utilities": ("utilities", ["console", "files", "printing", "core", "ui", "printouts", "startup"]),
    "export": ("export", ["console", "files", "core"]),
    "install": ("install", []),
}
# Folders that stand on the system calls themselves: the platform layer, and the
# installer, which links nothing of the runtime.
SYSTEM_FOLDERS = ("platform/", "install")
# The folders whose units are checked for circles: the runtime's layers.
CIRCLE_CHECKED = ("common/",)
TOP_FOLDERS = ("platform", "common", "entry", "lists", "utilities", "export", "install")
BACKEND_HEADERS = ("console/backend.h", "console/headless.h")

STANDARD = set("""algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv
cfloat charconv chrono cinttypes climits clocale cmath codecvt compare complex concepts
condition_variable coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib
cstring ctime cuchar cwchar cwctype deque exception execution expected filesystem
format forward_list fstream functional future initializer_list iomanip ios iosfwd
iostream istream iterator latch limits list locale map memory memory_resource mutex new
numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
semaphore set shared_mutex source_location span sstream stack stdexcept stop_token
streambuf string string_view syncstream system_error thread tuple type_traits typeindex
typeinfo unordered_map unordered_set utility valarray variant vector version""".split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]*)[>"]')
EXTERN_C = re.compile(r'\bextern\s+"C"')
QUOTED_FORM = re.compile(r"^[a-z_]+/[A-Za-z0-9_]+\.h$")


def source_files(root):
    """Every .cpp and .h below the product's folders, as paths relative to root."""
    for top in TOP_FOLDERS:
        for directory, subfolders, names in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(directory, name), root)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(2)


def check_file(root, relative, faults, edges):
    folder = os.path.dirname(relative)
    if folder not in LAYERS:
        faults.append(f"{relative}: folder {folder}/ is no layer of the tree")
        return
    own, allowed = LAYERS[folder]
    above_platform = not folder.startswith(SYSTEM_FOLDERS)
    path = os.path.join(root, relative)
    unit = None
    for number, kind, header in includes(path):
        place = f"{relative}:{number}"
        if kind == "<":
            if above_platform and not header.endswith(".hpp") and header not in STANDARD:
                faults.append(f"{place}: includes the system header <{header}>")
            continue
        if not QUOTED_FORM.match(header):
            faults.append(f'{place}: includes "{header}", not in the form "folder/name.h"')
            continue
        target = header.split("/")[0]
        if above_platform and header in BACKEND_HEADERS:
            faults.append(f'{place}: includes the backend header "{header}"')
        if target == own:
            name = os.path.splitext(os.path.basename(header))[0]
            unit = unit or unit_of(relative, name, root)
            if name != unit and folder.startswith(CIRCLE_CHECKED):
                edges.setdefault(folder, set()).add((unit, name))
        elif target not in allowed:
            faults.append(f'{place}: {folder}/ includes "{header}" of a layer it does not stand on')
    if above_platform:
        with open(path, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                if EXTERN_C.search(line):
                    faults.append(f'{relative}:{number}: declares with extern "C" above platform/')


def unit_of(relative, first_included, root):
    """A file's unit: its own name when it has a header, else the header it includes
    first (a source without a header of its own starts with its unit's)."""
    base = os.path.splitext(relative)[0]
    if os.path.exists(os.path.join(root, base + ".h")):
        return os.path.basename(base)
    return first_included


def find_circle(pairs):
    """A circle in the graph of (from, to) pairs, as a list of units, or None."""
    graph = {}
    for start, end in pairs:
        graph.setdefault(start, set()).add(end)
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for successor in sorted(graph.get(node, ())):
            if state.get(successor) == "open":
                return trail[trail.index(successor):] + [successor]
            if successor not in state:
                circle = visit(successor, trail + [successor])
                if circle:
                    return circle
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            circle = visit(node, [node])
            if circle:
                return circle
    return None


def main():
    if len(sys.argv) != 2:
        print("usage: check-layers.py SOURCE_DIR", file=sys.stderr)
        return 2
    root = sys.argv[1]
    faults, edges = [], {}
    files = list(source_files(root))
    if not files:
        faults.append(f"{root}: no source files of the product found")
    for relative in files:
        check_file(root, relative, faults, edges)
    for folder in sorted(edges):
        circle = find_circle(edges[folder])
        if circle:
            faults.append(f"{folder}/: the units include each other in a circle: {' -> '.join(circle)}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
