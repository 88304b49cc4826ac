#include "tests/support/TestStage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

namespace support {
namespace {

/// Makes saves of every shape that a hand, an editor or another program may write: values nested in each other,
/// escapes of every kind, numbers of every form, byte-order marks, spaces and line ends of every kind. The same seed
/// makes the same saves at every run.
class SaveMaker {
public:
    explicit SaveMaker(unsigned seed) : chance_(seed) {}

    struct Save {
        /// As the file holds it.
        std::string text;
        /// What the store reads as the balance.
        int shown = 0;
        /// The balance's name as the file spells it.
        std::string balanceName;
        /// The compact text of every other member, by the name that orders it.
        std::map<std::string, std::string> members;

        /// The file that the store writes back once the balance is `balance`.
        std::string writtenBack(int balance) const {
            std::string json = "{";
            for (const auto& [order, member] : members)
                json += (json.size() > 1 ? "," : "") +
                        (order == "jumlahKoin" ? balanceName + ":" + std::to_string(balance) : member);
            return json + "}\n";
        }
    };

    Save make() {
        Save save;
        const auto& [balance, shown] = kBalances[pick(0, kBalances.size() - 1)];
        save.shown = shown;
        save.balanceName = kBalanceNames[pick(0, kBalanceNames.size() - 1)];
        std::vector<std::string> spaced{space() + save.balanceName + space() + ':' + space() + std::string(balance)};
        save.members["jumlahKoin"] = "";
        for (int member = pick(0, 12); member > 0; --member) {
            // A plain start of its own keeps every name apart and says where the store puts it.
            const std::string order = fmt::format("k{:04}_", spaced.size());
            const std::string name = '"' + order + stringInside() + '"';
            std::string compact;
            std::string written;
            value(0, written, compact);
            spaced.push_back(space() + name + space() + ':' + space() + written + space());
            save.members[order] = name + ':' + compact;
        }
        std::ranges::shuffle(spaced, chance_);
        save.text = (pick(0, 3) == 0 ? "\xEF\xBB\xBF" : "") + space() + '{';
        for (std::size_t member = 0; member < spaced.size(); ++member)
            save.text += (member > 0 ? "," : "") + spaced[member];
        save.text += '}' + space();
        return save;
    }

private:
    static constexpr std::array<std::pair<std::string_view, int>, 11> kBalances{{{"1000", 1000},
                                                                                 {"-7", -7},
                                                                                 {"0", 0},
                                                                                 {"1000.0", 1000},
                                                                                 {"1e3", 1000},
                                                                                 {"-12.00E+1", -120},
                                                                                 {"\"1000\"", 0},
                                                                                 {"2147483648", 0},
                                                                                 {"1e400", 0},
                                                                                 {"true", 0},
                                                                                 {"[1000]", 0}}};
    static constexpr std::array<std::string_view, 3> kBalanceNames{R"("jumlahKoin")", R"("jumlah\u004Boin")",
                                                                   R"("\u006aumlahKoin")"};

    std::size_t pick(std::size_t lowest, std::size_t highest) {
        return std::uniform_int_distribution(lowest, highest)(chance_);
    }

    std::string space() {
        static constexpr std::array<std::string_view, 6> kSpaces{"", " ", "\t", "\n", "\r\n", "\r"};
        std::string spaces;
        for (std::size_t count = pick(0, 3); count > 0; --count)
            spaces += kSpaces[pick(0, kSpaces.size() - 1)];
        return spaces;
    }

    std::string digits(std::size_t most) {
        std::string digits;
        for (std::size_t count = pick(1, most); count > 0; --count)
            digits += static_cast<char>('0' + pick(0, 9));
        return digits;
    }

    std::string number() {
        std::string number = pick(0, 1) == 0 ? "-" : "";
        number += pick(0, 3) == 0 ? "0" : static_cast<char>('1' + pick(0, 8)) + digits(pick(0, 4) == 0 ? 400 : 3);
        if (pick(0, 2) == 0)
            number += '.' + digits(20);
        if (pick(0, 2) == 0)
            number += std::string(1, "eE"[pick(0, 1)]) + std::array{"", "+", "-"}[pick(0, 2)] + digits(4);
        return number;
    }

    /// What stands between the quotes of a string.
    std::string stringInside() {
        static constexpr std::array<std::string_view, 27> kPieces{"a",
                                                                  "Z",
                                                                  " ",
                                                                  "\xC3\xA9",
                                                                  "\xF0\x9F\x98\x80",
                                                                  R"(\")",
                                                                  R"(\\)",
                                                                  R"(\/)",
                                                                  R"(\b)",
                                                                  R"(\f)",
                                                                  R"(\n)",
                                                                  R"(\r)",
                                                                  R"(\t)",
                                                                  R"(\u0000)",
                                                                  R"(\u00e9)",
                                                                  R"(\u00E9)",
                                                                  R"(\uD83D\uDE00)",
                                                                  R"(\ud83d\ude00)",
                                                                  R"(\uDFFF)",
                                                                  R"(\uD800)",
                                                                  R"(\uD800x)",
                                                                  R"(\u005C)",
                                                                  R"(\u0022)",
                                                                  ",",
                                                                  "}",
                                                                  ":",
                                                                  R"(\u002c)"};
        std::string inside;
        for (std::size_t count = pick(0, 6); count > 0; --count)
            inside += kPieces[pick(0, kPieces.size() - 1)];
        return inside;
    }

    /// A value into `written`, with spaces, and into `compact`, without.
    void value(int depth, std::string& written, std::string& compact) {
        const auto both = [&](const std::string& text) {
            written += text;
            compact += text;
        };
        switch (pick(0, depth < 4 ? 6 : 4)) {
        case 0:
            return both("null");
        case 1:
            return both("true");
        case 2:
            return both("false");
        case 3:
            return both(number());
        case 4:
            return both('"' + stringInside() + '"');
        default: {
            const bool isObject = pick(0, 1) == 0;
            both(isObject ? "{" : "[");
            written += space();
            for (std::size_t item = 0, items = pick(0, 4); item < items; ++item) {
                if (item > 0)
                    both(",");
                written += space();
                if (isObject) {
                    both('"' + stringInside() + '"');
                    written += space();
                    both(":");
                    written += space();
                }
                value(depth + 1, written, compact);
                written += space();
            }
            both(isObject ? "}" : "]");
        }
        }
    }

    std::mt19937 chance_;
};

/// Python's own reader, which owes nothing to the store's, compares each file before with the same file after: all
/// must be alike but for the balance. It prints the names of those that are not.
constexpr std::string_view kAnotherReader = R"(
import decimal, json, pathlib, sys
for before in sorted(pathlib.Path(sys.argv[1]).glob("*.before")):
    read = lambda path: json.loads(path.read_bytes(), parse_float=decimal.Decimal)
    expected = read(before)
    expected["jumlahKoin"] = int(before.with_suffix(".balance").read_text())
    if read(before.with_suffix(".after")) != expected:
        print(before.stem)
)";

struct HandWrittenSaves : testing::Test, TestStage {
    const std::string file = engine().files().writablePath() + "progress.json";
};

TEST_F(HandWrittenSaves, AreReadAsAnotherReaderReadsThemAndWrittenBackWithAllThatTheGameDoesNotReadAsItStood) {
    // Values that the game cannot take are copied aside before they are replaced, and that is said.
    allowErrors();
    const TempFolder compared;
    SaveMaker maker(20270104);
    for (int number = 0; number < 400; ++number) {
        const auto save = maker.make();
        SCOPED_TRACE(save.text);
        replaceFile(file, save.text);
        {
            Store store(file);
            const int shown = store.getInt("jumlahKoin", 0);
            ASSERT_EQ(shown, save.shown);
            store.setInt("jumlahKoin", shown + 5);
            ASSERT_TRUE(store.finish());
        }
        ASSERT_EQ(contentOf(file), save.writtenBack(save.shown + 5));
        const auto name = compared / fmt::format("{:03}", number);
        replaceFile(name.string() + ".before", save.text);
        replaceFile(name.string() + ".after", contentOf(file));
        replaceFile(name.string() + ".balance", std::to_string(save.shown + 5));
        std::filesystem::remove(file + ".old");
    }
    replaceFile(compared / "reader.py", std::string(kAnotherReader));
    const auto differing = compared / "differing";
    ASSERT_EQ(std::system(fmt::format("'{}' '{}' '{}' > '{}'", ZELVORIN_PYTHON, (compared / "reader.py").string(),
                                      compared.path().string(), differing.string())
                              .c_str()),
              0);
    EXPECT_EQ(contentOf(differing), "");
}

} // namespace
} // namespace support
