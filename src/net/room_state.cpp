// A room kept over a server's restart: the game's record (replayed on the way back, so the match stands
// exactly where it stood, its random source too), the seats and the digests of their secrets. The bytes
// come back from a file and are read as untrusted: every field's kind and range is checked, and the
// replayed game must end in the state that was saved.
#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <algorithm>
#include <exception>
#include <limits>
#include <sstream>

#include "net/room.h"
#include "play/record.h"

namespace glimrow::net {

namespace {

constexpr int kSaveVersion = 1;
// Beyond any idle period a server keeps a room for.
constexpr qint64 kMaxIdleMs = qint64{366} * 24 * 3600 * 1000;

QLatin1String Key(const char* k) {
    return QLatin1String(k);
}

// The game as its record tells it: the face a spinning die shows is drawn but kept in no record until
// the die stops, so it is left out.
std::string RecordedState(GameState m, const std::optional<play::Match>& match) {
    if (match && match->phase() == play::Phase::Die) m.Steps = 0;
    return play::StateText(m);
}

}  // namespace

QByteArray Room::Save(qint64 idleMs) const {
    QCborMap m;
    m[Key("version")] = kSaveVersion;
    m[Key("code")] = code_;
    m[Key("creator")] = setup_.creator;
    m[Key("speed")] = static_cast<int>(setup_.speed);
    QCborArray seats, digests;
    const std::array<QByteArray, kMaxPlayers + 1> kept = this->digests();
    for (int k = 1; k <= kMaxPlayers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        seats.append(static_cast<int>(seats_[i].kind));
        digests.append(kept[i]);
    }
    m[Key("seats")] = seats;
    m[Key("digests")] = digests;
    play::Record record;
    if (match_) {
        record = match_->record();
    } else {
        record.seed = setup_.seed;
        record.start = game_;
    }
    m[Key("record")] = QString::fromStdString(play::RecordText(record));
    m[Key("state")] = QString::fromStdString(RecordedState(game_, match_));
    m[Key("started")] = started();
    m[Key("seq")] = static_cast<qint64>(seq_);
    m[Key("pause")] = pauseMs_;
    m[Key("idle")] = std::clamp<qint64>(idleMs, 0, kMaxIdleMs);
    return QCborValue(m).toCbor();
}

std::unique_ptr<Room> Room::Restore(const QByteArray& bytes, const RoomSetup& base, QString& why, QObject* parent,
                                    qint64* idleMs) {
    const auto fail = [&why](const QString& w) {
        why = w;
        return std::unique_ptr<Room>();
    };
    QCborParserError error;
    const QCborValue v = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError || !v.isMap()) return fail(QStringLiteral("not a kept room"));
    const QCborMap m = v.toMap();
    const auto integer = [&m](const char* key, qint64 lo, qint64 hi, qint64& out) {
        const QCborValue x = m.value(Key(key));
        if (!x.isInteger() || x.toInteger() < lo || x.toInteger() > hi) return false;
        out = x.toInteger();
        return true;
    };
    qint64 version = 0, creator = 0, speed = 0, seq = 0, pause = 0, idle = 0;
    if (!integer("version", kSaveVersion, kSaveVersion, version)) return fail(QStringLiteral("another version"));
    if (!integer("creator", 0, kMaxPlayers, creator) || !integer("speed", 0, kGameSpeedCount - 1, speed) ||
        !integer("seq", 0, std::numeric_limits<qint64>::max() / 2, seq) || !integer("pause", 0, 60'000, pause) ||
        // Rooms kept before the idle time was have none.
        (m.contains(Key("idle")) && !integer("idle", 0, kMaxIdleMs, idle))) {
        return fail(QStringLiteral("a number is missing or out of range"));
    }
    const QString code = m.value(Key("code")).toString();
    if (!LooksLikeRoomCode(code)) return fail(QStringLiteral("no room code"));
    const QCborArray seats = m.value(Key("seats")).toArray();
    const QCborArray digests = m.value(Key("digests")).toArray();
    if (seats.size() != kMaxPlayers || digests.size() != kMaxPlayers) return fail(QStringLiteral("no seats"));
    const QCborValue startedValue = m.value(Key("started"));
    if (!startedValue.isBool() || !m.value(Key("record")).isString() || !m.value(Key("state")).isString()) {
        return fail(QStringLiteral("no game"));
    }

    play::Record record;
    try {
        std::istringstream in(m.value(Key("record")).toString().toStdString());
        record = play::ReadRecord(in);
    } catch (const std::exception& e) {
        return fail(QStringLiteral("the game's record: ") + QString::fromUtf8(e.what()));
    }
    if (!record.loads.empty() || (!startedValue.toBool() && !record.actions.empty())) {
        return fail(QStringLiteral("a game no room plays"));
    }

    RoomSetup setup = base;
    setup.game = record.start;
    setup.seed = record.seed;
    setup.code = code;
    setup.creator = static_cast<int>(creator);
    setup.speed = static_cast<GameSpeed>(speed);
    std::array<QByteArray, kMaxPlayers + 1> kept{};
    for (int k = 1; k <= kMaxPlayers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const QCborValue kind = seats[k - 1];
        const QCborValue digest = digests[k - 1];
        if (!kind.isInteger() || kind.toInteger() < 0 || kind.toInteger() > static_cast<int>(SeatKind::Remote) ||
            !digest.isByteArray() || (!digest.toByteArray().isEmpty() && digest.toByteArray().size() != 32)) {
            return fail(QStringLiteral("a seat"));
        }
        setup.seats[i] = static_cast<SeatKind>(kind.toInteger());
        kept[i] = digest.toByteArray();
        // A game begins with every seat on the network taken: one without a digest would be anyone's.
        if (k <= setup.game.Allno && setup.seats[i] == SeatKind::Remote && kept[i].isEmpty() && startedValue.toBool()) {
            return fail(QStringLiteral("a seat of a game begun that nobody holds"));
        }
        if (k <= setup.game.Allno && setup.seats[i] == SeatKind::Computer && base.computer == nullptr) {
            return fail(QStringLiteral("a computer seat and no computer"));
        }
    }
    if (setup.creator > setup.game.Allno ||
        (setup.creator > 0 && setup.seats[static_cast<std::size_t>(setup.creator)] != SeatKind::Remote)) {
        return fail(QStringLiteral("the creator's seat"));
    }

    // Every player who had come is away until they come back with their secret; a seat nobody took is open.
    setup.digests = kept;
    auto room = std::make_unique<Room>(std::move(setup), parent);
    // The game as it began: a seat handed to the computer later did not change how it began.
    room->game_ = record.start;
    if (startedValue.toBool()) {
        room->match_.emplace(room->game_, room->rnd_, room->setup_.seed);
        for (const play::Action& a : record.actions) {
            if (!room->match_->Apply(a, record.loads)) return fail(QStringLiteral("the game's record does not play"));
        }
    }
    // A seat handed to the computer in the game shows as the computer's, as it did.
    for (int k = 1; k <= room->game_.Allno; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (room->seats_[i].kind == SeatKind::Computer) room->game_.Player[i].Computer = true;
    }
    if (RecordedState(room->game_, room->match_) != m.value(Key("state")).toString().toStdString()) {
        return fail(QStringLiteral("the game's record does not come to the kept game"));
    }
    room->seq_ = seq;
    room->pauseMs_ = static_cast<int>(pause);
    if (room->match_) room->Pace();
    if (idleMs != nullptr) *idleMs = idle;
    return room;
}

}  // namespace glimrow::net
