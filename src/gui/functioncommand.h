// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>

#include <functional>

namespace clubdraw {

// An undoable change as two functions: do it, and undo it. A change that
// did nothing (`redo` returns false the first time) leaves no step behind.
class FunctionCommand : public QUndoCommand {
public:
    FunctionCommand(const QString& text, std::function<bool()> redo, std::function<void()> undo);

    void redo() override;
    void undo() override;

private:
    std::function<bool()> m_redo;
    std::function<void()> m_undo;
    bool m_done = false;
};

} // namespace clubdraw
