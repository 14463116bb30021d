#pragma once

#include <finding.h>

#include <QString>

class UiTexts;

// What the field of a finding names, told in the editor's language, and the
// part of the editor where the author changes it.
struct FieldDescription {
    enum class Holder { File, TextPanel, IconsPanel, CategoriesPanel, Record, Designer };

    QString words; // "Install command", "Line 12"; empty for a finding about the whole disc
    Holder holder = Holder::File;
};

FieldDescription describeField(const UiTexts& texts, const FindingField& field);
