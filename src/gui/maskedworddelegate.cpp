// SPDX-License-Identifier: GPL-3.0-or-later
#include "maskedworddelegate.h"

#include "leaguerowsmodel.h"

#include <QLineEdit>

namespace clubdraw {

QWidget* MaskedWordDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                          const QModelIndex& index) const {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("wordEditor"));
    edit->setEchoMode(QLineEdit::Password);
    const QString manager = index.siblingAtColumn(LeagueRowsModel::ManagerColumn).data().toString();
    // What a screen reader says as the field opens: whose turn it is.
    //: Accessible name of the masked field where a manager types their word
    edit->setAccessibleName(tr("%1's word").arg(manager));
    edit->setAccessibleDescription(tr("Typed unseen; shown once the draw has landed"));
    return edit;
}

void MaskedWordDelegate::setEditorData(QWidget* editor, const QModelIndex& /*index*/) const {
    static_cast<QLineEdit*>(editor)->clear();
}

} // namespace clubdraw
