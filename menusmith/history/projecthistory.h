#pragma once

#include <configfile.h>
#include <configtags.h>

#include <QObject>
#include <QUndoStack>

class Project;
class UiTexts;

// The one undo history of the open project. Every change that the editor's
// windows make to the project comes through here as one undoable step, which
// calls the project's own operations both ways; the project's signals then
// tell every view what changed, whether the author did it or undid it.
// Saving keeps the history (the project itself tells whether it differs from
// the saved file); opening and New start it afresh.
class ProjectHistory : public QObject {
    Q_OBJECT

public:
    ProjectHistory(Project& project, const UiTexts& texts, QObject* parent = nullptr);

    const Project& project() const { return m_project; }
    QUndoStack& stack() { return m_stack; }

    // A general setting ([TITL] .. [ABOU], [LING]). Successive values for the
    // same setting make one step until endTyping().
    void setSetting(ConfigTag tag, const QString& value);
    // The author has left the box being typed into: its step is complete.
    void endTyping();
    void setEncoding(CodePage encoding);

    void setRecord(int row, const AppEntry& record);
    void insertRecord(int row, const AppEntry& record);
    void removeRecord(int row);
    void moveRecord(int from, int to);
    // Records made from files, at row, with the categories they are filed
    // under that the project does not have yet: one step.
    void importRecords(int row, const QList<AppEntry>& records, const QStringList& newCategories);
    // The records in the order that sorting gives (see Project::reorderRecords).
    void sortRecords(const QList<int>& order);

    void setCategoriesEnabled(bool enabled);
    void addCategory(const QString& name);
    // Renames the category and, in the same step, every record filed under it.
    void renameCategory(int index, const QString& name);
    void removeCategory(int index);
    void moveCategory(int from, int to);

    void setLayoutText(const QString& text);

    // The changes until endGroup() make one step named text: a record added
    // and then filled in, say. A group already open goes on.
    void beginGroup(const QString& text);
    void endGroup();

    // Forgets every step: a project opened or made new.
    void clear();

private:
    QString recordName(int row) const;
    QString fieldChange(QStringView key) const;

    Project& m_project;
    const UiTexts& m_texts;
    QUndoStack m_stack;
    int m_typingSession = 0;
    bool m_groupOpen = false;
};
