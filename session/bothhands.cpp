#include "session/bothhands.h"

namespace session
{

void BothHands::keep(const reading::Reading &reading)
{
    if (reading.hand == reading::Hand::Unknown)
        return;
    const std::optional<reading::Reading> &kept = m_right ? m_right : m_left;
    if (kept && !samePerson(kept->name, reading.name)) {
        m_right.reset();
        m_left.reset();
    }
    (reading.hand == reading::Hand::Right ? m_right : m_left) = reading;
}

const reading::Reading *BothHands::reading(reading::Hand hand) const
{
    const std::optional<reading::Reading> &kept = hand == reading::Hand::Right ? m_right : m_left;
    return hand != reading::Hand::Unknown && kept ? &*kept : nullptr;
}

bool BothHands::samePerson(const QString &a, const QString &b)
{
    return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
}

} // namespace session
