// The host's waiting room: where the players on other computers find the game (the addresses and port
// it listens on, the room code and the invitation link to copy), the seats filling as they join, and the
// start once every seat on another computer is taken or handed to the computer.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <memory>

#include "net/protocol.h"
#include "ui/context.h"

namespace glimrow::ui {

class NetGame;
struct KeptRoom;

// The port a host listens on unless GLIMROW_PORT names another; when it is taken, any free port.
inline constexpr quint16 kDefaultPort = 47623;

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
    std::array<QLabel*, kMaxPlayers + 1> lbl_Seat{};
    std::array<QPushButton*, kMaxPlayers + 1> btn_Computer{};
    QPushButton* btn_Start = nullptr;
    QPushButton* btn_Cancel = nullptr;

    void btn_Copy_Click();
    void btn_Start_Click();
    void btn_Cancel_Click();
    void btn_Computer_Click(int seat);

    // The invitation link shown (for tests and the copy button).
    QString Link() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Opens wholly on the screen, in its middle, the first time it shows.
    void showEvent(QShowEvent* e) override;

private:
    void ShowSeats();
    Context& ctx_;
    std::shared_ptr<NetGame> net_;
    bool finished_ = false;
    bool placed_ = false;
};

}  // namespace glimrow::ui
