// Where the program finds its data and help, and where the hall of fame goes: beside the program when
// that folder is writable, otherwise in the per-user data folder.
#include "ui/places.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/translate.h"
#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

// Each mkpath also creates missing parent folders. A failing QVERIFY here marks the test failed
// but returns only from this helper, so the caller keeps running.
void MakeDirs(const QString& root, const QStringList& dirs) {
    for (const QString& d : dirs) QVERIFY(QDir(root).mkpath(d));
}

// Makes a folder read-only while it lives, and writable again afterwards so it can be removed.
class ReadOnly {
public:
    // Sets read and execute bits for owner, group and others, with no write bit anywhere, so no
    // new entry can be made in the folder.
    explicit ReadOnly(const QString& dir) : dir_(dir) {
        QFile::setPermissions(dir_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::ExeOther);
    }
    // Gives back only the owner's read, write and execute bits, enough for QTemporaryDir to empty
    // and remove the folder; group and other bits end up cleared.
    ~ReadOnly() { QFile::setPermissions(dir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    // Copying is deleted so that exactly one object restores the permissions, once.
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

private:
    QString dir_;
};

}  // namespace

class PlacesTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;
    // One temporary folder for the whole test case stands as both XDG data roots, so tests that
    // create its "system" folder remove it again before they end.
    QTemporaryDir home;

    // The hall-of-fame file that the tests expect under XDG_DATA_HOME (home/data), in a "Mirvo"
    // folder, named mirvo.txt.
    QString PerUser() const { return home.filePath("data/Mirvo/mirvo.txt"); }

private slots:
    void initTestCase() {
        // The environment is set before any test looks up a folder: per-user data goes to
        // home/data, and the only system data folder is home/system.
        QVERIFY(home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(home.filePath("system")));
    }

    // Each test function gets a fresh context, and cleanup discards it, so a programDir set by one
    // test never reaches the next.
    void init() { NewContext(rnd, false); }
    void cleanup() { ResetContext(); }

    void dataBesideTheProgramFirstThenTheInstalledFolder() {
        QTemporaryDir prefix;
        const QString bin = prefix.filePath("bin");
        const QString installed = prefix.filePath("share/glimrow");
        MakeDirs(prefix.path(), {"bin", "share/glimrow/gif", "share/glimrow/sound"});
        // With only the installed layout, pictures resolve to prefix/share/glimrow, reached from
        // bin through its parent folder.
        QCOMPARE(FindDataPlaces(bin).pictures, installed);

        // A build tree or a copied folder: the program's own folder wins, for each folder on its own.
        MakeDirs(bin, {"gif"});
        QCOMPARE(FindDataPlaces(bin).pictures, bin);
        // The lookup is made per folder: bin/gif now exists but bin/sound does not, so sound still
        // resolves to the installed folder.
        QCOMPARE(FindDataFolder(bin, "sound"), installed);
        MakeDirs(bin, {"sound"});
        QCOMPARE(FindDataFolder(bin, "sound"), bin);
    }

    void dataFromTheSystemFoldersOrElseBesideTheProgram() {
        QTemporaryDir prefix;
        const QString bin = prefix.filePath("bin");
        MakeDirs(prefix.path(), {"bin"});
        // With neither an installed nor a system folder, the data falls back to the program folder
        // itself.
        QCOMPARE(FindDataPlaces(bin).pictures, bin);
        MakeDirs(home.path(), {"system/glimrow/gif", "system/glimrow/sound"});
        QCOMPARE(FindDataPlaces(bin).pictures, home.filePath("system/glimrow"));
        // Removed so the system data folder does not leak into later tests that share home.
        QVERIFY(QDir(home.filePath("system")).removeRecursively());
    }

    // A folder missing everywhere loses only itself, and the player is told which one.
    void eachDataFolderIsFoundOnItsOwnAndAMissingOneIsNamed_data() {
        // "present" lists the folders created under share/glimrow; "missing" lists those expected
        // to be reported, in the order gif then sound.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("both") << QStringList{"gif", "sound"} << QStringList{};
        QTest::newRow("no sound") << QStringList{"gif"} << QStringList{"sound"};
        QTest::newRow("no pictures") << QStringList{"sound"} << QStringList{"gif"};
        QTest::newRow("none") << QStringList{} << QStringList{"gif", "sound"};
    }

    void eachDataFolderIsFoundOnItsOwnAndAMissingOneIsNamed() {
        QFETCH(QStringList, present);
        QFETCH(QStringList, missing);
        QTemporaryDir prefix;
        const QString bin = prefix.filePath("bin");
        MakeDirs(prefix.path(), {"bin"});
        // Only the listed subfolders are created, so each one's lookup can succeed or fail
        // independently.
        for (const QString& d : present) MakeDirs(prefix.path(), {"share/glimrow/" + d});
        const DataPlaces places = FindDataPlaces(bin);
        const QString installed = prefix.filePath("share/glimrow");
        // A folder found nowhere resolves to bin rather than to an empty path.
        QCOMPARE(places.pictures, present.contains("gif") ? installed : bin);
        QCOMPARE(places.sounds, present.contains("sound") ? installed : bin);
        QCOMPARE(places.missing, missing);
        const QString text = MissingDataText(places, bin);
        // The text is empty exactly when nothing is missing, and it names each missing folder
        // followed by " フォルダ".
        QCOMPARE(text.isEmpty(), missing.isEmpty());
        for (const QString& d : {QString("gif"), QString("sound")})
            QCOMPARE(text.contains(d + " フォルダ"), missing.contains(d));
    }

    // Without HOME the per-user folders come from the user's entry in the password database, never "/".
    void aMissingHomeIsTheUsersOwn() {
        const QByteArray kept = qgetenv("HOME");
        // Two cases: HOME unset (null) and HOME set to the empty string.
        for (const char* home : {static_cast<const char*>(nullptr), ""}) {
            if (home == nullptr) {
                qunsetenv("HOME");
            } else {
                qputenv("HOME", home);
            }
            QVERIFY(SettleHome());
            const QString settled = qEnvironmentVariable("HOME");
            QVERIFY(settled.startsWith('/'));
            // Only the superuser may settle on "/" as home.
            QVERIFY(settled != "/" || ::getuid() == 0);  // the superuser's home may be the root itself
            QVERIFY(QDir(settled).exists());
        }
        // HOME is restored, and SettleHome must leave a usable value unchanged.
        qputenv("HOME", kept);
        QVERIFY(SettleHome());
        QCOMPARE(qgetenv("HOME"), kept);
    }

    void helpFileOnlyUnderItsExactName_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("found");
        QTest::newRow("none") << QStringList{} << false;
        // The match is exact and case-sensitive. The "both" row shows the lower-case file being
        // found even when an upper-case one sits beside it.
        QTest::newRow("upper case") << QStringList{"MIRVO.HLP"} << false;
        QTest::newRow("other name") << QStringList{"mirvo.html"} << false;
        QTest::newRow("exact") << QStringList{"mirvo.hlp"} << true;
        QTest::newRow("both") << QStringList{"MIRVO.HLP", "mirvo.hlp"} << true;
    }

    void helpFileOnlyUnderItsExactName() {
        QFETCH(QStringList, files);
        QFETCH(bool, found);
        QTemporaryDir dir;
        for (const QString& f : files) {
            // Opening for writing creates an empty file, and it is closed when the QFile leaves
            // scope.
            QFile file(dir.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A help file that is not found yields a null QString.
        QCOMPARE(FindHelpFile(dir.path()), found ? dir.filePath("mirvo.hlp") : QString());
    }

    // A player who reads the game in English gets the English help, and the Japanese where there is none.
    void englishHelpWhileTranslated_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("found");
        const QStringList both{"mirvo.hlp", "mirvo_en.hlp"};
        QTest::newRow("both, Japanese") << both << false << "mirvo.hlp";
        QTest::newRow("both, English") << both << true << "mirvo_en.hlp";
        QTest::newRow("Japanese only, English") << QStringList{"mirvo.hlp"} << true << "mirvo.hlp";
        // Without translation the English file is no substitute: with no mirvo.hlp there is no
        // help at all.
        QTest::newRow("English only, Japanese") << QStringList{"mirvo_en.hlp"} << false << "";
        // The upper-case English name is not matched, so English play falls back to mirvo.hlp.
        QTest::newRow("upper case, English") << QStringList{"MIRVO_EN.HLP", "mirvo.hlp"} << true << "mirvo.hlp";
    }

    void englishHelpWhileTranslated() {
        QFETCH(QStringList, files);
        QFETCH(bool, translated);
        QFETCH(QString, found);
        QTemporaryDir dir;
        for (const QString& f : files) {
            QFile file(dir.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Only whether a translator is set matters here. The lambda's output is never inspected.
        const glimrow::TranslateFn english = [](std::string_view, std::string_view) { return std::string("x"); };
        glimrow::SetTranslator(translated ? english : nullptr);
        const QString help = FindHelpFile(dir.path());
        // The translator is cleared before the comparison, because a failing QCOMPARE returns at
        // once and would otherwise leave it set for later tests.
        glimrow::SetTranslator(nullptr);
        QCOMPARE(help, found.isEmpty() ? QString() : dir.filePath(found));
    }

    void helpFileThatIsAFolderIsNoHelp() {
        QTemporaryDir dir;
        // A directory named mirvo.hlp does not count as the help file, and an empty folder path
        // finds nothing.
        MakeDirs(dir.path(), {"mirvo.hlp"});
        QCOMPARE(FindHelpFile(dir.path()), QString());
        QCOMPARE(FindHelpFile(QString()), QString());
    }

    void hallOfFameBesideAWritableProgramFolder() {
        QTemporaryDir dir;
        ctx->programDir = dir.path();
        QVERIFY(FolderWritable(dir.path()));
        // A writable program folder holds the hall of fame itself, in mirvo.txt.
        QCOMPARE(HallOfFameDir(*ctx), dir.path());
        QCOMPARE(HallOfFamePath(*ctx), dir.filePath("mirvo.txt"));
    }

    void hallOfFamePerUserWhenTheProgramFolderIsReadOnly() {
        QTemporaryDir dir;
        ctx->programDir = dir.path();
        // The per-user folder must not exist beforehand, so the later isDir check shows that the
        // lookup created it.
        QVERIFY(!QFile::exists(home.filePath("data/Mirvo")));
        {
            // The scope limits the read-only spell: the destructor restores write access before
            // the folder is removed.
            const ReadOnly locked(dir.path());
            // Also for the superuser, whom permissions do not stop.
            QVERIFY(!FolderWritable(dir.path()));
            // The per-user folder is XDG_DATA_HOME followed by "Mirvo", here home/data/Mirvo.
            QCOMPARE(HallOfFameDir(*ctx), home.filePath("data/Mirvo"));
            QCOMPARE(HallOfFamePath(*ctx), PerUser());
        }
        // The per-user folder is there for the file to be created in.
        QVERIFY(QFileInfo(home.filePath("data/Mirvo")).isDir());
        // Opening for append creates the record in the per-user folder, and nothing appears beside
        // the program.
        QFile record(PerUser());
        QVERIFY(record.open(QIODevice::Append));
        QVERIFY(!QFile::exists(dir.filePath("mirvo.txt")));
    }

    void hallOfFamePerUserForInstalledOrMissingFolders_data() {
        QTest::addColumn<QString>("programDir");
        // Rows cover an existing folder under XDG_DATA_DIRS, a path that does not exist, and no
        // program folder at all.
        QTest::newRow("installed in the system's data") << "system/glimrow";
        QTest::newRow("missing") << "nowhere/glimrow";
        QTest::newRow("none") << "";
    }

    void hallOfFamePerUserForInstalledOrMissingFolders() {
        QFETCH(QString, programDir);
        // Only the "system" row creates its folder, so "missing" really is absent.
        if (programDir.startsWith("system")) MakeDirs(home.path(), {programDir});
        // The empty row leaves programDir a null QString rather than home itself.
        ctx->programDir = programDir.isEmpty() ? QString() : home.filePath(programDir);
        QCOMPARE(HallOfFamePath(*ctx), PerUser());
        // Cleans up the "system" row's folder so that later tests see no system data.
        QDir(home.filePath("system")).removeRecursively();
    }
};

QTEST_MAIN(PlacesTest)
#include "places_test.moc"
