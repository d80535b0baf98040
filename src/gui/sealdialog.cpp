// SPDX-License-Identifier: GPL-3.0-or-later
#include "sealdialog.h"

#include "core/fairdraw.h"
#include "core/seedwords.h"
#include "pushbutton.h"
#include "widgethelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace clubdraw {

namespace {

// Every field is at least as wide as 36 of its font's W, measured in the dialog's font, which the
// constructor sets before any field is made. The word and seal fields are read-only because
// makeSeal alone fills them and the user only copies them out.
QLineEdit* makeEdit(QWidget* parent, const QString& objectName, const QString& text,
                    bool readOnly) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(objectName);
    edit->setReadOnly(readOnly);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(36, u'W')));
    return edit;
}

// A read-only field and its copy button, side by side.
QWidget* withCopy(QWidget* parent, QLineEdit* edit, const QString& objectName) {
    // The row widget owns its layout. The field takes all the spare width (stretch 1), and the
    // button keeps its own size.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit, 1);
    auto* copy = new PushButton(SealDialog::tr("Copy"), row);
    copy->setObjectName(objectName);
    // The button never becomes the dialog's default, so Enter does not press it.
    copy->setAutoDefault(false);
    // The description is built from the field's accessible name, so the field must be named before
    // it is passed here. For example, the word field's button is described as "Copy Your secret
    // word".
    copy->setAccessibleDescription(SealDialog::tr("Copy %1").arg(edit->accessibleName()));
    // The text is read at click time, not when the row is built, so the button copies whatever
    // makeSeal last put in the field. Using `row` as the context ends the connection when the row
    // is destroyed.
    QObject::connect(copy, &QPushButton::clicked, row,
                     [edit] { QApplication::clipboard()->setText(edit->text()); });
    layout->addWidget(copy);
    return row;
}

} // namespace

SealDialog::SealDialog(const QString& setupCode, const QString& manager, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("sealDialog"));
    //: Title of the window where a manager makes a seal for a fair draw
    setWindowTitle(tr("Make a seal"));
    setFont(msSansSerif());
    // The rows run top to bottom: intro, setup code, manager, the make button, word, seal,
    // message, Close.
    auto* form = new QFormLayout(this);
    auto* intro = new QLabel(tr("Post the seal in the chat now, and keep the word to yourself "
                                "until every manager's seal is in. Then post the word."),
                             this);
    intro->setWordWrap(true);
    form->addRow(intro);
    // The setup code and manager arrive filled in but stay editable, so a setup pasted from the
    // chat can be corrected here.
    m_setupEdit = makeEdit(this, QStringLiteral("sealSetupEdit"), setupCode, false);
    m_managerEdit = makeEdit(this, QStringLiteral("sealManagerEdit"), manager, false);
    m_wordEdit = makeEdit(this, QStringLiteral("secretWordEdit"), {}, true);
    m_sealEdit = makeEdit(this, QStringLiteral("sealEdit"), {}, true);
    // Each caption serves twice: as the row's label and, with its colon removed, as the field's
    // accessible name. For example, "Setup code:" names its field "Setup code".
    const std::pair<QLineEdit*, QString> fields[] = {{m_setupEdit, tr("Setup code:")},
                                                     {m_managerEdit, tr("Manager:")},
                                                     {m_wordEdit, tr("Your secret word:")},
                                                     {m_sealEdit, tr("Your seal:")}};
    // The fields must be named here, before withCopy runs below, because withCopy reads these
    // names into its buttons' descriptions.
    for (const auto& [edit, caption] : fields)
        edit->setAccessibleName(QString(caption).remove(u':'));
    form->addRow(fields[0].second, m_setupEdit);
    form->addRow(fields[1].second, m_managerEdit);
    auto* make = new PushButton(tr("Make the word and its seal"), this);
    make->setObjectName(QStringLiteral("makeSealButton"));
    // The empty caption keeps the button in the field column, lined up under the fields.
    form->addRow(QString(), make);
    form->addRow(fields[2].second, withCopy(this, m_wordEdit, QStringLiteral("copyWordButton")));
    form->addRow(fields[3].second, withCopy(this, m_sealEdit, QStringLiteral("copySealButton")));
    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("sealMessageLabel"));
    m_messageLabel->setWordWrap(true);
    form->addRow(m_messageLabel);
    // Close only rejects the dialog, so nothing is handed back: the word and seal leave the dialog
    // through the copy buttons or by hand.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(make, &QPushButton::clicked, this, &SealDialog::makeSeal);
}

// Both results are cleared first, so a failed attempt never leaves an old word and seal beside a
// setup code or name that has since changed.
void SealDialog::makeSeal() {
    m_wordEdit->clear();
    m_sealEdit->clear();
    // The parsed setup is empty when the code's check does not match. Otherwise its bytes go into
    // the seal.
    const std::optional<QByteArray> setup = fair::readSetupCode(m_setupEdit->text());
    if (!setup) {
        m_messageLabel->setText(tr("The setup code is mistyped: its check does not match."));
        return;
    }
    // A name that normalises to nothing is refused. The seal itself is made from the name as
    // typed, while the message below shows its normalised form.
    if (normalisedName(m_managerEdit->text()).isEmpty()) {
        m_messageLabel->setText(tr("Give the manager's name as the setup has it."));
        return;
    }
    // Each press makes a new word and therefore a new pair. Only the word and seal shown last
    // belong together.
    const QString word = fair::makeSecretWord();
    m_wordEdit->setText(word);
    m_sealEdit->setText(fair::sealOf(*setup, m_managerEdit->text(), word));
    m_messageLabel->setText(tr("Made for %1. The seal fits this setup and this name only.")
                                .arg(normalisedName(m_managerEdit->text())));
}

} // namespace clubdraw
