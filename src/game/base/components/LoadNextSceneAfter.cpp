#include "game/base/components/LoadNextSceneAfter.h"

#include <limits>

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
    // so that a slow device shows this scene no longer than a quick one. A web page's loading screen shows this same
    // logo before the game starts: a player who saw it there has had the logo's time, the page's and the game's
    // start from then on are one stretch under it, and the logo stays only for what the battle's start needs.
    const double seenBefore = Time::SplashSeenBefore() > 0 ? std::numeric_limits<double>::infinity() : 0;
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
    if (const double left = delay - seenBefore; left > 0) {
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
    // delay the scene's own build used up builds the templates left in those. After a web page's splash it opens the
    // scene as soon as that is built, and what was not built ahead is built where it is first used.
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(next, seenBefore);
    while (!load->isDone) {
        co_await NextFrame{};
        if (!load->isDone) buildOneAhead();
    }
}

}  // namespace game
