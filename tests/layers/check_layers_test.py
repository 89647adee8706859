#!/usr/bin/env python3
"""The layer check must fail, with file:line, on each kind of wrong include, and pass the right ones.

    check_layers_test.py SRC_GAME
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, 'check_layers.py')
SOURCES = None


def run_check(root):
    result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return result.returncode, result.stdout


def plant(root, path, target):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        f.write(f'#pragma once\n\n#include "game/Prelude.h"\n#include "game/{target}"\n')


class LayerCheck(unittest.TestCase):
    def test_each_direction(self):
        cases = [  # including file, included file, whether that is wrong
            ('base/values/A.h', 'cards/CardThing.h', True),
            ('base/values/A.cpp', 'hub/GameController.h', True),
            ('cards/A.h', 'battle/towers/Tower.h', True),
            ('cards/A.h', 'hub/GameController.h', True),
            ('base/values/A.h', 'base/identity/CardID.h', False),
            ('cards/A.h', 'base/ui/InfoPopup.h', False),
            ('cards/chests/A.h', 'cards/collection/B.h', False),
            ('cards/A.cpp', 'battle/towers/Tower.h', False),
            ('cards/A.cpp', 'hub/GameController.h', False),
            ('hub/A.h', 'cards/collection/B.h', False),
        ]
        for source, target, wrong in cases:
            with self.subTest(source=source, target=target), tempfile.TemporaryDirectory() as root:
                plant(root, source, target)
                status, out = run_check(root)
                self.assertEqual(status, 1 if wrong else 0, out)
                if wrong:
                    self.assertIn(f'{os.path.join(root, source)}:4: includes "game/{target}"', out)

    def test_a_planted_include_in_the_game(self):
        with tempfile.TemporaryDirectory() as root:
            game = os.path.join(root, 'game')
            shutil.copytree(SOURCES, game)
            self.assertEqual(run_check(game)[0], 0, 'the game itself must pass before anything is planted')
            header = os.path.join(game, 'base', 'identity', 'CardID.h')
            with open(header) as f:
                lines = f.read().split('\n')
            lines.insert(3, '#include "game/cards/collection/CardController.h"')
            with open(header, 'w') as f:
                f.write('\n'.join(lines))
            status, out = run_check(game)
            self.assertEqual(status, 1)
            self.assertEqual(out.strip().split(': ')[0], f'{header}:4')


if __name__ == '__main__':
    SOURCES = sys.argv.pop(1)
    unittest.main()
