// A listener that remembers what the core told the windows, for tests of the company rules.
#pragma once

#include <string>
#include <vector>

#include "state/GameObserver.h"

struct RecordingObserver : velmora::GameObserver {
  void FundsChanged() override { ++fundsChanged; }
  void CompaniesChanged() override { ++companiesChanged; }
  void EventMessage(const std::string& text) override { messages.push_back(text); }

  int fundsChanged = 0;
  int companiesChanged = 0;
  std::vector<std::string> messages;
};
