// SPDX-License-Identifier: GPL-3.0-or-later
#include "levelrangebox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace clubdraw {

namespace {

// Keeps a range of levels in two spins, where 0 shows as "any" and leaves that end open. The
// constructor lays out the spins and sends each spin's valueChanged to follow. follow pushes the
// other spin along when the ends cross, then passes the range to changeTo. changeTo writes both
// spins with their signals blocked and emits rangeChanged only when the range differs from
// m_shown, so a step that changes nothing emits nothing. setRange clamps outside input and then
// takes the same path.
QSpinBox* makeLevelSpin(QWidget* parent, const QString& objectName, const QString& accessibleName) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(objectName);
    spin->setAccessibleName(accessibleName);
    // 0 is the lowest value, so it is the one the special text replaces.
    spin->setRange(0, maxLevel);
    //: A spin's lowest value: this end of the range of levels is open
    spin->setSpecialValueText(LevelRangeBox::tr("any"));
    // Typing "12" must not pass through 1 and move the other end on the way.
    spin->setKeyboardTracking(false);
    // Its text field is what a screen reader lands on.
    if (auto* edit = spin->findChild<QLineEdit*>())
        edit->setAccessibleName(accessibleName);
    return spin;
}

} // namespace

LevelRangeBox::LevelRangeBox(QWidget* parent) : QWidget(parent) {
    m_fromSpin = makeLevelSpin(this, QStringLiteral("levelFromSpin"), tr("From level"));
    m_toSpin = makeLevelSpin(this, QStringLiteral("levelToSpin"), tr("To level"));
    auto* fromLabel = new QLabel(tr("From level"), this);
    fromLabel->setBuddy(m_fromSpin);
    //: Between the two spins: from level [1] to [5]
    auto* toLabel = new QLabel(tr("to"), this);
    toLabel->setBuddy(m_toSpin);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fromLabel);
    layout->addWidget(m_fromSpin);
    layout->addWidget(toLabel);
    layout->addWidget(m_toSpin);
    layout->addStretch();

    // Each lambda says which spin moved, because follow treats the lower and the upper end
    // differently.
    connect(m_fromSpin, &QSpinBox::valueChanged, this, [this] { follow(m_fromSpin, m_toSpin); });
    connect(m_toSpin, &QSpinBox::valueChanged, this, [this] { follow(m_toSpin, m_fromSpin); });
}

LevelRange LevelRangeBox::range() const {
    return {m_fromSpin->value(), m_toSpin->value()};
}

void LevelRangeBox::setRange(LevelRange range) {
    range.from = std::clamp(range.from, 0, maxLevel);
    range.to = std::clamp(range.to, 0, maxLevel);
    // Example: {7, 3} gives 7..7, while {7, 0} stays as it is because a to of 0 is open.
    if (range.to > 0 && range.from > range.to)
        range.to = range.from;
    changeTo(range);
}

void LevelRangeBox::follow(QSpinBox* moved, QSpinBox* other) {
    const int value = moved->value();
    const int otherValue = other->value();
    // Lower spin: from 6 with to 4 moves to up to 6, but only when both ends are set. Upper spin:
    // to 2 with from 5 moves from down to 2. Setting to 0 never counts as crossing.
    const bool crossed = moved == m_fromSpin ? value > 0 && otherValue > 0 && value > otherValue
                                             : value > 0 && otherValue > value;
    if (crossed) {
        // Blocked so the other spin does not run follow again; changeTo reports the result once.
        const QSignalBlocker blocker(other);
        other->setValue(value);
    }
    changeTo(range());
}

void LevelRangeBox::changeTo(LevelRange range) {
    {
        // Both are blocked so that writing from cannot run follow and move to before to is
        // written.
        const QSignalBlocker fromBlocker(m_fromSpin);
        const QSignalBlocker toBlocker(m_toSpin);
        m_fromSpin->setValue(range.from);
        m_toSpin->setValue(range.to);
    }
    // The spins are written even when nothing is emitted, so a clamped setRange still shows what
    // it kept.
    if (range == m_shown)
        return;
    m_shown = range;
    Q_EMIT rangeChanged(range);
}

} // namespace clubdraw
