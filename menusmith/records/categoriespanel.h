#pragma once

#include <QWidget>

class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class Prompts;
class ProjectHistory;
class UiTexts;

// The Categories panel: the project's categories on or off, and the ordered
// list of their names with add, rename, remove and reorder, shown from the
// project; each change is a step of the project's history.
class CategoriesPanel : public QWidget {
    Q_OBJECT

public:
    CategoriesPanel(ProjectHistory& history, const UiTexts& texts, Prompts& prompts,
                    QWidget* parent = nullptr);

signals:
    // What the status bar says of a change: a category removed, which Ctrl+Z
    // brings back.
    void statusMessage(const QString& message);

private:
    void showSwitch(bool on);
    void showNames();
    void showMovedName(int from, int to);
    void showInputBox();
    void confirmNewCategory();
    void cancelNewCategory();
    void renameCategory();
    void removeCategory();
    void moveUp();
    void moveDown();
    int selectedIndex() const;

    ProjectHistory& m_history;
    const UiTexts& m_texts;
    Prompts& m_prompts;
    QCheckBox* m_switch = nullptr;    // Check1
    QFrame* m_listFrame = nullptr;    // Frame17
    QListWidget* m_names = nullptr;   // List1
    QPushButton* m_add = nullptr;     // Command28
    QPushButton* m_rename = nullptr;  // RenameCategory
    QPushButton* m_remove = nullptr;  // Command29
    QPushButton* m_up = nullptr;      // Command33
    QPushButton* m_down = nullptr;    // Command32
    QFrame* m_inputBox = nullptr;     // Frame18
    QLineEdit* m_newName = nullptr;   // Text20
    QPushButton* m_confirm = nullptr; // Command30
    QPushButton* m_cancel = nullptr;  // Command31
};
