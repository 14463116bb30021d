#pragma once

#include <configtags.h>

#include <QUndoCommand>

#include <functional>

class Project;

// One undoable step made of what it does and what takes it back, both calls of
// the project's own operations.
class HistoryStep : public QUndoCommand {
public:
    HistoryStep(const QString& text, std::function<void()> redo, std::function<void()> undo,
                QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    std::function<void()> m_redo;
    std::function<void()> m_undo;
};

// A general setting typed into its box. The keystrokes of one edit of one box
// merge into a single step: the steps of one typing session (the same number
// until the author leaves the box) for the same setting.
class SettingStep : public QUndoCommand {
public:
    SettingStep(Project& project, ConfigTag tag, const QString& text, const QString& after,
                int typingSession);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    Project& m_project;
    ConfigTag m_tag;
    QString m_before;
    QString m_after;
    int m_typingSession;
};
