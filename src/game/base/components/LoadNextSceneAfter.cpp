#include "game/base/components/LoadNextSceneAfter.h"

namespace game {

REGISTER(LoadNextSceneAfter);

void LoadNextSceneAfter::GoNow() {
    if (!pending) pending = StartTask(LoadAfterDelay());
}

namespace {

// As the scheduler's waits have it: sums of frame times fall a hair short of round numbers.
constexpr double kTolerance = 1e-5;

void BuildAhead(const TemplatePath& each) {
    // A template that fails to build is reported where it is used, as it always was.
    try {
        Content::LoadTemplate(each.path);
    } catch (const std::exception&) {
    }
}

}  // namespace

Task LoadNextSceneAfter::LoadAfterDelay() {
    const std::string next = useName ? sceneName : Scenes::NameAt(sceneIndex);
    // The next scene is built while this one shows, and the delay runs on the frames' own time, long ones in full,
    // so that a slow device shows this scene no longer than a quick one. The splash that the player saw before the
    // game started (a web page's, which looks as this one does) counts towards it.
    Scenes::Prepare(next);
    auto ahead = buildAhead.begin();
    // Each template gets a frame of its own, after the frame in which the scene itself was built, so that no frame
    // holds two builds.
    bool sceneBuiltBefore = false;
    const auto buildOneAhead = [&] {
        if (ahead == buildAhead.end()) return;
        if (!sceneBuiltBefore) {
            sceneBuiltBefore = Scenes::IsBuiltAhead(next);
            return;
        }
        BuildAhead(*ahead++);
    };
    if (const double left = delay - Time::SplashSeenBefore(); left > 0) {
        const double due = Time::WallNow() + left;
        const auto isDue = [due] { return Time::WallNow() + kTolerance >= due; };
        // Only while the delay lasts, so that none keeps this scene longer. The scene moves on in the same frame as
        // it would without them.
        co_await NextFrame{};
        while (ahead != buildAhead.end() && !isDue()) {
            co_await NextFrame{};
            if (isDue()) break;
            buildOneAhead();
        }
        if (!isDue()) co_await WallSeconds{due - Time::WallNow()};
    }
    // The load waits a few frames, a quarter of a second at most, before it opens the scene: a slow device whose
    // delay the scene's own build used up builds the templates left in those. The splash seen before the start
    // counts towards that wait too, so a web page that showed it long enough opens the scene at once, and what was
    // not built ahead is built where it is first used.
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(next, Time::SplashSeenBefore());
    while (!load->isDone) {
        co_await NextFrame{};
        if (!load->isDone) buildOneAhead();
    }
}

}  // namespace game
