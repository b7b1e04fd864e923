// The host's waiting room.
#include "ui/form_room.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QHostAddress>
#include <QIcon>
#include <QNetworkInterface>
#include <QTimer>
#include <QVBoxLayout>
#include <random>

#include "play/strategy.h"
#include "ui/display_scale.h"
#include "ui/game_flow.h"
#include "ui/net_autoplay.h"
#include "ui/net_game.h"

namespace glimrow::ui {

namespace {

// Where the room listens: every address unless GLIMROW_LISTEN names one (tests keep to the loopback).
QHostAddress ListenAddress() {
    const QString named = qEnvironmentVariable("GLIMROW_LISTEN");
    QHostAddress a;
    if (!named.isEmpty() && a.setAddress(named)) return a;
    return QHostAddress(QHostAddress::Any);
}

quint16 ListenPort() {
    bool ok = false;
    const uint port = qEnvironmentVariable("GLIMROW_PORT").toUInt(&ok);
    return ok && port <= 65535 ? static_cast<quint16>(port) : kDefaultPort;
}

// The addresses other computers may reach this one at: the listening address itself, or every address
// of this computer's networks that are up, the loopback last.
QStringList ReachableAt(const QHostAddress& listening) {
    if (listening != QHostAddress(QHostAddress::Any) && listening != QHostAddress(QHostAddress::AnyIPv4)) {
        return {listening.toString()};
    }
    QStringList at;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || (i.flags() & QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) at.append(e.ip().toString());
        }
    }
    at.append(QStringLiteral("127.0.0.1"));
    return at;
}

}  // namespace

form_Room::form_Room(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kGameTitle);
    setWindowIcon(QIcon(":/ui/icon.png"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(new QLabel(tr("ネット対戦の参加者を待っています"), this), row++, 0, 1, 3);
    lbl_Address = new QLabel(this);
    lbl_Address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbl_Address->setAccessibleName(tr("アドレスとポート"));
    grid->addWidget(lbl_Address, row++, 0, 1, 3);
    lbl_Code = new QLabel(this);
    lbl_Code->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbl_Code->setAccessibleName(tr("部屋コード"));
    grid->addWidget(lbl_Code, row++, 0, 1, 3);
    txt_Link = new QLineEdit(this);
    txt_Link->setReadOnly(true);
    txt_Link->setMinimumWidth(260);
    txt_Link->setAccessibleName(tr("招待リンク"));
    grid->addWidget(txt_Link, row, 0, 1, 2);
    btn_Copy = new QPushButton(tr("コピー"), this);
    grid->addWidget(btn_Copy, row++, 2);
    for (int k = 1; k <= kMaxPlayers; ++k) {
        lbl_Seat[k] = new QLabel(this);
        lbl_Seat[k]->setTextFormat(Qt::PlainText);
        btn_Computer[k] = new QPushButton(tr("コンピュータに任せる"), this);
        grid->addWidget(lbl_Seat[k], row, 0, 1, 2);
        grid->addWidget(btn_Computer[k], row++, 2);
        connect(btn_Computer[k], &QPushButton::clicked, this, [this, k] { btn_Computer_Click(k); });
    }
    btn_Start = new QPushButton(tr("開始"), this);
    btn_Cancel = new QPushButton(tr("中止"), this);
    grid->addWidget(btn_Start, row, 1);
    grid->addWidget(btn_Cancel, row, 2);
    // Return presses nothing by itself: starting or ending the room is a choice made on purpose.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(btn_Copy, &QPushButton::clicked, this, &form_Room::btn_Copy_Click);
    connect(btn_Start, &QPushButton::clicked, this, &form_Room::btn_Start_Click);
    connect(btn_Cancel, &QPushButton::clicked, this, &form_Room::btn_Cancel_Click);
    FinishControls(this);
}

form_Room::~form_Room() = default;

bool form_Room::Open(const std::array<net::SeatKind, kMaxPlayers + 1>& seats, const KeptRoom* kept) {
    net::RoomSetup setup;
    setup.game = ctx_.m;
    setup.seats = seats;
    setup.seed = SeedFromEnvironment().value_or(std::random_device{}() ^ (uint64_t{std::random_device{}()} << 32));
    setup.speed = ctx_.speed;
    setup.history = &ctx_.history;
    auto computer = std::make_unique<play::ComputerPolicy>();
    setup.computer = computer.get();
    if (kept != nullptr) {
        setup.code = kept->code;
        setup.digests = kept->digests;
    }
    auto room = std::make_unique<net::Room>(std::move(setup));
    const QHostAddress address = ListenAddress();
    // The usual port when it is free, so a firewall can be opened for it once; else any free one.
    if (!room->Listen(address, ListenPort()) && !room->Listen(address, 0)) {
        ShowInfo(this, tr("ネット対戦の部屋を開けませんでした。") + "\n" + room->error());
        return false;
    }
    net_ = std::make_shared<NetGame>(std::move(room), std::move(computer));
    connect(net_.get(), &NetGame::seatsChanged, this, &form_Room::ShowSeats);
    const quint16 port = net_->room()->port();
    const QStringList at = ReachableAt(address);
    lbl_Address->setText(tr("アドレス: %1　ポート: %2").arg(at.join(QStringLiteral(", "))).arg(port));
    lbl_Code->setText(tr("部屋コード: %1").arg(net_->room()->code()));
    txt_Link->setText(net::Invitation{at.first(), port, net_->room()->code()}.Link());
    TestSay(QStringLiteral("link ") + Link());
    ShowSeats();
    return true;
}

QString form_Room::Link() const {
    return txt_Link->text();
}

void form_Room::ShowSeats() {
    if (net_ == nullptr) return;
    const net::Seats& seats = net_->seats();
    bool ready = true;
    for (int k = 1; k <= kMaxPlayers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool used = k <= ctx_.m.Allno;
        lbl_Seat[i]->setVisible(used);
        btn_Computer[i]->setVisible(used && seats[i].kind == net::SeatKind::Remote);
        if (!used) continue;
        QString where;
        switch (seats[i].kind) {
            case net::SeatKind::Local:
                where = tr("この画面");
                break;
            case net::SeatKind::Computer:
                where = tr("コンピュータ");
                break;
            case net::SeatKind::Remote:
                where = seats[i].state == net::SeatState::Connected ? tr("参加しました")
                        : seats[i].state == net::SeatState::Open    ? tr("参加を待っています")
                                                                    : tr("戻るのを待っています");
                ready = ready && seats[i].state == net::SeatState::Connected;
                break;
        }
        // The name a joining player chose shows as typed.
        const net::View v = net_->view();
        lbl_Seat[i]->setText(tr("%1P %2: %3").arg(k).arg(QString::fromStdString(v.state.Player[i].Name), where));
        btn_Computer[i]->setEnabled(seats[i].kind == net::SeatKind::Remote && seats[i].state != net::SeatState::Connected);
    }
    btn_Start->setEnabled(!finished_ && ready);
    if (TestPlayer() && btn_Start->isEnabled()) QTimer::singleShot(0, this, &form_Room::btn_Start_Click);
}

void form_Room::btn_Copy_Click() {
    QGuiApplication::clipboard()->setText(Link());
    ctx_.sound.PlayWaveWait("click");
}

void form_Room::btn_Computer_Click(int seat) {
    if (finished_ || net_ == nullptr) return;
    net_->room()->HandToComputer(seat);
    ShowSeats();
}

void form_Room::btn_Start_Click() {
    if (finished_ || net_ == nullptr || !btn_Start->isEnabled()) return;
    ctx_.sound.PlayWaveWait("click");
    // The room's story begins with its game, whatever the last one told; a resumed game's goes on.
    if (!net_->room()->Start()) return;
    finished_ = true;
    ctx_.net = std::move(net_);
    flow::PlayHosted(ctx_, this);
}

void form_Room::btn_Cancel_Click() {
    if (finished_) return;
    close();
}

void form_Room::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!placed_) {
        placed_ = true;
        adjustSize();
        PlaceOnScreen(this);
    }
}

void form_Room::closeEvent(QCloseEvent* e) {
    // Closed before the game started: the room closes (its players are told) and the title stands again.
    if (!finished_) {
        finished_ = true;
        if (net_ != nullptr) net_->End(QStringLiteral("the host closed the room"));
        net_.reset();
        flow::ShowTitle(ctx_);
    }
    QWidget::closeEvent(e);
}

}  // namespace glimrow::ui
