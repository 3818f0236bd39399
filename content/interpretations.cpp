#include "content/interpretations.h"

#include <QCoreApplication>
#include <array>
#include <span>

namespace content
{
namespace
{

/* TRANSLATOR Analysis
   What each answer means, shown in the report after "Chirovel Analysis:", and the four hand
   types (Air, Earth, Water, Fire: the elements by their usual names). A line break
   inside a text starts a new paragraph of the report: keep one wherever the English has one. */
constexpr char kContext[] = "Analysis";

// One row per option, in Index order. Built in as constants: the reading never comes
// from a file.
constexpr const char *kPage3[] = {
    QT_TRANSLATE_NOOP("Analysis", "This indicates that you need to be shown a lot of respect."),
    QT_TRANSLATE_NOOP("Analysis", "This indicates that you may have self-confidence problems."),
    QT_TRANSLATE_NOOP("Analysis", "This indicates that you have an authoritative personality."),
};

constexpr const char *kPage4[] = {
    QT_TRANSLATE_NOOP("Analysis",
                      "You have a creative and artistic nature. You may have self doubts."),
    QT_TRANSLATE_NOOP("Analysis", "You have good acting and singing skills."),
    QT_TRANSLATE_NOOP("Analysis", "You have good confidence and at the same time wise and "
                                  "ambitious. You are very well-balanced "
                                  "person."),
    QT_TRANSLATE_NOOP("Analysis", "You may not be very lucky in your relationships. You don't "
                                  "listen to other's advice. You may "
                                  "not have a good sense of humor."),
    QT_TRANSLATE_NOOP(
        "Analysis",
        "You have wonderful creative abilities and will rise in the fields of dance, music and "
        "acting."),
};

constexpr const char *kPage5[] = {
    QT_TRANSLATE_NOOP(
        "Analysis",
        "You love to travel. You have great creativity and imagination. You have good intuitive "
        "powers. At the same time be careful not to develop an escapist attitude."),
    QT_TRANSLATE_NOOP("Analysis",
                      "You may not have great intuitive powers nor believe in psychism."),
};

constexpr const char *kPage6[] = {
    QT_TRANSLATE_NOOP("Analysis",
                      "You may be smart and intelligent but may not be a good negotiator."),
    QT_TRANSLATE_NOOP("Analysis", "You may fear rejection."),
    QT_TRANSLATE_NOOP("Analysis", "You may not trust people easily and have a stubborn nature."),
    QT_TRANSLATE_NOOP("Analysis", "You have great communication skills."),
    QT_TRANSLATE_NOOP("Analysis", "You are very independent and self reliant."),
};

constexpr const char *kPage7[] = {
    QT_TRANSLATE_NOOP("Analysis",
                      "You are well balanced in your physical needs of love and relationships."),
    QT_TRANSLATE_NOOP(
        "Analysis",
        "You may be a big show off and believe in crude public display of affection. You love the "
        "luxuries of life."),
    QT_TRANSLATE_NOOP(
        "Analysis",
        "You may not have any interest in life suffer from an inferiority complex. You may start "
        "off "
        "projects but never complete them. You lack interest in all the good things in life."),
};

constexpr const char *kPage8[] = {
    QT_TRANSLATE_NOOP("Analysis",
                      "You are always scared and worried about the smallest of things."),
    QT_TRANSLATE_NOOP("Analysis",
                      "You may be extra courageous and believe in taking a lot of unwanted risks."),
    QT_TRANSLATE_NOOP("Analysis",
                      "You may lack self-confidence and not be able to stand up for yourself."),
    QT_TRANSLATE_NOOP("Analysis", "You love to get into arguments and fights and very aggressive."),
};

constexpr const char *kPage9[] = {
    QT_TRANSLATE_NOOP(
        "Analysis",
        "This shows that you are very responsible person with the ability to achieve a lot of "
        "material comforts in life. You can make a success out of anything. Knowledge also holds "
        "an "
        "important position in your life."),
    QT_TRANSLATE_NOOP(
        "Analysis",
        "You may not be that serious about studies. You tend to tag along with others and have no "
        "great ambitions."),
};

constexpr const char *kPage10[] = {
    QT_TRANSLATE_NOOP("Analysis", "This is associated with the element Water. You are very "
                                  "accommodating and hate sticking to "
                                  "routines."),
    QT_TRANSLATE_NOOP("Analysis", "This is associated with the element Air. You are a "
                                  "perfectionist and may be very impulsive "
                                  "by nature."),
    QT_TRANSLATE_NOOP("Analysis", "This is associated with the element Earth. You are very "
                                  "practical but at the same time not "
                                  "receptive to changes."),
    QT_TRANSLATE_NOOP(
        "Analysis",
        "This is associated with the element Fire. You are very authoritative and very rigid."),
};

constexpr const char *kPage11[] = {
    QT_TRANSLATE_NOOP("Analysis", "If strong, success and riches will be won on personal merit."),
    QT_TRANSLATE_NOOP(
        "Analysis",
        "The early portion of your life will be sacrificed to the wishes of parents or relatives."),
    QT_TRANSLATE_NOOP("Analysis", "Your relatives and close friends will support your career."),
    QT_TRANSLATE_NOOP("Analysis", "Your fate and success will be dependent on the whims and "
                                  "fancies of other people. If you are "
                                  "a public figure, you are likely to have this type of line."),
    QT_TRANSLATE_NOOP(
        "Analysis",
        "Your career is likely to be obstructed by some stupidity or blunder of the head during "
        "midlife."),
    QT_TRANSLATE_NOOP(
        "Analysis",
        "If the line ends on Jupiter (base of index finger), you will have a great success "
        "covering "
        "your ambitions. If it ends on Saturn (base of middle finger), but not running onto "
        "finger, "
        "success will be achieved after long hard work. With line ending on sun (base of ring "
        "finger), you will have great success in the artistic field."),
    QT_TRANSLATE_NOOP("Analysis",
                      "You will have misfortunes and losses in your career at that point. If the "
                      "Fate Line becomes "
                      "stronger after the break, you will overcome the loss and recover."),
    QT_TRANSLATE_NOOP("Analysis", "Other people will obstruct your career."),
};

constexpr const char *kPage12[] = {
    QT_TRANSLATE_NOOP(
        "Analysis",
        "With a good Line of Head, you will acquire wealth and succeed in all things you attempt."),
    QT_TRANSLATE_NOOP("Analysis", "You will face ups and downs in your career."),
    QT_TRANSLATE_NOOP(
        "Analysis",
        "If your Sun line rises from Line of Life with an artistic hand, you will succeed in "
        "artistic "
        "pursuits.\r\n"
        "If your Sun line rises from Line of Fate, you will achieve distinction in addition to "
        "success.\r\n"
        "If your Sun line rises from the Mount of Luna (base of hand), your success and "
        "distinction "
        "will be influenced by the fancies and help of others.\r\n"
        "If your Sun line rises from the middle of your hand, you will achieve success after "
        "difficulty.\r\n"
        "If your Sun line rises from Line of Heart, you will have a great taste for artistic "
        "things "
        "and success may come in the last stages of life.\r\n"
        "If your Sun line rises from Line of Head, your talents will result in success but late in "
        "life."),
    QT_TRANSLATE_NOOP("Analysis", "You may have success of dubious value."),
    QT_TRANSLATE_NOOP("Analysis",
                      "You will achieve brilliant and lasting success in some creative field."),
    QT_TRANSLATE_NOOP("Analysis",
                      "You may find it very hard to gain recognition for your hard work."),
};

constexpr const char *kPage13[] = {
    QT_TRANSLATE_NOOP("Analysis", "You will have success in life with good health."),
    QT_TRANSLATE_NOOP("Analysis", "You will have problems of lever."),
    QT_TRANSLATE_NOOP("Analysis", "Your health will create problems in your business."),
    QT_TRANSLATE_NOOP("Analysis", "You will be prone to accidents."),
    QT_TRANSLATE_NOOP("Analysis", "You will have delicate or life threatening health in old age."),
    QT_TRANSLATE_NOOP("Analysis", "You will be hospitalized at that age. A square on the line is a "
                                  "sign of protection because "
                                  "of good medical treatment."),
    QT_TRANSLATE_NOOP("Analysis",
                      "You will have a robust life and not suffer from any serious ailments."),
};

constexpr int kFirstPage = 3;
constexpr std::array<std::span<const char *const>, 11> kPages{
    kPage3, kPage4, kPage5, kPage6, kPage7, kPage8, kPage9, kPage10, kPage11, kPage12, kPage13,
};

struct HandType {
    bool squareHand;
    bool longFingers;
    const char *name;
    const char *description;
};

// "Water hand" really has its small h.
constexpr HandType kHandTypes[] = {
    {true, true, QT_TRANSLATE_NOOP("Analysis", "Air Hand"),
     QT_TRANSLATE_NOOP(
         "Analysis",
         "You are the thinker. You are never in a hurry and make your decisions after a lot of "
         "thought. You are mentally alert and have a very objective way of looking at things. You "
         "are "
         "enthusiastic and have very good communication skills. At times people may find you to be "
         "aloof and biased. You may have very impractical views about certain issues.")},
    {true, false, QT_TRANSLATE_NOOP("Analysis", "Earth Hand"),
     QT_TRANSLATE_NOOP(
         "Analysis",
         "You are the doer. You have a very practical nature. You are the foundation of any "
         "project "
         "and people look up to you because of your stability. You are very hard working and give "
         "everything your best. Sometimes you may feel too burdened by issues. This may also make "
         "you "
         "rigid, stubborn, boring and with no feelings to others.")},
    {false, true, QT_TRANSLATE_NOOP("Analysis", "Water hand"),
     QT_TRANSLATE_NOOP(
         "Analysis",
         "You are the feeler. You are very sensitive and intuitive by nature. You are emotional "
         "and "
         "sympathetic to people's needs. You may also have creative interests. You may at times "
         "not "
         "be able to gauge the line between being oversensitive and normal. You may be very "
         "vulnerable, imaginative and be easily duped by fraudsters.")},
    {false, false, QT_TRANSLATE_NOOP("Analysis", "Fire Hand"),
     QT_TRANSLATE_NOOP(
         "Analysis",
         "You are the actor. You are full of life and the centre of attraction of any social "
         "gathering. You are vivacious and have this magnetic charm that attracts people to you. "
         "You "
         "are enthusiastic and confident about your ideas. You are a total extrovert and enjoy the "
         "company of friends. You are always on the go. But at times your temper may get the "
         "better "
         "of you. You may also tend to be arrogant and a big show off.")},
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
    return QCoreApplication::translate(kContext, texts[std::size_t(index)]);
}

QString handTypeAnalysis(bool squareHand, bool longFingers)
{
    for (const HandType &type : kHandTypes) {
        if (type.squareHand == squareHand && type.longFingers == longFingers)
            return QCoreApplication::translate(kContext, type.name) + QStringLiteral("\r\n") +
                   QCoreApplication::translate(kContext, type.description);
    }
    return {}; // not reached: the table covers all four pairs
}

} // namespace content
