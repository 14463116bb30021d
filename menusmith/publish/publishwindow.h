#pragma once

#include "publishjob.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class UiTexts;

// The window of a Publish started from the editor: the progress lines as they
// come, the same that the command line prints, and Stop. It keeps the window
// that opened it from changes while the project is copied. Once the Publish
// is done it says done() and offers to close.
class PublishWindow : public QWidget {
    Q_OBJECT

public:
    PublishWindow(const UiTexts& texts, PublishJob::Run run, QWidget* parent = nullptr);

    void start();
    // Ends the copy between two files; done() follows.
    void stop();
    bool isRunning() const;
    // The outcome, once done() has come.
    const PublishResult& result() const { return m_job->result(); }

signals:
    void done();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void finish();

    const UiTexts& m_texts;
    PublishJob* m_job = nullptr;
    QPlainTextEdit* m_lines = nullptr; // TextProgress
    QPushButton* m_button = nullptr;   // CommandStop: Stop, then Close
};
