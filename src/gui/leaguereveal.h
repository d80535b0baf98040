// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/candidatepool.h"
#include "core/randomsource.h"
#include "core/revealschedule.h"

#include <QObject>

#include <deque>
#include <vector>

class QTimer;

namespace clubdraw {

class LeagueRowsModel;

// The league's reveal: each row drawn lands in turn, flickering through the
// pool as the draw windows' reveals do.
class LeagueReveal : public QObject {
    Q_OBJECT
public:
    LeagueReveal(LeagueRowsModel& model, RandomSource& random, SteadyClock clock,
                 QObject* parent = nullptr);

    bool isRunning() const { return !m_rows.empty(); }
    void start(CandidatePool pool, const std::vector<int>& rows);
    // Every row at once; nothing when none is still to land.
    void skip();
    void stop();

Q_SIGNALS:
    // The last row has landed.
    void finished();

private:
    void advance();

    LeagueRowsModel& m_model;
    RandomSource& m_random;
    RevealSchedule m_schedule;
    CandidatePool m_pool;
    std::deque<int> m_rows; // still to land, in order
    QTimer* m_timer;
};

} // namespace clubdraw
