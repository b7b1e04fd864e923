// Counting simulated games and writing the report.
#include "sim/tally.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "squares/events.h"
#include "squares/girls.h"
#include "squares/jobs.h"
#include "squares/shops.h"

namespace glimrow::sim {

// Updates the mean and the sum of squared deviations in one pass. For example, adding 2 then 4:
// the first gives mean 2 and m2 0. The second has d = 2, gives mean 3 and adds 2 × (4 − 3) = 2 to
// m2.
void Spread::Add(double x) {
    ++n_;
    const double d = x - mean_;
    mean_ += d / static_cast<double>(n_);
    m2_ += d * (x - mean_);
    if (x < min_) min_ = x;
    if (x > max_) max_ = x;
}

// This is the sample deviation, dividing by n − 1, so 2 and 4 give √2 ≈ 1.41. With fewer than two
// values it is 0.
double Spread::Sd() const {
    return n_ > 1 ? std::sqrt(m2_ / static_cast<double>(n_ - 1)) : 0.0;
}

// Values outside each array's range are not counted. Index 0 is never bumped, so a die of 0 or a
// turn of no kind leaves the counts as they are.
void Tally::Turn(const GameState& /*m*/, const TurnRecord& t) {
    ++turns;
    if (t.die >= 1 && t.die <= 6) ++die[static_cast<std::size_t>(t.die)];
    if (t.kind >= 1 && t.kind <= 4) ++squares[static_cast<std::size_t>(t.kind)];
    purchases += t.purchases;
    // Ignores 0 and anything past the end, so an unset job, event, woman or shop number is
    // dropped.
    auto bump = [](auto& counts, int n) {
        if (n >= 1 && n < static_cast<int>(counts.size())) ++counts[static_cast<std::size_t>(n)];
    };
    switch (t.kind) {
        case kJob:
            bump(offeredFirst, t.jobs[0]);
            bump(offeredSecond, t.jobs[1]);
            bump(jobsTaken, t.job);
            break;
        case kEvent:
            bump(events, t.event);
            break;
        case kPickUp:
            bump(women, t.girl);
            break;
        case kShop:
            bump(shops, t.shop);
            // The shelf counts cover only shops 1..11 and shelves 0..3. Anything else is left out
            // here, though bump above may still have counted the shop.
            if (t.shop >= 1 && t.shop <= 11 && t.shelf >= 0 && t.shelf <= 3) {
                ++shelves[static_cast<std::size_t>(t.shop)][static_cast<std::size_t>(t.shelf)];
            }
            break;
        default:
            break;
    }
}

// Each player's final values go into one Spread per measure. The order of v must match the Measure
// order used by MeasureCaption and kMeasureKeys. A tie counts as a win for each player who shared
// the award.
void Tally::Game(const GameResult& r) {
    ++games;
    const GameState& m = r.final;
    for (int k = 1; k <= m.Allno; ++k) {
        const PlayerRecord& p = m.Player[k];
        int possessions = 0;
        // Only an item whose flag is exactly 1 counts as a possession.
        for (int n = 1; n <= kItemCount; ++n) possessions += p.Item[n] == 1 ? 1 : 0;
        const std::array<double, kMeasures> v{double(p.Str),   double(p.Int),  double(p.Cool),
                                              double(p.Clear), double(p.Like), double(p.Money),
                                              double(p.Love2), double(p.Love), double(possessions)};
        for (int i = 0; i < kMeasures; ++i) finals[k][static_cast<std::size_t>(i)].Add(v[static_cast<std::size_t>(i)]);
        for (int a = 1; a <= kAwardCount; ++a) wins[k][a] += r.awards[a][k] ? 1 : 0;
    }
}

std::string_view AwardCaption(int award) {
    static constexpr std::array<std::string_view, kAwardCount + 1> kCaptions{"",
                                                                             "力持ちで賞 (体力)",
                                                                             "かしこいで賞 (知力)",
                                                                             "カッコイイで賞 (カッコよさ)",
                                                                             "きれい好きで賞 (清潔感)",
                                                                             "人気者で賞 (好感度)",
                                                                             "モテるで賞 (ナンパ成功)",
                                                                             "お金持ちで賞 (マネー)",
                                                                             "コレクターで賞 (アイテム数)",
                                                                             "Glimrow No.1 (overall)"};
    // An award outside 1..kAwardCount gets an empty caption.
    return award >= 1 && award <= kAwardCount ? kCaptions[static_cast<std::size_t>(award)] : std::string_view{};
}

std::string_view MeasureCaption(Measure m) {
    static constexpr std::array<std::string_view, kMeasures> kCaptions{"体力",
                                                                       "知力",
                                                                       "カッコよさ",
                                                                       "清潔感",
                                                                       "好感度",
                                                                       "マネー",
                                                                       "ナンパ回数 (approaches)",
                                                                       "ナンパ成功 (successes)",
                                                                       "アイテム数 (possessions)"};
    // There is no range check: m must be from 0 to kMeasures − 1.
    return kCaptions[static_cast<std::size_t>(m)];
}

namespace {

// JSON keys of the measures.
constexpr std::array<std::string_view, kMeasures> kMeasureKeys{"Str",   "Int",        "Cool",      "Clear",      "Like",
                                                               "Money", "approaches", "successes", "possessions"};

// snprintf truncates anything past 255 bytes and always ends the string with a terminator.
std::string Format(const char* fmt, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

// Returns a percentage, and 0 when the whole is 0, so an empty count never divides by zero. For
// example, 25 of 200 gives 12.5.
double Share(int64_t part, int64_t whole) {
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// This includes slot 0, which Tally never bumps.
template <std::size_t N>
int64_t Sum(const Counts<N>& c) {
    int64_t s = 0;
    for (int64_t v : c) s += v;
    return s;
}

// The shops in the order of their draws, each name once with the draws that open it.
struct ShopRow {
    // The shop's name as ShopName gives it for its draws.
    std::string_view name;
    int64_t count = 0;
    // The number of consecutive draws merged into this row.
    int draws = 0;
};
// Merges only adjacent draws that have the same name. If draws 3 and 4 name one shop, its row sums
// both counts and has draws = 2. A name that comes back after another one starts a new row.
std::vector<ShopRow> ShopRows(const Tally& t) {
    std::vector<ShopRow> rows;
    for (int16_t d = 1; d <= 11; ++d) {
        const std::string_view name = ShopName(d);
        if (rows.empty() || rows.back().name != name) rows.push_back({name, 0, 0});
        rows.back().count += t.shops[static_cast<std::size_t>(d)];
        ++rows.back().draws;
    }
    return rows;
}

std::string Json(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += Format("\\u%04x", static_cast<unsigned>(c));
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The policy names joined with commas, with no spaces.
std::string PolicyList(const RunInfo& run) {
    std::string s;
    for (std::size_t i = 0; i < run.policies.size(); ++i) s += (i ? "," : "") + run.policies[i];
    return s;
}

}  // namespace

// Writes the header and awards, then final values, squares and die faces, events, jobs, women and
// shops, in that order.
std::string TextReport(const Tally& t, const RunInfo& run) {
    std::string o;
    o += Format("glimrow-sim: %lld games, %d players, %d months, seed %llu, policies %s\n",
                static_cast<long long>(t.games), run.players, run.months, static_cast<unsigned long long>(run.seed),
                PolicyList(run).c_str());
    o += Format("%lld turns in %.2f s (%.0f turns/s)\n", static_cast<long long>(t.turns), run.seconds,
                run.seconds > 0 ? static_cast<double>(t.turns) / run.seconds : 0.0);

    o += "\nAwards: games won by each player (a tie gives the award to each)\n";
    // Each header cell is 2 + 14 characters wide, to match the 2 + 7 + 1 + 5 + 1 of a
    // count-and-percentage cell below it.
    for (int k = 1; k <= run.players; ++k) o += Format("  %14s", ("P" + std::to_string(k)).c_str());
    o += "\n";
    for (int a = 1; a <= kAwardCount; ++a) {
        for (int k = 1; k <= run.players; ++k) {
            // This is a share of all games. Because ties count for each player, an award's row can
            // add up to more than 100%.
            o += Format("  %7lld %5.1f%%", static_cast<long long>(t.wins[k][a]), Share(t.wins[k][a], t.games));
        }
        o += "  " + std::string(AwardCaption(a)) + "\n";
    }

    o += "\nFinal values: mean, standard deviation, lowest and highest\n";
    for (int i = 0; i < kMeasures; ++i) {
        o += "  " + std::string(MeasureCaption(static_cast<Measure>(i))) + "\n";
        for (int k = 1; k <= run.players; ++k) {
            const Spread& s = t.finals[k][static_cast<std::size_t>(i)];
            // With no games counted, the lowest and highest are shown as 0 rather than whatever a
            // Spread starts with.
            o += Format("    P%d  %12.1f  sd %11.1f  [%.0f .. %.0f]\n", k, s.Mean(), s.Sd(), s.Count() ? s.Min() : 0.0,
                        s.Count() ? s.Max() : 0.0);
        }
    }

    const int64_t squares = Sum(t.squares);
    o += Format("\nSquares reached: %lld\n", static_cast<long long>(squares));
    static constexpr std::array<std::string_view, 5> kKinds{"", "job", "event", "pick-up", "shop"};
    for (int k = 1; k <= 4; ++k) {
        o += Format("  %9lld %6.2f%%  ", static_cast<long long>(t.squares[k]), Share(t.squares[k], squares)) +
             std::string(kKinds[static_cast<std::size_t>(k)]) + "\n";
    }
    o += "Die faces:";
    // Each face is shown as a share of all die rolls counted.
    for (int f = 1; f <= 6; ++f) o += Format("  %d: %.2f%%", f, Share(t.die[f], Sum(t.die)));
    o += "\n";

    const int64_t events = Sum(t.events);
    o += Format("\nEvents: %lld event squares\n", static_cast<long long>(events));
    // Event numbers whose title is empty are skipped.
    for (int n = 1; n <= 20; ++n) {
        if (EventTitle(n).empty()) continue;
        o += Format("  %9lld %6.2f%%  %2d ", static_cast<long long>(t.events[n]), Share(t.events[n], events), n) +
             std::string(EventTitle(n)) + "\n";
    }

    const int64_t jobs = Sum(t.jobsTaken);
    o += Format("\nJobs: %lld job squares; offered on the first button, on the second, and taken\n",
                static_cast<long long>(jobs));
    // All twenty job numbers are listed. The percentage is the share of jobs taken, not of jobs
    // offered.
    for (int n = 1; n <= 20; ++n) {
        o += Format("  %9lld %9lld %9lld %6.2f%%  %2d ", static_cast<long long>(t.offeredFirst[n]),
                    static_cast<long long>(t.offeredSecond[n]), static_cast<long long>(t.jobsTaken[n]),
                    Share(t.jobsTaken[n], jobs), n) +
             std::string(JobCaption(n)) + "\n";
    }

    const int64_t women = Sum(t.women);
    o += Format("\nWomen met: %lld pick-up squares\n", static_cast<long long>(women));
    for (int n = 1; n <= kGirlCount; ++n) {
        o += Format("  %9lld %6.2f%%  %2d ", static_cast<long long>(t.women[n]), Share(t.women[n], women), n) +
             std::string(GirlCaption(n)) + "\n";
    }

    const int64_t shops = Sum(t.shops);
    o += Format("\nShops: %lld shop squares, %lld purchases\n", static_cast<long long>(shops),
                static_cast<long long>(t.purchases));
    // One line per merged shop row, as a share of all shop squares.
    for (const ShopRow& r : ShopRows(t)) {
        o += Format("  %9lld %6.2f%%  ", static_cast<long long>(r.count), Share(r.count, shops)) + std::string(r.name) +
             "\n";
    }
    return o;
}

// Builds the JSON by hand. The commas between items come from index checks, so the last item of
// each list has none.
std::string JsonReport(const Tally& t, const RunInfo& run) {
    std::string o = "{\n";
    o += Format("  \"games\": %lld,\n  \"players\": %d,\n  \"months\": %d,\n  \"seed\": %llu,\n",
                static_cast<long long>(t.games), run.players, run.months, static_cast<unsigned long long>(run.seed));
    o += "  \"policies\": [";
    for (std::size_t i = 0; i < run.policies.size(); ++i) o += (i ? ", " : "") + Json(run.policies[i]);
    o += "],\n";
    o += Format("  \"turns\": %lld,\n  \"seconds\": %.3f,\n  \"purchases\": %lld,\n", static_cast<long long>(t.turns),
                run.seconds, static_cast<long long>(t.purchases));

    o += "  \"awards\": [\n";
    for (int a = 1; a <= kAwardCount; ++a) {
        o += Format("    {\"award\": %d, \"caption\": ", a) + Json(AwardCaption(a)) + ", \"wins\": [";
        for (int k = 1; k <= run.players; ++k)
            o += Format(k > 1 ? ", %lld" : "%lld", static_cast<long long>(t.wins[k][a]));
        o += a < kAwardCount ? "]},\n" : "]}\n";
    }
    o += "  ],\n  \"finals\": {\n";
    for (int i = 0; i < kMeasures; ++i) {
        o += "    " + Json(kMeasureKeys[static_cast<std::size_t>(i)]) + ": [";
        for (int k = 1; k <= run.players; ++k) {
            const Spread& s = t.finals[k][static_cast<std::size_t>(i)];
            o += Format("%s{\"mean\": %.3f, \"sd\": %.3f, \"min\": %.0f, \"max\": %.0f}", k > 1 ? ", " : "", s.Mean(),
                        s.Sd(), s.Count() ? s.Min() : 0.0, s.Count() ? s.Max() : 0.0);
        }
        o += i + 1 < kMeasures ? "],\n" : "]\n";
    }
    o += "  },\n";
    // The keys follow square kinds 1..4, in the same order as kKinds in TextReport.
    o += Format("  \"squares\": {\"job\": %lld, \"event\": %lld, \"pickup\": %lld, \"shop\": %lld},\n",
                static_cast<long long>(t.squares[1]), static_cast<long long>(t.squares[2]),
                static_cast<long long>(t.squares[3]), static_cast<long long>(t.squares[4]));
    o += "  \"die\": [";
    for (int f = 1; f <= 6; ++f) o += Format(f > 1 ? ", %lld" : "%lld", static_cast<long long>(t.die[f]));
    o += "],\n  \"events\": [\n";
    // Because events with no title are skipped, the last one written cannot be known ahead of
    // time, so the comma goes before each item but the first.
    bool first = true;
    for (int n = 1; n <= 20; ++n) {
        if (EventTitle(n).empty()) continue;
        o += std::string(first ? "" : ",\n") + Format("    {\"no\": %d, \"title\": ", n) + Json(EventTitle(n)) +
             Format(", \"count\": %lld}", static_cast<long long>(t.events[n]));
        first = false;
    }
    o += "\n  ],\n  \"jobs\": [\n";
    for (int n = 1; n <= 20; ++n) {
        // "offered" adds up both buttons. The text report keeps them apart.
        o += Format("    {\"no\": %d, \"caption\": ", n) + Json(JobCaption(n)) +
             Format(", \"offered\": %lld, \"taken\": %lld}",
                    static_cast<long long>(t.offeredFirst[n] + t.offeredSecond[n]),
                    static_cast<long long>(t.jobsTaken[n])) +
             (n < 20 ? ",\n" : "\n");
    }
    o += "  ],\n  \"women\": [\n";
    for (int n = 1; n <= kGirlCount; ++n) {
        o += Format("    {\"no\": %d, \"name\": ", n) + Json(GirlName(n)) +
             Format(", \"count\": %lld}", static_cast<long long>(t.women[n])) + (n < kGirlCount ? ",\n" : "\n");
    }
    o += "  ],\n  \"shops\": [\n";
    const std::vector<ShopRow> rows = ShopRows(t);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        o += "    {\"name\": " + Json(rows[i].name) +
             Format(", \"draws\": %d, \"count\": %lld}", rows[i].draws, static_cast<long long>(rows[i].count)) +
             (i + 1 < rows.size() ? ",\n" : "\n");
    }
    o += "  ]\n}\n";
    return o;
}

}  // namespace glimrow::sim
