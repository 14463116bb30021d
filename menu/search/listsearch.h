#pragma once

#include "apptable.h"
#include "searchindex.h"

#include <QObject>

class MenuFace;
class QKeyEvent;
class QLineEdit;

// The search box of the menu's application list. On a disc with more
// applications than the list shows at once, typing on the list, or Ctrl+F,
// opens a box at the top of the list's rectangle; as the user types, the list
// keeps the applications whose name or description holds the words typed,
// from every category, each named with its category. Escape closes the box
// and the list shows again what it showed before. The application table's
// visible rows are the listed ones throughout, so a hit is chosen, installed
// and shown as any row is.
class ListSearch : public QObject {
    Q_OBJECT

public:
    // Call once the table holds the disc's applications and, with categories
    // on, the drop-down its categories; language gives the box's texts.
    ListSearch(MenuFace& face, AppTable& table, bool categoriesEnabled, QStringView language,
               QObject* parent = nullptr);

    // On a list that shows every application at once, typing keeps jumping
    // to the first row with the letter typed, and there is no box.
    bool canOpen() const;
    bool isOpen() const { return m_open; }
    QLineEdit* box() const { return m_box; }

    // Opens the box with typed in it and gives it the focus.
    void open(const QString& typed = {});
    // Empties and closes the box; the list shows the category shown before,
    // or every application, with the chosen one selected when it is there,
    // and takes the focus.
    void close();

signals:
    // The table's visible rows and the list were refilled.
    void rowsReplaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listKey(QKeyEvent* key);
    bool boxKey(QKeyEvent* key);
    void refilter();
    // The rows the list shows with the box closed: the chosen category's, or all.
    QList<int> listedRows() const;
    // Refills the table and the list with rows, selects chosen when it is
    // among them and announces the change.
    void showRows(const QList<int>& rows, bool withCategories);
    void selectionChanged();

    MenuFace& m_face;
    AppTable& m_table;
    AppTable::Rows m_all; // every application, as the table held them
    SearchIndex m_index;
    bool m_categoriesEnabled;
    QLineEdit* m_box = nullptr;
    bool m_open = false;
    QList<int> m_shown;              // the rows of m_all the list shows, by list row
    int m_chosen = -1;               // the row of m_all chosen last
    bool m_panelShowsChosen = false; // the panel and buttons still show it
};
