#pragma once

#include "game/Prelude.h"
#include "game/base/values/MinMax.h"

namespace game {

// Tells from the device's time zone whether the player is in a target region.
class LocationFilter : public Component {
public:
    NESTED_ENUM(LocationTargetStatus, Idle, Detecting, Inside, Outside);

    // Two inclusive bands of whole hours from UTC.
    struct DetectZone {
        LocationTargetStatus state = LocationTargetStatus::Idle;
        MinMaxInt timeZone1{-11, -5};
        MinMaxInt timeZone2{13, 14};

        bool Test(int timeZone);

        static constexpr void Describe(auto& d) { FIELDS(d, timeZone1, timeZone2); }
    };

    void UpdateTimeZone();
    // An earlier verdict of Inside stays.
    bool CheckTimeZone(DetectZone& zone);
    bool StartLocationCheck(DetectZone& zone);
    bool HasVerdict() const { return Verdict() || state == LocationTargetStatus::Outside; }
    bool Verdict() const { return state == LocationTargetStatus::Inside; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, autoStart, targetZone);
    }

    int LastTimezone = 0;

protected:
    void OnStart() override;

private:
    bool autoStart = true;
    DetectZone targetZone;
    LocationTargetStatus state = LocationTargetStatus::Idle;
};

}  // namespace game
