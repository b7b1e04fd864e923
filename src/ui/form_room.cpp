// The host's waiting room.
#include "ui/form_room.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QIcon>
#include <QNetworkInterface>
#include <QTimer>
#include <QVBoxLayout>
#include <QUrl>
#include <algorithm>
#include <random>

#include "net/client.h"
#include "play/strategy.h"
#include "ui/display_scale.h"
#include "ui/form_join.h"
#include "ui/game_flow.h"
#include "ui/net_autoplay.h"
#include "ui/net_game.h"
#include "ui/qsettings_store.h"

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

// How long a game server may take to make the room before the player is told it does not answer.
constexpr int kServerWithinMs = 10'000;
constexpr qsizetype kServerTextMax = 300;

}  // namespace

QString ServerAddressText(const net::Invitation& server) {
    QUrl u;
    u.setHost(server.host);
    if (!server.secure || server.port != net::kSecurePort) u.setPort(server.port);
    const QString at = u.authority(QUrl::FullyEncoded);
    return server.secure ? QStringLiteral("wss://") + at : at;
}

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
    // Moving a new game's room to a game server: its address (the last one used filled in) and the button.
    auto* serverRow = new QHBoxLayout;
    lbl_Server = new QLabel(tr("サーバー"), this);
    txt_Server = new QLineEdit(this);
    txt_Server->setPlaceholderText(QStringLiteral("example.org:7420"));
    txt_Server->setMaxLength(kServerTextMax);
    txt_Server->setAccessibleName(tr("サーバーのアドレス"));
    lbl_Server->setBuddy(txt_Server);
    serverRow->addWidget(lbl_Server);
    serverRow->addWidget(txt_Server, 1);
    grid->addLayout(serverRow, row, 0, 1, 2);
    btn_Server = new QPushButton(tr("サーバーに部屋を作る"), this);
    grid->addWidget(btn_Server, row++, 2);
    lbl_Status = new QLabel(this);
    lbl_Status->setTextFormat(Qt::PlainText);
    lbl_Status->setWordWrap(true);
    // Room for the longest message from the start: the window keeps its size as messages come and go.
    lbl_Status->setMinimumHeight(2 * lbl_Status->fontMetrics().lineSpacing() + 2);
    lbl_Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Status->setAccessibleName(tr("部屋の状況"));
    grid->addWidget(lbl_Status, row++, 0, 1, 3);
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
    connect(btn_Server, &QPushButton::clicked, this, &form_Room::btn_Server_Click);
    // Return in the address box makes the room there, once: a burst finds the first attempt under way.
    connect(txt_Server, &QLineEdit::returnPressed, this, [this] {
        if (btn_Server->isEnabled()) btn_Server_Click();
    });
    FinishControls(this);
}

form_Room::~form_Room() {
    DropClient();
}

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
    seats_ = seats;
    kept_ = kept != nullptr;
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
    // Only a game whose seats were just chosen can move; a resumed room's players hold its secrets.
    ShowServerRow(!kept_);
    const QString lastServer =
        QString::fromStdString(StoreOf(ctx_, ownStore_).Get(kServerSection, kServerKey).value_or(""));
    if (const auto last = net::ReadServer(lastServer)) txt_Server->setText(ServerAddressText(*last));
    ShowSeats();
    return true;
}

QString form_Room::Link() const {
    return txt_Link->text();
}

int form_Room::LocalSeats() const {
    int local = 0;
    for (int k = 1; k <= ctx_.m.Allno && k <= kMaxPlayers; ++k) {
        if (seats_[static_cast<std::size_t>(k)] == net::SeatKind::Local) ++local;
    }
    return local;
}

void form_Room::SetStatus(const QString& text) {
    lbl_Status->setText(text);
    Announce(lbl_Status, text);
}

void form_Room::ShowSeats() {
    // The seats as the room that holds them says: this computer's, or the server's as told to its player.
    if (onServer_ ? client_ == nullptr : net_ == nullptr) return;
    const net::Seats& seats = onServer_ ? client_->seats() : net_->seats();
    const net::View v = onServer_ ? client_->view() : net_->view();
    const int mine = onServer_ ? client_->seat() : 0;
    const bool moving = client_ != nullptr && !onServer_;
    // On a server the game is the one it shows (a player back with the link has no other).
    const int players = onServer_ ? v.state.Allno : ctx_.m.Allno;
    bool ready = true;
    for (int k = 1; k <= kMaxPlayers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool used = k <= players;
        const bool remote = seats[i].kind == net::SeatKind::Remote && k != mine;
        lbl_Seat[i]->setVisible(used);
        btn_Computer[i]->setVisible(used && remote);
        if (!used) continue;
        QString where;
        if (k == mine) {
            where = tr("この画面");
        } else {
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
                    break;
            }
        }
        if (seats[i].kind == net::SeatKind::Remote) ready = ready && seats[i].state == net::SeatState::Connected;
        // The name a joining player chose shows as typed.
        lbl_Seat[i]->setText(tr("%1P %2: %3").arg(k).arg(QString::fromStdString(v.state.Player[i].Name), where));
        btn_Computer[i]->setEnabled(!finished_ && !moving && remote && seats[i].state != net::SeatState::Connected);
    }
    btn_Start->setEnabled(!finished_ && !moving && !beginSent_ && ready);
    txt_Server->setEnabled(!finished_ && client_ == nullptr);
    btn_Server->setEnabled(!finished_ && client_ == nullptr);
    if (TestPlayer() && btn_Start->isEnabled()) QTimer::singleShot(0, this, &form_Room::btn_Start_Click);
}

void form_Room::btn_Copy_Click() {
    QGuiApplication::clipboard()->setText(Link());
    ctx_.sound.PlayWaveWait("click");
}

void form_Room::btn_Computer_Click(int seat) {
    if (finished_ || seat < 1 || seat > kMaxPlayers) return;
    if (onServer_) {
        // The server decides; its seat news redraws the seats.
        if (client_ != nullptr && seat != client_->seat()) client_->HandOver(seat);
        return;
    }
    if (net_ == nullptr || client_ != nullptr) return;
    net_->room()->HandToComputer(seat);
    ShowSeats();
}

void form_Room::btn_Start_Click() {
    if (finished_ || !btn_Start->isEnabled()) return;
    if (onServer_) {
        if (client_ == nullptr || beginSent_) return;
        ctx_.sound.PlayWaveWait("click");
        // The game starts when the server says so (its seat news); until then the button waits.
        beginSent_ = client_->Begin();
        if (beginSent_) SetStatus(tr("開始しています・・・"));
        ShowSeats();
        return;
    }
    if (net_ == nullptr || client_ != nullptr) return;
    ctx_.sound.PlayWaveWait("click");
    // The room's story begins with its game, whatever the last one told; a resumed game's goes on.
    if (!net_->room()->Start()) return;
    finished_ = true;
    ctx_.net = std::move(net_);
    flow::PlayHosted(ctx_, this);
}

void form_Room::btn_Server_Click() {
    if (finished_ || kept_ || net_ == nullptr || client_ != nullptr || onServer_) return;
    const std::optional<net::Invitation> server = net::ReadServer(txt_Server->text());
    if (!server) {
        SetStatus(tr("サーバーのアドレスを読めません。「サーバー名:ポート」の形で入力してください。"));
        return;
    }
    // One connection is one seat: the person at this computer is the one who makes the room.
    if (LocalSeats() != 1) {
        SetStatus(tr("サーバーの部屋では、この画面で遊べるのは1人だけです。"));
        return;
    }
    // Players already here hold this room's link and secrets; moving would leave them behind.
    for (int k = 1; k <= ctx_.m.Allno; ++k) {
        const net::SeatInfo& s = net_->seats()[static_cast<std::size_t>(k)];
        if (s.kind == net::SeatKind::Remote && s.state != net::SeatState::Open) {
            SetStatus(tr("もう参加した人がいるため、サーバーに移せません。"));
            return;
        }
    }
    ctx_.sound.PlayWaveWait("click");
    net::Create create;
    for (int k = 1; k <= ctx_.m.Allno; ++k) {
        const auto i = static_cast<std::size_t>(k);
        switch (seats_[i]) {
            case net::SeatKind::Local:
                create.seat = k;
                create.seats.push_back(net::SeatKind::Remote);
                break;
            case net::SeatKind::Computer:
                create.seats.push_back(net::SeatKind::Computer);
                break;
            case net::SeatKind::Remote:
                create.seats.push_back(net::SeatKind::Remote);
                break;
        }
        create.names.push_back(QString::fromStdString(ctx_.m.Player[i].Name));
        create.faces.push_back(std::clamp<int>(ctx_.m.Player[i].Imgno, 1, 4));
    }
    create.months = ctx_.m.Monthno;
    create.speed = static_cast<int>(ctx_.speed);
    server_ = server;
    client_ = std::make_unique<net::Client>();
    client_->SetRejoin(ctx_.rejoinMs);
    HookClient();
    SetStatus(tr("サーバーに接続しています・・・"));
    ShowSeats();
    client_->Create(server->Address(), create);
    // Counted, not by the client's address: a later attempt's client may be made where this one was.
    const int attempt = ++attempts_;
    QTimer::singleShot(kServerWithinMs, this, [this, attempt] {
        if (attempt == attempts_ && client_ != nullptr && !onServer_ && !finished_)
            ServerFailed(tr("サーバーが応答しません。"));
    });
}

void form_Room::Rejoin(std::unique_ptr<net::Client> client, const net::Invitation& at) {
    if (finished_ || client == nullptr || !client->joined() || client_ != nullptr) return;
    client_ = std::move(client);
    server_ = at;
    server_->code.clear();
    onServer_ = true;
    kept_ = true;
    HookClient();
    ShowServerRow(false);
    ShowServerRoom(at.code);
    SetStatus(tr("あなたが作った部屋に戻りました。"));
    ServerSeatsChanged();
}

void form_Room::HookClient() {
    connect(client_.get(), &net::Client::welcomed, this, &form_Room::ServerWelcomed);
    connect(client_.get(), &net::Client::reconnecting, this, [this] {
        if (finished_) return;
        SetStatus(tr("サーバーとの接続が切れました。再接続しています・・・"));
        btn_Start->setEnabled(false);
    });
    connect(client_.get(), &net::Client::seatsChanged, this, &form_Room::ServerSeatsChanged);
    connect(client_.get(), &net::Client::refused, this, &form_Room::ServerRefused);
    connect(client_.get(), &net::Client::closed, this, &form_Room::ServerClosed);
}

void form_Room::ShowServerRow(bool shown) {
    txt_Server->setVisible(shown);
    btn_Server->setVisible(shown);
    lbl_Server->setVisible(shown);
}

void form_Room::ShowServerRoom(const QString& code) {
    lbl_Address->setText(tr("サーバー: %1").arg(ServerAddressText(*server_)));
    lbl_Code->setText(tr("部屋コード: %1").arg(code));
    net::Invitation link = *server_;
    link.code = code;
    txt_Link->setText(link.Link());
    TestSay(QStringLiteral("link ") + Link());
}

void form_Room::ServerWelcomed() {
    if (finished_ || client_ == nullptr || !server_) return;
    if (onServer_) {
        // Back after a lost connection: the room as the server holds it now.
        HoldSeat(client_.get(), client_->room(), client_->seat());
        beginSent_ = false;
        SetStatus(tr("サーバーの部屋に戻りました。"));
        ServerSeatsChanged();
        return;
    }
    onServer_ = true;
    const QString code = client_->room();
    // Kept before anything else: the player comes back to the seat with the link, as a joined player
    // does; and the server is the one filled in next time.
    persist::SettingsStore& store = StoreOf(ctx_, ownStore_);
    store.Set(kServerSection, kServerKey, ServerAddressText(*server_).toStdString());
    KeepSeat(store, code, KeptSeat{client_->seat(), client_->secret()});
    HoldSeat(client_.get(), code, client_->seat());
    // The game is the server's now: the room on this computer closes (nobody had joined it).
    if (net_ != nullptr) net_->End(QStringLiteral("the room moved to a game server"));
    net_.reset();
    txt_Server->setText(ServerAddressText(*server_));
    ShowServerRoom(code);
    SetStatus(tr("サーバーに部屋を作りました。招待リンクを送ってください。"));
    ServerSeatsChanged();
}

void form_Room::ServerSeatsChanged() {
    if (finished_ || client_ == nullptr || !onServer_) return;
    if (client_->started()) {
        // The server began the game: this computer plays it as any player on the network does.
        finished_ = true;
        client_->disconnect(this);
        const QString link = Link();
        // Its player is asked about dropped players, as a host is, and answers through the server
        // (NetGame sees the client is the room's creator).
        flow::PlayJoined(ctx_, std::move(client_), this, link);
        return;
    }
    ShowSeats();
}

void form_Room::ServerRefused(const QString& code, const QString& /*reason*/) {
    if (finished_ || client_ == nullptr) return;
    if (onServer_) {
        // The start or a hand-over came too late or too early (a player left meanwhile): the seats say why.
        beginSent_ = false;
        SetStatus(tr("サーバーが受け付けませんでした。席の様子を確かめてください。"));
        ShowSeats();
        return;
    }
    QString text;
    if (code == QLatin1String(net::kErrLimit)) {
        text = tr("サーバーが混んでいて部屋を作れません。しばらくしてからもう一度お試しください。");
    } else if (code == QLatin1String(net::kErrVersion)) {
        text = tr("サーバーとゲームのバージョンが違うため部屋を作れません。");
    } else if (code == QLatin1String(net::kErrName)) {
        text = tr("サーバーが受け付けない名前があるため部屋を作れません。");
    } else {
        text = tr("サーバーに部屋を作れませんでした。");
    }
    ServerFailed(text);
}

void form_Room::ServerClosed(const QString& /*why*/) {
    if (finished_ || client_ == nullptr) return;
    if (!onServer_) {
        ServerFailed(tr("サーバーに接続できませんでした。"));
        return;
    }
    // The room on this computer is gone; the seat is kept, so the player can come back with the link.
    DropClient();
    finished_ = true;
    ShowInfo(this, tr("サーバーとの接続が切れました。\nタイトル画面に戻ります。"));
    flow::ShowTitle(ctx_);
    close();
}

void form_Room::ServerFailed(const QString& text) {
    DropClient();
    server_.reset();
    SetStatus(text);
    ShowSeats();
    // Back where the player can mend the address or try again.
    txt_Server->setFocus();
}

void form_Room::DropClient() {
    if (client_ == nullptr) return;
    // Let go after the signal that brought us here returns. A seated player says goodbye; a connection
    // still being made is only dropped (its end aborts it).
    client_->disconnect(this);
    if (client_->joined()) client_->Leave();
    client_.release()->deleteLater();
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
    // Closed before the game started: the room closes (its players are told), this computer's player
    // leaves the server's room, and the title stands again.
    if (!finished_) {
        finished_ = true;
        DropClient();
        if (net_ != nullptr) net_->End(QStringLiteral("the host closed the room"));
        net_.reset();
        flow::ShowTitle(ctx_);
    }
    QWidget::closeEvent(e);
}

}  // namespace glimrow::ui
