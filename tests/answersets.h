#pragma once

#include <iterator>

// The answers the outputs are checked with, kept under tests/golden/ for each language.
namespace answersets
{

struct AnswerSet {
    const char *name; // UTF-8
    int hand;         // opt0's Index: 0 right, 1 left
    int answers[13];  // the option chosen on pages 1 to 13
};

// Pages 1 and 2 run through the four hand types; the other pages through every option of
// theirs over sets 0 to 7. The sets come in pairs of one person, right hand then left; the
// last pair chose alike throughout. Names: plain, none, accented, markup, Devanagari.
// The interpretation table is read from their English reports: a new option needs a set that
// chooses it.
constexpr AnswerSet kSets[] = {
    {"Ann", 0, {0, 0, 1, 4, 0, 1, 2, 1, 1, 1, 3, 1, 1}},
    {"Ann", 1, {1, 0, 2, 0, 1, 2, 0, 2, 1, 2, 4, 2, 2}},
    {"", 0, {0, 1, 0, 1, 0, 3, 1, 3, 0, 3, 5, 3, 3}},
    {"", 1, {1, 1, 1, 2, 1, 4, 2, 0, 1, 0, 6, 4, 4}},
    {"José Müller", 0, {0, 0, 2, 3, 0, 0, 0, 1, 0, 1, 7, 5, 5}},
    {"José Müller", 1, {1, 0, 0, 4, 1, 1, 1, 2, 1, 2, 0, 0, 6}},
    {"<b>O'Brien & \"Co\"</b>", 0, {0, 1, 1, 0, 0, 2, 2, 3, 0, 3, 1, 1, 0}},
    {"<b>O'Brien & \"Co\"</b>", 1, {1, 1, 2, 1, 1, 3, 0, 0, 1, 0, 2, 2, 1}},
    {"अनु", 0, {1, 0, 0, 2, 1, 4, 1, 1, 0, 1, 3, 3, 2}},
    {"अनु", 1, {1, 0, 0, 2, 1, 4, 1, 1, 0, 1, 3, 3, 2}},
};
constexpr int kSetCount = int(std::size(kSets));

} // namespace answersets
