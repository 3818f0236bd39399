<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <location filename="../shell/frmabout.cpp" line="+31"/>
        <source></source>
        <comment>The About box. &quot;Click to visit &quot; is followed by the maker&apos;s web address.</comment>
        <translation></translation>
    </message>
    <message>
        <location filename="../shell/aboutbox.cpp" line="+64"/>
        <source>Chirovel is an unique software that combines the knowledge of astrology and palmistry to add new conclusions about the lines on your palms. Know the astrological meanings of the shape of your hands, fingers and lines of your fingers instantly. All rights to this software belong to Starloom Softwares.</source>
        <translation>Chirovel ist eine einzigartige Software, die Astrologie und Handlesen verbindet und neue Schlüsse über die Linien Ihrer Hände zieht. Erfahren Sie sofort, was die Form Ihrer Hände und Finger und die Linien Ihrer Finger astrologisch bedeuten. Alle Rechte an dieser Software liegen bei Starloom Softwares.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click to visit </source>
        <translation>Besuchen Sie </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr Internetgeschäft, verdienen Sie online Geld. Holen Sie sich diese Software mit Ihrer Marke.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click here for more details</source>
        <translation>Hier klicken für Details</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <location filename="../content/interpretations.cpp" line="+12"/>
        <source></source>
        <comment>What each answer means, shown in the report after &quot;Chirovel Analysis:&quot;, and the four hand types (Air, Earth, Water, Fire: the elements by their usual names). A line break inside a text starts a new paragraph of the report: keep one wherever the English has one.</comment>
        <translation></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This indicates that you need to be shown a lot of respect.</source>
        <translation>Das zeigt, dass Sie viel Respekt von anderen brauchen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This indicates that you may have self-confidence problems.</source>
        <translation>Das zeigt, dass Sie mit mangelndem Selbstvertrauen zu kämpfen haben könnten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This indicates that you have an authoritative personality.</source>
        <translation>Das zeigt, dass Sie eine Persönlichkeit mit natürlicher Autorität sind.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have a creative and artistic nature. You may have self doubts.</source>
        <translation>Sie haben ein kreatives und künstlerisches Wesen. Vielleicht plagen Sie Selbstzweifel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have good acting and singing skills.</source>
        <translation>Sie haben Talent zum Schauspielen und Singen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have good confidence and at the same time wise and ambitious. You are very well-balanced person.</source>
        <translation>Sie haben gesundes Selbstvertrauen und sind zugleich weise und ehrgeizig. Sie sind ein sehr ausgeglichener Mensch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may not be very lucky in your relationships. You don&apos;t listen to other&apos;s advice. You may not have a good sense of humor.</source>
        <translation>In Ihren Beziehungen haben Sie vielleicht nicht viel Glück. Sie hören nicht auf den Rat anderer. Vielleicht fehlt es Ihnen etwas an Humor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have wonderful creative abilities and will rise in the fields of dance, music and acting.</source>
        <translation>Sie haben wunderbare kreative Fähigkeiten und werden es in Tanz, Musik und Schauspiel weit bringen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You love to travel. You have great creativity and imagination. You have good intuitive powers. At the same time be careful not to develop an escapist attitude.</source>
        <translation>Sie reisen gern. Sie haben große Kreativität und Fantasie und eine gute Intuition. Achten Sie zugleich darauf, sich nicht in Traumwelten zu flüchten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may not have great intuitive powers nor believe in psychism.</source>
        <translation>Ihre Intuition ist vielleicht nicht sehr ausgeprägt, und an Übersinnliches glauben Sie wohl kaum.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You may be smart and intelligent but may not be a good negotiator.</source>
        <translation>Sie sind vielleicht klug und intelligent, verhandeln aber womöglich nicht besonders geschickt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may fear rejection.</source>
        <translation>Vielleicht fürchten Sie Zurückweisung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may not trust people easily and have a stubborn nature.</source>
        <translation>Sie vertrauen anderen vielleicht nicht leicht und haben einen sturen Charakter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have great communication skills.</source>
        <translation>Sie können hervorragend kommunizieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very independent and self reliant.</source>
        <translation>Sie sind sehr unabhängig und selbstständig.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are well balanced in your physical needs of love and relationships.</source>
        <translation>In Ihren körperlichen Bedürfnissen nach Liebe und Beziehung sind Sie gut ausgeglichen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be a big show off and believe in crude public display of affection. You love the luxuries of life.</source>
        <translation>Sie sind vielleicht ein großer Angeber und zeigen Ihre Zuneigung gern plump in aller Öffentlichkeit. Sie lieben den Luxus des Lebens.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may not have any interest in life suffer from an inferiority complex. You may start off projects but never complete them. You lack interest in all the good things in life.</source>
        <translation>Vielleicht fehlt Ihnen das Interesse am Leben und Sie leiden unter Minderwertigkeitsgefühlen. Sie beginnen vielleicht Vorhaben, bringen sie aber nie zu Ende. Ihnen fehlt das Interesse an all den schönen Dingen des Lebens.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You are always scared and worried about the smallest of things.</source>
        <translation>Sie sind stets ängstlich und sorgen sich schon um die kleinsten Dinge.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be extra courageous and believe in taking a lot of unwanted risks.</source>
        <translation>Sie sind vielleicht übermäßig mutig und gehen gern viele unnötige Risiken ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may lack self-confidence and not be able to stand up for yourself.</source>
        <translation>Vielleicht fehlt es Ihnen an Selbstvertrauen und Sie können sich schlecht behaupten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love to get into arguments and fights and very aggressive.</source>
        <translation>Sie geraten gern in Streit und Auseinandersetzungen und sind sehr angriffslustig.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This shows that you are very responsible person with the ability to achieve a lot of material comforts in life. You can make a success out of anything. Knowledge also holds an important position in your life.</source>
        <translation>Das zeigt, dass Sie ein sehr verantwortungsbewusster Mensch sind, der im Leben viel materiellen Wohlstand erreichen kann. Sie können aus allem einen Erfolg machen. Auch Wissen hat in Ihrem Leben einen hohen Stellenwert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You may not be that serious about studies. You tend to tag along with others and have no great ambitions.</source>
        <translation>Schule und Studium nehmen Sie vielleicht nicht ganz so ernst. Sie schließen sich gern anderen an und haben keine großen Ambitionen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This is associated with the element Water. You are very accommodating and hate sticking to routines.</source>
        <translation>Das gehört zum Element Wasser. Sie sind sehr entgegenkommend und hassen es, an Routinen festzuhalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is associated with the element Air. You are a perfectionist and may be very impulsive by nature.</source>
        <translation>Das gehört zum Element Luft. Sie sind Perfektionist und von Natur aus vielleicht sehr impulsiv.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is associated with the element Earth. You are very practical but at the same time not receptive to changes.</source>
        <translation>Das gehört zum Element Erde. Sie sind sehr praktisch veranlagt, aber zugleich wenig offen für Veränderungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is associated with the element Fire. You are very authoritative and very rigid.</source>
        <translation>Das gehört zum Element Feuer. Sie treten sehr bestimmend auf und sind sehr unnachgiebig.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>If strong, success and riches will be won on personal merit.</source>
        <translation>Ist sie kräftig, erringen Sie Erfolg und Reichtum aus eigener Kraft.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The early portion of your life will be sacrificed to the wishes of parents or relatives.</source>
        <translation>Der frühe Teil Ihres Lebens wird den Wünschen der Eltern oder Verwandten geopfert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your relatives and close friends will support your career.</source>
        <translation>Ihre Verwandten und engen Freunde werden Ihre Laufbahn unterstützen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your fate and success will be dependent on the whims and fancies of other people. If you are a public figure, you are likely to have this type of line.</source>
        <translation>Ihr Schicksal und Ihr Erfolg hängen von den Launen und Einfällen anderer Menschen ab. Wer im öffentlichen Leben steht, hat oft diese Art von Linie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your career is likely to be obstructed by some stupidity or blunder of the head during midlife.</source>
        <translation>Ihre Laufbahn wird in der Lebensmitte wahrscheinlich durch eine Dummheit oder eine Fehlentscheidung behindert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If the line ends on Jupiter (base of index finger), you will have a great success covering your ambitions. If it ends on Saturn (base of middle finger), but not running onto finger, success will be achieved after long hard work. With line ending on sun (base of ring finger), you will have great success in the artistic field.</source>
        <translation>Endet die Linie auf dem Jupiterberg (am Ansatz des Zeigefingers), werden Sie großen Erfolg haben und Ihre Ziele erreichen. Endet sie auf dem Saturnberg (am Ansatz des Mittelfingers), ohne in den Finger hineinzulaufen, kommt der Erfolg nach langer, harter Arbeit. Endet die Linie auf dem Sonnenberg (am Ansatz des Ringfingers), werden Sie großen Erfolg im künstlerischen Bereich haben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will have misfortunes and losses in your career at that point. If the Fate Line becomes stronger after the break, you will overcome the loss and recover.</source>
        <translation>An diesem Punkt werden Sie in Ihrer Laufbahn Unglück und Verluste erleben. Wird die Schicksalslinie nach der Unterbrechung kräftiger, werden Sie den Verlust überwinden und sich erholen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Other people will obstruct your career.</source>
        <translation>Andere Menschen werden Ihre Laufbahn behindern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With a good Line of Head, you will acquire wealth and succeed in all things you attempt.</source>
        <translation>Mit einer guten Kopflinie werden Sie Wohlstand erwerben und in allem erfolgreich sein, was Sie anpacken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You will face ups and downs in your career.</source>
        <translation>In Ihrer Laufbahn werden Sie Höhen und Tiefen erleben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If your Sun line rises from Line of Life with an artistic hand, you will succeed in artistic pursuits.<byte value="xd"/>
If your Sun line rises from Line of Fate, you will achieve distinction in addition to success.<byte value="xd"/>
If your Sun line rises from the Mount of Luna (base of hand), your success and distinction will be influenced by the fancies and help of others.<byte value="xd"/>
If your Sun line rises from the middle of your hand, you will achieve success after difficulty.<byte value="xd"/>
If your Sun line rises from Line of Heart, you will have a great taste for artistic things and success may come in the last stages of life.<byte value="xd"/>
If your Sun line rises from Line of Head, your talents will result in success but late in life.</source>
        <translation>Entspringt Ihre Sonnenlinie bei einer künstlerischen Hand der Lebenslinie, werden Sie mit künstlerischen Vorhaben Erfolg haben.<byte value="xd"/>
Entspringt Ihre Sonnenlinie der Schicksalslinie, werden Sie neben Erfolg auch Ansehen gewinnen.<byte value="xd"/>
Entspringt Ihre Sonnenlinie dem Mondberg (am Handballen), werden Ihr Erfolg und Ihr Ansehen von den Launen und der Hilfe anderer abhängen.<byte value="xd"/>
Entspringt Ihre Sonnenlinie der Mitte der Hand, werden Sie nach Schwierigkeiten Erfolg haben.<byte value="xd"/>
Entspringt Ihre Sonnenlinie der Herzlinie, werden Sie viel Sinn für Kunst haben, und der Erfolg kommt vielleicht erst in späten Lebensjahren.<byte value="xd"/>
Entspringt Ihre Sonnenlinie der Kopflinie, werden Ihre Talente zu Erfolg führen, aber erst spät im Leben.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You may have success of dubious value.</source>
        <translation>Ihr Erfolg ist vielleicht von zweifelhaftem Wert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will achieve brilliant and lasting success in some creative field.</source>
        <translation>Sie werden auf einem kreativen Gebiet glänzenden und dauerhaften Erfolg haben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may find it very hard to gain recognition for your hard work.</source>
        <translation>Es fällt Ihnen vielleicht sehr schwer, Anerkennung für Ihre harte Arbeit zu finden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You will have success in life with good health.</source>
        <translation>Sie werden im Leben Erfolg haben und gesund bleiben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will have problems of lever.</source>
        <translation>Sie werden Probleme mit der Leber haben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your health will create problems in your business.</source>
        <translation>Ihre Gesundheit wird Ihnen im Beruf Probleme bereiten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will be prone to accidents.</source>
        <translation>Sie werden anfällig für Unfälle sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will have delicate or life threatening health in old age.</source>
        <translation>Im Alter wird Ihre Gesundheit anfällig oder sogar ernsthaft gefährdet sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will be hospitalized at that age. A square on the line is a sign of protection because of good medical treatment.</source>
        <translation>In diesem Alter müssen Sie ins Krankenhaus. Ein Quadrat auf der Linie ist ein Schutzzeichen, das für gute ärztliche Behandlung steht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You will have a robust life and not suffer from any serious ailments.</source>
        <translation>Sie werden sich robuster Gesundheit erfreuen und an keiner ernsten Krankheit leiden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Air Hand</source>
        <translation>Lufthand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the thinker. You are never in a hurry and make your decisions after a lot of thought. You are mentally alert and have a very objective way of looking at things. You are enthusiastic and have very good communication skills. At times people may find you to be aloof and biased. You may have very impractical views about certain issues.</source>
        <translation>Sie sind der Denker. Sie haben es nie eilig und treffen Ihre Entscheidungen nach reiflicher Überlegung. Sie sind geistig wach und betrachten die Dinge sehr sachlich. Sie sind begeisterungsfähig und können sehr gut kommunizieren. Manchmal wirken Sie auf andere distanziert und voreingenommen. Zu manchen Fragen haben Sie vielleicht sehr unpraktische Ansichten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Earth Hand</source>
        <translation>Erdhand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the doer. You have a very practical nature. You are the foundation of any project and people look up to you because of your stability. You are very hard working and give everything your best. Sometimes you may feel too burdened by issues. This may also make you rigid, stubborn, boring and with no feelings to others.</source>
        <translation>Sie sind der Macher. Sie sind sehr praktisch veranlagt. Sie sind das Fundament jedes Vorhabens, und die Menschen schauen wegen Ihrer Beständigkeit zu Ihnen auf. Sie arbeiten sehr hart und geben bei allem Ihr Bestes. Manchmal fühlen Sie sich von Problemen zu sehr belastet. Das kann Sie auch starr, stur, langweilig und gefühllos gegenüber anderen machen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Water hand</source>
        <translation>Wasserhand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the feeler. You are very sensitive and intuitive by nature. You are emotional and sympathetic to people&apos;s needs. You may also have creative interests. You may at times not be able to gauge the line between being oversensitive and normal. You may be very vulnerable, imaginative and be easily duped by fraudsters.</source>
        <translation>Sie sind der Gefühlsmensch. Sie sind von Natur aus sehr feinfühlig und intuitiv. Sie sind emotional und haben Verständnis für die Bedürfnisse anderer. Vielleicht haben Sie auch kreative Interessen. Manchmal fällt es Ihnen schwer, die Grenze zwischen Überempfindlichkeit und normaler Empfindsamkeit zu erkennen. Sie sind vielleicht sehr verletzlich und fantasievoll und lassen sich leicht von Betrügern täuschen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fire Hand</source>
        <translation>Feuerhand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the actor. You are full of life and the centre of attraction of any social gathering. You are vivacious and have this magnetic charm that attracts people to you. You are enthusiastic and confident about your ideas. You are a total extrovert and enjoy the company of friends. You are always on the go. But at times your temper may get the better of you. You may also tend to be arrogant and a big show off.</source>
        <translation>Sie sind der Akteur. Sie sind voller Leben und der Mittelpunkt jeder Gesellschaft. Sie sind lebhaft und haben diesen magnetischen Charme, der die Menschen anzieht. Sie sind begeisterungsfähig und von Ihren Ideen überzeugt. Sie sind durch und durch extrovertiert und genießen die Gesellschaft von Freunden. Sie sind ständig in Bewegung. Doch manchmal geht Ihr Temperament mit Ihnen durch. Sie neigen vielleicht auch zu Überheblichkeit und großer Angeberei.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <location filename="../wizard/comparison.cpp" line="+113"/>
        <source>Your hands differ here</source>
        <translation>Hier unterscheiden sich Ihre Hände</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left hand: born with</source>
        <extracomment>Heading of the left column of each section.</extracomment>
        <translation>Linke Hand: angeboren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right hand: made</source>
        <extracomment>Heading of the right column of each section.</extracomment>
        <translation>Rechte Hand: selbst geformt</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your hands are alike in all %1 features.</source>
        <extracomment>%1 is the number of features, 13.</extracomment>
        <translation>Ihre Hände gleichen sich in allen %1 Merkmalen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your hands differ in %1 of the %2 features: %3.</source>
        <extracomment>%1 of the %2 (13) features differ; %3 lists their headings, parted by &quot;, &quot;.</extracomment>
        <translation>Ihre Hände unterscheiden sich in %1 von %2 Merkmalen: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hand type of the left hand: </source>
        <extracomment>Followed by the hand type&apos;s name, such as &quot;Air Hand&quot;.</extracomment>
        <translation>Handtyp der linken Hand: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hand type of the right hand: </source>
        <extracomment>Followed by the hand type&apos;s name, such as &quot;Air Hand&quot;.</extracomment>
        <translation>Handtyp der rechten Hand: </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+50"/>
        <location filename="../wizard/comparisonwindow.cpp" line="+42"/>
        <source>Both Hands</source>
        <translation>Beide Hände</translation>
    </message>
    <message>
        <location line="-14"/>
        <location filename="../wizard/comparisonwindow.cpp" line="-6"/>
        <source>Chirovel - Both Hands</source>
        <translation>Chirovel - Beide Hände</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chirovel - Both Hands - %1</source>
        <translation>Chirovel - Beide Hände - %1</translation>
    </message>
    <message>
        <location filename="../wizard/comparisonwindow.cpp" line="+7"/>
        <source>Each section in two columns: Left hand: born with, then Right hand: made</source>
        <translation>Jeder Abschnitt in zwei Spalten: Linke Hand: angeboren, dann Rechte Hand: selbst geformt</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <location filename="../tools/drawpictures/drawings.cpp" line="+391"/>
        <source></source>
        <comment>The names drawn into the picture of the hand: the planets of the fingers and the thumb above them, the palm&apos;s lines in the margins. Keep them short: a line&apos;s name has about 80 pixels beside the hand, a planet&apos;s about the width of its finger.</comment>
        <translation></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Heart Line</source>
        <translation>Herzlinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head Line</source>
        <translation>Kopflinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury Line</source>
        <translation>Merkurlinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun Line</source>
        <translation>Sonnenlinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Life Line</source>
        <translation>Lebenslinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fate Line</source>
        <translation>Schicksalslinie</translation>
    </message>
</context>
<context>
    <name>ExitScreen</name>
    <message>
        <location filename="../shell/frmnagscreen2.cpp" line="+120"/>
        <source></source>
        <comment>The screen shown when the program ends: one of four invitations to visit the maker&apos;s forum, the &quot;Refer A Friend&quot; boxes and the maker&apos;s other programs. &quot;&amp;&quot; marks an access key; &quot;E&amp;xit&quot; and &quot;Refer A Friend &amp;Now&quot; are on the same screen and need different keys. Starloom Softwares is the maker&apos;s name and stays as it is.</comment>
        <translation></translation>
    </message>
    <message>
        <location filename="../shell/exitscreen.cpp" line="+133"/>
        <source>Programs like Chirovel can only be made and kept up with your support. The best support you can give is to visit the Starloom Softwares forum regularly and take part in its discussions.</source>
        <translation>Programme wie Chirovel gibt es nur mit Ihrer Unterstützung. Am meisten helfen Sie uns, wenn Sie regelmäßig das Forum von Starloom Softwares besuchen und mitdiskutieren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please visit the Starloom Softwares forum regularly and take part in its discussions and activities. Without your visits we cannot keep up programs like Chirovel.</source>
        <translation>Bitte besuchen Sie regelmäßig das Forum von Starloom Softwares und machen Sie bei Diskussionen und Aktionen mit. Ohne Ihre Besuche können wir Programme wie Chirovel nicht pflegen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Starloom Softwares forum is a free online discussion forum on palmistry, astrology, tarot and other esoteric subjects. Visiting it regularly helps us develop and maintain Chirovel.</source>
        <translation>Das Forum von Starloom Softwares ist ein kostenloses Online-Forum über Handlesen, Astrologie, Tarot und andere esoterische Themen. Ihre regelmäßigen Besuche helfen uns, Chirovel weiterzuentwickeln.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Our forum needs your help! Visit the Starloom Softwares forum regularly and take part, so that we can maintain Chirovel and develop more programs like it.</source>
        <translation>Unser Forum braucht Ihre Hilfe! Besuchen Sie regelmäßig das Forum von Starloom Softwares und machen Sie mit, damit wir Chirovel pflegen und weitere Programme entwickeln können.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click Here To Visit Our Forum Now!</source>
        <translation>Jetzt hier klicken und unser Forum besuchen!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt einem Freund &amp;empfehlen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares: Downloads</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enjoyed Chirovel? Then try our other programs too! Starloom Softwares makes astrology, psychic, tarot, numerology and occult software for everyone who wants to know more about themselves and the people around them.

Every one of our programs is simple to use, fun and informative. Download them from our web site and discover what the stars, the cards and the numbers have to say about you.</source>
        <translation>Hat Ihnen Chirovel gefallen? Dann probieren Sie auch unsere anderen Programme! Starloom Softwares macht Software zu Astrologie, Hellsehen, Tarot, Numerologie und Okkultismus für alle, die mehr über sich selbst und die Menschen um sich herum erfahren möchten.

Jedes unserer Programme ist einfach zu bedienen, unterhaltsam und aufschlussreich. Laden Sie sie von unserer Website herunter und entdecken Sie, was die Sterne, die Karten und die Zahlen über Sie zu sagen haben.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares besuchen</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <location filename="../shell/mdi.cpp" line="+90"/>
        <source></source>
        <comment>The main window&apos;s banner link and its bottom band: the Exit button (&quot;&amp;&quot; marks its access key) and the co-branding link, where &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;.</comment>
        <translation></translation>
    </message>
    <message>
        <location filename="../shell/framewindow.cpp" line="+140"/>
        <source>Join thousands of palm and astrology lovers on the Starloom Softwares forum: click here to visit it now</source>
        <translation>Treffen Sie Tausende Freunde des Handlesens und der Astrologie im Forum von Starloom Softwares: Klicken Sie hier</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Co-Branding für Ihre Seite.  Mehr Treue und Besucher für Ihre Website. Setzen Sie hier Namen &amp;&amp;  Link Ihrer Website ein. Siehe „Hilfe“.    Hier klicken für mehr zum Co-Branding.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../wizard/comparisonwindow.cpp" line="-26"/>
        <source>&amp;Save Comparison As…</source>
        <translation>Vergleich &amp;speichern unter…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print Comparison…</source>
        <translation>Vergleich &amp;drucken…</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../wizard/wizardwindow.cpp" line="+125"/>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location filename="../wizard/wizardwindow.cpp" line="-8"/>
        <source>&amp;Save Reading As…</source>
        <translation>Deutung &amp;speichern unter…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print Reading…</source>
        <translation>Deutung &amp;drucken…</translation>
    </message>
    <message>
        <location filename="../shell/windowmenus.cpp" line="+35"/>
        <source></source>
        <comment>The menu bars of the frame and the wizard window (File, Help, Donate) and the context menus of the report and the comparison. &quot;&amp;&quot; marks the access key: keys must stay unique within each menu (File: Save Reading As, Print Reading, Exit; Help: Online Help, Visit Us Online, Check for Software Update, About Software) and on the bar (File, Help, Donate). &quot;E&amp;xit&quot; and &quot;&amp;Exit&quot;, &quot;&amp;Check for Software Update&quot; and &quot;Check for Software &amp;Update&quot; are the wizard&apos;s and the frame&apos;s own captions of the same commands.</comment>
        <translation></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Visit Us Online</source>
        <translation>Uns online &amp;besuchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;About Software</source>
        <translation>&amp;Info zur Software</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check for Software Update</source>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Software &amp;Update</source>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../content/catalogue.cpp" line="+14"/>
        <source>Hand Shapes</source>
        <translation>Handformen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger Shapes</source>
        <translation>Fingerformen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of  Jupiter</source>
        <translation>Jupiterfinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Sun (Apollo)</source>
        <translation>Sonnenfinger (Apollo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Moon</source>
        <translation>Mondberg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Mercury</source>
        <translation>Merkurfinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Venus</source>
        <translation>Venusberg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Mars</source>
        <translation>Marsberge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Saturn</source>
        <translation>Saturnfinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skin Ridges</source>
        <translation>Hautleisten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line of Saturn</source>
        <translation>Saturnlinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line of Apollo (Sun)</source>
        <translation>Apollolinie (Sonnenlinie)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line of Mercury</source>
        <translation>Merkurlinie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source></source>
        <comment>The fifteen pages of the reading: their titles, texts, options and buttons, and the same titles and texts as headings of the report. The first number of each row in catalogue.cpp is the page. &quot;&amp;&quot; marks the access key of the letter after it: keys must stay unique on one page (options and buttons of that page), so pick a letter of the translation that no other caption of the page uses. Blanks inside and at the end of the English texts need not be kept.</comment>
        <translation></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chirovel is an unique software that combines the knowledge of astrology and palmistry to add new conclusions about the lines on your palms. Know the astrological meanings of the shape of your hands, fingers and lines of your fingers instantly with Chirovel.</source>
        <translation>Chirovel ist eine einzigartige Software, die das Wissen der Astrologie und der Handlesekunst verbindet und so neue Erkenntnisse über die Linien Ihrer Hände gewinnt. Erfahren Sie mit Chirovel sofort, was die Form Ihrer Hände, Ihrer Finger und die Linien Ihrer Finger astrologisch bedeuten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The left hand is the hand we are born with; the right hand is the hand we make. So it is suggested that you read your Right Hand FIRST and then the Left Hand.</source>
        <translation>Die linke Hand ist die Hand, mit der wir geboren werden; die rechte ist die Hand, die wir selbst formen. Wir empfehlen daher, ZUERST Ihre rechte Hand zu lesen und danach die linke.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare your hand with the images displayed. Choose all the features that stand true for your hand.</source>
        <translation>Vergleichen Sie Ihre Hand mit den Bildern und wählen Sie alle Merkmale, die auf Ihre Hand zutreffen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../wizard/wizardwindow.cpp" line="+117"/>
        <source>Enter Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get My Chirovel Reading</source>
        <translation>&amp;Zu meiner Chirovel-Deutung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Right Hand</source>
        <translation>&amp;Rechte Hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Left Hand</source>
        <translation>&amp;Linke Hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The shape of hand and fingers relate to the hereditary influence of character and disposition. Certain types of hands are suited for one work more than any other.</source>
        <translation>Die Form von Hand und Fingern spiegelt den ererbten Einfluss auf Charakter und Veranlagung wider. Manche Handtypen eignen sich für bestimmte Arbeiten besser als für andere.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I have a Square Hand</source>
        <translation>Quadratische Hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have an Oblong Hand</source>
        <translation>Längliche Hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location line="+10"/>
        <location line="+12"/>
        <location line="+8"/>
        <location line="+13"/>
        <location line="+9"/>
        <location line="+12"/>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+19"/>
        <location line="+14"/>
        <location line="+16"/>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>The finger shapes give a deep understanding with respect to your talents and qualities.</source>
        <translation>Die Fingerformen geben tiefen Einblick in Ihre Talente und Eigenschaften.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I have Long Fingers</source>
        <translation>Lange Finger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have Short Fingers</source>
        <translation>Kurze Finger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pointer finger and the mount below it are ruled by Jupiter which stands for power, leadership and inspiration.</source>
        <translation>Der Zeigefinger und der Berg darunter werden von Jupiter regiert, der für Macht, Führung und Inspiration steht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Sagittarius</source>
        <translation>Sternzeichen: Schütze</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <location line="+42"/>
        <source>Associated Element: Fire</source>
        <translation>Element: Feuer</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>I have a short pointer finger</source>
        <translation>Mein Zeigefinger ist kurz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a large pointer finger</source>
        <translation>Mein Zeigefinger ist lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a high set pointer finger</source>
        <translation>Mein Zeigefinger ist hoch angesetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ring finger and the mount below it are ruled by the Sun (Apollo) which stands for motivation, identity and self- reliance and also creativity.</source>
        <translation>Der Ringfinger und der Berg darunter werden von der Sonne (Apollo) regiert, die für Antrieb, Identität, Eigenständigkeit und auch Kreativität steht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Leo</source>
        <translation>Sternzeichen: Löwe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My ring finger is longer than the index finger</source>
        <translation>Mein Ringfinger ist länger als der Zeigefinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My ring finger is nearly as long as the middle finger</source>
        <translation>Der Ringfinger ist fast so lang wie der Mittelfinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My ring finger and index finger are nearly of the same size</source>
        <translation>Ring- und Zeigefinger sind fast gleich lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have short Apollo finger</source>
        <translation>Mein Apollofinger ist kurz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a star on the Mount of Apollo</source>
        <translation>Ich habe einen Stern auf dem Apolloberg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mount on the lower outer side of the hand is ruled by the Moon which stands for emotions, feelings travel and family.</source>
        <translation>Der Berg an der unteren Außenseite der Hand wird vom Mond regiert, der für Emotionen, Gefühle, Reisen und Familie steht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Cancer</source>
        <translation>Sternzeichen: Krebs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Element: Water</source>
        <translation>Element: Wasser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Mount of Moon is not that pronounced</source>
        <translation>Mein Mondberg ist wenig ausgeprägt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a well developed Mount of Moon</source>
        <translation>Mein Mondberg ist gut entwickelt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The little finger and the mount below it are ruled by Mercury and stand for interaction, partnerships and strategies.</source>
        <translation>Der kleine Finger und der Berg darunter werden von Merkur regiert und stehen für Austausch, Partnerschaften und Strategien.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Associated Sun Sign: Gemini, Virgo</source>
        <translation>Sternzeichen: Zwillinge, Jungfrau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Element:  Air, Earth</source>
        <translation>Element: Luft, Erde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I have a long little finger</source>
        <translation>Mein kleiner Finger ist lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a low set little finger</source>
        <translation>Mein kleiner Finger ist tief angesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My little finger is bent</source>
        <translation>Mein kleiner Finger ist gebogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tip of my little finger reaches the last joint of my ring finger</source>
        <translation>Die Spitze meines kleinen Fingers reicht bis zum obersten Gelenk meines Ringfingers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My little finger is bent away from the ring finger</source>
        <translation>Mein kleiner Finger biegt sich vom Ringfinger weg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mount at the base of the thumb is ruled by Venus and stands for love and the physical energy of our life.</source>
        <translation>Der Berg am Daumenansatz wird von Venus regiert und steht für die Liebe und die körperliche Energie unseres Lebens.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Associated Sun Sign: Libra, Taurus</source>
        <translation>Sternzeichen: Waage, Stier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Associated Element: Venus, Earth</source>
        <translation>Element: Venus, Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a normal Mount of Venus</source>
        <translation>Mein Venusberg ist normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a large Mount of Venus</source>
        <translation>Mein Venusberg ist groß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Mount of Venus is underdeveloped</source>
        <translation>Mein Venusberg ist unterentwickelt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mount below the Mount of Mercury (the upper mount of Mars) and the mount above the Mount of Venus (the lower mount of Mars) are ruled by Mars that stands for willpower and defiance.</source>
        <translation>Der Berg unter dem Merkurberg (der obere Marsberg) und der Berg über dem Venusberg (der untere Marsberg) werden von Mars regiert, der für Willenskraft und Widerstandsgeist steht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Aries</source>
        <translation>Sternzeichen: Widder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>My upper mount of Mars is underdeveloped</source>
        <translation>Mein oberer Marsberg ist unterentwickelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My lower mount of Mars is underdeveloped</source>
        <translation>Mein unterer Marsberg ist unterentwickelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My upper mount of Mars is overdeveloped</source>
        <translation>Mein oberer Marsberg ist überentwickelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My lower mount of Mars is overdeveloped</source>
        <translation>Mein unterer Marsberg ist überentwickelt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The middle finger and the mount below it are ruled by Saturn that stands for integrity, traditional values and responsibility.</source>
        <translation>Der Mittelfinger und der Berg darunter werden von Saturn regiert, der für Integrität, traditionelle Werte und Verantwortung steht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Capricorn</source>
        <translation>Sternzeichen: Steinbock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Element: Earth</source>
        <translation>Element: Erde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I have a long middle finger</source>
        <translation>Mein Mittelfinger ist lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My middle finger is short</source>
        <translation>Mein Mittelfinger ist kurz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This shows the basic nature of a person.</source>
        <translation>Die Hautleisten zeigen das Grundwesen eines Menschen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I have many Whorls on my hands</source>
        <translation>Viele Wirbel an den Händen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have Tented Arches on the fingertips</source>
        <translation>Tannenbögen an den Fingerkuppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have many Arches on the fingertips</source>
        <translation>Viele Bögen an den Fingerkuppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have many Loops on my hands</source>
        <translation>Viele Schleifen an den Händen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Line of Saturn or Fate Line is the center upright line on the palm of the hand. It relates to all worldly affairs, to your success or failure, to the people who influence you and to the ultimate result of your career. It is prominently marked on conic and psychic hands, as they are firm believers in fate. </source>
        <translation>Die Saturnlinie oder Schicksalslinie ist die mittlere, senkrechte Linie der Handfläche. Sie betrifft alle weltlichen Belange, Ihren Erfolg oder Misserfolg, die Menschen, die Sie beeinflussen, und das endgültige Ergebnis Ihrer Laufbahn. Auf konischen und psychischen Händen ist sie deutlich ausgeprägt, denn ihre Träger glauben fest an das Schicksal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Line of Saturn starts in the middle of the palm and continues towards the base of the middle finger.</source>
        <translation>Die Saturnlinie beginnt in der Mitte der Handfläche und verläuft zum Ansatz des Mittelfingers.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>My Saturn Line rises from my line of Life</source>
        <translation>Beginn an der Lebenslinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line is marked low down near the wrist and tied down by the Life Line</source>
        <translation>Beginn tief am Handgelenk, an die Lebenslinie gebunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line rises nearer to base of my thumb inside my Life Line</source>
        <translation>Beginn nahe am Daumenansatz, innerhalb der Lebenslinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line starts from the Mount of Luna or base of hand</source>
        <translation>Beginn am Mondberg oder am Handballen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line is broken at the Head Line</source>
        <translation>Bruch an der Kopflinie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Saturn Line ends with a star</source>
        <translation>Stern am Ende der Linie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have breaks and islands in my Saturn Line </source>
        <translation>Brüche und Inseln in meiner Saturnlinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are numerous other lines crossing my Saturn Line</source>
        <translation>Viele Linien kreuzen meine Saturnlinie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The line of Apollo is also called the Fame Line, the line of brilliancy or the line of success. It is heavily marked on conic, spatulate and philosophic hands.</source>
        <translation>Die Apollolinie heißt auch Ruhmeslinie, Linie des Glanzes oder Erfolgslinie. Auf konischen, spatelförmigen und philosophischen Händen ist sie stark ausgeprägt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Fame Line runs parallel to Line of Fate starting from the base of hand and runs towards ring finger. It increases success indicated by line of Fate and gives fame and distinction to life. The line may also indicate appreciation of art.</source>
        <translation>Die Ruhmeslinie verläuft parallel zur Schicksalslinie vom Handballen zum Ringfinger. Sie verstärkt den Erfolg, den die Schicksalslinie anzeigt, und schenkt dem Leben Ruhm und Ansehen. Sie kann auch auf Kunstsinn hinweisen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Both the lines of Sun and Saturn are strong on my hand</source>
        <translation>Kräftige Sonnen- und Saturnlinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a broken Sun Line</source>
        <translation>Meine Sonnenlinie ist unterbrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Sun Line has multiple beginnings</source>
        <translation>Meine Sonnenlinie hat mehrere Ansätze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is a fork at the end of the Sun Line</source>
        <translation>Meine Sonnenlinie endet in einer Gabel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Sun Line ends in a star or a triangle under the ring finger</source>
        <translation>Meine Sonnenlinie endet in einem Stern oder Dreieck unter dem Ringfinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I don&apos;t have a Sun Line</source>
        <translation>Ich habe keine Sonnenlinie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Line of Mercury is also known as the Health Line indicates the growth of illness and the absence of line is an excellent sign.</source>
        <translation>Die Merkurlinie, auch Gesundheitslinie genannt, zeigt das Entstehen von Krankheiten an; fehlt sie, ist das ein ausgezeichnetes Zeichen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Line of Mercury starts below the ring finger and travels towards Line of Life.</source>
        <translation>Die Merkurlinie beginnt unter dem Ringfinger und verläuft zur Lebenslinie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Mercury Line is strong and without breaks</source>
        <translation>Die Merkurlinie ist kräftig, ohne Brüche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is wavy</source>
        <translation>Die Merkurlinie ist wellig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is poor and broken </source>
        <translation>Die Merkurlinie ist schwach, mit Lücken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is crossed with many lines</source>
        <translation>Viele Linien kreuzen die Merkurlinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is a branch from the Mercury touching the Life Line</source>
        <translation>Ein Ast der Merkurlinie berührt die Lebenslinie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is an island on the Mercury Line</source>
        <translation>Auf der Merkurlinie liegt eine Insel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is missing</source>
        <translation>Die Merkurlinie fehlt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start &amp;Again</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <location filename="../wizard/wizardwindow.cpp" line="+162"/>
        <source>Compare &amp;Both Hands</source>
        <extracomment>On the report page, beside &quot;Start &amp;Again&quot;: its access key must differ from it.</extracomment>
        <translation>Beide Hände &amp;vergleichen</translation>
    </message>
</context>
<context>
    <name>PalmMeasure</name>
    <message>
        <location filename="../reading/palmmeasure.cpp" line="+197"/>
        <source>palm length %1 × palm width</source>
        <translation>Handflächenlänge %1 × Handflächenbreite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>middle finger %1 × palm length</source>
        <translation>Mittelfinger %1 × Handflächenlänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>index finger %1 × ring finger</source>
        <translation>Zeigefinger %1 × Ringfinger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ring finger %1 × index finger</source>
        <translation>Ringfinger %1 × Zeigefinger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ring finger %1 × middle finger</source>
        <translation>Ringfinger %1 × Mittelfinger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>index finger&apos;s base %1 × palm length above the ring finger&apos;s</source>
        <translation>Grund des Zeigefingers %1 × Handflächenlänge über dem des Ringfingers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>index finger&apos;s base %1 × palm length below the ring finger&apos;s</source>
        <translation>Grund des Zeigefingers %1 × Handflächenlänge unter dem des Ringfingers</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>little finger&apos;s base %1 × palm length below the ring finger&apos;s</source>
        <translation>Grund des kleinen Fingers %1 × Handflächenlänge unter dem des Ringfingers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>little finger&apos;s base %1 × palm length above the ring finger&apos;s</source>
        <translation>Grund des kleinen Fingers %1 × Handflächenlänge über dem des Ringfingers</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>little finger&apos;s tip %1 × palm length past the ring finger&apos;s top joint</source>
        <translation>Spitze des kleinen Fingers %1 × Handflächenlänge über das oberste Gelenk des Ringfingers hinaus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>little finger&apos;s tip %1 × palm length short of the ring finger&apos;s top joint</source>
        <translation>Spitze des kleinen Fingers %1 × Handflächenlänge unterhalb des obersten Gelenks des Ringfingers</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Proposed from your photo: %1</source>
        <translation>Aus Ihrem Foto vorgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>From your photo: %1, too close to %2 for a photo to decide. Compare your hand with the pictures.</source>
        <extracomment>%1: what was measured, &quot;palm length 1.31 × palm width&quot;; %2: the cut, &quot;1.32&quot;.</extracomment>
        <translation>Aus Ihrem Foto: %1, zu nahe an %2, als dass ein Foto entscheiden könnte. Vergleichen Sie Ihre Hand mit den Bildern.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From your photo: %1. No answer on this page says that: choose the one nearest your hand.</source>
        <extracomment>%1: what was measured, &quot;little finger&apos;s tip 0.05 × palm length short of …&quot;.</extracomment>
        <translation>Aus Ihrem Foto: %1. Keine Antwort auf dieser Seite sagt das: Wählen Sie die, die Ihrer Hand am nächsten kommt.</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>Point %1 (%2) looks wrong: no hand has it there. Move it, and the photo will measure your hand again.</source>
        <extracomment>%1: the point&apos;s number, 1 to 12; %2: its name, &quot;Tip of the ring finger&quot;.</extracomment>
        <translation>Punkt %1 (%2) scheint falsch: So liegt er an keiner Hand. Verschieben Sie ihn, dann misst das Foto Ihre Hand neu.</translation>
    </message>
</context>
<context>
    <name>PalmPanel</name>
    <message>
        <location filename="../wizard/palmpanel.cpp" line="+213"/>
        <location line="+206"/>
        <source>Clear &amp;Points</source>
        <translation>&amp;Punkte löschen</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Mark point %1 of %2: %3. Click it on the photo, or move the cross with the arrow keys and press Enter.</source>
        <translation>Markieren Sie Punkt %1 von %2: %3. Klicken Sie ihn im Foto an, oder bewegen Sie das Kreuz mit den Pfeiltasten und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All %1 points are marked. Drag a point to move it.</source>
        <translation>Alle %1 Punkte sind markiert. Ziehen Sie einen Punkt, um ihn zu verschieben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your palm</source>
        <translation>Ihre Handfläche</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Open Palm Photo</source>
        <translation>Foto der Handfläche öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photos (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>In der Zwischenablage ist kein Bild zum Einfügen.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Your Palm</source>
        <translation>Ihre Handfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open Palm Photo…</source>
        <translation>&amp;Foto der Handfläche öffnen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;aste Palm Photo</source>
        <translation>Foto der Handfläche &amp;einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a photo of your palm (%1), or drop or paste one here (%2), to measure your hand.</source>
        <translation>Öffnen Sie ein Foto Ihrer Handfläche (%1) oder legen Sie eines hier ab bzw. fügen Sie es ein (%2), um Ihre Hand zu vermessen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open Palm Photo…</source>
        <translation>Foto der Handfläche öffnen…</translation>
    </message>
    <message>
        <location line="-290"/>
        <location line="+86"/>
        <location line="+206"/>
        <source>&amp;Undo</source>
        <translation>Rück&amp;gängig</translation>
    </message>
    <message>
        <location line="-289"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>PalmPhoto</name>
    <message>
        <location filename="../reading/palmphoto.cpp" line="+123"/>
        <source>%1 is empty: it holds no picture.</source>
        <translation>%1 ist leer: Die Datei enthält kein Bild.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a HEIC/HEIF photo, which Chirovel cannot read: save it as JPEG and open that.</source>
        <translation>%1 ist ein HEIC/HEIF-Foto, das Chirovel nicht lesen kann: Speichern Sie es als JPEG und öffnen Sie dieses.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a picture Chirovel can read. Open a JPEG or PNG photo.</source>
        <translation>%1 ist kein Bild, das Chirovel lesen kann. Öffnen Sie ein JPEG- oder PNG-Foto.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is too large: Chirovel cannot read a picture of %2 × %3 pixels.</source>
        <translation>%1 ist zu groß: Chirovel kann kein Bild mit %2 × %3 Pixeln lesen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is damaged: Chirovel could not read the whole picture.</source>
        <translation>%1 ist beschädigt: Chirovel konnte nicht das ganze Bild lesen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Chirovel cannot open %1: %2</source>
        <translation>Chirovel kann %1 nicht öffnen: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The pasted picture</source>
        <translation>Das eingefügte Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture could not be read.</source>
        <translation>Das eingefügte Bild konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PalmPoint</name>
    <message>
        <location filename="../reading/palmpoints.cpp" line="+15"/>
        <source>Tip of the index finger</source>
        <translation>Spitze des Zeigefingers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip of the middle finger</source>
        <translation>Spitze des Mittelfingers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip of the ring finger</source>
        <translation>Spitze des Ringfingers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip of the little finger</source>
        <translation>Spitze des kleinen Fingers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the index finger&apos;s base crease</source>
        <translation>Mitte der Grundfalte des Zeigefingers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the middle finger&apos;s base crease</source>
        <translation>Mitte der Grundfalte des Mittelfingers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the ring finger&apos;s base crease</source>
        <translation>Mitte der Grundfalte des Ringfingers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the little finger&apos;s base crease</source>
        <translation>Mitte der Grundfalte des kleinen Fingers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ring finger&apos;s top joint</source>
        <translation>Das oberste Gelenk des Ringfingers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the wrist crease</source>
        <translation>Mitte der Handgelenksfalte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edge of the palm below the index finger</source>
        <translation>Rand der Handfläche unter dem Zeigefinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edge of the palm below the little finger</source>
        <translation>Rand der Handfläche unter dem kleinen Finger</translation>
    </message>
</context>
<context>
    <name>PalmView</name>
    <message>
        <location filename="../wizard/palmview.cpp" line="+134"/>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fit Photo</source>
        <translation>Foto ein&amp;passen</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../content/illustrations.cpp" line="+34"/>
        <source></source>
        <comment>What a picture on the pages shows, as a screen reader names it: the symbols of the sun signs and planets beside the &quot;Associated Sun Sign&quot; lines, the diagram of the hand on the finger pages, and the two small hands of the Mars page. Use the same names as the pages do.</comment>
        <translation></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Symbol of Sagittarius</source>
        <translation>Symbol des Schützen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Jupiter</source>
        <translation>Symbol des Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Leo</source>
        <translation>Symbol des Löwen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of the Sun</source>
        <translation>Symbol der Sonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Cancer</source>
        <translation>Symbol des Krebses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of the Moon</source>
        <translation>Symbol des Mondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Gemini</source>
        <translation>Symbol der Zwillinge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Virgo</source>
        <translation>Symbol der Jungfrau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Mercury</source>
        <translation>Symbol des Merkur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Libra</source>
        <translation>Symbol der Waage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Taurus</source>
        <translation>Symbol des Stiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Aries</source>
        <translation>Symbol des Widders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Mars</source>
        <translation>Symbol des Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Capricorn</source>
        <translation>Symbol des Steinbocks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Saturn</source>
        <translation>Symbol des Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hand with the upper mount of Mars marked</source>
        <translation>Hand mit markiertem oberem Marsberg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hand with the lower mount of Mars marked</source>
        <translation>Hand mit markiertem unterem Marsberg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The hand with the names of its fingers and mounts</source>
        <translation>Die Hand mit den Namen ihrer Finger und Berge</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../services/qtdesktop.cpp" line="+295"/>
        <source></source>
        <comment>The window that shows the pages of the reading, or of the comparison of both hands, before they are printed.</comment>
        <translation></translation>
    </message>
    <message>
        <location line="+85"/>
        <source>&amp;Print…</source>
        <extracomment>Closes the preview and opens the print dialog.</extracomment>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../shell/language.cpp" line="+18"/>
        <source></source>
        <comment>The buttons of the program&apos;s message boxes, under the names Qt gives them. Qt&apos;s own translation names them where it has one (Spanish, German); these are used where Qt has none (Hindi). &quot;&amp;&quot; marks the access key.</comment>
        <translation></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <location filename="../shell/exitscreen.cpp" line="+72"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten</translation>
    </message>
    <message>
        <location filename="../shell/referral.cpp" line="+58"/>
        <source>Your Referral Is Too Long For Your Web Browser. Please Make &quot;%1&quot; At Least %2 Characters Shorter</source>
        <extracomment>%1 names a box by its placeholder, such as &quot;Your Message&quot;; %2 is a number.</extracomment>
        <translation>Ihre Empfehlung ist zu lang für Ihren Webbrowser. Bitte kürzen Sie „%1“ um mindestens %2 Zeichen</translation>
    </message>
    <message>
        <location filename="../shell/modtellafriend.cpp" line="+77"/>
        <source></source>
        <comment>The exit screen&apos;s &quot;Refer A Friend&quot; boxes, whose placeholders say what each asks for, and the messages about a referral. What the user types is sent exactly as typed.</comment>
        <translation></translation>
    </message>
    <message>
        <location filename="../shell/referral.cpp" line="+18"/>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse Ihres Freundes</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Web Browser Could Not Be Started. Your Referral Was Not Sent</source>
        <translation>Ihr Webbrowser konnte nicht gestartet werden. Ihre Empfehlung wurde nicht gesendet</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <location filename="../shell/updatereminder.cpp" line="+84"/>
        <source></source>
        <comment>The question asked at start-up when the program last asked more than fourteen days ago. A line break parts its two lines.</comment>
        <translation></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Für diese Software gibt es möglicherweise ein Update.<byte value="xd"/>Möchten Sie nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../reading/sectionwriter.cpp" line="+34"/>
        <source>You Chose: </source>
        <translation>Ihre Wahl: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Chirovel Analysis: </source>
        <translation>Chirovel-Analyse: </translation>
    </message>
    <message>
        <location filename="../reading/report.cpp" line="+60"/>
        <location filename="../wizard/comparison.cpp" line="-36"/>
        <location line="+45"/>
        <location filename="../wizard/keptreading.cpp" line="+180"/>
        <source>Name </source>
        <extracomment>Followed by the name typed on the first page; keep a blank at the end.</extracomment>
        <translation>Name </translation>
    </message>
    <message>
        <location line="-2"/>
        <location filename="../wizard/comparison.cpp" line="-3"/>
        <location filename="../wizard/keptreading.cpp" line="-10"/>
        <location line="+7"/>
        <location filename="../wizard/wizardwindow.cpp" line="-155"/>
        <source>Chirovel Analysis</source>
        <translation>Chirovel-Analyse</translation>
    </message>
    <message>
        <location filename="../reading/sectionwriter.cpp" line="-18"/>
        <source>Significance: </source>
        <translation>Bedeutung: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Location: </source>
        <translation>Lage: </translation>
    </message>
    <message>
        <location filename="../reading/reading.cpp" line="+14"/>
        <source>Right hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <location filename="../wizard/keptreading.cpp" line="-5"/>
        <source>Chirovel Analysis - %1</source>
        <translation>Chirovel-Analyse - %1</translation>
    </message>
    <message>
        <location filename="../wizard/keepcommands.cpp" line="+308"/>
        <location filename="../wizard/keptreading.cpp" line="-36"/>
        <source>Measured from your photo:</source>
        <extracomment>Above the ratios measured on the photo of the palm, in a kept reading.</extracomment>
        <translation>Aus Ihrem Foto gemessen:</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <location line="-69"/>
        <source>The comparison could not be printed to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path (or the printer&apos;s name), %2 the system&apos;s reason.</extracomment>
        <translation>Der Vergleich konnte nicht gedruckt werden:
%1

%2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Chirovel both hands - %1</source>
        <extracomment>The file name offered for a saved comparison of both hands, without its &quot;.pdf&quot;: %1 is the name typed.</extracomment>
        <translation>Chirovel beide Hände - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chirovel both hands</source>
        <extracomment>The file name offered for a saved comparison when no name was typed, without &quot;.pdf&quot;.</extracomment>
        <translation>Chirovel beide Hände</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep the photo of your palm, with its marked points and what they measure, in it?</source>
        <extracomment>Asked before a reading (or the comparison) is saved or printed, when the user has opened a photo of the palm.</extracomment>
        <translation>Das Foto Ihrer Handfläche mit den markierten Punkten und ihren Maßen darin aufnehmen?</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Save Comparison As</source>
        <translation>Vergleich speichern unter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The comparison could not be saved as
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the system&apos;s reason.</extracomment>
        <translation>Der Vergleich konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
    <message>
        <location filename="../wizard/savereading.cpp" line="+25"/>
        <source></source>
        <comment>Saving and printing the reading and the comparison of both hands: the file dialog&apos;s caption and its file types, and the messages about saving. In a file type, translate the words and keep the patterns in brackets, such as &quot;(*.pdf)&quot;, as they are.</comment>
        <translation></translation>
    </message>
    <message>
        <location filename="../services/qtdesktop.cpp" line="+31"/>
        <location filename="../wizard/keepcommands.cpp" line="-325"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../wizard/keepcommands.cpp" line="+1"/>
        <source>OpenDocument Text (*.odt)</source>
        <translation>OpenDocument-Text (*.odt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web page (*.html *.htm)</source>
        <translation>Webseite (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>Chirovel reading - %1</source>
        <extracomment>The file name offered for a saved reading, without its &quot;.pdf&quot;: %1 is the name typed.</extracomment>
        <translation>Chirovel-Deutung - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chirovel reading</source>
        <extracomment>The file name offered for a saved reading when no name was typed, without &quot;.pdf&quot;.</extracomment>
        <translation>Chirovel-Deutung</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The reading could not be printed to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path (or the printer&apos;s name), %2 the system&apos;s reason.</extracomment>
        <translation>Die Deutung konnte nicht gedruckt werden:
%1

%2</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Save Reading As</source>
        <translation>Deutung speichern unter</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The reading could not be saved as
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Deutung konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
    <message>
        <location filename="../services/qtdesktop.cpp" line="+4"/>
        <source>No printer is set up: print to a PDF file</source>
        <extracomment>The save dialog&apos;s caption when Print finds no printer to print on.</extracomment>
        <translation>Kein Drucker eingerichtet: in eine PDF-Datei drucken</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The printer reported an error.</source>
        <extracomment>Why a printout failed when the printer says no more.</extracomment>
        <translation>Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../session/session.cpp" line="+239"/>
        <source>Open photo</source>
        <translation>Foto öffnen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Place point %1 (%2)</source>
        <extracomment>An undo step: point 1 to 12 and its name, &quot;Tip of the index finger&quot;.</extracomment>
        <translation>Punkt %1 setzen (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move point %1 (%2)</source>
        <extracomment>An undo step: point 1 to 12 and its name, &quot;Tip of the index finger&quot;.</extracomment>
        <translation>Punkt %1 verschieben (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear points</source>
        <translation>Punkte löschen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../shell/startup.cpp" line="+22"/>
        <source>Application is already running</source>
        <extracomment>Shown when the program is started a second time.</extracomment>
        <translation>Die Anwendung läuft bereits</translation>
    </message>
</context>
</TS>
