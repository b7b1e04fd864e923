// Every input of the fuzz targets' seed corpus, and every input a fuzzer found a fault with, through the
// same checks as the fuzz targets make, in the ordinary build: a fixed fault stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_checks.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFuzz = fs::path(GLIMROW_SOURCE_DIR) / "tests" / "fuzz";

// Runs every file under corpus/<target> and regressions/<target> through the check; returns how many.
template <typename Check>
int Replay(const std::string& target, Check check) {
    int files = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path dir = kFuzz / kind / target;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
            if (!e.is_regular_file() || e.path().filename() == "README") continue;
            std::ifstream in(e.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_EQ(check(bytes), "") << e.path();
            ++files;
        }
    }
    return files;
}

TEST(FuzzCorpus, HallOfFame) {
    EXPECT_GE(Replay("hall_of_fame", glimrow::fuzz::CheckHallOfFame), 4);
}

TEST(FuzzCorpus, SaveSlots) {
    EXPECT_GE(Replay("save_slot", glimrow::fuzz::CheckSaveSlots), 3);
}

TEST(FuzzCorpus, GameRecords) {
    EXPECT_GE(Replay("game_record", glimrow::fuzz::CheckGameRecord), 3);
}

TEST(FuzzCorpus, Histories) {
    EXPECT_GE(Replay("history", glimrow::fuzz::CheckHistory), 2);
}

TEST(FuzzCorpus, NetMessages) {
    EXPECT_GE(Replay("net_message", glimrow::fuzz::CheckNetMessage), 6);
}

}  // namespace
