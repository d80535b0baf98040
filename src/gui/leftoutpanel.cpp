// SPDX-License-Identifier: GPL-3.0-or-later
#include "leftoutpanel.h"

#include "core/candidatepool.h"
#include "core/drawnclubs.h"
#include "core/runerror.h"
#include "functioncommand.h"
#include "pushbutton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QUndoStack>

namespace clubdraw {

namespace {

// The buttons are not auto-default, so in a dialog they never become the button that Enter
// presses.
QPushButton* makePanelButton(QWidget* parent, const QString& objectName, const QString& caption) {
    auto* button = new PushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

QListView* makeList(QWidget* parent, const QString& objectName, const QString& accessibleName) {
    auto* list = new QListView(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    // Read-only, single-selection lists; uniform item sizes let the view size one row instead of
    // measuring each.
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace

QString leftOutClubText(const ClubIdentity& club) {
    //: A club and its nation in the lists of clubs left out
    return LeftOutPanel::tr("%1 (%2)").arg(club.name, club.nation);
}

CatalogueClubsModel::CatalogueClubsModel(const Catalogue& catalogue, QObject* parent)
    : QAbstractListModel(parent), m_catalogue(catalogue) {}

void CatalogueClubsModel::fill() {
    // After the first fill the clubs are kept, even if the catalogue changes later.
    if (m_filled)
        return;
    CandidatePool all;
    for (const Club& club : m_catalogue.clubs)
        all.add(club);
    // The pool and its distinct clubs are built before the reset begins, so the views see the old
    // rows until the new ones are ready in one step.
    const std::vector<Club> clubs = differentClubs(all);
    beginResetModel();
    m_clubs.clear();
    m_clubs.reserve(clubs.size());
    for (const Club& club : clubs)
        m_clubs.push_back(clubIdentity(club));
    m_filled = true;
    endResetModel();
}

int CatalogueClubsModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_clubs.size());
}

QVariant CatalogueClubsModel::data(const QModelIndex& index, int role) const {
    // Indexes that are invalid or have a parent, and roles other than display and accessible text,
    // get an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return leftOutClubText(club(index.row()));
}

LeftOutModel::LeftOutModel(const CatalogueLookup& lookup, QObject* parent)
    : QAbstractListModel(parent), m_lookup(lookup) {}

void LeftOutModel::show(const LeaveOutList* list, bool lookUp) {
    beginResetModel();
    m_list = list;
    m_notFound.clear();
    if (list && lookUp) {
        m_notFound.assign(static_cast<std::size_t>(list->count()), false);
        for (int line : list->notFound(m_lookup))
            m_notFound[static_cast<std::size_t>(line)] = true;
    }
    endResetModel();
}

const ClubIdentity& LeftOutModel::club(int row) const {
    // Reads straight from the shown list, so a list must be shown and the row must be in range.
    return m_list->lines()[static_cast<std::size_t>(row)];
}

int LeftOutModel::rowCount(const QModelIndex& parent) const {
    // With no list shown there are no rows.
    return parent.isValid() || !m_list ? 0 : m_list->count();
}

QVariant LeftOutModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const QString text = leftOutClubText(club(index.row()));
    // The size check covers a list shown without lookup, whose flags are empty; its lines show no
    // "not found".
    if (row < m_notFound.size() && m_notFound[row])
        //: A club left out that the catalogue in use does not hold
        return LeftOutPanel::tr("%1 – not found").arg(text);
    return text;
}

LeftOutPanel::LeftOutPanel(const CatalogueLookup& lookup, const QString& path, QWidget* parent)
    : QGroupBox(tr("Clubs left out"), parent), m_lookup(lookup),
      m_catalogueModel(new CatalogueClubsModel(lookup.catalogue(), this)),
      m_catalogueFilter(new QSortFilterProxyModel(this)),
      m_leftOutModel(new LeftOutModel(lookup, this)) {
    setObjectName(QStringLiteral("leftOutGroup"));
    QString file = path;
    if (file.isEmpty()) {
        // A folder that cannot be used disables the list, never the program.
        try {
            file = defaultLeaveOutPath();
        } catch (const RunError& error) {
            m_noFolder = error.oneLine();
        }
    }
    // The file object is made even when the folder failed, with an empty path, so list() and
    // canChange() always have an object to ask; read() then reads nothing.
    m_file = std::make_unique<LeaveOutFile>(file);
    buildControls();
    read();
}

LeftOutPanel::~LeftOutPanel() = default;

void LeftOutPanel::buildControls() {
    auto* layout = new QGridLayout(this);
    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("clubSearchEdit"));
    m_searchEdit->setClearButtonEnabled(true);
    // Qt's clear button has no name of its own for a screen reader.
    for (QToolButton* clear : m_searchEdit->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear the search"));
    auto* searchLabel = new QLabel(tr("Search the catalogue:"), this);
    searchLabel->setBuddy(m_searchEdit);
    // The search field takes the label's text as its accessible name.
    m_searchEdit->setAccessibleName(searchLabel->text());
    layout->addWidget(searchLabel, 0, 0);
    layout->addWidget(m_searchEdit, 1, 0);

    m_catalogueList = makeList(this, QStringLiteral("catalogueList"), tr("Clubs of the catalogue"));
    // The filter sits between the catalogue model and its view; the search text feeds it as a
    // fixed, case-insensitive string.
    m_catalogueFilter->setSourceModel(m_catalogueModel);
    m_catalogueFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_catalogueList->setModel(m_catalogueFilter);
    layout->addWidget(m_catalogueList, 2, 0);
    m_leaveOutButton =
        makePanelButton(this, QStringLiteral("leaveOutPickedButton"), tr("Leave out"));
    m_leaveOutButton->setAccessibleDescription(tr("Leave the highlighted club out"));
    layout->addWidget(m_leaveOutButton, 3, 0, Qt::AlignLeft);

    // The list's accessible name is the same text as its label.
    m_leftOutList = makeList(this, QStringLiteral("leftOutList"), tr("Left out of every draw:"));
    m_leftOutList->setModel(m_leftOutModel);
    auto* leftOutLabel = new QLabel(tr("Left out of every draw:"), this);
    leftOutLabel->setBuddy(m_leftOutList);
    layout->addWidget(leftOutLabel, 0, 1);
    layout->addWidget(m_leftOutList, 1, 1, 2, 1);
    m_putBackButton = makePanelButton(this, QStringLiteral("putBackButton"), tr("Put back"));
    m_putBackButton->setAccessibleDescription(tr("Let the highlighted club be drawn again"));
    layout->addWidget(m_putBackButton, 3, 1, Qt::AlignLeft);
    // Tab goes search, catalogue, Leave out, left-out list, Put back, across the two columns.
    setTabOrder(m_searchEdit, m_catalogueList);
    setTabOrder(m_catalogueList, m_leaveOutButton);
    setTabOrder(m_leaveOutButton, m_leftOutList);
    setTabOrder(m_leftOutList, m_putBackButton);

    // The notice is parented to the panel but added to no layout here; notice() hands it to the
    // window to place.
    m_notice = new QWidget(this);
    m_notice->setObjectName(QStringLiteral("leftOutNotice"));
    m_noticeLabel = new QLabel(m_notice);
    m_noticeLabel->setObjectName(QStringLiteral("leftOutFileLabel"));
    m_noticeLabel->setWordWrap(true);
    m_noticeLabel->setTextFormat(Qt::PlainText);
    m_readAgainButton = makePanelButton(m_notice, QStringLiteral("readLeftOutAgainButton"),
                                        tr("Read the list again"));
    auto* noticeRow = new QHBoxLayout(m_notice);
    noticeRow->setContentsMargins({});
    noticeRow->addWidget(m_noticeLabel, 1);
    noticeRow->addWidget(m_readAgainButton, 0, Qt::AlignTop);
    // Hidden until showState finds the list unusable.
    m_notice->hide();

    connect(m_searchEdit, &QLineEdit::textChanged, m_catalogueFilter,
            &QSortFilterProxyModel::setFilterFixedString);
    connect(m_leaveOutButton, &QPushButton::clicked, this, &LeftOutPanel::leaveOutPicked);
    // Activating a row does the same as its column's button.
    connect(m_catalogueList, &QListView::activated, this, &LeftOutPanel::leaveOutPicked);
    connect(m_putBackButton, &QPushButton::clicked, this, &LeftOutPanel::putBackPicked);
    connect(m_leftOutList, &QListView::activated, this, &LeftOutPanel::putBackPicked);
    connect(m_readAgainButton, &QPushButton::clicked, this, &LeftOutPanel::readAgain);
}

const LeaveOutList& LeftOutPanel::list() const {
    return m_file->list();
}

bool LeftOutPanel::canChange() const {
    // A change needs both a folder and a file that could be read.
    return m_noFolder.isEmpty() && m_file->isReadable();
}

template <typename Change> void LeftOutPanel::changeFile(Change&& change) {
    // The current row is remembered before the change and restored afterwards, clamped to the new
    // length: if row 5 was current and 3 lines remain, row 2 becomes current.
    const int row = m_leftOutList->currentIndex().row();
    // The model shows the file's own list: it lets go while that changes.
    m_leftOutModel->show(nullptr, false);
    change();
    // showState points the model at the file's list again, so every change ends with the model
    // showing it.
    showState();
    if (row >= 0 && m_leftOutModel->rowCount() > 0)
        m_leftOutList->setCurrentIndex(
            m_leftOutModel->index(std::min(row, m_leftOutModel->rowCount() - 1)));
}

void LeftOutPanel::read() {
    changeFile([this] {
        // Without a folder nothing is read, and the notice gives the folder's reason.
        if (!m_noFolder.isEmpty())
            return;
        try {
            m_file->read();
        } catch (const RunError&) {
            // Kept in the file's state: the notice says why.
        }
    });
}

void LeftOutPanel::readAgain() {
    read();
    // Emitted whether or not the lines differ, unlike through(), which compares.
    Q_EMIT changed();
}

void LeftOutPanel::showState() {
    const bool usable = canChange();
    // The missing folder takes precedence; otherwise the notice gives the file's own problem.
    if (!m_noFolder.isEmpty())
        m_noticeLabel->setText(
            tr("No club can be left out: there is no folder to keep the list in. %1")
                .arg(m_noFolder));
    else if (!usable)
        m_noticeLabel->setText(
            tr("The list of clubs left out cannot be read, so no club is left out until it is "
               "mended; it stays as it is. %1")
                .arg(m_file->problem()));
    m_notice->setVisible(!usable);
    // Reading again cannot help when there is no folder, so the button is shown only while a
    // folder exists.
    m_readAgainButton->setVisible(m_noFolder.isEmpty());
    m_leaveOutButton->setEnabled(usable);
    m_putBackButton->setEnabled(usable);
    // Which lines the catalogue lacks takes a look at every club: only for
    // a list on view.
    m_leftOutModel->show(&m_file->list(), isVisible());
}

void LeftOutPanel::showEvent(QShowEvent* event) {
    QGroupBox::showEvent(event);
    // Only now: opening the window must not wait for the whole catalogue.
    m_catalogueModel->fill();
    // showState runs again here because the panel now counts as visible, so the not-found marks
    // are worked out for the list on view.
    showState();
}

template <typename Change> bool LeftOutPanel::through(Change&& change) {
    // With no folder the change is refused and the reason is emitted as a problem.
    if (!m_noFolder.isEmpty()) {
        Q_EMIT problem(m_noFolder);
        return false;
    }
    // A copy, not a reference: the change may replace the file's list, and this is what it is
    // compared with afterwards.
    const LeaveOutList before = m_file->list();
    QString failure;
    changeFile([&] {
        try {
            change(*m_file);
        } catch (const RunError& error) {
            // A failing change is caught inside changeFile, so the model is still shown and the
            // selection restored before the problem is reported.
            failure = error.oneLine();
        }
    });
    const bool saved = failure.isEmpty();
    if (!saved)
        Q_EMIT problem(failure);
    // Lines read again from the file change the draw as much as our own.
    if (!(m_file->list() == before))
        Q_EMIT changed();
    return saved;
}

bool LeftOutPanel::leaveOut(const ClubIdentity& club) {
    return through([&club](LeaveOutFile& file) { file.leaveOut(club); });
}

bool LeftOutPanel::putBack(const ClubIdentity& club) {
    return through([&club](LeaveOutFile& file) { file.putBack(club); });
}

void LeftOutPanel::leaveOutPicked() {
    // The current index belongs to the filter, so it is mapped back to the catalogue model's row:
    // with the search narrowed to one club, filter row 0 maps to that club's real row.
    const QModelIndex index = m_catalogueFilter->mapToSource(m_catalogueList->currentIndex());
    if (!index.isValid() || !canChange())
        return;
    // The club is copied into the undo functions, since undo and redo can run long after this
    // selection is gone.
    const ClubIdentity club = m_catalogueModel->club(index.row());
    //: Undo entry: %1 is a club
    undoable(
        tr("Leave out %1").arg(club.name),
        [this, club] { return !m_file->list().contains(club) && leaveOut(club); },
        [this, club] { putBack(club); });
}

void LeftOutPanel::putBackPicked() {
    const QModelIndex index = m_leftOutList->currentIndex();
    if (!index.isValid() || !canChange())
        return;
    const ClubIdentity club = m_leftOutModel->club(index.row());
    //: Undo entry: %1 is a club
    undoable(
        tr("Put back %1").arg(club.name),
        [this, club] { return m_file->list().contains(club) && putBack(club); },
        [this, club] { leaveOut(club); });
}

void LeftOutPanel::undoable(const QString& text, const std::function<bool()>& change,
                            const std::function<void()>& undo) {
    // Without an undo stack the change runs once, straight away, its result is dropped, and there
    // is no undo.
    if (m_undo)
        m_undo->push(new FunctionCommand(text, change, undo));
    else
        change();
}

} // namespace clubdraw
