#!/usr/bin/env bash
# Checks the layering that the include lines must keep:
#   - no include cycle inside game/ joins more than 6 units (a header and its source are one unit);
#   - only game/ui/ and game/scene/ (which assembles the scene) include headers of game/ui/;
#   - engine/platform/ (the platform interface and the headless backend) includes no SDL or emscripten header;
#   - engine/ and game/ keep no mutable static outside the two contexts and the process services
#     (log, clock, data folder).
# Prints the sizes of the cycles it finds, then every break of a rule, and exits 1 when there is one.
#
#   tools/check-layers.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exec python3 - "$root" <<'PYTHON'
import os
import re
import sys

root = sys.argv[1]
MAX_CYCLE = 6
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')

# Where process-wide state is allowed: the contexts themselves, and the services a process has once.
ALLOWED_STATE = {
    "engine/context/EngineContext.cpp": "the engine context",
    "engine/context/TypedSlots.h": "the numbering of the contexts' state types",
    "engine/core/ComponentType.h": "which component classes are kinds of which, facts of the program",
    "engine/core/ComponentType.cpp": "the numbering of the component classes",
    "engine/tasks/Scheduler.cpp": "the scheduler a worker posts back to, set by the engine context's owner",
    "engine/tasks/WorkerPool.cpp": "which pool the current thread belongs to (thread-local)",
    "game/core/GameContext.cpp": "the game context",
    "engine/services/Log.cpp": "the log",
    "engine/services/Clock.cpp": "the clock",
    "engine/services/DataDirectory.cpp": "the data folder",
    "game/save/SaveStorage.cpp": "the data folder's one writer at a time",
    "game/save/FileIo.cpp": "the data folder's file calls, replaceable by the tests that make them fail",
}


def sources(folder):
    for base, _, names in os.walk(os.path.join(root, folder)):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(base, name), root)


def includes(path):
    with open(os.path.join(root, path), encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def unit(path):
    return os.path.splitext(path)[0]


def strongly_connected(graph):
    """Tarjan's components, iteratively, in a fixed order."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return components


problems = []

game_files = list(sources("game"))
graph = {unit(path): set() for path in game_files}
for path in game_files:
    for number, header in includes(path):
        target = unit(header)
        if header.startswith("game/") and target in graph and target != unit(path):
            graph[unit(path)].add(target)
        folder = path.split("/")[1]
        if header.startswith("game/ui/") and folder not in ("ui", "scene"):
            problems.append(f"{path}:{number}: includes {header}; only ui/ and scene/ include ui/")

cycles = sorted((c for c in strongly_connected(graph) if len(c) > 1), key=lambda c: (-len(c), c))
print(f"check-layers: game/ has {len(graph)} units; include cycles: "
      + (", ".join(str(len(c)) for c in cycles) if cycles else "none"))
for cycle in cycles:
    folders = sorted({member.split("/")[1] for member in cycle})
    line = f"check-layers:   {len(cycle)} units across {', '.join(folders)}"
    if len(cycle) > MAX_CYCLE:
        problems.append(f"an include cycle of {len(cycle)} units (at most {MAX_CYCLE}): "
                        + " ".join(m.removeprefix("game/") for m in cycle))
    print(line)

for path in sources("engine/platform"):
    for number, header in includes(path):
        if header.startswith(("SDL", "emscripten")):
            problems.append(f"{path}:{number}: includes {header}; backends live in engine/backends/")

# A mutable static: a `static` variable that is neither const nor constexpr, or a variable at namespace scope
# (unindented, as the format writes it) that is not const.
STATIC_VARIABLE = re.compile(r"^\s*(?:inline\s+)?static\s+(?!inline\b|const\b|constexpr\b)[^()]*[;{=]")
NAMESPACE_VARIABLE = re.compile(
    r"^(?!(?:const|constexpr|using|typedef|struct|class|union|enum|namespace|template|return|extern|friend"
    r"|static|inline|case|default|public|private|protected)\b)"
    r"(?:thread_local\s+)?[A-Za-z_][\w:<>, *&]*\s+\*?[A-Za-z_]\w*\s*(?:\{[^}]*\}|=[^=].*)?;\s*(?://.*)?$")
for folder in ("engine", "game"):
    for path in sources(folder):
        if path in ALLOWED_STATE:
            continue
        with open(os.path.join(root, path), encoding="utf-8") as file:
            for number, line in enumerate(file, 1):
                code = line.split("//")[0] if not line.lstrip().startswith("//") else ""
                if "static" in code and STATIC_VARIABLE.match(code) and "constexpr" not in code:
                    problems.append(f"{path}:{number}: a mutable static: {line.strip()}")
                elif path.endswith(".cpp") and NAMESPACE_VARIABLE.match(line) and " const " not in line:
                    problems.append(f"{path}:{number}: state at namespace scope: {line.strip()}")

for problem in problems:
    print(f"check-layers: {problem}", file=sys.stderr)
if problems:
    print(f"check-layers: {len(problems)} problems", file=sys.stderr)
    sys.exit(1)
print("check-layers: the layers hold")
PYTHON
