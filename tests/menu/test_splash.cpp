/*
 * Qt Test cases for the splash window, driven through SplashRun. SplashRun makes the disc folder
 * current, builds a SplashWindow with a recording sound device and a callback that counts how
 * often the main window would be shown, then calls load(). load() returns true only when a splash
 * picture is shown; otherwise the callback runs at once. The cases name files in varied letter
 * case, and they swap the clock for a lambda and call timerTick() by hand, so the delay is tested
 * without waiting.
 */
#include "disckit.h"
#include "recordingsound.h"
#include "splashwindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

// The first window: sound and splash picture by fixed name, the delay, and
// the click that closes it early.
class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QDir::setCurrent(QDir::tempPath()); }

    void neitherFileShowsTheMainWindowAtOnce();
    void soundOnlyPlaysAndShowsTheMainWindow();
    void splashInCapitalsIsShownCentred();
    void closesAfterTheDelayOnly();
    void clickClosesOnceBeforeTheDelay();
    void largePictureGoesNegative();
};

namespace {

// mainShown counts the callback's calls; each case checks it against 0 or 1.
struct SplashRun {
    DiscKit disc;
    RecordingSound sound;
    int mainShown = 0;
    std::unique_ptr<SplashWindow> splash;

    bool load() {
        QDir::setCurrent(disc.folder());
        splash = std::make_unique<SplashWindow>(disc.folder(), sound, [this] { ++mainShown; });
        return splash->load();
    }
};

} // namespace

void TestSplash::neitherFileShowsTheMainWindowAtOnce() {
    SplashRun run;
    QVERIFY(!run.load());
    QCOMPARE(run.mainShown, 1);
    QVERIFY(!run.splash->isVisible());
    QVERIFY(run.sound.commands().isEmpty());
}

void TestSplash::soundOnlyPlaysAndShowsTheMainWindow() {
    SplashRun run;
    run.disc.writeFile(u"Sound.WAV"_s, "RIFF");
    QVERIFY(!run.load());
    QCOMPARE(run.mainShown, 1);
    // Stop and close come first even though no sound was open, then the file is opened under the
    // alias sound and played.
    QCOMPARE(run.sound.commands(),
             QStringList({u"stop sound"_s, u"close sound"_s,
                          u"open waveaudio!Sound.WAV alias sound"_s, u"play sound"_s}));
    QVERIFY(run.sound.isPlaying(u"sound"_s));
}

void TestSplash::splashInCapitalsIsShownCentred() {
    SplashRun run;
    run.disc.writePicture(u"SPLASH.BMP"_s, QSize(300, 200));
    QVERIFY(run.load());
    QCOMPARE(run.mainShown, 0);
    QVERIFY(run.splash->isVisible());
    QCOMPARE(run.splash->size(), QSize(300, 200));
    // The splash is borderless and exactly the picture's size, with Picture1 filling it.
    QVERIFY(run.splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QWidget* picture = run.splash->findChild<QWidget*>(u"Picture1"_s);
    QCOMPARE(picture->geometry(), QRect(0, 0, 300, 200));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(run.splash->pos(), QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2));
}

void TestSplash::closesAfterTheDelayOnly() {
    SplashRun run;
    run.disc.writePicture(u"splash.bmp"_s, QSize(10, 10));
    qint64 now = 0;
    QVERIFY(run.load());
    // The clock is swapped after load, so the ticks below see only these chosen times.
    run.splash->setClock([&now] { return now; });
    now = 4000;
    run.splash->timerTick();
    QCOMPARE(run.mainShown, 0);
    // Exactly kDelayMs is not enough; the splash closes only once the time is past it.
    now = SplashWindow::kDelayMs;
    run.splash->timerTick();
    QCOMPARE(run.mainShown, 0);
    now = SplashWindow::kDelayMs + 1;
    run.splash->timerTick();
    QCOMPARE(run.mainShown, 1);
    QVERIFY(!run.splash->isVisible());
    // A tick after closing does not call the callback a second time.
    run.splash->timerTick();
    QCOMPARE(run.mainShown, 1);
}

void TestSplash::clickClosesOnceBeforeTheDelay() {
    SplashRun run;
    run.disc.writePicture(u"splash.bmp"_s, QSize(50, 50));
    QVERIFY(run.load());
    QWidget* picture = run.splash->findChild<QWidget*>(u"Picture1"_s);
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(run.mainShown, 1);
    QVERIFY(!run.splash->isVisible());
    // The timer is stopped: nothing more happens, even long after.
    run.splash->setClock([] { return qint64(1'000'000); });
    run.splash->timerTick();
    QCOMPARE(run.mainShown, 1);
}

void TestSplash::largePictureGoesNegative() {
    SplashRun run;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    run.disc.writePicture(u"splash.bmp"_s, screen.size() + QSize(200, 100));
    QVERIFY(run.load());
    // The window is 200 wider and 100 taller than the screen, so centring gives (w-(w+200))/2 =
    // -100 and (h-(h+100))/2 = -50, with no clamp to the screen.
    QCOMPARE(run.splash->pos(), QPoint(-100, -50));
}

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
