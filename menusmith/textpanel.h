#pragma once

#include <QGroupBox>

class Project;
class QComboBox;
class QLineEdit;
class UiTexts;

// The Text configuration panel (Frame2): the menu's title, introduction and
// about text, and the menu's language, shown from the project and written
// through to it as they are typed.
class TextPanel : public QGroupBox {
    Q_OBJECT

public:
    TextPanel(Project& project, const UiTexts& texts, QWidget* parent = nullptr);

private:
    void showMenuLanguage();

    Project& m_project;
    QComboBox* m_language = nullptr; // Combo3
};
