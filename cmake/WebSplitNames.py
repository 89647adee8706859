"""Writes the names of the functions to cut out of the web program, from the program's own names and the list.

A lambda's name holds a number ($_N) that counts the lambdas before it in the same source, so an edit anywhere above
it renumbers it. The list names each such function with $_* in place of every number: a program function is cut out
when its name is listed, or its name with its numbers so replaced is. The list holds such a form only when no
function of that form ran in the play that wrote it, so renumbered lambdas keep their side of the cut.

Usage: WebSplitNames.py WASM_OPT PROGRAM LIST OUTPUT
"""
import re
import subprocess
import sys

NUMBERED = re.compile(r"\$_[0-9]+")


def main(wasm_opt, program, listed_file, output):
    with open(listed_file, encoding="utf-8") as lines:
        listed = {line.rstrip("\n") for line in lines if line.strip()}
    # Each function's index and name, as wasm-split reads them.
    functions = subprocess.run([wasm_opt, program, "--enable-exception-handling", "--enable-mutable-globals",
                                "--enable-sign-ext", "--print-function-map"],
                               check=True, capture_output=True, text=True).stdout
    cut = []
    for line in functions.splitlines():
        index, colon, name = line.partition(":")
        if not colon or not index.isdigit():
            continue
        if name in listed or ("$_" in name and NUMBERED.sub("$_*", name) in listed):
            cut.append(name)
    with open(output, "w", encoding="utf-8") as out:
        out.writelines(name + "\n" for name in cut)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
