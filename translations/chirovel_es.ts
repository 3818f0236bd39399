<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Chirovel es un programa único que une la astrología y la quiromancia para sacar nuevas conclusiones sobre las líneas de tus palmas. Descubre al instante el significado astrológico de la forma de tus manos, de tus dedos y de sus líneas. Todos los derechos de este programa pertenecen a Starloom Softwares.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click to visit </source>
        <translation>Visita </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Negocio desde casa: crea tu negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu web.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click here for more details</source>
        <translation>Haz clic para más detalles</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Esto indica que necesitas que te muestren mucho respeto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This indicates that you may have self-confidence problems.</source>
        <translation>Esto indica que puedes tener problemas de confianza en ti mismo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This indicates that you have an authoritative personality.</source>
        <translation>Esto indica que tienes una personalidad con autoridad natural.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have a creative and artistic nature. You may have self doubts.</source>
        <translation>Tienes una naturaleza creativa y artística. Puede que dudes de ti mismo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have good acting and singing skills.</source>
        <translation>Tienes buenas dotes para la actuación y el canto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have good confidence and at the same time wise and ambitious. You are very well-balanced person.</source>
        <translation>Tienes mucha confianza en ti mismo y a la vez eres sabio y ambicioso. Eres una persona muy equilibrada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may not be very lucky in your relationships. You don&apos;t listen to other&apos;s advice. You may not have a good sense of humor.</source>
        <translation>Puede que no tengas mucha suerte en tus relaciones. No escuchas los consejos de los demás. Puede que no tengas mucho sentido del humor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have wonderful creative abilities and will rise in the fields of dance, music and acting.</source>
        <translation>Tienes una creatividad maravillosa y destacarás en el baile, la música y la interpretación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You love to travel. You have great creativity and imagination. You have good intuitive powers. At the same time be careful not to develop an escapist attitude.</source>
        <translation>Te encanta viajar. Tienes una gran creatividad e imaginación. Tienes buenas dotes intuitivas. Al mismo tiempo, ten cuidado de no caer en una actitud escapista.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may not have great intuitive powers nor believe in psychism.</source>
        <translation>Puede que no tengas grandes dotes intuitivas ni creas en lo paranormal.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You may be smart and intelligent but may not be a good negotiator.</source>
        <translation>Puede que seas listo e inteligente, pero quizá no seas un buen negociador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may fear rejection.</source>
        <translation>Puede que temas el rechazo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may not trust people easily and have a stubborn nature.</source>
        <translation>Puede que no confíes fácilmente en la gente y que seas de carácter terco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have great communication skills.</source>
        <translation>Tienes una gran capacidad de comunicación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very independent and self reliant.</source>
        <translation>Eres muy independiente y autosuficiente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are well balanced in your physical needs of love and relationships.</source>
        <translation>Tus necesidades físicas de amor y de pareja están bien equilibradas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be a big show off and believe in crude public display of affection. You love the luxuries of life.</source>
        <translation>Puede que seas muy presumido y te guste mostrar tu cariño en público sin ningún pudor. Te encantan los lujos de la vida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may not have any interest in life suffer from an inferiority complex. You may start off projects but never complete them. You lack interest in all the good things in life.</source>
        <translation>Puede que no sientas interés por la vida y sufras un complejo de inferioridad. Puede que empieces proyectos pero nunca los termines. Te falta interés por todo lo bueno de la vida.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You are always scared and worried about the smallest of things.</source>
        <translation>Siempre estás asustado y preocupado por la menor cosa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be extra courageous and believe in taking a lot of unwanted risks.</source>
        <translation>Puede que seas valiente en exceso y te guste correr muchos riesgos innecesarios.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may lack self-confidence and not be able to stand up for yourself.</source>
        <translation>Puede que te falte confianza en ti mismo y no sepas defenderte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love to get into arguments and fights and very aggressive.</source>
        <translation>Te encanta meterte en discusiones y peleas, y eres muy agresivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This shows that you are very responsible person with the ability to achieve a lot of material comforts in life. You can make a success out of anything. Knowledge also holds an important position in your life.</source>
        <translation>Esto muestra que eres una persona muy responsable, capaz de lograr muchas comodidades materiales en la vida. Puedes triunfar en cualquier cosa. El saber también ocupa un lugar importante en tu vida.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You may not be that serious about studies. You tend to tag along with others and have no great ambitions.</source>
        <translation>Puede que no te tomes muy en serio los estudios. Tiendes a dejarte llevar por los demás y no tienes grandes ambiciones.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This is associated with the element Water. You are very accommodating and hate sticking to routines.</source>
        <translation>Se asocia con el elemento Agua. Eres muy complaciente y odias atarte a la rutina.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is associated with the element Air. You are a perfectionist and may be very impulsive by nature.</source>
        <translation>Se asocia con el elemento Aire. Eres perfeccionista y puedes ser muy impulsivo por naturaleza.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is associated with the element Earth. You are very practical but at the same time not receptive to changes.</source>
        <translation>Se asocia con el elemento Tierra. Eres muy práctico, pero a la vez poco abierto a los cambios.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is associated with the element Fire. You are very authoritative and very rigid.</source>
        <translation>Se asocia con el elemento Fuego. Tienes mucho don de mando y eres muy rígido.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>If strong, success and riches will be won on personal merit.</source>
        <translation>Si es fuerte, lograrás el éxito y la riqueza por tus propios méritos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The early portion of your life will be sacrificed to the wishes of parents or relatives.</source>
        <translation>La primera parte de tu vida se sacrificará a los deseos de tus padres o familiares.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your relatives and close friends will support your career.</source>
        <translation>Tus familiares y tus amigos íntimos apoyarán tu carrera.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your fate and success will be dependent on the whims and fancies of other people. If you are a public figure, you are likely to have this type of line.</source>
        <translation>Tu destino y tu éxito dependerán de los caprichos y antojos de otras personas. Si eres una figura pública, es probable que tengas este tipo de línea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your career is likely to be obstructed by some stupidity or blunder of the head during midlife.</source>
        <translation>Es probable que, a mitad de la vida, alguna torpeza o error de juicio obstaculice tu carrera.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If the line ends on Jupiter (base of index finger), you will have a great success covering your ambitions. If it ends on Saturn (base of middle finger), but not running onto finger, success will be achieved after long hard work. With line ending on sun (base of ring finger), you will have great success in the artistic field.</source>
        <translation>Si la línea acaba en Júpiter (base del dedo índice), tendrás un gran éxito que colmará tus ambiciones. Si acaba en Saturno (base del dedo medio), sin subir al dedo, el éxito llegará tras un trabajo largo y duro. Si acaba en el Sol (base del dedo anular), tendrás un gran éxito en el campo artístico.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will have misfortunes and losses in your career at that point. If the Fate Line becomes stronger after the break, you will overcome the loss and recover.</source>
        <translation>En ese punto tendrás desgracias y pérdidas en tu carrera. Si la línea del destino se hace más fuerte tras el corte, superarás la pérdida y te recuperarás.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Other people will obstruct your career.</source>
        <translation>Otras personas obstaculizarán tu carrera.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With a good Line of Head, you will acquire wealth and succeed in all things you attempt.</source>
        <translation>Con una buena línea de la cabeza, conseguirás riqueza y triunfarás en todo lo que emprendas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You will face ups and downs in your career.</source>
        <translation>Tendrás altibajos en tu carrera.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If your Sun line rises from Line of Life with an artistic hand, you will succeed in artistic pursuits.<byte value="xd"/>
If your Sun line rises from Line of Fate, you will achieve distinction in addition to success.<byte value="xd"/>
If your Sun line rises from the Mount of Luna (base of hand), your success and distinction will be influenced by the fancies and help of others.<byte value="xd"/>
If your Sun line rises from the middle of your hand, you will achieve success after difficulty.<byte value="xd"/>
If your Sun line rises from Line of Heart, you will have a great taste for artistic things and success may come in the last stages of life.<byte value="xd"/>
If your Sun line rises from Line of Head, your talents will result in success but late in life.</source>
        <translation>Si tu línea del Sol nace en la línea de la vida y tienes una mano artística, triunfarás en actividades artísticas.<byte value="xd"/>
Si tu línea del Sol nace en la línea del destino, lograrás distinción además de éxito.<byte value="xd"/>
Si tu línea del Sol nace en el monte de la Luna (base de la mano), tu éxito y tu distinción dependerán de los caprichos y la ayuda de los demás.<byte value="xd"/>
Si tu línea del Sol nace en el centro de la mano, alcanzarás el éxito tras superar dificultades.<byte value="xd"/>
Si tu línea del Sol nace en la línea del corazón, tendrás un gran gusto por lo artístico y el éxito puede llegar en las últimas etapas de la vida.<byte value="xd"/>
Si tu línea del Sol nace en la línea de la cabeza, tus talentos te darán el éxito, pero tarde en la vida.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You may have success of dubious value.</source>
        <translation>Puede que tengas un éxito de dudoso valor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will achieve brilliant and lasting success in some creative field.</source>
        <translation>Lograrás un éxito brillante y duradero en algún campo creativo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may find it very hard to gain recognition for your hard work.</source>
        <translation>Puede que te cueste mucho obtener reconocimiento por tu esfuerzo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You will have success in life with good health.</source>
        <translation>Tendrás éxito en la vida y buena salud.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will have problems of lever.</source>
        <translation>Tendrás problemas de hígado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your health will create problems in your business.</source>
        <translation>Tu salud te causará problemas en los negocios.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will be prone to accidents.</source>
        <translation>Serás propenso a los accidentes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will have delicate or life threatening health in old age.</source>
        <translation>En la vejez tu salud será delicada, e incluso tu vida podría correr peligro.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will be hospitalized at that age. A square on the line is a sign of protection because of good medical treatment.</source>
        <translation>Serás hospitalizado a esa edad. Un cuadrado sobre la línea es señal de protección gracias a un buen tratamiento médico.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You will have a robust life and not suffer from any serious ailments.</source>
        <translation>Gozarás de una salud robusta y no sufrirás ninguna dolencia grave.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Air Hand</source>
        <translation>Mano de Aire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the thinker. You are never in a hurry and make your decisions after a lot of thought. You are mentally alert and have a very objective way of looking at things. You are enthusiastic and have very good communication skills. At times people may find you to be aloof and biased. You may have very impractical views about certain issues.</source>
        <translation>Eres el pensador. Nunca tienes prisa y tomas tus decisiones después de pensarlo mucho. Tienes una mente despierta y una forma muy objetiva de ver las cosas. Eres entusiasta y te comunicas muy bien. A veces la gente puede verte distante y parcial. Puede que tengas opiniones muy poco prácticas sobre ciertos temas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Earth Hand</source>
        <translation>Mano de Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the doer. You have a very practical nature. You are the foundation of any project and people look up to you because of your stability. You are very hard working and give everything your best. Sometimes you may feel too burdened by issues. This may also make you rigid, stubborn, boring and with no feelings to others.</source>
        <translation>Eres la persona de acción. Tienes una naturaleza muy práctica. Eres el pilar de cualquier proyecto y la gente te admira por tu estabilidad. Eres muy trabajador y das lo mejor de ti en todo. A veces los problemas pueden agobiarte demasiado. Esto también puede volverte rígido, terco, aburrido e insensible con los demás.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Water hand</source>
        <translation>Mano de Agua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the feeler. You are very sensitive and intuitive by nature. You are emotional and sympathetic to people&apos;s needs. You may also have creative interests. You may at times not be able to gauge the line between being oversensitive and normal. You may be very vulnerable, imaginative and be easily duped by fraudsters.</source>
        <translation>Eres el sentimental. Eres muy sensible e intuitivo por naturaleza. Eres emotivo y comprensivo con las necesidades de los demás. También puede que tengas intereses creativos. A veces quizá no sepas ver la línea entre ser hipersensible y ser normal. Puedes ser muy vulnerable e imaginativo, y dejarte engañar fácilmente por los estafadores.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fire Hand</source>
        <translation>Mano de Fuego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the actor. You are full of life and the centre of attraction of any social gathering. You are vivacious and have this magnetic charm that attracts people to you. You are enthusiastic and confident about your ideas. You are a total extrovert and enjoy the company of friends. You are always on the go. But at times your temper may get the better of you. You may also tend to be arrogant and a big show off.</source>
        <translation>Eres el actor. Estás lleno de vida y eres el centro de atención de cualquier reunión. Eres vivaz y tienes un encanto magnético que atrae a la gente. Eres entusiasta y confías en tus ideas. Eres totalmente extrovertido y disfrutas de la compañía de los amigos. Nunca paras. Pero a veces tu genio puede dominarte. También puedes tender a ser arrogante y muy presumido.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <location filename="../wizard/comparison.cpp" line="+113"/>
        <source>Your hands differ here</source>
        <translation>Tus manos difieren aquí</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left hand: born with</source>
        <extracomment>Heading of the left column of each section.</extracomment>
        <translation>Mano izquierda: con la que naciste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right hand: made</source>
        <extracomment>Heading of the right column of each section.</extracomment>
        <translation>Mano derecha: la que te has forjado</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your hands are alike in all %1 features.</source>
        <extracomment>%1 is the number of features, 13.</extracomment>
        <translation>Tus manos coinciden en los %1 rasgos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your hands differ in %1 of the %2 features: %3.</source>
        <extracomment>%1 of the %2 (13) features differ; %3 lists their headings, parted by &quot;, &quot;.</extracomment>
        <translation>Tus manos difieren en %1 de los %2 rasgos: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hand type of the left hand: </source>
        <extracomment>Followed by the hand type&apos;s name, such as &quot;Air Hand&quot;.</extracomment>
        <translation>Tipo de la mano izquierda: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hand type of the right hand: </source>
        <extracomment>Followed by the hand type&apos;s name, such as &quot;Air Hand&quot;.</extracomment>
        <translation>Tipo de la mano derecha: </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+50"/>
        <location filename="../wizard/comparisonwindow.cpp" line="+42"/>
        <source>Both Hands</source>
        <translation>Ambas manos</translation>
    </message>
    <message>
        <location line="-14"/>
        <location filename="../wizard/comparisonwindow.cpp" line="-6"/>
        <source>Chirovel - Both Hands</source>
        <translation>Chirovel - Ambas manos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chirovel - Both Hands - %1</source>
        <translation>Chirovel - Ambas manos - %1</translation>
    </message>
    <message>
        <location filename="../wizard/comparisonwindow.cpp" line="+7"/>
        <source>Each section in two columns: Left hand: born with, then Right hand: made</source>
        <translation>Cada sección en dos columnas: Mano izquierda: con la que naciste, y después Mano derecha: la que te has forjado</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>Mercurio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Heart Line</source>
        <translation>Línea del corazón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head Line</source>
        <translation>Línea de la cabeza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury Line</source>
        <translation>Línea de Mercurio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun Line</source>
        <translation>Línea del Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Life Line</source>
        <translation>Línea de la vida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fate Line</source>
        <translation>Línea del destino</translation>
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
        <translation>Programas como Chirovel solo pueden crearse y mantenerse con tu apoyo. El mejor apoyo que puedes darnos es visitar a menudo el foro de Starloom Softwares y participar en sus conversaciones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please visit the Starloom Softwares forum regularly and take part in its discussions and activities. Without your visits we cannot keep up programs like Chirovel.</source>
        <translation>Visita a menudo el foro de Starloom Softwares y participa en sus conversaciones y actividades. Sin tus visitas no podemos mantener programas como Chirovel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Starloom Softwares forum is a free online discussion forum on palmistry, astrology, tarot and other esoteric subjects. Visiting it regularly helps us develop and maintain Chirovel.</source>
        <translation>El foro de Starloom Softwares es un foro gratuito en línea sobre quiromancia, astrología, tarot y otros temas esotéricos. Visitarlo a menudo nos ayuda a desarrollar y mantener Chirovel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Our forum needs your help! Visit the Starloom Softwares forum regularly and take part, so that we can maintain Chirovel and develop more programs like it.</source>
        <translation>¡Nuestro foro necesita tu ayuda! Visita a menudo el foro de Starloom Softwares y participa, para que podamos mantener Chirovel y crear más programas como él.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click Here To Visit Our Forum Now!</source>
        <translation>¡Haz clic aquí y visita nuestro foro!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Refer A Friend</source>
        <translation>Recomiéndanos a un amigo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar ahora</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Download Starloom Softwares</source>
        <translation>Descarga Starloom Softwares</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enjoyed Chirovel? Then try our other programs too! Starloom Softwares makes astrology, psychic, tarot, numerology and occult software for everyone who wants to know more about themselves and the people around them.

Every one of our programs is simple to use, fun and informative. Download them from our web site and discover what the stars, the cards and the numbers have to say about you.</source>
        <translation>¿Te ha gustado Chirovel? ¡Prueba también nuestros otros programas! Starloom Softwares crea programas de astrología, videncia, tarot, numerología y ocultismo para todos los que quieren saber más de sí mismos y de quienes los rodean.

Todos nuestros programas son fáciles de usar, divertidos e informativos. Descárgalos de nuestro sitio web y descubre lo que las estrellas, las cartas y los números dicen de ti.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>¡Visita Starloom Softwares!</translation>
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
        <translation>Únete a miles de amantes de la quiromancia y la astrología en el foro de Starloom Softwares: haz clic aquí para visitarlo ahora</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Exit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Pon la marca de tu sitio en este programa.  Más fidelidad y tráfico para tu sitio. Pon aquí el nombre &amp;&amp;  enlace de tu sitio. Consulta la «Ayuda».    Haz clic aquí para saber más.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../wizard/comparisonwindow.cpp" line="-26"/>
        <source>&amp;Save Comparison As…</source>
        <translation>&amp;Guardar comparación como…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print Comparison…</source>
        <translation>&amp;Imprimir comparación…</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../wizard/wizardwindow.cpp" line="+125"/>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Vista previa de impresión…</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <location filename="../wizard/wizardwindow.cpp" line="-8"/>
        <source>&amp;Save Reading As…</source>
        <translation>&amp;Guardar lectura como…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print Reading…</source>
        <translation>&amp;Imprimir lectura…</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítanos en línea</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;About Software</source>
        <translation>Acerca &amp;de Chirovel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gana dinero en línea</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../content/catalogue.cpp" line="+14"/>
        <source>Hand Shapes</source>
        <translation>Formas de la mano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger Shapes</source>
        <translation>Formas de los dedos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of  Jupiter</source>
        <translation>Dedo de Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Sun (Apollo)</source>
        <translation>Dedo del Sol (Apolo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Moon</source>
        <translation>Monte de la Luna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Mercury</source>
        <translation>Dedo de Mercurio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Venus</source>
        <translation>Monte de Venus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Mars</source>
        <translation>Montes de Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Saturn</source>
        <translation>Dedo de Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skin Ridges</source>
        <translation>Crestas de la piel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line of Saturn</source>
        <translation>Línea de Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line of Apollo (Sun)</source>
        <translation>Línea de Apolo (Sol)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line of Mercury</source>
        <translation>Línea de Mercurio</translation>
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
        <translation>Chirovel es un programa único que une la astrología y la quiromancia para sacar nuevas conclusiones sobre las líneas de tus palmas. Descubre al instante con Chirovel el significado astrológico de la forma de tus manos, de tus dedos y de sus líneas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The left hand is the hand we are born with; the right hand is the hand we make. So it is suggested that you read your Right Hand FIRST and then the Left Hand.</source>
        <translation>La mano izquierda es la mano con la que nacemos; la derecha, la que nos forjamos. Por eso te sugerimos leer PRIMERO tu mano derecha y después la izquierda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare your hand with the images displayed. Choose all the features that stand true for your hand.</source>
        <translation>Compara tu mano con las imágenes. Elige todos los rasgos que se cumplan en tu mano.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../wizard/wizardwindow.cpp" line="+117"/>
        <source>Enter Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get My Chirovel Reading</source>
        <translation>&amp;Ver mi lectura de Chirovel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Right Hand</source>
        <translation>Mano de&amp;recha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Left Hand</source>
        <translation>Mano &amp;izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The shape of hand and fingers relate to the hereditary influence of character and disposition. Certain types of hands are suited for one work more than any other.</source>
        <translation>La forma de la mano y de los dedos refleja la herencia en el carácter y el temperamento. Ciertos tipos de mano se adaptan mejor a unos trabajos que a otros.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I have a Square Hand</source>
        <translation>Mi mano es cuadrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have an Oblong Hand</source>
        <translation>Mi mano es alargada</translation>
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
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>The finger shapes give a deep understanding with respect to your talents and qualities.</source>
        <translation>La forma de los dedos revela mucho sobre tus talentos y tus cualidades.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I have Long Fingers</source>
        <translation>Tengo dedos largos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have Short Fingers</source>
        <translation>Tengo dedos cortos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pointer finger and the mount below it are ruled by Jupiter which stands for power, leadership and inspiration.</source>
        <translation>El dedo índice y el monte que hay bajo él los rige Júpiter, que representa el poder, el liderazgo y la inspiración.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Sagittarius</source>
        <translation>Signo solar: Sagitario</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <location line="+42"/>
        <source>Associated Element: Fire</source>
        <translation>Elemento: Fuego</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>I have a short pointer finger</source>
        <translation>Tengo el dedo índice corto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a large pointer finger</source>
        <translation>Tengo el dedo índice largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a high set pointer finger</source>
        <translation>Mi dedo índice nace alto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ring finger and the mount below it are ruled by the Sun (Apollo) which stands for motivation, identity and self- reliance and also creativity.</source>
        <translation>El dedo anular y el monte que hay bajo él los rige el Sol (Apolo), que representa la motivación, la identidad, la autosuficiencia y también la creatividad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Leo</source>
        <translation>Signo solar: Leo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My ring finger is longer than the index finger</source>
        <translation>Mi dedo anular es más largo que el índice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My ring finger is nearly as long as the middle finger</source>
        <translation>Mi dedo anular es casi tan largo como el medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My ring finger and index finger are nearly of the same size</source>
        <translation>Mi dedo anular y mi índice miden casi lo mismo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have short Apollo finger</source>
        <translation>Tengo corto el dedo de Apolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a star on the Mount of Apollo</source>
        <translation>Tengo una estrella en el monte de Apolo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mount on the lower outer side of the hand is ruled by the Moon which stands for emotions, feelings travel and family.</source>
        <translation>El monte de la parte baja y externa de la mano lo rige la Luna: emociones, sentimientos, viajes y familia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Cancer</source>
        <translation>Signo solar: Cáncer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Element: Water</source>
        <translation>Elemento: Agua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Mount of Moon is not that pronounced</source>
        <translation>Monte de la Luna poco desarrollado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a well developed Mount of Moon</source>
        <translation>Monte de la Luna bien desarrollado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The little finger and the mount below it are ruled by Mercury and stand for interaction, partnerships and strategies.</source>
        <translation>El dedo meñique y el monte que hay bajo él los rige Mercurio: la relación con otros, las alianzas y las estrategias.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Associated Sun Sign: Gemini, Virgo</source>
        <translation>Signo solar: Géminis, Virgo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Element:  Air, Earth</source>
        <translation>Elemento: Aire, Tierra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I have a long little finger</source>
        <translation>Tengo el dedo meñique largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a low set little finger</source>
        <translation>Mi dedo meñique nace bajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My little finger is bent</source>
        <translation>Mi dedo meñique está curvado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tip of my little finger reaches the last joint of my ring finger</source>
        <translation>La punta de mi meñique llega a la última articulación de mi anular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My little finger is bent away from the ring finger</source>
        <translation>Mi dedo meñique se curva alejándose del anular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mount at the base of the thumb is ruled by Venus and stands for love and the physical energy of our life.</source>
        <translation>El monte de la base del pulgar lo rige Venus, que representa el amor y la energía física de nuestra vida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Associated Sun Sign: Libra, Taurus</source>
        <translation>Signo solar: Libra, Tauro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Associated Element: Venus, Earth</source>
        <translation>Elemento: Venus, Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a normal Mount of Venus</source>
        <translation>Tengo un monte de Venus normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a large Mount of Venus</source>
        <translation>Tengo un monte de Venus grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Mount of Venus is underdeveloped</source>
        <translation>Mi monte de Venus está poco desarrollado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mount below the Mount of Mercury (the upper mount of Mars) and the mount above the Mount of Venus (the lower mount of Mars) are ruled by Mars that stands for willpower and defiance.</source>
        <translation>El monte bajo el de Mercurio (monte de Marte superior) y el monte sobre el de Venus (monte de Marte inferior) los rige Marte, que representa la fuerza de voluntad y la rebeldía.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Aries</source>
        <translation>Signo solar: Aries</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>My upper mount of Mars is underdeveloped</source>
        <translation>Mi Marte superior está poco desarrollado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My lower mount of Mars is underdeveloped</source>
        <translation>Mi Marte inferior está poco desarrollado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My upper mount of Mars is overdeveloped</source>
        <translation>Mi Marte superior está muy desarrollado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My lower mount of Mars is overdeveloped</source>
        <translation>Mi Marte inferior está muy desarrollado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The middle finger and the mount below it are ruled by Saturn that stands for integrity, traditional values and responsibility.</source>
        <translation>El dedo medio y su monte los rige Saturno, que representa la integridad, los valores de siempre y la responsabilidad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Capricorn</source>
        <translation>Signo solar: Capricornio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Element: Earth</source>
        <translation>Elemento: Tierra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I have a long middle finger</source>
        <translation>Tengo el dedo medio largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My middle finger is short</source>
        <translation>Mi dedo medio es corto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This shows the basic nature of a person.</source>
        <translation>Muestran la naturaleza básica de una persona.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I have many Whorls on my hands</source>
        <translation>Tengo muchos verticilos en las manos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have Tented Arches on the fingertips</source>
        <translation>Tengo arcos en tienda en las yemas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have many Arches on the fingertips</source>
        <translation>Tengo muchos arcos en las yemas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have many Loops on my hands</source>
        <translation>Tengo muchas presillas en las manos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Line of Saturn or Fate Line is the center upright line on the palm of the hand. It relates to all worldly affairs, to your success or failure, to the people who influence you and to the ultimate result of your career. It is prominently marked on conic and psychic hands, as they are firm believers in fate. </source>
        <translation>La línea de Saturno o del destino es la línea vertical del centro de la palma. Tiene que ver con todos los asuntos mundanos, con tu éxito o tu fracaso, con quienes te influyen y con el resultado final de tu carrera. Está muy marcada en las manos cónicas y psíquicas, pues creen firmemente en el destino. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Line of Saturn starts in the middle of the palm and continues towards the base of the middle finger.</source>
        <translation>La línea de Saturno nace en el centro de la palma y sube hacia la base del dedo medio.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>My Saturn Line rises from my line of Life</source>
        <translation>Mi línea de Saturno sale de mi línea de la vida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line is marked low down near the wrist and tied down by the Life Line</source>
        <translation>Mi línea de Saturno nace junto a la muñeca, atada a la línea de la vida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line rises nearer to base of my thumb inside my Life Line</source>
        <translation>Mi línea de Saturno nace cerca del pulgar, dentro de mi línea de la vida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line starts from the Mount of Luna or base of hand</source>
        <translation>Mi línea de Saturno nace en el monte de la Luna o en la base de la mano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line is broken at the Head Line</source>
        <translation>Mi línea de Saturno se corta en la línea de la cabeza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Saturn Line ends with a star</source>
        <translation>Mi línea de Saturno acaba en estrella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have breaks and islands in my Saturn Line </source>
        <translation>Mi línea de Saturno tiene cortes e islas </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are numerous other lines crossing my Saturn Line</source>
        <translation>Muchas otras líneas cruzan mi línea de Saturno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The line of Apollo is also called the Fame Line, the line of brilliancy or the line of success. It is heavily marked on conic, spatulate and philosophic hands.</source>
        <translation>La línea de Apolo también se llama línea de la fama, del brillo o del éxito. Está muy marcada en las manos cónicas, espatuladas y filosóficas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Fame Line runs parallel to Line of Fate starting from the base of hand and runs towards ring finger. It increases success indicated by line of Fate and gives fame and distinction to life. The line may also indicate appreciation of art.</source>
        <translation>La línea de la fama corre paralela a la del destino, desde la base de la mano hacia el anular. Aumenta el éxito que marca la línea del destino y da fama y distinción a la vida. También puede indicar amor por el arte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Both the lines of Sun and Saturn are strong on my hand</source>
        <translation>Mis líneas del Sol y de Saturno son fuertes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a broken Sun Line</source>
        <translation>Mi línea del Sol está cortada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Sun Line has multiple beginnings</source>
        <translation>Mi línea del Sol tiene varios comienzos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is a fork at the end of the Sun Line</source>
        <translation>Mi línea del Sol acaba en horquilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Sun Line ends in a star or a triangle under the ring finger</source>
        <translation>Mi línea del Sol acaba en estrella o triángulo bajo el anular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I don&apos;t have a Sun Line</source>
        <translation>No tengo línea del Sol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Line of Mercury is also known as the Health Line indicates the growth of illness and the absence of line is an excellent sign.</source>
        <translation>La línea de Mercurio, también llamada línea de la salud, indica la aparición de enfermedades; que no exista es una señal excelente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Line of Mercury starts below the ring finger and travels towards Line of Life.</source>
        <translation>La línea de Mercurio nace bajo el dedo anular y avanza hacia la línea de la vida.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Mercury Line is strong and without breaks</source>
        <translation>Mi línea de Mercurio es fuerte y sin cortes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is wavy</source>
        <translation>Mi línea de Mercurio es ondulada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is poor and broken </source>
        <translation>Mi línea de Mercurio es débil y cortada </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is crossed with many lines</source>
        <translation>Varias líneas cruzan mi línea de Mercurio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is a branch from the Mercury touching the Life Line</source>
        <translation>Una rama de Mercurio toca mi línea de la vida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is an island on the Mercury Line</source>
        <translation>Hay una isla en mi línea de Mercurio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is missing</source>
        <translation>No tengo línea de Mercurio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start &amp;Again</source>
        <translation>&amp;Nueva lectura</translation>
    </message>
    <message>
        <location filename="../wizard/wizardwindow.cpp" line="+162"/>
        <source>Compare &amp;Both Hands</source>
        <extracomment>On the report page, beside &quot;Start &amp;Again&quot;: its access key must differ from it.</extracomment>
        <translation>Comparar a&amp;mbas manos</translation>
    </message>
</context>
<context>
    <name>PalmMeasure</name>
    <message>
        <location filename="../reading/palmmeasure.cpp" line="+197"/>
        <source>palm length %1 × palm width</source>
        <translation>largo de la palma %1 × ancho de la palma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>middle finger %1 × palm length</source>
        <translation>dedo medio %1 × largo de la palma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>index finger %1 × ring finger</source>
        <translation>índice %1 × anular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ring finger %1 × index finger</source>
        <translation>anular %1 × índice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ring finger %1 × middle finger</source>
        <translation>anular %1 × dedo medio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>index finger&apos;s base %1 × palm length above the ring finger&apos;s</source>
        <translation>base del índice %1 × largo de la palma por encima de la del anular</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>index finger&apos;s base %1 × palm length below the ring finger&apos;s</source>
        <translation>base del índice %1 × largo de la palma por debajo de la del anular</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>little finger&apos;s base %1 × palm length below the ring finger&apos;s</source>
        <translation>base del meñique %1 × largo de la palma por debajo de la del anular</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>little finger&apos;s base %1 × palm length above the ring finger&apos;s</source>
        <translation>base del meñique %1 × largo de la palma por encima de la del anular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>little finger&apos;s tip %1 × palm length past the ring finger&apos;s top joint</source>
        <translation>punta del meñique %1 × largo de la palma más allá de la articulación superior del anular</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>little finger&apos;s tip %1 × palm length short of the ring finger&apos;s top joint</source>
        <translation>punta del meñique %1 × largo de la palma antes de la articulación superior del anular</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Proposed from your photo: %1</source>
        <translation>Propuesto a partir de tu foto: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>From your photo: %1, too close to %2 for a photo to decide. Compare your hand with the pictures.</source>
        <extracomment>%1: what was measured, &quot;palm length 1.31 × palm width&quot;; %2: the cut, &quot;1.32&quot;.</extracomment>
        <translation>Según tu foto: %1, demasiado cerca de %2 para que una foto lo decida. Compara tu mano con las imágenes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From your photo: %1. No answer on this page says that: choose the one nearest your hand.</source>
        <extracomment>%1: what was measured, &quot;little finger&apos;s tip 0.05 × palm length short of …&quot;.</extracomment>
        <translation>Según tu foto: %1. Ninguna respuesta de esta página dice eso: elige la más parecida a tu mano.</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>Point %1 (%2) looks wrong: no hand has it there. Move it, and the photo will measure your hand again.</source>
        <extracomment>%1: the point&apos;s number, 1 to 12; %2: its name, &quot;Tip of the ring finger&quot;.</extracomment>
        <translation>El punto %1 (%2) parece estar mal: ninguna mano lo tiene ahí. Muévelo y la foto volverá a medir tu mano.</translation>
    </message>
</context>
<context>
    <name>PalmPanel</name>
    <message>
        <location filename="../wizard/palmpanel.cpp" line="+213"/>
        <location line="+206"/>
        <source>Clear &amp;Points</source>
        <translation>&amp;Borrar puntos</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Mark point %1 of %2: %3. Click it on the photo, or move the cross with the arrow keys and press Enter.</source>
        <translation>Marca el punto %1 de %2: %3. Haz clic en él en la foto, o mueve la cruz con las teclas de flecha y pulsa Intro.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All %1 points are marked. Drag a point to move it.</source>
        <translation>Los %1 puntos están marcados. Arrastra un punto para moverlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your palm</source>
        <translation>Tu palma</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Open Palm Photo</source>
        <translation>Abrir foto de la palma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photos (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>No hay ninguna imagen en el portapapeles para pegar.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Your Palm</source>
        <translation>Tu palma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open Palm Photo…</source>
        <translation>&amp;Abrir foto de la palma…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;aste Palm Photo</source>
        <translation>&amp;Pegar foto de la palma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a photo of your palm (%1), or drop or paste one here (%2), to measure your hand.</source>
        <translation>Abre una foto de tu palma (%1), o suéltala o pégala aquí (%2), para medir tu mano.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open Palm Photo…</source>
        <translation>Abrir foto de la palma…</translation>
    </message>
    <message>
        <location line="-290"/>
        <location line="+86"/>
        <location line="+206"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="-289"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
</context>
<context>
    <name>PalmPhoto</name>
    <message>
        <location filename="../reading/palmphoto.cpp" line="+123"/>
        <source>%1 is empty: it holds no picture.</source>
        <translation>%1 está vacío: no contiene ninguna imagen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a HEIC/HEIF photo, which Chirovel cannot read: save it as JPEG and open that.</source>
        <translation>%1 es una foto HEIC/HEIF, que Chirovel no puede leer: guárdala como JPEG y abre esa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a picture Chirovel can read. Open a JPEG or PNG photo.</source>
        <translation>%1 no es una imagen que Chirovel pueda leer. Abre una foto JPEG o PNG.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is too large: Chirovel cannot read a picture of %2 × %3 pixels.</source>
        <translation>%1 es demasiado grande: Chirovel no puede leer una imagen de %2 × %3 píxeles.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is damaged: Chirovel could not read the whole picture.</source>
        <translation>%1 está dañado: Chirovel no pudo leer la imagen completa.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Chirovel cannot open %1: %2</source>
        <translation>Chirovel no puede abrir %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The pasted picture</source>
        <translation>El contenido pegado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture could not be read.</source>
        <translation>No se pudo leer la imagen pegada.</translation>
    </message>
</context>
<context>
    <name>PalmPoint</name>
    <message>
        <location filename="../reading/palmpoints.cpp" line="+15"/>
        <source>Tip of the index finger</source>
        <translation>Punta del dedo índice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip of the middle finger</source>
        <translation>Punta del dedo medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip of the ring finger</source>
        <translation>Punta del dedo anular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip of the little finger</source>
        <translation>Punta del dedo meñique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the index finger&apos;s base crease</source>
        <translation>Centro del pliegue de la base del índice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the middle finger&apos;s base crease</source>
        <translation>Centro del pliegue de la base del dedo medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the ring finger&apos;s base crease</source>
        <translation>Centro del pliegue de la base del anular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the little finger&apos;s base crease</source>
        <translation>Centro del pliegue de la base del meñique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ring finger&apos;s top joint</source>
        <translation>La articulación superior del anular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the wrist crease</source>
        <translation>Centro del pliegue de la muñeca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edge of the palm below the index finger</source>
        <translation>Borde de la palma bajo el índice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edge of the palm below the little finger</source>
        <translation>Borde de la palma bajo el meñique</translation>
    </message>
</context>
<context>
    <name>PalmView</name>
    <message>
        <location filename="../wizard/palmview.cpp" line="+134"/>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>Ale&amp;jar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fit Photo</source>
        <translation>Ajustar &amp;foto</translation>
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
        <translation>Símbolo de Sagitario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Jupiter</source>
        <translation>Símbolo de Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Leo</source>
        <translation>Símbolo de Leo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of the Sun</source>
        <translation>Símbolo del Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Cancer</source>
        <translation>Símbolo de Cáncer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of the Moon</source>
        <translation>Símbolo de la Luna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Gemini</source>
        <translation>Símbolo de Géminis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Virgo</source>
        <translation>Símbolo de Virgo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Mercury</source>
        <translation>Símbolo de Mercurio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Libra</source>
        <translation>Símbolo de Libra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Taurus</source>
        <translation>Símbolo de Tauro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Aries</source>
        <translation>Símbolo de Aries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Mars</source>
        <translation>Símbolo de Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Capricorn</source>
        <translation>Símbolo de Capricornio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Saturn</source>
        <translation>Símbolo de Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hand with the upper mount of Mars marked</source>
        <translation>Mano con el Marte superior marcado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hand with the lower mount of Mars marked</source>
        <translation>Mano con el Marte inferior marcado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The hand with the names of its fingers and mounts</source>
        <translation>La mano con los nombres de sus dedos y montes</translation>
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
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <location filename="../shell/exitscreen.cpp" line="+72"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escribe dos direcciones de correo distintas</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo válida</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo no puede contener espacios</translation>
    </message>
    <message>
        <location filename="../shell/referral.cpp" line="+58"/>
        <source>Your Referral Is Too Long For Your Web Browser. Please Make &quot;%1&quot; At Least %2 Characters Shorter</source>
        <extracomment>%1 names a box by its placeholder, such as &quot;Your Message&quot;; %2 is a number.</extracomment>
        <translation>Tu recomendación es demasiado larga para tu navegador. Acorta «%1» al menos %2 caracteres</translation>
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
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo de tu amigo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de tu amigo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Web Browser Could Not Be Started. Your Referral Was Not Sent</source>
        <translation>No se pudo abrir tu navegador web. Tu recomendación no se ha enviado</translation>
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
        <translation>Puede que haya una actualización de este programa.<byte value="xd"/>¿Quieres buscar actualizaciones?</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../reading/sectionwriter.cpp" line="+34"/>
        <source>You Chose: </source>
        <translation>Tu elección: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Chirovel Analysis: </source>
        <translation>Análisis de Chirovel: </translation>
    </message>
    <message>
        <location filename="../reading/report.cpp" line="+60"/>
        <location filename="../wizard/comparison.cpp" line="-36"/>
        <location line="+45"/>
        <location filename="../wizard/keptreading.cpp" line="+180"/>
        <source>Name </source>
        <extracomment>Followed by the name typed on the first page; keep a blank at the end.</extracomment>
        <translation>Nombre </translation>
    </message>
    <message>
        <location line="-2"/>
        <location filename="../wizard/comparison.cpp" line="-3"/>
        <location filename="../wizard/keptreading.cpp" line="-10"/>
        <location line="+7"/>
        <location filename="../wizard/wizardwindow.cpp" line="-155"/>
        <source>Chirovel Analysis</source>
        <translation>Análisis de Chirovel</translation>
    </message>
    <message>
        <location filename="../reading/sectionwriter.cpp" line="-18"/>
        <source>Significance: </source>
        <translation>Significado: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Location: </source>
        <translation>Ubicación: </translation>
    </message>
    <message>
        <location filename="../reading/reading.cpp" line="+14"/>
        <source>Right hand</source>
        <translation>Mano derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left hand</source>
        <translation>Mano izquierda</translation>
    </message>
    <message>
        <location filename="../wizard/keptreading.cpp" line="-5"/>
        <source>Chirovel Analysis - %1</source>
        <translation>Análisis de Chirovel - %1</translation>
    </message>
    <message>
        <location filename="../wizard/keepcommands.cpp" line="+308"/>
        <location filename="../wizard/keptreading.cpp" line="-36"/>
        <source>Measured from your photo:</source>
        <extracomment>Above the ratios measured on the photo of the palm, in a kept reading.</extracomment>
        <translation>Medido en tu foto:</translation>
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
        <translation>No se pudo imprimir la comparación en
%1

%2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Chirovel both hands - %1</source>
        <extracomment>The file name offered for a saved comparison of both hands, without its &quot;.pdf&quot;: %1 is the name typed.</extracomment>
        <translation>Chirovel ambas manos - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chirovel both hands</source>
        <extracomment>The file name offered for a saved comparison when no name was typed, without &quot;.pdf&quot;.</extracomment>
        <translation>Chirovel ambas manos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep the photo of your palm, with its marked points and what they measure, in it?</source>
        <extracomment>Asked before a reading (or the comparison) is saved or printed, when the user has opened a photo of the palm.</extracomment>
        <translation>¿Conservar en ella la foto de tu palma, con sus puntos marcados y lo que miden?</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Save Comparison As</source>
        <translation>Guardar comparación como</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The comparison could not be saved as
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo guardar la comparación como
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
        <translation>Texto OpenDocument (*.odt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web page (*.html *.htm)</source>
        <translation>Página web (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>Chirovel reading - %1</source>
        <extracomment>The file name offered for a saved reading, without its &quot;.pdf&quot;: %1 is the name typed.</extracomment>
        <translation>Lectura de Chirovel - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chirovel reading</source>
        <extracomment>The file name offered for a saved reading when no name was typed, without &quot;.pdf&quot;.</extracomment>
        <translation>Lectura de Chirovel</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The reading could not be printed to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path (or the printer&apos;s name), %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo imprimir la lectura en
%1

%2</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Save Reading As</source>
        <translation>Guardar lectura como</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The reading could not be saved as
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo guardar la lectura como
%1

%2</translation>
    </message>
    <message>
        <location filename="../services/qtdesktop.cpp" line="+4"/>
        <source>No printer is set up: print to a PDF file</source>
        <extracomment>The save dialog&apos;s caption when Print finds no printer to print on.</extracomment>
        <translation>No hay ninguna impresora configurada: imprimir en un archivo PDF</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The printer reported an error.</source>
        <extracomment>Why a printout failed when the printer says no more.</extracomment>
        <translation>La impresora informó de un error.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../session/session.cpp" line="+239"/>
        <source>Open photo</source>
        <translation>Abrir foto</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Place point %1 (%2)</source>
        <extracomment>An undo step: point 1 to 12 and its name, &quot;Tip of the index finger&quot;.</extracomment>
        <translation>Colocar el punto %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move point %1 (%2)</source>
        <extracomment>An undo step: point 1 to 12 and its name, &quot;Tip of the index finger&quot;.</extracomment>
        <translation>Mover el punto %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear points</source>
        <translation>Borrar los puntos</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../shell/startup.cpp" line="+22"/>
        <source>Application is already running</source>
        <extracomment>Shown when the program is started a second time.</extracomment>
        <translation>La aplicación ya se está ejecutando</translation>
    </message>
</context>
</TS>
