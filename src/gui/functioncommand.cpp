// SPDX-License-Identifier: GPL-3.0-or-later
#include "functioncommand.h"

namespace clubdraw {

FunctionCommand::FunctionCommand(const QString& text, std::function<bool()> redo,
                                 std::function<void()> undo)
    : QUndoCommand(text), m_redo(std::move(redo)), m_undo(std::move(undo)) {}

void FunctionCommand::redo() {
    const bool changed = m_redo();
    // Pushed, it runs once at once: nothing changed, nothing to undo.
    if (!m_done && !changed)
        setObsolete(true);
    m_done = true;
}

void FunctionCommand::undo() {
    m_undo();
}

} // namespace clubdraw
