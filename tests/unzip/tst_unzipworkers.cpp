// Members inflated on worker threads: the caller still hears every member
// in archive order, a stop or a failure leaves what one-by-one extraction
// would leave, and nothing half-made stays behind.

#include "targetfolder.h"
#include "unzengine.h"
#include "ziptestkit.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace ziptest;

namespace {

// Paths go to the engine as UTF-8 bytes in a std::string.
std::string local(const QString& path) {
    return path.toUtf8().toStdString();
}

// Deterministic xorshift bytes; each seed gives a different stream. Data like this barely shrinks
// under deflate, so a member stays about as large compressed as it is.
QByteArray noise(qsizetype size, int seed) {
    QByteArray data(size, 0);
    std::uint32_t x = 2463534242u + static_cast<std::uint32_t>(seed);
    for (qsizetype i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = static_cast<char>(x);
    }
    return data;
}

// Large members first and in the middle, small ones in folders between.
const std::vector<Entry>& mixedMembers() {
    // Built once and shared. Tests name members by index: 0 is big0.bin (3 MiB), 4 is big1.bin (2
    // MiB), 5 is the folder c/, and 7 is d/s5.txt.
    static const std::vector<Entry> entries = {
        Entry::file("big0.bin", noise(3 << 20, 0)),
        Entry::file("a/s1.txt", QByteArray(1000, '1')),
        Entry::file("a/s2.txt", QByteArray(2000, '2')),
        Entry::file("b/s3.txt", QByteArray(3000, '3')),
        Entry::file("big1.bin", noise(2 << 20, 1)),
        Entry::folderNamed("c/"),
        Entry::file("c/s4.txt", QByteArray(4000, '4')),
        Entry::file("d/s5.txt", QByteArray(5000, '5')),
    };
    return entries;
}

// The platform's target folder, except that writing the data of the member
// named `leaf` throws, as a fault deep in the engine would.
class ThrowingTarget final : public unz::TargetFolder {
public:
    explicit ThrowingTarget(std::string leaf)
        : m_leaf(std::move(leaf)) {}

    // Each override except createFile forwards unchanged to the platform target.
    unz::FolderRef openRoot(const std::string& path, unz::FsError& error) override {
        return m_real->openRoot(path, error);
    }
    std::optional<std::uint64_t> freeSpace() override { return m_real->freeSpace(); }
    bool createFolder(const unz::Folder& parent, const std::string& name,
                      unz::FsError& error) override {
        return m_real->createFolder(parent, name, error);
    }
    unz::FolderRef openFolder(const unz::Folder& parent, const std::string& name,
                              unz::FsError& error) override {
        return m_real->openFolder(parent, name, error);
    }
    std::optional<unz::ExistingEntry> existing(const unz::Folder& folder,
                                               const std::string& name) override {
        return m_real->existing(folder, name);
    }
    std::unique_ptr<unz::NewFile> createFile(const unz::FolderRef& folder, const std::string& leaf,
                                             unz::FsError& error) override {
        // The real file is created before being wrapped, so the faulty member still has an open
        // file on disk when its first write throws.
        std::unique_ptr<unz::NewFile> file = m_real->createFile(folder, leaf, error);
        if (file && leaf == m_leaf) {
            return std::make_unique<Throwing>(std::move(file));
        }
        return file;
    }
    void removeFolder(const std::string& path) override { m_real->removeFolder(path); }
    void setFolderTime(const std::string& path, std::time_t mtime) override {
        m_real->setFolderTime(path, mtime);
    }
    std::string nameRefusal(const std::string& name) const override {
        return m_real->nameRefusal(name);
    }
    std::string collisionKey(const std::vector<std::string>& parts,
                             std::size_t count) const override {
        return m_real->collisionKey(parts, count);
    }

private:
    // write always throws. finish and commit still forward, so any cleanup of the half-made file
    // is left to the engine.
    class Throwing final : public unz::NewFile {
    public:
        explicit Throwing(std::unique_ptr<unz::NewFile> file)
            : m_file(std::move(file)) {}
        unz::FsError write(const char*, std::size_t) override {
            throw std::runtime_error("controller on fire");
        }
        unz::FsError finish(const unz::FileAttributes& a) override { return m_file->finish(a); }
        unz::FsError commit() override { return m_file->commit(); }

    private:
        std::unique_ptr<unz::NewFile> m_file;
    };

    std::unique_ptr<unz::TargetFolder> m_real = unz::platformTargetFolder();
    std::string m_leaf;
};

} // namespace

class TestUnzipWorkers : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves the whole test case; each test extracts into its own subfolder
    // so runs never see each other's files.
    QTemporaryDir tmp_;
    QString zip_;

    // The files of the members before index `upTo`, as tree() lists them.
    static QStringList treeBefore(std::size_t upTo) {
        QStringList names;
        for (std::size_t i = 0; i < upTo; ++i) {
            const QString name = QString::fromUtf8(mixedMembers()[i].name);
            names << name;
            // A file one folder deep also adds its folder with a trailing slash, as tree() prints
            // it. For upTo = 4 this gives a/, a/s1.txt, a/s2.txt, b/, b/s3.txt and big0.bin.
            // Deeper nesting is not handled.
            if (name.count(QLatin1Char('/')) == 1 && !name.endsWith(QLatin1Char('/'))) {
                names << name.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
            }
        }
        names.removeDuplicates();
        names.sort();
        return names;
    }

private slots:
    void initTestCase() {
        QVERIFY(tmp_.isValid());
        zip_ = tmp_.filePath(QStringLiteral("mixed.zip"));
        // The mixed archive is written once and read by every test below.
        QVERIFY(writeZip(zip_, mixedMembers()));
    }

    void membersAreToldInArchiveOrder() {
        const QString dir = tmp_.filePath(QStringLiteral("whole"));
        // One letter per call: Service, Print, proGress; the progress of a
        // member stays within its own bytes.
        QString calls;
        std::vector<std::string> serviced;
        std::string printed;
        std::uint64_t before = 0;
        std::uint64_t after = 0;
        bool progressInPlace = true;
        UnzCallbacks cb;
        // before and after bracket the bytes of the member just serviced; a folder adds 0.
        cb.service = [&](const char* name, std::uint32_t length) {
            calls += u'S';
            serviced.emplace_back(name, length);
            const std::size_t i = serviced.size() - 1;
            before = after;
            after += mixedMembers()[i].folder ? 0 : mixedMembers()[i].data.size();
            return 0;
        };
        cb.print = [&](const char* text, std::uint32_t length) {
            calls += u'P';
            printed.append(text, length);
            return 0;
        };
        cb.progress = [&](std::uint64_t done, std::uint64_t, std::uint64_t) {
            calls += u'G';
            progressInPlace = progressInPlace && done >= before && done <= after;
            return 0;
        };
        UnzNameList none;
        const UnzOptions opt = menuOptions(local(zip_), local(dir), false);
        QCOMPARE(Wiz_SingleEntryUnzip(0, &none, 0, &none, &opt, &cb), std::int32_t{UnzOk});

        // A leading progress call, then for each member a service call, two prints and a progress
        // call, with optional progress calls between the prints. The calls of different members
        // never interleave.
        QVERIFY2(QRegularExpression(QStringLiteral("^G(SPG*PG|SPPG)+$")).match(calls).hasMatch(),
                 qPrintable(calls));
        QVERIFY(progressInPlace);
        QStringList expected;
        for (std::size_t i = 0; i < mixedMembers().size(); ++i) {
            const Entry& e = mixedMembers()[i];
            QCOMPARE(serviced.at(i), e.name.toStdString());
            expected << (e.folder ? QStringLiteral("   creating: ")
                                  : QStringLiteral("  inflating: ")) +
                            QString::fromUtf8(e.name);
            if (!e.folder) {
                QCOMPARE(readFile(dir + u'/' + QString::fromUtf8(e.name)), e.data);
            }
        }
        // Each member's line ("creating" or "inflating") appears once, in archive order.
        QCOMPARE(QString::fromStdString(printed).split(u'\n', Qt::SkipEmptyParts), expected);
        QCOMPARE(tree(dir), treeBefore(mixedMembers().size()));
    }

    void stopLeavesTheMembersBefore_data() {
        QTest::addColumn<int>("stopAtService");
        QTest::addColumn<qint64>("stopAtBytes");
        QTest::addColumn<int>("membersKept");
        // 3145728 + 6000 = 3151728 bytes precede big1.bin. Stopping 1 MiB later (4200304) falls
        // inside big1, so members 0 to 3 are kept.
        const qint64 bytesBeforeBig1 = (3 << 20) + 1000 + 2000 + 3000;
        QTest::newRow("within a large member") << -1 << bytesBeforeBig1 + (1 << 20) << 4;
        // 1048576 bytes lies inside big0.bin, so nothing is kept.
        QTest::newRow("within the first member") << -1 << qint64{1 << 20} << 0;
        // Refusing service call 7 (d/s5.txt) keeps members 0 to 6.
        QTest::newRow("at a member's turn") << 7 << qint64{-1} << 7;
    }

    void stopLeavesTheMembersBefore() {
        QFETCH(int, stopAtService);
        QFETCH(qint64, stopAtBytes);
        QFETCH(int, membersKept);
        const QString dir =
            tmp_.filePath(QStringLiteral("stopped-%1").arg(QLatin1String(QTest::currentDataTag())));
        Recorder rec;
        rec.stopAtService = stopAtService;
        if (stopAtBytes >= 0) {
            rec.stopAtBytes = static_cast<std::uint64_t>(stopAtBytes);
        }
        QCOMPARE(run(menuOptions(local(zip_), local(dir), false), rec), std::int32_t{UnzCancelled});
        // No new file of a later member, no folder made only for one.
        QCOMPARE(tree(dir), treeBefore(static_cast<std::size_t>(membersKept)));
        if (stopAtBytes >= 0) {
            QVERIFY(rec.lines().last().endsWith(QStringLiteral("(stopped)")));
        }
        // The member at which the stop happened was serviced too, hence one more than were kept.
        QCOMPARE(rec.serviced.size(), static_cast<std::size_t>(membersKept + 1));
    }

    void failingMemberAmongOthers() {
        const QString dir = tmp_.filePath(QStringLiteral("failing"));
        const QString zip = tmp_.filePath(QStringLiteral("failing.zip"));
        const QByteArray big = noise(1 << 20, 2);
        // b.bin declares a wrong CRC. Its data still inflates, so the failure only shows when the
        // CRC is checked, while later members go on.
        QVERIFY(writeFile(zip, rawZip({
                                   RawEntry::file("a.bin", big).deflated(),
                                   RawEntry::file("b.bin", big).deflated().withCrc(0x1),
                                   RawEntry::file("c.bin", big).deflated(),
                                   RawEntry::file("d/e.txt", "last").deflated(),
                               })));
        Recorder rec;
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec),
                 std::int32_t{UnzMemberFailed});
        QCOMPARE(rec.lines(), (QStringList{QStringLiteral("  inflating: a.bin"),
                                           QStringLiteral("  inflating: b.bin  (CRC error)"),
                                           QStringLiteral("  inflating: c.bin"),
                                           QStringLiteral("  inflating: d/e.txt")}));
        // b.bin is absent: the member that failed its check leaves no file.
        QCOMPARE(tree(dir), (QStringList{QStringLiteral("a.bin"), QStringLiteral("c.bin"),
                                         QStringLiteral("d/"), QStringLiteral("d/e.txt")}));
        QCOMPARE(readFile(dir + QStringLiteral("/c.bin")), big);
    }

    void faultEndsThePassAndLeavesNothingHalfMade_data() {
        QTest::addColumn<bool>("alone");
        QTest::addColumn<QByteArray>("leaf");
        QTest::addColumn<int>("mostKept");
        // big1.bin is index 4, so at most members 0 to 3 may survive. The lone archive has only
        // the faulty member, so nothing may survive.
        QTest::newRow("on a worker") << false << QByteArray("big1.bin") << 4;
        QTest::newRow("on the caller's thread") << true << QByteArray("only.bin") << 0;
    }

    void faultEndsThePassAndLeavesNothingHalfMade() {
        QFETCH(bool, alone);
        QFETCH(QByteArray, leaf);
        QFETCH(int, mostKept);
        QString zip = zip_;
        if (alone) {
            // A single file is extracted on the caller's thread.
            zip = tmp_.filePath(QStringLiteral("alone.zip"));
            QVERIFY(writeZip(zip, {Entry::file("only.bin", noise(1 << 20, 3))}));
        }
        const QString dir = tmp_.filePath(QStringLiteral("fault-%1").arg(alone));
        // The lambda holds leaf by reference, which lives until the function returns. The guard
        // puts the default factory back even when a QCOMPARE returns early.
        unz::setTargetFolderFactory(
            [&] { return std::make_unique<ThrowingTarget>(leaf.toStdString()); });
        const auto restore = qScopeGuard([] { unz::setTargetFolderFactory({}); });
        Recorder rec;
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec),
                 std::int32_t{UnzEngineFault});
        QVERIFY2(rec.lines().last().endsWith(QStringLiteral("(engine fault: controller on fire)")),
                 qPrintable(rec.lines().last()));
        // The members finished before the fault was seen, and nothing else.
        bool kept = false;
        // Any prefix of 0 to mostKept members is accepted, since workers may have finished
        // different amounts before the fault. A gap or a partial file matches none.
        for (int k = 0; k <= mostKept && !kept; ++k) {
            kept = tree(dir) == treeBefore(static_cast<std::size_t>(k));
        }
        QVERIFY2(kept, qPrintable(tree(dir).join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestUnzipWorkers)
#include "tst_unzipworkers.moc"
