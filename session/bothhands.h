#pragma once

#include "reading/reading.h"

#include <optional>

// The latest reading of each hand of one person, kept for as long as the program runs, so the
// hand we are born with can be set beside the hand we make.
namespace session
{

class BothHands
{
public:
    // Keeps `reading` as the latest of its hand, in place of the earlier one of that hand only.
    // A reading under another name starts a new person: the old person's readings are dropped.
    // A reading of no known hand is not kept.
    void keep(const reading::Reading &reading);

    // The kept reading of `hand`, or null.
    const reading::Reading *reading(reading::Hand hand) const;
    // The person has a reading of each hand.
    bool paired() const { return m_right && m_left; }

    // Two names are one person's when they differ only in case or in the blanks between words.
    static bool samePerson(const QString &a, const QString &b);

private:
    std::optional<reading::Reading> m_right;
    std::optional<reading::Reading> m_left;
};

} // namespace session
