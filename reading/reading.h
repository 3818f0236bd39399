#pragma once

#include <QString>
#include <array>

// The reading as data: what the user answered in one pass. The wizard writes it page by page,
// a proposal could set it the same way; every view of it is drawn from the report model.
namespace reading
{

inline constexpr int kSectionCount = 13; // one section per question page, 1 to 13

// Which hand a reading is of. The left hand is the one we are born with, the right the one we
// make; a reading made without choosing (a test's, say) names no hand.
enum class Hand { Unknown, Right, Left };

// "Right hand", "Left hand" in the language of the screen; empty for an unknown hand.
QString handName(Hand hand);

struct Reading {
    QString name;
    Hand hand = Hand::Unknown;
    // The Index of the option chosen on question page k is choices[k - 1]; -1 while the page
    // has not been answered.
    std::array<int, kSectionCount> choices = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // The Index chosen on question page `page` (1 to 13); -1 for any other page.
    int choice(int page) const;
    void setChoice(int page, int index);

    friend bool operator==(const Reading &, const Reading &) = default;
};

// The hand type that pages 1 and 2 decide together: its name, CR LF, then its description;
// empty until both are answered.
QString handTypeAnalysis(const Reading &reading);

// The name of the hand type alone ("Air Hand"); empty until pages 1 and 2 are answered.
QString handTypeName(const Reading &reading);

} // namespace reading
