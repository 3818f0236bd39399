#include "content/interpretations.h"

#include <array>
#include <span>
#include <string_view>

namespace content
{
namespace
{

// One row per option, in Index order. Built in as constants: the reading never comes
// from a file.
constexpr std::u16string_view kPage3[] = {
    u"This indicates that you need to be shown a lot of respect.",
    u"This indicates that you may have self-confidence problems.",
    u"This indicates that you have an authoritative personality.",
};

constexpr std::u16string_view kPage4[] = {
    u"You have a creative and artistic nature. You may have self doubts.",
    u"You have good acting and singing skills.",
    u"You have good confidence and at the same time wise and ambitious. You are very well-balanced "
    u"person.",
    u"You may not be very lucky in your relationships. You don't listen to other's advice. You may "
    u"not have a good sense of humor.",
    u"You have wonderful creative abilities and will rise in the fields of dance, music and "
    u"acting.",
};

constexpr std::u16string_view kPage5[] = {
    u"You love to travel. You have great creativity and imagination. You have good intuitive "
    u"powers. At the same time be careful not to develop an escapist attitude.",
    u"You may not have great intuitive powers nor believe in psychism.",
};

constexpr std::u16string_view kPage6[] = {
    u"You may be smart and intelligent but may not be a good negotiator.",
    u"You may fear rejection.",
    u"You may not trust people easily and have a stubborn nature.",
    u"You have great communication skills.",
    u"You are very independent and self reliant.",
};

constexpr std::u16string_view kPage7[] = {
    u"You are well balanced in your physical needs of love and relationships.",
    u"You may be a big show off and believe in crude public display of affection. You love the "
    u"luxuries of life.",
    u"You may not have any interest in life suffer from an inferiority complex. You may start off "
    u"projects but never complete them. You lack interest in all the good things in life.",
};

constexpr std::u16string_view kPage8[] = {
    u"You are always scared and worried about the smallest of things.",
    u"You may be extra courageous and believe in taking a lot of unwanted risks.",
    u"You may lack self-confidence and not be able to stand up for yourself.",
    u"You love to get into arguments and fights and very aggressive.",
};

constexpr std::u16string_view kPage9[] = {
    u"This shows that you are very responsible person with the ability to achieve a lot of "
    u"material comforts in life. You can make a success out of anything. Knowledge also holds an "
    u"important position in your life.",
    u"You may not be that serious about studies. You tend to tag along with others and have no "
    u"great ambitions.",
};

constexpr std::u16string_view kPage10[] = {
    u"This is associated with the element Water. You are very accommodating and hate sticking to "
    u"routines.",
    u"This is associated with the element Air. You are a perfectionist and may be very impulsive "
    u"by nature.",
    u"This is associated with the element Earth. You are very practical but at the same time not "
    u"receptive to changes.",
    u"This is associated with the element Fire. You are very authoritative and very rigid.",
};

constexpr std::u16string_view kPage11[] = {
    u"If strong, success and riches will be won on personal merit.",
    u"The early portion of your life will be sacrificed to the wishes of parents or relatives.",
    u"Your relatives and close friends will support your career.",
    u"Your fate and success will be dependent on the whims and fancies of other people. If you are "
    u"a public figure, you are likely to have this type of line.",
    u"Your career is likely to be obstructed by some stupidity or blunder of the head during "
    u"midlife.",
    u"If the line ends on Jupiter (base of index finger), you will have a great success covering "
    u"your ambitions. If it ends on Saturn (base of middle finger), but not running onto finger, "
    u"success will be achieved after long hard work. With line ending on sun (base of ring "
    u"finger), you will have great success in the artistic field.",
    u"You will have misfortunes and losses in your career at that point. If the Fate Line becomes "
    u"stronger after the break, you will overcome the loss and recover.",
    u"Other people will obstruct your career.",
};

constexpr std::u16string_view kPage12[] = {
    u"With a good Line of Head, you will acquire wealth and succeed in all things you attempt.",
    u"You will face ups and downs in your career.",
    u"If your Sun line rises from Line of Life with an artistic hand, you will succeed in artistic "
    u"pursuits.\r\n"
    u"If your Sun line rises from Line of Fate, you will achieve distinction in addition to "
    u"success.\r\n"
    u"If your Sun line rises from the Mount of Luna (base of hand), your success and distinction "
    u"will be influenced by the fancies and help of others.\r\n"
    u"If your Sun line rises from the middle of your hand, you will achieve success after "
    u"difficulty.\r\n"
    u"If your Sun line rises from Line of Heart, you will have a great taste for artistic things "
    u"and success may come in the last stages of life.\r\n"
    u"If your Sun line rises from Line of Head, your talents will result in success but late in "
    u"life.",
    u"You may have success of dubious value.",
    u"You will achieve brilliant and lasting success in some creative field.",
    u"You may find it very hard to gain recognition for your hard work.",
};

constexpr std::u16string_view kPage13[] = {
    u"You will have success in life with good health.",
    u"You will have problems of lever.",
    u"Your health will create problems in your business.",
    u"You will be prone to accidents.",
    u"You will have delicate or life threatening health in old age.",
    u"You will be hospitalized at that age. A square on the line is a sign of protection because "
    u"of good medical treatment.",
    u"You will have a robust life and not suffer from any serious ailments.",
};

constexpr int kFirstPage = 3;
constexpr std::array<std::span<const std::u16string_view>, 11> kPages{
    kPage3, kPage4, kPage5, kPage6, kPage7, kPage8, kPage9, kPage10, kPage11, kPage12, kPage13,
};

struct HandType {
    bool squareHand;
    bool longFingers;
    std::u16string_view name;
    std::u16string_view description;
};

// "Water hand" really has its small h.
constexpr HandType kHandTypes[] = {
    {true, true, u"Air Hand",
     u"You are the thinker. You are never in a hurry and make your decisions after a lot of "
     u"thought. You are mentally alert and have a very objective way of looking at things. You are "
     u"enthusiastic and have very good communication skills. At times people may find you to be "
     u"aloof and biased. You may have very impractical views about certain issues."},
    {true, false, u"Earth Hand",
     u"You are the doer. You have a very practical nature. You are the foundation of any project "
     u"and people look up to you because of your stability. You are very hard working and give "
     u"everything your best. Sometimes you may feel too burdened by issues. This may also make you "
     u"rigid, stubborn, boring and with no feelings to others."},
    {false, true, u"Water hand",
     u"You are the feeler. You are very sensitive and intuitive by nature. You are emotional and "
     u"sympathetic to people's needs. You may also have creative interests. You may at times not "
     u"be able to gauge the line between being oversensitive and normal. You may be very "
     u"vulnerable, imaginative and be easily duped by fraudsters."},
    {false, false, u"Fire Hand",
     u"You are the actor. You are full of life and the centre of attraction of any social "
     u"gathering. You are vivacious and have this magnetic charm that attracts people to you. You "
     u"are enthusiastic and confident about your ideas. You are a total extrovert and enjoy the "
     u"company of friends. You are always on the go. But at times your temper may get the better "
     u"of you. You may also tend to be arrogant and a big show off."},
};

} // namespace

QString optionAnalysis(int page, int index)
{
    // Range checks before any arithmetic, so no key can overflow.
    if (page < kFirstPage || page >= kFirstPage + int(kPages.size()))
        return {};
    const auto texts = kPages[std::size_t(page - kFirstPage)];
    if (index < 0 || index >= int(texts.size()))
        return {};
    return QStringView(texts[std::size_t(index)]).toString();
}

QString handTypeAnalysis(bool squareHand, bool longFingers)
{
    for (const HandType &type : kHandTypes) {
        if (type.squareHand == squareHand && type.longFingers == longFingers)
            return QStringView(type.name).toString() + QStringLiteral("\r\n") +
                   QStringView(type.description).toString();
    }
    return {}; // not reached: the table covers all four pairs
}

} // namespace content
