/*
 * Keeps the latest reading of each hand for one person: a reading for another name drops both
 * hands first, and one whose hand is unknown is ignored.
 */
#include "wizard/bothhands.h"

namespace modChirovel
{

void BothHands::keep(const Reading &reading)
{
    if (reading.hand == Hand::Unknown)
        return;
    // The kept name is the right hand's when present, else the left's.
    const std::optional<Reading> &kept = m_right ? m_right : m_left;
    if (kept && !samePerson(kept->UserName, reading.UserName)) {
        m_right.reset();
        m_left.reset();
    }
    (reading.hand == Hand::Right ? m_right : m_left) = reading;
}

const Reading *BothHands::reading(Hand hand) const
{
    const std::optional<Reading> &kept = hand == Hand::Right ? m_right : m_left;
    return hand != Hand::Unknown && kept ? &*kept : nullptr;
}

bool BothHands::samePerson(const QString &a, const QString &b)
{
    // Case and spacing are ignored, so " Ann  Lee" matches "ann lee".
    return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
}

} // namespace modChirovel
