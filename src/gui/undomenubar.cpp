// SPDX-License-Identifier: GPL-3.0-or-later
#include "undomenubar.h"

#include <QUndoStack>

namespace clubdraw {

// The stack is held by pointer and read at every update. The menu holds only Undo and Redo.
UndoMenuBar::UndoMenuBar(QUndoStack* stack, QWidget* parent) : QMenuBar(parent), m_stack(stack) {
    //: The league window's menu of undo and redo
    QMenu* edit = addMenu(tr("&Edit"));
    // The busy check is repeated when the action fires, so a shortcut that reaches it during a
    // reveal still changes nothing.
    m_undo = edit->addAction(tr("&Undo"), this, [this] {
        if (!m_busy)
            m_stack->undo();
    });
    m_undo->setObjectName(QStringLiteral("undoAction"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = edit->addAction(tr("&Redo"), this, [this] {
        if (!m_busy)
            m_stack->redo();
    });
    m_redo->setObjectName(QStringLiteral("redoAction"));
    // The platform's own, and both that people type elsewhere.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(keys))
            redoKeys << keys;
    m_redo->setShortcuts(redoKeys);
    // Any change in what the stack can do, or in its texts, re-runs update, so both actions stay
    // current.
    connect(m_stack, &QUndoStack::canUndoChanged, this, &UndoMenuBar::update);
    connect(m_stack, &QUndoStack::canRedoChanged, this, &UndoMenuBar::update);
    connect(m_stack, &QUndoStack::undoTextChanged, this, &UndoMenuBar::update);
    connect(m_stack, &QUndoStack::redoTextChanged, this, &UndoMenuBar::update);
    // Called once here so the actions start out right for a stack that already holds commands.
    update();
}

void UndoMenuBar::setBusy(bool busy) {
    m_busy = busy;
    update();
}

void UndoMenuBar::update() {
    m_undo->setEnabled(!m_busy && m_stack->canUndo());
    m_redo->setEnabled(!m_busy && m_stack->canRedo());
    // The labels follow the stack even while busy. For example, an undo text "X" shows "&Undo X",
    // and with nothing to undo the label is "&Undo".
    m_undo->setText(m_stack->canUndo() ? tr("&Undo %1").arg(m_stack->undoText()) : tr("&Undo"));
    m_redo->setText(m_stack->canRedo() ? tr("&Redo %1").arg(m_stack->redoText()) : tr("&Redo"));
}

} // namespace clubdraw
