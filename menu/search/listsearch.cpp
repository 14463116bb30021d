#include "listsearch.h"

#include "menuface.h"
#include "textcatalog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The box's texts in the menu's language.
void nameBox(QLineEdit* box, QStringView language) {
    const TextCatalog& catalog = TextCatalog::forLanguage(language);
    box->setPlaceholderText(catalog.text(QT_TRID_NOOP("search.placeholder")));
    box->setAccessibleName(catalog.text(QT_TRID_NOOP("search.name")));
    box->setAccessibleDescription(catalog.text(QT_TRID_NOOP("search.description")));
}

// A key that writes text, not one that moves, edits or is a shortcut. Space
// alone starts no search. On Windows AltGr comes as Ctrl+Alt and writes.
bool writes(const QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty() || text == u" "_s)
        return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier) && !(modifiers & Qt::AltModifier))
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

// The keys that the box hands to the list: they move its selection, or
// install the selected application.
bool forListFromBox(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

ListSearch::ListSearch(MenuFace& face, AppTable& table, bool categoriesEnabled,
                       QStringView language, QObject* parent)
    : QObject(parent)
    , m_face(face)
    , m_table(table)
    , m_all(categoriesEnabled ? table.masterRows() : table.visibleRows())
    , m_categoriesEnabled(categoriesEnabled) {
    QComboBox* categories = face.categoryBox();
    std::optional<QStringList> names;
    if (categoriesEnabled) {
        names.emplace();
        for (int i = 0; i < categories->count(); ++i)
            names->append(categories->itemText(i));
    }
    m_index = SearchIndex(m_all, names);

    QListWidget* list = face.appList();
    // Its rows are single lines of one font: laid out without measuring each
    // of a thousand, a keystroke refills the list at once.
    list->setUniformItemSizes(true);
    m_box = new QLineEdit(&face);
    m_box->setObjectName(u"SearchBox"_s);
    m_box->hide();
    nameBox(m_box, language);
    // Over the list, the box comes before it; the category box stays first.
    QWidget::setTabOrder(categories, m_box);
    QWidget::setTabOrder(m_box, list);

    list->installEventFilter(this);
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::textChanged, this, &ListSearch::refilter);
    connect(list, &QListWidget::itemSelectionChanged, this, &ListSearch::selectionChanged);
    // Another category ends the search; the list shows that category.
    connect(categories, &QComboBox::activated, this, &ListSearch::close);
    auto* find = new QShortcut(QKeySequence::Find, &face);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, [this] { open(); });
}

bool ListSearch::canOpen() const {
    return m_index.size() > m_face.listRowsShown();
}

void ListSearch::open(const QString& typed) {
    if (m_open) {
        m_box->setFocus(Qt::ShortcutFocusReason);
        m_box->insert(typed);
        return;
    }
    if (!canOpen())
        return;
    // The application chosen on the list stays chosen while it matches.
    const QListWidget* list = m_face.appList();
    const QList<QListWidgetItem*> selected = list->selectedItems();
    m_chosen = selected.isEmpty() ? -1 : listedRows().value(list->row(selected.first()), -1);
    m_panelShowsChosen = m_chosen >= 0;

    // The box in the list's own font and colours.
    m_box->setFont(list->font());
    QPalette palette = m_box->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text})
        palette.setColor(role, list->palette().color(role));
    m_box->setPalette(palette);
    m_face.lendListTop(m_box);
    m_box->show();
    m_open = true;
    m_box->setFocus(Qt::ShortcutFocusReason);
    {
        const QSignalBlocker blocker(m_box);
        m_box->setText(typed);
    }
    refilter();
}

void ListSearch::close() {
    if (!m_open)
        return;
    m_open = false;
    // Closed from the box, the list takes the focus; closed by choosing a
    // category, the category box keeps it.
    QListWidget* list = m_face.appList();
    const bool typing = m_box->hasFocus() || list->hasFocus();
    {
        const QSignalBlocker blocker(m_box);
        m_box->clear();
    }
    m_box->hide();
    m_face.lendListTop(nullptr);
    showRows(listedRows(), false);
    if (typing)
        list->setFocus(Qt::OtherFocusReason);
}

void ListSearch::refilter() {
    if (m_open)
        showRows(m_index.matches(m_box->text()), m_categoriesEnabled);
}

QList<int> ListSearch::listedRows() const {
    const QString category = m_face.categoryBox()->currentText();
    const QStringList& categories = m_all[AppTable::Category];
    QList<int> rows;
    for (int row = 0; row < m_all[AppTable::Name].size(); ++row) {
        if (!m_categoriesEnabled || AppTable::belongsTo(categories.value(row), category))
            rows.append(row);
    }
    return rows;
}

void ListSearch::showRows(const QList<int>& rows, bool withCategories) {
    m_shown = rows;
    m_table.showRows(m_all, rows);
    QStringList labels = m_table.visibleList(AppTable::Name);
    if (withCategories) {
        for (int i = 0; i < labels.size(); ++i)
            labels[i] += u" \u2014 "_s + m_index.categoryOf(rows[i]);
    }
    QListWidget* list = m_face.appList();
    const int at = rows.indexOf(m_chosen);
    {
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItems(labels);
        // A list that has no current row would make its first one current
        // on focus, without choosing it.
        list->setCurrentIndex(QModelIndex());
        // The chosen application that is still listed keeps its panel.
        if (at >= 0 && m_panelShowsChosen)
            list->setCurrentRow(at);
    }
    if (at >= 0 && !m_panelShowsChosen) {
        list->setCurrentRow(at);
        m_panelShowsChosen = true;
    } else if (at < 0 && m_open && !rows.isEmpty()) {
        // The chosen one is filtered out: the first match is chosen.
        list->setCurrentRow(0);
        m_chosen = rows.first();
        m_panelShowsChosen = true;
    }
    // An empty list leaves the buttons nothing to act on.
    if (rows.isEmpty())
        m_panelShowsChosen = false;
    emit rowsReplaced();
}

void ListSearch::selectionChanged() {
    if (!m_open)
        return;
    const QList<QListWidgetItem*> selected = m_face.appList()->selectedItems();
    if (selected.isEmpty())
        return;
    m_chosen = m_shown.value(m_face.appList()->row(selected.first()), -1);
    m_panelShowsChosen = m_chosen >= 0;
}

bool ListSearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_box)
        return boxKey(key);
    if (watched == m_face.appList())
        return listKey(key);
    return false;
}

bool ListSearch::listKey(QKeyEvent* key) {
    if (m_open && key->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (m_open && key->key() == Qt::Key_Backspace) {
        m_box->setFocus(Qt::ShortcutFocusReason);
        m_box->backspace();
        return true;
    }
    if (!writes(key) || !(m_open || canOpen()))
        return false; // the list jumps to the first row with that letter
    open(key->text());
    return true;
}

bool ListSearch::boxKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (!forListFromBox(key->key()))
        return false;
    QCoreApplication::sendEvent(m_face.appList(), key);
    return true;
}
