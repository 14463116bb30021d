#pragma once

#include "publisher.h"

#include <QThread>

#include <functional>

// A Publish on a thread of its own, so that the window that starts it stays
// responsive. Its progress lines reach the starting thread as they are said;
// QThread's finished() comes once result() is ready. requestInterruption()
// is the Stop: the copy ends between two files.
class PublishJob : public QThread {
    Q_OBJECT

public:
    // What the job runs: publishDisc with the job's progress and stop, or a
    // stand-in for it.
    using Run = std::function<PublishResult(const ProgressLine& progress, const StopAsked& stop)>;

    explicit PublishJob(Run run, QObject* parent = nullptr);
    // Stops a Publish still running and waits for it.
    ~PublishJob() override;

    // The outcome, once finished() has come.
    const PublishResult& result() const { return m_result; }

signals:
    void progressLine(const QString& line);

protected:
    void run() override;

private:
    Run m_run;
    PublishResult m_result;
};
