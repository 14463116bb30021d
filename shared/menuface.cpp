/*
 * Builds the menu's client area from named widgets and keeps a MenuLayout as the one record of
 * where each control stands and in which colours. Each setter first asks the layout to take the
 * change and only then copies it to the widget through showGeometry, showColours or
 * showWindowColour, so widgets follow the layout; applyLayoutLine does the same for a config line
 * through showChange. Pictures are kept by FacePicture in m_pictures: the button pictures become
 * icons, the two framed pictures size their labels, and paintEvent draws the background over the
 * window colour.
 */
#include "menuface.h"

#include "configpath.h"
#include "layoutnumbers.h"
#include "picturebutton.h"
#include "pictureloader.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A sunken panel that fills itself with its Window colour, which showColours sets for the two
// picture frames.
QFrame* makeFrame(const QString& name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setAutoFillBackground(true);
    return frame;
}

// The label starts empty at zero size; setPicture gives it its picture's size and centreIn moves
// it within the frame.
QLabel* makePicture(const QString& name, QWidget* frame) {
    auto* label = new QLabel(frame);
    label->setObjectName(name);
    label->setGeometry(0, 0, 0, 0);
    return label;
}

QPushButton* makeButton(const QString& name, QWidget* parent) {
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    button->setAutoFillBackground(true);
    return button;
}

} // namespace

MenuFace::MenuFace(const FacePlacement& placement, QWidget* parent)
    : QWidget(parent)
    , m_layout(placement)
    , m_clientSize(placement.clientWidth, placement.clientHeight) {
    m_list = new QListWidget(this);
    m_list->setObjectName(u"List2"_s);

    m_combo = new QComboBox(this);
    m_combo->setObjectName(u"Combo1"_s);
    // Combo1 is never one of the movable controls: it keeps this place, hidden, until
    // showCategoryBoxOverList puts it over the list.
    m_combo->setGeometry(shownRect(placement.categoryBox));
    m_combo->hide();

    m_picture1 = makeFrame(u"Picture1"_s, this);
    m_picture5 = makePicture(u"Picture5"_s, m_picture1);

    // The panel shows the introduction and the descriptions; the user reads it.
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(u"Text1"_s);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setTabChangesFocus(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_install = makeButton(u"Command1"_s, this);
    m_explore = makeButton(u"Command2"_s, this);
    m_explore->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_extra = makeButton(u"Command4"_s, this);

    m_picture9 = makeFrame(u"Picture9"_s, this);
    m_picture2 = makePicture(u"Picture2"_s, m_picture9);

    // Tab goes as the eye does: the categories over the list, the list, the
    // three buttons, and last the text panel, which is read, not written.
    QWidget* previous = m_combo;
    for (QWidget* next :
         std::initializer_list<QWidget*>{m_list, m_install, m_explore, m_extra, m_text}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // The order must follow LayoutObjectId, since control(), showGeometry and showColours index
    // m_controls by it; Combo1, Picture5 and Picture2 stay out, so layout lines never move or
    // colour them.
    m_controls = {m_install, m_explore, m_extra, m_picture1, m_picture9, m_list, m_text};
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        showGeometry(LayoutObjectId(i));
        showColours(LayoutObjectId(i));
    }

    // Only Install and Extra have held-down pictures; swapping on pressed and released shows that
    // picture while the button is held.
    for (QPushButton* button : {m_install, m_extra}) {
        connect(button, &QPushButton::pressed, this,
                [this, button] { showButtonPicture(button, true); });
        connect(button, &QPushButton::released, this,
                [this, button] { showButtonPicture(button, false); });
    }

    setAutoFillBackground(true);
    showWindowColour();
    // The window colour is set before the first show, and the face takes the client size the
    // placement gives.
    resize(m_clientSize);
}

MenuFace::~MenuFace() = default;

QWidget* MenuFace::control(LayoutObjectId id) const {
    const auto index = std::size_t(id);
    // Any id past the controls, such as the window or the background, gives null, so showGeometry
    // and showColours do nothing for it.
    return index < m_controls.size() ? m_controls[index] : nullptr;
}

bool MenuFace::setControlGeometry(LayoutObjectId id, const FaceGeometry& geometry) {
    // The layout judges the geometry first; when it refuses, the widget is not touched and false
    // tells the caller.
    if (!m_layout.setGeometry(id, geometry))
        return false;
    showGeometry(id);
    return true;
}

ConfigColour MenuFace::backColour(LayoutObjectId id) const {
    return ConfigColour(m_layout.backColour(id));
}

void MenuFace::setBackColour(LayoutObjectId id, ConfigColour colour) {
    if (m_layout.setBackColour(id, colour.raw()))
        showColours(id);
}

ConfigColour MenuFace::textColour(LayoutObjectId id) const {
    return ConfigColour(m_layout.textColour(id));
}

bool MenuFace::setTextColour(LayoutObjectId id, ConfigColour colour) {
    if (!m_layout.setTextColour(id, colour.raw()))
        return false;
    showColours(id);
    return true;
}

void MenuFace::setWindowColour(ConfigColour colour) {
    m_layout.setWindowColour(colour.raw());
    showWindowColour();
}

void MenuFace::showGeometry(LayoutObjectId id) {
    if (QWidget* widget = control(id))
        widget->setGeometry(shownRect(m_layout.geometry(id)));
}

void MenuFace::showColours(LayoutObjectId id) {
    QWidget* widget = control(id);
    if (!widget)
        return;
    // System colours are taken from the application's palette, not from the
    // widget's own, which already carries the colours set before.
    const QPalette base = QGuiApplication::palette();
    QPalette palette = widget->palette();
    const QColor back = backColour(id).toQColor(base);
    // The list and the text panel draw their contents in the Base and Text roles, buttons fill
    // with Button, and the two frames with Window; only the first two take a text colour.
    if (widget == m_list || widget == m_text) {
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Text, textColour(id).toQColor(base));
    } else if (qobject_cast<QPushButton*>(widget)) {
        palette.setColor(QPalette::Button, back);
    } else {
        palette.setColor(QPalette::Window, back);
    }
    widget->setPalette(palette);
}

void MenuFace::showWindowColour() {
    QPalette own = palette();
    own.setColor(QPalette::Window, windowColour().toQColor(QGuiApplication::palette()));
    setPalette(own);
}

void MenuFace::showCategoryBoxOverList() {
    const FaceGeometry at = controlGeometry(LayoutObjectId::AppList);
    const int comboHeight = m_combo->height();
    const QRect shown = m_list->geometry(); // the list's geometry, rounded
    m_combo->setGeometry(shown.left(), shown.top(), shown.width(), comboHeight);
    // A closed drop-down is drawn in the button colours, its list in the base ones.
    const QPalette base = QGuiApplication::palette();
    const QColor back = backColour(LayoutObjectId::AppList).toQColor(base);
    const QColor text = textColour(LayoutObjectId::AppList).toQColor(base);
    QPalette palette = m_combo->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, back);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, text);
    m_combo->setPalette(palette);
    m_combo->show();
    // Unlike lendListTop, this changes the layout's own rectangle for List2: a list at top 100 and
    // 300 high under a 22-pixel drop-down becomes top 122 and 278 high, and a layout written
    // afterwards holds those numbers. A second call starts from the shortened rectangle.
    setControlGeometry(LayoutObjectId::AppList,
                       {at.left, at.top + comboHeight, at.width, at.height - comboHeight});
}

void MenuFace::lendListTop(QWidget* widget) {
    // The list's rectangle is read from the layout each time, so lending it again to a widget of
    // another height does not shrink the list further.
    const QRect whole = shownRect(controlGeometry(LayoutObjectId::AppList));
    if (!widget) {
        m_list->setGeometry(whole);
        return;
    }
    // The widget gets its preferred height up to half the list: in a list 300 high, a box asking
    // for 26 takes 26 and the list shows below it 274 high; one asking for 200 gets 150.
    const int height = std::min(widget->sizeHint().height(), whole.height() / 2);
    widget->setGeometry(whole.left(), whole.top(), whole.width(), height);
    m_list->setGeometry(whole.adjusted(0, height, 0, 0));
}

int MenuFace::listRowHeight() const {
    // With no rows yet, the font's line height stands in for a row.
    return m_list->count() > 0 ? m_list->sizeHintForRow(0) : m_list->fontMetrics().height();
}

int MenuFace::listRowsShown() const {
    // Rows count inside the frame: 300 high with a 2-pixel frame leaves 296, and rows of 20 give
    // 14 whole rows. The max calls keep a negative height at zero rows and a zero row height from
    // dividing by zero.
    const int inside =
        shownRect(controlGeometry(LayoutObjectId::AppList)).height() - 2 * m_list->frameWidth();
    return std::max(0, inside) / std::max(1, listRowHeight());
}

QString MenuFace::pictureFolder() const {
    // An empty folder means the process's current folder, read again at each call.
    return m_folder.isEmpty() ? QDir::currentPath() : m_folder;
}

void MenuFace::setPicture(FacePicture which, const QPixmap& pixmap) {
    if (pixmap.isNull())
        return;
    // m_pictures holds one slot per FacePicture value, so the enum's value is its index.
    m_pictures[std::size_t(which)] = pixmap;
    switch (which) {
    case FacePicture::InstallButton:
    case FacePicture::InstallButtonPressed:
        // The button shows the new picture in its present state at once, so a pressed picture set
        // while the button is held appears without a release.
        showButtonPicture(m_install, m_install->isDown());
        break;
    case FacePicture::ExtraButton:
    case FacePicture::ExtraButtonPressed:
        showButtonPicture(m_extra, m_extra->isDown());
        break;
    case FacePicture::AppPicture:
    case FacePicture::Logo: {
        // The picture box takes the size of its picture; the owner centres it.
        QLabel* label = which == FacePicture::AppPicture ? m_picture5 : m_picture2;
        label->setPixmap(pixmap);
        label->resize(pixmap.size());
        break;
    }
    case FacePicture::Background:
        // Only a repaint is asked for; paintEvent draws the stored background.
        update();
        break;
    }
}

QPixmap MenuFace::picture(FacePicture which) const {
    return m_pictures[std::size_t(which)];
}

bool MenuFace::loadPicture(FacePicture which, const QString& storedPath) {
    // paths::resolve forgives "\" and letter case; a path it cannot match is tried as written,
    // fails to load, and the old picture stays.
    const QPixmap pixmap = pictures::loadPixmap(paths::resolve(storedPath, pictureFolder()));
    if (pixmap.isNull())
        return false;
    setPicture(which, pixmap);
    return true;
}

void MenuFace::showButtonPicture(QPushButton* button, bool down) {
    // Any button other than Install is read as Extra.
    const bool install = button == m_install;
    const QPixmap& normal =
        m_pictures[std::size_t(install ? FacePicture::InstallButton : FacePicture::ExtraButton)];
    const QPixmap& pressed = m_pictures[std::size_t(install ? FacePicture::InstallButtonPressed
                                                            : FacePicture::ExtraButtonPressed)];
    // Held down without a pressed picture, the normal one is shown; with neither, the button keeps
    // whatever icon it has.
    const QPixmap& shown = down && !pressed.isNull() ? pressed : normal;
    if (shown.isNull())
        return;
    button->setIcon(QIcon(shown));
    button->setIconSize(shown.size());
}

LayoutLineResult MenuFace::applyLayoutLine(LayoutKey key, QStringView value) {
    const LayoutLineResult result = m_layout.applyLine(key, value);
    // A line the layout took but the face cannot show, which is only a background picture that
    // fails to load, is reported Unchanged; the layout already holds its path.
    if (result.outcome == LayoutLineResult::Outcome::Applied && !showChange(key))
        return {LayoutLineResult::Outcome::Unchanged};
    return result;
}

bool MenuFace::showChange(LayoutKey key) {
    switch (key.object) {
    case LayoutObjectId::Background:
        return showBackground();
    case LayoutObjectId::Window:
        showWindowColour();
        return true;
    // Every other object is a control: a colour key redraws its colours, any other key its
    // geometry, both read back from the layout.
    default:
        if (key.property == LayoutProperty::BackColour ||
            key.property == LayoutProperty::TextColour)
            showColours(key.object);
        else
            showGeometry(key.object);
        return true;
    }
}

bool MenuFace::showBackground() {
    const QString& path = m_layout.backgroundPath();
    if (!path.isEmpty())
        return loadPicture(FacePicture::Background, path);
    // An empty path clears the background picture, which never fails.
    m_pictures[std::size_t(FacePicture::Background)] = QPixmap();
    update();
    return true;
}

void MenuFace::centreIn(QWidget* picture, const QWidget* frame) {
    // Halves round to even, as every position of the face does.
    const double left = layoutnumber::roundHalfEven((frame->width() - picture->width()) / 2.0);
    const double top = layoutnumber::roundHalfEven((frame->height() - picture->height()) / 2.0);
    // With a frame 100 wide, a picture 37 wide gives 31.5, which rounds to 32, and one 35 wide
    // gives 32.5, which also rounds to 32.
    picture->move(int(left), int(top));
}

void MenuFace::centrePictures() {
    centreLogo();
    centreAppPicture();
}

void MenuFace::centreLogo() {
    centreIn(m_picture2, m_picture9);
}

void MenuFace::centreAppPicture() {
    centreIn(m_picture5, m_picture1);
}

QSize MenuFace::sizeHint() const {
    return m_clientSize;
}

void MenuFace::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    const QPixmap& background = m_pictures[std::size_t(FacePicture::Background)];
    if (background.isNull())
        return;
    QPainter painter(this);
    // Drawn after the base paint, at the top left and unscaled, so the window colour shows around
    // a smaller picture.
    painter.drawPixmap(0, 0, background);
}
