// Where the program finds its data and help, and where the hall of fame goes: beside the program when
// that folder is writable, otherwise in the per-user data folder.
#include "ui/places.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "window_test.h"

using namespace glimrow;
using namespace glimrow::ui;
using namespace glimrow::ui::testing;

namespace {

void MakeDirs(const QString& root, const QStringList& dirs) {
    for (const QString& d : dirs) QVERIFY(QDir(root).mkpath(d));
}

// Makes a folder read-only while it lives, and writable again afterwards so it can be removed.
class ReadOnly {
public:
    explicit ReadOnly(const QString& dir) : dir_(dir) {
        QFile::setPermissions(dir_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::ExeOther);
    }
    ~ReadOnly() { QFile::setPermissions(dir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

private:
    QString dir_;
};

}  // namespace

class PlacesTest : public QObject, protected ContextFixture {
    Q_OBJECT

    ClockRandom rnd;
    QTemporaryDir home;

    QString PerUser() const { return home.filePath("data/Mirvo/mirvo.txt"); }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(home.filePath("system")));
    }

    void init() { NewContext(rnd, false); }
    void cleanup() { ResetContext(); }

    void dataBesideTheProgramFirstThenTheInstalledFolder() {
        QTemporaryDir prefix;
        const QString bin = prefix.filePath("bin");
        const QString installed = prefix.filePath("share/glimrow");
        MakeDirs(prefix.path(), {"bin", "share/glimrow/gif", "share/glimrow/sound"});
        QCOMPARE(FindDataDir(bin), installed);

        // Only a picture folder beside the program is not the data.
        MakeDirs(bin, {"gif"});
        QCOMPARE(FindDataDir(bin), installed);
        // A build tree or a copied folder: the program's own folder wins.
        MakeDirs(bin, {"sound"});
        QCOMPARE(FindDataDir(bin), bin);
    }

    void dataFromTheSystemFoldersOrElseBesideTheProgram() {
        QTemporaryDir prefix;
        const QString bin = prefix.filePath("bin");
        MakeDirs(prefix.path(), {"bin"});
        QCOMPARE(FindDataDir(bin), bin);
        MakeDirs(home.path(), {"system/glimrow/gif", "system/glimrow/sound"});
        QCOMPARE(FindDataDir(bin), home.filePath("system/glimrow"));
        QVERIFY(QDir(home.filePath("system")).removeRecursively());
    }

    void helpFileOnlyUnderItsExactName_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("found");
        QTest::newRow("none") << QStringList{} << false;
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
            QFile file(dir.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(FindHelpFile(dir.path()), found ? dir.filePath("mirvo.hlp") : QString());
    }

    void helpFileThatIsAFolderIsNoHelp() {
        QTemporaryDir dir;
        MakeDirs(dir.path(), {"mirvo.hlp"});
        QCOMPARE(FindHelpFile(dir.path()), QString());
        QCOMPARE(FindHelpFile(QString()), QString());
    }

    void hallOfFameBesideAWritableProgramFolder() {
        QTemporaryDir dir;
        ctx->programDir = dir.path();
        QVERIFY(FolderWritable(dir.path()));
        QCOMPARE(HallOfFameDir(*ctx), dir.path());
        QCOMPARE(HallOfFamePath(*ctx), dir.filePath("mirvo.txt"));
    }

    void hallOfFamePerUserWhenTheProgramFolderIsReadOnly() {
        QTemporaryDir dir;
        ctx->programDir = dir.path();
        QVERIFY(!QFile::exists(home.filePath("data/Mirvo")));
        {
            const ReadOnly locked(dir.path());
            // Also for the superuser, whom permissions do not stop.
            QVERIFY(!FolderWritable(dir.path()));
            QCOMPARE(HallOfFameDir(*ctx), home.filePath("data/Mirvo"));
            QCOMPARE(HallOfFamePath(*ctx), PerUser());
        }
        // The per-user folder is there for the file to be created in.
        QVERIFY(QFileInfo(home.filePath("data/Mirvo")).isDir());
        QFile record(PerUser());
        QVERIFY(record.open(QIODevice::Append));
        QVERIFY(!QFile::exists(dir.filePath("mirvo.txt")));
    }

    void hallOfFamePerUserForInstalledOrMissingFolders_data() {
        QTest::addColumn<QString>("programDir");
        QTest::newRow("installed in the system's data") << "system/glimrow";
        QTest::newRow("missing") << "nowhere/glimrow";
        QTest::newRow("none") << "";
    }

    void hallOfFamePerUserForInstalledOrMissingFolders() {
        QFETCH(QString, programDir);
        if (programDir.startsWith("system")) MakeDirs(home.path(), {programDir});
        ctx->programDir = programDir.isEmpty() ? QString() : home.filePath(programDir);
        QCOMPARE(HallOfFamePath(*ctx), PerUser());
        QDir(home.filePath("system")).removeRecursively();
    }
};

QTEST_MAIN(PlacesTest)
#include "places_test.moc"
