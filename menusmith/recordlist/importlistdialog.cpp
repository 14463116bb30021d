/*
 * Builds the review window around a table view of the caller's model. The table, the tick buttons
 * and the cell editors all write straight into that model, so whatever the author changes is still
 * there after exec returns, and the caller reads the ticked rows from it. OK accepts and Cancel
 * rejects; the result of exec is the only other outcome.
 */
#include "importlistdialog.h"

#include "importlistmodel.h"

#include <uitexts.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ImportListDialog::ImportListDialog(ImportListModel& model, bool categoriesShown,
                                   const UiTexts& texts, QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"ImportFolderDialog"_s);
    setWindowTitle(texts.text(u"frmImportFolder"));
    auto* hint = new QLabel(texts.text(u"impListHint"), this);
    hint->setObjectName(u"LabelImportHint"_s);
    hint->setWordWrap(true);

    auto* table = new QTableView(this);
    table->setObjectName(u"TableImport"_s);
    table->setModel(&model);
    // With categories off, the column is only hidden: the model still proposes a category for each
    // row.
    table->setColumnHidden(ImportListModel::CategoryColumn, !categoriesShown);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Sized once, from the names and files as first proposed; later edits do not resize the
    // columns.
    table->resizeColumnsToContents();

    auto* tickAll = new QPushButton(texts.text(u"impTickAll"), this);
    tickAll->setObjectName(u"CommandTickAll"_s);
    auto* tickNone = new QPushButton(texts.text(u"impTickNone"), this);
    tickNone->setObjectName(u"CommandTickNone"_s);
    // Unlike the other captions, this one is a fixed string and is not taken from the texts.
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"CommandImportOk"_s);
    auto* cancel = new QPushButton(texts.text(u"impCancel"), this);
    cancel->setObjectName(u"CommandImportCancel"_s);
    ok->setDefault(true);
    // The model is the context object, so these connections go away with the model; each lambda
    // holds a reference to it.
    connect(tickAll, &QPushButton::clicked, &model, [&model] { model.setAllTicked(true); });
    connect(tickNone, &QPushButton::clicked, &model, [&model] { model.setAllTicked(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tickAll);
    buttons->addWidget(tickNone);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);
    resize(640, 480);
}
