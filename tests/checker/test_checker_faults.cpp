// One small disc per kind of fault: the check finds exactly that fault, once.
#include "disccheck.h"
#include "ziptestkit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A disc that checks clean: one application with its picture and document.
// It lies in a folder of its own, beside files that are not on it.
struct TestDisc {
    // root is declared before folder, so it exists when folder is built from it; rows can then
    // write files into root, beside the disc but not on it.
    QTemporaryDir root;
    QString folder = root.filePath(u"disc"_s);
    // Each entry is one line of config.ini, a bracketed tag followed by its value; tail holds
    // lines that rows add after the record.
    QByteArrayList general{"[TITL]Test disc"};
    // The record names pic.bmp and doc.txt, which the constructor creates, so the "clean" row gets
    // no findings.
    QByteArrayList app{"[NOME]Tool",         "[DESC]A tool.", "[IMGN]pic.bmp", "[INSC]Read",
                       "[COMM][ASS]doc.txt", "[ESAM]NO",      "[EXTN]NO",      "[EXTR]NO"};
    QByteArrayList tail;
    // Default options; rows change systems, listUnnamedFiles or target before check().
    DiscCheckOptions options;

    // The tools subfolder is left empty for rows that set [ESAM] to tools\. The 8x8 BMP must load,
    // or every row would also report an unreadable picture.
    TestDisc() {
        QDir().mkpath(folder + u"/tools"_s);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(path("pic.bmp"), "BMP");
        write("doc.txt", "notes");
    }
    // The name is appended as given, so "../pic.bmp" lands in root, outside the disc folder.
    QString path(const char* name) const { return folder + u'/' + QString::fromUtf8(name); }
    // Permissions are set after closing. The default mode has no execute bit, which the exec-bit
    // row relies on. A failing QVERIFY here returns only from write, and the failure is still
    // recorded.
    void write(const char* name, const QByteArray& bytes,
               QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        file.setPermissions(mode);
    }
    // Replaces the value of every app line starting with tag: "[IMGN]" with "PIC.BMP" turns
    // "[IMGN]pic.bmp" into "[IMGN]PIC.BMP". With no matching line, nothing is added, and after app
    // += app both copies change.
    void setField(const QByteArray& tag, const QByteArray& value) {
        for (QByteArray& line : app) {
            if (line.startsWith(tag))
                line = tag + value;
        }
    }
    QList<Finding> check() {
        // config.ini is written only now, after the fault changed the lists: general, then app,
        // then tail, joined with CRLF and ending in one.
        write("config.ini", (general + app + tail).join("\r\n") + "\r\n");
        return checkDisc(folder, options);
    }
};

constexpr auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

using Fault = std::function<void(TestDisc&)>;

} // namespace

class TestCheckerFaults : public QObject {
    Q_OBJECT

private slots:
    void oneFindingPerFault_data();
    void oneFindingPerFault();
};

void TestCheckerFaults::oneFindingPerFault_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("code"); // empty: the disc checks clean
    QTest::addColumn<Finding::Severity>("severity");
    using S = Finding::Severity;

    // The severity of the clean row is never compared.
    QTest::newRow("clean") << Fault([](TestDisc&) {}) << QString() << S::Info;
    QTest::newRow("missing picture")
        << Fault([](TestDisc& d) { d.setField("[IMGN]", "pictures\\gone.bmp"); })
        << u"missing-file"_s << S::Error;
    QTest::newRow("missing folder") << Fault([](TestDisc& d) { d.setField("[ESAM]", "apps\\"); })
                                    << u"missing-file"_s << S::Error;
    QTest::newRow("match only by case")
        << Fault([](TestDisc& d) { d.setField("[IMGN]", "PIC.BMP"); }) << u"case-only-match"_s
        << S::Warning;
    QTest::newRow("archive not a zip") << Fault([](TestDisc& d) {
        d.write("pack.zip", "not a zip");
        d.setField("[COMM]", "[UNZIP] pack.zip");
    }) << u"zip-unreadable"_s << S::Error;
    // The zip data follows a 512-byte prefix beginning with MZ. The row expects a warning, not
    // zip-unreadable.
    QTest::newRow("self-extracting archive") << Fault([](TestDisc& d) {
        d.write("pack.exe", QByteArray("MZ") + QByteArray(510, '\x90') +
                                ziptest::rawZip({ziptest::RawEntry::file("a.txt", "a")}));
        d.setField("[COMM]", "[UNZIP] pack.exe");
    }) << u"zip-damaged"_s << S::Warning;
    QTest::newRow("archive climbs out") << Fault([](TestDisc& d) {
        d.write("pack.zip", ziptest::rawZip({ziptest::RawEntry::file("../out.txt", "x")}));
        d.setField("[COMM]", "[UNZIP] pack.zip");
    }) << u"zip-unsafe-member"_s << S::Error;
    QTest::newRow("archive holds a link") << Fault([](TestDisc& d) {
        // Mode 0120777 marks the member as a Unix symbolic link. The archive is named through the
        // extra button, so that button's command is checked too.
        d.write("pack.zip",
                ziptest::rawZip({ziptest::RawEntry::file("link", "/etc").mode(0120777)}));
        d.setField("[EXTN]", "Again");
        d.setField("[EXTR]", "[UNZIP]pack.zip");
    }) << u"zip-unsafe-member"_s << S::Error;
    QTest::newRow("picture does not load")
        << Fault([](TestDisc& d) { d.write("pic.bmp", "BM garbage"); }) << u"picture-unreadable"_s
        << S::Error;
    // The listed category carries spaces around its name, and the record names one that is not
    // listed.
    QTest::newRow("unknown category") << Fault([](TestDisc& d) {
        d.general << "[CATE]SI"
                  << "[CATG] Tools ";
        d.app << "[CATN]Toys";
    }) << u"unknown-category"_s << S::Error;
    QTest::newRow("not yet in a category") << Fault([](TestDisc& d) {
        d.general << "[CATE]SI"
                  << "[CATG]Tools";
        d.app << "[CATN]n/a";
    }) << u"uncategorised"_s << S::Warning;
    // Categories are turned on, but no [CATG] line lists any.
    QTest::newRow("categories on, none listed") << Fault([](TestDisc& d) {
        d.general << "[CATE]SI";
        d.app << "[CATN]Tools";
    }) << u"no-categories"_s << S::Error;
    QTest::newRow("control outside the window") << Fault([](TestDisc& d) { d.tail << "[CO1T]700"; })
                                                << u"control-outside-window"_s << S::Error;
    QTest::newRow("window smaller than its menu bar")
        << Fault([](TestDisc& d) { d.tail << "[FO1H]0"; }) << u"window-too-small"_s << S::Error;
    QTest::newRow("undefined byte")
        << Fault([](TestDisc& d) { d.setField("[DESC]", "A \x81 tool."); })
        << u"unencodable-value"_s << S::Error;
    // A file that says it is Windows-1252 is read so, UTF-8 text and all.
    QTest::newRow("text saved as UTF-8") << Fault([](TestDisc& d) {
        d.general << "[CODP]1252";
        d.setField("[DESC]", "Perch\xc3\xa9 no");
    }) << u"utf8-value"_s << S::Error;
    // A program for the other system wants the button's command for this one.
    QTest::newRow("Windows program") << Fault([](TestDisc& d) {
        d.write("setup.exe", "MZ");
        d.setField("[COMM]", "setup.exe /quiet");
        d.options.systems = DiscSystems(TargetSystem::Linux);
    }) << u"windows-only"_s << S::Warning;
    QTest::newRow("Linux script") << Fault([](TestDisc& d) {
        d.write("run.sh", "#!/bin/sh\n", executable);
        d.setField("[COMM]", "run.sh");
        d.options.systems = DiscSystems(TargetSystem::Windows);
    }) << u"linux-only"_s << S::Warning;
    // A program the disc lacks: the author's PATH says nothing of the end user's.
    QTest::newRow("picked program deleted") << Fault([](TestDisc& d) {
        d.setField("[COMM]", "setup");
        d.setField("[ESAM]", "tools\\");
    }) << u"missing-file"_s << S::Error;
    QTest::newRow("program file misspelt")
        << Fault([](TestDisc& d) { d.setField("[COMM]", "instal.py --quiet"); })
        << u"missing-file"_s << S::Error;
    QTest::newRow("Windows program missing")
        << Fault([](TestDisc& d) { d.setField("[COMM]", "setup.exe"); }) << u"missing-file"_s
        << S::Error;
    // sh is not on the disc, and the row expects system-command, not missing-file.
    QTest::newRow("command of the system")
        << Fault([](TestDisc& d) { d.setField("[COMM]", "sh -c true"); }) << u"system-command"_s
        << S::Warning;
    QTest::newRow("command of the system in the record's folder") << Fault([](TestDisc& d) {
        d.setField("[COMM]", "sh listfiles.sh");
        d.setField("[ESAM]", "tools\\");
    }) << u"system-command"_s << S::Warning;
    QTest::newRow("program by absolute path")
        << Fault([](TestDisc& d) { d.setField("[COMM]", "/usr/bin/env true"); })
        << u"system-command"_s << S::Warning;
    QTest::newRow("Windows program by drive")
        << Fault([](TestDisc& d) { d.setField("[COMM]", "C:\\Windows\\notepad.exe"); })
        << u"system-command"_s << S::Warning;
    // Paths that leave the disc: present here, missing on the end user's machine.
    QTest::newRow("picture above the disc") << Fault([](TestDisc& d) {
        d.write("../pic.bmp", "BM");
        d.setField("[IMGN]", "..\\pic.bmp");
    }) << u"outside-disc"_s << S::Error;
    // The absolute path names the disc's own doc.txt, and is still expected to count as outside
    // the disc.
    QTest::newRow("document by absolute path")
        << Fault([](TestDisc& d) { d.setField("[COMM]", "[ASS]" + d.path("doc.txt").toUtf8()); })
        << u"outside-disc"_s << S::Error;
    QTest::newRow("program climbing out") << Fault([](TestDisc& d) {
        d.write("../run.sh", "#!/bin/sh\n", executable);
        d.setField("[COMM]", "..\\run.sh");
    }) << u"outside-disc"_s << S::Error;
    // The record folder becomes root, so disc\doc.txt reaches the document only through a folder
    // above the disc.
    QTest::newRow("record folder above the disc") << Fault([](TestDisc& d) {
        d.setField("[ESAM]", "..\\");
        d.setField("[COMM]", "[ASS]disc\\doc.txt");
    }) << u"outside-disc"_s << S::Error;
    QTest::newRow("no application")
        << Fault([](TestDisc& d) { d.app.clear(); }) << u"no-applications"_s << S::Error;
    QTest::newRow("no title") << Fault([](TestDisc& d) { d.general = {"[TITL]NO"}; })
                              << u"no-title"_s << S::Warning;
    QTest::newRow("script without #!") << Fault([](TestDisc& d) {
        d.write("run.sh", "echo hi\n", executable);
        d.setField("[COMM]", "run.sh");
    }) << u"no-shebang"_s << S::Warning;
    QTest::newRow("program without execute bit") << Fault([](TestDisc& d) {
        // Written with the default mode, so the file has no execute bit.
        d.write("tool", "\x7f"
                        "ELF....");
        d.setField("[COMM]", "./tool");
    }) << u"exec-bit"_s << S::Warning;
    QTest::newRow("window for large screens") << Fault([](TestDisc& d) { d.tail << "[FO1W]1280"; })
                                              << u"window-too-large"_s << S::Warning;
    QTest::newRow("controls overlap")
        << Fault([](TestDisc& d) { d.tail << "[CO1L]300"; }) << u"controls-overlap"_s << S::Warning;
    QTest::newRow("two applications of one name")
        << Fault([](TestDisc& d) { d.app += d.app; }) << u"duplicate-name"_s << S::Warning;
    QTest::newRow("empty name") << Fault([](TestDisc& d) { d.setField("[NOME]", ""); })
                                << u"empty-name"_s << S::Warning;
    QTest::newRow("long description")
        << Fault([](TestDisc& d) { d.setField("[DESC]", QByteArray(400, 'x')); })
        << u"long-description"_s << S::Warning;
    QTest::newRow("look-alike tag") << Fault([](TestDisc& d) { d.general << "[NOME ]Tool"; })
                                    << u"look-alike-tag"_s << S::Warning;
    QTest::newRow("file nothing names") << Fault([](TestDisc& d) {
        d.write("stray.txt", "x");
        d.options.listUnnamedFiles = true;
    }) << u"unnamed-file"_s << S::Info;
    // Exactly one unnamed-file is expected, so the runtime, menu.sh and manifest must raise none
    // while stray.txt still does.
    QTest::newRow("Publish's own files are the disc's") << Fault([](TestDisc& d) {
        QDir().mkpath(d.path("discmenu-runtime"));
        d.write("discmenu-runtime/menu", "ELF");
        d.write("menu.sh", "sh");
        d.write("discmenu-manifest.txt", "Disc Menu publish manifest 1\n[publish]\nmenu.sh\n"
                                         "discmenu-manifest.txt\ndiscmenu-runtime/menu\n"
                                         "[project]\nconfig.ini\nstray.txt\n");
        d.write("stray.txt", "x");
        d.options.listUnnamedFiles = true;
    }) << u"unnamed-file"_s << S::Info;
    QTest::newRow("disc larger than its medium") << Fault([](TestDisc& d) {
        d.options.target = DiscTarget{u"CD"_s, 100};
    }) << u"disc-too-large"_s << S::Warning;
}

void TestCheckerFaults::oneFindingPerFault() {
    QFETCH(Fault, fault);
    QFETCH(QString, code);
    QFETCH(Finding::Severity, severity);

    TestDisc disc;
    // The fault changes the disc's lists, files or options before check() writes config.ini.
    fault(disc);
    const QList<Finding> findings = disc.check();
    QStringList seen;
    // Each finding becomes "code: message" for the failure text, so a wrong count shows every
    // finding.
    for (const Finding& f : findings)
        seen << f.code + u": "_s + f.message;
    if (code.isEmpty()) {
        QVERIFY2(findings.isEmpty(), qPrintable(seen.join(u'\n')));
        return;
    }
    // Exactly one finding is required, then its code, severity and a non-empty message.
    QVERIFY2(findings.size() == 1, qPrintable(seen.join(u'\n')));
    QCOMPARE(findings.first().code, code);
    QCOMPARE(findings.first().severity, severity);
    QVERIFY(!findings.first().message.isEmpty());
}

QTEST_GUILESS_MAIN(TestCheckerFaults)
#include "test_checker_faults.moc"
