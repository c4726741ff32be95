"""The layer table: every folder of the tree that holds sources, the name its headers
are included by, the folders it stands on and what it may reach of the system.

A folder includes the headers of itself and of the folders it stands on, nothing
else; its targets link only the targets of those folders (and, through them, what
those stand on). The table is the one place that says so: the include check, the
link check and the walk of the tree all read it.
"""
import collections

# name:       headers of the folder are included as "name/file.h"
# stands_on:  the folders whose headers it includes and whose targets it links
# system:     it stands on the system calls itself: system, C library and curses
#             headers, declarations with C linkage and the console's backends
# units:      its units (a header and the sources that start with it) include each
#             other without a circle
Layer = collections.namedtuple("Layer", "name stands_on system units", defaults=((), False, False))

CONSOLE, TERMINAL, FILES, PRINTING = (
    "platform/console", "platform/terminal", "platform/files", "platform/printing")
CORE, UI, PRINTOUTS, STARTUP = "common/core", "common/ui", "common/printouts", "common/startup"
# What the interactive programs stand on: the runtime and the platform below it, but
# the terminal, which only the start-up hands to the console.
INTERACTIVE = (CONSOLE, FILES, PRINTING, CORE, UI, PRINTOUTS, STARTUP)
SUPPORT = "tests/support"

# Bottom to top.
LAYERS = {
    CONSOLE: Layer("console", system=True),
    TERMINAL: Layer("terminal", (CONSOLE,), system=True),
    FILES: Layer("files", (CONSOLE,), system=True),
    PRINTING: Layer("printing", (CONSOLE, FILES), system=True),
    # The printing modules, opened by platform/printing when a rendering route needs
    # them: their headers and those of the layer they serve are both "printing/".
    "platform/printing/module": Layer("printing", (CONSOLE, FILES, PRINTING), system=True),
    CORE: Layer("core", (CONSOLE, FILES), units=True),
    UI: Layer("ui", (CONSOLE, FILES, CORE), units=True),
    PRINTOUTS: Layer("printouts", (CONSOLE, FILES, PRINTING, CORE, UI), units=True),
    STARTUP: Layer("startup", (CONSOLE, TERMINAL, FILES, PRINTING, CORE, UI, PRINTOUTS), units=True),
    "entry": Layer("entry", INTERACTIVE),
    "lists": Layer("lists", INTERACTIVE),
    "utilities": Layer("utilities", INTERACTIVE),
    # The export stands on the data layer alone.
    "export": Layer("export", (CONSOLE, FILES, CORE)),
    # The installer and the processor probe stand on the C++ library and the system.
    "install": Layer("install", system=True),
    # The converter of the delivered data files, a build tool.
    "tools": Layer("tools", (CONSOLE,)),
    # The tests and benchmarks drive the layers from outside, through the headless
    # backend and the system's processes, pseudo terminals and mounts.
    SUPPORT: Layer(SUPPORT, (CONSOLE, TERMINAL, FILES, PRINTING, CORE), system=True),
    "tests/fuzz": Layer("tests/fuzz", INTERACTIVE, system=True),
    "tests/entry": Layer("tests/entry", INTERACTIVE + ("entry", SUPPORT), system=True),
    "tests/lists": Layer("tests/lists", INTERACTIVE + ("lists", SUPPORT), system=True),
    "tests/utilities": Layer("tests/utilities", INTERACTIVE + ("utilities", SUPPORT), system=True),
    "tests/export": Layer("tests/export", INTERACTIVE + ("export", SUPPORT), system=True),
    "tests/install": Layer("tests/install", ("install", SUPPORT), system=True),
    "tests/sharing": Layer("tests/sharing", INTERACTIVE + ("entry", "lists", SUPPORT,
                                                          "tests/entry", "tests/lists"), system=True),
    "bench": Layer("bench", INTERACTIVE + ("entry", "lists", "export", SUPPORT), system=True),
}


def tests_of(layer):
    """The folder of a layer's tests: tests/ and the layer's folder, common/ left out
    (tests/platform/console, tests/core)."""
    return "tests/" + layer.removeprefix("common/")


# The tests of each layer of platform/ and common/ stand on the layer, on what it
# stands on and on the shared fixtures, as the layer's library links them.
LAYERS.update({tests_of(layer): Layer(tests_of(layer), LAYERS[layer].stands_on + (layer, SUPPORT), system=True)
               for layer in (CONSOLE, TERMINAL, FILES, PRINTING, CORE, UI, PRINTOUTS, STARTUP)})

# Folders the walk leaves out: the layer check's fixtures, each a small tree of its
# own with one planted fault, checked by the tests.
UNCHECKED = ("tests/layers",)

# The console's backends: the platform's business alone (and the tests').
BACKEND_HEADERS = ("platform/console/backend.h", "platform/console/headless.h")

# The headers of the C++ standard library; a library header in angle brackets above
# the platform is one of these or a C++ library's own (.hpp).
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


def may_use(folder, other):
    return other == folder or other in LAYERS[folder].stands_on
