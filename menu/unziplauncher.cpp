/*
 * Creates the unzip window on the first unzipRequested from the menu window and reuses it after
 * that, opening it each time on the requested archive and extraction folder.
 */
#include "unziplauncher.h"

#include "menuface.h"
#include "menuwindow.h"
#include "unzipwindow.h"

#include <QListWidget>

UnzipLauncher::UnzipLauncher(MenuWindow& form, Prompts& prompts, QString language)
    : m_form(form)
    , m_prompts(prompts)
    , m_language(std::move(language)) {
    connect(&form, &MenuWindow::unzipRequested, this, &UnzipLauncher::open);
}

UnzipLauncher::~UnzipLauncher() = default;

void UnzipLauncher::open(const QString& zipFName, const QString& extractRoot) {
    if (!m_window) {
        m_window = std::make_unique<UnzipWindow>(unzTexts(m_language), m_prompts);
        // The window calls this when it needs a name, so it gets the list's current item at that
        // moment, or an empty name when there is none.
        m_window->setApplicationNameSource([this] {
            const QListWidgetItem* item = m_form.face()->appList()->currentItem();
            return item ? item->text() : QString();
        });
    }
    m_window->openFor(zipFName, extractRoot);
}
