// The network windows offscreen, a host and a player in one process over the loopback address, each
// with a context of its own: the waiting room (its link and code, seats filling, start, a seat handed to
// the computer, closed before the start), the join window (a link it cannot read, a wrong code, a name
// shown as typed, joining and waiting), the player's main window (the host's commands disabled, input
// only in its own turn), the host's question about a dropped player, and a host that goes. And the room
// moved to a game server in the same process: made there, joined by its link, begun and played, the
// player who made it coming back; addresses it cannot read, servers that refuse or never answer, and
// how a server's address is kept.
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTextDocument>
#include <QWebSocketServer>

#include "net/client.h"
#include "net_peers.h"
#include "play/policy.h"
#include "server/server.h"
#include "ui/form_join.h"
#include "ui/form_room.h"
#include "ui/game_flow.h"
#include "ui/net_game.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

constexpr int kWaitMs = 10'000;
constexpr int kRejoinMs = 1'500;

// A second computer's context in the same process: its own game state, sound and store.
struct Computer {
    GameState m;
    std::unique_ptr<media::Sound> sound = std::make_unique<media::Sound>(std::make_unique<media::SilentBackend>());
    persist::MemoryStore store;
    ClockRandom rnd;
    std::unique_ptr<Context> ctx;
    explicit Computer(const QString& dir) {
        m.GifPath = (dir + "/gif/").toStdString();
        ctx = std::make_unique<Context>(Context{m, *sound, rnd, dir, &store});
    }
};

template <typename T>
T* Newest() {
    T* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible()) found = t;
    }
    return found;
}

std::array<net::SeatKind, kMaxPlayers + 1> Seats(std::initializer_list<net::SeatKind> kinds) {
    std::array<net::SeatKind, kMaxPlayers + 1> s{};
    int k = 1;
    for (net::SeatKind kind : kinds) s[static_cast<std::size_t>(k++)] = kind;
    return s;
}

// A game server in this process on the loopback address, pacing its rooms without pauses.
struct LocalServer {
    play::FirstPolicy policy;
    std::unique_ptr<server::Server> server;
    explicit LocalServer(int maxRooms = 10) {
        server::Config config;
        config.port = 0;
        config.timeScale = 0;
        config.maxRooms = maxRooms;
        server = std::make_unique<server::Server>(config, policy, nullptr);
    }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(server->port()); }
};

// One action of this computer's player through the main window, as clicks give it: the spinning die, a
// way to walk, a choice shown. False when the window offers nothing now.
bool ActInWindow(form_Main* w) {
    if (w->HandsOff() || w->timer_Move.isActive()) return false;
    if (w->timer_Sai.isActive()) {
        emit w->pic_Sai[0]->clicked();
        return true;
    }
    for (QPushButton* b : w->btn_Move) {
        if (b->isEnabled()) {
            b->click();
            return true;
        }
    }
    for (const auto* set : {&w->btn_Work, &w->btn_Ibent, &w->btn_Love, &w->btn_Love2, &w->btn_Shop}) {
        for (QPushButton* b : *set) {
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                return true;
            }
        }
    }
    for (const auto* set : {&w->btn_Shop2, &w->btn_Shop3}) {
        for (QPushButton* b : *set) {
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                return true;
            }
        }
    }
    return false;
}

// What a main window shows of the turn: the texts, every choice and picture, as a player sees them.
QStringList Shown(form_Main* w) {
    QStringList shown;
    auto caption = [](QLabel* l) { return l->property("Caption").toString(); };
    shown << caption(w->lbl_Msg) << caption(w->lbl_State) << caption(w->lbl_Syunyu) << caption(w->lbl_Sisyutu)
          << w->frame_Chara->title() << w->lbl_Month->text() << w->lbl_Week->text();
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->objectName().startsWith(QStringLiteral("btn_")) &&
            !b->objectName().startsWith(QStringLiteral("btn_Move"))) {
            shown << QStringLiteral("%1 %2 %3 %4")
                         .arg(b->objectName())
                         .arg(b->isVisible())
                         .arg(b->isEnabled())
                         .arg(b->isVisible() ? b->text() : QString());
        }
    }
    auto picture = [&](QLabel* l) {
        QByteArray seen;
        if (l->isVisible()) {
            const QImage image = l->pixmap().toImage();
            seen = QCryptographicHash::hash(
                       QByteArray::fromRawData(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
                       QCryptographicHash::Sha1)
                       .toHex();
        }
        shown << QStringLiteral("%1 %2 %3").arg(l->objectName()).arg(l->isVisible()).arg(QString::fromLatin1(seen));
    };
    for (QLabel* l : w->pic_Chara) picture(l);
    for (QLabel* l : w->pic_NPC) picture(l);
    for (QLabel* l : w->pic_Item) picture(l);
    picture(w->pic_Shop);
    picture(w->pic_Sai[0]);
    return shown;
}

}  // namespace

class NetWindowsTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;
    std::unique_ptr<Computer> player;

    // The host's game: たろう here, じろう on another computer; the waiting room open.
    form_Room* OpenRoom(net::SeatKind second = net::SeatKind::Remote) {
        TwoPlayers();
        flow::HostGame(*ctx, Seats({net::SeatKind::Local, second}), nullptr);
        return Newest<form_Room>();
    }

    // The player's join window with the link typed and a name.
    form_Join* OpenJoin(const QString& link, const QString& name) {
        flow::JoinGame(*player->ctx, {}, nullptr);
        form_Join* j = Newest<form_Join>();
        if (j == nullptr) return nullptr;
        // Typed in as a paste arrives: through the boxes' checks.
        j->txt_Link->insert(link);
        j->txt_Name->insert(name);
        return j;
    }

    // じろう joins the host's room from the player's computer and the host starts the game.
    void StartJoinedGame() {
        QPointer<form_Room> room = OpenRoom();
        QVERIFY(room != nullptr);
        form_Join* join = OpenJoin(room->Link(), QStringLiteral("じろう"));
        QVERIFY(join != nullptr);
        QTest::mouseClick(join->btn_Join, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(room->btn_Start->isEnabled(), kWaitMs);
        QTest::mouseClick(room->btn_Start, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(player->ctx->net != nullptr, kWaitMs);
    }

    // The host's main window and the player's.
    static bool MainWindows(form_Main*& host, form_Main*& joined) {
        host = joined = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<form_Main*>(w);
            if (f == nullptr || !f->isVisible() || !f->Networked()) continue;
            (f->NetHost() ? host : joined) = f;
        }
        return host != nullptr && joined != nullptr;
    }

    static void CloseAll() {
        QList<QPointer<QWidget>> windows;
        for (QWidget* t : QApplication::topLevelWidgets()) windows.append(t);
        for (const QPointer<QWidget>& t : windows) {
            if (t != nullptr && t->isWindow()) delete t.data();
        }
        QTest::qWait(20);
    }

private slots:
    void init() {
        NewContext(rnd, true);
        player = std::make_unique<Computer>(dir);
        // A dropped player's time to come back, short for the tests.
        ctx->rejoinMs = kRejoinMs;
        player->ctx->rejoinMs = kRejoinMs;
    }

    void cleanup() {
        CloseAll();
        ctx->net.reset();
        player->ctx->net.reset();
        player.reset();
        ResetContext();
    }

    void waitingRoomShowsItsLinkAndStartsOnceTheSeatIsTaken() {
        QPointer<form_Room> room = OpenRoom();
        QVERIFY(room != nullptr);
        const auto inv = net::ReadInvitation(room->Link());
        QVERIFY(inv.has_value());
        QCOMPARE(inv->host, QStringLiteral("127.0.0.1"));
        QVERIFY(room->lbl_Code->text().contains(inv->code));
        QVERIFY(room->lbl_Address->text().contains(QString::number(inv->port)));
        QVERIFY(!room->btn_Start->isEnabled());
        QVERIFY(room->btn_Computer[2]->isVisible());
        QVERIFY(!room->btn_Computer[1]->isVisible());
        QTest::mouseClick(room->btn_Copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), room->Link());
        // Return bursts press nothing in the waiting room.
        for (int i = 0; i < 5; ++i) QTest::keyClick(room, Qt::Key_Return);
        QVERIFY(room->isVisible());

        // A name with markup and an ampersand is shown as typed.
        const QString name = QStringLiteral("<b>じ&ろう</b>");
        form_Join* join = OpenJoin(room->Link(), name);
        QVERIFY(join != nullptr);
        QVERIFY(join->btn_Join->isEnabled());
        QTest::mouseClick(join->btn_Join, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(room->btn_Start->isEnabled(), kWaitMs);
        QVERIFY(room->lbl_Seat[2]->text().contains(name));
        QCOMPARE(room->lbl_Seat[2]->textFormat(), Qt::PlainText);
        QTRY_VERIFY_WITH_TIMEOUT(join->lbl_Status->text().contains(QStringLiteral("2P")), kWaitMs);
        // The joiner waits seeing the seats, the names as typed and whether the host is there.
        QVERIFY(join->lbl_Seats->isVisible());
        QCOMPARE(join->lbl_Seats->textFormat(), Qt::PlainText);
        QVERIFY2(join->lbl_Seats->text().contains(QStringLiteral("1P たろう: ホストの画面")),
                 qPrintable(join->lbl_Seats->text()));
        QVERIFY(join->lbl_Seats->text().contains(QStringLiteral("2P ") + name + QStringLiteral(": あなた")));
        QVERIFY(join->lbl_Seats->text().contains(QStringLiteral("ホストに接続しています。")));
        // The seat's secret is kept for coming back, and only in the player's store.
        QCOMPARE(ReadKeptSeats(player->store, inv->code).size(), std::size_t{1});
        QVERIFY(ReadKeptSeats(*store, inv->code).empty());

        QPointer<form_Join> joinAlive = join;
        QTest::mouseClick(room->btn_Start, Qt::LeftButton);
        QTest::mouseClick(room->btn_Start, Qt::LeftButton);  // a second click does nothing more
        QTRY_VERIFY_WITH_TIMEOUT(room == nullptr || !room->isVisible(), kWaitMs);
        QVERIFY(ctx->net != nullptr && ctx->net->host());
        QTRY_VERIFY_WITH_TIMEOUT(player->ctx->net != nullptr, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(joinAlive == nullptr || !joinAlive->isVisible(), kWaitMs);

        // Two main windows: the host's and the player's, both views of the one game.
        form_Main* hostMain = nullptr;
        form_Main* playerMain = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(MainWindows(hostMain, playerMain), kWaitMs);
        QCOMPARE(m.Player[2].Name, name.toStdString());
        QCOMPARE(player->m.Player[2].Name, name.toStdString());
    }

    void aSeatNobodyTakesGoesToTheComputer() {
        QPointer<form_Room> room = OpenRoom();
        QVERIFY(room != nullptr);
        QVERIFY(!room->btn_Start->isEnabled());
        QTest::mouseClick(room->btn_Computer[2], Qt::LeftButton);
        QVERIFY(room->btn_Start->isEnabled());
        QVERIFY(!room->btn_Computer[2]->isVisible());
        QVERIFY(room->lbl_Seat[2]->text().contains(QStringLiteral("コンピュータ")));
    }

    void closingTheWaitingRoomClosesTheRoomAndReturnsToTheTitle() {
        QPointer<form_Room> room = OpenRoom();
        QVERIFY(room != nullptr);
        net::Client c;
        QSignalSpy closed(&c, &net::Client::closed);
        const auto inv = net::ReadInvitation(room->Link());
        c.Join(inv->Address(), inv->code);
        QTRY_VERIFY_WITH_TIMEOUT(c.joined(), kWaitMs);
        QTest::mouseClick(room->btn_Cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(closed.count() == 1, kWaitMs);
        QVERIFY(OpenWindow<form_Title>() != nullptr);
        QVERIFY(ctx->net == nullptr);
    }

    void joinWindowRefusesWhatItCannotUse() {
        QPointer<form_Room> room = OpenRoom();
        const auto inv = net::ReadInvitation(room->Link());
        struct Row {
            QString link;
            QString name;
            bool enabled;
        };
        const Row rows[] = {
            {QStringLiteral("http://127.0.0.1:1/ABCDEFGHJK"), QStringLiteral("x"), false},
            {QStringLiteral("glimrow://127.0.0.1:1/ABC"), QStringLiteral("x"), false},
            {room->Link(), QString(), false},
            {room->Link(), QStringLiteral("ok"), true},
        };
        for (const Row& row : rows) {
            QPointer<form_Join> j = OpenJoin(row.link, row.name);
            QVERIFY(j != nullptr);
            QCOMPARE(j->btn_Join->isEnabled(), row.enabled);
            // Return in the boxes joins only when the button could.
            if (!row.enabled) {
                QTest::keyClick(j->txt_Name, Qt::Key_Return);
                QTest::keyClick(j->txt_Link, Qt::Key_Return);
                QVERIFY(j->lbl_Status->text().isEmpty());
            }
            delete j.data();
        }
        // The name box keeps out what the hall of fame could not keep: such a paste goes in not at all.
        for (const QString& unfit : {QStringLiteral("a\"b"), QStringLiteral("b😀c")}) {
            QPointer<form_Join> j = OpenJoin(room->Link(), unfit);
            QCOMPARE(j->txt_Name->text(), QString());
            QVERIFY(!j->btn_Join->isEnabled());
            delete j.data();
        }
        QPointer<form_Join> j;

        // A wrong code is told, and the window can be used again.
        net::Invitation wrong = *inv;
        wrong.code = QStringLiteral("ABCDEFGHJK") == inv->code ? QStringLiteral("BCDEFGHJKM") : QStringLiteral("ABCDEFGHJK");
        j = OpenJoin(wrong.Link(), QStringLiteral("ok"));
        QTest::mouseClick(j->btn_Join, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(j->lbl_Status->text(), QStringLiteral("部屋コードが違います。"), kWaitMs);
        QVERIFY(j->btn_Join->isEnabled());
        QVERIFY(j->txt_Link->isEnabled());
        QCOMPARE(room->lbl_Seat[2]->text().contains(QStringLiteral("参加を待っています")), true);
        // Nobody listens there: told, and usable again.
        net::Invitation nowhere = *inv;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            nowhere.port = probe.serverPort();
        }
        j->txt_Link->setText(nowhere.Link());
        QTest::mouseClick(j->btn_Join, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(j->lbl_Status->text(), QStringLiteral("ホストに接続できませんでした。"), kWaitMs);
        QVERIFY(j->btn_Join->isEnabled());
        // A host of another version: said so, not that it could not be reached.
        QWebSocketServer other(QStringLiteral("other"), QWebSocketServer::NonSecureMode);
        QVERIFY(other.listen(QHostAddress::LocalHost));
        connect(&other, &QWebSocketServer::newConnection, this, [&other] {
            QWebSocket* ws = other.nextPendingConnection();
            ws->setParent(&other);
            ws->sendBinaryMessage(net::Write(net::Hello{net::kProtocolVersion + 5}));
        });
        net::Invitation elsewhere = *inv;
        elsewhere.port = other.serverPort();
        j->txt_Link->setText(elsewhere.Link());
        QTest::mouseClick(j->btn_Join, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(j->lbl_Status->text(),
                                  QStringLiteral("ホストとゲームのバージョンが違うため参加できません。"), kWaitMs);
        QVERIFY(j->btn_Join->isEnabled());
        // 戻る: the title again.
        QTest::mouseClick(j->btn_Back, Qt::LeftButton);
        QTRY_VERIFY(j == nullptr || !j->isVisible());
    }

    // From the start to the player's first turn, through both windows; then the host's commands at the
    // player's computer, a dropped player at the host's, and the host going.
    void aJoinedGameFromBothSides() {
        StartJoinedGame();
        if (QTest::currentTestFailed()) return;
        std::shared_ptr<NetGame> hostNet = ctx->net;
        std::shared_ptr<NetGame> playerNet = player->ctx->net;
        form_Main* hostMain = nullptr;
        form_Main* playerMain = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(MainWindows(hostMain, playerMain), kWaitMs);
        for (QPushButton* b : {playerMain->btn_LoadSave, playerMain->Command6, playerMain->btn_Kiroku}) {
            QVERIFY2(!b->isEnabled(), qPrintable(b->accessibleName()));
        }
        QVERIFY(playerMain->Command1->isEnabled());
        QVERIFY(playerMain->Command3->isEnabled());
        QVERIFY(playerMain->Command5->isEnabled());  // 終了: anyone may leave
        QVERIFY(hostMain->btn_LoadSave->isEnabled());
        QVERIFY(hostMain->Command6->isEnabled());

        // Player 1's turn is the host's: the player's die takes no click or Return.
        QCOMPARE(player->m.Chara, int16_t{1});
        QVERIFY(playerMain->HandsOff());
        QVERIFY(!hostMain->HandsOff());
        const int64_t seq = playerNet->view().seq;
        QTest::keyClick(playerMain, Qt::Key_Return);
        emit playerMain->pic_Sai[0]->clicked();
        QTest::qWait(100);
        QCOMPARE(hostNet->view().seq, seq);
        // The host's Return stops its die; the player's window shows where it stopped.
        QTest::keyClick(hostMain, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(playerNet->view().phase == play::Phase::Walk, kWaitMs);
        QCOMPARE(player->m.Steps, m.Steps);
        QVERIFY(playerMain->lbl_Msg->text().contains(QString::number(m.Steps)));
        // The player waiting on the host's walk is offered no way and not told to move.
        QVERIFY(std::any_of(hostMain->btn_Move.begin(), hostMain->btn_Move.end(),
                            [](QPushButton* b) { return b->isEnabled(); }));
        for (QPushButton* b : playerMain->btn_Move) QVERIFY(!b->isEnabled());
        QVERIFY2(!playerMain->lbl_Msg->text().contains(QStringLiteral("矢印キー")),
                 qPrintable(playerMain->lbl_Msg->text()));
        QVERIFY(playerMain->lbl_Msg->text().contains(QStringLiteral("ほかのパソコンで遊んでいます・・・")));
        // The player's computer never wrote the host's game as its autosave.
        QVERIFY(!persist::AutosaveHoldsGame(player->store));
        QVERIFY(persist::AutosaveHoldsGame(*store));
        QVERIFY(ReadKeptRoom(*store, 2).has_value());

        // The player's connection drops: the host is asked, without a modal window, once the player has had
        // the time to come back.
        QElapsedTimer dropped;
        dropped.start();
        playerNet->End(QStringLiteral("gone"));
        QTRY_COMPARE_WITH_TIMEOUT(hostNet->seats()[2].state, net::SeatState::Dropped, kWaitMs);
        QTest::qWait(kRejoinMs / 3);
        QVERIFY(hostMain->findChild<QMessageBox*>(QStringLiteral("dropped2")) == nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(hostMain->findChild<QMessageBox*>(QStringLiteral("dropped2")) != nullptr, kWaitMs);
        QVERIFY(dropped.elapsed() >= kRejoinMs * 9 / 10);  // a coarse timer may fire a little early
        auto* box = hostMain->findChild<QMessageBox*>(QStringLiteral("dropped2"));
        QCOMPARE(box->text(), QStringLiteral("じろうさんの接続が切れました"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QPushButton* toComputer = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QStringLiteral("コンピュータに任せる")) toComputer = qobject_cast<QPushButton*>(b);
        }
        QVERIFY(toComputer != nullptr);
        toComputer->click();
        QCOMPARE(hostNet->seats()[2].kind, net::SeatKind::Computer);
        toComputer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(hostMain->findChild<QMessageBox*>(QStringLiteral("dropped2")) == nullptr, kWaitMs);
    }

    // The network between the player and the host goes while the host's turn waits at a square: the
    // player's window says it is coming back, takes the seat back by itself and shows the turn exactly as
    // before (the message, the portraits, the choices with their captions), not the turn's plain start.
    void aLostConnectionComesBackShowingTheTurn() {
        ctx->speed = GameSpeed::Fastest;
        QPointer<form_Room> room = OpenRoom();
        QVERIFY(room != nullptr);
        auto inv = net::ReadInvitation(room->Link());
        QVERIFY(inv.has_value());
        net::Relay relay(inv->port);
        QVERIFY(relay.port() != 0);
        inv->host = QStringLiteral("127.0.0.1");
        inv->port = relay.port();
        form_Join* join = OpenJoin(inv->Link(), QStringLiteral("じろう"));
        QVERIFY(join != nullptr);
        QTest::mouseClick(join->btn_Join, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(room->btn_Start->isEnabled(), kWaitMs);
        QTest::mouseClick(room->btn_Start, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(player->ctx->net != nullptr, kWaitMs);
        std::shared_ptr<NetGame> hostNet = ctx->net;
        std::shared_ptr<NetGame> playerNet = player->ctx->net;
        form_Main* hostMain = nullptr;
        form_Main* playerMain = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(MainWindows(hostMain, playerMain), kWaitMs);

        // Both play until the host's own turn waits on a choice at a square, shown alike on both computers.
        auto waiting = [&] {
            const net::View v = hostNet->view();
            return v.state.Chara == 1 && v.phase == play::Phase::Square && !v.options.empty() &&
                   playerNet->view().seq == v.seq;
        };
        QElapsedTimer t;
        t.start();
        while (!waiting() && t.elapsed() < 60'000) {
            if (!ActInWindow(hostMain)) ActInWindow(playerMain);
            QTest::qWait(20);
        }
        QVERIFY2(waiting(), "the host's turn never waited at a square");
        QTest::qWait(100);
        const QStringList before = Shown(playerMain);
        QCOMPARE(Shown(hostMain).first(), before.first());

        relay.Cut();
        QTRY_VERIFY_WITH_TIMEOUT(playerMain->lbl_Reconnect->isVisible(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!playerMain->lbl_Reconnect->isVisible(), kWaitMs);
        QCOMPARE(hostNet->seats()[2].state, net::SeatState::Connected);
        QVERIFY(player->ctx->net == playerNet);
        QCOMPARE(Shown(playerMain), before);
        // The host was never asked about the player, who came back in time.
        QTest::qWait(kRejoinMs + 200);
        QVERIFY(hostMain->findChild<QMessageBox*>(QStringLiteral("dropped2")) == nullptr);
        // And the game goes on from there.
        QVERIFY(ActInWindow(hostMain));
        QTRY_VERIFY_WITH_TIMEOUT(playerNet->view().seq > hostNet->view().seq - 1 && playerNet->view().seq > 0, kWaitMs);
    }

    // Two copies of the game on one account (one store, one home) join one room: each keeps its own seat's
    // secret, and a copy that comes back with the link takes its own seat, not the one the other holds.
    void twoCopiesOnOneHomeKeepTheirSeats() {
        m.Allno = 3;
        m.Monthno = 3;
        for (int k = 1; k <= 3; ++k) {
            m.Player[static_cast<std::size_t>(k)].Name = "P" + std::to_string(k);
            m.Player[static_cast<std::size_t>(k)].Imgno = static_cast<int16_t>(k);
        }
        flow::HostGame(*ctx, Seats({net::SeatKind::Local, net::SeatKind::Remote, net::SeatKind::Remote}), nullptr);
        QPointer<form_Room> room = Newest<form_Room>();
        QVERIFY(room != nullptr);
        const auto inv = net::ReadInvitation(room->Link());
        Computer second(dir);
        second.ctx->store = &player->store;  // the same home
        second.ctx->rejoinMs = kRejoinMs;
        auto joinFrom = [&](Context& c, const QString& name) -> QPointer<form_Join> {
            QList<QWidget*> before = QApplication::topLevelWidgets();
            flow::JoinGame(c, room->Link(), nullptr);
            QPointer<form_Join> j;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* f = qobject_cast<form_Join*>(w); f != nullptr && !before.contains(w)) j = f;
            }
            if (j == nullptr) return j;
            j->txt_Name->setText(name);
            QTest::mouseClick(j->btn_Join, Qt::LeftButton);
            return j;
        };
        QPointer<form_Join> a = joinFrom(*player->ctx, QStringLiteral("A"));
        QTRY_VERIFY_WITH_TIMEOUT(a->lbl_Status->text().contains(QStringLiteral("2P")), kWaitMs);
        QPointer<form_Join> b = joinFrom(*second.ctx, QStringLiteral("B"));
        QTRY_VERIFY_WITH_TIMEOUT(b->lbl_Status->text().contains(QStringLiteral("3P")), kWaitMs);
        const std::vector<KeptSeat> kept = ReadKeptSeats(player->store, inv->code);
        QCOMPARE(kept.size(), std::size_t{2});
        QCOMPARE(kept[0].seat, 2);
        QCOMPARE(kept[1].seat, 3);
        QVERIFY(kept[0].secret != kept[1].secret);

        // B's window closes (B leaves); B comes back with the link and takes seat 3, while A plays on in 2.
        b->close();
        QTRY_COMPARE_WITH_TIMEOUT(room->lbl_Seat[3]->text().contains(QStringLiteral("戻るのを待っています")), true,
                                  kWaitMs);
        QTest::qWait(50);
        b = joinFrom(*second.ctx, QStringLiteral("B"));
        QTRY_VERIFY_WITH_TIMEOUT(b->lbl_Status->text().contains(QStringLiteral("3P")), kWaitMs);
        QVERIFY(a->lbl_Status->text().contains(QStringLiteral("2P")));
        QTRY_VERIFY_WITH_TIMEOUT(room->btn_Start->isEnabled(), kWaitMs);
        QVERIFY(room->lbl_Seat[2]->text().contains(QStringLiteral("参加しました")));
        delete a.data();
        delete b.data();
    }

    // A name too long for the side panel is cut short there, and shown whole as its tooltip.
    void longNamesAreCutShortInTheSidePanel() {
        TwoPlayers();
        const QString name = QStringLiteral("とてもながいなまえのプレイヤー<b>&😀");
        m.Player[1].Name = name.toStdString();
        auto* w = new form_Main(*ctx);
        w->Initform();
        m.Chara = 1;
        w->show();
        w->Setform(1);
        const QString title = w->frame_Chara->title();
        QVERIFY2(title != name && title.endsWith(QStringLiteral("…")), qPrintable(title));
        QVERIFY(w->frame_Chara->fontMetrics().horizontalAdvance(title) < w->frame_Chara->width());
        QTextDocument tip;  // the tooltip reads the name as typed, markup and all
        tip.setHtml(w->frame_Chara->toolTip());
        QCOMPARE(tip.toPlainText(), name);
        delete w;
    }

    // 終了 in a joined game: the player leaves (the host sees the seat dropped) and the program ends.
    void aJoinedPlayerCanQuit() {
        StartJoinedGame();
        if (QTest::currentTestFailed()) return;
        form_Main* hostMain = nullptr;
        form_Main* playerMain = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(MainWindows(hostMain, playerMain), kWaitMs);
        QVERIFY(playerMain->Command5->isEnabled());
        QTest::mouseClick(playerMain->Command5, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ctx->net->seats()[2].state, net::SeatState::Dropped, kWaitMs);
        QVERIFY(!player->ctx->net->client()->joined() || player->ctx->net->client()->ending() == net::Ending::Left);
    }

    // A server's address as typed is kept and shown in one form, which reads back as the same server.
    void serverAddressesAreKeptAsTheyRead() {
        struct Row {
            QString typed;
            QString kept;
        };
        const Row rows[] = {
            {QStringLiteral("example.org:7420"), QStringLiteral("example.org:7420")},
            {QStringLiteral("  Example.org "), QStringLiteral("example.org:7420")},
            {QStringLiteral("glimrow://127.0.0.2:47623/ABCDEFGHJK"), QStringLiteral("127.0.0.2:47623")},
            {QStringLiteral("ws://[::1]:7420/"), QStringLiteral("[::1]:7420")},
            {QStringLiteral("wss://play.example.org"), QStringLiteral("wss://play.example.org")},
            {QStringLiteral("glimrows://play.example.org:8443/"), QStringLiteral("wss://play.example.org:8443")},
        };
        for (const Row& row : rows) {
            const auto read = net::ReadServer(row.typed);
            QVERIFY2(read.has_value(), qPrintable(row.typed));
            QCOMPARE(ServerAddressText(*read), row.kept);
            const auto again = net::ReadServer(row.kept);
            QVERIFY2(again.has_value(), qPrintable(row.kept));
            QCOMPARE(again->host, read->host);
            QCOMPARE(again->port, read->port);
            QCOMPARE(again->secure, read->secure);
        }
    }

    // The waiting room moves to a server: made there once however often it is asked, its link shown and
    // copied, the other seat joined by that link, begun, played through the main window; the player who
    // made it comes back with the link like any player, and the server is filled in next time.
    void aRoomMadeOnAServerPlaysThere() {
        LocalServer server;
        QVERIFY(server.server->Listen());
        QPointer<form_Room> room = OpenRoom();
        QVERIFY(room != nullptr);
        QCOMPARE(room->txt_Server->text(), QString());  // nothing kept yet
        const QString localLink = room->Link();
        room->txt_Server->setFocus();
        QTest::keyClicks(room->txt_Server, server.Address());
        for (int i = 0; i < 5; ++i) QTest::keyClick(room->txt_Server, Qt::Key_Return);
        QTest::mouseClick(room->btn_Server, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(room->OnServer(), kWaitMs);
        QTest::qWait(100);
        QCOMPARE(server.server->rooms(), 1);
        QVERIFY(!room->btn_Server->isEnabled());

        const auto inv = net::ReadInvitation(room->Link());
        QVERIFY(inv.has_value());
        QCOMPARE(inv->host, QStringLiteral("127.0.0.1"));
        QCOMPARE(inv->port, server.server->port());
        QVERIFY(server.server->room(inv->code) != nullptr);
        QVERIFY(room->lbl_Code->text().contains(inv->code));
        QVERIFY(room->lbl_Address->text().contains(server.Address()));
        QTest::mouseClick(room->btn_Copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), room->Link());
        QCOMPARE(QString::fromStdString(store->Get(kServerSection, kServerKey).value_or("")), server.Address());
        const auto kept = ReadKeptSeats(*store, inv->code);
        QCOMPARE(kept.size(), std::size_t{1});
        QCOMPARE(kept[0].seat, 1);
        // The room on this computer is closed: its link leads nowhere now.
        net::RawPeer old(net::ReadInvitation(localLink)->port);
        QVERIFY(!old.Open());
        // The seats as the server holds them: the creator here, the other waiting; the computer may take it.
        QVERIFY(room->lbl_Seat[1]->text().contains(QStringLiteral("この画面")));
        QVERIFY(room->lbl_Seat[2]->text().contains(QStringLiteral("参加を待っています")));
        QVERIFY(!room->btn_Computer[1]->isVisible());
        QVERIFY(room->btn_Computer[2]->isVisible() && room->btn_Computer[2]->isEnabled());
        QVERIFY(!room->btn_Start->isEnabled());

        // じろう joins by the link shown, with a bot's hands, under a name of its own, shown here as typed.
        net::Player other(server.policy, 2);
        other.client->Join(inv->Address(), inv->code, 0, {}, QStringLiteral("<b>じろう&"), 3);
        QTRY_VERIFY_WITH_TIMEOUT(other.client->joined(), kWaitMs);
        QCOMPARE(other.client->seat(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(room->btn_Start->isEnabled(), kWaitMs);
        QVERIFY(room->lbl_Seat[2]->text().contains(QStringLiteral("参加しました")));
        QVERIFY2(room->lbl_Seat[2]->text().contains(QStringLiteral("<b>じろう&")), qPrintable(room->lbl_Seat[2]->text()));
        QVERIFY(!room->btn_Computer[2]->isEnabled());
        QTest::mouseClick(room->btn_Start, Qt::LeftButton);
        QTest::mouseClick(room->btn_Start, Qt::LeftButton);  // a second click sends nothing more
        QTRY_VERIFY_WITH_TIMEOUT(ctx->net != nullptr, kWaitMs);
        QVERIFY(!ctx->net->host());
        QCOMPARE(ctx->net->seat(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(room == nullptr || !room->isVisible(), kWaitMs);
        QVERIFY(other.client->started());

        // A few turns, this computer's through its main window, the other player's by its bot.
        form_Main* main = Newest<form_Main>();
        QVERIFY(main != nullptr && main->Networked());
        int mine = 0;
        int turns = 0;
        int16_t chara = m.Chara;
        for (int i = 0; i < 3000 && turns < 4; ++i) {
            if (ActInWindow(main)) ++mine;
            QTest::qWait(5);
            if (m.Chara != chara) {
                chara = m.Chara;
                ++turns;
            }
        }
        QVERIFY2(turns >= 4, qPrintable(QStringLiteral("turns passed: %1").arg(turns)));
        QVERIFY(mine > 0);
        const int64_t seq = ctx->net->view().seq;
        QVERIFY(seq > 0);
        // The player's computer never wrote the server's game as its autosave.
        QVERIFY(!persist::AutosaveHoldsGame(*store));

        // The other player drops: the one who made the room is asked, as a host is, and the server's
        // computer takes the seat.
        other.client->Leave();
        QTRY_VERIFY_WITH_TIMEOUT(main->findChild<QMessageBox*>(QStringLiteral("dropped2")) != nullptr, kWaitMs);
        auto* box = main->findChild<QMessageBox*>(QStringLiteral("dropped2"));
        QPushButton* toComputer = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QStringLiteral("コンピュータに任せる")) toComputer = qobject_cast<QPushButton*>(b);
        }
        QVERIFY(toComputer != nullptr);
        toComputer->click();
        QTRY_COMPARE_WITH_TIMEOUT(server.server->room(inv->code)->seats()[2].kind, net::SeatKind::Computer, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(ctx->net->seats()[2].kind, net::SeatKind::Computer, kWaitMs);

        // The connection ends: told, and back at the join window with the link and the name; the kept
        // seat brings the player back to seat 1 of the game in play.
        {
            BoxAnswerer answer;
            ctx->net->client()->Leave();
            QTRY_VERIFY_WITH_TIMEOUT(ctx->net == nullptr, kWaitMs);
            QCOMPARE(answer.texts.size(), 1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(server.server->room(inv->code)->seats()[1].state == net::SeatState::Dropped, kWaitMs);
        form_Join* back = Newest<form_Join>();
        QVERIFY(back != nullptr);
        QCOMPARE(back->txt_Link->text(), inv->Link());
        QCOMPARE(back->txt_Name->text(), QStringLiteral("たろう"));
        QTest::mouseClick(back->btn_Join, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ctx->net != nullptr, kWaitMs);
        QCOMPARE(ctx->net->seat(), 1);
        QVERIFY(ctx->net->started());
        QVERIFY(ctx->net->view().seq >= seq);
        QVERIFY(ctx->net->creator);  // still the one asked about dropped players
        CloseAll();
        ctx->net.reset();

        // The next room offers the same server.
        QPointer<form_Room> next = OpenRoom();
        QVERIFY(next != nullptr);
        QCOMPARE(next->txt_Server->text(), server.Address());
    }

    // The player who made a server's room loses it before the start (the window closed) and comes back with
    // the link: its waiting room again, where the start is still theirs; a player joining by the link is
    // not offered it.
    void theCreatorComesBackToItsWaitingRoom() {
        LocalServer server;
        QVERIFY(server.server->Listen());
        QPointer<form_Room> room = OpenRoom();
        QVERIFY(room != nullptr);
        room->txt_Server->setText(server.Address());
        room->btn_Server_Click();
        QTRY_VERIFY_WITH_TIMEOUT(room->OnServer(), kWaitMs);
        const auto inv = net::ReadInvitation(room->Link());
        QVERIFY(inv.has_value());
        room->close();
        QTRY_VERIFY_WITH_TIMEOUT(server.server->room(inv->code)->seats()[1].state != net::SeatState::Connected, kWaitMs);

        flow::JoinGame(*ctx, inv->Link(), nullptr);
        form_Join* back = Newest<form_Join>();
        QVERIFY(back != nullptr);
        back->txt_Name->insert(QStringLiteral("たろう"));
        QTest::mouseClick(back->btn_Join, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Newest<form_Room>() != nullptr && Newest<form_Room>() != room, kWaitMs);
        QPointer<form_Room> again = Newest<form_Room>();
        QTRY_VERIFY_WITH_TIMEOUT(again->isVisible(), kWaitMs);
        QVERIFY(again->OnServer());
        QCOMPARE(again->Link(), inv->Link());
        QVERIFY(!again->btn_Server->isVisible());
        QVERIFY(again->lbl_Seat[1]->text().contains(QStringLiteral("この画面")));
        QVERIFY(!again->btn_Start->isEnabled());

        net::Player other(server.policy, 2);
        other.client->Join(inv->Address(), inv->code);
        QTRY_VERIFY_WITH_TIMEOUT(other.client->joined(), kWaitMs);
        QVERIFY(!other.client->creating());
        QTRY_VERIFY_WITH_TIMEOUT(again->btn_Start->isEnabled(), kWaitMs);
        QTest::mouseClick(again->btn_Start, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ctx->net != nullptr, kWaitMs);
        QVERIFY(ctx->net->creator);
        QCOMPARE(ctx->net->seat(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(other.client->started(), kWaitMs);
        CloseAll();
        ctx->net.reset();
    }

    // Nothing leaves for a server the window cannot use, and a server that cannot make the room leaves
    // the room on this computer as it was, still joinable and startable.
    void aRoomThatCannotMoveStaysUsable() {
        LocalServer full(0);
        QVERIFY(full.server->Listen());
        LocalServer open;
        QVERIFY(open.server->Listen());
        quint16 nobody = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            nobody = probe.serverPort();
        }
        const QString unreadable =
            QStringLiteral("サーバーのアドレスを読めません。「サーバー名:ポート」の形で入力してください。");
        struct Row {
            QString address;
            net::SeatKind first;  // the first seat: the person here, or a second person here
            QString told;
        };
        const Row rows[] = {
            {QString(), net::SeatKind::Local, unreadable},
            {QStringLiteral("<b>&\"'"), net::SeatKind::Local, unreadable},
            {QStringLiteral("no such:host"), net::SeatKind::Local, unreadable},
            {QStringLiteral("127.0.0.1:99999"), net::SeatKind::Local, unreadable},
            {QStringLiteral("127.0.0.1:0"), net::SeatKind::Local, unreadable},
            {open.Address(), net::SeatKind::Local, QString()},  // two persons here: see below
            {full.Address(), net::SeatKind::Remote,
             QStringLiteral("サーバーが混んでいて部屋を作れません。しばらくしてからもう一度お試しください。")},
            {QStringLiteral("127.0.0.1:%1").arg(nobody), net::SeatKind::Remote,
             QStringLiteral("サーバーに接続できませんでした。")},
        };
        for (const Row& row : rows) {
            // Seats: this computer's person in seat 1, seat 2 another person here or on the network.
            TwoPlayers();
            flow::HostGame(*ctx, Seats({net::SeatKind::Local, row.first}), nullptr);
            QPointer<form_Room> room = Newest<form_Room>();
            QVERIFY(room != nullptr);
            const QString link = room->Link();
            room->txt_Server->setText(row.address);
            QTest::mouseClick(room->btn_Server, Qt::LeftButton);
            const QString told =
                row.told.isEmpty() ? QStringLiteral("サーバーの部屋では、この画面で遊べるのは1人だけです。") : row.told;
            QTRY_COMPARE_WITH_TIMEOUT(room->lbl_Status->text(), told, kWaitMs);
            QVERIFY(!room->OnServer());
            QCOMPARE(room->Link(), link);
            QVERIFY(room->btn_Server->isEnabled());
            QVERIFY(room->txt_Server->isEnabled());
            QVERIFY(!store->Get(kServerSection, kServerKey).has_value());
            QCOMPARE(open.server->rooms() + full.server->rooms(), 0);
            if (row.first == net::SeatKind::Remote) {
                // Still this computer's room: a player joins by its link and the game can start.
                const auto inv = net::ReadInvitation(link);
                net::Client c;
                c.Join(inv->Address(), inv->code);
                QTRY_VERIFY_WITH_TIMEOUT(room->btn_Start->isEnabled(), kWaitMs);
            }
            CloseAll();
        }

        // A server that takes the connection and never answers: closing the window mid-way leaves
        // nothing behind, and the title stands.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        QPointer<form_Room> room = OpenRoom();
        room->txt_Server->setText(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
        QTest::mouseClick(room->btn_Server, Qt::LeftButton);
        QTest::mouseClick(room->btn_Server, Qt::LeftButton);
        QVERIFY(!room->btn_Server->isEnabled());
        QVERIFY(!room->btn_Start->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), kWaitMs);
        QTest::mouseClick(room->btn_Cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(room == nullptr || !room->isVisible(), kWaitMs);
        QVERIFY(OpenWindow<form_Title>() != nullptr);
        QVERIFY(ctx->net == nullptr);
    }

    // The host goes: the player's computer tries to come back for a while, saying so, then tells the
    // player and opens the join window with the link and the name as they were.
    void aPlayerIsBackAtTheJoinWindowWhenTheHostGoes() {
        StartJoinedGame();
        if (QTest::currentTestFailed()) return;
        form_Main* hostMain = nullptr;
        form_Main* playerMain = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(MainWindows(hostMain, playerMain), kWaitMs);
        const QString link = player->ctx->net->link;
        QVERIFY(!link.isEmpty());
        BoxAnswerer answer;
        ctx->net->End(QStringLiteral("the host went"));
        QTRY_VERIFY_WITH_TIMEOUT(playerMain->lbl_Reconnect->isVisible(), kWaitMs);
        QCOMPARE(playerMain->lbl_Reconnect->text(), QStringLiteral("再接続しています・・・"));
        QVERIFY(playerMain->HandsOff());
        QTRY_VERIFY_WITH_TIMEOUT(player->ctx->net == nullptr, kWaitMs);
        QCOMPARE(answer.texts.size(), 1);
        QCOMPARE(answer.texts[0], QStringLiteral("ホストとの接続が切れました。同じ招待リンクでまた参加できます。"));
        form_Join* join = Newest<form_Join>();
        QVERIFY(join != nullptr);
        QCOMPARE(join->txt_Link->text(), link);
        QCOMPARE(join->txt_Name->text(), QStringLiteral("じろう"));
        QVERIFY(join->btn_Join->isEnabled());
        QCOMPARE(join->lbl_Status->text(), answer.texts[0]);
    }
};

QTEST_MAIN(NetWindowsTest)
#include "net_windows_test.moc"
