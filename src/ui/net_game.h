// A networked game as the windows see it: the host's room or a joined player's client behind one face.
// The windows show what it says was applied and send this computer's player's actions through it; the
// host's match alone decides. The navigator keeps it in the Context while the game lasts.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "net/client.h"
#include "net/protocol.h"
#include "net/room.h"
#include "play/policy.h"

namespace glimrow::ui {

class NetGame : public QObject {
    Q_OBJECT
public:
    // The room, and the policy its computer seats play by (the room's setup points at it).
    NetGame(std::unique_ptr<net::Room> room, std::unique_ptr<play::Policy> computer, QObject* parent = nullptr);
    explicit NetGame(std::unique_ptr<net::Client> client, QObject* parent = nullptr);
    ~NetGame() override;

    bool host() const { return room_ != nullptr; }
    net::Room* room() const { return room_.get(); }
    net::Client* client() const { return client_.get(); }

    // The game as last shown, with this computer's own folders left out (the windows keep theirs).
    net::View view() const;
    // What the host's windows show of the turn in play, as steps (for a window that saw none of it).
    Scene screen() const;
    // Client: the connection went and the client is taking its seat back.
    bool retrying() const;
    const net::Seats& seats() const;
    bool started() const;
    // Whether a person at this computer may act now: a host's own seat, or the client's seat, in turn.
    bool CanAct() const;
    // This computer's player's action on the game as last shown; false (nothing sent) when not theirs.
    bool Act(net::Act::Kind kind, int a = 0, int b = 0);
    // The seat this computer plays (the client's), 0 at the host.
    int seat() const;

    // The invitation a joined player came by, to come back by.
    QString link;
    // A player who made the room on a game server: asked about dropped players as a host is.
    bool creator = false;
    // A dropped remote seat goes to the computer: the host's room hands it over, the creator asks the server.
    bool HandToComputer(int seat);

    // The game ends here: the host closes its room (every player is told), a player leaves. Once.
    void End(const QString& why);

signals:
    void applied(const glimrow::net::Applied& a);
    void seatsChanged();
    // A remote seat's connection is gone (at the host, and at the player who made a server's room).
    void seatDropped(int seat);
    // Client: the connection to the host ended (the host went, the player was sent away).
    void closed(const QString& why);
    // Client: the connection went and the client tries to take its seat back; then `rejoined` (the
    // game as it stands now) or `closed`.
    void reconnecting();
    void rejoined();

private:
    std::unique_ptr<play::Policy> computer_;  // outlives the room
    std::unique_ptr<net::Room> room_;
    std::unique_ptr<net::Client> client_;
    net::Seats lastSeats_{};  // the client's seats as last told, to see a player drop
    bool ended_ = false;
};

}  // namespace glimrow::ui

namespace glimrow::persist {
class SettingsStore;
}

namespace glimrow::ui {

// What a host keeps beside its autosave to open its room again: the code, what sits in each seat and
// the digest of each remote seat's secret (never the secret). Section "room" of the store.
inline constexpr const char* kRoomSection = "room";
struct KeptRoom {
    QString code;
    std::array<net::SeatKind, kMaxPlayers + 1> seats{};
    std::array<QByteArray, kMaxPlayers + 1> digests{};
};
// Set (not synced: the autosave's own Sync writes it with the game).
void KeepRoom(persist::SettingsStore& store, const net::Room& room, int players);
// A local game's autosave leaves no room to open again.
void ForgetRoom(persist::SettingsStore& store);
// Read back as untrusted: a code that is not one, an unknown seat kind or a digest of the wrong size is none.
std::optional<KeptRoom> ReadKeptRoom(const persist::SettingsStore& store, int players);

}  // namespace glimrow::ui
