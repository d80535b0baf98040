// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace clubdraw {

class LeagueNight;

// A draw that nobody can steer: the setup code to post before anyone adds
// a word, whose word is next, the public value, and seals for a chat.
class FairDrawBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FairDrawBox(const LeagueNight& night, QWidget* parent = nullptr);

    QString publicValue() const;
    // Shows the setup of the next draw (Draw again when `again`) and whose
    // word it still waits for.
    void refresh(bool again);

Q_SIGNALS:
    void publicValueChanged(const QString& value);
    // "Make a seal…" was pressed.
    void sealWanted();

private:
    const LeagueNight& m_night;
    QLineEdit* m_setupEdit = nullptr;
    QLineEdit* m_publicEdit = nullptr;
    QLabel* m_turnLabel = nullptr;
};

} // namespace clubdraw
