// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clubsource.h"

#include <QWidget>

class QSpinBox;

namespace clubdraw {

// "From level [..] to [..]": the levels a draw takes its clubs from. Each
// spin's lowest value, "any", leaves that end open; the lower level never
// stands past the higher one, so moving one past the other moves the other.
class LevelRangeBox : public QWidget {
    Q_OBJECT
public:
    explicit LevelRangeBox(QWidget* parent = nullptr);

    LevelRange range() const;
    // A range whose ends cross is taken as starting at its higher end.
    void setRange(LevelRange range);

Q_SIGNALS:
    // Once for each change, after both spins show it.
    void rangeChanged(clubdraw::LevelRange range);

private:
    void follow(QSpinBox* moved, QSpinBox* other);
    void changeTo(LevelRange range);

    QSpinBox* m_fromSpin = nullptr;
    QSpinBox* m_toSpin = nullptr;
    LevelRange m_shown;
};

} // namespace clubdraw
