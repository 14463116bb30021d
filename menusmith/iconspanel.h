#pragma once

#include <QGroupBox>
#include <QList>

class Prompts;
class ProjectHistory;
class QLineEdit;
class QPushButton;
class UiTexts;

// The Icons panel (Frame1): the window icon and the four pictures of the
// install and extra buttons, typed or chosen with a picker that stores the
// path relative to the project folder, shown from the project; each change is
// a step of the project's history. Below them the menu's logo, a file of the
// project folder that its picker writes at once.
class IconsPanel : public QGroupBox {
    Q_OBJECT

public:
    enum Field { WindowIcon, InstallButton, InstallPressed, ExtraButton, ExtraPressed };
    static constexpr int fieldCount = 5;

    IconsPanel(ProjectHistory& history, const UiTexts& texts, Prompts& prompts,
               QWidget* parent = nullptr);

    QLineEdit* box(Field field) const { return m_boxes[field]; }        // Text2 .. Text6
    QPushButton* picker(Field field) const { return m_pickers[field]; } // Command15 .. Command19

private:
    void pick(Field field);
    void pickLogo();
    void showLogo();

    ProjectHistory& m_history;
    const UiTexts& m_texts;
    Prompts& m_prompts;
    QList<QLineEdit*> m_boxes;
    QList<QPushButton*> m_pickers;
    QLineEdit* m_logo = nullptr; // LogoFile: the logo as it lies in the project folder
};
