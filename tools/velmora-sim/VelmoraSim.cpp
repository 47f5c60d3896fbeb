// velmora-sim: loads a saved game, plays K weeks through the game's own tick (a scripted player deciding before
// each week) and saves it back with its history; or plays many new games with a player and prints their summary
// (GamesCommand.h), by the game's own rule set, by a named one (--rules gentle) or by a study's numbers (--rules
// FILE.json, RulesFile.h). A saved game always plays by the set it was started with.
//
// Standard output has one line per settled month, "year,month,P,U,N,funds", and "ゲームオーバー" when the
// game is lost; every event message is one line on standard error. Exit codes: 0 done, 1 the file could
// not be read or written or a running game holds it or the output could not be written, 2 bad arguments or rules
// file, 3 the game was lost (the file is left as it was).
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "GamesCommand.h"
#include "OutputCheck.h"
#include "Player.h"
#include "RulesFile.h"
#include "SimArguments.h"
#include "core/language/Translation.h"
#include "core/save/LoadGame.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameSession.h"
#include "core/state/RuleSet.h"
#include "core/state/StudyRules.h"
#include "storage/HistoryFile.h"
#include "storage/SaveSlot.h"

namespace {

class SimObserver : public velmora::GameObserver {
 public:
  void EventMessage(const std::string& text) override { std::cerr << text << '\n'; }
  void GameOver(velmora::GameEnd why) override {
    if (why == velmora::GameEnd::FundsNegative) Lost = true;
  }
  bool Lost = false;
};

int PlayAsAsked(const std::vector<std::string>& args) {
  using namespace velmora;
  // Before the first game and its threads; a study's causes of loss are read from what the history recorded, not
  // from its texts, so it plays the same in every language.
  UseLanguage(LanguageFromEnvironment());
  std::string argumentRefusal;
  const auto parsed = sim::ParseSimArguments(args, argumentRefusal);
  if (args == std::vector<std::string>{"--help"}) {
    std::cout << Tr(sim::UsageText) << '\n' << Tr(sim::HelpText) << sim::RulesHelp();
    return 0;
  }
  if (!parsed) {
    std::cerr << argumentRefusal << '\n' << Tr(sim::UsageText) << '\n';
    return 2;
  }
  // A set's name plays the games by that set, as the game does; a file replaces the numbers for a study.
  const auto namedSet = RuleSetFromKey(parsed->Rules);
  if (!parsed->Rules.empty() && !namedSet) {
    BalanceRules rules;
    if (auto refusal = sim::ReadRulesFile(parsed->Rules, rules)) {
      std::cerr << parsed->Rules << ": " << *refusal << '\n';
      return 2;
    }
    // The first and only replacement, before the first game and the first thread: from here on the numbers are
    // only read.
    [[maybe_unused]] const bool replaced = ReplaceRulesForStudy(rules);
  }
  if (parsed->Games != 0)
    return sim::RunGamesCommand(*parsed, namedSet.value_or(RuleSet::Standard),
                                parsed->Rules.empty() ? std::string(RuleSetKey(RuleSet::Standard)) : parsed->Rules);
  // The file name's own bytes, whatever the locale makes of them.
  const FilePath path(parsed->File);

  // The slot stays taken from the read to the write, so that no game or other run saves in between.
  SlotLock lock(path);
  switch (lock.Take()) {
    case SlotLock::Claim::HeldByAnother: std::cerr << parsed->File << ": " << Tr(SlotInUseText) << '\n'; return 1;
    case SlotLock::Claim::Refused: std::cerr << parsed->File << ": " << lock.RefusalReason() << '\n'; return 1;
    case SlotLock::Claim::Held:
    case SlotLock::Claim::Retaken:  // never on a first take
    case SlotLock::Claim::Unavailable: break;
  }
  GameState loaded;
  if (auto refusal = ReadSaveFile(path, loaded)) {
    std::cerr << parsed->File << ": " << *refusal << '\n';
    return 1;
  }
  // The weeks played go on the log the game kept with this save, and the two are saved together as the game does.
  GameHistory history;
  if (auto failure = ReadHistoryFile(path, loaded, history)) {
    std::cerr << parsed->File << ": " << *failure << '\n';
    return 1;
  }

  GameState state;
  RandomSource random(parsed->Seed ? *parsed->Seed : RandomSource::SeedFromTimeAndEntropy());
  SimObserver observer;
  GameSession session(state, random, observer);
  ResumeLoadedGame(session, std::move(loaded));
  ReplaceHistory(session, std::move(history));

  const auto player = sim::MakePlayer(parsed->Player);
  for (long week = 0; week < parsed->Weeks && !GameHasEnded(state); ++week) {
    player->Act(session);
    if (const auto s = ClockTickSettling(session)) {
      std::cout << s->Year << ',' << s->Month << ',' << s->Business << ',' << s->Upkeep << ',' << s->Net << ','
                << s->FundsAfter << '\n';
    }
  }
  if (observer.Lost) {
    // The game ends when its loss is shown: nothing is saved.
    std::cout << Tr("ゲームオーバー") << std::endl;
    return 3;
  }
  std::cout.flush();
  if (auto failure = WriteSaveWithHistory(path, state, session.History, lock)) {
    std::cerr << parsed->File << ": " << *failure << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return velmora::tools::StatusAfterOutput(PlayAsAsked(std::vector<std::string>(argv + 1, argv + argc)));
}
