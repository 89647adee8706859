#!/usr/bin/env python3
"""Fails on an include that points the wrong way between the layers inside the game's sources.

    check_layers.py SRC_GAME [FOLDER...]

The base (values, utilities, pools, the behaviour bases, identities, settings records, shared records and
widgets) includes nothing but the base, in headers and sources alike. A source that defines a base header
(it includes the base header of its own name) is the base's wherever it lies, and includes only the base too;
only the hub's own implementations of the base's hub-facing classes are exempt. A feature folder's headers
include the base and their own folder only; its sources may use any feature and the hub. The hub sits on top
and may include anything. Outside the hub nothing asks for the hub itself (`GameController::Current()`, the
static `gameController`, which are private, so that only the hub's friends could: this names a friend's code outside
the hub that does) or for the app (`AppController::Instance()`), or calls the hub's static services
(`BaseGameController::CurrentTime()` and its kin) or its launch counters (`RunsPlayed()` and its kin): a component
reaches the parts that it declares, and other code is handed what it needs. Nor does anything outside the hub
open the hub's door to its private parts other than through HUB_PARTS: no parts' struct of its own
(`HUB_PARTS_STRUCT`, `HubDoor`), no use of the tools' view of every part and of the hub's operations (`EveryHubPart`,
`EveryAppPart`, `PartsOf`, `HubControls`), and no class derived from the app, whose stores are protected (its base list
may run over several lines). A class derived from the hub reaches nothing of it, which the compiler holds. The other
folders given (the tests, the tools, the benchmarks) look at the whole battle through those views on purpose, but they
too open the door only through HUB_PARTS.
Each fault is printed as file:line, and the exit status is 1 if there is one.
"""
import os
import re
import sys

BASE = 'base'
HUB = 'hub'
INCLUDE = re.compile(r'^\s*#\s*include\s+"game/([^"]+)"')
HUB_ITSELF = re.compile(r'\b(?:Base)?GameController::(?:Current\s*\(|gameController\b)')
APP_ITSELF = re.compile(r'\b(?:Base)?AppController::(?:Instance|HasInstance)\s*\(')
# The launch counters and the time last seen, which reach the app's stores; the forms that are handed a store do not.
HUB_COUNTER = re.compile(r'\b(?:Base)?GameController::(RunsPlayed|SetRunsPlayed|AddOnePlay|ResetRuns|GameCount|'
                         r'LaunchCount|IsFirstRun|FirstVersion|HasLatestSaveGame|ReadTimeLastSeen)\s*\(|'
                         r'\b(?:Base)?GameController::(SaveLatestVersion|WriteTimeLastSeen)\s*\(\s*\)')
# The app's services that the hub keeps for itself; outside it they are parts that a class declares or is handed.
HUB_SERVICE = re.compile(r'\b(?:Base)?GameController::(CurrentTime|NotificationTimeNow|preferences|saveGame|'
                         r'adController|audioController|purchaserIAP|HasInternet|AppController|RemoteSettings)\s*\(')
# The ways to the hub's protected parts that only HUB_PARTS may take outside the hub: the struct that it writes, its door,
# the tools' views of every part of the hub and the app, and a class of one's own derived from either.
HUB_DOOR = re.compile(r'\b(HUB_PARTS_STRUCT|HubDoor|EveryHubPart|EveryAppPart|PartsOf|HubControls)\b')
# The door itself, which the tests and the tools do not open either.
DOOR_ITSELF = re.compile(r'\b(HUB_PARTS_STRUCT|HubDoor)\b')
# A class that grants the door access names it; that opens nothing.
FRIEND = re.compile(r'^\s*friend\s+(?:class|struct)\s+\w+\s*;')
# A class's head up to its body, over as many lines as it takes, and an app controller among its bases.
CLASS_HEAD = re.compile(r'\b(?:class|struct)\s+\w+(?:\s+final)?\s*:(?!:)([^;{}()]*)\{')
APP_BASE = re.compile(r'\b((?:Base)?AppController)\b(?!\s*[&*:])')
# Where HUB_PARTS is written.
HUB_REACH = 'base/HubReach.h'
SERVICE_PART = {'CurrentTime': 'clock', 'NotificationTimeNow': 'clock', 'preferences': 'prefs', 'saveGame': 'save',
                'adController': 'adService', 'audioController': 'audio', 'purchaserIAP': 'purchases',
                'HasInternet': 'network', 'AppController': 'app', 'RemoteSettings': 'remote'}

# The hub's definitions of what the base declares for it: the classes that a component is given of the hub.
HUB_IMPLEMENTS_BASE = {
    'hub/AppBehaviour.cpp',
    'hub/AppServices.cpp',
    'hub/BaseGameController.cpp',
    'hub/GameBehaviour.cpp',
    'hub/GameTimer.cpp',
    'hub/HubInterfaces.cpp',
    'hub/HubLaunches.cpp',
    'hub/HubRun.cpp',
    'hub/HubTutorial.cpp',
    'hub/TimeFormatter.cpp',
}


def layer_of(path):
    """The top folder of a path relative to the game's sources; files at the top belong to the base."""
    parts = path.split('/')
    return parts[0] if len(parts) > 1 else BASE


def stem(path):
    return os.path.splitext(path.rsplit('/', 1)[-1])[0]


def defines_base_header(source, targets):
    """Whether a source outside the base includes, among targets, the base header of its own name."""
    if not source.endswith('.cpp') or layer_of(source) == BASE:
        return False
    if source in HUB_IMPLEMENTS_BASE:
        return False
    return any(layer_of(t) == BASE and t.endswith('.h') and stem(t) == stem(source) for t in targets)


def wrong_way(source, target, base_source=False):
    """Why including target from source points the wrong way, or None. Both are relative to the game's sources.
    A base source is one that defines a base header from outside the base."""
    here, there = layer_of(source), layer_of(target)
    if there == BASE:
        return None
    if base_source:
        return f'it defines the base header {stem(source)}.h, so it includes only the base; move it into base/'
    if here == HUB or here == there:
        return None
    if here == BASE:
        return 'the base includes only the base'
    if there == HUB:
        if source.endswith('.h'):
            return 'a feature header may not include the hub'
        return None
    if source.endswith('.h'):
        return f'a header of {here}/ includes only the base and {here}/; declare the type, or move it into the base'
    return None


def code_of(text):
    """The text without its comments, line for line."""
    return re.sub(r'//[^\n]*', '', text)


def derived_from_the_app(text):
    """The line numbers and bases of the classes in text that derive from the app controller."""
    code = code_of(text)
    for head in CLASS_HEAD.finditer(code):
        base = APP_BASE.search(head.group(1))
        if base:
            yield code.count('\n', 0, head.start()) + 1, base.group(1)


def check_door(root):
    """The uses of the hub's door in a folder outside the game (the tests, the tools, the benchmarks)."""
    faults = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp', '.cc')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8', errors='replace') as text:
                for number, line in enumerate(text, 1):
                    match = DOOR_ITSELF.search(line.split('//', 1)[0])
                    if match and not FRIEND.match(line):
                        faults.append(f'{path}:{number}: opens the hub\'s parts ({match.group(1)}); look at them '
                                      'through PartsOf, or declare them with HUB_PARTS')
    return faults


def check(root):
    faults = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            source = os.path.relpath(path, root).replace(os.sep, '/')
            with open(path, encoding='utf-8', errors='replace') as text:
                lines = list(enumerate(text, 1))
            includes = [(number, match.group(1))
                        for number, match in ((n, INCLUDE.match(line)) for n, line in lines) if match]
            if layer_of(source) != HUB:
                for number, line in lines:
                    code = line.split('//', 1)[0]
                    match = HUB_ITSELF.search(code)
                    if match:
                        faults.append(f'{path}:{number}: asks for the hub itself ({match.group(0).strip("(")}); '
                                      'declare the part that it uses, or have its owner hand it over')
                    match = APP_ITSELF.search(code)
                    if match:
                        faults.append(f'{path}:{number}: asks for the app itself ({match.group(0).strip("(")}); '
                                      'declare the part `app` or the service that it uses, or have its owner hand '
                                      'it over')
                    for match in HUB_COUNTER.finditer(code):
                        faults.append(f'{path}:{number}: calls the hub\'s static {match.group(1) or match.group(2)}; '
                                      'declare the part `prefs` or `save`, or have its owner hand it over')
                    match = HUB_DOOR.search(code) if source != HUB_REACH and not FRIEND.match(code) else None
                    if match:
                        faults.append(f'{path}:{number}: opens the hub\'s or the app\'s parts ({match.group(1)}); '
                                      'declare the parts that it uses with HUB_PARTS or APP_PARTS')
                    for match in HUB_SERVICE.finditer(code):
                        faults.append(f'{path}:{number}: calls the hub\'s static {match.group(1)}; declare the part '
                                      f'`{SERVICE_PART[match.group(1)]}`, or have its owner hand it over')
            if layer_of(source) != HUB:
                for number, base in derived_from_the_app(''.join(line for _, line in lines)):
                    faults.append(f'{path}:{number}: opens the hub\'s or the app\'s parts (a class derived from '
                                  f'{base}); declare the parts that it uses with HUB_PARTS or APP_PARTS')
            base_source = defines_base_header(source, [target for _, target in includes])
            for number, target in includes:
                why = wrong_way(source, target, base_source)
                if why:
                    faults.append(f'{path}:{number}: includes "game/{target}": {why}')
    return faults


def main(argv):
    if len(argv) < 2 or not all(os.path.isdir(folder) for folder in argv[1:]):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check(argv[1])
    for folder in argv[2:]:
        faults += check_door(folder)
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} fault(s) between the layers', file=sys.stderr)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
