/*
 * Checks that installQtTranslations loads Qt's own translation catalogue for a program language
 * code: "EN" leaves Qt's texts as written, while "IT" turns lookups in Qt's QPlatformTheme and
 * QFileDialog contexts into Italian. The Italian test first requires qtbase_it.qm in Qt's
 * translations folder, so a missing catalogue fails with a clear message rather than a bare
 * mismatch.
 */
#include "promptdialogs.h"
#include "qttranslations.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt's own dialog texts follow the program's language.
class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void englishKeepsQtsTexts() {
        QVERIFY(installQtTranslations(u"EN"_s));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    }

    void italianDialogsSayItInItalian() {
        const QString file =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_it.qm"_s;
        QVERIFY2(QFile::exists(file),
                 "Qt's Italian translation is not installed (Debian package "
                 "qt6-translations-l10n, which scripts/install-deps installs)");
        QVERIFY(installQtTranslations(u"IT"_s));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Annulla"_s);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), u"Cerca in:"_s);
        // A box set up through promptdialogs uses Qt's standard buttons, so its Cancel text comes
        // from the installed catalogue.
        QMessageBox box;
        promptdialogs::setUp(box, u"?"_s, u"t"_s, Prompts::Buttons::OkCancel, Prompts::Icon::None,
                             Prompts::Answer::Ok);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Annulla"_s);
    }
};

QTEST_MAIN(TestQtTranslations)
#include "test_qttranslations.moc"
