// The join window.
#include "ui/form_join.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QTimer>

#include "persist/hall_of_fame.h"
#include "ui/display_scale.h"
#include "ui/game_flow.h"
#include "ui/name_filter.h"
#include "ui/net_autoplay.h"
#include "ui/qsettings_store.h"

namespace glimrow::ui {

namespace {
constexpr const char* kJoinedSection = "joined";
// How long a connection may take to be welcomed before the player is told it failed.
constexpr int kConnectWithinMs = 10'000;
}  // namespace

std::optional<KeptSeat> ReadKeptSeat(const persist::SettingsStore& store, const QString& code) {
    if (!net::LooksLikeRoomCode(code)) return std::nullopt;
    const QString kept = QString::fromStdString(store.Get(kJoinedSection, code.toStdString()).value_or(""));
    const QStringList parts = kept.split(QLatin1Char(':'));
    if (parts.size() != 2) return std::nullopt;
    bool ok = false;
    const int seat = parts[0].toInt(&ok);
    const QByteArray secret = QByteArray::fromHex(parts[1].toLatin1());
    if (!ok || seat < 1 || seat > kMaxPlayers || secret.size() != net::kSecretBytes) return std::nullopt;
    return KeptSeat{seat, secret};
}

bool KeepSeat(persist::SettingsStore& store, const QString& code, const KeptSeat& seat) {
    if (!net::LooksLikeRoomCode(code)) return false;
    store.Set(kJoinedSection, code.toStdString(),
              QString::number(seat.seat).toStdString() + ":" + seat.secret.toHex().toStdString());
    return store.Sync();
}

form_Join::form_Join(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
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
    opt_Face[0]->setChecked(true);
    for (int i = 0; i <= 4; ++i) grid->addWidget(opt_Face[static_cast<std::size_t>(i)], row, 1 + i);
    ++row;
    lbl_Status = new QLabel(this);
    lbl_Status->setTextFormat(Qt::PlainText);
    lbl_Status->setWordWrap(true);
    lbl_Status->setAccessibleName(tr("参加の状況"));
    grid->addWidget(lbl_Status, row++, 0, 1, 6);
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
    auto check = [this] {
        btn_Join->setEnabled(!finished_ && client_ == nullptr && !txt_Name->text().isEmpty() &&
                             NameFits(txt_Name->text()) && Invitation().has_value());
    };
    connect(txt_Link, &QLineEdit::textChanged, this, check);
    connect(txt_Name, &QLineEdit::textChanged, this, check);
    connect(btn_Join, &QPushButton::clicked, this, &form_Join::btn_Join_Click);
    connect(btn_Back, &QPushButton::clicked, this, &form_Join::btn_Back_Click);
    FinishControls(this);
    txt_Link->setFocus();
}

form_Join::~form_Join() = default;

void form_Join::SetLink(const QString& link) {
    txt_Link->setText(link.trimmed());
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

void form_Join::Editable(bool on) {
    txt_Link->setEnabled(on);
    txt_Name->setEnabled(on);
    for (QRadioButton* o : opt_Face) o->setEnabled(on);
    btn_Join->setEnabled(on && !txt_Name->text().isEmpty() && NameFits(txt_Name->text()) && Invitation().has_value());
}

void form_Join::btn_Join_Click() {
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
    for (int i = 1; i <= 4; ++i) {
        if (opt_Face[static_cast<std::size_t>(i)]->isChecked()) face = i;
    }
    ctx_.sound.PlayWaveWait("click");
    joining_ = inv;
    const std::optional<KeptSeat> kept = ReadKeptSeat(StoreOf(ctx_, ownStore_), inv->code);
    client_ = std::make_unique<net::Client>();
    connect(client_.get(), &net::Client::welcomed, this, &form_Join::Welcomed);
    connect(client_.get(), &net::Client::seatsChanged, this, &form_Join::SeatsChanged);
    connect(client_.get(), &net::Client::refused, this, &form_Join::Refused);
    connect(client_.get(), &net::Client::closed, this, &form_Join::Closed);
    Editable(false);
    SetStatus(tr("接続しています・・・"));
    client_->Join(inv->Address(), inv->code, kept ? kept->seat : 0, kept ? kept->secret : QByteArray(), name, face);
    QTimer::singleShot(kConnectWithinMs, this, [this, client = client_.get()] {
        if (client_.get() == client && !client_->joined()) Closed(QStringLiteral("no answer"));
    });
}

void form_Join::Welcomed() {
    if (finished_ || client_ == nullptr || !joining_) return;
    // Kept before anything else, so the player can come back whatever happens next.
    KeepSeat(StoreOf(ctx_, ownStore_), joining_->code, KeptSeat{client_->seat(), client_->secret()});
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
}

void form_Join::SeatsChanged() {
    if (!finished_ && client_ != nullptr && client_->joined() && client_->started()) Start();
}

void form_Join::Refused(const QString& code, const QString& /*reason*/) {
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
        text = tr("ホストとゲームのバージョンが違うため参加できません。");
    } else {
        text = tr("参加できませんでした。");
    }
    // The connection is let go after this signal returns.
    client_->disconnect(this);
    client_.release()->deleteLater();
    SetStatus(text);
    Editable(true);
}

void form_Join::Closed(const QString& /*why*/) {
    if (finished_ || client_ == nullptr) return;
    const bool joined = client_->joined();
    client_->disconnect(this);
    client_.release()->deleteLater();
    SetStatus(joined ? tr("ホストとの接続が切れました。") : tr("ホストに接続できませんでした。"));
    Editable(true);
}

void form_Join::Start() {
    if (finished_) return;
    finished_ = true;
    client_->disconnect(this);
    flow::PlayJoined(ctx_, std::move(client_), this, txt_Link->text());
}

void form_Join::btn_Back_Click() {
    if (finished_) return;
    close();
}

void form_Join::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!placed_) {
        placed_ = true;
        adjustSize();
        PlaceOnScreen(this);
    }
}

void form_Join::closeEvent(QCloseEvent* e) {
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
