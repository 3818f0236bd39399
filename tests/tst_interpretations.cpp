#include "content/interpretations.h"

#include <QSet>
#include <QTest>
#include <limits>

using namespace Qt::Literals::StringLiterals;

// The interpretation table read against the texts the program must show, character for
// character.
class TestInterpretations : public QObject
{
    Q_OBJECT
private slots:
    void optionAnalysis_data();
    void optionAnalysis();
    void onlyAnsweredOptionsHaveAText_data();
    void onlyAnsweredOptionsHaveAText();
    void optionsOfOnePageDiffer();
    void handType_data();
    void handType();
};

void TestInterpretations::optionAnalysis_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("I have a high set pointer finger")
        << 3 << 0 << u"This indicates that you need to be shown a lot of respect."_s;
    QTest::newRow("I have a short pointer finger")
        << 3 << 1 << u"This indicates that you may have self-confidence problems."_s;
    QTest::newRow("I have a large pointer finger")
        << 3 << 2 << u"This indicates that you have an authoritative personality."_s;
    QTest::newRow("My ring finger is longer than the index finger")
        << 4 << 0 << u"You have a creative and artistic nature. You may have self doubts."_s;
    QTest::newRow("My ring finger is nearly as long as the middle finger")
        << 4 << 1 << u"You have good acting and singing skills."_s;
    QTest::newRow("My ring finger and index finger are nearly of the same size")
        << 4 << 2
        << u"You have good confidence and at the same time wise and ambitious. You are very well-balanced person."_s;
    QTest::newRow("I have short Apollo finger")
        << 4 << 3
        << u"You may not be very lucky in your relationships. You don't listen to other's advice. You may not have a good sense of humor."_s;
    QTest::newRow("I have a star on the Mount of Apollo")
        << 4 << 4
        << u"You have wonderful creative abilities and will rise in the fields of dance, music and acting."_s;
    QTest::newRow("I have a well developed Mount of Moon")
        << 5 << 0
        << u"You love to travel. You have great creativity and imagination. You have good intuitive powers. At the same time be careful not to develop an escapist attitude."_s;
    QTest::newRow("My Mount of Moon is not that pronounced")
        << 5 << 1 << u"You may not have great intuitive powers nor believe in psychism."_s;
    QTest::newRow("I have a long little finger")
        << 6 << 0 << u"You may be smart and intelligent but may not be a good negotiator."_s;
    QTest::newRow("I have a low set little finger") << 6 << 1 << u"You may fear rejection."_s;
    QTest::newRow("My little finger is bent")
        << 6 << 2 << u"You may not trust people easily and have a stubborn nature."_s;
    QTest::newRow("The tip of my little finger reaches the last joint of my ring finger")
        << 6 << 3 << u"You have great communication skills."_s;
    QTest::newRow("My little finger is bent away from the ring finger")
        << 6 << 4 << u"You are very independent and self reliant."_s;
    QTest::newRow("I have a normal Mount of Venus")
        << 7 << 0 << u"You are well balanced in your physical needs of love and relationships."_s;
    QTest::newRow("I have a large Mount of Venus")
        << 7 << 1
        << u"You may be a big show off and believe in crude public display of affection. You love the luxuries of life."_s;
    QTest::newRow("My Mount of Venus is underdeveloped")
        << 7 << 2
        << u"You may not have any interest in life suffer from an inferiority complex. You may start off projects but never complete them. You lack interest in all the good things in life."_s;
    QTest::newRow("My upper mount of Mars is underdeveloped")
        << 8 << 0 << u"You are always scared and worried about the smallest of things."_s;
    QTest::newRow("My upper mount of Mars is overdeveloped")
        << 8 << 1
        << u"You may be extra courageous and believe in taking a lot of unwanted risks."_s;
    QTest::newRow("My lower mount of Mars is underdeveloped")
        << 8 << 2 << u"You may lack self-confidence and not be able to stand up for yourself."_s;
    QTest::newRow("My lower mount of Mars is overdeveloped")
        << 8 << 3 << u"You love to get into arguments and fights and very aggressive."_s;
    QTest::newRow("I have a long middle finger")
        << 9 << 0
        << u"This shows that you are very responsible person with the ability to achieve a lot of material comforts in life. You can make a success out of anything. Knowledge also holds an important position in your life."_s;
    QTest::newRow("My middle finger is short")
        << 9 << 1
        << u"You may not be that serious about studies. You tend to tag along with others and have no great ambitions."_s;
    QTest::newRow("I have many Whorls on my hands")
        << 10 << 0
        << u"This is associated with the element Water. You are very accommodating and hate sticking to routines."_s;
    QTest::newRow("I have Tented Arches on the fingertips")
        << 10 << 1
        << u"This is associated with the element Air. You are a perfectionist and may be very impulsive by nature."_s;
    QTest::newRow("I have many Arches on the fingertips")
        << 10 << 2
        << u"This is associated with the element Earth. You are very practical but at the same time not receptive to changes."_s;
    QTest::newRow("I have many Loops on my hands")
        << 10 << 3
        << u"This is associated with the element Fire. You are very authoritative and very rigid."_s;
    QTest::newRow("My Saturn Line rises from my line of Life")
        << 11 << 0 << u"If strong, success and riches will be won on personal merit."_s;
    QTest::newRow("My Saturn Line is marked low down near the wrist and tied down by the Life Line")
        << 11 << 1
        << u"The early portion of your life will be sacrificed to the wishes of parents or relatives."_s;
    QTest::newRow("My Saturn Line rises nearer to base of my thumb inside my Life Line")
        << 11 << 2 << u"Your relatives and close friends will support your career."_s;
    QTest::newRow("My Saturn Line starts from the Mount of Luna or base of hand")
        << 11 << 3
        << u"Your fate and success will be dependent on the whims and fancies of other people. If you are a public figure, you are likely to have this type of line."_s;
    QTest::newRow("My Saturn Line is broken at the Head Line")
        << 11 << 4
        << u"Your career is likely to be obstructed by some stupidity or blunder of the head during midlife."_s;
    QTest::newRow("My Saturn Line ends with a star")
        << 11 << 5
        << u"If the line ends on Jupiter (base of index finger), you will have a great success covering your ambitions. If it ends on Saturn (base of middle finger), but not running onto finger, success will be achieved after long hard work. With line ending on sun (base of ring finger), you will have great success in the artistic field."_s;
    QTest::newRow("I have breaks and islands in my Saturn Line ")
        << 11 << 6
        << u"You will have misfortunes and losses in your career at that point. If the Fate Line becomes stronger after the break, you will overcome the loss and recover."_s;
    QTest::newRow("There are numerous other lines crossing my Saturn Line")
        << 11 << 7 << u"Other people will obstruct your career."_s;
    QTest::newRow("Both the lines of Sun and Saturn are strong on my hand")
        << 12 << 0
        << u"With a good Line of Head, you will acquire wealth and succeed in all things you attempt."_s;
    QTest::newRow("I have a broken Sun Line")
        << 12 << 1 << u"You will face ups and downs in your career."_s;
    QTest::newRow("My Sun Line has multiple beginnings")
        << 12 << 2
        << u"If your Sun line rises from Line of Life with an artistic hand, you will succeed in "
           u"artistic pursuits.\r\n"
           u"If your Sun line rises from Line of Fate, you will achieve distinction in addition to "
           u"success.\r\n"
           u"If your Sun line rises from the Mount of Luna (base of hand), your success and "
           u"distinction will be influenced by the fancies and help of others.\r\n"
           u"If your Sun line rises from the middle of your hand, you will achieve success after "
           u"difficulty.\r\n"
           u"If your Sun line rises from Line of Heart, you will have a great taste for artistic "
           u"things and success may come in the last stages of life.\r\n"
           u"If your Sun line rises from Line of Head, your talents will result in success but late in life."_s;
    QTest::newRow("There is a fork at the end of the Sun Line")
        << 12 << 3 << u"You may have success of dubious value."_s;
    QTest::newRow("My Sun Line ends in a star or a triangle under the ring finger")
        << 12 << 4 << u"You will achieve brilliant and lasting success in some creative field."_s;
    QTest::newRow("I don't have a Sun Line")
        << 12 << 5 << u"You may find it very hard to gain recognition for your hard work."_s;
    QTest::newRow("The Mercury Line is strong and without breaks")
        << 13 << 0 << u"You will have success in life with good health."_s;
    QTest::newRow("The Mercury Line is wavy") << 13 << 1 << u"You will have problems of lever."_s;
    QTest::newRow("The Mercury Line is poor and broken ")
        << 13 << 2 << u"Your health will create problems in your business."_s;
    QTest::newRow("The Mercury Line is crossed with many lines")
        << 13 << 3 << u"You will be prone to accidents."_s;
    QTest::newRow("There is a branch from the Mercury touching the Life Line")
        << 13 << 4 << u"You will have delicate or life threatening health in old age."_s;
    QTest::newRow("There is an island on the Mercury Line")
        << 13 << 5
        << u"You will be hospitalized at that age. A square on the line is a sign of protection because of good medical treatment."_s;
    QTest::newRow("The Mercury Line is missing")
        << 13 << 6 << u"You will have a robust life and not suffer from any serious ailments."_s;
}

void TestInterpretations::optionAnalysis()
{
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(content::optionAnalysis(page, index), text);
}

void TestInterpretations::onlyAnsweredOptionsHaveAText_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    // Pages 1 and 2 answer together through the hand type; the name and report pages ask
    // nothing; an Index past a page's last option has no text.
    QTest::newRow("hand shape") << 1 << 0;
    QTest::newRow("finger shape") << 2 << 1;
    QTest::newRow("name page") << 0 << 0;
    QTest::newRow("report page") << 14 << 0;
    QTest::newRow("negative page") << -3 << 0;
    QTest::newRow("negative index") << 3 << -1;
    QTest::newRow("past page 3") << 3 << 3;
    QTest::newRow("past page 5") << 5 << 2;
    QTest::newRow("past page 11") << 11 << 8;
    QTest::newRow("past page 12") << 12 << 6;
    QTest::newRow("past page 13") << 13 << 7;
    QTest::newRow("huge index") << 13 << std::numeric_limits<int>::max();
    QTest::newRow("huge page") << std::numeric_limits<int>::min() << 0;
}

void TestInterpretations::onlyAnsweredOptionsHaveAText()
{
    QFETCH(int, page);
    QFETCH(int, index);
    QVERIFY(content::optionAnalysis(page, index).isEmpty());
}

void TestInterpretations::optionsOfOnePageDiffer()
{
    const int optionCount[] = {3, 5, 2, 5, 3, 4, 2, 4, 8, 6, 7};
    for (int page = 3; page <= 13; ++page) {
        QSet<QString> seen;
        for (int index = 0; index < optionCount[page - 3]; ++index) {
            const QString text = content::optionAnalysis(page, index);
            QVERIFY2(!text.isEmpty() && !seen.contains(text),
                     qPrintable(u"page %1, Index %2"_s.arg(page).arg(index)));
            seen.insert(text);
            // Only one text runs over several lines: page 12, Index 2 with six of them.
            QCOMPARE(text.count(u"\r\n"_s), page == 12 && index == 2 ? 5 : 0);
            QVERIFY(!text.endsWith(u'\n'));
        }
    }
}

void TestInterpretations::handType_data()
{
    QTest::addColumn<bool>("squareHand");
    QTest::addColumn<bool>("longFingers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("Air Hand")
        << true << true << u"Air Hand"_s
        << u"You are the thinker. You are never in a hurry and make your decisions after a lot of thought. You are mentally alert and have a very objective way of looking at things. You are enthusiastic and have very good communication skills. At times people may find you to be aloof and biased. You may have very impractical views about certain issues."_s;
    QTest::newRow("Earth Hand")
        << true << false << u"Earth Hand"_s
        << u"You are the doer. You have a very practical nature. You are the foundation of any project and people look up to you because of your stability. You are very hard working and give everything your best. Sometimes you may feel too burdened by issues. This may also make you rigid, stubborn, boring and with no feelings to others."_s;
    QTest::newRow("Water hand")
        << false << true << u"Water hand"_s
        << u"You are the feeler. You are very sensitive and intuitive by nature. You are emotional and sympathetic to people's needs. You may also have creative interests. You may at times not be able to gauge the line between being oversensitive and normal. You may be very vulnerable, imaginative and be easily duped by fraudsters."_s;
    QTest::newRow("Fire Hand")
        << false << false << u"Fire Hand"_s
        << u"You are the actor. You are full of life and the centre of attraction of any social gathering. You are vivacious and have this magnetic charm that attracts people to you. You are enthusiastic and confident about your ideas. You are a total extrovert and enjoy the company of friends. You are always on the go. But at times your temper may get the better of you. You may also tend to be arrogant and a big show off."_s;
}

void TestInterpretations::handType()
{
    QFETCH(bool, squareHand);
    QFETCH(bool, longFingers);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // Name and description joined by exactly one CR LF, none after.
    QCOMPARE(content::handTypeAnalysis(squareHand, longFingers), name + u"\r\n"_s + description);
}

QTEST_APPLESS_MAIN(TestInterpretations)
#include "tst_interpretations.moc"
