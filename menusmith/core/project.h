#pragma once

#include "projectfile.h"

#include <configfile.h>
#include <configwriter.h>

#include <QObject>
#include <QString>

#include <optional>
#include <type_traits>

// The open project: the config.ini it lives in and its content (the general
// settings, the categories, the application records, the layout lines, the
// code page and the menu's language). It has no widgets: the editor's windows
// show it and change it only through the operations below, each of which
// says what it changed. "Modified" compares the content, as it would be
// written, with what was last opened or saved.
class Project : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool modified READ isModified NOTIFY modifiedChanged)

public:
    explicit Project(QObject* parent = nullptr);

    // Where the project lives: no file until New or Open has chosen one.
    bool hasFile() const { return !m_file.isEmpty(); }
    const QString& file() const { return m_file; }
    // The folder of the file, ending with "/": the base of every relative
    // path that the project stores. Empty without a file.
    const QString& folder() const { return m_folder; }
    // Makes path (made absolute) the project's file; empty for none.
    void setFile(const QString& path);

    const ConfigFile& content() const { return m_content; }
    const QList<AppEntry>& records() const { return m_content.apps; }
    const QStringList& categories() const { return m_content.categories; }
    bool categoriesEnabled() const { return m_content.categoriesEnabled; }
    CodePage encoding() const { return m_content.encoding; }
    // The lines after the layout header; "NO" for none.
    const QString& layoutText() const { return m_layoutText; }

    // A general setting: [TITL] to [ABOU], or the menu's language [LING].
    QString setting(ConfigTag tag) const;
    void setSetting(ConfigTag tag, const QString& value);
    void setEncoding(CodePage encoding);

    void setRecord(int row, const AppEntry& record);
    void insertRecord(int row, const AppEntry& record);
    void removeRecord(int row);
    void moveRecord(int from, int to);
    // Many records at once (an import), as one change: the list is shown
    // afresh (recordsReset), then recordsInserted says where they went.
    void insertRecords(int row, const QList<AppEntry>& records);
    void removeRecords(int row, int count);
    // Puts the records in a new order, which is the menu's: order[i] is the
    // row that the record going to row i has now. Anything but a permutation
    // of the rows is refused.
    void reorderRecords(const QList<int>& order);

    void setCategoriesEnabled(bool enabled);
    void addCategory(const QString& name);
    void renameCategory(int index, const QString& name);
    void removeCategory(int index);
    void moveCategory(int from, int to);

    void setLayoutText(const QString& text);

    // Everything at once, as a file read gives it.
    void setContent(const ConfigFile& content, const QString& layoutText);
    // The file at path was read: its content, which is then the saved one.
    void open(const QString& path, const OpenedProject& opened);
    // The layout that the editor completed right after opening (what the
    // file leaves to the menu's built-in placement) is no change of the
    // author's: the content as it is now counts as the saved one.
    void takeOpenedAsSaved();
    // New has made the file at path: the content stays, to be saved there,
    // in Windows-1252 as older menus read it until a text needs more.
    void startNew(const QString& path);

    // The content as a save writes it: an empty general setting is "NO".
    ConfigFile contentToWrite() const;
    // Formats the content in encoding without writing it: says whether and
    // where a text does not fit.
    ConfigWriteResult tryEncoding(CodePage encoding) const;
    // Writes the file (an empty general setting as "NO"); once it is written,
    // the content is the saved one. An empty setting stays empty here.
    ConfigWriteResult save();

    bool isModified() const { return m_modified; }

signals:
    void fileChanged(const QString& file);
    void settingChanged(ConfigTag tag);
    void encodingChanged(CodePage encoding);
    void recordsReset();
    void recordChanged(int row);
    void recordInserted(int row);
    void recordRemoved(int row);
    void recordMoved(int from, int to);
    // After the recordsReset of insertRecords: count records now start at row.
    void recordsInserted(int row, int count);
    // After the recordsReset of reorderRecords, with its order.
    void recordsReordered(const QList<int>& order);
    void categoriesEnabledChanged(bool enabled);
    // A category was added, renamed or removed, or the list replaced.
    void categoriesChanged();
    void categoryMoved(int from, int to);
    void layoutTextChanged(const QString& text);
    void modifiedChanged(bool modified);

private:
    // Tells what an operation changed, and whether the project now differs
    // from the saved one.
    template <typename... Args>
    void changed(void (Project::*signal)(Args...), std::type_identity_t<Args>... args) {
        emit(this->*signal)(args...);
        updateModified();
    }
    // The content as it would read back from the file; nothing when a text
    // cannot be written.
    std::optional<ConfigFile> asWritten() const;
    void updateModified();

    QString m_file;
    QString m_folder;
    ConfigFile m_content;
    QString m_layoutText;
    ConfigFile m_saved; // as the file last opened or saved reads
    bool m_modified = false;
};
