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


def run_check(root, *others):
    result = subprocess.run([sys.executable, CHECK, root, *others], capture_output=True, text=True)
    return result.returncode, result.stdout


def plant(root, path, *targets):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        f.write('#pragma once\n\n#include "game/Prelude.h"\n')
        f.writelines(f'#include "game/{target}"\n' for target in targets)


class LayerCheck(unittest.TestCase):
    def check_planted_lines(self, cases):
        """Plants each case's line as line 4 of a file of its own and checks that the check reports the case's fault
        there, or nothing: a fault is the texts its report holds, the first of them after the file and line."""
        for path, line, fault in cases:
            with self.subTest(path=path, line=line), tempfile.TemporaryDirectory() as root:
                plant(root, path)
                with open(os.path.join(root, path), 'a') as f:
                    f.write(line + '\n')
                status, out = run_check(root)
                self.assertEqual(status, 1 if fault else 0, out)
                for index, text in enumerate(fault or []):
                    self.assertIn(f'{os.path.join(root, path)}:4: {text}' if index == 0 else text, out)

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

    def test_a_source_of_a_base_header_is_the_base(self):
        cases = [  # the source, what it includes after its own header, whether that is wrong
            ('ui/screens/Popup.cpp', 'ui/screens/InfoScript.h', True),
            ('cards/Popup.cpp', 'hub/GameController.h', True),
            ('hub/Popup.cpp', 'hub/GameController.h', True),
            ('ui/screens/Popup.cpp', 'base/DevLog.h', False),
            ('hub/BaseGameController.cpp', 'hub/GameController.h', False),
        ]
        for source, target, wrong in cases:
            with self.subTest(source=source, target=target), tempfile.TemporaryDirectory() as root:
                own = 'base/BaseGameController.h' if source.startswith('hub/Base') else 'base/ui/Popup.h'
                plant(root, source, own, target)
                status, out = run_check(root)
                self.assertEqual(status, 1 if wrong else 0, out)
                if wrong:
                    self.assertIn(f'{os.path.join(root, source)}:5: includes "game/{target}"', out)
        with tempfile.TemporaryDirectory() as root:
            # A source of another name only uses the base header, as a feature may.
            plant(root, 'ui/screens/Stack.cpp', 'base/ui/Popup.h', 'ui/screens/InfoScript.h')
            self.assertEqual(run_check(root)[0], 0)

    def test_only_the_hub_asks_for_the_hub(self):
        cases = [  # the file, the line planted in it, whether that is wrong
            ('cards/A.cpp', 'auto hub = BaseGameController::Current();', True),
            ('base/cards/A.cpp', 'GameController::Current()->Save();', True),
            ('ui/A.h', 'inline bool Held() { return BaseGameController::gameController->GameOnHold(); }', True),
            ('hub/A.cpp', 'auto hub = BaseGameController::Current();', False),
            ('hub/developer/A.cpp', 'GameController::gameController->Save();', False),
            ('cards/A.cpp', '// Not BaseGameController::Current(): the owner hands it over.', False),
            ('cards/A.cpp', 'controllers->run.Save();', False),
        ]
        self.check_planted_lines([(path, line, ['asks for the hub itself'] if wrong else None)
                                  for path, line, wrong in cases])

    def test_only_hub_parts_opens_the_hubs_door(self):
        cases = [  # the file, the line planted in it, whether that is wrong
            ('cards/A.cpp', 'HUB_PARTS_STRUCT(Mine, save, economy);', True),
            ('economy/A.h', 'int Count(BaseGameController& hub) { return PartsOf(hub).save->GetInt("n"); }', True),
            ('ui/A.cpp', 'const EveryHubPart parts(hub);', True),
            ('services/A.cpp', 'PartsOf(*app).saveGame->Save();', True),
            ('world/A.cpp', 'EveryAppPart(app).purchaser->Buy(button);', True),
            ('battle/A.cpp', 'HubControls::Restart(hub, true);', True),
            ('cards/A.cpp', 'auto save = hub.*HubDoor::savePart;', True),
            ('services/A.h', 'struct Peek : AppController { static constexpr auto s = &Peek::saveGame; };', True),
            ('services/A.h', 'class Peek final\n    : public Tracked,\n      private game::BaseAppController {', True),
            ('services/A.h', 'struct Peek : Tracked, ITournamentPlayer {\n    Peek(AppController& app);\n};', False),
            # The hub's parts are private: a class derived from the hub reaches none of them, which the compiler holds.
            ('world/A.h', 'struct Peek : BaseGameController { static constexpr auto s = &Peek::save; };', False),
            ('base/BaseGameController.h', '    friend class HubDoor;', False),
            ('services/A.h', 'void SelfAssign(AppController& controller) override;', False),
            ('battle/A.h', 'class Mine : public GameBehaviour {', False),
            ('battle/A.h', 'class Mine : public Tracked, public ICurrencyBalances {', False),
            ('battle/A.h', 'struct Mine { explicit Mine(BaseGameController& hub) : hub(&hub) {} };', False),
            ('battle/A.h', 'class Mine : public Tracked { Ref<BaseGameController> hub; };', False),
            ('battle/A.cpp', 'StageCamera::StageCamera(GameController& hub) : hub(hub) {}', False),
            ('battle/A.h', 'HUB_PARTS(save, economy);', False),
            ('hub/A.cpp', 'const EveryHubPart parts = PartsOf(*this);', False),
            ('base/HubReach.h', 'class HubDoor {', False),
            ('cards/A.cpp', '// Not PartsOf(hub): the parts declared.', False),
        ]
        self.check_planted_lines([(path, line, ["opens the hub's or the app's parts"] if wrong else None)
                                  for path, line, wrong in cases])

    def test_the_tests_and_the_tools_look_through_the_views_but_never_open_the_door(self):
        cases = [  # the line planted in a test, whether that is wrong
            ('auto save = hub.*HubDoor::savePart;', True),
            ('HUB_PARTS_STRUCT(Mine, save);', True),
            ('PartsOf(hub).run.SaveAll();', False),
            ('HubControls::Restart(WholeHub(), true);', False),
            ('HUB_PARTS(save);', False),
        ]
        for line, wrong in cases:
            with self.subTest(line=line), tempfile.TemporaryDirectory() as root:
                game, tests = os.path.join(root, 'game'), os.path.join(root, 'tests')
                plant(game, 'cards/A.h')
                os.makedirs(tests)
                with open(os.path.join(tests, 'A.cc'), 'w') as f:
                    f.write(f'#include "game/hub/EveryHubPart.h"\n\n{line}\n')
                status, out = run_check(game, tests)
                self.assertEqual(status, 1 if wrong else 0, out)
                if wrong:
                    self.assertIn(f"{os.path.join(tests, 'A.cc')}:3: opens the hub's parts", out)

    def test_only_the_hub_asks_for_the_app_or_its_launch_counters(self):
        cases = [  # the file, the line planted in it, what the fault says, if it is one
            ('ui/hud/A.cpp', 'AppController::Instance()->audioController->PlayDeclinedSound();', 'asks for the app'),
            ('services/ads/A.cpp', 'if (!AppController::HasInstance()) return;', 'asks for the app'),
            ('world/map/A.cpp', 'BaseAppController::Instance()->Save();', 'asks for the app'),
            ('cards/A.cpp', 'if (BaseGameController::RunsPlayed() > 2) return;', "calls the hub's static RunsPlayed"),
            ('world/A.cpp', 'GameController::WriteTimeLastSeen();', "calls the hub's static WriteTimeLastSeen"),
            ('world/A.cpp', 'GameController::WriteTimeLastSeen(*save);', None),
            ('hub/app/A.cpp', 'const Ref<AppController> app = AppController::Instance();', None),
            ('hub/A.cpp', 'if (GameController::IsFirstRun()) return;', None),
            ('ui/A.cpp', '// Not AppController::Instance(): the part `app`.', None),
            ('ui/A.cpp', 'controllers->app->Save();', None),
        ]
        self.check_planted_lines([(path, line, [fault] if fault else None) for path, line, fault in cases])

    def test_only_the_hub_calls_its_static_services(self):
        cases = [  # the file, the line planted in it, the part that the fault names, if it is one
            ('battle/A.cpp', 'const DateTime now = BaseGameController::CurrentTime();', 'clock'),
            ('base/ui/A.h', 'inline void Tick() { GameController::preferences().SetInt("k", 1); }', 'prefs'),
            ('world/A.cpp', 'auto& ads = BaseGameController::adController ();', 'adService'),
            ('economy/A.cpp', 'if (GameController::purchaserIAP()) return;', 'purchases'),
            ('services/A.cpp', 'BaseGameController::AppController()->Save();', 'app'),
            ('hub/A.cpp', 'const DateTime now = BaseGameController::CurrentTime();', None),
            ('hub/app/A.cpp', 'GameController::saveGame().Save();', None),
            ('battle/A.cpp', '// Not BaseGameController::CurrentTime(): the clock part.', None),
            ('battle/A.cpp', 'const DateTime now = controllers->clock.Now();', None),
            ('battle/A.cpp', 'constexpr auto key = BaseGameController::SAVE_CountRV;', None),
        ]
        faults = {part: ["calls the hub's static", f'declare the part `{part}`'] for _, _, part in cases if part}
        self.check_planted_lines([(path, line, faults.get(part)) for path, line, part in cases])

    def test_a_planted_include_in_the_game(self):
        for planted in ('base/identity/CardID.h', 'base/ui/InfoPopup.cpp', 'base/cards/CardState.cpp'):
            with self.subTest(planted=planted), tempfile.TemporaryDirectory() as root:
                game = os.path.join(root, 'game')
                shutil.copytree(SOURCES, game)
                self.assertEqual(run_check(game)[0], 0, 'the game itself must pass before anything is planted')
                path = os.path.join(game, *planted.split('/'))
                with open(path) as f:
                    lines = f.read().split('\n')
                lines.insert(3, '#include "game/cards/collection/CardController.h"')
                with open(path, 'w') as f:
                    f.write('\n'.join(lines))
                status, out = run_check(game)
                self.assertEqual(status, 1)
                self.assertEqual(out.strip().split(': ')[0], f'{path}:4')


if __name__ == '__main__':
    SOURCES = sys.argv.pop(1)
    unittest.main()
