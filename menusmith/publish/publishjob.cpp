/*
 * Runs the publish function on this thread. Progress leaves as a signal, and Stop is the
 * interruption flag.
 */
#include "publishjob.h"

PublishJob::PublishJob(Run run, QObject* parent)
    : QThread(parent)
    , m_run(std::move(run)) {}

PublishJob::~PublishJob() {
    requestInterruption();
    wait();
}

void PublishJob::run() {
    m_result = m_run([this](const QString& line) { emit progressLine(line); },
                     [this] { return isInterruptionRequested(); });
}
