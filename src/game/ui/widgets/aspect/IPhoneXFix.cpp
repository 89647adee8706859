#include "game/ui/widgets/aspect/IPhoneXFix.h"

#include "game/base/ui/ScreenInfo.h"
#include "platform/Services.h"

namespace game {

REGISTER(IPhoneXFix);

void IPhoneXFix::OnEnable() {
    if (ScreenInfo::Tallness() > triggerAR) onARTrigger.Invoke(setPosition);
}

}  // namespace game
