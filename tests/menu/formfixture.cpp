/*
 * load builds a new MenuWindow on the kit's disc folder with the given language and home folder.
 * It hands the window the shared frame measure and the scripted prompts, then runs the window's
 * own load and returns its error, if any.
 */
#include "formfixture.h"

std::optional<QString> FormFixture::load(const QString& language) {
    MenuWindow::Options options;
    options.discFolder = disc.folder();
    options.language = language;
    options.homeFolder = home;
    form = std::make_unique<MenuWindow>(options, desktop, sound);
    form->setFrameMeasure(frame());
    form->setPrompts(prompts);
    return form->load();
}

const FrameMeasure& FormFixture::frame() {
    // Measured on the first call only; every later window reuses the same measure.
    static const FrameMeasure measure = measureFrame(QStringLiteral("Form2"));
    return measure;
}
