#pragma once

#include <QString>

class Prompts;
class UiTexts;

// The menu's logo: the picture logo.bmp in the disc folder, which the menu
// finds in any letter case. It is no line of config.ini but a file of its own,
// so choosing a logo writes it at once: the chosen picture as a BMP, whatever
// its format, after asking before an existing logo is replaced.
class LogoFile {
public:
    LogoFile(const UiTexts& texts, Prompts& prompts);

    // The logo of projectFolder as it lies there, in its own letter case;
    // empty when there is none.
    static QString existing(const QString& projectFolder);

    // Makes picture the logo of projectFolder. False when nothing was written:
    // the author kept the old logo, or a message has said why.
    bool replaceWith(const QString& projectFolder, const QString& picture);

private:
    void tell(const QString& text);

    const UiTexts& m_texts;
    Prompts& m_prompts;
};
