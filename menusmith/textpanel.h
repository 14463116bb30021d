#pragma once

#include <QGroupBox>

class Project;
class ProjectHistory;
class QComboBox;
class QLineEdit;
class UiTexts;

// The Text configuration panel (Frame2): the menu's title, introduction and
// about text, and the menu's language, shown from the project; what the author
// types or chooses is a step of the project's history.
class TextPanel : public QGroupBox {
    Q_OBJECT

public:
    TextPanel(ProjectHistory& history, const UiTexts& texts, QWidget* parent = nullptr);

private:
    void showMenuLanguage();

    ProjectHistory& m_history;
    QComboBox* m_language = nullptr; // Combo3
};
