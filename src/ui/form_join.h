// The join window: a player on another computer pastes the invitation link (or types the address, port
// and room code), picks the name and face of the seat they are given, joins and waits for the start.
// A seat once taken is taken back with the same link: its secret is kept in this computer's settings.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "net/client.h"
#include "net/protocol.h"
#include "ui/context.h"

namespace glimrow::ui {

class form_Join : public QWidget {
    Q_OBJECT
public:
    explicit form_Join(Context& ctx, QWidget* parent = nullptr);
    ~form_Join() override;

    // Fills in the link (from the command line, or pasted by a test); anything unreadable stays as typed.
    // `name`: the name to fill in too (the player's own, back after a drop); empty: the last one used.
    void SetLink(const QString& link, const QString& name = {});
    // Says why the last game ended (over the status line), as the window opens again after a drop.
    void SetReason(const QString& text);
    // What a player is told when the connection to the host ended this way; `joined`: it had a seat.
    static QString EndingText(net::Ending ending, bool joined);

    QLineEdit* txt_Link = nullptr;
    QLineEdit* txt_Name = nullptr;
    std::array<QRadioButton*, 5> opt_Face{};  // 0: the face the host gave the seat; 1..4 the faces
    QPushButton* btn_Join = nullptr;
    QPushButton* btn_Back = nullptr;
    QLabel* lbl_Status = nullptr;
    QLabel* lbl_Seats = nullptr;  // the room's seats while the player waits for the start

    void btn_Join_Click();
    void btn_Back_Click();

    // The invitation the link box holds, if it reads as one.
    std::optional<net::Invitation> Invitation() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Opens wholly on the screen, in its middle, the first time it shows.
    void showEvent(QShowEvent* e) override;

private:
    void Welcomed();
    void SeatsChanged();
    void Refused(const QString& code, const QString& reason);
    void Closed(const QString& why);
    void ShowSeats();
    void SetStatus(const QString& text);
    void Editable(bool on);
    void Start();
    void TestJoin();

    Context& ctx_;
    std::unique_ptr<persist::SettingsStore> ownStore_;
    std::unique_ptr<net::Client> client_;
    std::optional<net::Invitation> joining_;
    bool finished_ = false;
    bool placed_ = false;
    int testTries_ = 0;
};

// Where a joining computer keeps the secret of the seat it took in a room (section "joined", by the
// room's code and the seat: two copies of the game on one account, in two seats of one room, keep both),
// so the player takes the seat back with the same link. Never shown or logged.
struct KeptSeat {
    int seat = 0;
    QByteArray secret;
};
// Every seat kept for the room, by seat.
std::vector<KeptSeat> ReadKeptSeats(const persist::SettingsStore& store, const QString& code);
// The first kept seat of the room that no other copy of the game running on this account holds now.
std::optional<KeptSeat> ReadKeptSeat(const persist::SettingsStore& store, const QString& code);
bool KeepSeat(persist::SettingsStore& store, const QString& code, const KeptSeat& seat);
// Marks the seat as this copy's while `holder` lives (a lock file of the user's own), so that another copy
// coming with the same link leaves it alone. False when another copy holds it.
bool HoldSeat(QObject* holder, const QString& code, int seat);
// Lets go of every seat `holder` holds (its game is over here).
void ReleaseSeats(QObject* holder);

}  // namespace glimrow::ui
