// The Icons panel's logo: logo.bmp in the project folder, written as a BMP
// from the picture chosen, found and replaced in any letter case.
#include "editorfixture.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

class TestLogo : public QObject {
    Q_OBJECT

private slots:
    void choosingALogo_data() {
        QTest::addColumn<QString>("oldLogo");        // the logo already there; empty for none
        QTest::addColumn<bool>("isPicture");         // whether the chosen file is one
        QTest::addColumn<Prompts::Answer>("answer"); // to the replace question, when asked
        QTest::addColumn<QString>("logo");           // the logo afterwards
        QTest::addColumn<bool>("written");
        QTest::newRow("a PNG, no logo yet")
            << QString() << true << Prompts::Answer::Ok << u"logo.bmp"_s << true;
        QTest::newRow("replacing LOGO.BMP keeps its name")
            << u"LOGO.BMP"_s << true << Prompts::Answer::Yes << u"LOGO.BMP"_s << true;
        QTest::newRow("keeping the old logo")
            << u"Logo.bmp"_s << true << Prompts::Answer::No << u"Logo.bmp"_s << false;
        QTest::newRow("not a picture")
            << QString() << false << Prompts::Answer::Ok << QString() << false;
    }
    void choosingALogo() {
        QFETCH(QString, oldLogo);
        QFETCH(bool, isPicture);
        QFETCH(Prompts::Answer, answer);
        QFETCH(QString, logo);
        QFETCH(bool, written);
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]t\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        if (!oldLogo.isEmpty())
            EditorFixture::writeFile(f.discFile(oldLogo), "old");
        QImage red(7, 5, QImage::Format_ARGB32);
        red.fill(Qt::red);
        const QString picture = f.root.path() + u"/picture.png"_s;
        QVERIFY(isPicture ? red.save(picture, "PNG") : QFile(picture).open(QIODevice::WriteOnly));

        f.prompts.expectOpenFile(picture);
        if (!oldLogo.isEmpty())
            f.prompts.expectMessageBox(answer, oldLogo); // replace it?
        else if (!isPicture)
            f.prompts.expectMessageBox(Prompts::Answer::Ok, u"picture.png"_s); // not a picture
        f.child<QPushButton>(u"LogoPicker"_s)->click();
        QCOMPARE(f.prompts.remaining(), 0);

        // One logo at most, in the letter case it had.
        const QStringList files = QDir(f.discFolder()).entryList(QDir::Files);
        QCOMPARE(files.size(), logo.isEmpty() ? 1 : 2);
        QCOMPARE(f.child<QLineEdit>(u"LogoFile"_s)->text(), logo);
        const QByteArray bytes = EditorFixture::readFile(f.discFile(logo));
        if (!written) {
            QCOMPARE(bytes, logo.isEmpty() ? QByteArray() : QByteArray("old"));
            return;
        }
        QVERIFY(bytes.startsWith("BM"));
        QCOMPARE(QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_ARGB32), red);
    }
};

QTEST_MAIN(TestLogo)
#include "test_menusmith_logo.moc"
