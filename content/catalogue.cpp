#include "content/catalogue.h"

#include <QCoreApplication>
#include <array>

namespace content
{

namespace
{

constexpr std::array<QUtf8StringView, kPageCount> kTitles = {
    "",
    QT_TRANSLATE_NOOP("Page", "Hand Shapes"),
    QT_TRANSLATE_NOOP("Page", "Finger Shapes"),
    QT_TRANSLATE_NOOP("Page", "Finger of  Jupiter"),
    QT_TRANSLATE_NOOP("Page", "Finger of Sun (Apollo)"),
    QT_TRANSLATE_NOOP("Page", "Finger of Moon"),
    QT_TRANSLATE_NOOP("Page", "Finger of Mercury"),
    QT_TRANSLATE_NOOP("Page", "Finger of Venus"),
    QT_TRANSLATE_NOOP("Page", "Finger of Mars"),
    QT_TRANSLATE_NOOP("Page", "Finger of Saturn"),
    QT_TRANSLATE_NOOP("Page", "Skin Ridges"),
    QT_TRANSLATE_NOOP("Page", "Line of Saturn"),
    QT_TRANSLATE_NOOP("Page", "Line of Apollo (Sun)"),
    QT_TRANSLATE_NOOP("Page", "Line of Mercury"),
    "",
};

/* TRANSLATOR Page
   The fifteen pages of the reading: their titles, texts, options and buttons, and the same
   titles and texts as headings of the report. The first number of each row in catalogue.cpp is
   the page. "&" marks the access key of the letter after it: keys must stay unique on one page
   (options and buttons of that page), so pick a letter of the translation that no other
   caption of the page uses. Blanks inside and at the end of the English texts need not be
   kept. */
// Texts keep their blanks exactly: doubled ones inside, trailing ones at the end.
// clang-format off
constexpr Element kElements[] = {
    {0, Kind::Text, u"lblLabel", 3, QT_TRANSLATE_NOOP("Page", "Chirovel is an unique software that combines the knowledge of astrology and palmistry to add new conclusions about the lines on your palms. Know the astrological meanings of the shape of your hands, fingers and lines of your fingers instantly with Chirovel."), {1020, 360, 9015, 645}, Style::WelcomeText, u"", false},
    {0, Kind::Text, u"lblLabel", 0, QT_TRANSLATE_NOOP("Page", "The left hand is the hand we are born with; the right hand is the hand we make. So it is suggested that you read your Right Hand FIRST and then the Left Hand."), {1020, 1380, 9015, 405}, Style::WelcomeText, u"", false},
    {0, Kind::Text, u"lblLabel", 1, QT_TRANSLATE_NOOP("Page", "Compare your hand with the images displayed. Choose all the features that stand true for your hand."), {1020, 2160, 9015, 285}, Style::WelcomeText, u"", false},
    {0, Kind::TextBox, u"txtName", -1, "", {4305, 3000, 4000, 350}, Style::TextBox, u"", false},
    {0, Kind::Text, u"lblLabel", 2, QT_TRANSLATE_NOOP("Page", "Enter Name"), {2750, 3075, 1005, 195}, Style::NameLabel, u"", false},
    {0, Kind::Button, u"cmdNext", 0, QT_TRANSLATE_NOOP("Page", "&Get My Chirovel Reading"), {4305, 4560, 4000, 375}, Style::Button, u"", false},
    // The hand being read stands between the name box and the button but is tabbed to after the
    // button: the name box still hands the focus straight to the button, the hand comes
    // preselected, and Alt+R and Alt+L reach it from anywhere on the page.
    {0, Kind::Option, u"opt0", 0, QT_TRANSLATE_NOOP("Page", "&Right Hand"), {4305, 3720, 1900, 255}, Style::Option, u"", true},
    {0, Kind::Option, u"opt0", 1, QT_TRANSLATE_NOOP("Page", "&Left Hand"), {6405, 3720, 1900, 255}, Style::Option, u"", false},
    {1, Kind::Text, u"lblLabel", 4, QT_TRANSLATE_NOOP("Page", "The shape of hand and fingers relate to the hereditary influence of character and disposition. Certain types of hands are suited for one work more than any other."), {120, 360, 10750, 400}, Style::PageText, u"", false},
    {1, Kind::Picture, u"Picture1", 0, "", {2212, 1440, 2310, 2700}, Style::Picture, u"Picture1-0.jpg", false},
    {1, Kind::Picture, u"Picture1", 1, "", {6532, 1440, 2310, 2700}, Style::Picture, u"Picture1-1.jpg", false},
    {1, Kind::Option, u"opt1", 0, QT_TRANSLATE_NOOP("Page", "I have a Square Hand"), {2212, 4320, 2310, 200}, Style::Option, u"", true},
    {1, Kind::Option, u"opt1", 1, QT_TRANSLATE_NOOP("Page", "I have an Oblong Hand"), {6532, 4320, 2310, 200}, Style::Option, u"", false},
    {1, Kind::Button, u"cmdNext", 1, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {2, Kind::Text, u"lblLabel", 5, QT_TRANSLATE_NOOP("Page", "The finger shapes give a deep understanding with respect to your talents and qualities."), {120, 360, 10750, 200}, Style::PageText, u"", false},
    {2, Kind::Picture, u"Picture1", 2, "", {2977, 1560, 780, 2220}, Style::Picture, u"Picture1-2.jpg", false},
    {2, Kind::Picture, u"Picture1", 3, "", {7297, 1560, 780, 2205}, Style::Picture, u"Picture1-3.jpg", false},
    {2, Kind::Option, u"opt2", 0, QT_TRANSLATE_NOOP("Page", "I have Long Fingers"), {2347, 3780, 2040, 375}, Style::Option, u"", true},
    {2, Kind::Option, u"opt2", 1, QT_TRANSLATE_NOOP("Page", "I have Short Fingers"), {6607, 3780, 2160, 375}, Style::Option, u"", false},
    {2, Kind::Button, u"cmdNext", 2, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {3, Kind::Text, u"lblLabel", 7, QT_TRANSLATE_NOOP("Page", "The pointer finger and the mount below it are ruled by Jupiter which stands for power, leadership and inspiration."), {120, 360, 10750, 200}, Style::PageText, u"", false},
    {3, Kind::Picture, u"picShape", 0, "", {120, 840, 600, 540}, Style::Picture, u"picShape-0.jpg", false},
    {3, Kind::Text, u"lblLabel", 32, QT_TRANSLATE_NOOP("Page", "Associated Sun Sign: Sagittarius"), {1080, 1005, 3210, 210}, Style::AstrologyLabel, u"", false},
    {3, Kind::Picture, u"picShape", 1, "", {120, 1560, 540, 495}, Style::Picture, u"picShape-1.jpg", false},
    {3, Kind::Text, u"lblLabel", 33, QT_TRANSLATE_NOOP("Page", "Associated Element: Fire"), {1080, 1762, 2445, 210}, Style::AstrologyLabel, u"", false},
    {3, Kind::Picture, u"picShape", 22, "", {120, 2400, 5400, 5700}, Style::Picture, u"hand-diagram.jpg", false},
    {3, Kind::Option, u"opt3", 1, QT_TRANSLATE_NOOP("Page", "I have a short pointer finger"), {6120, 2400, 3375, 200}, Style::Option, u"", true},
    {3, Kind::Option, u"opt3", 2, QT_TRANSLATE_NOOP("Page", "I have a large pointer finger"), {6120, 2932, 3375, 200}, Style::Option, u"", false},
    {3, Kind::Option, u"opt3", 0, QT_TRANSLATE_NOOP("Page", "I have a high set pointer finger"), {6120, 3465, 3495, 200}, Style::Option, u"", false},
    {3, Kind::Button, u"cmdNext", 3, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {4, Kind::Text, u"lblLabel", 9, QT_TRANSLATE_NOOP("Page", "The ring finger and the mount below it are ruled by the Sun (Apollo) which stands for motivation, identity and self- reliance and also creativity."), {120, 360, 10750, 400}, Style::PageText, u"", false},
    {4, Kind::Picture, u"picShape", 43, "", {120, 840, 600, 540}, Style::Picture, u"picShape-43.jpg", false},
    {4, Kind::Text, u"lblLabel", 34, QT_TRANSLATE_NOOP("Page", "Associated Sun Sign: Leo"), {1080, 1005, 2490, 210}, Style::AstrologyLabel, u"", false},
    {4, Kind::Picture, u"picShape", 44, "", {120, 1560, 600, 615}, Style::Picture, u"picShape-44.jpg", false},
    {4, Kind::Text, u"lblLabel", 35, QT_TRANSLATE_NOOP("Page", "Associated Element: Fire"), {1080, 1762, 2445, 210}, Style::AstrologyLabel, u"", false},
    {4, Kind::Picture, u"picShape", 23, "", {120, 2400, 5400, 5700}, Style::Picture, u"hand-diagram.jpg", false},
    {4, Kind::Option, u"opt4", 0, QT_TRANSLATE_NOOP("Page", "My ring finger is longer than the index finger"), {6120, 2400, 4500, 375}, Style::Option, u"", true},
    {4, Kind::Option, u"opt4", 1, QT_TRANSLATE_NOOP("Page", "My ring finger is nearly as long as the middle finger"), {6120, 2900, 4500, 375}, Style::Option, u"", false},
    {4, Kind::Option, u"opt4", 2, QT_TRANSLATE_NOOP("Page", "My ring finger and index finger are nearly of the same size"), {6120, 3400, 4500, 375}, Style::Option, u"", false},
    {4, Kind::Option, u"opt4", 3, QT_TRANSLATE_NOOP("Page", "I have short Apollo finger"), {6120, 3900, 4500, 375}, Style::Option, u"", false},
    {4, Kind::Option, u"opt4", 4, QT_TRANSLATE_NOOP("Page", "I have a star on the Mount of Apollo"), {6120, 4400, 4500, 375}, Style::Option, u"", false},
    {4, Kind::Button, u"cmdNext", 4, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {5, Kind::Text, u"lblLabel", 11, QT_TRANSLATE_NOOP("Page", "The mount on the lower outer side of the hand is ruled by the Moon which stands for emotions, feelings travel and family."), {120, 360, 10750, 200}, Style::PageText, u"", false},
    {5, Kind::Picture, u"picShape", 5, "", {120, 840, 600, 540}, Style::Picture, u"picShape-5.jpg", false},
    {5, Kind::Text, u"lblLabel", 36, QT_TRANSLATE_NOOP("Page", "Associated Sun Sign: Cancer"), {1080, 1005, 2820, 210}, Style::AstrologyLabel, u"", false},
    {5, Kind::Picture, u"picShape", 4, "", {120, 1560, 585, 795}, Style::Picture, u"picShape-4.jpg", false},
    {5, Kind::Text, u"lblLabel", 37, QT_TRANSLATE_NOOP("Page", "Associated Element: Water"), {1080, 1762, 2670, 210}, Style::AstrologyLabel, u"", false},
    {5, Kind::Option, u"opt5", 1, QT_TRANSLATE_NOOP("Page", "My Mount of Moon is not that pronounced"), {120, 2800, 3855, 200}, Style::Option, u"", true},
    {5, Kind::Option, u"opt5", 0, QT_TRANSLATE_NOOP("Page", "I have a well developed Mount of Moon"), {120, 3120, 3855, 200}, Style::Option, u"", false},
    {5, Kind::Button, u"cmdNext", 5, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {6, Kind::Text, u"lblLabel", 13, QT_TRANSLATE_NOOP("Page", "The little finger and the mount below it are ruled by Mercury and stand for interaction, partnerships and strategies."), {120, 360, 10750, 200}, Style::PageText, u"", false},
    {6, Kind::Picture, u"picShape", 7, "", {120, 720, 600, 540}, Style::Picture, u"picShape-7.jpg", false},
    {6, Kind::Picture, u"picShape", 10, "", {1080, 720, 600, 540}, Style::Picture, u"picShape-10.jpg", false},
    {6, Kind::Text, u"lblLabel", 38, QT_TRANSLATE_NOOP("Page", "Associated Sun Sign: Gemini, Virgo"), {2000, 840, 3465, 210}, Style::AstrologyLabel, u"", false},
    {6, Kind::Picture, u"picShape", 6, "", {120, 1440, 540, 495}, Style::Picture, u"picShape-6.jpg", false},
    {6, Kind::Text, u"lblLabel", 39, QT_TRANSLATE_NOOP("Page", "Associated Element:  Air, Earth"), {2000, 1560, 3045, 210}, Style::AstrologyLabel, u"", false},
    {6, Kind::Picture, u"Picture1", 4, "", {120, 2400, 5400, 5700}, Style::Picture, u"hand-diagram.jpg", false},
    {6, Kind::Option, u"opt6", 0, QT_TRANSLATE_NOOP("Page", "I have a long little finger"), {6120, 2400, 4700, 435}, Style::Option, u"", true},
    {6, Kind::Option, u"opt6", 1, QT_TRANSLATE_NOOP("Page", "I have a low set little finger"), {6120, 2900, 4700, 435}, Style::Option, u"", false},
    {6, Kind::Option, u"opt6", 2, QT_TRANSLATE_NOOP("Page", "My little finger is bent"), {6120, 3400, 4700, 435}, Style::Option, u"", false},
    {6, Kind::Option, u"opt6", 3, QT_TRANSLATE_NOOP("Page", "The tip of my little finger reaches the last joint of my ring finger"), {6120, 3900, 4700, 435}, Style::Option, u"", false},
    {6, Kind::Option, u"opt6", 4, QT_TRANSLATE_NOOP("Page", "My little finger is bent away from the ring finger"), {6120, 4400, 4700, 435}, Style::Option, u"", false},
    {6, Kind::Button, u"cmdNext", 6, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {7, Kind::Text, u"lblLabel", 15, QT_TRANSLATE_NOOP("Page", "The mount at the base of the thumb is ruled by Venus and stands for love and the physical energy of our life."), {120, 360, 10750, 200}, Style::PageText, u"", false},
    {7, Kind::Picture, u"picShape", 8, "", {120, 840, 600, 540}, Style::Picture, u"picShape-8.jpg", false},
    {7, Kind::Picture, u"picShape", 9, "", {1080, 840, 600, 540}, Style::Picture, u"picShape-9.jpg", false},
    {7, Kind::Text, u"lblLabel", 40, QT_TRANSLATE_NOOP("Page", "Associated Sun Sign: Libra, Taurus"), {2040, 1005, 3435, 210}, Style::AstrologyLabel, u"", false},
    {7, Kind::Text, u"lblLabel", 41, QT_TRANSLATE_NOOP("Page", "Associated Element: Venus, Earth"), {2040, 1760, 3300, 210}, Style::AstrologyLabel, u"", false},
    {7, Kind::Option, u"opt7", 0, QT_TRANSLATE_NOOP("Page", "I have a normal Mount of Venus"), {120, 2400, 4575, 200}, Style::Option, u"", true},
    {7, Kind::Option, u"opt7", 1, QT_TRANSLATE_NOOP("Page", "I have a large Mount of Venus"), {120, 3000, 4575, 200}, Style::Option, u"", false},
    {7, Kind::Option, u"opt7", 2, QT_TRANSLATE_NOOP("Page", "My Mount of Venus is underdeveloped"), {120, 3600, 4575, 200}, Style::Option, u"", false},
    {7, Kind::Button, u"cmdNext", 7, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {8, Kind::Text, u"lblLabel", 17, QT_TRANSLATE_NOOP("Page", "The mount below the Mount of Mercury (the upper mount of Mars) and the mount above the Mount of Venus (the lower mount of Mars) are ruled by Mars that stands for willpower and defiance."), {120, 360, 10750, 400}, Style::PageText, u"", false},
    {8, Kind::Picture, u"picShape", 12, "", {120, 840, 600, 540}, Style::Picture, u"picShape-12.jpg", false},
    {8, Kind::Text, u"lblLabel", 42, QT_TRANSLATE_NOOP("Page", "Associated Sun Sign: Aries"), {1080, 1005, 2640, 210}, Style::AstrologyLabel, u"", false},
    {8, Kind::Picture, u"picShape", 13, "", {120, 1560, 540, 495}, Style::Picture, u"picShape-13.jpg", false},
    {8, Kind::Text, u"lblLabel", 43, QT_TRANSLATE_NOOP("Page", "Associated Element: Fire"), {1080, 1760, 2445, 210}, Style::AstrologyLabel, u"", false},
    {8, Kind::Picture, u"picShape", 14, "", {2767, 3360, 600, 750}, Style::Picture, u"picShape-14.jpg", false},
    {8, Kind::Picture, u"picShape", 45, "", {7687, 3360, 600, 750}, Style::Picture, u"picShape-45.jpg", false},
    {8, Kind::Option, u"opt8", 0, QT_TRANSLATE_NOOP("Page", "My upper mount of Mars is underdeveloped"), {960, 4320, 4215, 200}, Style::Option, u"", true},
    {8, Kind::Option, u"opt8", 2, QT_TRANSLATE_NOOP("Page", "My lower mount of Mars is underdeveloped"), {5880, 4320, 4215, 200}, Style::Option, u"", false},
    {8, Kind::Option, u"opt8", 1, QT_TRANSLATE_NOOP("Page", "My upper mount of Mars is overdeveloped"), {960, 4680, 4215, 200}, Style::Option, u"", false},
    {8, Kind::Option, u"opt8", 3, QT_TRANSLATE_NOOP("Page", "My lower mount of Mars is overdeveloped"), {5880, 4680, 4215, 200}, Style::Option, u"", false},
    {8, Kind::Button, u"cmdNext", 8, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {9, Kind::Text, u"lblLabel", 19, QT_TRANSLATE_NOOP("Page", "The middle finger and the mount below it are ruled by Saturn that stands for integrity, traditional values and responsibility."), {120, 360, 10750, 200}, Style::PageText, u"", false},
    {9, Kind::Picture, u"picShape", 16, "", {120, 840, 600, 540}, Style::Picture, u"picShape-16.jpg", false},
    {9, Kind::Text, u"lblLabel", 44, QT_TRANSLATE_NOOP("Page", "Associated Sun Sign: Capricorn"), {1080, 1005, 3090, 210}, Style::AstrologyLabel, u"", false},
    {9, Kind::Picture, u"picShape", 15, "", {120, 1560, 540, 495}, Style::Picture, u"picShape-15.jpg", false},
    {9, Kind::Text, u"lblLabel", 45, QT_TRANSLATE_NOOP("Page", "Associated Element: Earth"), {1080, 1762, 2580, 210}, Style::AstrologyLabel, u"", false},
    {9, Kind::Picture, u"picShape", 17, "", {120, 2400, 5400, 5700}, Style::Picture, u"hand-diagram.jpg", false},
    {9, Kind::Option, u"opt9", 0, QT_TRANSLATE_NOOP("Page", "I have a long middle finger"), {6120, 2400, 3855, 200}, Style::Option, u"", true},
    {9, Kind::Option, u"opt9", 1, QT_TRANSLATE_NOOP("Page", "My middle finger is short"), {6120, 2900, 3855, 200}, Style::Option, u"", false},
    {9, Kind::Button, u"cmdNext", 9, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {10, Kind::Text, u"lblLabel", 21, QT_TRANSLATE_NOOP("Page", "This shows the basic nature of a person."), {120, 360, 10750, 200}, Style::PageText, u"", false},
    {10, Kind::Picture, u"picShape", 21, "", {8520, 480, 2145, 2145}, Style::Picture, u"picShape-21.gif", false},
    {10, Kind::Picture, u"picShape", 20, "", {120, 1080, 1545, 1545}, Style::Picture, u"picShape-20.jpg", false},
    {10, Kind::Picture, u"picShape", 18, "", {2950, 1080, 1500, 1500}, Style::Picture, u"picShape-18.jpg", false},
    {10, Kind::Picture, u"picShape", 19, "", {5735, 1080, 1500, 1500}, Style::Picture, u"picShape-19.jpg", false},
    {10, Kind::Option, u"opt10", 0, QT_TRANSLATE_NOOP("Page", "I have many Whorls on my hands"), {120, 2760, 2200, 550}, Style::Option, u"", true},
    {10, Kind::Option, u"opt10", 1, QT_TRANSLATE_NOOP("Page", "I have Tented Arches on the fingertips"), {2950, 2760, 2200, 550}, Style::Option, u"", false},
    {10, Kind::Option, u"opt10", 2, QT_TRANSLATE_NOOP("Page", "I have many Arches on the fingertips"), {5735, 2760, 2200, 550}, Style::Option, u"", false},
    {10, Kind::Option, u"opt10", 3, QT_TRANSLATE_NOOP("Page", "I have many Loops on my hands"), {8520, 2760, 2200, 550}, Style::Option, u"", false},
    {10, Kind::Button, u"cmdNext", 10, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {11, Kind::Text, u"lblLabel", 23, QT_TRANSLATE_NOOP("Page", "The Line of Saturn or Fate Line is the center upright line on the palm of the hand. It relates to all worldly affairs, to your success or failure, to the people who influence you and to the ultimate result of your career. It is prominently marked on conic and psychic hands, as they are firm believers in fate. "), {120, 360, 10750, 600}, Style::PageText, u"", false},
    {11, Kind::Text, u"lblLabel", 29, QT_TRANSLATE_NOOP("Page", "The Line of Saturn starts in the middle of the palm and continues towards the base of the middle finger."), {120, 1080, 8895, 255}, Style::PageText, u"", false},
    {11, Kind::Picture, u"picShape", 24, "", {120, 1440, 2055, 2535}, Style::Picture, u"picShape-24.jpg", false},
    {11, Kind::Picture, u"picShape", 25, "", {2280, 1440, 2055, 2535}, Style::Picture, u"picShape-25.jpg", false},
    {11, Kind::Picture, u"picShape", 26, "", {4440, 1440, 2055, 2535}, Style::Picture, u"picShape-26.jpg", false},
    {11, Kind::Picture, u"picShape", 27, "", {6600, 1440, 2055, 2535}, Style::Picture, u"picShape-27.jpg", false},
    {11, Kind::Picture, u"picShape", 28, "", {8760, 1440, 2055, 2535}, Style::Picture, u"picShape-28.jpg", false},
    {11, Kind::Option, u"opt11", 0, QT_TRANSLATE_NOOP("Page", "My Saturn Line rises from my line of Life"), {120, 3975, 2055, 550}, Style::Option, u"", true},
    {11, Kind::Option, u"opt11", 1, QT_TRANSLATE_NOOP("Page", "My Saturn Line is marked low down near the wrist and tied down by the Life Line"), {2280, 3975, 2055, 900}, Style::Option, u"", false},
    {11, Kind::Option, u"opt11", 2, QT_TRANSLATE_NOOP("Page", "My Saturn Line rises nearer to base of my thumb inside my Life Line"), {4440, 3975, 2055, 800}, Style::Option, u"", false},
    {11, Kind::Option, u"opt11", 3, QT_TRANSLATE_NOOP("Page", "My Saturn Line starts from the Mount of Luna or base of hand"), {6600, 3975, 2055, 800}, Style::Option, u"", false},
    {11, Kind::Option, u"opt11", 4, QT_TRANSLATE_NOOP("Page", "My Saturn Line is broken at the Head Line"), {8760, 3975, 2055, 550}, Style::Option, u"", false},
    {11, Kind::Picture, u"picShape", 29, "", {120, 5040, 2055, 2535}, Style::Picture, u"picShape-29.jpg", false},
    {11, Kind::Picture, u"picShape", 30, "", {2280, 5040, 2055, 2535}, Style::Picture, u"picShape-30.jpg", false},
    {11, Kind::Picture, u"picShape", 31, "", {4440, 5040, 2055, 2535}, Style::Picture, u"picShape-31.jpg", false},
    {11, Kind::Option, u"opt11", 5, QT_TRANSLATE_NOOP("Page", "My Saturn Line ends with a star"), {120, 7575, 2055, 550}, Style::Option, u"", false},
    {11, Kind::Option, u"opt11", 6, QT_TRANSLATE_NOOP("Page", "I have breaks and islands in my Saturn Line "), {2280, 7575, 2055, 550}, Style::Option, u"", false},
    {11, Kind::Option, u"opt11", 7, QT_TRANSLATE_NOOP("Page", "There are numerous other lines crossing my Saturn Line"), {4440, 7575, 2055, 550}, Style::Option, u"", false},
    {11, Kind::Button, u"cmdNext", 11, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {12, Kind::Text, u"lblLabel", 25, QT_TRANSLATE_NOOP("Page", "The line of Apollo is also called the Fame Line, the line of brilliancy or the line of success. It is heavily marked on conic, spatulate and philosophic hands."), {120, 360, 10750, 400}, Style::PageText, u"", false},
    {12, Kind::Text, u"lblLabel", 30, QT_TRANSLATE_NOOP("Page", "The Fame Line runs parallel to Line of Fate starting from the base of hand and runs towards ring finger. It increases success indicated by line of Fate and gives fame and distinction to life. The line may also indicate appreciation of art."), {120, 840, 10750, 400}, Style::PageText, u"", false},
    {12, Kind::Picture, u"picShape", 32, "", {120, 1440, 2055, 2535}, Style::Picture, u"picShape-32.jpg", false},
    {12, Kind::Picture, u"picShape", 33, "", {2280, 1440, 2055, 2535}, Style::Picture, u"picShape-33.jpg", false},
    {12, Kind::Picture, u"picShape", 34, "", {4440, 1440, 2055, 2535}, Style::Picture, u"picShape-34.jpg", false},
    {12, Kind::Picture, u"picShape", 35, "", {6600, 1440, 2055, 2535}, Style::Picture, u"picShape-35.jpg", false},
    {12, Kind::Picture, u"picShape", 36, "", {8760, 1440, 2055, 2535}, Style::Picture, u"picShape-36.jpg", false},
    {12, Kind::Option, u"opt12", 0, QT_TRANSLATE_NOOP("Page", "Both the lines of Sun and Saturn are strong on my hand"), {120, 3975, 2055, 550}, Style::Option, u"", true},
    {12, Kind::Option, u"opt12", 1, QT_TRANSLATE_NOOP("Page", "I have a broken Sun Line"), {2280, 3975, 2055, 550}, Style::Option, u"", false},
    {12, Kind::Option, u"opt12", 2, QT_TRANSLATE_NOOP("Page", "My Sun Line has multiple beginnings"), {4440, 3975, 2055, 550}, Style::Option, u"", false},
    {12, Kind::Option, u"opt12", 3, QT_TRANSLATE_NOOP("Page", "There is a fork at the end of the Sun Line"), {6600, 3975, 2055, 550}, Style::Option, u"", false},
    {12, Kind::Option, u"opt12", 4, QT_TRANSLATE_NOOP("Page", "My Sun Line ends in a star or a triangle under the ring finger"), {8760, 3975, 2055, 795}, Style::Option, u"", false},
    {12, Kind::Option, u"opt12", 5, QT_TRANSLATE_NOOP("Page", "I don't have a Sun Line"), {120, 5040, 2055, 550}, Style::Option, u"", false},
    {12, Kind::Button, u"cmdNext", 12, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {13, Kind::Text, u"lblLabel", 27, QT_TRANSLATE_NOOP("Page", "The Line of Mercury is also known as the Health Line indicates the growth of illness and the absence of line is an excellent sign."), {120, 360, 10750, 400}, Style::PageText, u"", false},
    {13, Kind::Text, u"lblLabel", 31, QT_TRANSLATE_NOOP("Page", "The Line of Mercury starts below the ring finger and travels towards Line of Life."), {120, 840, 10750, 200}, Style::PageText, u"", false},
    {13, Kind::Picture, u"picShape", 37, "", {120, 1440, 2055, 2535}, Style::Picture, u"picShape-37.jpg", false},
    {13, Kind::Picture, u"picShape", 38, "", {2280, 1440, 2055, 2535}, Style::Picture, u"picShape-38.jpg", false},
    {13, Kind::Picture, u"picShape", 39, "", {4440, 1440, 2055, 2535}, Style::Picture, u"picShape-39.jpg", false},
    {13, Kind::Picture, u"picShape", 40, "", {6600, 1440, 2055, 2535}, Style::Picture, u"picShape-40.jpg", false},
    {13, Kind::Picture, u"picShape", 41, "", {8760, 1440, 2055, 2535}, Style::Picture, u"picShape-41.jpg", false},
    {13, Kind::Option, u"opt13", 0, QT_TRANSLATE_NOOP("Page", "The Mercury Line is strong and without breaks"), {120, 3975, 2055, 520}, Style::Option, u"", true},
    {13, Kind::Option, u"opt13", 1, QT_TRANSLATE_NOOP("Page", "The Mercury Line is wavy"), {2280, 3975, 2055, 495}, Style::Option, u"", false},
    {13, Kind::Option, u"opt13", 2, QT_TRANSLATE_NOOP("Page", "The Mercury Line is poor and broken "), {4440, 3975, 2055, 495}, Style::Option, u"", false},
    {13, Kind::Option, u"opt13", 3, QT_TRANSLATE_NOOP("Page", "The Mercury Line is crossed with many lines"), {6600, 3975, 2055, 495}, Style::Option, u"", false},
    {13, Kind::Option, u"opt13", 4, QT_TRANSLATE_NOOP("Page", "There is a branch from the Mercury touching the Life Line"), {8760, 3975, 2055, 700}, Style::Option, u"", false},
    {13, Kind::Picture, u"picShape", 42, "", {120, 4800, 2055, 2535}, Style::Picture, u"picShape-42.jpg", false},
    {13, Kind::Option, u"opt13", 5, QT_TRANSLATE_NOOP("Page", "There is an island on the Mercury Line"), {120, 7335, 2055, 495}, Style::Option, u"", false},
    {13, Kind::Option, u"opt13", 6, QT_TRANSLATE_NOOP("Page", "The Mercury Line is missing"), {2280, 7335, 2055, 495}, Style::Option, u"", false},
    {13, Kind::Button, u"cmdNext", 13, QT_TRANSLATE_NOOP("Page", "&Next"), {9800, 7700, 1000, 400}, Style::Button, u"", false},
    {14, Kind::ReportBox, u"RTB", -1, "", {240, 360, 10455, 7335}, Style::ReportBox, u"", false},
    {14, Kind::Button, u"cmdBack", -1, QT_TRANSLATE_NOOP("Page", "Start &Again"), {4605, 7750, 1725, 400}, Style::Button, u"", false},
};
// clang-format on

} // namespace

std::span<const Element> catalogue()
{
    return kElements;
}

QUtf8StringView pageTitle(int page)
{
    if (page < 0 || page >= kPageCount)
        return {};
    return kTitles[static_cast<std::size_t>(page)];
}

namespace
{
QString translated(QUtf8StringView english)
{
    // An empty text is not offered to translators, and an empty source would fetch the
    // translation file's header.
    if (english.isEmpty())
        return {};
    return QCoreApplication::translate(kPageContext, english.data());
}
} // namespace

QString shownText(const Element &e)
{
    return translated(e.text);
}

QString shownTitle(int page)
{
    return translated(pageTitle(page));
}

QString controlName(const Element &e)
{
    if (e.index < 0)
        return e.array.toString();
    return e.array.toString() + u'(' + QString::number(e.index) + u')';
}

std::optional<OptionRef> findOption(QStringView name, std::span<const Element> rows)
{
    for (const Element &e : rows)
        if (e.kind == Kind::Option && controlName(e) == name)
            return OptionRef{e.page, e.index};
    return std::nullopt;
}

std::optional<int> findPage(QStringView options, std::span<const Element> rows)
{
    for (const Element &e : rows)
        if (e.kind == Kind::Option && e.array == options)
            return e.page;
    return std::nullopt;
}

int optionCount(int page)
{
    int n = 0;
    for (const Element &e : kElements) {
        if (e.page == page && e.kind == Kind::Option)
            ++n;
    }
    return n;
}

} // namespace content
