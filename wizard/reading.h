#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

// The reading: what the user answered in one pass. The wizard window owns it and writes it page
// by page; the report composer and what keeps the reading read it.
namespace modChirovel
{

inline constexpr int kCaptionCount = 14;  // ChoiceCaption(0) to ChoiceCaption(13)
inline constexpr int kAnalysisCount = 13; // ChoiceAnalysis(0) to ChoiceAnalysis(12)

// Which hand a reading is of. The left hand is the one we are born with, the right the one we
// make; a reading made without choosing (a test's, say) names no hand.
enum class Hand { Unknown, Right, Left };

// "Right hand", "Left hand" in the language of the screen; empty for an unknown hand.
inline QString handName(Hand hand)
{
    switch (hand) {
    case Hand::Right:
        return QCoreApplication::translate("Report", "Right hand");
    case Hand::Left:
        return QCoreApplication::translate("Report", "Left hand");
    default:
        return {};
    }
}

struct Reading {
    QString UserName;
    // Element k-1: the caption chosen on question page k. Element 13 is never written.
    std::array<QString, kCaptionCount> ChoiceCaption;
    // Element 0: the hand type; element k-2: the analysis of page k (3 to 13). Element 12 is
    // never written.
    std::array<QString, kAnalysisCount> ChoiceAnalysis;
    Hand hand = Hand::Unknown;

    friend bool operator==(const Reading &, const Reading &) = default;
};

} // namespace modChirovel
