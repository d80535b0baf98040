// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;

namespace clubdraw {

// The league window's draw: agreed words, Draw, Draw again and Skip, the
// code to copy or replay, the result to copy, and what the window says.
class LeagueDrawBox : public QGroupBox {
    Q_OBJECT
public:
    explicit LeagueDrawBox(QWidget* parent = nullptr);

    QString words() const;
    QString code() const;
    void setCode(const QString& code);
    void say(const QString& message);
    // How the latest draw was made, under it once it has landed.
    void setProof(const QString& proof);
    // While a reveal runs only Skip works; Copy waits for a code.
    void setState(bool revealing, bool drawn, bool landed);

Q_SIGNALS:
    void drawWanted(bool again);
    void skipWanted();
    void replayWanted();
    void historyWanted();
    void copyResultWanted();
    void copyCodeWanted();

private:
    QLineEdit* m_wordsEdit = nullptr;
    QPushButton* m_drawAgainButton = nullptr;
    QPushButton* m_skipButton = nullptr;
    QPushButton* m_copyResultButton = nullptr;
    QLineEdit* m_codeEdit = nullptr;
    QPushButton* m_copyCodeButton = nullptr;
    QLabel* m_messageLabel = nullptr;
    QLabel* m_proofLabel = nullptr;
};

} // namespace clubdraw
