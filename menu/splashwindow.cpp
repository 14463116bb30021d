/*
 * Starts the sound, shows the splash picture borderless and centred, and then hands over to the
 * main window exactly once, when the picture is clicked or when a 100 ms timer finds the delay
 * passed. load drives the sequence, and finish is its only exit. m_finished guards finish, so a
 * click and a tick cannot both reveal the main window. The elapsed time comes from a replaceable
 * function, which by default reads the QElapsedTimer that load starts.
 */
#include "splashwindow.h"

#include "clickablelabel.h"
#include "configpath.h"
#include "pictureloader.h"
#include "sound.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

SplashWindow::SplashWindow(const QString& mediaFolder, Sound& sound,
                           std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_folder(mediaFolder)
    , m_sound(sound)
    , m_showMainWindow(std::move(showMainWindow)) {
    setObjectName(QStringLiteral("FrmSplash"));
    m_picture = new ClickableLabel(QString(), this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setCursor(Qt::ArrowCursor);
    connect(m_picture, &ClickableLabel::clicked, this, &SplashWindow::finish);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::timerTick);
    m_elapsedMs = [this] { return m_started.elapsed(); };
}

SplashWindow::~SplashWindow() = default;

bool SplashWindow::load() {
    playSound();

    const auto splash = paths::findInFolder(m_folder, QStringLiteral("splash.bmp"));
    const QPixmap picture = splash ? pictures::loadPixmap(*splash) : QPixmap();
    // A missing file and an unreadable one both leave a null pixmap, so in either case the main
    // window is shown at once and nothing is displayed.
    if (picture.isNull()) {
        finish();
        return false;
    }

    m_picture->setPixmap(picture);
    m_picture->setGeometry(0, 0, picture.width(), picture.height());
    resize(picture.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // A picture larger than the screen is still centred: left and top
        // go negative.
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
    show();

    m_started.start();
    m_timer->start(100);
    return true;
}

void SplashWindow::playSound() {
    const auto file = paths::findInFolder(m_folder, QStringLiteral("sound.wav"));
    if (!file)
        return;
    // A device left open under the alias is released first.
    m_sound.sendCommand(QStringLiteral("stop sound"));
    m_sound.sendCommand(QStringLiteral("close sound"));
    QString name = QDir(m_folder).relativeFilePath(*file);
    // The relative name only resolves while the disc folder is the current directory; otherwise
    // the full path is sent.
    if (QDir::current() != QDir(m_folder))
        name = *file;
    // A name with a space is quoted so that it stays a single word of the command string.
    if (name.contains(u' '))
        name = u'"' + name + u'"';
    m_sound.sendCommand(QStringLiteral("open waveaudio!") + name + QStringLiteral(" alias sound"));
    m_sound.sendCommand(QStringLiteral("play sound"));
}

void SplashWindow::timerTick() {
    if (!m_finished && m_elapsedMs() > kDelayMs)
        finish();
}

void SplashWindow::finish() {
    if (m_finished)
        return;
    m_finished = true;
    // finish sets the flag and stops the timer before calling back, so a tick arriving during the
    // callback does nothing.
    m_timer->stop();
    if (m_showMainWindow)
        m_showMainWindow();
    close();
}
