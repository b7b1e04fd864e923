// The main window as the view of a networked game: what the host's room applied is shown as the window
// shows its own match's steps, this computer's player acts through the room or the client, and the host
// hears of players whose connection drops.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "core/board.h"
#include "ui/form_join.h"
#include "ui/form_main.h"
#include "ui/game_flow.h"
#include "ui/net_autoplay.h"

namespace glimrow::ui {

void form_Main::ConnectNet() {
    connect(net_, &NetGame::applied, this, &form_Main::ShowApplied);
    connect(net_, &NetGame::seatsChanged, this, &form_Main::NetSeatsChanged);
    connect(net_, &NetGame::seatDropped, this, &form_Main::NetDropped);
    connect(net_, &NetGame::closed, this, &form_Main::NetClosed);
    connect(net_, &NetGame::reconnecting, this, &form_Main::NetReconnecting);
    connect(net_, &NetGame::rejoined, this, &form_Main::NetRejoined);
    NetCommands();
    if (TestPlayer()) {
        connect(&testHands_, &QTimer::timeout, this, &form_Main::TestPress);
        testHands_.start(std::max(1, GameInterval(ctx_, 200)));
    }
}

void form_Main::TestPress() {
    if (unloaded_ || HandsOff() || sentSeq_ == netSeq_ || QApplication::activeModalWidget() != nullptr) return;
    // Through the window's own input path, as a player's clicks go.
    if (timer_Sai.isActive() && netPhase_ == play::Phase::Die) {
        emit pic_Sai[0]->clicked();
        return;
    }
    if (timer_Move.isActive()) return;
    std::vector<QPushButton*> ways;
    for (QPushButton* b : btn_Move) {
        if (b->isEnabled()) ways.push_back(b);
    }
    if (!ways.empty()) {
        ways[std::uniform_int_distribution<std::size_t>(0, ways.size() - 1)(netDie_)]->click();
        return;
    }
    const std::vector<QWidget*> choices = VisibleChoices();
    if (!choices.empty()) PressChoice(choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(netDie_)]);
}

void form_Main::NetCommands() {
    const bool host = net_->host();
    // Saving and the play period are the host's; loading is nobody's, as the room's game is the one in
    // play. The story is told where the match plays: at the host. Anyone may end the program (終了): a
    // player who does leaves the room, and the others see the seat dropped.
    btn_LoadSave->setEnabled(host);
    Command6->setEnabled(host);
    Command5->setEnabled(true);
    btn_Kiroku->setEnabled(host);
}

void form_Main::TakeView(const net::View& v) {
    // The window's own folders stay; everything else is the host's game.
    const std::string gif = ctx_.m.GifPath;
    const std::string sound = ctx_.m.SoundPath;
    ctx_.m = v.state;
    ctx_.m.GifPath = gif;
    ctx_.m.SoundPath = sound;
    netPhase_ = v.phase;
    netBack_ = v.back;
    netSeq_ = v.seq;
}

bool form_Main::NetCanWalk(int dir) const {
    const GameState& m = ctx_.m;
    return netPhase_ == play::Phase::Walk && dir >= kUp && dir <= kLeft && dir != netBack_ &&
           m.OpenDir[static_cast<std::size_t>(dir + 1)] == 1 && m.Steps > 0;
}

bool form_Main::SendAct(net::Act::Kind kind, int a, int b) {
    if (net_ == nullptr || sentSeq_ == netSeq_ || !net_->CanAct()) return false;
    const int64_t seq = netSeq_;
    if (!net_->Act(kind, a, b)) return false;
    sentSeq_ = seq;
    return true;
}

void form_Main::ShowNetGame() {
    if (net_ == nullptr) return;
    AbandonTurn();
    TakeView(net_->view());
    // A room opened again counts its views anew: what was sent before counts for nothing now.
    sentSeq_ = -1;
    ShowTurn();
    if (netPhase_ == play::Phase::Ended) {
        flow::Ceremony(ctx_, this);
        return;
    }
    if (netPhase_ == play::Phase::Die || netPhase_ == play::Phase::BetweenTurns) return;
    // Joined (or back) in the middle of a turn: the die has stopped, and the screen is drawn as the host's
    // windows drew it over the turn (the pictures, the message and notices, the choices and their captions).
    timer_Sai.stop();
    pic_Sai[0]->hide();
    pic_Chara[0]->hide();
    const unsigned serial = turnSerial_;
    for (const Step& s : net_->screen()) {
        ShowStep(s);
        if (serial != turnSerial_ || unloaded_) return;
    }
    if (netPhase_ == play::Phase::Walk) {
        ShowWalk();
        return;
    }
    // A host that sends no screen: the choices at least, each with a plain caption where it has none.
    for (const play::Option& o : net_->view().options) {
        const std::vector<QWidget*> widgets = ChoiceWidgets(o.set);
        if (o.index < 0 || static_cast<std::size_t>(o.index) >= widgets.size()) continue;
        QWidget* w = widgets[static_cast<std::size_t>(o.index)];
        if (w->isVisibleTo(this)) continue;
        if (auto* b = qobject_cast<QPushButton*>(w); b != nullptr && b->text().isEmpty()) {
            b->setText(tr("選択肢%1").arg(o.index + 1));
        }
        w->setEnabled(true);
        w->show();
    }
}

void form_Main::ShowApplied(const net::Applied& a) {
    if (unloaded_) return;
    TakeView(a.view);
    const unsigned serial = turnSerial_;
    switch (a.action.kind) {
        case play::Action::Next:
            AbandonTurn();
            if (netPhase_ == play::Phase::Ended) {
                // The game is over: the ceremony plays on every computer.
                SetBgm(ctx_, timer_BGM, "", false, 1);
                flow::Ceremony(ctx_, this);
                return;
            }
            ShowTurn();
            return;
        case play::Action::Die: {
            timer_Sai.stop();
            pic_Sai[0]->hide();
            pic_Chara[0]->hide();
            ShowWalk();
            break;
        }
        case play::Action::Walk: {
            timer_Move.stop();
            MoveTick = 0;
            const PlayerRecord& p = ctx_.m.Current();
            pic_Map->move(p.Mapx, p.Mapy);
            if (netPhase_ == play::Phase::Walk) {
                ShowWalk();
                return;
            }
            for (auto* b : btn_Move) b->setEnabled(false);
            break;
        }
        case play::Action::Period:
            ShowStatus(ctx_.m.Chara);
            break;
        default:
            break;
    }
    for (const Step& s : a.steps) {
        ShowStep(s);
        // A step may have closed the window's turn (a message box, the window closed).
        if (serial != turnSerial_ || unloaded_) return;
    }
}

void form_Main::NetSeatsChanged() {
    if (net_ == nullptr) return;
    // Back in a room opened again, which has started its game again now.
    if (lbl_Reconnect->isVisible() && !net_->retrying() && net_->started() && !unloaded_) {
        lbl_Reconnect->hide();
        ShowNetGame();
    }
    if (!(net_->host() || net_->creator)) return;
    // A player back in time is no longer waited on.
    for (auto it = droppedWaits_.begin(); it != droppedWaits_.end();) {
        const net::SeatInfo& s = net_->seats()[static_cast<std::size_t>(it->first)];
        if (s.kind != net::SeatKind::Remote || s.state == net::SeatState::Connected) {
            if (it->second != nullptr) it->second->deleteLater();
            it = droppedWaits_.erase(it);
        } else {
            ++it;
        }
    }
    // A player back on the line answers the question about their seat.
    for (auto it = droppedBoxes_.begin(); it != droppedBoxes_.end();) {
        const net::SeatInfo& s = net_->seats()[static_cast<std::size_t>(it->first)];
        if (s.kind != net::SeatKind::Remote || s.state == net::SeatState::Connected) {
            if (it->second != nullptr) it->second->close();
            it = droppedBoxes_.erase(it);
        } else {
            ++it;
        }
    }
    // A seat handed to the computer: its turn is the host's computer's now, for the window too.
    const net::View v = net_->view();
    if (v.state.Chara >= 1 && v.state.Chara <= kMaxPlayers) {
        ctx_.m.Player[static_cast<std::size_t>(v.state.Chara)].Computer = v.state.Player[static_cast<std::size_t>(v.state.Chara)].Computer;
        lbl_Computer->setVisible(ComputerTurn());
    }
}

void form_Main::NetDropped(int seat) {
    if (net_ == nullptr || !(net_->host() || net_->creator) || seat < 1 || seat > kMaxPlayers || unloaded_) return;
    if (droppedBoxes_.count(seat) != 0 && droppedBoxes_[seat] != nullptr) return;
    // A player's computer takes the seat back by itself for a while: the host is asked only once that
    // time has gone by with the seat still empty.
    if (ctx_.rejoinMs <= 0) {
        AskAboutDropped(seat);
        return;
    }
    if (droppedWaits_.count(seat) != 0 && droppedWaits_[seat] != nullptr) return;
    auto* wait = new QTimer(this);
    wait->setSingleShot(true);
    connect(wait, &QTimer::timeout, this, [this, seat, wait] {
        wait->deleteLater();
        droppedWaits_.erase(seat);
        if (net_ == nullptr || unloaded_) return;
        const net::SeatInfo& s = net_->seats()[static_cast<std::size_t>(seat)];
        if (s.kind == net::SeatKind::Remote && s.state == net::SeatState::Dropped) AskAboutDropped(seat);
    });
    droppedWaits_[seat] = wait;
    wait->start(ctx_.rejoinMs);
}

void form_Main::AskAboutDropped(int seat) {
    if (droppedBoxes_.count(seat) != 0 && droppedBoxes_[seat] != nullptr) return;
    // Not modal: the game goes on (other players, the pauses) while the host decides, and a player who
    // comes back answers it.
    auto* box = new QMessageBox(QMessageBox::Warning, kGameTitle,
                                tr("%1さんの接続が切れました").arg(QString::fromStdString(ctx_.m.Player[static_cast<std::size_t>(seat)].Name)),
                                QMessageBox::NoButton, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QPushButton* wait = box->addButton(tr("待つ"), QMessageBox::RejectRole);
    QPushButton* computer = box->addButton(tr("コンピュータに任せる"), QMessageBox::AcceptRole);
    box->setDefaultButton(wait);
    box->setObjectName(QStringLiteral("dropped%1").arg(seat));
    connect(computer, &QPushButton::clicked, this, [this, seat] {
        if (net_ != nullptr) net_->HandToComputer(seat);
    });
    FinishControls(box);
    droppedBoxes_[seat] = box;
    box->show();
}

void form_Main::NetReconnecting() {
    if (unloaded_) return;
    if (TestPlayer()) TestSay(QStringLiteral("host gone"));
    // Nothing to press while the seat is away: the turn stands as it was shown until the game comes back.
    lbl_Reconnect->setText(tr("再接続しています・・・"));
    lbl_Reconnect->show();
    lbl_Reconnect->raise();
    Announce(lbl_Reconnect, lbl_Reconnect->text());
    for (auto* b : btn_Move) b->setEnabled(false);
}

void form_Main::NetRejoined() {
    if (unloaded_) return;
    if (!net_->started()) {
        // A host that was restarted opens its room again first: the game goes on once it starts it.
        lbl_Reconnect->setText(tr("ホストがゲームを再開するのを待っています・・・"));
        Announce(lbl_Reconnect, lbl_Reconnect->text());
        return;
    }
    lbl_Reconnect->hide();
    // The game as it stands now, whatever went by meanwhile.
    ShowNetGame();
    NetSeatsChanged();
}

void form_Main::NetClosed(const QString& why) {
    if (unloaded_) return;
    (void)why;  // the host's words are for logs; the player is told in their own language
    AbandonTurn();
    lbl_Reconnect->hide();
    const QString link = net_->link;
    const int seat = net_->seat();
    const QString name = seat >= 1 && seat <= kMaxPlayers
                             ? QString::fromStdString(ctx_.m.Player[static_cast<std::size_t>(seat)].Name)
                             : QString();
    const net::Client* client = net_->client();
    const QString reason = form_Join::EndingText(client != nullptr ? client->ending() : net::Ending::Lost, true);
    if (TestPlayer()) {
        // Nobody reads a message: the test's player goes straight back to joining with the same link.
        TestSay(QStringLiteral("host gone"));
        if (ctx_.net != nullptr) ctx_.net->End(QStringLiteral("the host went"));
        ctx_.net.reset();
        flow::JoinGame(ctx_, link, this);
        return;
    }
    ShowInfo(this, reason);
    // Back at the join window with the link and the name as they were: joining again is one press.
    if (ctx_.net != nullptr) ctx_.net->End(QStringLiteral("the connection ended"));
    ctx_.net.reset();
    if (link.isEmpty()) {
        flow::LeaveNetGame(ctx_, this);
        return;
    }
    flow::JoinGame(ctx_, link, this, name, reason);
}

void form_Main::AutosaveRoom(persist::SettingsStore& store) {
    if (net_ != nullptr && net_->room() != nullptr) KeepRoom(store, *net_->room(), ctx_.m.Allno);
}

}  // namespace glimrow::ui
