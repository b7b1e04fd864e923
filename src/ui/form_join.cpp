// The join window.
#include "ui/form_join.h"

#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLockFile>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>

#include "persist/hall_of_fame.h"
#include "ui/display_scale.h"
#include "ui/game_flow.h"
#include "ui/name_filter.h"
#include "ui/net_autoplay.h"
#include "ui/qsettings_store.h"

namespace glimrow::ui {

namespace {
// The settings section that holds both the last link and name and every kept seat's secret, the
// latter under SeatKey keys or, in the older form, under the room code alone.
constexpr const char* kJoinedSection = "joined";
// The link and the name last joined with, filled in the next time (no secret: that is kept by seat).
constexpr const char* kLastLinkKey = "link";
constexpr const char* kLastNameKey = "name";
// How long a connection may take to be welcomed before the player is told it failed.
constexpr int kConnectWithinMs = 10'000;
}  // namespace

namespace {

// QByteArray::fromHex passes over characters it cannot read, so the value is re-encoded and
// compared with the lowercased input: any stray character or a wrong length makes the two differ
// and the value reads as nothing. Upper-case hex is accepted because of the lowercasing, and the
// decoded size must also equal net::kSecretBytes.
std::optional<QByteArray> ReadSecret(const std::string& hex) {
    const QByteArray secret = QByteArray::fromHex(QByteArray::fromStdString(hex));
    if (secret.size() != net::kSecretBytes || secret.toHex() != QByteArray::fromStdString(hex).toLower()) {
        return std::nullopt;
    }
    return secret;
}

// The room code and the seat joined by a hyphen: for code C and seat 3 the key is "C-3". There is
// one key per seat, so two seats of one room are kept side by side.
std::string SeatKey(const QString& code, int seat) {
    return (code + QLatin1Char('-') + QString::number(seat)).toStdString();
}

// The lock file that says a copy of the game holds a kept seat: in the user's own runtime folder.
QString SeatLockPath(const QString& code, int seat) {
    // Qt gives an empty runtime folder on some platforms, and then the temporary folder is used.
    // Either way there is one file per code and seat, so every copy of the game asking for the
    // same seat contends for the same file.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("glimrow-seat-%1-%2.lock").arg(code).arg(seat));
}

// The object name that marks SeatLock children. HoldSeat and ReleaseSeats find them among the
// holder's direct children by it, and the "path" property tells which seat each one holds.
const QString kSeatLockName = QStringLiteral("glimrow-seat-lock");

// A lock file held as long as its parent lives.
class SeatLock : public QObject {
public:
    // Only the QLockFile is set up here; nothing is locked until Lock(). The lock goes with the
    // QLockFile when this object is destroyed along with its parent.
    SeatLock(const QString& path, QObject* parent) : QObject(parent), file_(path) {
        setObjectName(kSeatLockName);
        setProperty("path", path);
        // Held for a whole game: never taken for stale while its process lives.
        file_.setStaleLockTime(0);
    }
    // A wait of 0 means the call fails at once when the file is held, instead of blocking the
    // window.
    bool Lock() { return file_.tryLock(0); }

private:
    QLockFile file_;
};

// Probes a seat by taking its lock and giving it back. It is true whenever the lock cannot be
// taken at this moment.
bool HeldElsewhere(const QString& code, int seat) {
    QLockFile probe(SeatLockPath(code, seat));
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0)) return true;
    // Given back at once, so the probe itself never keeps a seat from the copy that goes on to
    // hold it.
    probe.unlock();
    return false;
}

}  // namespace

// A value that does not look like a room code yields no seats before any key is built. Seats are
// tried from 1 to kMaxPlayers, so the result is in seat order, and the code-only entry, if any,
// comes last.
std::vector<KeptSeat> ReadKeptSeats(const persist::SettingsStore& store, const QString& code) {
    std::vector<KeptSeat> kept;
    if (!net::LooksLikeRoomCode(code)) return kept;
    for (int seat = 1; seat <= kMaxPlayers; ++seat) {
        if (const auto secret = ReadSecret(store.Get(kJoinedSection, SeatKey(code, seat)).value_or(""))) {
            kept.push_back(KeptSeat{seat, *secret});
        }
    }
    // As versions before kept one seat a room: "SEAT:SECRET" under the code alone.
    const QString old = QString::fromStdString(store.Get(kJoinedSection, code.toStdString()).value_or(""));
    // Exactly two parts are needed: "2:" followed by the hex secret gives seat 2. A seat already
    // found under its own key wins over this entry.
    const QStringList parts = old.split(QLatin1Char(':'));
    if (parts.size() == 2) {
        bool ok = false;
        const int seat = parts[0].toInt(&ok);
        const auto secret = ReadSecret(parts[1].toStdString());
        if (ok && seat >= 1 && seat <= kMaxPlayers && secret &&
            std::none_of(kept.begin(), kept.end(), [&](const KeptSeat& k) { return k.seat == seat; })) {
            kept.push_back(KeptSeat{seat, *secret});
        }
    }
    return kept;
}

// Seats are taken in ReadKeptSeats order, and the first whose lock is free right now is returned.
// The probe is given back, so the caller must still call HoldSeat to keep it.
std::optional<KeptSeat> ReadKeptSeat(const persist::SettingsStore& store, const QString& code) {
    for (const KeptSeat& k : ReadKeptSeats(store, code)) {
        if (!HeldElsewhere(code, k.seat)) return k;
    }
    return std::nullopt;
}

// An unreadable code or a seat outside 1 to kMaxPlayers writes nothing. Otherwise the seat's key
// is overwritten, and the result is Sync's, so it is also false when the settings could not be
// written.
bool KeepSeat(persist::SettingsStore& store, const QString& code, const KeptSeat& seat) {
    if (!net::LooksLikeRoomCode(code) || seat.seat < 1 || seat.seat > kMaxPlayers) return false;
    store.Set(kJoinedSection, SeatKey(code, seat.seat), seat.secret.toHex().toStdString());
    return store.Sync();
}

// True at once when the holder already has a lock for this path, so calling this twice for one
// seat keeps a single lock. A lock that cannot be taken is deleted, so no failed child is left for
// the lookup to find.
bool HoldSeat(QObject* holder, const QString& code, int seat) {
    if (holder == nullptr || !net::LooksLikeRoomCode(code) || seat < 1 || seat > kMaxPlayers) return false;
    const QString path = SeatLockPath(code, seat);
    for (QObject* o : holder->findChildren<QObject*>(kSeatLockName, Qt::FindDirectChildrenOnly)) {
        if (o->property("path").toString() == path) return true;
    }
    auto* lock = new SeatLock(path, holder);
    if (lock->Lock()) return true;
    delete lock;
    return false;
}

// Deleting each SeatLock child destroys its QLockFile, which gives the lock up.
void ReleaseSeats(QObject* holder) {
    if (holder == nullptr) return;
    for (QObject* o : holder->findChildren<QObject*>(kSeatLockName, Qt::FindDirectChildrenOnly)) delete o;
}

// Endings with a cause of their own get their own text. None, Lost and Left fall through to a text
// chosen by `joined`: a lost connection, with a hint to rejoin, if a seat was held; otherwise a
// failure to connect.
QString form_Join::EndingText(net::Ending ending, bool joined) {
    switch (ending) {
        case net::Ending::Version:
            return tr("ホストとゲームのバージョンが違うため参加できません。");
        case net::Ending::Untrusted:
            return tr("サーバーの証明書を信頼できないため、接続できませんでした。");
        case net::Ending::Handed:
            return tr("接続が切れている間に、あなたの席はコンピュータに任されました。");
        case net::Ending::Taken:
            return tr("この席には、ほかの画面から参加し直しました。");
        case net::Ending::Restarting:
            return tr("サーバーが再起動しました。同じ招待リンクでまた参加できます。");
        case net::Ending::Refused:
            return tr("この部屋の席には戻れません。");
        case net::Ending::None:
        case net::Ending::Lost:
        case net::Ending::Left:
            break;
    }
    return joined ? tr("ホストとの接続が切れました。同じ招待リンクでまた参加できます。")
                  : tr("ホストに接続できませんでした。");
}

form_Join::form_Join(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    // The window deletes itself once closed; closeEvent first does any leaving and returns to the
    // title.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kGameTitle);
    setWindowIcon(QIcon(":/ui/icon.png"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    auto* linkLabel = new QLabel(tr("招待リンク"), this);
    txt_Link = new QLineEdit(this);
    txt_Link->setPlaceholderText(QStringLiteral("glimrow://192.168.1.2:47623/ABCDEFGHJK"));
    txt_Link->setMinimumWidth(280);
    txt_Link->setMaxLength(200);
    txt_Link->setAccessibleName(tr("招待リンク"));
    linkLabel->setBuddy(txt_Link);
    grid->addWidget(linkLabel, row, 0);
    grid->addWidget(txt_Link, row++, 1, 1, 5);
    auto* nameLabel = new QLabel(tr("名前"), this);
    txt_Name = new QLineEdit(this);
    // The same rules as the settings window: a name the hall of fame can keep as typed.
    txt_Name->setValidator(new NameValidator(txt_Name));
    txt_Name->setMaxLength(static_cast<int>(kNameMaxLength));
    txt_Name->setAccessibleName(tr("名前"));
    nameLabel->setBuddy(txt_Name);
    grid->addWidget(nameLabel, row, 0);
    grid->addWidget(txt_Name, row++, 1, 1, 5);
    grid->addWidget(new QLabel(tr("顔"), this), row, 0);
    opt_Face[0] = new QRadioButton(tr("おまかせ"), this);
    for (int i = 1; i <= 4; ++i) {
        opt_Face[static_cast<std::size_t>(i)] = new QRadioButton(this);
        opt_Face[static_cast<std::size_t>(i)]->setIcon(UiPicture(QString("face%1").arg(i)));
        opt_Face[static_cast<std::size_t>(i)]->setIconSize(QSize(48, 48));
        opt_Face[static_cast<std::size_t>(i)]->setAccessibleName(tr("顔%1").arg(i));
    }
    // Index 0 is checked by default, so the face sent stays 0 unless one of the four pictures is
    // picked.
    opt_Face[0]->setChecked(true);
    for (int i = 0; i <= 4; ++i) grid->addWidget(opt_Face[static_cast<std::size_t>(i)], row, 1 + i);
    ++row;
    lbl_Status = new QLabel(this);
    lbl_Status->setTextFormat(Qt::PlainText);
    lbl_Status->setWordWrap(true);
    lbl_Status->setAccessibleName(tr("参加の状況"));
    grid->addWidget(lbl_Status, row++, 0, 1, 6);
    lbl_Seats = new QLabel(this);
    lbl_Seats->setTextFormat(Qt::PlainText);
    lbl_Seats->setAccessibleName(tr("席"));
    lbl_Seats->hide();
    grid->addWidget(lbl_Seats, row++, 0, 1, 6);
    btn_Join = new QPushButton(tr("参加"), this);
    btn_Back = new QPushButton(tr("戻る"), this);
    grid->addWidget(btn_Join, row, 4);
    grid->addWidget(btn_Back, row, 5);
    btn_Join->setEnabled(false);
    // Return in the boxes joins once everything is there; a burst of it joins once.
    connect(txt_Link, &QLineEdit::returnPressed, this, [this] {
        if (btn_Join->isEnabled()) btn_Join_Click();
    });
    connect(txt_Name, &QLineEdit::returnPressed, this, [this] {
        if (btn_Join->isEnabled()) btn_Join_Click();
    });
    // Join is live only while the window is not finished, no connection is under way, the name is
    // non-empty and passes NameFits, and the link reads as an invitation. It is re-run on every
    // edit of either box.
    auto check = [this] {
        btn_Join->setEnabled(!finished_ && client_ == nullptr && !txt_Name->text().isEmpty() &&
                             NameFits(txt_Name->text()) && Invitation().has_value());
    };
    connect(txt_Link, &QLineEdit::textChanged, this, check);
    connect(txt_Name, &QLineEdit::textChanged, this, check);
    connect(btn_Join, &QPushButton::clicked, this, &form_Join::btn_Join_Click);
    connect(btn_Back, &QPushButton::clicked, this, &form_Join::btn_Back_Click);
    FinishControls(this);
    // The link and name last joined with: a player back after a drop or a restart types neither again.
    persist::SettingsStore& store = StoreOf(ctx_, ownStore_);
    // The connections above are made before these setText calls, so the filled-in boxes already
    // turn Join on. A last link that no longer reads as an invitation, or a name that no longer
    // fits, is left out.
    const QString lastLink = QString::fromStdString(store.Get(kJoinedSection, kLastLinkKey).value_or(""));
    if (net::ReadInvitation(lastLink)) txt_Link->setText(lastLink);
    const QString lastName = QString::fromStdString(store.Get(kJoinedSection, kLastNameKey).value_or(""));
    if (NameFits(lastName)) txt_Name->setText(lastName);
    txt_Link->setFocus();
}

form_Join::~form_Join() = default;

void form_Join::SetReason(const QString& text) {
    SetStatus(text);
}

void form_Join::SetLink(const QString& link, const QString& name) {
    // A link given moves the focus to the name, the next thing to fill in. In the test branch the
    // name comes from GLIMROW_TEST_NAME, or "Net" when it is empty, and joining starts at once.
    if (!link.isEmpty()) txt_Link->setText(link.trimmed());
    if (!name.isEmpty() && NameFits(name)) txt_Name->setText(name);
    if (!link.isEmpty()) txt_Name->setFocus();
    if (TestPlayer() && !link.isEmpty()) {
        const QString name = qEnvironmentVariable("GLIMROW_TEST_NAME");
        txt_Name->setText(name.isEmpty() ? QStringLiteral("Net") : name);
        TestJoin();
    }
}

void form_Join::TestJoin() {
    // Again and again while the host is not there yet (or again), a bounded number of times.
    if (finished_ || ++testTries_ > 200) return;
    if (client_ == nullptr) btn_Join_Click();
    QTimer::singleShot(250, this, [this] {
        if (!finished_ && client_ == nullptr) TestJoin();
    });
}

std::optional<net::Invitation> form_Join::Invitation() const {
    return net::ReadInvitation(txt_Link->text());
}

void form_Join::SetStatus(const QString& text) {
    lbl_Status->setText(text);
    Announce(lbl_Status, text);
}

// Like the constructor's check, Join also needs a fitting name and a readable link. Unlike check,
// it ignores finished_ and client_; the callers turn editing back on only after client_ has been
// let go.
void form_Join::Editable(bool on) {
    txt_Link->setEnabled(on);
    txt_Name->setEnabled(on);
    for (QRadioButton* o : opt_Face) o->setEnabled(on);
    btn_Join->setEnabled(on && !txt_Name->text().isEmpty() && NameFits(txt_Name->text()) && Invitation().has_value());
}

void form_Join::btn_Join_Click() {
    // A second press while a connection exists, after the window has finished, or with the button
    // off does nothing.
    if (finished_ || client_ != nullptr || !btn_Join->isEnabled()) return;
    const std::optional<net::Invitation> inv = Invitation();
    if (!inv) {
        SetStatus(tr("招待リンクを読めません。"));
        return;
    }
    const QString name = txt_Name->text();
    if (name.isEmpty() || !NameFits(name)) {
        SetStatus(tr("その名前は使えません。"));
        return;
    }
    int face = 0;
    // Radio buttons are exclusive, so at most one of 1 to 4 is checked; with おまかせ checked the face
    // stays 0.
    for (int i = 1; i <= 4; ++i) {
        if (opt_Face[static_cast<std::size_t>(i)]->isChecked()) face = i;
    }
    ctx_.sound.PlayWaveWait("click");
    // Kept for Welcomed, which stores its link and code. Each new join overwrites it.
    joining_ = inv;
    const std::optional<KeptSeat> kept = ReadKeptSeat(StoreOf(ctx_, ownStore_), inv->code);
    client_ = std::make_unique<net::Client>();
    client_->SetRejoin(ctx_.rejoinMs);
    // The kept seat is this copy's while it tries it; another copy of the game takes a seat of its own.
    if (kept) HoldSeat(client_.get(), inv->code, kept->seat);
    connect(client_.get(), &net::Client::welcomed, this, &form_Join::Welcomed);
    connect(client_.get(), &net::Client::reconnecting, this, [this] {
        if (finished_) return;
        SetStatus(tr("再接続しています・・・"));
        ShowSeats();
    });
    connect(client_.get(), &net::Client::seatsChanged, this, &form_Join::SeatsChanged);
    connect(client_.get(), &net::Client::refused, this, &form_Join::Refused);
    connect(client_.get(), &net::Client::closed, this, &form_Join::Closed);
    Editable(false);
    SetStatus(tr("接続しています・・・"));
    client_->Join(inv->Address(), inv->code, kept ? kept->seat : 0, kept ? kept->secret : QByteArray(), name, face);
    // The raw pointer lets the timer tell whether the client it was started for is still current.
    // For example, if that attempt was closed at 3 s and another begun at 5 s, at 10 s the
    // pointers differ and nothing happens.
    QTimer::singleShot(kConnectWithinMs, this, [this, client = client_.get()] {
        if (client_.get() == client && !client_->joined()) Closed(QStringLiteral("no answer"));
    });
}

void form_Join::Welcomed() {
    // The lock and the settings are written before the three outcomes below.
    if (finished_ || client_ == nullptr || !joining_) return;
    // Kept before anything else, so the player can come back whatever happens next.
    persist::SettingsStore& store = StoreOf(ctx_, ownStore_);
    // The seat given may differ from the kept one tried; in that case the client ends up holding
    // both locks.
    HoldSeat(client_.get(), joining_->code, client_->seat());
    store.Set(kJoinedSection, kLastLinkKey, joining_->Link().toStdString());
    // The name the game knows the seat by: a seat taken back keeps its own, whatever was typed this time.
    const int seat = client_->seat();
    // When the seat lies outside 1 to Allno, or the game's name fails NameFits, the typed name is
    // stored instead.
    const QString known =
        seat >= 1 && seat <= client_->view().state.Allno
            ? QString::fromStdString(client_->view().state.Player[static_cast<std::size_t>(seat)].Name)
            : QString();
    store.Set(kJoinedSection, kLastNameKey, (NameFits(known) ? known : txt_Name->text()).toStdString());
    // Only KeepSeat calls Sync here, after the two Set calls above.
    KeepSeat(store, joining_->code, KeptSeat{client_->seat(), client_->secret()});
    if (client_->started()) {
        Start();
        return;
    }
    if (client_->creating()) {
        // The room this player made on a server, before its start: the start is theirs, in its waiting room.
        finished_ = true;
        client_->disconnect(this);
        flow::RejoinServerRoom(ctx_, std::move(client_), *joining_, this);
        return;
    }
    SetStatus(tr("%1Pの席に入りました。ホストが始めるのを待っています・・・").arg(client_->seat()));
    ShowSeats();
}

void form_Join::SeatsChanged() {
    // A seat update is also how the start is noticed while the player waits.
    if (!finished_ && client_ != nullptr && client_->joined() && client_->started()) {
        Start();
        return;
    }
    ShowSeats();
}

// The room as the player waits in it: every seat, its name as typed, and who is there.
void form_Join::ShowSeats() {
    if (finished_ || client_ == nullptr || !client_->joined()) {
        lbl_Seats->hide();
        return;
    }
    const net::Seats& seats = client_->seats();
    const GameState& g = client_->view().state;
    const int creator = client_->creator();
    QStringList lines;
    // Bounded by both Allno and kMaxPlayers, so indexing seats and Player stays within 1 to
    // kMaxPlayers.
    for (int k = 1; k <= g.Allno && k <= kMaxPlayers; ++k) {
        const net::SeatInfo& s = seats[static_cast<std::size_t>(k)];
        QString where;
        if (k == client_->seat()) {
            where = tr("あなた");
        } else if (s.kind == net::SeatKind::Local) {
            where = tr("ホストの画面");
        } else if (s.kind == net::SeatKind::Computer) {
            where = tr("コンピュータ");
        } else {
            where = s.state == net::SeatState::Connected ? tr("参加しました")
                    : s.state == net::SeatState::Open    ? tr("参加を待っています")
                                                         : tr("戻るのを待っています");
            // On a game server the one who made the room starts the game: whether they are there.
            if (k == creator) where = tr("部屋を作った人（%1）").arg(where);
        }
        lines.append(
            tr("%1P %2: %3").arg(k).arg(QString::fromStdString(g.Player[static_cast<std::size_t>(k)].Name), where));
    }
    // A creator of 0 selects the host wording; any other value selects the server wording.
    lines.append(client_->retrying() ? tr("ホストとの接続が切れています。再接続しています・・・")
                 : creator != 0      ? tr("サーバーに接続しています。")
                                     : tr("ホストに接続しています。"));
    lbl_Seats->setText(lines.join(QLatin1Char('\n')));
    lbl_Seats->show();
}

void form_Join::Refused(const QString& code, const QString& /*reason*/) {
    // Only a refusal before a seat is given is handled here; once joined, Closed reports instead.
    // Version and Handed reuse EndingText, so both paths word them alike.
    if (finished_ || client_ == nullptr || client_->joined()) return;
    QString text;
    if (code == QLatin1String(net::kErrRoom)) {
        text = tr("部屋コードが違います。");
    } else if (code == QLatin1String(net::kErrFull)) {
        text = tr("空いている席がありません。");
    } else if (code == QLatin1String(net::kErrSeat)) {
        text = tr("この部屋の席には戻れません。");
    } else if (code == QLatin1String(net::kErrName)) {
        text = tr("その名前は使えません。");
    } else if (code == QLatin1String(net::kErrVersion)) {
        text = EndingText(net::Ending::Version, false);
    } else if (code == QLatin1String(net::kErrHanded)) {
        text = EndingText(net::Ending::Handed, true);
    } else {
        text = tr("参加できませんでした。");
    }
    // The connection is let go after this signal returns.
    client_->disconnect(this);
    // client_ is null from here, so the Join guard and Editable let a new attempt through; the
    // seat locks go with the object.
    client_.release()->deleteLater();
    SetStatus(text);
    Editable(true);
}

void form_Join::Closed(const QString& /*why*/) {
    if (finished_ || client_ == nullptr) return;
    // Read before the client is let go, since the text depends on both values.
    const bool joined = client_->joined();
    const net::Ending ending = client_->ending();
    client_->disconnect(this);
    client_.release()->deleteLater();
    SetStatus(EndingText(ending, joined));
    lbl_Seats->hide();
    Editable(true);
}

void form_Join::Start() {
    if (finished_) return;
    // Set first, so no later handler of this window acts. The client, together with its seat
    // locks, moves on to the game with the link as typed.
    finished_ = true;
    client_->disconnect(this);
    flow::PlayJoined(ctx_, std::move(client_), this, txt_Link->text());
}

void form_Join::btn_Back_Click() {
    if (finished_) return;
    // close() runs closeEvent, which does the leaving.
    close();
}

void form_Join::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the first show sizes and places the window; later shows keep wherever the player moved
    // it.
    if (!placed_) {
        placed_ = true;
        adjustSize();
        PlaceOnScreen(this);
    }
}

void form_Join::closeEvent(QCloseEvent* e) {
    // Once Start or the server-room hand-off has finished the window, closing it leaves nothing
    // and does not return to the title. Otherwise a connection under way is left and let go.
    if (!finished_) {
        finished_ = true;
        if (client_ != nullptr) {
            client_->disconnect(this);
            client_->Leave();
            client_.release()->deleteLater();
        }
        flow::ShowTitle(ctx_);
    }
    QWidget::closeEvent(e);
}

}  // namespace glimrow::ui
