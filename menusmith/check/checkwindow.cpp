/*
 * Shows the findings of a disc check in a read-only table, one row per finding, under a summary
 * label. setFindings keeps its own copy of the list and rebuilds every row. It then sizes the
 * first three columns to their contents and widens the window for the reason column. A row's index
 * is also its index in that copy, which is how activateRow, reached by a double-click, finds the
 * finding it emits.
 */
#include "checkwindow.h"

#include "findingfield.h"

#include <uitexts.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The order of the table's columns; setFindings walks from SeverityColumn to ReasonColumn, so the
// cells array must follow this order.
enum Column { SeverityColumn, ApplicationColumn, FieldColumn, ReasonColumn };

// A reason column of about seventy characters; longer reasons wrap.
constexpr int kReasonCharacters = 70;

} // namespace

CheckWindow::CheckWindow(const UiTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_texts(texts) {
    setObjectName(u"FormCheck"_s);
    setWindowTitle(texts.text(u"CheckDisc"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(u"LabelSummary"_s);
    m_summary->setWordWrap(true);
    m_list = new QTableWidget(0, 4, this);
    m_list->setObjectName(u"ListFindings"_s);
    m_list->setHorizontalHeaderLabels({texts.text(u"chkSeverity"), texts.text(u"chkApplication"),
                                       texts.text(u"chkField"), texts.text(u"chkReason")});
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setShowGrid(false);
    m_list->verticalHeader()->hide();
    // The last column, the reason, takes whatever width the first three leave.
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Every reason is read whole: it wraps at the column's width, and each row
    // is as high as its wrapped reason, also after the column changes width.
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only the row is taken from the double-click, so any column of a row opens the same finding.
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row) { activateRow(row); });
    auto* close = new QPushButton(texts.text(u"chkClose"), this);
    close->setObjectName(u"CommandClose"_s);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(720, 400);
}

void CheckWindow::setFindings(const QList<Finding>& findings, const QString& summary) {
    m_findings = findings;
    m_summary->setText(summary);
    // Setting 0 rows first drops every item of the previous findings before the new rows are made.
    m_list->setRowCount(0);
    m_list->setRowCount(int(findings.size()));
    for (int row = 0; row < findings.size(); ++row) {
        const Finding& finding = findings.at(row);
        // appIndex counts from 0 and is shown counting from 1: index 0 of an application named
        // Setup reads "1 Setup". A negative index leaves the cell empty.
        const QString application =
            finding.appIndex >= 0 ? QString::number(finding.appIndex + 1) + u' ' + finding.appName
                                  : QString();
        // The severity's words come from the text key "chk-" followed by the severity's name.
        const QString cells[] = {m_texts.text(QString(u"chk-" + severityName(finding.severity))),
                                 application, describeField(m_texts, finding.field).words,
                                 finding.message};
        for (int column = SeverityColumn; column <= ReasonColumn; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            cell->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            m_list->setItem(row, column, cell);
        }
        // The cell shows the field in words; the tooltip holds the field's own text.
        m_list->item(row, FieldColumn)->setToolTip(finding.field.text());
    }
    for (const int column : {SeverityColumn, ApplicationColumn, FieldColumn})
        m_list->resizeColumnToContents(column);
    fitToFindings();
}

void CheckWindow::fitToFindings() {
    // Wide enough for the first columns and a reason column of readable width,
    // as far as the screen allows; what is still longer wraps.
    const int reasonWidth = m_list->fontMetrics().averageCharWidth() * kReasonCharacters;
    int wanted = reasonWidth + m_list->frameWidth() * 2 + layout()->contentsMargins().left() +
                 layout()->contentsMargins().right();
    for (const int column : {SeverityColumn, ApplicationColumn, FieldColumn})
        wanted += m_list->columnWidth(column);
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    // The cap is nine tenths of the screen's available width; with no screen at all, the wanted
    // width is used as it is.
    const int room = where ? where->availableGeometry().width() * 9 / 10 : wanted;
    // The window only grows: a smaller wanted width leaves the current width, and the height never
    // changes.
    resize(std::max(width(), std::min(wanted, room)), height());
}

void CheckWindow::activateRow(int row) {
    // Rows outside the findings are ignored, so tests may pass any number.
    if (row >= 0 && row < m_findings.size())
        emit findingActivated(m_findings.at(row));
}
