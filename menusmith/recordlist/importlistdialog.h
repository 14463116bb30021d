#pragma once

#include <QDialog>

class ImportListModel;
class UiTexts;

// Shows the files of a folder to import (ImportListModel) for the author to
// tick, name and file under a category; OK adds the ticked ones.
class ImportListDialog : public QDialog {
    Q_OBJECT

public:
    ImportListDialog(ImportListModel& model, bool categoriesShown, const UiTexts& texts,
                     QWidget* parent = nullptr);
};
