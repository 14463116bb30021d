#include "menuwindow.h"

#include "aboutbox.h"
#include "accessiblenames.h"
#include "configpath.h"
#include "configreader.h"
#include "configvalues.h"
#include "desktop.h"
#include "discconfig.h"
#include "facenames.h"
#include "launchplan.h"
#include "layoutnumbers.h"
#include "listsearch.h"
#include "menuface.h"
#include "pictureloader.h"
#include "productpicture.h"
#include "programcommand.h"
#include "prompts.h"
#include "shellopen.h"
#include "sound.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

int wholePixels(double value) {
    return int(layoutnumber::roundHalfEven(value));
}

} // namespace

MenuWindow::MenuWindow(Options options, Desktop& desktop, Sound& sound, QWidget* parent)
    : QMainWindow(parent)
    , m_options(std::move(options))
    , m_desktop(desktop)
    , m_sound(sound) {
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(QIcon(productPicture()));

    QAction* about = menuBar()->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, &MenuWindow::showAbout);

    m_face = new MenuFace(kMenuPlacement, this);
    m_face->setPictureFolder(m_options.discFolder);
    setCentralWidget(m_face);

    m_aboutText = new QPlainTextEdit(this);
    m_aboutText->setObjectName(QStringLiteral("Text2"));
    m_aboutText->hide();

    m_face->categoryBox()->hide();
    resize(kMenuPlacement.clientWidth,
           kMenuPlacement.clientHeight + menuBar()->sizeHint().height());

    connect(m_face->categoryBox(), &QComboBox::activated, this, &MenuWindow::categoryChosen);
    // A row chosen with a click or the keyboard is a change of the selection,
    // made once per choice. The current row alone is no choice: the list
    // moves it by itself, on focus for one.
    connect(m_face->appList(), &QListWidget::itemSelectionChanged, this,
            [this] { rowChosen(selectedRow()); });
    // Enter on a row, or a double-click, installs as the button would.
    connect(m_face->appList(), &QListWidget::activated, this, [this] {
        if (m_face->installButton()->isEnabled())
            install();
    });
    connect(m_face->installButton(), &QPushButton::clicked, this, &MenuWindow::install);
    connect(m_face->exploreButton(), &QPushButton::clicked, this, &MenuWindow::explore);
    connect(m_face->extraButton(), &QPushButton::clicked, this, &MenuWindow::extra);
    accessibility::prepareWindow(this);
}

MenuWindow::~MenuWindow() = default;

QString MenuWindow::aboutText() const {
    return m_aboutText->toPlainText();
}

std::optional<QString> MenuWindow::load() {
    if (m_loaded)
        return std::nullopt;
    return load(readDiscConfig(m_options.discFolder));
}

std::optional<QString> MenuWindow::load(const ConfigReadResult& disc) {
    if (m_loaded)
        return std::nullopt;

    // 1. The frame of a window with a menu bar.
    if (!m_frameGiven)
        m_frame = measureFrame(QStringLiteral("Form2"));

    // 2. The language.
    m_texts = MenuTexts::forLanguage(m_options.language);
    m_face->exploreButton()->setText(m_texts.exploreCaption);
    nameFaceControls(*m_face, m_options.language);

    // 3. Every relative name from here on is taken from the disc folder.
    QDir::setCurrent(m_options.discFolder);

    // 4. Centred at the designed size.
    centreOnScreen();

    // 5. config.ini, applied line by line; the applications as its reader
    // rebuilt them from their lines.
    if (!disc.config) {
        return tr("The menu cannot start: there is no readable config.ini in the folder \"%1\" "
                  "(%2).")
            .arg(QDir::toNativeSeparators(m_options.discFolder), disc.systemReason);
    }
    for (const ConfigToken& line : disc.settingLines)
        applyLine(line);
    m_table.fill(disc.config->apps);
    m_face->appList()->addItems(m_table.visibleList(AppTable::Name));

    // 6. Centred again at the size the file gave, kept usable.
    keepUsableSize();
    centreOnScreen();

    // 7. The category drop-down over the list, and the first category.
    if (m_categoriesEnabled)
        showFirstCategory();
    // Typing on a list longer than it shows searches every application.
    m_search = new ListSearch(*m_face, m_table, m_categoriesEnabled, m_options.language, this);
    connect(m_search, &ListSearch::rowsReplaced, this, &MenuWindow::disableActionsOnEmptyList);

    // 8, 9. The default pictures.
    m_face->loadPicture(FacePicture::Logo, QStringLiteral("logo.bmp"));
    m_face->loadPicture(FacePicture::AppPicture, QStringLiteral("default.bmp"));
    m_face->centrePictures();

    // 10. Nothing chosen yet.
    clearCurrentRow();
    m_face->installButton()->setEnabled(false);
    m_face->exploreButton()->setEnabled(false);
    m_face->extraButton()->setEnabled(false);

    m_loaded = true;
    return std::nullopt;
}

void MenuWindow::applyLine(const ConfigToken& token) {
    if (token.tag.isLayout) {
        const LayoutLineResult result = m_face->applyLayoutLine(token.tag.layout, token.value);
        if (result.outcome != LayoutLineResult::Outcome::ForWindow)
            return;
        // The window is centred instead of placed, so [FO1T] and [FO1L] pass.
        const QSize outer = outerSize();
        if (result.property == LayoutProperty::Width)
            setOuterSize(wholePixels(result.value), outer.height());
        else if (result.property == LayoutProperty::Height)
            setOuterSize(outer.width(), wholePixels(result.value) + m_frame.frameHeight);
        return;
    }

    const QString& value = token.value;
    const ConfigTag tag = token.tag.config;
    if (tag == ConfigTag::CategoriesEnabled) {
        m_categoriesEnabled = value == configvalue::yes;
        m_face->categoryBox()->setVisible(m_categoriesEnabled);
        return;
    }
    if (tag == ConfigTag::Category) {
        QComboBox* combo = m_face->categoryBox();
        combo->addItem(value.trimmed());
        combo->setCurrentIndex(0);
        return;
    }
    if (configvalue::isUnset(value))
        return;
    switch (tag) {
    case ConfigTag::InstallButtonPicture:
        m_face->loadPicture(FacePicture::InstallButton, value);
        break;
    case ConfigTag::ExtraButtonPicture:
        m_face->loadPicture(FacePicture::ExtraButton, value);
        break;
    case ConfigTag::InstallButtonPressedPicture:
        m_face->loadPicture(FacePicture::InstallButtonPressed, value);
        break;
    case ConfigTag::ExtraButtonPressedPicture:
        m_face->loadPicture(FacePicture::ExtraButtonPressed, value);
        break;
    case ConfigTag::IntroText:
        m_face->textPanel()->setPlainText(value);
        break;
    case ConfigTag::AboutText:
        m_aboutText->setPlainText(value);
        break;
    case ConfigTag::Title:
        setWindowTitle(value);
        break;
    case ConfigTag::WindowIcon: {
        const QPixmap icon = pictures::loadPixmap(paths::resolve(value, m_options.discFolder));
        if (!icon.isNull())
            setWindowIcon(QIcon(icon));
        break;
    }
    default:
        break;
    }
}

QSize MenuWindow::outerSize() const {
    return size() + QSize(m_frame.frameWidth, m_frame.frameHeight - m_frame.menuBarHeight);
}

void MenuWindow::setOuterSize(int width, int height) {
    const QSize client(width - m_frame.frameWidth,
                       height - (m_frame.frameHeight - m_frame.menuBarHeight));
    resize(client.expandedTo(QSize(1, 1)));
}

void MenuWindow::keepUsableSize() {
    // Layout values may make the window too small to show its menu bar and a
    // row of the list, or larger than the screen that has to show it whole.
    const QSize least(menuBar()->sizeHint().width() + m_frame.frameWidth,
                      m_frame.frameHeight + m_face->listRowHeight() +
                          2 * m_face->appList()->frameWidth());
    QSize outer = outerSize().expandedTo(least);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        outer = outer.boundedTo(screen->availableGeometry().size());
    setOuterSize(outer.width(), outer.height());
}

void MenuWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize screenSize = screen->geometry().size();
    const QSize outer = outerSize();
    move((screenSize.width() - outer.width()) / 2, (screenSize.height() - outer.height()) / 2);
}

void MenuWindow::showFirstCategory() {
    m_face->showCategoryBoxOverList();

    m_table.copyToMasters();
    m_table.filter(m_face->categoryBox()->currentText());
    refillList();
}

void MenuWindow::refillList() {
    QListWidget* list = m_face->appList();
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(m_table.visibleList(AppTable::Name));
    clearCurrentRow();
}

void MenuWindow::categoryChosen() {
    m_table.filter(m_face->categoryBox()->currentText());
    refillList();
    disableActionsOnEmptyList();
}

void MenuWindow::disableActionsOnEmptyList() {
    // With no row left there is nothing for the buttons to act on.
    if (m_table.visibleCount() == 0) {
        m_face->installButton()->setEnabled(false);
        m_face->exploreButton()->setEnabled(false);
        m_face->extraButton()->setEnabled(false);
    }
}

int MenuWindow::selectedRow() const {
    const QList<QListWidgetItem*> selected = m_face->appList()->selectedItems();
    const int row = selected.isEmpty() ? -1 : m_face->appList()->row(selected.first());
    return row < m_table.visibleCount() ? row : -1;
}

void MenuWindow::clearCurrentRow() {
    // A list that has no current row makes its first row current when it
    // gets the focus; one told it has none keeps none, and the first arrow
    // key then chooses the first row.
    m_face->appList()->setCurrentIndex(QModelIndex());
}

void MenuWindow::rowChosen(int row) {
    if (row < 0 || row >= m_table.visibleCount())
        return;
    const auto field = [&](AppTable::Field f) { return m_table.visible(f, row); };

    const QString description = field(AppTable::Description);
    m_face->textPanel()->setPlainText(configvalue::isUnset(description) ? QString() : description);

    const QString picture = field(AppTable::Picture);
    m_face->exploreButton()->setEnabled(!configvalue::isUnset(field(AppTable::Folder)));

    m_face->loadPicture(FacePicture::AppPicture,
                        configvalue::isUnset(picture) ? QStringLiteral("default.bmp") : picture);
    m_face->centrePictures();

    const QString installCaption = field(AppTable::InstallCaption);
    m_face->installButton()->setText(configvalue::isUnset(installCaption) ? QString()
                                                                          : installCaption);

    const QString installCommand = field(AppTable::InstallCommand);
    if (configvalue::isUnset(installCommand)) {
        m_face->installButton()->setEnabled(false);
    } else {
        m_selectedCommand = installCommand;
        m_face->installButton()->setEnabled(true);
    }

    const QString extraCaption = field(AppTable::ExtraCaption);
    if (configvalue::isUnset(extraCaption)) {
        m_face->extraButton()->setEnabled(false);
    } else {
        m_face->extraButton()->setEnabled(true);
        m_face->extraButton()->setText(extraCaption);
    }
}

void MenuWindow::install() {
    const int row = selectedRow();
    if (row < 0)
        return;
    carryOut(planInstall(m_selectedCommand, m_table.visible(AppTable::Folder, row),
                         m_options.homeFolder),
             true);
}

void MenuWindow::explore() {
    const int row = selectedRow();
    if (row < 0)
        return;
    QDir::setCurrent(m_options.discFolder);
    if (!m_desktop.openFolder(
            paths::resolve(m_table.visible(AppTable::Folder, row), m_options.discFolder)))
        reportFailure();
}

void MenuWindow::extra() {
    const int row = selectedRow();
    if (row < 0)
        return;
    carryOut(planExtra(m_table.visible(AppTable::ExtraCommand, row), m_options.homeFolder), false);
}

void MenuWindow::carryOut(const LaunchPlan& plan, bool inRecordFolder) {
    const QString& disc = m_options.discFolder;
    switch (plan.kind) {
    case LaunchPlan::Kind::Address:
    case LaunchPlan::Kind::Document:
        if (!openWithShell(m_desktop, plan.target))
            reportFailure();
        break;
    case LaunchPlan::Kind::Unzip: {
        // The archive as this system names it, relative to the disc where it
        // lies on it.
        const QString archive = paths::resolve(plan.zipFName, disc);
        const QString relative = QDir(disc).relativeFilePath(archive);
        emit unzipRequested(relative.startsWith(u"..") ? archive : relative, plan.extractRoot);
        break;
    }
    case LaunchPlan::Kind::Program: {
        // The record's folder is current while its program starts; a folder
        // that cannot be made current leaves the disc folder current.
        QDir::setCurrent(disc);
        QDir::setCurrent(programWorkingFolder(inRecordFolder ? plan.folder : QString(), disc));
        const bool started = m_desktop.startProgram(plan.target, QDir::currentPath());
        QDir::setCurrent(disc);
        if (!started)
            reportFailure();
        break;
    }
    }
}

void MenuWindow::reportFailure() {
    // Nothing on Linux says that a program or document did not open, as the
    // Windows shell does; the menu says it, naming the file and the reason.
    if (!m_prompts)
        return;
    m_prompts->messageBox(m_texts.failureMessage(m_desktop.lastFailure()), windowTitle(),
                          Prompts::Buttons::Ok, Prompts::Icon::Exclamation, Prompts::Answer::Ok);
}

void MenuWindow::showAbout() {
    AboutBox::showMenuAbout(this, m_desktop, aboutText(), m_texts.aboutCredit);
}

void MenuWindow::closeEvent(QCloseEvent* event) {
    m_sound.sendCommand(QStringLiteral("stop sound"));
    m_sound.sendCommand(QStringLiteral("close sound"));
    QMainWindow::closeEvent(event);
}
