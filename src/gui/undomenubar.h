// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenuBar>

class QUndoStack;

namespace clubdraw {

// A window's "Edit" menu: Undo and Redo of `stack`, named after what they
// would undo, and held back while the window is busy.
class UndoMenuBar : public QMenuBar {
    Q_OBJECT
public:
    UndoMenuBar(QUndoStack* stack, QWidget* parent);

    // While busy (a reveal runs), neither acts.
    void setBusy(bool busy);

private:
    void update();

    QUndoStack* m_stack;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    bool m_busy = false;
};

} // namespace clubdraw
