// SPDX-License-Identifier: GPL-3.0-or-later
#include "historywindow.h"

#include "historymodel.h"
#include "widgethelpers.h"

#include "core/leaguehistory.h"
#include "core/runerror.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace clubdraw {

namespace {

// Rows whose entry matches the search, as the core matches them.
class HistoryFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Lists the league's past draws from one history file in a table, narrowed by a search box,
    // with buttons to copy a draw's result, replay it or clear the file. The constructor settles
    // the path and falls back to defaultHistoryPath; when no folder can be had, m_noFolder keeps
    // the reason and the file is neither read nor cleared. reload reads the file into
    // HistoryModel, makes the newest row current and shows at most one notice. The table sees rows
    // through HistoryFilter, so each action maps the proxy's current index back to a source row
    // before asking the model; replays leave through replayRequested.
    void setSearch(const QString& text) {
        m_search = text;
        invalidateFilter();
    }

protected:
    // The row given is a source row; the cast holds because the constructor makes the HistoryModel
    // this proxy's only source, and whether an entry shows is left wholly to
    // HistoryEntry::matches.
    bool filterAcceptsRow(int row, const QModelIndex& /*parent*/) const override {
        const auto* model = static_cast<const HistoryModel*>(sourceModel());
        return model->entry(row).matches(m_search);
    }

private:
    QString m_search;
};

} // namespace

// An empty path becomes the user's own history file; reload runs only at the end, once every
// widget and connection exists, and then the table takes focus.
HistoryWindow::HistoryWindow(QString path, QWidget* parent)
    : SecondaryWindow(parent), m_path(std::move(path)), m_model(new HistoryModel(this)),
      m_filter(new HistoryFilter(this)) {
    setObjectName(QStringLiteral("historyWindow"));
    //: Title of the window that lists the league's past draws
    setWindowTitle(tr("History of the draws"));
    setFont(msSansSerif());
    // In this branch either defaultHistoryPath gives a path or m_noFolder gets a reason, from the
    // RunError or from the fallback text, so afterwards exactly one of the two is non-empty.
    if (m_path.isEmpty()) {
        try {
            m_path = defaultHistoryPath();
        } catch (const RunError& error) {
            m_noFolder = error.where();
        }
        if (m_path.isEmpty() && m_noFolder.isEmpty())
            m_noFolder = tr("There is no folder to keep the history in.");
    }
    auto* layout = new QVBoxLayout(this);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("historyNotice"));
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->hide();
    layout->addWidget(m_notice);

    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("historySearchEdit"));
    m_searchEdit->setClearButtonEnabled(true);
    // Qt's clear button has no name of its own for a screen reader.
    for (QToolButton* clear : m_searchEdit->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear the search"));
    auto* searchLabel = new QLabel(tr("Search managers, clubs and codes:"), this);
    searchLabel->setBuddy(m_searchEdit);
    m_searchEdit->setAccessibleName(tr("Search managers, clubs and codes"));
    m_searchEdit->setAccessibleDescription(
        tr("Find draws by a manager, a club or a code (Ctrl+F)"));
    // The Find keys work anywhere inside this window and select the old search, so typing replaces
    // it.
    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, m_searchEdit, [this] {
        m_searchEdit->setFocus(Qt::ShortcutFocusReason);
        m_searchEdit->selectAll();
    });
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_searchEdit, 1);
    layout->addLayout(searchRow);

    m_filter->setSourceModel(m_model);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("historyTable"));
    m_table->setAccessibleName(tr("Past draws, newest first"));
    m_table->setModel(m_filter);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // Rows are the font's height plus 8 pixels: a 13-pixel font gives 21-pixel rows.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    QHeaderView* header = m_table->horizontalHeader();
    //: Accessible name of the table's row of column titles
    header->setAccessibleName(tr("Columns"));
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(HistoryModel::ClubsColumn, QHeaderView::Stretch);
    m_table->setMinimumSize(620, 240);
    layout->addWidget(m_table, 1);

    m_copyButton = makeButton(this, QStringLiteral("copyEntryButton"), tr("Copy the result"),
                              tr("Copy the highlighted draw's result, as the league window "
                                 "copies it"));
    m_replayButton =
        makeButton(this, QStringLiteral("replayEntryButton"), tr("Replay"),
                   tr("Put the highlighted draw's managers and code into the league window "
                      "(Enter)"));
    m_clearButton = makeButton(this, QStringLiteral("clearHistoryButton"), tr("Clear the history…"),
                               tr("Remove every draw from the history"));
    QPushButton* backButton = makeButton(this, QStringLiteral("backButton"), tr("Back"), {});
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_copyButton, m_replayButton, m_clearButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(backButton);
    layout->addLayout(buttons);
    setTabChain({m_searchEdit, m_table, m_copyButton, m_replayButton, m_clearButton, backButton});

    // Each keystroke refilters, then makes the top match current; since the model is newest first,
    // that is the newest matching draw, ready for Enter to replay.
    connect(m_searchEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        static_cast<HistoryFilter*>(m_filter)->setSearch(text);
        // The best match is the newest: ready for Enter.
        if (m_filter->rowCount() > 0)
            m_table->setCurrentIndex(m_filter->index(0, 0));
        updateButtons();
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &HistoryWindow::updateButtons);
    // Activating a row, as Enter does, replays it just like the Replay button.
    connect(m_table, &QAbstractItemView::activated, this, &HistoryWindow::replayEntry);
    connect(m_copyButton, &QPushButton::clicked, this, &HistoryWindow::copyEntry);
    connect(m_replayButton, &QPushButton::clicked, this, &HistoryWindow::replayEntry);
    connect(m_clearButton, &QPushButton::clicked, this, &HistoryWindow::clearHistory);
    connect(backButton, &QPushButton::clicked, this, &QWidget::hide);
    reload();
    m_table->setFocus();
}

HistoryWindow::~HistoryWindow() = default;

// m_problem is cleared first so an old read error does not outlive a good read; with no folder
// nothing is read and the default-constructed history is shown.
void HistoryWindow::reload() {
    m_problem.clear();
    LeagueHistory history;
    if (m_noFolder.isEmpty()) {
        try {
            history = LeagueHistory::read(m_path);
        } catch (const RunError& error) {
            m_problem = error.where();
        }
    }
    // Taken before the move, since the history is moved into the model on the next line.
    const int unreadable = history.unreadable();
    m_model->setHistory(std::move(history));
    if (m_filter->rowCount() > 0)
        m_table->setCurrentIndex(m_filter->index(0, 0));
    // One notice at most, by priority: no folder, then an unreadable file, then unreadable lines;
    // with none, the notice hides. For example, 2 bad lines in a readable file give the plural
    // message with 2.
    if (!m_noFolder.isEmpty())
        showNotice(m_noFolder);
    else if (!m_problem.isEmpty())
        showNotice(tr("The history cannot be read, so no draw is added to it until it is "
                      "mended; it stays as it is. %1")
                       .arg(m_problem));
    else if (unreadable > 0)
        showNotice(tr("%n line(s) of the history are unreadable: they are kept in the file as "
                      "they are.",
                      "", unreadable));
    else
        showNotice({});
    updateButtons();
}

// The table's current index belongs to the proxy; mapping it gives the source row the model's
// entry needs, or -1 when nothing is current.
int HistoryWindow::currentRow() const {
    const QModelIndex index = m_filter->mapToSource(m_table->currentIndex());
    return index.isValid() ? index.row() : -1;
}

void HistoryWindow::updateButtons() {
    const bool picked = currentRow() >= 0;
    m_copyButton->setEnabled(picked);
    m_replayButton->setEnabled(picked);
    // Clearing needs only a folder, not a highlighted row or even any rows.
    m_clearButton->setEnabled(m_noFolder.isEmpty());
}

void HistoryWindow::copyEntry() {
    if (const int row = currentRow(); row >= 0)
        QApplication::clipboard()->setText(m_model->entry(row).resultText());
}

void HistoryWindow::replayEntry() {
    if (const int row = currentRow(); row >= 0) {
        const HistoryEntry& entry = m_model->entry(row);
        Q_EMIT replayRequested(entry.code, entry.managers());
    }
}

// Asks first, then clears the file and rereads it, so the table shows what the file now holds
// whether the clear worked or not.
void HistoryWindow::clearHistory() {
    if (!m_noFolder.isEmpty())
        return;
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("Remove every draw from the history? This cannot be undone."),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("clearHistoryBox"));
    QPushButton* clear = box.addButton(tr("Clear the history"), QMessageBox::DestructiveRole);
    // Cancel is the default, so Enter alone never clears.
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    if (box.clickedButton() != clear)
        return;
    try {
        LeagueHistory::clear(m_path);
    } catch (const RunError& error) {
        // reload runs before showNotice because reload sets a notice of its own, which would
        // otherwise replace the failure.
        reload();
        showNotice(
            tr("The history could not be cleared; it stays as it was. %1").arg(error.where()));
        return;
    }
    reload();
}

void HistoryWindow::showNotice(const QString& text) {
    m_notice->setText(text);
    m_notice->setVisible(!text.isEmpty());
}

} // namespace clubdraw
