// The hall-of-fame file: the bytes written (Shift-JIS, CR LF, quoted names), reading back what was written,
// damaged and foreign files, and which names the file can keep.
#include "persist/hall_of_fame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace glimrow::persist {
namespace {

class HallOfFameFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("glimrow_fame_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path File() const { return folder / "mirvo.txt"; }
    std::string Bytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& bytes) const {
        std::ofstream out(File(), std::ios::binary);
        out << bytes;
    }

    std::filesystem::path folder;
};

TEST_F(HallOfFameFile, TheExampleRecordIsWrittenByteForByte) {
    const HallOfFame fame(folder);
    ASSERT_FALSE(std::filesystem::exists(File()));
    ASSERT_TRUE(fame.Append({"ABC", 120, 45, 300, 80, 95, 1500000, 7}));
    EXPECT_EQ(Bytes(), "\"ABC\",120,45,300,80,95,1500000,7\r\n");
}

TEST_F(HallOfFameFile, JapaneseNamesAreShiftJisAndRecordsAreAppendedInOrder) {
    const HallOfFame fame(folder);
    ASSERT_TRUE(fame.Append({"たろう", -5, 0, 12, 3, 4, -20000, 0}));
    ASSERT_TRUE(fame.Append({"花子ｱ髙①", 32767, -32768, 1, 2, 3, 2147483647, 9}));
    EXPECT_EQ(Bytes(),
              "\"\x82\xBD\x82\xEB\x82\xA4\",-5,0,12,3,4,-20000,0\r\n"
              "\"\x89\xD4\x8E\x71\xB1\xFB\xFC\x87\x40\",32767,-32768,1,2,3,2147483647,9\r\n");
    const auto read = fame.Read();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (FameRecord{"たろう", -5, 0, 12, 3, 4, -20000, 0}));
    EXPECT_EQ(read[1], (FameRecord{"花子ｱ髙①", 32767, -32768, 1, 2, 3, 2147483647, 9}));
}

TEST_F(HallOfFameFile, NamesWithCommasAndTwoWinnersOfOneNameReadBackAsWritten) {
    const HallOfFame fame(folder);
    const std::vector<FameRecord> winners = {
        {"A,B", 1, 2, 3, 4, 5, 6, 7},
        {"<b>&amp; ,,", 8, 9, 10, 11, 12, 13, 14},
        {"同じ名前", 100, 0, 0, 0, 0, 0, 1},
        {"同じ名前", 200, 0, 0, 0, 0, 0, 2},
    };
    for (const FameRecord& r : winners) ASSERT_TRUE(fame.Append(r));
    EXPECT_NE(Bytes().find("\"A,B\",1,2,3,4,5,6,7\r\n"), std::string::npos);
    const auto read = fame.Read();
    ASSERT_EQ(read.size(), winners.size());
    for (size_t i = 0; i < winners.size(); ++i) EXPECT_EQ(read[i], winners[i]) << i;
}

TEST_F(HallOfFameFile, MissingAndEmptyFilesAreEmptyHallsAndAreCreatedEmpty) {
    const HallOfFame fame(folder);
    EXPECT_TRUE(fame.Read().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));  // reading alone creates nothing
    ASSERT_TRUE(fame.EnsureExists());
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(Bytes(), "");
    EXPECT_TRUE(fame.Read().empty());
    ASSERT_TRUE(fame.EnsureExists());  // an existing file is left as it is
    ASSERT_TRUE(fame.Append({"A", 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(fame.EnsureExists());
    EXPECT_EQ(fame.Read().size(), 1u);
}

TEST_F(HallOfFameFile, DamagedLinesReadAsNothingAndStayInTheFile) {
    const std::string bytes =
        "\"Good\",1,2,3,4,5,6,7\r\n"
        "garbage\r\n"
        "\"TooFew\",1,2,3\r\n"
        "\"TooMany\",1,2,3,4,5,6,7,8\r\n"
        "\"Letters\",1,2,x,4,5,6,7\r\n"
        "\"Wide\",1,2,3,4,5,6,40000\r\n"
        "\"Money\",1,2,3,4,5,2147483648,7\r\n"
        "\"Empty\",1,2,3,4,5,,7\r\n"
        "\r\n"
        "\"Open,1,2,3,4,5,6,7\r\n"
        "\"Last\",-1,-2,-3,-4,-5,-6,-7";  // no line end: still a record
    Write(bytes);
    const HallOfFame fame(folder);
    const auto read = fame.Read();
    ASSERT_EQ(read.size(), 11u);
    EXPECT_EQ(read[0], (FameRecord{"Good", 1, 2, 3, 4, 5, 6, 7}));
    for (size_t i = 1; i <= 9; ++i) EXPECT_FALSE(read[i].has_value()) << i;
    EXPECT_EQ(read[10], (FameRecord{"Last", -1, -2, -3, -4, -5, -6, -7}));
    EXPECT_EQ(Bytes(), bytes);

    // A new winner goes on a line of his own after a last line without its line end.
    ASSERT_TRUE(fame.Append({"New", 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Bytes(), bytes + "\r\n\"New\",0,0,0,0,0,0,1\r\n");
    EXPECT_EQ(fame.Read().back(), (FameRecord{"New", 0, 0, 0, 0, 0, 0, 1}));
}

// A name longer than the name box allows was not typed: its line is damaged, and stays in the file. The
// longest name the box takes still reads, also in two-byte characters.
TEST_F(HallOfFameFile, NamesLongerThanTheNameBoxAllowsAreDamagedLines) {
    const std::string longest(kNameMaxLength, 'a');
    std::string wideLongest;  // "あ" is two bytes in Shift-JIS
    for (std::size_t i = 0; i < kNameMaxLength; ++i) wideLongest += "\x82\xA0";
    const std::string bytes = "\"" + longest + "\",1,2,3,4,5,6,7\r\n" +              //
                              "\"" + longest + "b\",1,2,3,4,5,6,7\r\n" +             //
                              "\"" + wideLongest + "\",1,2,3,4,5,6,7\r\n" +          //
                              "\"" + wideLongest + "\x82\xA0\",1,2,3,4,5,6,7\r\n" +  //
                              "\"" + std::string(20'000'000, 'x') + "\",1,2,3,4,5,6,7\r\n" +
                              "\"Last\",1,2,3,4,5,6,7\r\n";
    Write(bytes);
    const auto read = HallOfFame(folder).Read();
    ASSERT_EQ(read.size(), 6u);
    ASSERT_TRUE(read[0].has_value());
    EXPECT_EQ(read[0]->Name, longest);
    EXPECT_FALSE(read[1].has_value());
    ASSERT_TRUE(read[2].has_value());
    EXPECT_EQ(NameLength(read[2]->Name), kNameMaxLength);
    EXPECT_FALSE(read[3].has_value());
    EXPECT_FALSE(read[4].has_value());
    EXPECT_EQ(read[5], (FameRecord{"Last", 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Bytes(), bytes);
}

// Lines end in CR LF as Windows writes them, LF, or CR alone, mixed in one file too.
TEST_F(HallOfFameFile, EveryLineEndSeparatesRecords) {
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF");
        Write("\"A\",1,2,3,4,5,6,7" + end + "\"B\",1,2,3,4,5,6,8" + end + end + "\"C\",1,2,3,4,5,6,9" + end);
        const auto read = HallOfFame(folder).Read();
        ASSERT_EQ(read.size(), 4u);
        EXPECT_EQ(read[0], (FameRecord{"A", 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(read[1], (FameRecord{"B", 1, 2, 3, 4, 5, 6, 8}));
        EXPECT_FALSE(read[2].has_value());  // the empty line between
        EXPECT_EQ(read[3], (FameRecord{"C", 1, 2, 3, 4, 5, 6, 9}));
    }
    Write("\"A\",1,2,3,4,5,6,7\r\"B\",1,2,3,4,5,6,8\n\"C\",1,2,3,4,5,6,9\r\n");
    EXPECT_EQ(HallOfFame(folder).Read().size(), 3u);
}

TEST_F(HallOfFameFile, BytesThatAreNotShiftJisNeverStopTheReader) {
    // A lone lead byte before the quote, bytes no code page maps, a lead byte cut off by the line end.
    const std::string bytes =
        "\"\x81\",1,2,3,4,5,6,7\r\n"
        "\"A\xFF\xFD\xA0\x80Z\",1,2,3,4,5,6,7\r\n"
        "\xEF\xBB\xBF\x82\r\n"
        "\"\x82\",1,2,3,4,5,6,7\x81\r\n"
        "\"\x82\xA0\",1,2,3,4,5,6,7\r\n";
    Write(bytes);
    const auto read = HallOfFame(folder).Read();
    ASSERT_EQ(read.size(), 5u);
    ASSERT_TRUE(read[1].has_value());
    EXPECT_EQ(read[1]->Str, 1);
    EXPECT_EQ(read[1]->Name.front(), 'A');
    EXPECT_EQ(read[1]->Name.back(), 'Z');
    EXPECT_NE(read[1]->Name.find("\xEF\xBF\xBD"), std::string::npos);  // shown as U+FFFD
    EXPECT_FALSE(read[2].has_value());
    ASSERT_TRUE(read[4].has_value());
    EXPECT_EQ(read[4]->Name, "あ");
    EXPECT_EQ(FromCp932("\x81"), "\xEF\xBF\xBD");
    EXPECT_EQ(FromCp932(std::string(1, '\0') + "A"), std::string(1, '\0') + "A");
}

TEST_F(HallOfFameFile, AnAppendThatCannotWriteSaysSo) {
    EXPECT_FALSE(HallOfFame(folder / "no such folder").Append({"A", 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(HallOfFame(folder / "no such folder").EnsureExists());
    std::filesystem::create_directories(File());  // a folder where the file should be
    EXPECT_FALSE(HallOfFame(folder).Append({"A", 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(HallOfFame(folder).EnsureExists());
    EXPECT_TRUE(HallOfFame(folder).Read().empty());
}

TEST_F(HallOfFameFile, EraseKeepsTheLastListAsTheOneBackupAndAMissingFileIsNoError) {
    const HallOfFame fame(folder);
    const auto backup = [&] {
        std::ifstream in(folder / "mirvo.txt.bak", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(fame.BackupPath(), folder / "mirvo.txt.bak");
    ASSERT_TRUE(fame.Append({"A", 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(fame.Erase());
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(backup(), "\"A\",1,1,1,1,1,1,1\r\n");
    // Nothing to erase, or an empty list (the window makes one as it opens): the backup stays as it was.
    EXPECT_TRUE(fame.Erase());
    ASSERT_TRUE(fame.EnsureExists());
    EXPECT_TRUE(fame.Erase());
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(backup(), "\"A\",1,1,1,1,1,1,1\r\n");
    ASSERT_TRUE(fame.Append({"B", 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(Bytes(), "\"B\",2,2,2,2,2,2,2\r\n");
    // The next erase replaces the backup; there is only ever one.
    EXPECT_TRUE(fame.Erase());
    EXPECT_EQ(backup(), "\"B\",2,2,2,2,2,2,2\r\n");
    EXPECT_FALSE(std::filesystem::exists(File()));
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1u);
}

// What Linux input methods type for some Japanese marks has no CP932 code of its own; glibc writes the
// code Windows uses, and reading gives that code's character.
struct Variant {
    const char* typed;
    const char* bytes;
    const char* readBack;
};
class InputMethodVariants : public HallOfFameFile, public ::testing::WithParamInterface<Variant> {};

TEST_P(InputMethodVariants, SurviveTheFileAsTheirWindowsForms) {
    const Variant v = GetParam();
    EXPECT_TRUE(NameFitsHallOfFame(v.typed));
    const HallOfFame fame(folder);
    ASSERT_TRUE(fame.Append({std::string("x") + v.typed, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Bytes(), std::string("\"x") + v.bytes + "\",1,2,3,4,5,6,7\r\n");
    const auto read = fame.Read();
    ASSERT_EQ(read.size(), 1u);
    ASSERT_TRUE(read[0].has_value());
    EXPECT_EQ(read[0]->Name, std::string("x") + v.readBack);
}

INSTANTIATE_TEST_SUITE_P(Marks, InputMethodVariants,
                         ::testing::Values(Variant{"〜", "\x81\x60", "～"},  // U+301C -> U+FF5E
                                           Variant{"‖", "\x81\x61", "∥"},    // U+2016 -> U+2225
                                           Variant{"−", "\x81\x7C", "－"},   // U+2212 -> U+FF0D
                                           Variant{"¢", "\x81\x91", "￠"},   // U+00A2 -> U+FFE0
                                           Variant{"£", "\x81\x92", "￡"},   // U+00A3 -> U+FFE1
                                           Variant{"¬", "\x81\xCA", "￢"},   // U+00AC -> U+FFE2
                                           Variant{"—", "\x81\x5C", "―"}));  // U+2014 -> U+2015

TEST(NameFilter, KeepsOutWhatTheFileCannotGiveBack) {
    struct Case {
        const char* name;
        bool fits;
    };
    const Case cases[] = {
        {"たろう", true},    {"Taro Yamada", true}, {"A,B", true},   {"<b>&amp;", true}, {"ｶﾀｶﾅ①髙", true},
        {"", true},          {"A\"B", false},       {"\"", false},   {"😀", false},       {"ab😀", false},
        {"a\tb", false},     {"a\r\nb", false},     {"\x7F", false}, {"한국", false},    {"\xFF", false},
        {"\xE3\x81", false},  // cut off in the middle of a character
    };
    for (const Case& c : cases) EXPECT_EQ(NameFitsHallOfFame(c.name), c.fits) << c.name;
}

TEST(NameFilter, ANameFromElsewhereIsWrittenSoTheLineStillReads) {
    // Names that did not come through the settings window (an old save) still make one readable record.
    const std::string line = FormatRecord({"a\"b😀\tc", 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(line, "\"a＂b？ c\",1,2,3,4,5,6,7");
    ASSERT_TRUE(ToCp932(line).has_value());
    const auto back = ParseRecord(line);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Name, "a＂b？ c");
    EXPECT_EQ(back->Love, 7);
}

}  // namespace
}  // namespace glimrow::persist
