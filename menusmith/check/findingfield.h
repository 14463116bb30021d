#pragma once

#include <QString>

class UiTexts;

// What the field of a finding names, told in the editor's language, and the
// part of the editor where the author changes it. Findings name their field
// by a tag ("[COMM]"), a control of the menu window ("Command1", "Form1"), a
// line of config.ini ("line 12") or a fixed file ("logo.bmp").
struct FindingField {
    enum class Holder { File, TextPanel, IconsPanel, CategoriesPanel, Record, Designer };

    QString words; // "Install command"; the field itself when it names nothing known
    Holder holder = Holder::File;
};

FindingField findingField(const UiTexts& texts, const QString& field);
