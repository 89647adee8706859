#!/usr/bin/env python3
"""Fails on an include that points the wrong way between the layers inside the game's sources.

    check_layers.py SRC_GAME

The base (values, utilities, pools, the behaviour bases, identities, settings records, shared records and
widgets) includes nothing but the base, in headers and sources alike. A feature folder's headers include the
base and their own folder only; its sources may use any feature and the hub. The hub sits on top and may
include anything. Each wrong include is printed as file:line, and the exit status is 1 if there is one.
"""
import os
import re
import sys

BASE = 'base'
HUB = 'hub'
INCLUDE = re.compile(r'^\s*#\s*include\s+"game/([^"]+)"')


def layer_of(path):
    """The top folder of a path relative to the game's sources; files at the top belong to the base."""
    parts = path.split('/')
    return parts[0] if len(parts) > 1 else BASE


def wrong_way(source, target):
    """Why including target from source points the wrong way, or None. Both are relative to the game's sources."""
    here, there = layer_of(source), layer_of(target)
    if here == HUB or here == there or there == BASE:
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


def check(root):
    faults = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            source = os.path.relpath(path, root).replace(os.sep, '/')
            with open(path, encoding='utf-8', errors='replace') as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    why = wrong_way(source, match.group(1))
                    if why:
                        faults.append(f'{path}:{number}: includes "game/{match.group(1)}": {why}')
    return faults


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) point the wrong way', file=sys.stderr)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
