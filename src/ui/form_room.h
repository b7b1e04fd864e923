// The host's waiting room: where the players on other computers find the game (the addresses and port
// it listens on, the room code and the invitation link to copy), the seats filling as they join, and the
// start once every seat on another computer is taken or handed to the computer. A new game's room can
// move to a game server (サーバーに部屋を作る): the server then holds the room and plays the game, and
// this computer is the player who made it, with the start and the hand-over as its own commands.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "net/protocol.h"
#include "ui/context.h"

namespace glimrow::net {
class Client;
}

namespace glimrow::ui {

class NetGame;
struct KeptRoom;

// The port a host listens on unless GLIMROW_PORT names another (0: any free one, which the window and the
// link show); when it is taken, any free port.
inline constexpr quint16 kDefaultPort = 47623;

// Where the store keeps the game server the player last made a room on (HOST:PORT); empty until then.
inline constexpr const char* kServerSection = "net";
inline constexpr const char* kServerKey = "server";
// A server's address (as net::ReadServer reads it) as the store keeps it and the window shows it:
// HOST:PORT (an IPv6 address in brackets), or wss://HOST[:PORT] behind a proxy speaking TLS.
QString ServerAddressText(const net::Invitation& server);

class form_Room : public QWidget {
    Q_OBJECT
public:
    explicit form_Room(Context& ctx, QWidget* parent = nullptr);
    ~form_Room() override;

    // Opens the room for the game in ctx.m with these seats (kept: the room of a resumed game, its code
    // and its players' secrets' digests). False, told to the player, when it cannot listen.
    bool Open(const std::array<net::SeatKind, kMaxPlayers + 1>& seats, const KeptRoom* kept);

    QLabel* lbl_Address = nullptr;
    QLabel* lbl_Code = nullptr;
    QLineEdit* txt_Link = nullptr;
    QPushButton* btn_Copy = nullptr;
    QLabel* lbl_Server = nullptr;
    QLineEdit* txt_Server = nullptr;
    QPushButton* btn_Server = nullptr;
    QLabel* lbl_Status = nullptr;
    std::array<QLabel*, kMaxPlayers + 1> lbl_Seat{};
    std::array<QPushButton*, kMaxPlayers + 1> btn_Computer{};
    QPushButton* btn_Start = nullptr;
    QPushButton* btn_Cancel = nullptr;

    void btn_Copy_Click();
    void btn_Start_Click();
    void btn_Cancel_Click();
    void btn_Computer_Click(int seat);
    void btn_Server_Click();

    // The room on a game server this computer's player made, taken up again by its client (back in its seat
    // with the link) before the game began.
    void Rejoin(std::unique_ptr<net::Client> client, const net::Invitation& at);

    // Whether the room is on a game server now (made there and this computer's player seated in it).
    bool OnServer() const { return onServer_; }
    // Whether it still waits for the game to begin (not gone to the game, not closed).
    bool Waiting() const { return !finished_; }

    // The invitation link shown (for tests and the copy button).
    QString Link() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Opens wholly on the screen, in its middle, the first time it shows.
    void showEvent(QShowEvent* e) override;

private:
    void ShowSeats();
    void SetStatus(const QString& text);
    int LocalSeats() const;
    // The server's answers while the room moves there and after.
    void ServerWelcomed();
    void ServerSeatsChanged();
    void ServerRefused(const QString& code, const QString& reason);
    void ServerClosed(const QString& why);
    // The room could not move: the connection goes, and the room on this computer stands as it was.
    void ServerFailed(const QString& text);
    void DropClient();
    // The client's news while on the server: seats, refusals, the end.
    void HookClient();
    void ShowServerRow(bool shown);
    // The server's address, the room's code and its link.
    void ShowServerRoom(const QString& code);

    Context& ctx_;
    std::unique_ptr<persist::SettingsStore> ownStore_;
    std::shared_ptr<NetGame> net_;  // the room on this computer, until it moves to a server
    std::array<net::SeatKind, kMaxPlayers + 1> seats_{};
    bool kept_ = false;  // a resumed game's room: its players' secrets belong to it, so it stays here
    std::unique_ptr<net::Client> client_;  // this computer's player on the server, from the press on
    std::optional<net::Invitation> server_;
    bool onServer_ = false;
    bool beginSent_ = false;
    int attempts_ = 0;
    bool finished_ = false;
    bool placed_ = false;
};

}  // namespace glimrow::ui
