// A code page 932 converter that the system cannot open is told as such, on loading and on saving, and tried
// again on the next text; a program of its own, so that no earlier test has loaded the converter.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <iconv.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "ChildProcess.h"
#include "SessionFixture.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRefusal.h"
#include "core/state/TextCodec.h"

using namespace velmora;

namespace {

constexpr const char* NoConverterStart = "文字コードの変換を開始できませんでした：";

// A new game on a building called BIRU, and its saved bytes with the name's four bytes replaced by the four of
// ビル in code page 932. Made in a child of its own: the test program itself opens no converter, so the child
// below starts with none loaded, as a game does.
std::string SavedBuildingNamedBiru() {
  return velmora::testing::RunInChild([] {
           const velmora::testing::SessionFixture<> game(1, "BIRU", "Company");
           std::vector<std::uint8_t> bytes;
           if (SerializeGameState(game.state, bytes)) return std::string();
           const std::string ascii = "BIRU";
           const auto at = std::search(bytes.begin(), bytes.end(), ascii.begin(), ascii.end());
           if (at == bytes.end()) return std::string();
           const std::string biru = "\x83\x72\x83\x8B";
           std::copy(biru.begin(), biru.end(), at);
           return std::string(bytes.begin(), bytes.end());
         })
      .text;
}

}  // namespace

TEST(ConverterFailure, IsToldAsSuchAndTriedAgainOnTheNextText) {
  const std::string saved = SavedBuildingNamedBiru();
  ASSERT_FALSE(saved.empty());
  const std::vector<std::uint8_t> bytes(saved.begin(), saved.end());
  const auto child = velmora::testing::RunInChild([&] {
    // The new game checks its names through the converter: it is given plain ones, and ビル written afterwards.
    velmora::testing::SessionFixture<> game(1, "BIRU", "Company");
    game.state.Building.BuildingName = "ビル";

    // glibc reads its list of converters on a process's first opening and keeps a failure to read it for the
    // life of the process, whatever the caller does; a conversion it has built in reads the list first, so that
    // what fails below is the opening of code page 932's own converter.
    ::iconv_close(::iconv_open("UTF-16", "UTF-8"));

    // No file descriptor left: the next one the system would hand out is past the limit.
    const int next = ::open("/dev/null", O_RDONLY);
    ::close(next);
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t before = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(next);
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return std::string("setrlimit failed");
    GameState loaded;
    std::vector<std::uint8_t> written;
    const std::string starved = ParseGameState(bytes, loaded).value_or("loaded") + "\n" +
                                SerializeGameState(game.state, written).value_or("saved") + "\n" +
                                StoredTextRefusal("ビル").value_or("storable");
    limit.rlim_cur = before;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return std::string("setrlimit failed");

    const std::string restored = ParseGameState(bytes, loaded).value_or("loaded " + loaded.Building.BuildingName) +
                                 "\n" + SerializeGameState(game.state, written).value_or("saved");
    return starved + "\n" + restored;
  });
  ASSERT_TRUE(child.exited) << "killed by signal " << child.signal;
  std::istringstream text(child.text);
  std::string load;
  std::string save;
  std::string nameCheck;
  std::string loadAgain;
  std::string saveAgain;
  for (std::string* line : {&load, &save, &nameCheck, &loadAgain, &saveAgain}) std::getline(text, *line);
  EXPECT_TRUE(load.starts_with(NoConverterStart)) << "load: " << load;
  EXPECT_GT(load.size(), std::string(NoConverterStart).size()) << "the reason is given";
  EXPECT_EQ(LoadRefusalSentence(load), "セーブファイルを読み込めません：" + load) << "the notice keeps what failed";
  EXPECT_TRUE(save.starts_with(NoConverterStart)) << "save: " << save;
  EXPECT_TRUE(nameCheck.starts_with(NoConverterStart)) << "a new name: " << nameCheck;
  EXPECT_EQ(loadAgain, "loaded ビル");
  EXPECT_EQ(saveAgain, "saved");
}
