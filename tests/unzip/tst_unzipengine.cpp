// The engine's everyday work: version record, listing, extraction, totals,
// the overwrite question and passwords.

#include "unzengine.h"
#include "ziptestkit.h"

#include <zip.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>

#include <sys/stat.h>

using namespace ziptest;

namespace {

// Paths are handed to the engine's options as UTF-8 byte strings.
std::string local(const QString& path) {
    return path.toUtf8().toStdString();
}

// When the file was last written, in seconds since 1970.
qint64 modified(const QString& path) {
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

} // namespace

// Each test builds its archives in one shared temporary folder with the ziptest helpers, runs the
// engine through run and menuOptions or through Wiz_SingleEntryUnzip directly, and then checks the
// files written and what the Recorder captured from the callbacks.
class TestUnzipEngine : public QObject {
    Q_OBJECT

private:
    // tmp_ lives for the whole class, so each test uses its own file and folder names inside it to
    // avoid collisions.
    QTemporaryDir tmp_;
    QString path(const QString& name) const { return tmp_.filePath(name); }
    // docs/readme.txt, docs/sub/data.bin (stored), top.txt, and the folder empty/.
    QString sampleArchive() {
        // sample.zip is rewritten on every call. On failure an empty string is returned, which the
        // callers' isEmpty check or later steps catch.
        const QString zip = path(QStringLiteral("sample.zip"));
        const bool ok = writeZip(
            zip,
            {Entry::folderNamed("docs/"), Entry::file("docs/readme.txt", QByteArray(5000, 'r')),
             Entry::file("docs/sub/data.bin", QByteArray("0123456789")).stored(),
             Entry::file("top.txt", QByteArray("top level\n")), Entry::folderNamed("empty/")},
            QByteArray("a comment"));
        return ok ? zip : QString();
    }

private slots:
    void initTestCase() { QVERIFY(tmp_.isValid()); }

    void versionRecordIsFilled() {
        UnzVersion v;
        // The caller states the record's size; 64 is accepted, while 40 is refused in the next
        // test.
        v.structLength = 64;
        // The text fields are prefilled with spaces so the checks prove the engine wrote them:
        // betaLevel ends up empty, date holds ten characters and zlibVersion holds the libzip
        // version string.
        std::memcpy(v.betaLevel, "         ", 10);
        std::memcpy(v.date, "                   ", 20);
        std::memcpy(v.zlibVersion, "         ", 10);
        QCOMPARE(UzpVersion2(&v), std::int32_t{UnzOk});
        QCOMPARE(v.structLength, 64u);
        QCOMPARE(QByteArray(v.betaLevel), QByteArray());
        QCOMPARE(QByteArray(v.date).size(), 10);
        QCOMPARE(QByteArray(v.zlibVersion), QByteArray(zip_libzip_version()));
        QVERIFY(v.flag & UnzFlagLargeArchives);
        QVERIFY(v.flag & UnzFlagAesEncryption);
        QCOMPARE(v.engine.major, std::uint8_t{1});
    }

    void versionRecordTooShortIsRefused() {
        UnzVersion v;
        // A record declared too short is refused without being written, so the date is left as it
        // was.
        v.structLength = 40;
        QCOMPARE(UzpVersion2(&v), std::int32_t{UnzBadArguments});
        QCOMPARE(v.date[0], '\0');
        QCOMPARE(UzpVersion2(nullptr), std::int32_t{UnzBadArguments});
    }

    void listingCountsMembersAndWritesNothing() {
        const QString zip = sampleArchive();
        QVERIFY(!zip.isEmpty());
        const QString dir = path(QStringLiteral("listing-target"));
        Recorder rec;
        UnzCallbacks totals;
        const auto opt = menuOptions(local(zip), local(dir), true);
        QCOMPARE(run(opt, rec, &totals), std::int32_t{UnzOk});
        // The listing reports all five entries in archive order, folder entries included, with
        // kind 'd' for folders and '-' for files.
        QCOMPARE(rec.listed.size(), std::size_t{5});
        QCOMPARE(rec.listed[0].name, std::string("docs/"));
        QCOMPARE(rec.listed[0].kind, 'd');
        QCOMPARE(rec.listed[1].name, std::string("docs/readme.txt"));
        QCOMPARE(rec.listed[1].kind, '-');
        QCOMPARE(rec.listed[1].size, std::uint64_t{5000});
        QCOMPARE(rec.listed[1].method, std::string("Deflate"));
        QCOMPARE(rec.listed[2].method, std::string("Stored"));
        QCOMPARE(rec.listed[2].crc, crc32("0123456789"));
        QCOMPARE(rec.listed[2].encrypted, 0);
        QVERIFY(rec.replaceAsked.empty());
        QVERIFY(rec.serviced.empty());
        QCOMPARE(totals.numMembers, std::uint64_t{5});
        // Listing never creates the target folder.
        QVERIFY(!QFileInfo::exists(dir));
    }

    void extractionRecreatesFoldersAndPrintsTwicePerMember() {
        const QString zip = sampleArchive();
        // Three of the target's levels do not exist yet, and extraction has to create all of them.
        const QString dir = path(QStringLiteral("extract/nested/target"));
        Recorder rec;
        const auto opt = menuOptions(local(zip), local(dir), false);
        QCOMPARE(run(opt, rec), std::int32_t{UnzOk});
        // docs/sub/ has no entry of its own; it appears because the engine creates it for
        // docs/sub/data.bin.
        QCOMPARE(tree(dir),
                 (QStringList{QStringLiteral("docs/"), QStringLiteral("docs/readme.txt"),
                              QStringLiteral("docs/sub/"), QStringLiteral("docs/sub/data.bin"),
                              QStringLiteral("empty/"), QStringLiteral("top.txt")}));
        QCOMPARE(readFile(dir + QStringLiteral("/docs/readme.txt")), QByteArray(5000, 'r'));
        QCOMPARE(readFile(dir + QStringLiteral("/docs/sub/data.bin")), QByteArray("0123456789"));
        // Each of the five members prints its name line and then a separate "\n", giving 10
        // prints. The verb shows what was done: creating for folders, inflating for deflated
        // members and extracting for stored ones.
        QCOMPARE(rec.prints.size(), std::size_t{10});
        QCOMPARE(rec.prints[0], std::string("   creating: docs/"));
        QCOMPARE(rec.prints[1], std::string("\n"));
        QCOMPARE(rec.prints[2], std::string("  inflating: docs/readme.txt"));
        QCOMPARE(rec.prints[3], std::string("\n"));
        QCOMPARE(rec.prints[4], std::string(" extracting: docs/sub/data.bin"));
        QCOMPARE(rec.prints[6], std::string("  inflating: top.txt"));
        QCOMPARE(rec.prints[8], std::string("   creating: empty/"));
        for (std::size_t i = 1; i < rec.prints.size(); i += 2) {
            QCOMPARE(rec.prints[i], std::string("\n"));
        }
        QCOMPARE(rec.serviced.size(), std::size_t{5});
        QCOMPARE(rec.serviced[1], std::string("docs/readme.txt"));
    }

    void membersSpreadOverManyFolders() {
        // Round-robin over more folders than the engine keeps open at once,
        // nested, so that open folders are both reused and dropped.
        std::vector<Entry> entries;
        QStringList expected;
        // Member i goes to folder f(i mod 80)/s(i mod 3). Because 80 and 3 share no factor, the
        // 400 members use 240 distinct folder pairs: i=0 goes to f0/s0/m0.txt and i=81 to
        // f1/s0/m81.txt. Each member's content is its own name.
        for (int i = 0; i < 400; ++i) {
            const QByteArray folder =
                "f" + QByteArray::number(i % 80) + "/s" + QByteArray::number(i % 3) + "/";
            const QByteArray name = folder + "m" + QByteArray::number(i) + ".txt";
            entries.push_back(Entry::file(name, name));
            expected << QString::fromLatin1(name);
        }
        const QString zip = path(QStringLiteral("spread.zip"));
        QVERIFY(writeZip(zip, entries));
        const QString dir = path(QStringLiteral("spread"));
        Recorder rec;
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec), std::int32_t{UnzOk});
        // Two prints per member: 400 × 2 = 800.
        QCOMPARE(rec.prints.size(), std::size_t{800});
        for (const QString& name : expected) {
            QCOMPARE(readFile(dir + QLatin1Char('/') + name), name.toLatin1());
        }
        // Folder entries end in "/", so filtering on ".txt" keeps only the files.
        QStringList files = tree(dir).filter(QStringLiteral(".txt"));
        QCOMPARE(files.size(), 400);
    }

    void archiveAboveTheMemoryLimitIsReadFromDisk() {
        // Smaller archives are read into memory for extraction; a larger
        // one is read piece by piece and must give the same files.
        QByteArray big(65 << 20, '\0');
        // 65 << 20 bytes pushes the archive past 64 MiB, as checked below. Every 4096th byte holds
        // its block number, so pieces read out of order change the CRC. The member is stored so
        // the archive stays that large.
        for (qsizetype i = 0; i < big.size(); i += 4096) {
            big[i] = static_cast<char>(i / 4096);
        }
        const QString zip = path(QStringLiteral("above-limit.zip"));
        QVERIFY(writeZip(
            zip, {Entry::file("big.bin", big).stored(), Entry::file("small.txt", "small")}));
        QVERIFY(QFileInfo(zip).size() > (64 << 20));
        const QString dir = path(QStringLiteral("above-limit"));
        Recorder rec;
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec), std::int32_t{UnzOk});
        QCOMPARE(crc32(readFile(dir + QStringLiteral("/big.bin"))), crc32(big));
        QCOMPARE(readFile(dir + QStringLiteral("/small.txt")), QByteArray("small"));
        // Removes the large files so they do not fill the temporary folder for later tests.
        QDir(dir).removeRecursively();
        QFile::remove(zip);
    }

    void totalsAreWritten() {
        const QString zip = sampleArchive();
        Recorder rec;
        UnzCallbacks totals;
        // An empty target is enough because listing writes nothing.
        QCOMPARE(run(menuOptions(local(zip), "", true), rec, &totals), std::int32_t{UnzOk});
        std::uint64_t comp = 0;
        std::uint64_t size = 0;
        // The expected totals are computed independently with libzip over every entry, folders
        // included.
        zip_t* za = zip_open(local(zip).c_str(), ZIP_RDONLY, nullptr);
        QVERIFY(za != nullptr);
        for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
            comp += st.comp_size;
            size += st.size;
        }
        zip_discard(za);
        QCOMPARE(totals.totalSizeComp, comp);
        QCOMPARE(totals.totalSize, size);
        // 5000 + 10 + 10 = 5020; the folder entries add nothing.
        QCOMPARE(totals.totalSize, std::uint64_t{5020});
        // The factor is round((1 − comp/size) × 100). The 5000 repeated bytes compress to far less
        // than a tenth of 5020, so the factor exceeds 90.
        const auto factor = static_cast<std::int32_t>(
            std::lround((1.0 - static_cast<double>(comp) / static_cast<double>(size)) * 100.0));
        QCOMPARE(totals.compressionFactor, factor);
        QVERIFY(factor > 90);
        QCOMPARE(totals.numMembers, std::uint64_t{5});
        // "a comment" is 9 bytes long.
        QCOMPARE(totals.commentLength, std::uint16_t{9});
    }

    void totalsOfAnEmptyArchiveAreZero() {
        const QString zip = path(QStringLiteral("empty.zip"));
        // rawZip({}) builds an archive with no entries at all.
        QVERIFY(writeFile(zip, rawZip({})));
        Recorder rec;
        UnzCallbacks totals;
        // The fields are prefilled with 7 to show that the engine resets them to zero.
        totals.totalSize = 7;
        totals.compressionFactor = 7;
        QCOMPARE(
            run(menuOptions(local(zip), local(path(QStringLiteral("e"))), false), rec, &totals),
            std::int32_t{UnzOk});
        QCOMPARE(totals.totalSize, std::uint64_t{0});
        QCOMPARE(totals.totalSizeComp, std::uint64_t{0});
        QCOMPARE(totals.compressionFactor, 0);
        QCOMPARE(totals.numMembers, std::uint64_t{0});
        QCOMPARE(totals.commentLength, std::uint16_t{0});
        QVERIFY(rec.prints.empty());
    }

    void totalsAboveFourGigabytesDoNotWrap() {
        const QString zip = path(QStringLiteral("big.zip"));
        // 5 GiB + 3 = 5368709123 is beyond 32 bits. declaring makes each header claim that size
        // while the stored data is a single byte, and the sizes are written in zip64 form.
        const std::uint64_t big = (std::uint64_t{5} << 30) + 3;
        QVERIFY(writeFile(zip, rawZip({RawEntry::file("a.bin", "x").declaring(big).zip64Sizes(),
                                       RawEntry::file("b.bin", "y").declaring(big).zip64Sizes()})));
        Recorder rec;
        UnzCallbacks totals;
        QCOMPARE(run(menuOptions(local(zip), "", true), rec, &totals), std::int32_t{UnzOk});
        // The sum is 10737418246. The compressed total is 2 bytes, so 1 − 2/10737418246 rounds to
        // a factor of 100.
        QCOMPARE(totals.totalSize, 2 * big);
        QCOMPARE(totals.totalSizeComp, std::uint64_t{2});
        QCOMPARE(totals.compressionFactor, 100);
        QCOMPARE(rec.listed.at(0).size, big);
    }

    void missingAndBrokenArchives() {
        Recorder rec;
        UnzCallbacks totals;
        // The prefilled 9 shows that a missing archive still resets the member count.
        totals.numMembers = 9;
        const std::string missing = local(path(QStringLiteral("no-such.zip")));
        QCOMPARE(run(menuOptions(missing, "", true), rec, &totals),
                 std::int32_t{UnzArchiveMissing});
        QCOMPARE(totals.numMembers, std::uint64_t{0});
        QCOMPARE(rec.prints.size(), std::size_t{2});

        // A text file, an empty file and a folder are all reported as not an archive.
        const QString text = path(QStringLiteral("text.zip"));
        QVERIFY(writeFile(text, "this is no archive at all, only some words\n"));
        QCOMPARE(run(menuOptions(local(text), "", true), rec), std::int32_t{UnzNotAZip});
        const QString empty = path(QStringLiteral("zero.zip"));
        QVERIFY(writeFile(empty, {}));
        QCOMPARE(run(menuOptions(local(empty), "", false), rec), std::int32_t{UnzNotAZip});
        QCOMPARE(run(menuOptions(local(tmp_.path()), "", false), rec), std::int32_t{UnzNotAZip});

        UnzCallbacks cb;
        // Null options, options with no archive name, and a non-zero include count (101) with a
        // null list are each refused before any work starts.
        QCOMPARE(Wiz_SingleEntryUnzip(0, nullptr, 0, nullptr, nullptr, &cb),
                 std::int32_t{UnzBadArguments});
        UnzOptions noName;
        QCOMPARE(Wiz_SingleEntryUnzip(0, nullptr, 0, nullptr, &noName, &cb),
                 std::int32_t{UnzBadArguments});
        const auto opt = menuOptions(local(text), "", true);
        QCOMPARE(Wiz_SingleEntryUnzip(101, nullptr, 0, nullptr, &opt, &cb),
                 std::int32_t{UnzBadArguments});
    }

    void replaceAnswers() {
        const QString zip = path(QStringLiteral("replace.zip"));
        QVERIFY(writeZip(zip, {Entry::file("a.txt", "new a"), Entry::file("b.txt", "new b"),
                               Entry::file("c.txt", "new c"), Entry::file("d.txt", "new d")}));
        const QString dir = path(QStringLiteral("replace"));
        // prepare leaves a, b and c on disk as "old x". d is absent, so nobody is asked about it.
        const auto prepare = [&] {
            QDir(dir).removeRecursively();
            QDir().mkpath(dir);
            for (const char* n : {"a", "b", "c"}) {
                QVERIFY(
                    writeFile(dir + QLatin1Char('/') + QLatin1String(n) + QStringLiteral(".txt"),
                              QByteArray("old ") + n));
            }
        };
        const auto content = [&](const char* n) {
            return readFile(dir + QLatin1Char('/') + QLatin1String(n) + QStringLiteral(".txt"));
        };

        // 102 overwrites, 100 keeps, then 104 keeps and stops asking.
        prepare();
        Recorder rec;
        // The answers are consumed in order for a, b and c, giving three questions; d does not
        // exist and is simply extracted.
        rec.replaceAnswers = {UnzReplaceYes, UnzReplaceNo, UnzReplaceYes};
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec), std::int32_t{UnzOk});
        QCOMPARE(rec.replaceAsked.size(), std::size_t{3});
        // The question carries the full destination path.
        QCOMPARE(rec.replaceAsked[0], local(dir) + "/a.txt");
        QCOMPARE(content("a"), QByteArray("new a"));
        QCOMPARE(content("b"), QByteArray("old b"));
        QCOMPARE(content("c"), QByteArray("new c"));
        QCOMPARE(content("d"), QByteArray("new d"));
        // Prints 2 and 3 belong to b, the second member: its skipping line and the "(kept)"
        // reason. That gives 8 prints for four members.
        QCOMPARE(rec.prints.at(2), std::string("   skipping: b.txt"));
        QCOMPARE(rec.prints.at(3), std::string("  (kept)\n"));
        QCOMPARE(rec.prints.size(), std::size_t{8});

        prepare();
        Recorder all;
        // The first answer stops all further asking, so the remaining answers go unused, every
        // existing file is kept, and d is still extracted because it is new.
        all.replaceAnswers = {UnzReplaceNoAll, UnzReplaceYes, UnzReplaceYes};
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), all), std::int32_t{UnzOk});
        QCOMPARE(all.replaceAsked.size(), std::size_t{1});
        QCOMPARE(content("a"), QByteArray("old a"));
        QCOMPARE(content("b"), QByteArray("old b"));
        QCOMPARE(content("c"), QByteArray("old c"));
        QCOMPARE(content("d"), QByteArray("new d"));

        // 104 holds for one pass only.
        Recorder next;
        // d now exists from the previous pass, so all four members are asked about.
        next.replaceAnswers = {UnzReplaceYes};
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), next), std::int32_t{UnzOk});
        QCOMPARE(next.replaceAsked.size(), std::size_t{4});
        QCOMPARE(content("a"), QByteArray("new a"));

        // An unknown answer keeps the file.
        prepare();
        Recorder odd;
        // 0, 101 and 103 are not among the known answers, and each one keeps the existing file.
        odd.replaceAnswers = {0, 101, 103};
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), odd), std::int32_t{UnzOk});
        QCOMPARE(content("a"), QByteArray("old a"));
        QCOMPARE(content("b"), QByteArray("old b"));
        QCOMPARE(content("c"), QByteArray("old c"));

        // Overwrite without asking; and neither asking nor overwriting.
        prepare();
        Recorder quiet;
        auto opt = menuOptions(local(zip), local(dir), false);
        // overwriteAll 1 replaces files without asking. Later, overwriteAll 0 together with
        // promptToOverwrite 0 keeps them without asking. quiet is reused, so replaceAsked staying
        // empty covers both runs.
        opt.overwriteAll = 1;
        QCOMPARE(run(opt, quiet), std::int32_t{UnzOk});
        QVERIFY(quiet.replaceAsked.empty());
        QCOMPARE(content("b"), QByteArray("new b"));
        prepare();
        opt.overwriteAll = 0;
        opt.promptToOverwrite = 0;
        QCOMPARE(run(opt, quiet), std::int32_t{UnzOk});
        QVERIFY(quiet.replaceAsked.empty());
        QCOMPARE(content("b"), QByteArray("old b"));
    }

    // Each row repeats the same test with one encryption method.
    void traditionalPassword_data() {
        QTest::addColumn<int>("method");
        QTest::newRow("pkware") << int{ZIP_EM_TRAD_PKWARE};
        QTest::newRow("aes256") << int{ZIP_EM_AES_256};
        QTest::newRow("aes128") << int{ZIP_EM_AES_128};
    }
    void traditionalPassword() {
        QFETCH(int, method);
        const auto em = static_cast<std::uint16_t>(method);
        // The method number goes into the file name so the rows do not overwrite each other's
        // archives.
        const QString zip = path(QStringLiteral("secret-%1.zip").arg(method));
        QVERIFY(
            writeZip(zip, {Entry::file("plain.txt", "open"),
                           Entry::file("one.txt", QByteArray(3000, '1')).encrypted(em, "s3cret"),
                           Entry::file("two.txt", "second").encrypted(em, "s3cret")}));

        // Right password: asked once, both members extracted.
        {
            const QString dir = path(QStringLiteral("pw-right-%1").arg(method));
            Recorder rec;
            rec.passwordAnswers = {"s3cret"};
            QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec), std::int32_t{UnzOk});
            // Only the first encrypted member triggers a question; its answer is reused for
            // two.txt. The callback is offered a 257-byte buffer.
            QCOMPARE(rec.passwordAsked, std::vector<std::string>{"one.txt"});
            QCOMPARE(rec.bufferSizeSeen, 257);
            QCOMPARE(readFile(dir + QStringLiteral("/one.txt")), QByteArray(3000, '1'));
            QCOMPARE(readFile(dir + QStringLiteral("/two.txt")), QByteArray("second"));
            // Three members with two prints each make 6.
            QCOMPARE(rec.prints.size(), std::size_t{6});
        }
        // Listing needs no password and reports the members as encrypted.
        {
            Recorder rec;
            QCOMPARE(run(menuOptions(local(zip), "", true), rec), std::int32_t{UnzOk});
            QVERIFY(rec.passwordAsked.empty());
            QCOMPARE(rec.listed.at(1).encrypted, 1);
        }
        // Wrong password: the member fails, the next one asks again.
        {
            const QString dir = path(QStringLiteral("pw-wrong-%1").arg(method));
            Recorder rec;
            // "wrong" fails one.txt. The question is then asked again for two.txt, which gets the
            // right password.
            rec.passwordAnswers = {"wrong", "s3cret"};
            QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec),
                     std::int32_t{UnzMemberFailed});
            QCOMPARE(rec.passwordAsked.size(), std::size_t{2});
            QCOMPARE(tree(dir),
                     (QStringList{QStringLiteral("plain.txt"), QStringLiteral("two.txt")}));
            // Still 6 prints, because the failure is reported as a skipping line followed by a
            // reason.
            QCOMPARE(rec.prints.size(), std::size_t{6});
            // Traditional encryption checks a password against one byte of the
            // member's random header: one wrong password in 256 gets past it
            // and is caught by the CRC instead. Either way the member fails.
            const QByteArray failure = QByteArray::fromStdString(rec.prints.at(2));
            if (em == ZIP_EM_TRAD_PKWARE && failure != "   skipping: one.txt") {
                QVERIFY2(failure.contains("one.txt"), failure.constData());
            } else {
                QCOMPARE(failure, QByteArray("   skipping: one.txt"));
                QVERIFY(QByteArray::fromStdString(rec.prints.at(3)).contains("password"));
            }
        }
        // No password (answer 1): each encrypted member is skipped and counted.
        {
            const QString dir = path(QStringLiteral("pw-none-%1").arg(method));
            // The Recorder has no answers here, so both encrypted members are asked about and both
            // are skipped.
            Recorder rec;
            QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec),
                     std::int32_t{UnzMemberFailed});
            QCOMPARE(rec.passwordAsked.size(), std::size_t{2});
            QCOMPARE(tree(dir), QStringList{QStringLiteral("plain.txt")});
            QCOMPARE(rec.prints.at(3), std::string("  (no password given)\n"));
        }
        // No password callback at all.
        {
            const QString dir = path(QStringLiteral("pw-nocb-%1").arg(method));
            // A default UnzCallbacks has no password callback: the encrypted members fail and
            // plain.txt is still extracted.
            UnzCallbacks cb;
            const auto opt = menuOptions(local(zip), local(dir), false);
            QCOMPARE(Wiz_SingleEntryUnzip(0, nullptr, 0, nullptr, &opt, &cb),
                     std::int32_t{UnzMemberFailed});
            QCOMPARE(tree(dir), QStringList{QStringLiteral("plain.txt")});
        }
    }

    void overlongPasswordAnswerIsCut() {
        const QString zip = path(QStringLiteral("long.zip"));
        // The password is 256 characters and the answer is 400. Extraction succeeds only if the
        // cut keeps exactly the first 256, which fits the 257-byte buffer with its terminator.
        const QByteArray longPassword(256, 'p');
        QVERIFY(writeZip(zip, {Entry::file("x.txt", "x").encrypted(ZIP_EM_AES_256, longPassword)}));
        Recorder rec;
        rec.passwordAnswers = {QByteArray(400, 'p')};
        const QString dir = path(QStringLiteral("long"));
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec), std::int32_t{UnzOk});
        QCOMPARE(readFile(dir + QStringLiteral("/x.txt")), QByteArray("x"));
    }

    void foldersNotRecreated() {
        const QString zip = sampleArchive();
        const QString dir = path(QStringLiteral("flat"));
        Recorder rec;
        auto opt = menuOptions(local(zip), local(dir), false);
        // With recreateFolders off, files land directly in dir under their base names and folder
        // entries create nothing, yet each of the five members still prints twice.
        opt.recreateFolders = 0;
        QCOMPARE(run(opt, rec), std::int32_t{UnzOk});
        QCOMPARE(tree(dir), (QStringList{QStringLiteral("data.bin"), QStringLiteral("readme.txt"),
                                         QStringLiteral("top.txt")}));
        QCOMPARE(rec.prints.size(), std::size_t{10});
    }

    void testModeWritesNothing() {
        const QString zip = sampleArchive();
        const QString dir = path(QStringLiteral("tested"));
        Recorder rec;
        auto opt = menuOptions(local(zip), local(dir), false);
        // Test mode checks every member without writing: the target folder never appears, and the
        // readme is reported as testing OK.
        opt.testArchive = 1;
        QCOMPARE(run(opt, rec), std::int32_t{UnzOk});
        QVERIFY(!QFileInfo::exists(dir));
        QCOMPARE(rec.lines().at(1), QStringLiteral("    testing: docs/readme.txt  OK"));
    }

    void serviceStopsThePass() {
        const QString zip = sampleArchive();
        const QString dir = path(QStringLiteral("stopped"));
        Recorder rec;
        // Stopping at the second service call leaves docs/ and readme.txt extracted and ends the
        // run as cancelled.
        rec.stopAtService = 2;
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec), std::int32_t{UnzCancelled});
        QCOMPARE(tree(dir),
                 (QStringList{QStringLiteral("docs/"), QStringLiteral("docs/readme.txt")}));
    }

    void progressByBytesAndStopMidMember() {
        const QString zip = path(QStringLiteral("progress.zip"));
        QByteArray big(3 << 20, 0);
        for (qsizetype i = 0; i < big.size(); ++i) {
            big[i] = static_cast<char>((i * 7919) >> 3);
        }
        QVERIFY(writeZip(zip, {Entry::file("a.txt", "first"), Entry::file("big.bin", big),
                               Entry::file("c.txt", "last")}));
        // The total is the sum of uncompressed sizes: 5 + 3145728 + 4 = 3145737.
        const std::uint64_t total = 5 + big.size() + 4;

        // Undisturbed: from 0 to the total, never backwards.
        Recorder all;
        QCOMPARE(run(menuOptions(local(zip), local(path(QStringLiteral("whole"))), false), all),
                 std::int32_t{UnzOk});
        QVERIFY(all.progress.size() > 5);
        QCOMPARE(all.progress.front().done, std::uint64_t{0});
        QCOMPARE(all.progress.back().done, total);
        // written ends at 3, one for each member written.
        QCOMPARE(all.progress.back().written, std::uint64_t{3});
        for (std::size_t i = 1; i < all.progress.size(); ++i) {
            QVERIFY(all.progress[i].done >= all.progress[i - 1].done);
            QCOMPARE(all.progress[i].total, total);
        }

        // Stopped within the large member: it is removed, the first stays.
        const QString dir = path(QStringLiteral("stopped-mid"));
        Recorder rec;
        // The stop comes once progress passes 5 + 1048576 = 1048581 bytes, inside big.bin, which
        // covers bytes 5 to 3145733. The partial big.bin is removed and only a.txt counts as
        // written.
        rec.stopAtBytes = 5 + (1 << 20);
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec), std::int32_t{UnzCancelled});
        QCOMPARE(tree(dir), QStringList{QStringLiteral("a.txt")});
        QCOMPARE(rec.progress.back().written, std::uint64_t{1});
        QVERIFY(rec.lines().last().endsWith(QStringLiteral("(stopped)")));
    }

    void includeAndExcludeLists() {
        const QString zip = sampleArchive();
        const QString dir = path(QStringLiteral("lists"));
        Recorder rec;
        UnzCallbacks cb = rec.callbacks();
        UnzNameList include;
        include.names[0] = "DOCS/*";
        include.names[1] = "top.txt";
        UnzNameList exclude;
        exclude.names[0] = "*.BIN";
        auto opt = menuOptions(local(zip), local(dir), false);
        opt.caseInsensitive = 1;
        QCOMPARE(Wiz_SingleEntryUnzip(2, &include, 1, &exclude, &opt, &cb), std::int32_t{UnzOk});
        QCOMPARE(tree(dir), (QStringList{QStringLiteral("docs/"), QStringLiteral("docs/readme.txt"),
                                         QStringLiteral("top.txt")}));
        QCOMPARE(cb.numMembers, std::uint64_t{3});

        opt.caseInsensitive = 0;
        QCOMPARE(Wiz_SingleEntryUnzip(1, &include, 0, nullptr, &opt, &cb),
                 std::int32_t{UnzNoMatch});
        // Counts of 0 ignore whatever the lists hold.
        opt.listOnly = 1;
        QCOMPARE(Wiz_SingleEntryUnzip(0, &include, 0, &exclude, &opt, &cb), std::int32_t{UnzOk});
        QCOMPARE(cb.numMembers, std::uint64_t{5});
    }

    void times() {
        const QString zip = path(QStringLiteral("times.zip"));
        const std::time_t when = 1300000000; // 2011-03-13
        // The folder's time is checked too. Writing run.sh into bin changes bin's time, so the
        // engine has to set the folder's time after its contents are written.
        QVERIFY(writeZip(zip, {Entry::folderNamed("bin/").at(when),
                               Entry::file("bin/run.sh", "#!/bin/sh\n").mode(0104755).at(when),
                               Entry::file("plain.txt", "p").at(when)}));
        const QString dir = path(QStringLiteral("times"));
        Recorder rec;
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec), std::int32_t{UnzOk});
        QCOMPARE(modified(dir + QStringLiteral("/plain.txt")), qint64{when});
        QCOMPARE(modified(dir + QStringLiteral("/bin/run.sh")), qint64{when});
        QCOMPARE(modified(dir + QStringLiteral("/bin")), qint64{when});
    }

    void permissions() {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps no execute bits and no Unix permissions");
#else
        const QString zip = path(QStringLiteral("modes.zip"));
        QVERIFY(writeZip(zip, {Entry::folderNamed("bin/"),
                               Entry::file("bin/run.sh", "#!/bin/sh\n").mode(0104755),
                               Entry::file("bin/notes.txt", "n").mode(0100600),
                               Entry::file("plain.txt", "p")}));
        const QString dir = path(QStringLiteral("modes"));
        Recorder rec;
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec), std::int32_t{UnzOk});
        const auto modeOf = [&](const char* name) {
            struct stat st {};
            ::stat(local(dir + QLatin1Char('/') + QLatin1String(name)).c_str(), &st);
            return st;
        };
        // The umask can only be read by setting it, so it is set and then restored at once.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        // Without restorePrivileges a file gets 0666 minus the umask, so umask 022 gives 0644,
        // even for notes.txt, which is stored as 0600. run.sh keeps its execute bit, but the
        // setuid bit from 0104755 is dropped.
        const mode_t plain = 0666 & ~mask;
        QCOMPARE(modeOf("plain.txt").st_mode & 07777, plain);
        QCOMPARE(modeOf("bin/notes.txt").st_mode & 07777, plain);
        const mode_t runMode = modeOf("bin/run.sh").st_mode & 07777;
        QVERIFY(runMode & S_IXUSR);
        QVERIFY(!(runMode & (S_ISUID | S_ISGID | S_ISVTX)));

        auto opt = menuOptions(local(zip), local(path(QStringLiteral("modes-restored"))), false);
        // With restorePrivileges the stored modes come back, yet 0104755 still arrives as 0755, so
        // setuid stays dropped.
        opt.restorePrivileges = 1;
        QCOMPARE(run(opt, rec), std::int32_t{UnzOk});
        struct stat st {};
        ::stat(local(path(QStringLiteral("modes-restored/bin/run.sh"))).c_str(), &st);
        QCOMPARE(st.st_mode & 07777, mode_t{0755});
        ::stat(local(path(QStringLiteral("modes-restored/bin/notes.txt"))).c_str(), &st);
        QCOMPARE(st.st_mode & 07777, mode_t{0600});
#endif
    }

    void unixTimeFields_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("mtime");
        const std::uint32_t unixTime = 1300000000; // 2011-03-13, in UTC
        const std::uint32_t extended = 1400000000; // 2014-05-13
        const RawEntry file = RawEntry::file("f.txt", "f");
        // Together the rows show that the extended timestamp wins whichever of the two fields
        // comes first.
        const RawEntry withUnix = file.withCentralExtra(0x5855, oldUnixTimes(1, unixTime));
        QTest::newRow("old Unix field only") << rawZip({withUnix}) << qint64{unixTime};
        QTest::newRow("extended timestamp after it")
            << rawZip({withUnix.withCentralExtra(0x5455, extendedTimestamp(extended))})
            << qint64{extended};
        QTest::newRow("extended timestamp before it")
            << rawZip({file.withCentralExtra(0x5455, extendedTimestamp(extended))
                           .withCentralExtra(0x5855, oldUnixTimes(1, unixTime))})
            << qint64{extended};
    }

    void unixTimeFields() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, mtime);
        // The data tag becomes the file name, with spaces turned into dashes: "old Unix field
        // only" becomes old-Unix-field-only.zip.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString zip = path(tag + QStringLiteral(".zip"));
        const QString dir = path(tag);
        QVERIFY(writeFile(zip, bytes));
        Recorder rec;
        QCOMPARE(run(menuOptions(local(zip), local(dir), false), rec), std::int32_t{UnzOk});
        QCOMPARE(modified(dir + QStringLiteral("/f.txt")), mtime);
        // The listing shows the same moment in local time.
        QCOMPARE(run(menuOptions(local(zip), "", true), rec), std::int32_t{UnzOk});
        const std::time_t t = static_cast<std::time_t>(mtime);
        std::tm tm{};
        // The listing's fields are compared with localtime_r of the same second, with struct tm's
        // year and month offsets added back.
        localtime_r(&t, &tm);
        const Recorder::Listed& listed = rec.listed.at(0);
        QCOMPARE(QList<int>({listed.year, listed.month, listed.day, listed.hour, listed.minute}),
                 QList<int>({tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min}));
    }

    void newerAndUpdateModes() {
        const QString zip = path(QStringLiteral("newer.zip"));
        const std::time_t when = 1300000000;
        QVERIFY(writeZip(zip, {Entry::file("old.txt", "member").at(when),
                               Entry::file("young.txt", "member").at(when),
                               Entry::file("fresh.txt", "member").at(when)}));
        const QString dir = path(QStringLiteral("newer"));
        // old.txt is made 100 seconds older than the members and young.txt is written now, so it
        // is newer. fresh.txt stays absent. setFileTime needs the file to be open.
        const auto prepare = [&] {
            QDir(dir).removeRecursively();
            QDir().mkpath(dir);
            QVERIFY(writeFile(dir + QStringLiteral("/old.txt"), "disk"));
            QVERIFY(writeFile(dir + QStringLiteral("/young.txt"), "disk"));
            QFile old(dir + QStringLiteral("/old.txt"));
            QVERIFY(old.open(QIODevice::ReadWrite));
            QVERIFY(old.setFileTime(QDateTime::fromSecsSinceEpoch(when - 100),
                                    QFileDevice::FileModificationTime));
        };
        prepare();
        Recorder rec;
        auto opt = menuOptions(local(zip), local(dir), false);
        // extractOnlyNewer replaces only existing files older than the member, creates nothing new
        // and asks no questions.
        opt.extractOnlyNewer = 1;
        QCOMPARE(run(opt, rec), std::int32_t{UnzOk});
        QCOMPARE(readFile(dir + QStringLiteral("/old.txt")), QByteArray("member"));
        QCOMPARE(readFile(dir + QStringLiteral("/young.txt")), QByteArray("disk"));
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/fresh.txt")));
        QVERIFY(rec.replaceAsked.empty());

        prepare();
        opt.extractOnlyNewer = 0;
        // updateMode replaces the same older file and also creates fresh.txt.
        opt.updateMode = 1;
        QCOMPARE(run(opt, rec), std::int32_t{UnzOk});
        QCOMPARE(readFile(dir + QStringLiteral("/old.txt")), QByteArray("member"));
        QCOMPARE(readFile(dir + QStringLiteral("/young.txt")), QByteArray("disk"));
        QCOMPARE(readFile(dir + QStringLiteral("/fresh.txt")), QByteArray("member"));
    }

    void smallerOptions() {
        const QString zip = path(QStringLiteral("small.zip"));
        QVERIFY(writeZip(zip, {Entry::file("with space.txt", "a\r\nb\r\n\rc\r")},
                         QByteArray("the comment")));
        const QString dir = path(QStringLiteral("small"));
        Recorder rec;
        auto opt = menuOptions(local(zip), local(dir), false);
        opt.spaceToUnderscore = 1;
        opt.translateLineEnds = 1;
        opt.showComment = 1;
        QCOMPARE(run(opt, rec), std::int32_t{UnzOk});
        // Only CR LF pairs become LF; lone CRs stay, so "a\r\nb\r\n\rc\r" becomes "a\nb\n\rc\r".
        // The space in the name becomes an underscore, and the comment is printed first.
        QCOMPARE(readFile(dir + QStringLiteral("/with_space.txt")), QByteArray("a\nb\n\rc\r"));
        QCOMPARE(rec.prints.at(0), std::string("the comment"));

        Recorder out;
        opt.writeToStdout = 1;
        opt.translateLineEnds = 0;
        opt.showComment = 0;
        opt.extractionDirectory = "";
        QCOMPARE(run(opt, out), std::int32_t{UnzOk});
        // Writing to stdout sends the member's content unchanged as a single print, with no name
        // lines.
        QCOMPARE(out.prints, std::vector<std::string>{"a\r\nb\r\n\rc\r"});

        Recorder silent;
        opt.writeToStdout = 0;
        // Quiet level 2 suppresses every print.
        opt.quietLevel = 2;
        const std::string d2 = local(path(QStringLiteral("small2")));
        // The options keep only d2's pointer, so d2 has to outlive the run.
        opt.extractionDirectory = d2.c_str();
        QCOMPARE(run(opt, silent), std::int32_t{UnzOk});
        QVERIFY(silent.prints.empty());
        QVERIFY(QFileInfo::exists(path(QStringLiteral("small2/with_space.txt"))));

        Recorder verbose;
        auto lopt = menuOptions(local(zip), "", true);
        lopt.verbose = 1;
        QCOMPARE(run(lopt, verbose), std::int32_t{UnzOk});
        // A verbose listing gives two prints, and the first one names the compression method.
        QCOMPARE(verbose.prints.size(), std::size_t{2});
        QVERIFY(QByteArray::fromStdString(verbose.prints[0]).contains("Deflate"));
    }
};

QTEST_GUILESS_MAIN(TestUnzipEngine)
#include "tst_unzipengine.moc"
