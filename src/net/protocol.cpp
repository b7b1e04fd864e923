// The wire form of the messages: writing them, and reading untrusted bytes back with every field checked.
#include "net/protocol.h"

#include <QAbstractSocket>
#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <algorithm>
#include <exception>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/board.h"
#include "core/ceremony.h"
#include "core/pacing.h"
#include "core/state.h"
#include "squares/items.h"

namespace glimrow::net {

namespace {

// ---- writing ----

QCborValue Str(std::string_view s) {
    // Turns the UTF-8 bytes of a game string into a CBOR text string; the size is cast because
    // QString takes its length as a qsizetype.
    return QCborValue(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
}

// Writes the whole game state as a map keyed by name, so ReadState finds each field by its key
// rather than by position. The arrays below start at index 1, the first entry of the game's
// 1-based tables.
QCborMap StateMap(const GameState& m) {
    QCborMap s;
    s[QLatin1String("allno")] = m.Allno;
    s[QLatin1String("monthno")] = m.Monthno;
    s[QLatin1String("weekno")] = m.Weekno;
    s[QLatin1String("month")] = m.NowMonth;
    s[QLatin1String("week")] = m.NowWeek;
    s[QLatin1String("chara")] = m.Chara;
    s[QLatin1String("steps")] = m.Steps;
    s[QLatin1String("kind")] = m.SquareKind;
    QCborArray open;
    // OpenDir is written from index 1, giving OpenDir.size() - 1 entries; ReadState takes exactly
    // four and refuses any other count, so a five-element table writes the four it must.
    for (std::size_t d = 1; d < m.OpenDir.size(); ++d) open.append(m.OpenDir[d]);
    s[QLatin1String("open")] = open;
    QCborArray players;
    // Players go out in seat order, 1 to kMaxPlayers, as a plain list; the reader maps list
    // position k - 1 back to player k.
    for (int k = 1; k <= kMaxPlayers; ++k) {
        const PlayerRecord& p = m.Player[static_cast<std::size_t>(k)];
        QCborMap c;
        c[QLatin1String("name")] = Str(p.Name);
        c[QLatin1String("face")] = p.Imgno;
        // Each field from ForEachStateField is written under its own name through its member
        // pointer; ReadState walks the same table by name, which keeps writer and reader in step.
        ForEachStateField([&](const auto& f) { c[QLatin1String(f.name.data(), f.name.size())] = p.*f.player; });
        c[QLatin1String("love2")] = p.Love2;
        c[QLatin1String("x")] = p.Mapx;
        c[QLatin1String("y")] = p.Mapy;
        QCborArray items;
        // Like OpenDir, possessions skip index 0; ReadState needs exactly kItemCount of them, each
        // 0 or 1.
        for (std::size_t i = 1; i < p.Item.size(); ++i) items.append(p.Item[i]);
        c[QLatin1String("items")] = items;
        c[QLatin1String("computer")] = p.Computer;
        players.append(c);
    }
    s[QLatin1String("players")] = players;
    return s;
}

QCborMap ViewMap(const View& v) {
    QCborMap m;
    // The cast picks QCborValue's 64-bit integer constructor; ReadView accepts 0 up to the largest
    // int64 here.
    m[QLatin1String("seq")] = static_cast<qint64>(v.seq);
    m[QLatin1String("state")] = StateMap(v.state);
    m[QLatin1String("phase")] = static_cast<int>(v.phase);
    m[QLatin1String("back")] = v.back;
    QCborArray options;
    // Each offered option is a two-element [set, index] list, the exact shape ReadOption demands.
    for (const play::Option& o : v.options) options.append(QCborArray{static_cast<int>(o.set), o.index});
    m[QLatin1String("options")] = options;
    return m;
}

QCborArray SeatsArray(const Seats& seats) {
    QCborArray a;
    for (int k = 1; k <= kMaxPlayers; ++k) {
        const SeatInfo& s = seats[static_cast<std::size_t>(k)];
        // Each seat is [kind, state] as plain integers; ReadSeats bounds them by the last
        // enumerators SeatKind::Remote and SeatState::Dropped.
        a.append(QCborArray{static_cast<int>(s.kind), static_cast<int>(s.state)});
    }
    return a;
}

// A step as [name, fields...]; the names are the reader's table too.
QCborArray StepArray(const Step& step) {
    // std::visit picks the lambda for the step's alternative. The first element is the name
    // ReadStep dispatches on and the rest are positional, so reordering fields in one lambda here
    // without doing the same in ReadStep makes the reader refuse or misread the step.
    return std::visit(Overloaded{
                          [](const step::ShowChara& s) {
                              return QCborArray{"chara", s.slot, s.cno, s.face};
                          },
                          [](const step::ShowCharaPicture& s) {
                              return QCborArray{"charapicture", s.slot, s.picture};
                          },
                          [](const step::ShowNpc& s) {
                              return QCborArray{"npc", s.slot, s.picture};
                          },
                          [](const step::HideChara& s) {
                              return QCborArray{"hidechara", s.slot};
                          },
                          [](const step::HideNpc& s) {
                              return QCborArray{"hidenpc", s.slot};
                          },
                          [](const step::ShowShop& s) {
                              return QCborArray{"shop", s.picture};
                          },
                          [](const step::ShowItem& s) {
                              return QCborArray{"item", s.slot, s.item};
                          },
                          [](const step::HideItem& s) {
                              return QCborArray{"hideitem", s.slot};
                          },
                          [](const step::SetItemFlag& s) {
                              return QCborArray{"flag", s.cno, s.item, s.value};
                          },
                          [](const step::CountApproach& s) {
                              return QCborArray{"approach", s.cno};
                          },
                          [](const step::PlaySound& s) {
                              return QCborArray{"sound", Str(s.name)};
                          },
                          [](const step::SetMessage& s) {
                              return QCborArray{"message", Str(s.text)};
                          },
                          [](const step::AppendMessage& s) {
                              return QCborArray{"append", Str(s.line)};
                          },
                          [](const step::SetNotice& s) {
                              // The notice kind goes out as its integer; ReadStep bounds it by
                              // Notice::Sisyutu.
                              return QCborArray{"notice", static_cast<int>(s.which), Str(s.text)};
                          },
                          [](const step::Pause& s) {
                              return QCborArray{"pause", s.ms};
                          },
                          [](const step::ApplyState& s) {
                              QCborArray delta;
                              // The delta goes out by position in ForEachStateField order, with no
                              // names, so the reader depends on that same order and on the count
                              // of kStateFields.
                              ForEachStateField([&](const auto& f) { delta.append(s.delta.*f.delta); });
                              return QCborArray{"state", s.cno, delta};
                          },
                          [](const step::ShowChoices& s) {
                              QCborArray choices;
                              for (const step::Choice& c : s.choices)
                                  choices.append(QCborArray{Str(c.caption), Str(c.tag), c.enabled});
                              // The set goes out as its integer; the reader bounds the number of
                              // choices by that set's width.
                              return QCborArray{"choices", static_cast<int>(s.set), choices, s.focus};
                          },
                          [](const step::EnableChoice& s) {
                              return QCborArray{"enable", static_cast<int>(s.set), s.index, s.enabled};
                          },
                          [](const step::HideChoices& s) {
                              return QCborArray{"hidechoices", static_cast<int>(s.set)};
                          },
                          [](const step::Continue&) { return QCborArray{"continue"}; },
                          [](const step::EndTurn&) { return QCborArray{"endturn"}; },
                          [](const step::LightStage& s) {
                              return QCborArray{"lightstage", s.pos};
                          },
                          [](const step::DarkenStages&) { return QCborArray{"darkenstages"}; },
                          [](const step::RecordWinner& s) {
                              return QCborArray{"recordwinner", s.cno};
                          },
                          [](const step::StopMusic&) { return QCborArray{"stopmusic"}; },
                          [](const step::Finish&) { return QCborArray{"finish"}; },
                      },
                      step);
}

QCborMap Typed(const char* type) {
    // Every message is a map whose "type" entry names it; ReadMessage reads that entry first and
    // dispatches on it.
    QCborMap m;
    m[QLatin1String("type")] = QLatin1String(type);
    return m;
}

QCborMap ToMap(const Message& message) {
    // One lambda per Message alternative. ReadMessage demands each key written here through Field,
    // so a key missing or renamed on one side makes the other side refuse the whole message.
    return std::visit(
        Overloaded{
            [](const Hello& h) {
                QCborMap m = Typed("hello");
                m[QLatin1String("version")] = h.version;
                return m;
            },
            [](const Join& j) {
                QCborMap m = Typed("join");
                m[QLatin1String("room")] = j.room;
                m[QLatin1String("seat")] = j.seat;
                // The secret goes out as a CBOR byte string; ReadMessage refuses any other kind,
                // and a seat of 0 must travel with no secret bytes.
                m[QLatin1String("secret")] = j.secret;
                m[QLatin1String("name")] = j.name;
                m[QLatin1String("face")] = j.face;
                return m;
            },
            [](const Act& a) {
                QCborMap m = Typed("act");
                m[QLatin1String("seq")] = static_cast<qint64>(a.seq);
                m[QLatin1String("kind")] = static_cast<int>(a.kind);
                m[QLatin1String("a")] = a.a;
                m[QLatin1String("b")] = a.b;
                return m;
            },
            [](const Welcome& w) {
                QCborMap m = Typed("welcome");
                m[QLatin1String("seat")] = w.seat;
                m[QLatin1String("secret")] = w.secret;
                m[QLatin1String("seats")] = SeatsArray(w.seats);
                m[QLatin1String("started")] = w.started;
                m[QLatin1String("view")] = ViewMap(w.view);
                m[QLatin1String("creator")] = w.creator;
                QCborArray screen;
                // Always written; the reader also accepts a welcome without it.
                for (const Step& s : w.screen) screen.append(StepArray(s));
                m[QLatin1String("screen")] = screen;
                return m;
            },
            [](const Applied& a) {
                QCborMap m = Typed("applied");
                m[QLatin1String("seat")] = a.seat;
                // The action is a compact [kind, a, b] list rather than a map; the reader demands
                // exactly three elements.
                m[QLatin1String("action")] = QCborArray{static_cast<int>(a.action.kind), a.action.a, a.action.b};
                QCborArray steps;
                for (const Step& s : a.steps) steps.append(StepArray(s));
                m[QLatin1String("steps")] = steps;
                m[QLatin1String("view")] = ViewMap(a.view);
                return m;
            },
            [](const SeatNews& n) {
                QCborMap m = Typed("seats");
                m[QLatin1String("seats")] = SeatsArray(n.seats);
                m[QLatin1String("started")] = n.started;
                QCborArray names, faces;
                // Names and faces are separate lists matched by position; the reader refuses them
                // when their lengths differ.
                for (const QString& name : n.names) names.append(name);
                for (int f : n.faces) faces.append(f);
                m[QLatin1String("names")] = names;
                m[QLatin1String("faces")] = faces;
                return m;
            },
            [](const Error& e) {
                QCborMap m = Typed("error");
                m[QLatin1String("code")] = e.code;
                m[QLatin1String("reason")] = e.reason;
                return m;
            },
            [](const Create& c) {
                QCborMap m = Typed("create");
                m[QLatin1String("seat")] = c.seat;
                QCborArray seats, names, faces;
                // Seats, names and faces are parallel lists; the reader requires the same length
                // for all three, between 2 and kMaxPlayers.
                for (SeatKind k : c.seats) seats.append(static_cast<int>(k));
                for (const QString& n : c.names) names.append(n);
                for (int f : c.faces) faces.append(f);
                m[QLatin1String("seats")] = seats;
                m[QLatin1String("names")] = names;
                m[QLatin1String("faces")] = faces;
                m[QLatin1String("months")] = c.months;
                m[QLatin1String("speed")] = c.speed;
                return m;
            },
            [](const Created& c) {
                QCborMap m = Typed("created");
                m[QLatin1String("room")] = c.room;
                return m;
            },
            [](const Begin&) { return Typed("begin"); },
            [](const HandOver& h) {
                QCborMap m = Typed("handover");
                m[QLatin1String("seat")] = h.seat;
                return m;
            },
        },
        message);
}

// ---- reading ----

// Thrown inside the reader only; Read turns it into the refusal.
struct Malformed {
    // The refusal's text, handed back as the reason from Read.
    std::string why;
};

[[noreturn]] void Fail(std::string why) {
    // Throwing lets a check deep inside nested reads abandon the whole message at once. Only Read
    // catches Malformed, so every reading helper must run beneath it.
    throw Malformed{std::move(why)};
}

// The int16 and int32 limits widened to 64 bits, so they compare directly with the qint64 that
// CheckInt reads.
constexpr int64_t kI16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t kI16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();

int64_t CheckInt(const QCborValue& v, int64_t lo, int64_t hi, const std::string& what) {
    // Floats, text and every other CBOR kind fail here; a float 3.0 is refused even though its
    // value is whole.
    if (!v.isInteger()) Fail(what + " is not a whole number");
    const qint64 x = v.toInteger();
    // Bounds are inclusive: with lo -32768 and hi 32767, a value of 40000 fails, which keeps the
    // callers' static_cast to int16_t from wrapping.
    if (x < lo || x > hi) Fail(what + " is out of range");
    return x;
}

QCborValue Field(const QCborMap& m, const char* key) {
    const QCborValue v = m.value(QLatin1String(key));
    // A key that is absent comes back undefined and fails here; a key that is present but null
    // passes and is left for the typed check that follows.
    if (v.isUndefined()) Fail(std::string("no field ") + key);
    return v;
}

int64_t Int(const QCborMap& m, const char* key, int64_t lo, int64_t hi) {
    // The key doubles as the field's name in the failure text.
    return CheckInt(Field(m, key), lo, hi, key);
}

bool Bool(const QCborValue& v, const std::string& what) {
    // Only CBOR true or false pass; the integers 0 and 1 are refused.
    if (!v.isBool()) Fail(what + " is not true or false");
    return v.toBool();
}

QString Text(const QCborValue& v, qsizetype maxBytes, const std::string& what) {
    if (!v.isString()) Fail(what + " is not a text");
    const QString s = v.toString();
    // The bound counts UTF-8 bytes, not characters: with maxBytes 32, eleven three-byte characters
    // (33 bytes) fail.
    if (s.toUtf8().size() > maxBytes) Fail(what + " is too long");
    return s;
}

QCborMap Map(const QCborValue& v, const std::string& what) {
    if (!v.isMap()) Fail(what + " is not a map");
    return v.toMap();
}

QCborArray Array(const QCborValue& v, const std::string& what, qsizetype minSize, qsizetype maxSize) {
    if (!v.isArray()) Fail(what + " is not a list");
    const QCborArray a = v.toArray();
    // Both ends are inclusive; a minSize equal to maxSize demands an exact length.
    if (a.size() < minSize || a.size() > maxSize) Fail(what + " has the wrong length");
    return a;
}

// A composed text of a step, owned by it.
glimrow::Text StepText(const QCborValue& v, const std::string& what) {
    // Bounded by kMaxTextBytes before it becomes the std::string the step holds.
    return glimrow::Text(Text(v, kMaxTextBytes, what).toStdString());
}

GameState ReadState(const QCborMap& s) {
    GameState m;
    // Allno is read first because Chara's range below depends on it; it must lie from 2 to
    // kMaxPlayers.
    m.Allno = static_cast<int16_t>(Int(s, "allno", 2, kMaxPlayers));
    m.Monthno = static_cast<int16_t>(Int(s, "monthno", 1, 99));
    m.Weekno = static_cast<int16_t>(Int(s, "weekno", kI16Min, kI16Max));
    // The bound depends on Monthno, read above: monthno 12 allows month 1 to 13.
    m.NowMonth = static_cast<int16_t>(Int(s, "month", 1, m.Monthno + 1));
    m.NowWeek = static_cast<int16_t>(Int(s, "week", 1, 4));
    // Chara must name one of the Allno players; with allno 3 it may be 1 to 3.
    m.Chara = static_cast<int16_t>(Int(s, "chara", 1, m.Allno));
    m.Steps = static_cast<int16_t>(Int(s, "steps", 0, 6));
    m.SquareKind = static_cast<int16_t>(Int(s, "kind", kI16Min, kI16Max));
    const QCborArray open = Array(Field(s, "open"), "open", 4, 4);
    // The four entries at list positions 0 to 3 land in OpenDir[1] to OpenDir[4], each 0 or 1.
    for (qsizetype d = 0; d < 4; ++d) {
        m.OpenDir[static_cast<std::size_t>(d + 1)] = static_cast<int16_t>(CheckInt(open[d], 0, 1, "open"));
    }
    const QCborArray players = Array(Field(s, "players"), "players", kMaxPlayers, kMaxPlayers);
    for (int k = 1; k <= kMaxPlayers; ++k) {
        // List position k - 1 holds player k, the order StateMap wrote.
        const QCborMap c = Map(players[k - 1], "a player");
        PlayerRecord& p = m.Player[static_cast<std::size_t>(k)];
        // Four bytes per allowed character is UTF-8's widest, so the byte bound stops overlong
        // text before it is counted; the QString length, in UTF-16 units, is then checked against
        // kNameMaxLength itself.
        const QString name = Text(Field(c, "name"), 4 * kNameMaxLength, "a name");
        if (static_cast<std::size_t>(name.size()) > kNameMaxLength) Fail("a name is too long");
        p.Name = name.toStdString();
        p.Imgno = static_cast<int16_t>(Int(c, "face", 0, 4));
        // Fields are found by name through the shared table; int32_t fields take the 32-bit range
        // and all others the 16-bit range, so the cast back to T cannot wrap.
        ForEachStateField([&](const auto& f) {
            using T = std::remove_cvref_t<decltype(p.*f.player)>;
            const std::string key(f.name);
            const bool money = std::is_same_v<T, int32_t>;
            p.*f.player = static_cast<T>(
                CheckInt(Field(c, key.c_str()), money ? kI32Min : kI16Min, money ? kI32Max : kI16Max, key));
        });
        p.Love2 = static_cast<int16_t>(Int(c, "love2", kI16Min, kI16Max));
        p.Mapx = static_cast<int16_t>(Int(c, "x", kI16Min, kI16Max));
        p.Mapy = static_cast<int16_t>(Int(c, "y", kI16Min, kI16Max));
        const QCborArray items = Array(Field(c, "items"), "items", kItemCount, kItemCount);
        // kItemCount entries fill Item[1] to Item[kItemCount], each 0 or 1.
        for (qsizetype i = 0; i < kItemCount; ++i) {
            p.Item[static_cast<std::size_t>(i + 1)] = static_cast<int16_t>(CheckInt(items[i], 0, 1, "a possession"));
        }
        p.Computer = Bool(Field(c, "computer"), "computer");
    }
    return m;
}

void ReadOption(const QCborValue& v, std::vector<play::Option>& out) {
    const QCborArray o = Array(v, "an option", 2, 2);
    // The set is checked first because its own width bounds the index: a set whose Count is 3
    // allows index 0 to 2.
    const auto set = static_cast<ButtonSet>(CheckInt(o[0], 0, play::Panel::kSets - 1, "an option's set"));
    const int index = static_cast<int>(CheckInt(o[1], 0, play::Panel::Count(set) - 1, "an option's index"));
    out.push_back({set, index});
}

View ReadView(const QCborMap& m) {
    View v;
    // Any non-negative 64-bit sequence number.
    v.seq = Int(m, "seq", 0, std::numeric_limits<int64_t>::max());
    v.state = ReadState(Map(Field(m, "state"), "state"));
    // Bounded by the last enumerator Ended, so the cast only sees integers from 0 up to Ended's
    // value.
    v.phase = static_cast<play::Phase>(Int(m, "phase", 0, static_cast<int>(play::Phase::Ended)));
    v.back = static_cast<int>(Int(m, "back", -1, kLeft));
    const QCborArray options =
        Array(Field(m, "options"), "options", 0, static_cast<qsizetype>(play::Panel::kSets) * play::Panel::kMaxWidgets);
    for (const QCborValue& o : options) ReadOption(o, v.options);
    return v;
}

Seats ReadSeats(const QCborValue& v) {
    const QCborArray a = Array(v, "seats", kMaxPlayers, kMaxPlayers);
    // Value-initialised, so index 0, which the loop never fills, holds zeros.
    Seats seats{};
    for (int k = 1; k <= kMaxPlayers; ++k) {
        const QCborArray s = Array(a[k - 1], "a seat", 2, 2);
        // Kind and state are both range-checked against their last enumerators before the casts.
        seats[static_cast<std::size_t>(k)] = {
            static_cast<SeatKind>(CheckInt(s[0], 0, static_cast<int>(SeatKind::Remote), "a seat's kind")),
            static_cast<SeatState>(CheckInt(s[1], 0, static_cast<int>(SeatState::Dropped), "a seat's state"))};
    }
    return seats;
}

ButtonSet ReadSet(const QCborValue& v) {
    // Used by every choice step; a set outside 0 to kSets - 1 fails.
    return static_cast<ButtonSet>(CheckInt(v, 0, play::Panel::kSets - 1, "a button set"));
}

// The ranges are the window's: its portrait slots, people, shelf, pictures and players.
Step ReadStep(const QCborValue& v) {
    // The outer length is a first guard only; need then demands the exact field count for each
    // name.
    const QCborArray a = Array(v, "a step", 1, 5);
    // A name longer than 32 bytes fails before any comparison.
    const QString name = Text(a[0], 32, "a step's name");
    // need(n) demands the name plus exactly n fields: a "pause" with two fields fails even though
    // its list is within 1 to 5.
    const auto need = [&](qsizetype n) {
        if (a.size() != n + 1) Fail("step " + name.toStdString() + " has the wrong length");
    };
    const auto num = [&](qsizetype i, int64_t lo, int64_t hi) {
        // Every numeric field goes through the same inclusive check; since each bound passed in is
        // an int, narrowing to int keeps the value.
        return static_cast<int>(CheckInt(a[i], lo, hi, "a field of step " + name.toStdString()));
    };
    // A character number must be a player, 1 to kMaxPlayers.
    const auto cno = [&](qsizetype i) { return static_cast<int16_t>(num(i, 1, kMaxPlayers)); };
    constexpr int kPictures = 999;
    // Names are compared exactly and case-sensitively, one branch per name StepArray writes; each
    // branch builds its step only after need has checked the length.
    if (name == QLatin1String("chara")) {
        need(3);
        // A chara step takes a slot from 0 to 4, a player, and a value from 0 to 2.
        return step::ShowChara{num(1, 0, 4), cno(2), num(3, 0, 2)};
    }
    if (name == QLatin1String("charapicture")) {
        need(2);
        return step::ShowCharaPicture{num(1, 0, 4), num(2, 0, kPictures)};
    }
    if (name == QLatin1String("npc")) {
        need(2);
        return step::ShowNpc{num(1, 0, 3), num(2, 0, kPictures)};
    }
    if (name == QLatin1String("hidechara")) {
        need(1);
        return step::HideChara{num(1, 0, 4)};
    }
    if (name == QLatin1String("hidenpc")) {
        need(1);
        return step::HideNpc{num(1, 0, 3)};
    }
    if (name == QLatin1String("shop")) {
        need(1);
        return step::ShowShop{num(1, 0, kPictures)};
    }
    if (name == QLatin1String("item")) {
        need(2);
        // Item numbers start at 1 here and go up to kGoodsCount.
        return step::ShowItem{num(1, 0, 4), num(2, 1, kGoodsCount)};
    }
    if (name == QLatin1String("hideitem")) {
        need(1);
        return step::HideItem{num(1, 0, 4)};
    }
    if (name == QLatin1String("flag")) {
        need(3);
        // The flag value is 0 or 1, the same range ReadState allows for a possession.
        return step::SetItemFlag{cno(1), num(2, 1, kItemCount), static_cast<int16_t>(num(3, 0, 1))};
    }
    if (name == QLatin1String("approach")) {
        need(1);
        return step::CountApproach{cno(1)};
    }
    if (name == QLatin1String("sound")) {
        need(1);
        // Sound names go through the same byte bound as message texts.
        return step::PlaySound{StepText(a[1], "a sound")};
    }
    if (name == QLatin1String("message")) {
        need(1);
        return step::SetMessage{StepText(a[1], "a message")};
    }
    if (name == QLatin1String("append")) {
        need(1);
        return step::AppendMessage{StepText(a[1], "a message")};
    }
    if (name == QLatin1String("notice")) {
        need(2);
        // The notice kind is bounded by its last enumerator, Sisyutu.
        return step::SetNotice{static_cast<Notice>(num(1, 0, static_cast<int>(Notice::Sisyutu))),
                               StepText(a[2], "a notice")};
    }
    if (name == QLatin1String("pause")) {
        need(1);
        // A pause longer than 60,000 ms is refused.
        return step::Pause{num(1, 0, 60'000)};
    }
    if (name == QLatin1String("state")) {
        need(2);
        // One value per value SetState changes, in its order.
        constexpr auto kFields = static_cast<qsizetype>(std::tuple_size_v<decltype(kStateFields)>);
        // The count comes from kStateFields, so a list with one value too many or too few fails.
        const QCborArray delta = Array(a[2], "a change of state", kFields, kFields);
        step::ApplyState s{cno(1), {}};
        qsizetype i = 0;
        // i walks the list in ForEachStateField order, the order StepArray wrote; each value gets
        // its own type's range, as in ReadState.
        ForEachStateField([&](const auto& f) {
            using T = std::remove_cvref_t<decltype(s.delta.*f.delta)>;
            const bool money = std::is_same_v<T, int32_t>;
            s.delta.*f.delta =
                static_cast<T>(CheckInt(delta[i++], money ? kI32Min : kI16Min, money ? kI32Max : kI16Max, "a change"));
        });
        return s;
    }
    if (name == QLatin1String("choices")) {
        need(3);
        step::ShowChoices s;
        s.set = ReadSet(a[1]);
        // There can be no more choices than the chosen set has widgets, which is why the set is
        // read first.
        const QCborArray choices = Array(a[2], "choices", 0, play::Panel::Count(s.set));
        for (const QCborValue& c : choices) {
            const QCborArray x = Array(c, "a choice", 3, 3);
            s.choices.push_back(
                step::Choice{StepText(x[0], "a caption"), StepText(x[1], "a tag"), Bool(x[2], "enabled")});
        }
        s.focus = num(3, -1, play::Panel::kMaxWidgets - 1);  // -1 leaves the focus where it is
        return s;
    }
    if (name == QLatin1String("enable")) {
        need(3);
        const ButtonSet set = ReadSet(a[1]);
        // The index is bounded by the set read just before it.
        return step::EnableChoice{set, num(2, 0, play::Panel::Count(set) - 1), Bool(a[3], "enabled")};
    }
    if (name == QLatin1String("hidechoices")) {
        need(1);
        return step::HideChoices{ReadSet(a[1])};
    }
    if (name == QLatin1String("continue")) {
        need(0);
        return step::Continue{};
    }
    if (name == QLatin1String("endturn")) {
        need(0);
        return step::EndTurn{};
    }
    // The ceremony's: a stage position as the ending window has them, a winner who is a player.
    if (name == QLatin1String("lightstage")) {
        need(1);
        // The stage position runs from 0 to kPositions - 1.
        return step::LightStage{num(1, 0, ceremony::kPositions - 1)};
    }
    if (name == QLatin1String("darkenstages")) {
        need(0);
        return step::DarkenStages{};
    }
    if (name == QLatin1String("recordwinner")) {
        need(1);
        return step::RecordWinner{cno(1)};
    }
    if (name == QLatin1String("stopmusic")) {
        need(0);
        return step::StopMusic{};
    }
    if (name == QLatin1String("finish")) {
        need(0);
        return step::Finish{};
    }
    // Fail never returns, so no return statement follows it.
    Fail("no step is called " + name.toStdString());
}

Message ReadMessage(const QCborMap& m) {
    // The type is bounded to 32 bytes before it is compared or quoted in a failure.
    const QString type = Text(Field(m, "type"), 32, "type");
    if (type == QLatin1String("hello")) {
        // Any version reads, so that a mismatch can be answered naming both.
        return Hello{static_cast<int>(Int(m, "version", 0, std::numeric_limits<int32_t>::max()))};
    }
    if (type == QLatin1String("join")) {
        Join j;
        j.room = Text(Field(m, "room"), 64, "room");
        // Seat 0 is allowed here, and the check below ties it to an empty secret.
        j.seat = static_cast<int>(Int(m, "seat", 0, kMaxPlayers));
        const QCborValue secret = Field(m, "secret");
        if (!secret.isByteArray()) Fail("secret is not bytes");
        j.secret = secret.toByteArray();
        if (j.secret.size() > kSecretBytes) Fail("secret is too long");
        // Seat and secret go together: seat 0 with any secret bytes fails, and seat 3 with none
        // fails as well.
        if ((j.seat == 0) != j.secret.isEmpty()) Fail("a seat goes with its secret");
        j.name = Text(Field(m, "name"), 4 * kNameMaxLength, "name");
        if (static_cast<std::size_t>(j.name.size()) > kNameMaxLength) Fail("name is too long");
        j.face = static_cast<int>(Int(m, "face", 0, 4));
        return j;
    }
    if (type == QLatin1String("act")) {
        Act a;
        a.seq = Int(m, "seq", 0, std::numeric_limits<int64_t>::max());
        // kind runs from 0 to the Press enumerator; a and b must each fit in 16 bits.
        a.kind = static_cast<Act::Kind>(Int(m, "kind", 0, Act::Press));
        a.a = static_cast<int>(Int(m, "a", kI16Min, kI16Max));
        a.b = static_cast<int>(Int(m, "b", kI16Min, kI16Max));
        return a;
    }
    if (type == QLatin1String("welcome")) {
        Welcome w;
        w.seat = static_cast<int>(Int(m, "seat", 1, kMaxPlayers));
        const QCborValue secret = Field(m, "secret");
        // Unlike in a join, a welcome's secret must be exactly kSecretBytes long.
        if (!secret.isByteArray() || secret.toByteArray().size() != kSecretBytes) Fail("secret is not a secret");
        w.secret = secret.toByteArray();
        w.seats = ReadSeats(Field(m, "seats"));
        w.started = Bool(Field(m, "started"), "started");
        w.view = ReadView(Map(Field(m, "view"), "view"));
        // The creator may be 0 as well as a seat number.
        w.creator = static_cast<int>(Int(m, "creator", 0, kMaxPlayers));
        // Hosts before it sent none.
        if (const QCborValue screen = m.value(QLatin1String("screen")); !screen.isUndefined()) {
            // At most kMaxSteps steps are read.
            const QCborArray steps = Array(screen, "screen", 0, static_cast<qsizetype>(kMaxSteps));
            w.screen.reserve(static_cast<std::size_t>(steps.size()));
            for (const QCborValue& s : steps) w.screen.push_back(ReadStep(s));
        }
        return w;
    }
    if (type == QLatin1String("applied")) {
        Applied a;
        // Seat 0 is allowed here as well.
        a.seat = static_cast<int>(Int(m, "seat", 0, kMaxPlayers));
        const QCborArray action = Array(Field(m, "action"), "action", 3, 3);
        // The action kind runs from 0 to play::Action::Load; a and b are checked for 16 bits
        // before narrowing to int16_t.
        a.action.kind = static_cast<play::Action::Kind>(CheckInt(action[0], 0, play::Action::Load, "action"));
        a.action.a = static_cast<int16_t>(CheckInt(action[1], kI16Min, kI16Max, "action"));
        a.action.b = static_cast<int16_t>(CheckInt(action[2], kI16Min, kI16Max, "action"));
        const QCborArray steps = Array(Field(m, "steps"), "steps", 0, static_cast<qsizetype>(kMaxSteps));
        a.steps.reserve(static_cast<std::size_t>(steps.size()));
        // Steps are read in order, so the first bad one refuses the whole message.
        for (const QCborValue& s : steps) a.steps.push_back(ReadStep(s));
        a.view = ReadView(Map(Field(m, "view"), "view"));
        return a;
    }
    if (type == QLatin1String("seats")) {
        SeatNews n{ReadSeats(Field(m, "seats")), Bool(Field(m, "started"), "started"), {}, {}};
        const QCborArray names = Array(Field(m, "names"), "names", 0, kMaxPlayers);
        // Faces must match names one to one; there are at most kMaxPlayers of each.
        const QCborArray faces = Array(Field(m, "faces"), "faces", names.size(), names.size());
        for (qsizetype k = 0; k < names.size(); ++k) {
            // As a player's in a view: the game's own limits.
            const QString name = Text(names[k], 4 * kNameMaxLength, "a name");
            if (static_cast<std::size_t>(name.size()) > kNameMaxLength) Fail("a name is too long");
            n.names.push_back(name);
            n.faces.push_back(static_cast<int>(CheckInt(faces[k], 0, 4, "a face")));
        }
        return n;
    }
    if (type == QLatin1String("error")) {
        return Error{Text(Field(m, "code"), 32, "code"), Text(Field(m, "reason"), 1024, "reason")};
    }
    if (type == QLatin1String("create")) {
        Create c;
        // A room needs 2 to kMaxPlayers seats, and names and faces must come in the same number.
        const QCborArray seats = Array(Field(m, "seats"), "seats", 2, kMaxPlayers);
        const QCborArray names = Array(Field(m, "names"), "names", seats.size(), seats.size());
        const QCborArray faces = Array(Field(m, "faces"), "faces", seats.size(), seats.size());
        for (qsizetype k = 0; k < seats.size(); ++k) {
            // A room on a server has nobody at the host's computer.
            const auto kind = static_cast<SeatKind>(
                CheckInt(seats[k], static_cast<int>(SeatKind::Computer), static_cast<int>(SeatKind::Remote), "a seat"));
            c.seats.push_back(kind);
            const QString name = Text(names[k], 4 * kNameMaxLength, "a name");
            // Here, unlike in the other name checks, an empty name is refused too.
            if (name.isEmpty() || static_cast<std::size_t>(name.size()) > kNameMaxLength)
                Fail("a name is empty or too long");
            c.names.push_back(name);
            // Faces run from 1 to 4 here and each must differ from the ones before, so no more
            // than four seats get past this loop: a fifth seat always repeats a face.
            const int face = static_cast<int>(CheckInt(faces[k], 1, 4, "a face"));
            // Every player keeps a face of their own, as in a game set up at one computer.
            if (std::find(c.faces.begin(), c.faces.end(), face) != c.faces.end()) Fail("two seats have the same face");
            c.faces.push_back(face);
        }
        // Read after the loop because its bound is the number of seats: with three seats, 1 to 3.
        c.seat = static_cast<int>(Int(m, "seat", 1, seats.size()));
        // The list counts from 0 while seats count from 1, hence c.seat - 1.
        if (c.seats[static_cast<std::size_t>(c.seat - 1)] != SeatKind::Remote)
            Fail("the creator's seat is not a person's");
        c.months = static_cast<int>(Int(m, "months", 1, 99));
        c.speed = static_cast<int>(Int(m, "speed", 0, kGameSpeedCount - 1));
        return c;
    }
    if (type == QLatin1String("created")) {
        Created c{Text(Field(m, "room"), 64, "room")};
        // The room must pass the same code check that links use.
        if (!LooksLikeRoomCode(c.room)) Fail("room is not a room code");
        return c;
    }
    if (type == QLatin1String("begin")) return Begin{};
    if (type == QLatin1String("handover")) return HandOver{static_cast<int>(Int(m, "seat", 1, kMaxPlayers))};
    Fail("no message is called " + type.left(32).toStdString());
}

}  // namespace

QByteArray Write(const Message& m) {
    // Wraps the message map and encodes it whole as CBOR bytes.
    return QCborValue(ToMap(m)).toCbor();
}

ReadResult Read(const QByteArray& bytes) {
    // Size limits come before any parsing, so a buffer that is too large or empty is refused
    // without being decoded. Every refusal pairs a default Hello with its reason, so callers tell
    // a refusal from a message by the reason.
    if (bytes.size() > kMaxMessageBytes) return {Hello{}, "the message is too large"};
    if (bytes.isEmpty()) return {Hello{}, "the message is empty"};
    try {
        QCborStreamReader reader(bytes);
        // fromCbor reads one item from the stream and stops; the offset check below catches
        // anything left after it.
        const QCborValue v = QCborValue::fromCbor(reader);
        if (reader.lastError() != QCborError::NoError) {
            return {Hello{}, "the message is not CBOR: " + reader.lastError().toString().toStdString()};
        }
        // A buffer holding one valid item followed by extra bytes is refused here rather than
        // half-read.
        if (reader.currentOffset() != bytes.size()) return {Hello{}, "the message has bytes after its end"};
        // The top-level item must be a map; ReadMessage throws Malformed on the first bad field.
        return {ReadMessage(Map(v, "the message")), {}};
    } catch (const Malformed& e) {
        return {Hello{}, e.why};
    } catch (const std::exception& e) {
        // Other exceptions raised while decoding also end as a refusal instead of escaping Read.
        return {Hello{}, std::string("the message could not be read: ") + e.what()};
    }
}

QString Invitation::Link() const {
    QUrl u;
    // The glimrows scheme marks a TLS server, glimrow a plain one.
    u.setScheme(secure ? QStringLiteral("glimrows") : QStringLiteral("glimrow"));
    u.setHost(host);
    // The port is left out only for a secure link on kSecurePort; a plain link always names its
    // port, which ReadInvitation requires.
    if (!secure || port != kSecurePort) u.setPort(port);
    // The room code is the whole path.
    u.setPath(QLatin1Char('/') + code);
    return u.toString(QUrl::FullyEncoded);
}

QUrl Invitation::Address() const {
    QUrl u;
    // The connect address always carries its port, even the default one, and has a path only when
    // there is a room code.
    u.setScheme(secure ? QStringLiteral("wss") : QStringLiteral("ws"));
    u.setHost(host);
    u.setPort(port);
    if (!code.isEmpty()) u.setPath(QLatin1Char('/') + code);
    return u;
}

std::optional<QString> RoomCodeInPath(const QString& path) {
    // Only a slash followed by exactly a room code yields the code; the check is case-sensitive,
    // so ReadServer uppercases the path before calling it.
    if (!path.startsWith(QLatin1Char('/'))) return std::nullopt;
    const QString code = path.mid(1);
    if (!LooksLikeRoomCode(code)) return std::nullopt;
    return code;
}

bool LooksLikeRoomCode(const QString& code) {
    // Built once, on the first call, from kRoomCodeAlphabet.
    static const QString alphabet = QString::fromLatin1(kRoomCodeAlphabet);
    // Both the exact length and every character's membership in the alphabet must hold; an empty
    // string fails the length.
    return code.size() == kRoomCodeLength &&
           std::all_of(code.begin(), code.end(), [](QChar c) { return alphabet.contains(c); });
}

namespace {

// HOST[:PORT][/PATH] under one of the schemes; the link's own rules (no user, query or fragment).
std::optional<std::pair<Invitation, QString>> ReadAddress(const QString& text, bool schemeOptional) {
    // Surrounding spaces are dropped; text over 300 characters is refused before parsing.
    QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 300) return std::nullopt;
    // A bare host or host:port is given the plain scheme, so QUrl parses it as an authority rather
    // than as a path.
    if (schemeOptional && !t.contains(QLatin1String("://"))) t.prepend(QLatin1String("glimrow://"));
    const QUrl u(t, QUrl::StrictMode);
    // Lowercased, so schemes match in any case.
    const QString scheme = u.scheme().toLower();
    Invitation at;
    if (scheme == QLatin1String("glimrows") || scheme == QLatin1String("wss")) {
        at.secure = true;
    } else if (scheme != QLatin1String("glimrow") && scheme != QLatin1String("ws")) {
        return std::nullopt;
    }
    // Text that fails strict parsing, an empty host, and any user info, query or fragment are all
    // refused.
    if (!u.isValid() || u.host().isEmpty() || !u.userInfo().isEmpty() || u.hasQuery() || u.hasFragment()) {
        return std::nullopt;
    }
    // With no port in the text, the secure default is kSecurePort and the plain one kServerPort.
    const int port = u.port(at.secure ? kSecurePort : kServerPort);
    // Port 0 is refused.
    if (port < 1 || port > 65535) return std::nullopt;
    at.host = u.host();
    at.port = static_cast<quint16>(port);
    // The path is returned beside the invitation for the caller to judge; the invitation's code is
    // left unset.
    return std::pair{at, u.path()};
}

}  // namespace

std::optional<Invitation> ReadInvitation(const QString& link) {
    // Only the two link schemes count here; ws and wss addresses are not invitations.
    const QString text = link.trimmed();
    // A link names its port, but for TLS's own.
    if (!text.startsWith(QLatin1String("glimrow://"), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("glimrows://"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    std::optional<std::pair<Invitation, QString>> read = ReadAddress(text, false);
    // A plain link with no port of its own fails: QUrl then reports -1, and the default that
    // ReadAddress filled in does not count.
    if (!read || (!read->first.secure && QUrl(text).port() < 1)) return std::nullopt;
    auto& [at, path] = *read;
    if (!path.startsWith(QLatin1Char('/'))) return std::nullopt;
    // Uppercased before the check, so a link typed in lower case still reads.
    at.code = path.mid(1).toUpper();
    if (!LooksLikeRoomCode(at.code)) return std::nullopt;
    return at;
}

std::optional<Invitation> ReadServer(const QString& text) {
    // Here, unlike in an invitation, the scheme may be left out.
    std::optional<std::pair<Invitation, QString>> read = ReadAddress(text, true);
    if (!read) return std::nullopt;
    const QString& path = read->second;
    // A path may only be a room's (a link pasted whole): a server has no other.
    if (!path.isEmpty() && path != QLatin1String("/") && !RoomCodeInPath(path.toUpper())) return std::nullopt;
    // A room code in the path is checked but not kept: the returned invitation has only its
    // security, host and port.
    return read->first;
}

void SendAtOnce(QObject* webSocket) {
    // The WebSocket keeps its TCP socket as a child and offers no option of its own for it.
    for (QAbstractSocket* s : webSocket->findChildren<QAbstractSocket*>()) {
        // LowDelayOption sets TCP_NODELAY, so small messages go out without waiting to be
        // coalesced; it is applied to every TCP socket found among the WebSocket's children.
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }
}

QString VersionMismatch(int ours, int theirs) {
    // With ours 3 and theirs 2 this reads "protocol version 3 here, 2 there".
    return QStringLiteral("protocol version %1 here, %2 there").arg(ours).arg(theirs);
}

}  // namespace glimrow::net
