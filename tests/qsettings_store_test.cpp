// The game's settings store: the user's Mirvo.ini, a slot through the real INI file and back, replacing the
// file only through a temporary file, and saves that cannot be written (also when run as root).
#include "ui/qsettings_store.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

#include "core/board.h"
#include "persist/save_slots.h"

using namespace glimrow;
using namespace glimrow::persist;
using glimrow::ui::QSettingsStore;

namespace {

// NewGame runs first, then fields are overwritten, so its defaults cannot replace them. Seats are
// numbered from 1, Chara is the last seat, and each seat's values depend on k so that no two seats
// match. For example, seat 2 gets Str -14, Money 2024690, Love2 32 and item 16.
GameState Game(int players, std::initializer_list<const char*> names) {
    GameState m;
    m.NewGame();
    m.Allno = static_cast<int16_t>(players);
    m.Monthno = 24;
    m.NowMonth = 13;
    m.NowWeek = 2;
    m.Chara = static_cast<int16_t>(players);
    int k = 1;
    for (const char* name : names) {
        PlayerRecord& p = m.Player[k];
        p.Name = name;
        p.Imgno = static_cast<int16_t>(k);
        p.Str = static_cast<int16_t>(-7 * k);
        // Seat 1's money is 2000000 + 12345 = 2012345, the value later looked for as pt_CMoney1 in
        // the raw file.
        p.Money = 2000000 + 12345 * k;
        p.Love2 = static_cast<int16_t>(k + 30);
        p.Mapx = MapxOf(8);
        p.Mapy = MapyOf(8);
        p.Item[static_cast<size_t>(k * 8)] = 1;
        ++k;
    }
    return m;
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    // An unreadable or missing file reads as the marker "<unreadable>", which the unwritable-store
    // test uses as its expected "held" contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A store reading a copy of the file, so what it reads comes from the bytes on disk and not from anything
// this process still holds in memory for the original path.
QString CopyOf(const QString& path) {
    // The counter gives each copy a unique name within the process. Any leftover file is removed
    // first because QFile::copy does not overwrite, and a failed copy returns an empty path.
    static int copies = 0;
    const QString copy = path + ".copy" + QString::number(++copies);
    QFile::remove(copy);
    return QFile::copy(path, copy) ? copy : QString();
}

// Files written beyond `bytes` fail with EFBIG, as on a full disk; root is bound by it too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // SIGXFSZ is ignored so that writing past the limit fails with EFBIG instead of killing
        // the test process. Only the soft limit is lowered.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Restores the old limit first, then the old signal handler, undoing the constructor's
        // steps in reverse order.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

}  // namespace

class QSettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void userStoreIsMirvoIniUnderTheConfigFolder() {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        // The expected path is built from the environment, so the test fails outright when
        // XDG_CONFIG_HOME is unset.
        QVERIFY2(!config.isEmpty(), "the tests run with their own XDG_CONFIG_HOME");
        QCOMPARE(QSettingsStore().FileName(), config + "/Mirvo/Mirvo.ini");
        QCOMPARE(QString::fromStdString(QSettingsStore().Where()), config + "/Mirvo/Mirvo.ini");
    }

    void aSlotRoundTripsThroughTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Mirvo/Mirvo.ini");
        const GameState saved =
            Game(4, {"たろう, \"太郎\"", "a=b;c#d [x] 'q'", "@Variant(0) back\\slash", "  😀<b>&amp; \n"});
        const GameState two = Game(2, {"O'Brien, Jr.", "じろう"});
        {
            // The store is destroyed before reading, and the reading goes through a copy, so the
            // round trip covers only what reached the disk.
            QSettingsStore store(path);
            QVERIFY(SaveData(store, 0, saved));
            QVERIFY(SaveData(store, 3, two));
        }

        QSettingsStore fromDisk(CopyOf(path));
        for (auto [slot, game] : {std::pair{0, &saved}, std::pair{3, &two}}) {
            const auto read = ReadSlot(fromDisk, slot);
            QVERIFY(read.has_value());
            // Every seat up to kMaxPlayers is compared, unused ones included, so defaults must
            // survive the trip as well.
            for (int k = 1; k <= kMaxPlayers; ++k) {
                const PlayerRecord& p = read->Player[k];
                const PlayerRecord& q = game->Player[k];
                QCOMPARE(p.Name, q.Name);
                QCOMPARE(p.Str, q.Str);
                QCOMPARE(p.Money, q.Money);
                QCOMPARE(p.Love2, q.Love2);
                QCOMPARE(p.Mapx, q.Mapx);
                QVERIFY(p.Item == q.Item);
            }
            QCOMPARE(read->Allno, game->Allno);
            QCOMPARE(read->NowMonth, game->NowMonth);
        }
        // Slot 3's line starts with month 13 and week 2, then the two names. Slot 1 was never
        // saved and reads "NoData".
        QCOMPARE(SlotLine(fromDisk, 3), std::string("13ヶ月2週目 O'Brien, Jr. じろう  "));
        QCOMPARE(SlotLine(fromDisk, 1), std::string("NoData"));

        // Sections data0 and data3 with the 191 keys each, ASCII key names, UTF-8 text.
        QSettings ini(CopyOf(path), QSettings::IniFormat);
        // Only the saved slots appear, as groups named data plus the slot number.
        QCOMPARE(ini.childGroups(), (QStringList{"data0", "data3"}));
        for (const char* section : {"data0", "data3"}) {
            ini.beginGroup(section);
            QStringList keys = ini.childKeys();
            ini.endGroup();
            QStringList expected;
            // Each section holds exactly the keys from SlotKeys, compared after sorting because
            // childKeys order is not relied on.
            for (const std::string& key : SlotKeys()) expected << QString::fromStdString(key);
            keys.sort();
            expected.sort();
            QCOMPARE(keys, expected);
        }
        const QByteArray bytes = Contents(path);
        // Newlines on both sides make each check match a whole line in the raw bytes, and the name
        // is checked as raw UTF-8 text.
        QVERIFY(bytes.contains("\ndkey=1\n"));
        QVERIFY(bytes.contains("\npt_Cool1=10\n"));
        QVERIFY(bytes.contains("\npt_CMoney1=2012345\n"));
        QVERIFY(bytes.contains("\npt_CItem434=0\n"));
        QVERIFY(bytes.contains("じろう"));
    }

    // A save never writes the old file in place: a hard link to it keeps the old bytes, complete.
    void saveReplacesTheFileThroughATemporaryFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Mirvo.ini");
        QSettingsStore store(path);
        QVERIFY(SaveData(store, 0, Game(2, {"a", "b"})));
        const QByteArray before = Contents(path);
        const QString link = dir.filePath("old-link");
        // A hard link shares the file's data: if the save rewrote the file in place, the link
        // would show the new bytes.
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);

        QVERIFY(SaveData(store, 1, Game(3, {"c", "d", "e"})));
        QCOMPARE(Contents(link), before);
        QVERIFY(Contents(path).contains("[data1]"));
        QVERIFY(Contents(path).contains("[data0]"));
        // Hidden entries are listed too, so a leftover temporary file of any name would fail this
        // check.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Mirvo.ini", "old-link"}));
    }

    void anUnwritableStoreIsReportedAndKeepsWhatItHeld_data() {
        QTest::addColumn<int>("way");
        // Rows: a folder where the file should be, a file where the folder should be, and a
        // file-size limit standing for a full disk.
        QTest::newRow("the file's name is taken by a folder") << 0;
        QTest::newRow("the folder's name is taken by a file") << 1;
        QTest::newRow("the disk is full") << 2;
    }

    void anUnwritableStoreIsReportedAndKeepsWhatItHeld() {
        QFETCH(int, way);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Mirvo");
        const QString path = folder + "/Mirvo.ini";
        // Ways 0 and 1 never produce a readable file, so Contents is expected to keep returning
        // this marker.
        QByteArray held = "<unreadable>";
        std::function<void()> repair;
        std::unique_ptr<FileSizeLimit> limit;
        if (way == 0) {
            QVERIFY(QDir().mkpath(path));
            // The repair lambdas capture locals by reference and are called while those locals are
            // still alive.
            repair = [&] { QDir(path).removeRecursively(); };
        } else if (way == 1) {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            repair = [&] { QFile::remove(folder); };
        } else {
            QSettingsStore first(path);
            QVERIFY(SaveData(first, 0, Game(2, {"old", "game"})));
            held = Contents(path);
            // The limit lets a file of the old size be written with 100 bytes to spare; a save
            // that adds a four-player slot is expected to go past it.
            limit = std::make_unique<FileSizeLimit>(held.size() + 100);
            repair = [&] { limit.reset(); };
        }

        {
            QSettingsStore store(path);
            // The save must report failure, and the failed slot must not be readable afterwards.
            QVERIFY(!SaveData(store, 1, Game(4, {"never", "saved", "at", "all"})));
            // Neither this store nor a new one of the same file answers with what failed.
            QCOMPARE(SlotLine(store, 1), std::string("NoData"));
        }
        // A fresh store of the same path also reads nothing, so the failed slot was not written to
        // disk.
        QCOMPARE(SlotLine(QSettingsStore(path), 1), std::string("NoData"));
        QCOMPARE(Contents(path), held);
        if (way == 2) {
            QCOMPARE(SlotLine(QSettingsStore(path), 0), std::string("13ヶ月2週目 old game  "));
        }
        // No temporary file is left behind. For ways 0 and 1 the folder holds no regular files,
        // since Mirvo.ini is a folder or Mirvo itself is a file.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 way == 2 ? QStringList{"Mirvo.ini"} : QStringList{});

        // Once the store can be written again, a later save writes only its own slot.
        repair();
        QSettingsStore again(path);
        // After repair, slot 2 is saved while slot 1 stays "NoData", so the failed save's data was
        // not kept around and written with it.
        QVERIFY(SaveData(again, 2, Game(2, {"later", "game"})));
        QSettingsStore fromDisk(CopyOf(path));
        QCOMPARE(SlotLine(fromDisk, 1), std::string("NoData"));
        QCOMPARE(SlotLine(fromDisk, 2), std::string("13ヶ月2週目 later game  "));
    }
};

// The tests need no widgets, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(QSettingsStoreTest)
#include "qsettings_store_test.moc"
