// A listener that writes down every notification the core sends, in order, for tests to read back.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/GameObserver.h"

namespace velmora::testing {

// Calls holds one word per notification ("funds", "date", "companies", "report", "message", "warning",
// "attention", "gameover"; the history's growth is left out, tests read the history itself);
// the texts and ends that came with them are kept beside it.
class RecordingObserver : public GameObserver {
 public:
  void FundsChanged() override { Calls.push_back("funds"); }
  void DateChanged() override { Calls.push_back("date"); }
  void CompaniesChanged() override { Calls.push_back("companies"); }
  void ReportChanged(const std::string& text) override {
    Calls.push_back("report");
    Reports.push_back(text);
  }
  void EventMessage(const std::string& text) override {
    Calls.push_back("message");
    Messages.push_back(text);
  }
  void Warning(const std::string& text) override {
    Calls.push_back("warning");
    Warnings.push_back(text);
  }
  void AttentionNeeded() override { Calls.push_back("attention"); }
  void GameOver(GameEnd why) override {
    Calls.push_back("gameover");
    Ends.push_back(why);
  }

  // How many notifications of one kind arrived, e.g. Count("companies").
  int Count(std::string_view call) const { return static_cast<int>(std::count(Calls.begin(), Calls.end(), call)); }

  void Clear() {
    Calls.clear();
    Reports.clear();
    Messages.clear();
    Warnings.clear();
    Ends.clear();
  }

  std::vector<std::string> Calls;
  std::vector<std::string> Reports;
  std::vector<std::string> Messages;
  std::vector<std::string> Warnings;
  std::vector<GameEnd> Ends;
};

}  // namespace velmora::testing
