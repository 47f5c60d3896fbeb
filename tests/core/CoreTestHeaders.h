// The headers most tests of the core include, precompiled once for all of them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/actions/NewGameAction.h"
#include "core/save/SaveFile.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
