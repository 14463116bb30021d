/*
 * Builds the unzip window from positions given in twips and serves as the UnzView that the
 * UnzipSession draws into. openFor loads and fills the window. Start runs two passes through the
 * session: a listing pass that counts members, then an extraction pass whose bar can follow that
 * count. running_ stays set for the whole of startRun. While it is set, Exit becomes Stop, a
 * second Start does nothing, openFor only raises the window, and closing asks to stop and then
 * waits. UnzState is shared with the session, which writes into it during a pass.
 */
#include "unzipwindow.h"

#include "accessiblenames.h"
#include "extractfolders.h"
#include "prompts.h"
#include "twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>
#include <utility>

namespace {

// Client width of the window and the size of the bar's frame, in twips.
constexpr int kClientWidth = 4365;
// Shape1 is laid out inside this frame; resetAndShow and UnzipSession::resetBar both size the bar
// from these values.
constexpr int kBarFrameWidth = 3135;
constexpr int kBarFrameHeight = 255;

QFont fontOf(const QString& family, qreal points, QFont::StyleHint hint = QFont::SansSerif) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setStyleHint(hint);
    return f;
}

// Sets the object name and hands the same widget back, so a widget can be created and named in one
// expression.
template <typename W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

// state_ is declared before binding_ and so is constructed first; binding_ keeps references to it
// and to this window as its view.
UnzipWindow::UnzipWindow(const UnzTexts& texts, Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , texts_(texts)
    , prompts_(prompts)
    , binding_(state_, texts, prompts, *this)
    , twipsPerPixel_(twips::perPixel()) {
    setObjectName(QStringLiteral("VBUnzFrm"));
    // The window is hidden, not deleted, on close, so the menu's one instance and its UnzState
    // survive until the next openFor.
    setAttribute(Qt::WA_DeleteOnClose, false);

    const QFont sans975 = fontOf(QStringLiteral("MS Sans Serif"), 9.75);
    const QFont sans825 = fontOf(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont arial = fontOf(QStringLiteral("Arial"), 8.25);

    frame1_ = named(new QGroupBox(this), QStringLiteral("Frame1"));
    // Positions are in twips and place converts them to pixels; a top of -30 puts the group box's
    // upper edge above the client area.
    place(frame1_, 105, -30, 3960, 1320);
    label1_ = named(new QLabel(frame1_), QStringLiteral("Label1"));
    place(label1_, 90, 150, 3735, 255);
    label1_->setFont(sans975);
    zipFName_ = named(new QLineEdit(frame1_), QStringLiteral("ZipFName"));
    place(zipFName_, 120, 360, 3735, 270);
    zipFName_->setFont(arial);
    label2_ = named(new QLabel(frame1_), QStringLiteral("Label2"));
    place(label2_, 120, 705, 3735, 255);
    label2_->setFont(sans975);
    extractRoot_ = named(new QLineEdit(frame1_), QStringLiteral("ExtractRoot"));
    place(extractRoot_, 105, 945, 3735, 255);
    extractRoot_->setFont(arial);

    label3_ = named(new QLabel(this), QStringLiteral("Label3"));
    place(label3_, 195, 1410, 375, 375);
    label3_->setFont(sans825);
    label3_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label4_ = named(new QLabel(QStringLiteral("%"), this), QStringLiteral("Label4"));
    place(label4_, 615, 1410, 255, 255);
    label4_->setFont(sans825);
    picture1_ = named(new QFrame(this), QStringLiteral("Picture1"));
    picture1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    place(picture1_, 840, 1395, kBarFrameWidth, kBarFrameHeight);
    // Shape1 is a child of Picture1, so the coordinates in bar_ are relative to the frame; it
    // paints the bar by filling with its palette's window colour.
    shape1_ = named(new QFrame(picture1_), QStringLiteral("Shape1"));
    shape1_->setAutoFillBackground(true);
    QPalette barPalette = shape1_->palette();
    barPalette.setColor(QPalette::Window, QColor(0, 0, 160));
    shape1_->setPalette(barPalette);

    command1_ = named(new QPushButton(QStringLiteral("Start"), this), QStringLiteral("Command1"));
    place(command1_, 240, 1680, 1095, 375);
    command1_->setFont(sans825);
    exitButton_ = named(new QPushButton(QStringLiteral("Exit"), this), QStringLiteral("QuitVBUnz"));
    place(exitButton_, 1560, 1680, 1095, 375);
    exitButton_->setFont(sans825);
    command2_ = named(new QPushButton(QStringLiteral("Info"), this), QStringLiteral("Command2"));
    place(command2_, 2880, 1695, 1095, 375);
    command2_->setFont(sans825);

    msgOut_ = named(new QPlainTextEdit(this), QStringLiteral("MsgOut"));
    place(msgOut_, 240, 2160, 3735, 2055);
    msgOut_->setFont(fontOf(QStringLiteral("Courier New"), 9, QFont::TypeWriter));
    msgOut_->setLineWrapMode(QPlainTextEdit::NoWrap);

    label1_->setBuddy(zipFName_);
    label2_->setBuddy(extractRoot_);
    accessibility::prepareWindow(this, {{QStringLiteral("MsgOut"), texts.messagesName}});

    connect(command1_, &QPushButton::clicked, this, &UnzipWindow::startRun);
    connect(command2_, &QPushButton::clicked, this, &UnzipWindow::toggleInfo);
    connect(exitButton_, &QPushButton::clicked, this, &UnzipWindow::exitOrStop);

    // The window starts at its collapsed height, with the output area out of view.
    setWindowHeight(unzheight::collapsed);
}

UnzipWindow::~UnzipWindow() = default;

const UnzTexts& UnzipWindow::unzTexts(QStringView language) {
    return ::unzTexts(language);
}

void UnzipWindow::setApplicationNameSource(std::function<QString()> source) {
    applicationName_ = std::move(source);
}

void UnzipWindow::openFor(const QString& zipFName, const QString& extractRoot) {
    // The menu stays usable during a run; the fields the run reads stay.
    if (running_) {
        raise();
        activateWindow();
        return;
    }
    // A closed window (loaded_ false) is reset before it shows; a window that was only hidden is
    // shown as it is.
    if (!loaded_) {
        resetAndShow();
    } else {
        show();
    }
    // The flag is set once; later calls find it set and skip the extra show.
    if (!windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        // Changing the flags hides the window; show it again on top.
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
    }
    raise();
    activateWindow();
    // The fields are filled after resetAndShow, which clears both.
    zipFName_->setText(zipFName);
    extractRoot_->setText(extractRoot);
}

void UnzipWindow::resetAndShow() {
    loaded_ = true;
    // A window loaded again starts as a new one would.
    label3_->setText(QStringLiteral("0.00"));
    command2_->setText(QStringLiteral("Info"));
    exitButton_->setText(QStringLiteral("Exit"));
    msgOut_->clear();

    label1_->setText(texts_.locationCaption);
    label2_->setText(texts_.extractionCaption);
    // Info stays disabled until the first Start, when there is first output to show.
    command2_->setEnabled(false);
    setWindowHeight(unzheight::collapsed);
    setProgressShown(false);
    state_.infoCollapsed = true;
    // These numbers match UnzipSession::resetBar: 2985 by 105 twips at (50, 50). That full width
    // is kept as barWidth, the width a bar at 100 gets.
    setBarGeometry(50, 50, kBarFrameWidth - 150, kBarFrameHeight - 150);
    state_.barWidth = bar_.width;
    setBarWidth(0);
    extractRoot_->clear();
    zipFName_->clear();
    show();
    // The application name is asked for on every load, so it follows the menu's current selection;
    // with no source set, the title ends after the prefix.
    setWindowTitle(QStringLiteral("ZelUnzip: ") +
                   (applicationName_ ? applicationName_() : QString()));
}

void UnzipWindow::startRun() {
    // A modal question inside a pass lets events through; a second Start
    // then must not run the engine inside itself.
    if (running_) {
        return;
    }
    // From here until running_ is cleared, Exit reads as Stop and closing only asks to stop.
    running_ = true;
    command1_->setEnabled(false);
    // A stop left over from an earlier run is cleared; once requested, a stop holds over both
    // passes.
    binding_.clearStop();
    exitButton_->setText(texts_.stopCaption);

    createExtractionFolders(extractRoot_->text());
    state_.printCount = 0;
    setOutputText(QString());

    // First pass: listOnly is 1 and reportErrors is 0, so a failure here opens no box; each member
    // reported through listEntry raises memberCount.
    state_.reportErrors = 0;
    state_.memberCount = 0;
    state_.option(unzoption::promptToOverwrite) = 1;
    state_.option(unzoption::overwriteAll) = 0;
    state_.option(unzoption::showComment) = 0;
    state_.option(unzoption::listOnly) = 1;
    state_.option(unzoption::recreateFolders) = 1;
    state_.includeList.fill(QString());
    state_.excludeList.fill(QString());
    state_.includeCount = 0;
    state_.excludeCount = 0;
    state_.zipFileName = zipFName_->text();
    state_.extractionDirectory = extractRoot_->text();
    binding_.UnzRun();

    // An archive that lists no members keeps the memberTotal left from an earlier run.
    if (state_.memberCount > 0) {
        state_.memberTotal = state_.memberCount;
    }
    // The paths are read again for the second pass. With an empty ExtractRoot, listOnly stays 1
    // and the second pass lists again instead of extracting.
    state_.zipFileName = zipFName_->text();
    state_.extractionDirectory = extractRoot_->text();
    if (!state_.extractionDirectory.isEmpty()) {
        state_.option(unzoption::listOnly) = 0;
    }

    // Second pass: the print count restarts at 0 so the bar restarts, Info becomes usable, and
    // reportErrors -1 makes a failure open the error box.
    state_.printCount = 0;
    command2_->setEnabled(true);
    setProgressShown(true);
    setOutputText(QString());
    state_.reportErrors = -1;
    // The progress display just shown, and a window never painted yet, must
    // be on screen before the pass draws into them.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    binding_.UnzRun();

    // A stopped run leaves the bar where it stopped.
    if (!binding_.stopRequested()) {
        // The bar and label go to full whenever no stop was asked for, including after a failed
        // pass.
        setBarWidth(state_.barWidth);
        redrawBar();
        setPercentText(QStringLiteral("100"));
    }
    // An error box may have folded the output away.
    command2_->setText(state_.infoCollapsed ? QStringLiteral("Info") : QStringLiteral("No Info"));
    // Clicks that came in during the run reach a disabled Start and are
    // dropped, never starting a second run.
    QCoreApplication::processEvents();
    command1_->setEnabled(true);
    exitButton_->setText(QStringLiteral("Exit"));
    running_ = false;
    // std::exchange reads and clears the flag in one step, so the deferred close happens once and
    // the next run starts without it.
    if (std::exchange(closeAfterRun_, false)) {
        close();
    }
}

void UnzipWindow::toggleInfo() {
    // The button's caption names what the next click does: Info unfolds the output, No Info folds
    // it away.
    if (state_.infoCollapsed) {
        setWindowHeight(unzheight::unfolded);
        state_.infoCollapsed = false;
        command2_->setText(QStringLiteral("No Info"));
    } else {
        setWindowHeight(unzheight::collapsed);
        command2_->setText(QStringLiteral("Info"));
        state_.infoCollapsed = true;
    }
}

void UnzipWindow::exitOrStop() {
    // During a run the button is Stop.
    if (running_) {
        // The session hands the request to the engine at its next progress or service callback.
        binding_.requestStop();
    } else {
        close();
    }
}

void UnzipWindow::closeEvent(QCloseEvent* event) {
    // The run ends first: the engine is writing into the window's state.
    // Closing asks to stop it, and the window closes once it has stopped.
    if (running_) {
        event->ignore();
        // Once the user has said Yes, closeAfterRun_ is set, so later close attempts in the same
        // run are ignored without a second question; No is the default answer.
        if (!closeAfterRun_ && prompts_.messageBox(texts_.stopQuestion, windowTitle(),
                                                   Prompts::Buttons::YesNo, Prompts::Icon::Question,
                                                   Prompts::Answer::No) == Prompts::Answer::Yes) {
            closeAfterRun_ = true;
            binding_.requestStop();
        }
        return;
    }
    // Marking the window unloaded makes the next openFor reset it as if it were new.
    loaded_ = false;
    event->accept();
}

void UnzipWindow::serveEvents() {
    // Often enough for the eye and for the Stop button, seldom enough not to
    // slow the engine down.
    constexpr qint64 kServeEveryMs = 20;
    // An invalid timer means nothing has been served yet, so the first call always processes
    // events. After that, a call less than 20 ms after the last serve returns at once, for example
    // one at 5 ms or one at 19 ms.
    if (lastServed_.isValid() && lastServed_.elapsed() < kServeEveryMs) {
        return;
    }
    QCoreApplication::processEvents();
    lastServed_.start();
}

void UnzipWindow::hideWindow() {
    hide();
}

void UnzipWindow::showWindow() {
    show();
}

void UnzipWindow::setWindowHeight(int twipsHeight) {
    // The width stays fixed; only the height switches between the collapsed and unfolded twip
    // values.
    setFixedSize(px(kClientWidth), px(twipsHeight));
}

void UnzipWindow::setProgressShown(bool shown) {
    label3_->setVisible(shown);
    label4_->setVisible(shown);
    picture1_->setVisible(shown);
}

int UnzipWindow::barFrameWidth() const {
    return kBarFrameWidth;
}

int UnzipWindow::barFrameHeight() const {
    return kBarFrameHeight;
}

void UnzipWindow::setBarGeometry(double left, double top, double width, double height) {
    bar_ = {left, top, width, height};
    placeBar();
}

void UnzipWindow::setBarWidth(double width) {
    bar_.width = width;
    placeBar();
}

void UnzipWindow::redrawBar() {
    // repaint paints immediately rather than on a later turn of the event loop; during a pass,
    // events are served at most every 20 ms.
    picture1_->repaint();
}

void UnzipWindow::setPercentText(const QString& text) {
    label3_->setText(text);
    label3_->repaint();
}

QString UnzipWindow::outputText() const {
    QString text = msgOut_->toPlainText();
    // The session builds output with CRLF endings, while the edit holds line feeds; this method
    // and setOutputText convert between the two.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void UnzipWindow::setOutputText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    msgOut_->setPlainText(shown);
}

int UnzipWindow::px(double twipsValue) const {
    // Rounds to the nearest pixel: at 15 twips per pixel, 4365 twips becomes 291 and 1095 becomes
    // 73.
    return static_cast<int>(std::nearbyint(twipsValue / twipsPerPixel_));
}

void UnzipWindow::place(QWidget* w, int left, int top, int width, int height) const {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

void UnzipWindow::placeBar() {
    const int width = px(bar_.width);
    shape1_->setGeometry(px(bar_.left), px(bar_.top), width, px(bar_.height));
    // A bar whose width rounds to 0 pixels is hidden: at 15 twips per pixel, a width of 7 twips
    // gives 0 and hides it.
    shape1_->setVisible(width > 0);
}
