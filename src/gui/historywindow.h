// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "secondarywindow.h"

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace clubdraw {

class HistoryModel;

// The league's past draws, newest first: search them, copy one's result,
// or hand one back to the league window to replay.
class HistoryWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // `path` is the history file; empty for the user's own.
    explicit HistoryWindow(QString path = {}, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    const QString& path() const { return m_path; }
    const HistoryModel& model() const { return *m_model; }

public Q_SLOTS:
    // Reads the file again, after a draw was added to it.
    void reload();

Q_SIGNALS:
    // Replay this draw's code with these managers, in row order.
    void replayRequested(const QString& code, const QStringList& managers);

private:
    int currentRow() const;
    void updateButtons();
    void copyEntry();
    void replayEntry();
    void clearHistory();
    void showNotice(const QString& text);

    QString m_path;
    QString m_noFolder; // why there is no history file, or nothing
    QString m_problem;  // why the file could not be read, or nothing
    HistoryModel* m_model = nullptr;
    QSortFilterProxyModel* m_filter = nullptr;
    QLabel* m_notice = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_replayButton = nullptr;
    QPushButton* m_clearButton = nullptr;
};

} // namespace clubdraw
