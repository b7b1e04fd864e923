// The host's room and a player's client behind the one face the windows use.
#include "ui/net_game.h"

#include <string>
#include <utility>

#include "persist/settings_store.h"
#include "ui/form_join.h"

namespace glimrow::ui {

// The room's signals become this object's own. computer_ is declared before room_, so it is
// destroyed after the room that plays by it.
NetGame::NetGame(std::unique_ptr<net::Room> room, std::unique_ptr<play::Policy> computer, QObject* parent)
    : QObject(parent), computer_(std::move(computer)), room_(std::move(room)) {
    connect(room_.get(), &net::Room::applied, this, &NetGame::applied);
    connect(room_.get(), &net::Room::seatsChanged, this, &NetGame::seatsChanged);
    connect(room_.get(), &net::Room::seatDropped, this, &NetGame::seatDropped);
    // A dropped seat changes the seats too.
    connect(room_.get(), &net::Room::seatDropped, this, &NetGame::seatsChanged);
}

NetGame::NetGame(std::unique_ptr<net::Client> client, QObject* parent)
    : QObject(parent), client_(std::move(client)) {
    // The player who made a server's room keeps its part after coming back with the link.
    creator = client_->creating();
    connect(client_.get(), &net::Client::applied, this, &NetGame::applied);
    lastSeats_ = client_->seats();
    // Every change of seats is passed on. For the room's creator only, it is also compared with
    // the seats as last told, so that a remote seat other than this client's own is reported once,
    // when it turns Dropped. For example, seat 3 going from any other state to Dropped emits
    // seatDropped(3), and a later change with seat 3 still Dropped emits nothing for it.
    connect(client_.get(), &net::Client::seatsChanged, this, [this] {
        const net::Seats now = client_->seats();
        const net::Seats before = std::exchange(lastSeats_, now);
        emit seatsChanged();
        if (!creator || ended_) return;
        for (int k = 1; k <= kMaxPlayers; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (k != client_->seat() && now[i].kind == net::SeatKind::Remote &&
                now[i].state == net::SeatState::Dropped && before[i].state != net::SeatState::Dropped) {
                emit seatDropped(k);
            }
        }
    });
    // Once End has run, the client's closing and its retries are no longer passed on to the
    // windows.
    connect(client_.get(), &net::Client::closed, this, [this](const QString& why) {
        if (!ended_) emit closed(why);
    });
    connect(client_.get(), &net::Client::reconnecting, this, [this] {
        if (!ended_) emit reconnecting();
    });
    // A welcome after the start is the seat taken back.
    connect(client_.get(), &net::Client::welcomed, this, [this] {
        if (ended_) return;
        // The seats are read again before the signals, so the next change compares against the
        // seats taken back and not those from before the drop.
        lastSeats_ = client_->seats();
        emit rejoined();
        emit seatsChanged();
    });
}

// These readers ask whichever of room_ and client_ the constructor that ran has set.
Scene NetGame::screen() const {
    return room_ != nullptr ? room_->screen() : client_->screen();
}

bool NetGame::retrying() const {
    return client_ != nullptr && client_->retrying();
}

// End does nothing after a first call, so an earlier End keeps its own reason.
NetGame::~NetGame() {
    End(QStringLiteral("the host ended the game"));
}

net::View NetGame::view() const {
    return room_ != nullptr ? room_->view() : client_->view();
}

const net::Seats& NetGame::seats() const {
    return room_ != nullptr ? room_->seats() : client_->seats();
}

bool NetGame::started() const {
    return room_ != nullptr ? room_->started() : client_->started();
}

int NetGame::seat() const {
    return client_ != nullptr ? client_->seat() : 0;
}

// At the host, only a turn of a seat marked Local in 1..Allno, while the match exists and is not
// over, belongs to a person here. A Computer or Remote seat's turn is played elsewhere.
bool NetGame::CanAct() const {
    if (ended_) return false;
    if (client_ != nullptr) return client_->myTurn();
    const play::Match* match = room_->match();
    if (match == nullptr || match->over()) return false;
    const net::View v = room_->view();
    const int chara = v.state.Chara;
    return chara >= 1 && chara <= v.state.Allno &&
           room_->seats()[static_cast<std::size_t>(chara)].kind == net::SeatKind::Local;
}

bool NetGame::Act(net::Act::Kind kind, int a, int b) {
    if (!CanAct()) return false;
    if (client_ != nullptr) return client_->Act(kind, a, b);
    // The host acts for the seat whose turn it is, as the view shows it.
    return static_cast<bool>(room_->LocalAct(room_->view().state.Chara, kind, a, b));
}

bool NetGame::HandToComputer(int seat) {
    if (ended_) return false;
    if (room_ != nullptr) return room_->HandToComputer(seat);
    // A client may hand over a seat only as the room's creator, and never its own seat.
    return creator && seat != client_->seat() && client_->HandOver(seat);
}

void NetGame::End(const QString& why) {
    if (ended_) return;
    // This is set first, so a second call and the client handlers above stop at once.
    ended_ = true;
    if (room_ != nullptr) room_->Close(why);
    if (client_ != nullptr) {
        // The connections are cut before Leave, so the leaving comes back as no closed or seat
        // signals.
        client_->disconnect(this);
        client_->Leave();
        // Another copy of the game, or this one's join window, may take the seat back from now on.
        ReleaseSeats(client_.get());
    }
}

}  // namespace glimrow::ui

namespace glimrow::ui {

namespace {
constexpr qsizetype kDigestBytes = 32;  // SHA-256

std::string DigestKey(int k) {
    return "digest" + std::to_string(k);
}
}  // namespace

// For seats 1 to players (at most kMaxPlayers) this writes one letter a seat in order, each seat's
// digest as hex, and the code. For example, local, remote and computer seats give "LRC".
void KeepRoom(persist::SettingsStore& store, const net::Room& room, int players) {
    std::string seats;
    const auto digests = room.digests();
    for (int k = 1; k <= players && k <= kMaxPlayers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        switch (room.seats()[i].kind) {
            case net::SeatKind::Local:
                seats += 'L';
                break;
            case net::SeatKind::Computer:
                seats += 'C';
                break;
            case net::SeatKind::Remote:
                seats += 'R';
                break;
        }
        store.Set(kRoomSection, DigestKey(k), digests[i].toHex().toStdString());
    }
    store.Set(kRoomSection, "code", room.code().toStdString());
    store.Set(kRoomSection, "seats", seats);
}

void ForgetRoom(persist::SettingsStore& store) {
    // Only the code is cleared, and only when one is set. The kept seats and digests stay, but
    // ReadKeptRoom turns them away at its code check.
    if (!store.Get(kRoomSection, "code").value_or("").empty()) store.Set(kRoomSection, "code", "");
}

std::optional<KeptRoom> ReadKeptRoom(const persist::SettingsStore& store, int players) {
    KeptRoom r;
    r.code = QString::fromStdString(store.Get(kRoomSection, "code").value_or(""));
    if (!net::LooksLikeRoomCode(r.code)) return std::nullopt;
    const std::string seats = store.Get(kRoomSection, "seats").value_or("");
    // The letters must number exactly the players, and players must lie in 2..kMaxPlayers.
    if (players < 2 || players > kMaxPlayers || seats.size() != static_cast<std::size_t>(players)) return std::nullopt;
    bool remote = false;
    for (int k = 1; k <= players; ++k) {
        const auto i = static_cast<std::size_t>(k);
        switch (seats[i - 1]) {
            case 'L':
                r.seats[i] = net::SeatKind::Local;
                break;
            case 'C':
                r.seats[i] = net::SeatKind::Computer;
                break;
            case 'R': {
                r.seats[i] = net::SeatKind::Remote;
                remote = true;
                const QByteArray hex = QByteArray::fromStdString(store.Get(kRoomSection, DigestKey(k)).value_or(""));
                r.digests[i] = QByteArray::fromHex(hex);
                // Decoding and encoding again turns away text that fromHex would decode only in
                // part, or skip, and comparing with the lowered input still accepts upper-case
                // hex. Exactly 32 bytes, that is 64 hex digits, must come back.
                if (r.digests[i].size() != kDigestBytes || r.digests[i].toHex() != hex.toLower()) return std::nullopt;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    // A room with no remote seat, such as "LC", is not opened again.
    if (!remote) return std::nullopt;
    return r;
}

}  // namespace glimrow::ui
