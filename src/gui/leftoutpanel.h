// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cataloguelookup.h"
#include "core/club.h"
#include "core/leaveoutlist.h"

#include <QAbstractListModel>
#include <QGroupBox>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QUndoStack;

namespace clubdraw {

// The catalogue's clubs, each once, in catalogue order: "Club (Nation)".
class CatalogueClubsModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CatalogueClubsModel(const Catalogue& catalogue, QObject* parent = nullptr);

    // Takes the clubs from the catalogue, the first time only.
    void fill();
    bool isFilled() const { return m_filled; }
    const ClubIdentity& club(int row) const { return m_clubs[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const Catalogue& m_catalogue;
    std::vector<ClubIdentity> m_clubs;
    bool m_filled = false;
};

// The lines of a list of clubs left out, "… – not found" where the
// catalogue lacks the club. It shows the list it is given, not a copy.
class LeftOutModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LeftOutModel(const CatalogueLookup& lookup, QObject* parent = nullptr);

    // Shows `list` (none: no rows), which must not change until the next
    // call; the lines the catalogue lacks are looked up only with `lookUp`,
    // since that looks at every club.
    void show(const LeaveOutList* list, bool lookUp);
    const ClubIdentity& club(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const CatalogueLookup& m_lookup;
    const LeaveOutList* m_list = nullptr;
    std::vector<bool> m_notFound; // by line; empty until looked up
};

// "Club (Nation)", as the lists of clubs left out show a club.
QString leftOutClubText(const ClubIdentity& club);

// The clubs left out of every league draw: the catalogue to search and
// pick from, the list to put clubs back from. It reads and saves the list's
// file; every change reads the file again first, so edits made elsewhere
// are kept.
class LeftOutPanel : public QGroupBox {
    Q_OBJECT
public:
    // `path` empty: the user's own list. The lookup outlives the panel.
    LeftOutPanel(const CatalogueLookup& lookup, const QString& path, QWidget* parent = nullptr);
    ~LeftOutPanel() override;

    const LeaveOutList& list() const; // empty while the file cannot be read
    bool canChange() const;           // false while broken or without a folder
    // The broken-file notice and its button; the window places it.
    QWidget* notice() const { return m_notice; }
    // Through the file, read again first; false (and problem() emitted)
    // when nothing was saved. A club already left out (or not left out,
    // for putBack) is true.
    bool leaveOut(const ClubIdentity& club);
    bool putBack(const ClubIdentity& club);
    // Leave out and Put back become steps that can be undone there.
    void setUndoStack(QUndoStack* undo) { m_undo = undo; }

public Q_SLOTS:
    // Reads the file again, as "Read the list again" does.
    void readAgain();

Q_SIGNALS:
    void changed();                       // the list changed: recount the pool, forget the code
    void problem(const QString& message); // for the window's message line

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void read();
    template <typename Change> void changeFile(Change&& change);
    template <typename Change> bool through(Change&& change);
    void showState();
    void leaveOutPicked();
    void undoable(const QString& text, const std::function<bool()>& change,
                  const std::function<void()>& undo);
    void putBackPicked();

    const CatalogueLookup& m_lookup;
    std::unique_ptr<LeaveOutFile> m_file;
    QUndoStack* m_undo = nullptr;
    QString m_noFolder; // why there is no file to keep the list in

    CatalogueClubsModel* m_catalogueModel = nullptr;
    QSortFilterProxyModel* m_catalogueFilter = nullptr;
    LeftOutModel* m_leftOutModel = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QListView* m_catalogueList = nullptr;
    QPushButton* m_leaveOutButton = nullptr;
    QListView* m_leftOutList = nullptr;
    QPushButton* m_putBackButton = nullptr;
    QWidget* m_notice = nullptr;
    QLabel* m_noticeLabel = nullptr;
    QPushButton* m_readAgainButton = nullptr;
};

} // namespace clubdraw
