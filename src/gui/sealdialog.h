// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace clubdraw {

// Makes a manager's secret word and its seal for a draw over a chat: the
// seal is posted first, the word once every seal is in.
class SealDialog : public QDialog {
    Q_OBJECT
public:
    SealDialog(const QString& setupCode, const QString& manager, QWidget* parent = nullptr);

private:
    void makeSeal();

    QLineEdit* m_setupEdit = nullptr;
    QLineEdit* m_managerEdit = nullptr;
    QLineEdit* m_wordEdit = nullptr;
    QLineEdit* m_sealEdit = nullptr;
    QLabel* m_messageLabel = nullptr;
};

} // namespace clubdraw
