// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguedrawbox.h"

#include "widgethelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace clubdraw {

namespace {

// Enter presses it, as in the other windows.
// A label that names the control after it, for the eye and for a screen reader.
QLabel* makeBuddy(QWidget* parent, const QString& caption, QWidget* control) {
    // Builds the league window's draw group on a four-column grid: agreed words on row 0, the draw
    // buttons on row 1, the code with its copy and replay buttons on row 2, then a message and the
    // proof note. The box decides nothing itself: each button and each Enter in an edit becomes
    // one of its signals, and callers read the words and code and set the code, message, proof and
    // button states.
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    // The control's accessible name is the caption itself, so a screen reader names it as the eye
    // reads it.
    control->setAccessibleName(caption);
    return label;
}

QLabel* makeNote(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    // Plain text, so messages and proofs are never read as markup; long ones wrap within the box's
    // width.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

LeagueDrawBox::LeagueDrawBox(QWidget* parent) : QGroupBox(tr("The draw"), parent) {
    setObjectName(QStringLiteral("drawGroup"));
    auto* layout = new QGridLayout(this);
    m_wordsEdit = new QLineEdit(this);
    m_wordsEdit->setObjectName(QStringLiteral("agreedWordsEdit"));
    //: Example of words the players agree on before a draw
    m_wordsEdit->setPlaceholderText(tr("for example “Round 1, 10 December”"));
    m_wordsEdit->setAccessibleDescription(
        tr("Optional: one text agreed before the draw; fair only if nobody brought it from home"));
    layout->addWidget(makeBuddy(this, tr("Agreed words:"), m_wordsEdit), 0, 0);
    // The edit spans the three columns right of its label.
    layout->addWidget(m_wordsEdit, 0, 1, 1, 3);

    QPushButton* drawButton = makeButton(this, QStringLiteral("drawButton"), tr("Draw"));
    m_drawAgainButton = makeButton(this, QStringLiteral("drawAgainButton"), tr("Draw again"),
                                   tr("Draw new clubs for the rows not kept"));
    m_skipButton = makeButton(this, QStringLiteral("skipButton"), tr("Skip"),
                              tr("Show every club at once (Esc)"));
    QPushButton* historyButton = makeButton(this, QStringLiteral("historyButton"), tr("History…"),
                                            tr("The league's earlier draws"));
    m_copyResultButton =
        makeButton(this, QStringLiteral("copyResultButton"), tr("Copy the result"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {drawButton, m_drawAgainButton, m_skipButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(historyButton);
    buttons->addWidget(m_copyResultButton);
    layout->addLayout(buttons, 1, 0, 1, 4);

    m_codeEdit = new QLineEdit(this);
    m_codeEdit->setObjectName(QStringLiteral("drawCodeEdit"));
    m_codeEdit->setAccessibleDescription(
        tr("The code of the latest draw; type another code and replay it"));
    m_copyCodeButton = makeButton(this, QStringLiteral("copyCodeButton"), tr("Copy code"));
    QPushButton* replayButton = makeButton(this, QStringLiteral("replayButton"), tr("Replay"),
                                           tr("Draw again what the code says"));
    layout->addWidget(makeBuddy(this, tr("Draw code:"), m_codeEdit), 2, 0);
    layout->addWidget(m_codeEdit, 2, 1);
    layout->addWidget(m_copyCodeButton, 2, 2);
    layout->addWidget(replayButton, 2, 3);
    m_messageLabel = makeNote(this, QStringLiteral("messageLabel"));
    // Hidden until say gives it text.
    m_messageLabel->hide();
    layout->addWidget(m_messageLabel, 3, 0, 1, 4);
    m_proofLabel = makeNote(this, QStringLiteral("proofLabel"));
    layout->addWidget(m_proofLabel, 4, 0, 1, 4);

    // Draw and Enter in the words edit both ask for a fresh draw; only Draw again asks with again
    // set.
    connect(drawButton, &QPushButton::clicked, this, [this] { Q_EMIT drawWanted(false); });
    connect(m_wordsEdit, &QLineEdit::returnPressed, this, [this] { Q_EMIT drawWanted(false); });
    connect(m_drawAgainButton, &QPushButton::clicked, this, [this] { Q_EMIT drawWanted(true); });
    connect(m_skipButton, &QPushButton::clicked, this, &LeagueDrawBox::skipWanted);
    connect(historyButton, &QPushButton::clicked, this, &LeagueDrawBox::historyWanted);
    connect(m_copyResultButton, &QPushButton::clicked, this, &LeagueDrawBox::copyResultWanted);
    connect(m_copyCodeButton, &QPushButton::clicked, this, &LeagueDrawBox::copyCodeWanted);
    connect(replayButton, &QPushButton::clicked, this, &LeagueDrawBox::replayWanted);
    // Enter in the code edit replays, like the Replay button.
    connect(m_codeEdit, &QLineEdit::returnPressed, this, &LeagueDrawBox::replayWanted);
}

// Returned as typed, which may be empty since the words are optional.
QString LeagueDrawBox::words() const {
    return m_wordsEdit->text();
}

QString LeagueDrawBox::code() const {
    return m_codeEdit->text();
}

void LeagueDrawBox::setCode(const QString& code) {
    m_codeEdit->setText(code);
}

// An empty message hides the label, so the grid closes up rather than holding a blank row.
void LeagueDrawBox::say(const QString& message) {
    m_messageLabel->setText(message);
    m_messageLabel->setVisible(!message.isEmpty());
}

void LeagueDrawBox::setProof(const QString& proof) {
    m_proofLabel->setText(proof);
}

// Draw again needs a finished draw and no reveal running; Skip works only mid-reveal; both copies
// wait until the draw has landed. For example, (true, true, false) during a reveal enables only
// Skip, and (false, true, true) afterwards enables all but Skip. Draw, History and Replay are
// never disabled here.
void LeagueDrawBox::setState(bool revealing, bool drawn, bool landed) {
    m_drawAgainButton->setEnabled(!revealing && drawn);
    m_skipButton->setEnabled(revealing);
    m_copyResultButton->setEnabled(landed);
    m_copyCodeButton->setEnabled(landed);
}

} // namespace clubdraw
