// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguereveal.h"

#include "leaguerowsmodel.h"

#include <QTimer>

namespace clubdraw {

// Reveals drawn rows one by one with a precise single-shot timer that is re-armed after each step.
// start marks the rows as waiting in the model and queues them; each timeout asks the schedule for
// a step, which either flickers a pick into the front row or lands it and restarts the schedule
// for the next row. finished comes from start when there are no rows, from the last landing, or
// from skip.
LeagueReveal::LeagueReveal(LeagueRowsModel& model, RandomSource& random, SteadyClock clock,
                           QObject* parent)
    : QObject(parent), m_model(model), m_random(random), m_schedule(std::move(clock)),
      m_timer(new QTimer(this)) {
    // Single-shot and re-armed, as the draw windows' reveals are.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &LeagueReveal::advance);
}

void LeagueReveal::start(CandidatePool pool, const std::vector<int>& rows) {
    m_pool = std::move(pool);
    m_rows.assign(rows.begin(), rows.end());
    m_model.startReveal(rows);
    if (m_rows.empty()) {
        Q_EMIT finished();
        return;
    }
    m_schedule.start();
    m_timer->start(m_schedule.waitMs());
}

void LeagueReveal::advance() {
    if (m_rows.empty())
        return;
    const int row = m_rows.front();
    const RevealStep step = m_schedule.tick(m_pool, m_random);
    if (step.finished || !step.showsPick) {
        m_rows.pop_front();
        m_model.land(row);
        if (m_rows.empty()) {
            Q_EMIT finished();
            return;
        }
        m_schedule.start();
    } else {
        m_model.showPick(row, step.clubName, step.divisionLine);
    }
    m_timer->start(m_schedule.waitMs());
}

void LeagueReveal::skip() {
    if (m_rows.empty())
        return;
    // Stopping first empties the queue, so no pending timeout can land a row after landAll.
    stop();
    // One change for every row: a skip over a thousand rows stays quick.
    m_model.landAll();
    Q_EMIT finished();
}

void LeagueReveal::stop() {
    m_timer->stop();
    m_schedule.stop();
    m_rows.clear();
}

} // namespace clubdraw
