#include "content/illustrations.h"

#include "content/catalogue.h"

#include <QCoreApplication>
#include <array>

namespace content
{

namespace
{

struct OptionPicture {
    int page;
    int index;
    QStringView file;
};

// Pages 1, 2, 10 and 11 to 13 show a picture above each option; page 8's two small hands head
// a column of two options each and picture the mount, not the choice, so they are not listed.
constexpr OptionPicture kOptionPictures[] = {
    {1, 0, u"Picture1-0.jpg"},   {1, 1, u"Picture1-1.jpg"},   {2, 0, u"Picture1-2.jpg"},
    {2, 1, u"Picture1-3.jpg"},   {10, 0, u"picShape-20.jpg"}, {10, 1, u"picShape-18.jpg"},
    {10, 2, u"picShape-19.jpg"}, {10, 3, u"picShape-21.gif"}, {11, 0, u"picShape-24.jpg"},
    {11, 1, u"picShape-25.jpg"}, {11, 2, u"picShape-26.jpg"}, {11, 3, u"picShape-27.jpg"},
    {11, 4, u"picShape-28.jpg"}, {11, 5, u"picShape-29.jpg"}, {11, 6, u"picShape-30.jpg"},
    {11, 7, u"picShape-31.jpg"}, {12, 0, u"picShape-32.jpg"}, {12, 1, u"picShape-33.jpg"},
    {12, 2, u"picShape-34.jpg"}, {12, 3, u"picShape-35.jpg"}, {12, 4, u"picShape-36.jpg"},
    {13, 0, u"picShape-37.jpg"}, {13, 1, u"picShape-38.jpg"}, {13, 2, u"picShape-39.jpg"},
    {13, 3, u"picShape-40.jpg"}, {13, 4, u"picShape-41.jpg"}, {13, 5, u"picShape-42.jpg"},
};

/* TRANSLATOR Picture
   What a picture on the pages shows, as a screen reader names it: the symbols of the sun signs
   and planets beside the "Associated Sun Sign" lines, the diagram of the hand on the finger
   pages, and the two small hands of the Mars page. Use the same names as the pages do. */
struct NamedPicture {
    QStringView file;
    const char *name;
};
constexpr NamedPicture kNamedPictures[] = {
    {u"picShape-0.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Sagittarius")},
    {u"picShape-1.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Jupiter")},
    {u"picShape-43.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Leo")},
    {u"picShape-44.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of the Sun")},
    {u"picShape-5.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Cancer")},
    {u"picShape-4.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of the Moon")},
    {u"picShape-7.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Gemini")},
    {u"picShape-10.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Virgo")},
    {u"picShape-6.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Mercury")},
    {u"picShape-8.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Libra")},
    {u"picShape-9.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Taurus")},
    {u"picShape-12.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Aries")},
    {u"picShape-13.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Mars")},
    {u"picShape-16.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Capricorn")},
    {u"picShape-15.jpg", QT_TRANSLATE_NOOP("Picture", "Symbol of Saturn")},
    {u"picShape-14.jpg", QT_TRANSLATE_NOOP("Picture", "Hand with the upper mount of Mars marked")},
    {u"picShape-45.jpg", QT_TRANSLATE_NOOP("Picture", "Hand with the lower mount of Mars marked")},
    {u"hand-diagram.jpg",
     QT_TRANSLATE_NOOP("Picture", "The hand with the names of its fingers and mounts")},
};

constexpr QStringView kJupiter[] = {u"picShape-0.jpg", u"picShape-1.jpg"};
constexpr QStringView kSun[] = {u"picShape-43.jpg", u"picShape-44.jpg"};
constexpr QStringView kMoon[] = {u"picShape-5.jpg", u"picShape-4.jpg"};
constexpr QStringView kMercury[] = {u"picShape-7.jpg", u"picShape-10.jpg", u"picShape-6.jpg"};
constexpr QStringView kVenus[] = {u"picShape-8.jpg", u"picShape-9.jpg"};
constexpr QStringView kMars[] = {u"picShape-12.jpg", u"picShape-13.jpg"};
constexpr QStringView kSaturn[] = {u"picShape-16.jpg", u"picShape-15.jpg"};

} // namespace

QStringView optionPicture(int page, int index)
{
    for (const OptionPicture &p : kOptionPictures) {
        if (p.page == page && p.index == index)
            return p.file;
    }
    return {};
}

std::span<const QStringView> signPictures(int page)
{
    switch (page) {
    case 3:
        return kJupiter;
    case 4:
        return kSun;
    case 5:
        return kMoon;
    case 6:
        return kMercury;
    case 7:
        return kVenus;
    case 8:
        return kMars;
    case 9:
        return kSaturn;
    default:
        return {};
    }
}

QString pictureName(int page, QStringView file)
{
    for (const OptionPicture &p : kOptionPictures) {
        if (p.page != page || p.file != file)
            continue;
        for (const Element &e : catalogue()) {
            if (e.page == page && e.kind == Kind::Option && e.index == p.index)
                return shownText(e);
        }
    }
    for (const Element &e : catalogue()) {
        if (e.page != page || e.kind != Kind::Picture || e.picture != file)
            continue;
        for (const NamedPicture &n : kNamedPictures) {
            if (n.file == file)
                return QCoreApplication::translate("Picture", n.name);
        }
    }
    return {};
}

int optionIndex(int page, QAnyStringView caption)
{
    for (const Element &e : catalogue()) {
        if (e.page == page && e.kind == Kind::Option &&
            (QAnyStringView::equal(e.text, caption) ||
             QAnyStringView::equal(shownText(e), caption)))
            return e.index;
    }
    return -1;
}

} // namespace content
