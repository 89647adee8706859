#pragma once

#include "game/Prelude.h"
#include "game/base/AppServices.h"
#include "game/world/PlayerController.h"

namespace game {

class BaseIsland;
class EventIsland;
class GameSettings;
class GotoScene;
class Island;
class IslandPopUp;
class WorldArtSettings;
class WorldCamera;
class WorldController;
class WorldMapSetup;
class WorldUIController;

// Saved as a number.
enum class WorldMapTutorialStage { NONE = 0, SELECTSTAGE2 = 1, PLAYSTAGE2 = 2, PLAYING = 3 };

// The hub of the world map. It builds the map from the save, turns touches into drags and taps, runs the map's short
// tutorial, and leaves for the battle with the stage that the player picks.
class WorldMapController : public Component {
public:
    static constexpr std::string_view SAVE_WorldTutorial = "WorldTutorialStage";

    int WaveOneBased() const { return playerState ? playerState->wave + 1 : -888; }
    int EventsPlayed() const { return playerState ? static_cast<int>(playerState->eventsPlayed) : 1; }

    // Glides there and opens its pop-up.
    void SelectIsland(BaseIsland& island);
    bool IsBlocked(const BaseIsland& island) const;
    bool IsUnlocking() const;
    void ClosePopups();
    // False when the island of the player's stage is the selected one already.
    bool MoveBackToCurrentIsland();
    // The map's button back: straight to the battle that the back key reaches in two presses.
    void ReturnToBattle();
    void GoSelectedStage();
    void GoToStage(const std::string& stageID);

    void UpdateInput();
    bool IsLocked() const { return isLocked; }
    void LockInput();
    void UnlockInput() { isLocked = false; }

    bool IsTutorial() const { return isTutorial; }
    WorldMapTutorialStage CurrentTutorial() const { return currentTutorial; }
    void StartStage2SelectTutorial();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, worldController, gameSettings, worldArtSettings, worldUIController, goToScene, worldSetup,
                        worldCamera);
        FIELDS(d, dragDistanceTreshold, tapLength, movementDeadzone, movementSpeed);
        OPERATIONS(d, ReturnToBattle);
    }

    Ref<WorldController> worldController;
    Ref<GameSettings> gameSettings;
    Ref<WorldArtSettings> worldArtSettings;
    Ref<WorldUIController> worldUIController;
    Ref<WorldMapSetup> worldSetup;
    Ref<WorldCamera> worldCamera;
    // Read when the map opens and written when the player leaves it.
    std::optional<PlayerController::PlayerState> playerState;

private:
    // The app's clock, save, sound and the app itself (which writes the whole save), for the map and for the
    // islands and pop-ups that reach them, and for nothing else.
    friend class BaseIsland;
    friend class EventIsland;
    friend class Island;
    friend class IslandPopUp;
    friend class WorldController;
    GameClock clock{ServiceKey{}};
    GameStore save{ServiceKey{}, GameStore::Kind::SaveGame};
    SoundService audio{ServiceKey{}};
    AppService app{ServiceKey{}};

    void OnCreate() override { StartTask(WaitForApp()); }
    void OnUpdate() override { UpdateInput(); }

    Task WaitForApp();
    void LateStart();
    Ref<Island> FindUnlockCandidate() const;
    Ref<Island> IslandOfCurrentStage() const;
    Task SelectOnceUnlocked();
    Task ChangeScene(std::string stageID, Ref<BaseIsland> island);

    void LoadTutorial();
    void SetTutorial(WorldMapTutorialStage step);
    void EndStage2SelectTutorial();
    void StartStage2PlayTutorial();
    void EndStage2PlayTutorial();

    void HandleBackButton();
    bool CanGoBack() const;
    void GoBack();
    void HandlePress();
    void StartDragging(Vec2 screenPosition);
    void UpdateDragging(Vec2 screenPosition);
    void StopDragging(Vec2 screenPosition);
    void CancelDragging();
    void Pan(Vec2 worldDistance);
    void Tap(Vec2 worldPoint);

    Ref<GotoScene> goToScene;
    bool initialized = false;
    Ref<Island> unlockingIsland;
    TaskHandle leaving;
    bool isTutorial = false;
    WorldMapTutorialStage currentTutorial = WorldMapTutorialStage::NONE;

    // A tap ends within this many centimetres and seconds.
    float dragDistanceTreshold = 1;
    float tapLength = 0.75f;
    // Pixels of movement before the map follows, and the share of the movement that it follows.
    float movementDeadzone = 2;
    float movementSpeed = 0.75f;

    bool isLocked = false;
    bool isDragging = false;
    Vec2 touchStartPosition{0};
    Vec2 lastTouchPos{0};
    float touchLength = 0;
    float touchMovement = 0;
    std::vector<Ref<CircleCollider>> hitArray;
};

}  // namespace game
