// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguesourcebox.h"

#include "levelrangebox.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace clubdraw {

// Nations starts checked, so kind() has an answer before the user picks anything.
LeagueSourceBox::LeagueSourceBox(QWidget* parent)
    : QGroupBox(tr("Where the clubs come from"), parent),
      m_nations(new QRadioButton(tr("The nations ticked in the main window"), this)),
      m_divisions(new QRadioButton(tr("The divisions selected in the division window"), this)),
      m_levels(new LevelRangeBox(this)), m_count(new QLabel(this)) {
    setObjectName(QStringLiteral("sourceGroup"));
    m_nations->setObjectName(QStringLiteral("nationsSourceButton"));
    m_divisions->setObjectName(QStringLiteral("divisionsSourceButton"));
    m_nations->setChecked(true);
    m_count->setObjectName(QStringLiteral("poolLabel"));
    // Plain text makes whatever reason the owner passes appear exactly as written.
    m_count->setTextFormat(Qt::PlainText);
    m_count->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    // Top to bottom: the two source choices, the level range, then the count.
    for (QWidget* part : std::initializer_list<QWidget*>{m_nations, m_divisions, m_levels, m_count})
        layout->addWidget(part);
    // Only the nations button is connected: the two buttons share a parent and exclude each other,
    // so any switch toggles it and changed fires once. Checking a button that is already checked
    // toggles nothing and emits nothing.
    connect(m_nations, &QRadioButton::toggled, this, &LeagueSourceBox::changed);
    connect(m_levels, &LevelRangeBox::rangeChanged, this, &LeagueSourceBox::changed);
}

ClubSource::Kind LeagueSourceBox::kind() const {
    // Anything other than Nations is reported as Divisions.
    return m_nations->isChecked() ? ClubSource::Kind::Nations : ClubSource::Kind::Divisions;
}

void LeagueSourceBox::setKind(ClubSource::Kind kind) {
    (kind == ClubSource::Kind::Nations ? m_nations : m_divisions)->setChecked(true);
}

LevelRange LeagueSourceBox::levels() const {
    return m_levels->range();
}

void LeagueSourceBox::setLevels(LevelRange levels) {
    m_levels->setRange(levels);
}

void LeagueSourceBox::setCount(const QString& text) {
    m_count->setText(text);
}

} // namespace clubdraw
