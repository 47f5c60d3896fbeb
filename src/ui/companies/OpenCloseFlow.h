// The "営業" / "休業" button of every company view: the question, the player's answer, then the change.
#pragma once

#include <cstdint>

class QWidget;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

// Asks about company (or tells why it cannot change) and, on yes, has the core carry it out. The core then
// announces the change; the caller re-reads what it shows.
void RunOpenClose(QWidget* parent, velmora::GameSession& session, std::int16_t company);

}  // namespace velmora::ui
