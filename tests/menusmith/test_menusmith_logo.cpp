// The Icons panel's logo: logo.bmp in the project folder, written as a BMP
// from the picture chosen, found and replaced in any letter case.
#include "editorfixture.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QByteArray pngBytes() {
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestLogo : public QObject {
    Q_OBJECT

private slots:
    void choosingALogo_data() {
        QTest::addColumn<QString>("oldLogo"); // the logo already there; empty for none
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<Prompts::Answer>("answer"); // to the replace question; Ok: none asked
        QTest::addColumn<QString>("written");        // the file that gets the picture; empty: none
        const QByteArray png = pngBytes();
        QTest::newRow("a PNG, no logo yet")
            << QString() << png << Prompts::Answer::Ok << u"logo.bmp"_s;
        QTest::newRow("replacing LOGO.BMP keeps its name")
            << u"LOGO.BMP"_s << png << Prompts::Answer::Yes << u"LOGO.BMP"_s;
        QTest::newRow("keeping the old logo")
            << u"Logo.bmp"_s << png << Prompts::Answer::No << QString();
        QTest::newRow("not a picture")
            << QString() << QByteArray("plain text") << Prompts::Answer::Ok << QString();
    }
    void choosingALogo() {
        QFETCH(QString, oldLogo);
        QFETCH(QByteArray, chosen);
        QFETCH(Prompts::Answer, answer);
        QFETCH(QString, written);
        EditorFixture f;
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), "[TITL]t\r\n");
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        if (!oldLogo.isEmpty())
            EditorFixture::writeFile(f.discFile(oldLogo), "old");
        const QString picture = f.root.path() + u"/picture.png"_s;
        EditorFixture::writeFile(picture, chosen);

        f.prompts.expectOpenFile(picture);
        if (answer != Prompts::Answer::Ok)
            f.prompts.expectMessageBox(answer, oldLogo);
        else if (written.isEmpty())
            f.prompts.expectMessageBox(Prompts::Answer::Ok, u"picture.png"_s);
        f.child<QPushButton>(u"LogoPicker"_s)->click();
        QCOMPARE(f.prompts.remaining(), 0);

        QStringList expectedFiles{u"config.ini"_s};
        if (!oldLogo.isEmpty())
            expectedFiles.append(oldLogo);
        else if (!written.isEmpty())
            expectedFiles.append(written);
        expectedFiles.sort(Qt::CaseInsensitive);
        QCOMPARE(QDir(f.discFolder()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
                 expectedFiles);
        const QString logo = f.child<QLineEdit>(u"LogoFile"_s)->text();
        QCOMPARE(logo, oldLogo.isEmpty() ? written : oldLogo);
        if (written.isEmpty()) {
            if (!oldLogo.isEmpty())
                QCOMPARE(EditorFixture::readFile(f.discFile(oldLogo)), QByteArray("old"));
            return;
        }
        const QByteArray bytes = EditorFixture::readFile(f.discFile(written));
        QVERIFY(bytes.startsWith("BM"));
        const QImage image = QImage::fromData(bytes, "BMP");
        QCOMPARE(image.size(), QSize(7, 5));
        QCOMPARE(image.pixelColor(3, 2), QColor(Qt::red));
    }
};

QTEST_MAIN(TestLogo)
#include "test_menusmith_logo.moc"
