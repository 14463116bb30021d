/*
 * Shows a running PublishJob. Its progress signal appends lines to a read-only text box, and its
 * finished signal calls finish, which adds the result's message and turns Stop into Close. While
 * the job runs, the one button and closing the window both mean Stop, and the window stays open
 * until the job ends.
 */
#include "publishwindow.h"

#include <accessiblenames.h>
#include <uitexts.h>

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PublishWindow::PublishWindow(const UiTexts& texts, PublishJob::Run run, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_texts(texts)
    , m_job(new PublishJob(std::move(run), this)) {
    setObjectName(u"FormPublish"_s);
    setWindowTitle(texts.text(u"PrepareDisc"));
    // The project is copied as it is on disk: no change may come in between.
    setWindowModality(Qt::WindowModal);
    m_lines = new QPlainTextEdit(this);
    m_lines->setObjectName(u"TextProgress"_s);
    m_lines->setReadOnly(true);
    m_button = new QPushButton(texts.text(u"pubStop"), this);
    m_button->setObjectName(u"CommandStop"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lines);
    layout->addWidget(m_button, 0, Qt::AlignRight);
    resize(640, 320);
    accessibility::prepareWindow(this);

    connect(m_job, &PublishJob::progressLine, m_lines, &QPlainTextEdit::appendPlainText);
    connect(m_job, &QThread::finished, this, &PublishWindow::finish);
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (isRunning())
            stop();
        else
            close();
    });
}

void PublishWindow::start() {
    m_job->start();
}

void PublishWindow::stop() {
    m_job->requestInterruption();
    // The button stays disabled until finish enables it again, so Stop cannot be asked twice.
    m_button->setEnabled(false);
}

bool PublishWindow::isRunning() const {
    return m_job->isRunning();
}

void PublishWindow::finish() {
    m_lines->appendPlainText(result().message);
    m_button->setText(m_texts.text(u"chkClose"));
    m_button->setEnabled(true);
    emit done();
}

void PublishWindow::closeEvent(QCloseEvent* event) {
    // Closing while copying is a Stop; the window goes once it is done.
    if (isRunning()) {
        stop();
        // Ignoring the event keeps the window open; once finish has run, a close goes through.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
