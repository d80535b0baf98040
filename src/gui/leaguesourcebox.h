// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clubsource.h"

#include <QGroupBox>

class QLabel;
class QRadioButton;

namespace clubdraw {

class LevelRangeBox;

// "Where the clubs come from": the main window's nations or the division
// window's divisions, the levels, and how many clubs that gives.
class LeagueSourceBox : public QGroupBox {
    Q_OBJECT
public:
    explicit LeagueSourceBox(QWidget* parent = nullptr);

    ClubSource::Kind kind() const;
    void setKind(ClubSource::Kind kind);
    LevelRange levels() const;
    void setLevels(LevelRange levels);
    // How many clubs the source gives, or why none.
    void setCount(const QString& text);

Q_SIGNALS:
    // The kind or the levels changed.
    void changed();

private:
    QRadioButton* m_nations;
    QRadioButton* m_divisions;
    LevelRangeBox* m_levels;
    QLabel* m_count;
};

} // namespace clubdraw
