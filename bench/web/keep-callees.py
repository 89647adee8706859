#!/usr/bin/env python3
"""Takes out of a list of functions left to the rest of the program those that the named functions reach.

Usage: keep-callees.py PROGRAM.wat PATTERN < LIST > LIST

PROGRAM.wat is the whole program as wasm-dis prints it, with its names; PATTERN is a regular expression that the
whole name of each starting function matches. Only direct calls are followed: a call through a table (a virtual
function, a function pointer) is not, so a function reached only that way is named in the pattern itself. The list
holds names as the symbol map writes them, with $_* for a lambda's number.
"""
import re
import sys

program, pattern = sys.argv[1], re.compile(sys.argv[2])
function = re.compile(r'^ \(func \$([^\s)]+)')
call = re.compile(r'\(call \$([^\s)]+)')
calls = {}
current = None
with open(program, errors='replace') as text:
    for line in text:
        started = function.match(line)
        if started:
            current = calls.setdefault(started.group(1), set())
        elif current is not None and '(call $' in line:
            current.update(call.findall(line))

reached = {name for name in calls if pattern.fullmatch(name)}
if not reached:
    sys.exit(f'no function of the program is named like {pattern.pattern}')
waiting = list(reached)
while waiting:
    for callee in calls.get(waiting.pop(), ()):
        if callee not in reached:
            reached.add(callee)
            waiting.append(callee)
numberless = {re.sub(r'\$_[0-9]+', '$_*', name) for name in reached}
for line in sys.stdin:
    if line.rstrip('\n') not in numberless:
        sys.stdout.write(line)
