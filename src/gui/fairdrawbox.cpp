// SPDX-License-Identifier: GPL-3.0-or-later
#include "fairdrawbox.h"

#include "core/leaguenight.h"
#include "pushbutton.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace clubdraw {

// The night is held by reference, so it must outlive the box; refresh() reads it afresh each time.
FairDrawBox::FairDrawBox(const LeagueNight& night, QWidget* parent)
    : QGroupBox(tr("A draw nobody can steer"), parent), m_night(night) {
    setObjectName(QStringLiteral("fairDrawGroup"));
    // There are three rows. The first holds the setup label, the code, Copy and the seal button.
    // The public value spans columns 1–3 of the second. The turn text runs across all four columns
    // of the third.
    auto* layout = new QGridLayout(this);
    m_setupEdit = new QLineEdit(this);
    m_setupEdit->setObjectName(QStringLiteral("setupCodeEdit"));
    m_setupEdit->setReadOnly(true);
    m_setupEdit->setAccessibleDescription(
        tr("Post it before anyone adds a word: it fixes everything the draw depends on"));
    auto* setupLabel = new QLabel(tr("Setup code:"), this);
    setupLabel->setBuddy(m_setupEdit);
    m_setupEdit->setAccessibleName(tr("Setup code"));
    auto* copy = new PushButton(tr("Copy setup"), this);
    copy->setObjectName(QStringLiteral("copySetupButton"));
    // Without this, the button could become the dialog's default and take Enter.
    copy->setAutoDefault(false);
    auto* seal = new PushButton(tr("Make a seal…"), this);
    seal->setObjectName(QStringLiteral("makeSealButton"));
    seal->setAutoDefault(false);
    seal->setAccessibleDescription(tr("Make a secret word and its seal, for a draw over a chat"));
    layout->addWidget(setupLabel, 0, 0);
    layout->addWidget(m_setupEdit, 0, 1);
    layout->addWidget(copy, 0, 2);
    layout->addWidget(seal, 0, 3);

    m_publicEdit = new QLineEdit(this);
    m_publicEdit->setObjectName(QStringLiteral("publicValueEdit"));
    //: Example of a public value that is known only after every word is in
    m_publicEdit->setPlaceholderText(tr("optional, for example Saturday's lottery numbers"));
    auto* publicLabel = new QLabel(tr("Public value:"), this);
    publicLabel->setBuddy(m_publicEdit);
    m_publicEdit->setAccessibleName(tr("Public value"));
    m_publicEdit->setAccessibleDescription(
        tr("A text known only after every word is posted; it joins the words in the seed"));
    layout->addWidget(publicLabel, 1, 0);
    layout->addWidget(m_publicEdit, 1, 1, 1, 3);

    m_turnLabel = new QLabel(this);
    m_turnLabel->setObjectName(QStringLiteral("turnLabel"));
    // Plain text, so a manager's name is shown exactly as typed and never read as markup.
    m_turnLabel->setTextFormat(Qt::PlainText);
    m_turnLabel->setWordWrap(true);
    layout->addWidget(m_turnLabel, 2, 0, 1, 4);

    // Copy takes whatever the edit holds when clicked, which is the code from the last refresh().
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(m_setupEdit->text()); });
    connect(seal, &QPushButton::clicked, this, &FairDrawBox::sealWanted);
    // The edit's signal is forwarded as the box's own. It fires on every keystroke, and also when
    // the text is set from code.
    connect(m_publicEdit, &QLineEdit::textChanged, this, &FairDrawBox::publicValueChanged);
}

QString FairDrawBox::publicValue() const {
    return m_publicEdit->text();
}

void FairDrawBox::refresh(bool again) {
    // The setup code is set on every call, even when the turn text stays the same.
    m_setupEdit->setText(m_night.nextSetupCode(again));
    const int next = m_night.nextWordRow(again);
    QString turn;
    // There are three cases. When the draw is not made from everyone's words, the text invites the
    // managers to type. Otherwise `next` is the row still waiting, used as an index into rows(). A
    // negative value means every word is in.
    if (!m_night.byEveryWord(again))
        turn = tr("For a draw nobody can steer, each manager types a word in their row (F3 opens "
                  "the next one), unseen by the others.");
    else if (next >= 0)
        turn = tr("%1's turn: type your word (F3).")
                   .arg(m_night.rows()[static_cast<std::size_t>(next)].manager);
    else
        turn = tr("Every manager's word is in: Draw uses them all.");
    // Returning early on unchanged text keeps a screen reader from repeating the same turn on each
    // refresh.
    if (turn == m_turnLabel->text())
        return;
    m_turnLabel->setText(turn);
    // A screen reader hears whose turn it is as it changes.
    QAccessibleEvent event(m_turnLabel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace clubdraw
