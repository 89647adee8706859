/*
 * Sends the guide12 analytics event when OK is clicked.
 */
#include "game/tutorial/MergePopView.h"

#include "game/services/analytics/Analytics.h"

namespace game {

REGISTER(MergePopView);

void MergePopView::OnClickOK() {
    Analytics::LogGuide("guide12");
}

}  // namespace game
