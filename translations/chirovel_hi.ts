<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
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
        <translation>Chirovel एक अनोखा सॉफ़्टवेयर है जो ज्योतिष और हस्तरेखा शास्त्र के ज्ञान को मिलाकर आपकी हथेली की रेखाओं के बारे में नए निष्कर्ष देता है। अपने हाथों, उँगलियों और उनकी रेखाओं की बनावट के ज्योतिषीय अर्थ तुरंत जानें। इस सॉफ़्टवेयर के सभी अधिकार Starloom Softwares के पास हैं।</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click to visit </source>
        <translation>देखने के लिए क्लिक करें: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>घर से व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन कमाएँ। यह सॉफ़्टवेयर पूरी तरह अपनी वेबसाइट के ब्रांड के साथ पाएँ।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click here for more details</source>
        <translation>अधिक जानकारी के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>ठीक है</translation>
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
        <translation>यह बताता है कि आप चाहते हैं कि लोग आपको भरपूर सम्मान दें।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This indicates that you may have self-confidence problems.</source>
        <translation>यह बताता है कि आपको आत्मविश्वास की कमी महसूस हो सकती है।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This indicates that you have an authoritative personality.</source>
        <translation>यह बताता है कि आपका व्यक्तित्व प्रभावशाली और अधिकारपूर्ण है।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have a creative and artistic nature. You may have self doubts.</source>
        <translation>आपका स्वभाव रचनात्मक और कलात्मक है। कभी-कभी आप स्वयं पर संदेह कर सकते हैं।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have good acting and singing skills.</source>
        <translation>आपमें अभिनय और गायन की अच्छी प्रतिभा है।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have good confidence and at the same time wise and ambitious. You are very well-balanced person.</source>
        <translation>आपमें अच्छा आत्मविश्वास है, और साथ ही आप समझदार और महत्वाकांक्षी हैं। आप बहुत संतुलित व्यक्ति हैं।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may not be very lucky in your relationships. You don&apos;t listen to other&apos;s advice. You may not have a good sense of humor.</source>
        <translation>रिश्तों में आपका भाग्य शायद बहुत अच्छा न हो। आप दूसरों की सलाह नहीं सुनते। आपमें हास्य-बोध की कमी हो सकती है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have wonderful creative abilities and will rise in the fields of dance, music and acting.</source>
        <translation>आपमें अद्भुत रचनात्मक क्षमता है और आप नृत्य, संगीत और अभिनय के क्षेत्र में आगे बढ़ेंगे।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You love to travel. You have great creativity and imagination. You have good intuitive powers. At the same time be careful not to develop an escapist attitude.</source>
        <translation>आपको यात्रा करना बहुत पसंद है। आपमें भरपूर रचनात्मकता और कल्पनाशक्ति है, और आपकी अंतर्ज्ञान शक्ति अच्छी है। साथ ही ध्यान रखें कि आपमें पलायनवादी सोच न आ जाए।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may not have great intuitive powers nor believe in psychism.</source>
        <translation>शायद आपकी अंतर्ज्ञान शक्ति बहुत प्रबल न हो, और न ही आप परामनोविज्ञान में विश्वास करते हों।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You may be smart and intelligent but may not be a good negotiator.</source>
        <translation>आप चतुर और बुद्धिमान हो सकते हैं, पर शायद अच्छे वार्ताकार न हों।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may fear rejection.</source>
        <translation>आपको ठुकराए जाने का डर हो सकता है।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may not trust people easily and have a stubborn nature.</source>
        <translation>आप लोगों पर आसानी से भरोसा नहीं करते और आपका स्वभाव ज़िद्दी हो सकता है।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have great communication skills.</source>
        <translation>आपमें बातचीत और संवाद की बेहतरीन कला है।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very independent and self reliant.</source>
        <translation>आप बहुत स्वतंत्र और आत्मनिर्भर हैं।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are well balanced in your physical needs of love and relationships.</source>
        <translation>प्रेम और रिश्तों की शारीरिक ज़रूरतों में आप अच्छा संतुलन रखते हैं।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be a big show off and believe in crude public display of affection. You love the luxuries of life.</source>
        <translation>आपको दिखावा बहुत पसंद हो सकता है और आप सबके सामने भद्दे ढंग से प्यार जताने में विश्वास रखते हैं। आपको जीवन की विलासिता प्रिय है।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may not have any interest in life suffer from an inferiority complex. You may start off projects but never complete them. You lack interest in all the good things in life.</source>
        <translation>शायद जीवन में आपकी रुचि कम हो और आप हीनभावना से ग्रस्त हों। आप काम शुरू तो करते हैं पर पूरे नहीं कर पाते। जीवन की अच्छी चीज़ों में भी आपकी रुचि कम रहती है।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You are always scared and worried about the smallest of things.</source>
        <translation>आप छोटी-छोटी बातों पर भी डरते और चिंता करते रहते हैं।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be extra courageous and believe in taking a lot of unwanted risks.</source>
        <translation>आप ज़रूरत से ज़्यादा साहसी हो सकते हैं और बेवजह के जोखिम उठाते हैं।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may lack self-confidence and not be able to stand up for yourself.</source>
        <translation>आपमें आत्मविश्वास की कमी हो सकती है और आप अपने पक्ष में खड़े होने से हिचकते हैं।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love to get into arguments and fights and very aggressive.</source>
        <translation>आपको बहस और झगड़े में पड़ना अच्छा लगता है और आप बहुत आक्रामक हैं।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This shows that you are very responsible person with the ability to achieve a lot of material comforts in life. You can make a success out of anything. Knowledge also holds an important position in your life.</source>
        <translation>यह दिखाता है कि आप बहुत ज़िम्मेदार व्यक्ति हैं और जीवन में बहुत-से भौतिक सुख पा सकते हैं। आप किसी भी काम को सफल बना सकते हैं। आपके जीवन में ज्ञान का भी महत्वपूर्ण स्थान है।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You may not be that serious about studies. You tend to tag along with others and have no great ambitions.</source>
        <translation>पढ़ाई के प्रति आप शायद उतने गंभीर न हों। आप दूसरों के पीछे चलना पसंद करते हैं और आपकी कोई बड़ी महत्वाकांक्षा नहीं है।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This is associated with the element Water. You are very accommodating and hate sticking to routines.</source>
        <translation>इसका संबंध जल तत्व से है। आप बहुत सहनशील और लचीले हैं, और बँधी-बँधाई दिनचर्या आपको बिल्कुल पसंद नहीं।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is associated with the element Air. You are a perfectionist and may be very impulsive by nature.</source>
        <translation>इसका संबंध वायु तत्व से है। आप हर काम में पूर्णता चाहते हैं और स्वभाव से बहुत आवेगी हो सकते हैं।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is associated with the element Earth. You are very practical but at the same time not receptive to changes.</source>
        <translation>इसका संबंध पृथ्वी तत्व से है। आप बहुत व्यावहारिक हैं, पर बदलाव को आसानी से स्वीकार नहीं करते।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is associated with the element Fire. You are very authoritative and very rigid.</source>
        <translation>इसका संबंध अग्नि तत्व से है। आप बहुत अधिकारपूर्ण और बहुत अड़ियल हैं।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>If strong, success and riches will be won on personal merit.</source>
        <translation>रेखा मज़बूत हो तो सफलता और धन आपको अपनी योग्यता से मिलेंगे।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The early portion of your life will be sacrificed to the wishes of parents or relatives.</source>
        <translation>आपके जीवन का शुरुआती भाग माता-पिता या रिश्तेदारों की इच्छाओं के लिए समर्पित रहेगा।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your relatives and close friends will support your career.</source>
        <translation>आपके रिश्तेदार और करीबी मित्र आपके करियर में सहयोग देंगे।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your fate and success will be dependent on the whims and fancies of other people. If you are a public figure, you are likely to have this type of line.</source>
        <translation>आपका भाग्य और सफलता दूसरों की मर्ज़ी और पसंद पर निर्भर रहेंगे। यदि आप कोई सार्वजनिक हस्ती हैं, तो आपके हाथ में ऐसी रेखा होने की संभावना है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your career is likely to be obstructed by some stupidity or blunder of the head during midlife.</source>
        <translation>जीवन के मध्य में किसी नासमझी या बड़ी भूल के कारण आपके करियर में रुकावट आ सकती है।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If the line ends on Jupiter (base of index finger), you will have a great success covering your ambitions. If it ends on Saturn (base of middle finger), but not running onto finger, success will be achieved after long hard work. With line ending on sun (base of ring finger), you will have great success in the artistic field.</source>
        <translation>यदि रेखा गुरु पर्वत (तर्जनी के मूल) पर समाप्त हो, तो आपकी महत्वाकांक्षाएँ पूरी होंगी और बड़ी सफलता मिलेगी। यदि यह शनि पर्वत (मध्यमा के मूल) पर समाप्त हो पर उँगली तक न जाए, तो लंबी कड़ी मेहनत के बाद सफलता मिलेगी। यदि रेखा सूर्य पर्वत (अनामिका के मूल) पर समाप्त हो, तो कला के क्षेत्र में आपको बड़ी सफलता मिलेगी।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will have misfortunes and losses in your career at that point. If the Fate Line becomes stronger after the break, you will overcome the loss and recover.</source>
        <translation>उस उम्र में आपके करियर में दुर्भाग्य और हानि होगी। यदि टूटन के बाद भाग्य रेखा और मज़बूत हो जाए, तो आप नुकसान से उबरकर फिर सँभल जाएँगे।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Other people will obstruct your career.</source>
        <translation>दूसरे लोग आपके करियर में बाधा डालेंगे।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With a good Line of Head, you will acquire wealth and succeed in all things you attempt.</source>
        <translation>अच्छी मस्तिष्क रेखा के साथ आप धन कमाएँगे और हर प्रयास में सफल होंगे।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You will face ups and downs in your career.</source>
        <translation>आपके करियर में उतार-चढ़ाव आएँगे।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If your Sun line rises from Line of Life with an artistic hand, you will succeed in artistic pursuits.<byte value="xd"/>
If your Sun line rises from Line of Fate, you will achieve distinction in addition to success.<byte value="xd"/>
If your Sun line rises from the Mount of Luna (base of hand), your success and distinction will be influenced by the fancies and help of others.<byte value="xd"/>
If your Sun line rises from the middle of your hand, you will achieve success after difficulty.<byte value="xd"/>
If your Sun line rises from Line of Heart, you will have a great taste for artistic things and success may come in the last stages of life.<byte value="xd"/>
If your Sun line rises from Line of Head, your talents will result in success but late in life.</source>
        <translation>यदि कलात्मक हाथ में सूर्य रेखा जीवन रेखा से निकले, तो आप कला के कामों में सफल होंगे।<byte value="xd"/>
यदि सूर्य रेखा भाग्य रेखा से निकले, तो सफलता के साथ आपको सम्मान भी मिलेगा।<byte value="xd"/>
यदि सूर्य रेखा चंद्र पर्वत (हथेली के मूल) से निकले, तो आपकी सफलता और सम्मान दूसरों की पसंद और सहायता पर निर्भर रहेंगे।<byte value="xd"/>
यदि सूर्य रेखा हथेली के बीच से निकले, तो कठिनाइयों के बाद सफलता मिलेगी।<byte value="xd"/>
यदि सूर्य रेखा हृदय रेखा से निकले, तो कला में आपकी गहरी रुचि होगी और सफलता जीवन के अंतिम चरण में मिल सकती है।<byte value="xd"/>
यदि सूर्य रेखा मस्तिष्क रेखा से निकले, तो आपकी प्रतिभा सफलता दिलाएगी, पर जीवन में देर से।</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You may have success of dubious value.</source>
        <translation>आपको ऐसी सफलता मिल सकती है जिसका मूल्य संदिग्ध हो।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will achieve brilliant and lasting success in some creative field.</source>
        <translation>किसी रचनात्मक क्षेत्र में आपको शानदार और स्थायी सफलता मिलेगी।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may find it very hard to gain recognition for your hard work.</source>
        <translation>अपनी मेहनत की पहचान पाना आपके लिए बहुत कठिन हो सकता है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You will have success in life with good health.</source>
        <translation>अच्छे स्वास्थ्य के साथ आप जीवन में सफल होंगे।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will have problems of lever.</source>
        <translation>आपको यकृत (लिवर) की समस्याएँ होंगी।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your health will create problems in your business.</source>
        <translation>आपका स्वास्थ्य आपके व्यवसाय में बाधाएँ लाएगा।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will be prone to accidents.</source>
        <translation>आपके साथ दुर्घटनाएँ होने की आशंका रहेगी।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will have delicate or life threatening health in old age.</source>
        <translation>बुढ़ापे में आपका स्वास्थ्य नाज़ुक रहेगा, यहाँ तक कि जान का खतरा भी हो सकता है।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will be hospitalized at that age. A square on the line is a sign of protection because of good medical treatment.</source>
        <translation>उस उम्र में आपको अस्पताल जाना पड़ेगा। रेखा पर वर्ग का चिह्न अच्छे इलाज से मिलने वाली सुरक्षा का संकेत है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You will have a robust life and not suffer from any serious ailments.</source>
        <translation>आपका जीवन स्वस्थ और मज़बूत रहेगा और आपको कोई गंभीर रोग नहीं होगा।</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Air Hand</source>
        <translation>वायु हाथ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the thinker. You are never in a hurry and make your decisions after a lot of thought. You are mentally alert and have a very objective way of looking at things. You are enthusiastic and have very good communication skills. At times people may find you to be aloof and biased. You may have very impractical views about certain issues.</source>
        <translation>आप विचारक हैं। आप कभी जल्दबाज़ी नहीं करते और खूब सोच-विचार कर निर्णय लेते हैं। आप मानसिक रूप से सजग हैं और चीज़ों को निष्पक्ष दृष्टि से देखते हैं। आप उत्साही हैं और आपमें संवाद की बहुत अच्छी कला है। कभी-कभी लोगों को आप अलग-थलग और पक्षपाती लग सकते हैं। कुछ विषयों पर आपके विचार बहुत अव्यावहारिक हो सकते हैं।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Earth Hand</source>
        <translation>पृथ्वी हाथ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the doer. You have a very practical nature. You are the foundation of any project and people look up to you because of your stability. You are very hard working and give everything your best. Sometimes you may feel too burdened by issues. This may also make you rigid, stubborn, boring and with no feelings to others.</source>
        <translation>आप कर्मठ हैं। आपका स्वभाव बहुत व्यावहारिक है। आप हर काम की नींव होते हैं और आपकी स्थिरता के कारण लोग आपका सम्मान करते हैं। आप बहुत मेहनती हैं और हर काम में अपना सर्वश्रेष्ठ देते हैं। कभी-कभी आप समस्याओं के बोझ तले दबे हुए महसूस कर सकते हैं। इससे आप कठोर, ज़िद्दी, नीरस और दूसरों के प्रति भावशून्य भी हो सकते हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Water hand</source>
        <translation>जल हाथ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the feeler. You are very sensitive and intuitive by nature. You are emotional and sympathetic to people&apos;s needs. You may also have creative interests. You may at times not be able to gauge the line between being oversensitive and normal. You may be very vulnerable, imaginative and be easily duped by fraudsters.</source>
        <translation>आप भावनाओं से जीने वाले हैं। आप स्वभाव से बहुत संवेदनशील और अंतर्ज्ञानी हैं। आप भावुक हैं और लोगों की ज़रूरतों के प्रति सहानुभूति रखते हैं। आपकी रुचि रचनात्मक कामों में भी हो सकती है। कभी-कभी आप सामान्य और अतिसंवेदनशील होने के बीच की रेखा नहीं पहचान पाते। आप बहुत कोमल और कल्पनाशील हो सकते हैं, और धोखेबाज़ आपको आसानी से ठग सकते हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fire Hand</source>
        <translation>अग्नि हाथ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are the actor. You are full of life and the centre of attraction of any social gathering. You are vivacious and have this magnetic charm that attracts people to you. You are enthusiastic and confident about your ideas. You are a total extrovert and enjoy the company of friends. You are always on the go. But at times your temper may get the better of you. You may also tend to be arrogant and a big show off.</source>
        <translation>आप अभिनेता हैं। आप ज़िंदादिल हैं और हर महफ़िल में आकर्षण का केंद्र रहते हैं। आप जोशीले हैं और आपमें ऐसा चुंबकीय आकर्षण है जो लोगों को आपकी ओर खींचता है। आप उत्साही हैं और अपने विचारों पर भरोसा रखते हैं। आप पूरी तरह बहिर्मुखी हैं और दोस्तों का साथ आपको बहुत भाता है। आप हमेशा सक्रिय रहते हैं। पर कभी-कभी गुस्सा आप पर हावी हो सकता है। आप अहंकारी और बड़े दिखावटी भी हो सकते हैं।</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <location filename="../wizard/comparison.cpp" line="+113"/>
        <source>Your hands differ here</source>
        <translation>यहाँ आपके हाथ अलग हैं</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left hand: born with</source>
        <extracomment>Heading of the left column of each section.</extracomment>
        <translation>बायाँ हाथ: जन्म से मिला</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right hand: made</source>
        <extracomment>Heading of the right column of each section.</extracomment>
        <translation>दायाँ हाथ: स्वयं बनाया</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Your hands are alike in all %1 features.</source>
        <extracomment>%1 is the number of features, 13.</extracomment>
        <translation>आपके हाथ सभी %1 लक्षणों में एक जैसे हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your hands differ in %1 of the %2 features: %3.</source>
        <extracomment>%1 of the %2 (13) features differ; %3 lists their headings, parted by &quot;, &quot;.</extracomment>
        <translation>आपके हाथ %2 लक्षणों में से %1 में अलग हैं: %3।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hand type of the left hand: </source>
        <extracomment>Followed by the hand type&apos;s name, such as &quot;Air Hand&quot;.</extracomment>
        <translation>बाएँ हाथ का प्रकार: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hand type of the right hand: </source>
        <extracomment>Followed by the hand type&apos;s name, such as &quot;Air Hand&quot;.</extracomment>
        <translation>दाएँ हाथ का प्रकार: </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+50"/>
        <location filename="../wizard/comparisonwindow.cpp" line="+42"/>
        <source>Both Hands</source>
        <translation>दोनों हाथ</translation>
    </message>
    <message>
        <location line="-14"/>
        <location filename="../wizard/comparisonwindow.cpp" line="-6"/>
        <source>Chirovel - Both Hands</source>
        <translation>Chirovel - दोनों हाथ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chirovel - Both Hands - %1</source>
        <translation>Chirovel - दोनों हाथ - %1</translation>
    </message>
    <message>
        <location filename="../wizard/comparisonwindow.cpp" line="+7"/>
        <source>Each section in two columns: Left hand: born with, then Right hand: made</source>
        <translation>हर भाग दो कॉलम में: बायाँ हाथ: जन्म से मिला, फिर दायाँ हाथ: स्वयं बनाया</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Close</source>
        <translation>बंद करें (&amp;C)</translation>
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
        <translation>बुध</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Heart Line</source>
        <translation>हृदय रेखा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head Line</source>
        <translation>मस्तिष्क रेखा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury Line</source>
        <translation>बुध रेखा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun Line</source>
        <translation>सूर्य रेखा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Life Line</source>
        <translation>जीवन रेखा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fate Line</source>
        <translation>भाग्य रेखा</translation>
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
        <translation>Chirovel जैसे प्रोग्राम आपके सहयोग से ही बनते और चलते हैं। सबसे अच्छा सहयोग यह है कि आप Starloom Softwares फ़ोरम पर नियमित आएँ और उसकी चर्चाओं में भाग लें।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please visit the Starloom Softwares forum regularly and take part in its discussions and activities. Without your visits we cannot keep up programs like Chirovel.</source>
        <translation>कृपया Starloom Softwares फ़ोरम पर नियमित आएँ और उसकी चर्चाओं और गतिविधियों में भाग लें। आपके आए बिना हम Chirovel जैसे प्रोग्राम नहीं चला सकते।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Starloom Softwares forum is a free online discussion forum on palmistry, astrology, tarot and other esoteric subjects. Visiting it regularly helps us develop and maintain Chirovel.</source>
        <translation>Starloom Softwares फ़ोरम हस्तरेखा, ज्योतिष, टैरो और अन्य गूढ़ विषयों पर एक मुफ़्त ऑनलाइन चर्चा मंच है। वहाँ नियमित आने से हमें Chirovel को विकसित करने और बनाए रखने में मदद मिलती है।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Our forum needs your help! Visit the Starloom Softwares forum regularly and take part, so that we can maintain Chirovel and develop more programs like it.</source>
        <translation>हमारे फ़ोरम को आपकी ज़रूरत है! Starloom Softwares फ़ोरम पर नियमित आएँ और भाग लें, ताकि हम Chirovel को बनाए रख सकें और ऐसे और प्रोग्राम बना सकें।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>E&amp;xit</source>
        <translation>निकास (&amp;X)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click Here To Visit Our Forum Now!</source>
        <translation>हमारा फ़ोरम अभी देखने के लिए यहाँ क्लिक करें!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Refer A Friend</source>
        <translation>मित्र को बताएँ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>अभी मित्र को बताएँ (&amp;N)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares डाउनलोड करें</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enjoyed Chirovel? Then try our other programs too! Starloom Softwares makes astrology, psychic, tarot, numerology and occult software for everyone who wants to know more about themselves and the people around them.

Every one of our programs is simple to use, fun and informative. Download them from our web site and discover what the stars, the cards and the numbers have to say about you.</source>
        <translation>Chirovel पसंद आया? तो हमारे दूसरे प्रोग्राम भी आज़माएँ! Starloom Softwares ज्योतिष, परामनोविज्ञान, टैरो, अंकशास्त्र और गूढ़ विद्याओं के सॉफ़्टवेयर उन सबके लिए बनाता है जो अपने और अपने आसपास के लोगों के बारे में और जानना चाहते हैं।

हमारा हर प्रोग्राम चलाने में आसान, मज़ेदार और ज्ञानवर्धक है। उन्हें हमारी वेबसाइट से डाउनलोड करें और जानें कि सितारे, पत्ते और अंक आपके बारे में क्या कहते हैं।</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>यहाँ क्लिक कर Starloom Softwares देखें</translation>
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
        <translation>Starloom Softwares फ़ोरम पर हज़ारों हस्तरेखा और ज्योतिष प्रेमियों से जुड़ें: अभी देखने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Exit</source>
        <translation>निकास (&amp;E)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>इस सॉफ़्टवेयर को अपनी साइट के ब्रांड के साथ दें। अपनी साइट के प्रति लगाव और ट्रैफ़िक बढ़ाएँ। यहाँ अपनी साइट का नाम &amp;&amp; लिंक लगाएँ। विवरण के लिए &quot;सहायता&quot; देखें।    को-ब्रांडिंग की अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../wizard/comparisonwindow.cpp" line="-26"/>
        <source>&amp;Save Comparison As…</source>
        <translation>तुलना सहेजें (&amp;S)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print Comparison…</source>
        <translation>तुलना छापें (&amp;P)…</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../wizard/wizardwindow.cpp" line="+125"/>
        <source>Print Pre&amp;view…</source>
        <translation>छपाई का पूर्वावलोकन (&amp;V)…</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&amp;Copy</source>
        <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select &amp;All</source>
        <translation>सब चुनें (&amp;A)</translation>
    </message>
    <message>
        <location filename="../wizard/wizardwindow.cpp" line="-8"/>
        <source>&amp;Save Reading As…</source>
        <translation>फलादेश सहेजें (&amp;S)…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print Reading…</source>
        <translation>फलादेश छापें (&amp;P)…</translation>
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
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Print</source>
        <translation>छापें (&amp;P)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Visit Us Online</source>
        <translation>हमारी वेबसाइट देखें (&amp;V)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;About Software</source>
        <translation>सॉफ़्टवेयर के बारे में (&amp;A)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Donate</source>
        <translation>दान करें (&amp;D)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make Money &amp;Online</source>
        <translation>ऑनलाइन कमाएँ (&amp;O)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>E&amp;xit</source>
        <translation>निकास (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check for Software Update</source>
        <translation>सॉफ़्टवेयर अपडेट देखें (&amp;C)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Exit</source>
        <translation>निकास (&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Software &amp;Update</source>
        <translation>सॉफ़्टवेयर अपडेट देखें (&amp;U)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../content/catalogue.cpp" line="+14"/>
        <source>Hand Shapes</source>
        <translation>हाथ की बनावट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger Shapes</source>
        <translation>उँगलियों की बनावट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of  Jupiter</source>
        <translation>गुरु की उँगली</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Sun (Apollo)</source>
        <translation>सूर्य की उँगली</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Moon</source>
        <translation>चंद्र पर्वत</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Mercury</source>
        <translation>बुध की उँगली</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Venus</source>
        <translation>शुक्र पर्वत</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Mars</source>
        <translation>मंगल पर्वत</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger of Saturn</source>
        <translation>शनि की उँगली</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skin Ridges</source>
        <translation>त्वचा की धारियाँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line of Saturn</source>
        <translation>शनि रेखा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line of Apollo (Sun)</source>
        <translation>सूर्य रेखा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line of Mercury</source>
        <translation>बुध रेखा</translation>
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
        <translation>Chirovel एक अनोखा सॉफ़्टवेयर है जो ज्योतिष और हस्तरेखा शास्त्र के ज्ञान को मिलाकर आपकी हथेली की रेखाओं के बारे में नए निष्कर्ष देता है। Chirovel से अपने हाथों, उँगलियों और उनकी रेखाओं की बनावट के ज्योतिषीय अर्थ तुरंत जानें।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The left hand is the hand we are born with; the right hand is the hand we make. So it is suggested that you read your Right Hand FIRST and then the Left Hand.</source>
        <translation>बायाँ हाथ जन्म से मिलता है, दायाँ हाथ हम स्वयं बनाते हैं। इसलिए पहले दायाँ हाथ देखें, फिर बायाँ।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare your hand with the images displayed. Choose all the features that stand true for your hand.</source>
        <translation>अपने हाथ को चित्रों से मिलाएँ और जो बातें आपके हाथ पर सही हों, उन्हें चुनें।</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../wizard/wizardwindow.cpp" line="+117"/>
        <source>Enter Name</source>
        <translation>नाम लिखें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Get My Chirovel Reading</source>
        <translation>मेरा Chirovel फलादेश देखें (&amp;G)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Right Hand</source>
        <translation>दायाँ हाथ (&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Left Hand</source>
        <translation>बायाँ हाथ (&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The shape of hand and fingers relate to the hereditary influence of character and disposition. Certain types of hands are suited for one work more than any other.</source>
        <translation>हाथ और उँगलियों की बनावट स्वभाव और चरित्र पर वंश के प्रभाव को दिखाती है। कुछ प्रकार के हाथ किसी खास काम के लिए दूसरों से अधिक उपयुक्त होते हैं।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I have a Square Hand</source>
        <translation>मेरा हाथ वर्गाकार है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have an Oblong Hand</source>
        <translation>मेरा हाथ आयताकार है</translation>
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
        <translation>आगे (&amp;N)</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>The finger shapes give a deep understanding with respect to your talents and qualities.</source>
        <translation>उँगलियों की बनावट आपकी प्रतिभा और गुणों की गहरी समझ देती है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I have Long Fingers</source>
        <translation>मेरी उँगलियाँ लंबी हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have Short Fingers</source>
        <translation>मेरी उँगलियाँ छोटी हैं</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pointer finger and the mount below it are ruled by Jupiter which stands for power, leadership and inspiration.</source>
        <translation>तर्जनी और उसके नीचे के पर्वत का स्वामी गुरु है, जो शक्ति, नेतृत्व और प्रेरणा का कारक है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Sagittarius</source>
        <translation>संबंधित सूर्य राशि: धनु</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <location line="+42"/>
        <source>Associated Element: Fire</source>
        <translation>संबंधित तत्व: अग्नि</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>I have a short pointer finger</source>
        <translation>मेरी तर्जनी छोटी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a large pointer finger</source>
        <translation>मेरी तर्जनी लंबी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a high set pointer finger</source>
        <translation>मेरी तर्जनी ऊँचाई पर जुड़ी है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The ring finger and the mount below it are ruled by the Sun (Apollo) which stands for motivation, identity and self- reliance and also creativity.</source>
        <translation>अनामिका और उसके नीचे के पर्वत का स्वामी सूर्य है, जो प्रेरणा, पहचान, आत्मनिर्भरता और रचनात्मकता का कारक है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Leo</source>
        <translation>संबंधित सूर्य राशि: सिंह</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My ring finger is longer than the index finger</source>
        <translation>मेरी अनामिका तर्जनी से लंबी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My ring finger is nearly as long as the middle finger</source>
        <translation>मेरी अनामिका लगभग मध्यमा जितनी लंबी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My ring finger and index finger are nearly of the same size</source>
        <translation>मेरी अनामिका और तर्जनी लगभग बराबर हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have short Apollo finger</source>
        <translation>मेरी सूर्य की उँगली छोटी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a star on the Mount of Apollo</source>
        <translation>मेरे सूर्य पर्वत पर तारा है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mount on the lower outer side of the hand is ruled by the Moon which stands for emotions, feelings travel and family.</source>
        <translation>हथेली के निचले बाहरी भाग के पर्वत का स्वामी चंद्र है, जो भावनाओं, संवेदनाओं, यात्रा और परिवार का कारक है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Cancer</source>
        <translation>संबंधित सूर्य राशि: कर्क</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Element: Water</source>
        <translation>संबंधित तत्व: जल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Mount of Moon is not that pronounced</source>
        <translation>मेरा चंद्र पर्वत अधिक उभरा नहीं है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a well developed Mount of Moon</source>
        <translation>मेरा चंद्र पर्वत खूब विकसित है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The little finger and the mount below it are ruled by Mercury and stand for interaction, partnerships and strategies.</source>
        <translation>कनिष्ठा और उसके नीचे के पर्वत का स्वामी बुध है, जो मेलजोल, साझेदारी और रणनीति का कारक है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Associated Sun Sign: Gemini, Virgo</source>
        <translation>संबंधित सूर्य राशि: मिथुन, कन्या</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Element:  Air, Earth</source>
        <translation>संबंधित तत्व: वायु, पृथ्वी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I have a long little finger</source>
        <translation>मेरी कनिष्ठा लंबी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a low set little finger</source>
        <translation>मेरी कनिष्ठा नीचे की ओर जुड़ी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My little finger is bent</source>
        <translation>मेरी कनिष्ठा मुड़ी हुई है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tip of my little finger reaches the last joint of my ring finger</source>
        <translation>मेरी कनिष्ठा का सिरा अनामिका के ऊपरी जोड़ तक पहुँचता है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My little finger is bent away from the ring finger</source>
        <translation>मेरी कनिष्ठा अनामिका से दूर मुड़ी है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mount at the base of the thumb is ruled by Venus and stands for love and the physical energy of our life.</source>
        <translation>अंगूठे के मूल के पर्वत का स्वामी शुक्र है, जो प्रेम और जीवन की शारीरिक ऊर्जा का कारक है।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Associated Sun Sign: Libra, Taurus</source>
        <translation>संबंधित सूर्य राशि: तुला, वृषभ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Associated Element: Venus, Earth</source>
        <translation>संबंधित तत्व: शुक्र, पृथ्वी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a normal Mount of Venus</source>
        <translation>मेरा शुक्र पर्वत सामान्य है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a large Mount of Venus</source>
        <translation>मेरा शुक्र पर्वत बड़ा है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Mount of Venus is underdeveloped</source>
        <translation>मेरा शुक्र पर्वत अविकसित है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mount below the Mount of Mercury (the upper mount of Mars) and the mount above the Mount of Venus (the lower mount of Mars) are ruled by Mars that stands for willpower and defiance.</source>
        <translation>बुध पर्वत के नीचे का पर्वत (उच्च मंगल) और शुक्र पर्वत के ऊपर का पर्वत (निम्न मंगल) मंगल के अधीन हैं, जो इच्छाशक्ति और प्रतिरोध का कारक है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Aries</source>
        <translation>संबंधित सूर्य राशि: मेष</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>My upper mount of Mars is underdeveloped</source>
        <translation>मेरा उच्च मंगल अविकसित है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My lower mount of Mars is underdeveloped</source>
        <translation>मेरा निम्न मंगल अविकसित है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My upper mount of Mars is overdeveloped</source>
        <translation>मेरा उच्च मंगल अतिविकसित है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My lower mount of Mars is overdeveloped</source>
        <translation>मेरा निम्न मंगल अतिविकसित है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The middle finger and the mount below it are ruled by Saturn that stands for integrity, traditional values and responsibility.</source>
        <translation>मध्यमा और उसके नीचे के पर्वत का स्वामी शनि है, जो ईमानदारी, परंपरागत मूल्यों और ज़िम्मेदारी का कारक है।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Sun Sign: Capricorn</source>
        <translation>संबंधित सूर्य राशि: मकर</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated Element: Earth</source>
        <translation>संबंधित तत्व: पृथ्वी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I have a long middle finger</source>
        <translation>मेरी मध्यमा लंबी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My middle finger is short</source>
        <translation>मेरी मध्यमा छोटी है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This shows the basic nature of a person.</source>
        <translation>इनसे व्यक्ति का मूल स्वभाव पता चलता है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I have many Whorls on my hands</source>
        <translation>मेरे हाथों पर कई चक्र हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have Tented Arches on the fingertips</source>
        <translation>मेरी उँगलियों पर तंबूनुमा मेहराब हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have many Arches on the fingertips</source>
        <translation>मेरी उँगलियों पर कई मेहराब हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have many Loops on my hands</source>
        <translation>मेरे हाथों पर कई शंख हैं</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Line of Saturn or Fate Line is the center upright line on the palm of the hand. It relates to all worldly affairs, to your success or failure, to the people who influence you and to the ultimate result of your career. It is prominently marked on conic and psychic hands, as they are firm believers in fate. </source>
        <translation>शनि रेखा या भाग्य रेखा हथेली के बीच में ऊपर की ओर जाती रेखा है। यह सांसारिक कामकाज, आपकी सफलता या असफलता, आप पर असर डालने वाले लोगों और आपके करियर के अंतिम परिणाम से जुड़ी है। शंक्वाकार और आध्यात्मिक हाथों पर यह स्पष्ट होती है, क्योंकि ऐसे लोग भाग्य में दृढ़ विश्वास रखते हैं।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Line of Saturn starts in the middle of the palm and continues towards the base of the middle finger.</source>
        <translation>शनि रेखा हथेली के बीच से शुरू होकर मध्यमा के मूल की ओर जाती है।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>My Saturn Line rises from my line of Life</source>
        <translation>मेरी शनि रेखा जीवन रेखा से निकलती है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line is marked low down near the wrist and tied down by the Life Line</source>
        <translation>मेरी शनि रेखा कलाई के पास से शुरू होकर जीवन रेखा से बँधी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line rises nearer to base of my thumb inside my Life Line</source>
        <translation>मेरी शनि रेखा जीवन रेखा के भीतर अंगूठे के पास से निकलती है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line starts from the Mount of Luna or base of hand</source>
        <translation>मेरी शनि रेखा चंद्र पर्वत या हथेली के मूल से निकलती है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Saturn Line is broken at the Head Line</source>
        <translation>मेरी शनि रेखा मस्तिष्क रेखा पर टूटी है</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Saturn Line ends with a star</source>
        <translation>मेरी शनि रेखा तारे पर समाप्त होती है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have breaks and islands in my Saturn Line </source>
        <translation>मेरी शनि रेखा में टूटन और द्वीप हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are numerous other lines crossing my Saturn Line</source>
        <translation>कई रेखाएँ मेरी शनि रेखा को काटती हैं</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The line of Apollo is also called the Fame Line, the line of brilliancy or the line of success. It is heavily marked on conic, spatulate and philosophic hands.</source>
        <translation>सूर्य रेखा को यश रेखा, प्रतिभा रेखा या सफलता रेखा भी कहते हैं। यह शंक्वाकार, चमसाकार और दार्शनिक हाथों पर गहरी होती है।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Fame Line runs parallel to Line of Fate starting from the base of hand and runs towards ring finger. It increases success indicated by line of Fate and gives fame and distinction to life. The line may also indicate appreciation of art.</source>
        <translation>यश रेखा हथेली के मूल से भाग्य रेखा के समानांतर अनामिका की ओर जाती है। यह भाग्य रेखा की सफलता बढ़ाकर यश व सम्मान देती है, और कला-प्रेम भी दिखाती है।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Both the lines of Sun and Saturn are strong on my hand</source>
        <translation>मेरी सूर्य और शनि दोनों रेखाएँ गहरी हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I have a broken Sun Line</source>
        <translation>मेरी सूर्य रेखा टूटी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Sun Line has multiple beginnings</source>
        <translation>मेरी सूर्य रेखा कई जगह से शुरू होती है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is a fork at the end of the Sun Line</source>
        <translation>मेरी सूर्य रेखा के अंत में द्विशाखा है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Sun Line ends in a star or a triangle under the ring finger</source>
        <translation>मेरी सूर्य रेखा अनामिका के नीचे तारे या त्रिकोण पर समाप्त होती है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I don&apos;t have a Sun Line</source>
        <translation>मेरे हाथ में सूर्य रेखा नहीं है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Line of Mercury is also known as the Health Line indicates the growth of illness and the absence of line is an excellent sign.</source>
        <translation>बुध रेखा को स्वास्थ्य रेखा भी कहते हैं। यह रोग की बढ़त दिखाती है, और इसका न होना बहुत शुभ लक्षण है।</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Line of Mercury starts below the ring finger and travels towards Line of Life.</source>
        <translation>बुध रेखा अनामिका के नीचे से शुरू होकर जीवन रेखा की ओर जाती है।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Mercury Line is strong and without breaks</source>
        <translation>बुध रेखा गहरी और अटूट है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is wavy</source>
        <translation>बुध रेखा लहरदार है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is poor and broken </source>
        <translation>बुध रेखा कमज़ोर और टूटी है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is crossed with many lines</source>
        <translation>बुध रेखा को कई रेखाएँ काटती हैं</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is a branch from the Mercury touching the Life Line</source>
        <translation>बुध रेखा की एक शाखा जीवन रेखा को छूती है</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is an island on the Mercury Line</source>
        <translation>बुध रेखा पर द्वीप है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Mercury Line is missing</source>
        <translation>बुध रेखा नहीं है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start &amp;Again</source>
        <translation>फिर से शुरू (&amp;A)</translation>
    </message>
    <message>
        <location filename="../wizard/wizardwindow.cpp" line="+162"/>
        <source>Compare &amp;Both Hands</source>
        <extracomment>On the report page, beside &quot;Start &amp;Again&quot;: its access key must differ from it.</extracomment>
        <translation>दोनों हाथों की तुलना (&amp;B)</translation>
    </message>
</context>
<context>
    <name>PalmMeasure</name>
    <message>
        <location filename="../reading/palmmeasure.cpp" line="+197"/>
        <source>palm length %1 × palm width</source>
        <translation>हथेली की लंबाई %1 × हथेली की चौड़ाई</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>middle finger %1 × palm length</source>
        <translation>मध्यमा %1 × हथेली की लंबाई</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>index finger %1 × ring finger</source>
        <translation>तर्जनी %1 × अनामिका</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ring finger %1 × index finger</source>
        <translation>अनामिका %1 × तर्जनी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ring finger %1 × middle finger</source>
        <translation>अनामिका %1 × मध्यमा</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>index finger&apos;s base %1 × palm length above the ring finger&apos;s</source>
        <translation>तर्जनी का मूल अनामिका के मूल से हथेली की लंबाई का %1 गुना ऊपर</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>index finger&apos;s base %1 × palm length below the ring finger&apos;s</source>
        <translation>तर्जनी का मूल अनामिका के मूल से हथेली की लंबाई का %1 गुना नीचे</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>little finger&apos;s base %1 × palm length below the ring finger&apos;s</source>
        <translation>कनिष्ठा का मूल अनामिका के मूल से हथेली की लंबाई का %1 गुना नीचे</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>little finger&apos;s base %1 × palm length above the ring finger&apos;s</source>
        <translation>कनिष्ठा का मूल अनामिका के मूल से हथेली की लंबाई का %1 गुना ऊपर</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>little finger&apos;s tip %1 × palm length past the ring finger&apos;s top joint</source>
        <translation>कनिष्ठा की नोक अनामिका के ऊपरी जोड़ से हथेली की लंबाई का %1 गुना आगे</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>little finger&apos;s tip %1 × palm length short of the ring finger&apos;s top joint</source>
        <translation>कनिष्ठा की नोक अनामिका के ऊपरी जोड़ से हथेली की लंबाई का %1 गुना पीछे</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Proposed from your photo: %1</source>
        <translation>आपकी फ़ोटो से प्रस्तावित: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>From your photo: %1, too close to %2 for a photo to decide. Compare your hand with the pictures.</source>
        <extracomment>%1: what was measured, &quot;palm length 1.31 × palm width&quot;; %2: the cut, &quot;1.32&quot;.</extracomment>
        <translation>आपकी फ़ोटो से: %1, जो %2 के इतने पास है कि फ़ोटो से तय नहीं हो सकता। अपने हाथ की तुलना चित्रों से करें।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From your photo: %1. No answer on this page says that: choose the one nearest your hand.</source>
        <extracomment>%1: what was measured, &quot;little finger&apos;s tip 0.05 × palm length short of …&quot;.</extracomment>
        <translation>आपकी फ़ोटो से: %1। इस पृष्ठ का कोई उत्तर यह नहीं कहता: अपने हाथ के सबसे निकट वाला उत्तर चुनें।</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>Point %1 (%2) looks wrong: no hand has it there. Move it, and the photo will measure your hand again.</source>
        <extracomment>%1: the point&apos;s number, 1 to 12; %2: its name, &quot;Tip of the ring finger&quot;.</extracomment>
        <translation>बिंदु %1 (%2) गलत लगता है: किसी हाथ में यह वहाँ नहीं होता। इसे खिसकाएँ, फिर फ़ोटो आपके हाथ को दोबारा मापेगी।</translation>
    </message>
</context>
<context>
    <name>PalmPanel</name>
    <message>
        <location filename="../wizard/palmpanel.cpp" line="+213"/>
        <location line="+206"/>
        <source>Clear &amp;Points</source>
        <translation>बिंदु मिटाएँ (&amp;P)</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Mark point %1 of %2: %3. Click it on the photo, or move the cross with the arrow keys and press Enter.</source>
        <translation>बिंदु %2 में से %1 अंकित करें: %3। फ़ोटो पर उसे क्लिक करें, या तीर कुंजियों से क्रॉस खिसकाकर Enter दबाएँ।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All %1 points are marked. Drag a point to move it.</source>
        <translation>सभी %1 बिंदु अंकित हैं। किसी बिंदु को खिसकाने के लिए उसे खींचें।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your palm</source>
        <translation>आपकी हथेली</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Open Palm Photo</source>
        <translation>हथेली की फ़ोटो खोलें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photos (%1)</source>
        <translation>फ़ोटो (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>There is no picture on the clipboard to paste.</source>
        <translation>क्लिपबोर्ड पर चिपकाने के लिए कोई चित्र नहीं है।</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Your Palm</source>
        <translation>आपकी हथेली</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open Palm Photo…</source>
        <translation>हथेली की फ़ोटो खोलें (&amp;O)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;aste Palm Photo</source>
        <translation>हथेली की फ़ोटो चिपकाएँ (&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a photo of your palm (%1), or drop or paste one here (%2), to measure your hand.</source>
        <translation>अपना हाथ मापने के लिए अपनी हथेली की फ़ोटो खोलें (%1), या उसे यहाँ छोड़ें या चिपकाएँ (%2)।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open Palm Photo…</source>
        <translation>हथेली की फ़ोटो खोलें…</translation>
    </message>
    <message>
        <location line="-290"/>
        <location line="+86"/>
        <location line="+206"/>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <location line="-289"/>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
</context>
<context>
    <name>PalmPhoto</name>
    <message>
        <location filename="../reading/palmphoto.cpp" line="+123"/>
        <source>%1 is empty: it holds no picture.</source>
        <translation>%1 खाली है: इसमें कोई चित्र नहीं है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a HEIC/HEIF photo, which Chirovel cannot read: save it as JPEG and open that.</source>
        <translation>%1 एक HEIC/HEIF फ़ोटो है, जिसे Chirovel नहीं पढ़ सकता: इसे JPEG के रूप में सहेजें और उसे खोलें।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a picture Chirovel can read. Open a JPEG or PNG photo.</source>
        <translation>%1 ऐसा चित्र नहीं है जिसे Chirovel पढ़ सके। कोई JPEG या PNG फ़ोटो खोलें।</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is too large: Chirovel cannot read a picture of %2 × %3 pixels.</source>
        <translation>%1 बहुत बड़ा है: Chirovel %2 × %3 पिक्सेल का चित्र नहीं पढ़ सकता।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is damaged: Chirovel could not read the whole picture.</source>
        <translation>%1 क्षतिग्रस्त है: Chirovel पूरा चित्र नहीं पढ़ सका।</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Chirovel cannot open %1: %2</source>
        <translation>Chirovel %1 को नहीं खोल सकता: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>यह एक फ़ोल्डर है</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a file</source>
        <translation>यह कोई फ़ाइल नहीं है</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The pasted picture</source>
        <translation>चिपकाया गया चित्र</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pasted picture could not be read.</source>
        <translation>चिपकाया गया चित्र पढ़ा नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>PalmPoint</name>
    <message>
        <location filename="../reading/palmpoints.cpp" line="+15"/>
        <source>Tip of the index finger</source>
        <translation>तर्जनी की नोक</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip of the middle finger</source>
        <translation>मध्यमा की नोक</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip of the ring finger</source>
        <translation>अनामिका की नोक</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tip of the little finger</source>
        <translation>कनिष्ठा की नोक</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the index finger&apos;s base crease</source>
        <translation>तर्जनी के मूल की रेखा का मध्य</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the middle finger&apos;s base crease</source>
        <translation>मध्यमा के मूल की रेखा का मध्य</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the ring finger&apos;s base crease</source>
        <translation>अनामिका के मूल की रेखा का मध्य</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the little finger&apos;s base crease</source>
        <translation>कनिष्ठा के मूल की रेखा का मध्य</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ring finger&apos;s top joint</source>
        <translation>अनामिका का ऊपरी जोड़</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle of the wrist crease</source>
        <translation>कलाई की रेखा का मध्य</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edge of the palm below the index finger</source>
        <translation>तर्जनी के नीचे हथेली का किनारा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edge of the palm below the little finger</source>
        <translation>कनिष्ठा के नीचे हथेली का किनारा</translation>
    </message>
</context>
<context>
    <name>PalmView</name>
    <message>
        <location filename="../wizard/palmview.cpp" line="+134"/>
        <source>Zoom &amp;In</source>
        <translation>बड़ा करें (&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>छोटा करें (&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size</source>
        <translation>असली आकार (&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fit Photo</source>
        <translation>पूरी फ़ोटो (&amp;F)</translation>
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
        <translation>धनु का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Jupiter</source>
        <translation>गुरु का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Leo</source>
        <translation>सिंह का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of the Sun</source>
        <translation>सूर्य का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Cancer</source>
        <translation>कर्क का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of the Moon</source>
        <translation>चंद्र का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Gemini</source>
        <translation>मिथुन का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Virgo</source>
        <translation>कन्या का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Mercury</source>
        <translation>बुध का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Libra</source>
        <translation>तुला का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Taurus</source>
        <translation>वृषभ का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Aries</source>
        <translation>मेष का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Mars</source>
        <translation>मंगल का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Capricorn</source>
        <translation>मकर का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol of Saturn</source>
        <translation>शनि का चिह्न</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hand with the upper mount of Mars marked</source>
        <translation>उच्च मंगल चिह्नित हाथ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hand with the lower mount of Mars marked</source>
        <translation>निम्न मंगल चिह्नित हाथ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The hand with the names of its fingers and mounts</source>
        <translation>उँगलियों और पर्वतों के नामों सहित हाथ</translation>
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
        <translation>छापें (&amp;P)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>बंद करें (&amp;C)</translation>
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
        <translation>ठीक है</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <location filename="../shell/exitscreen.cpp" line="+72"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया अलग-अलग ईमेल पते लिखें</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया सही ईमेल पता लिखें</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>ईमेल पते में खाली जगह नहीं हो सकती</translation>
    </message>
    <message>
        <location filename="../shell/referral.cpp" line="+58"/>
        <source>Your Referral Is Too Long For Your Web Browser. Please Make &quot;%1&quot; At Least %2 Characters Shorter</source>
        <extracomment>%1 names a box by its placeholder, such as &quot;Your Message&quot;; %2 is a number.</extracomment>
        <translation>आपका रेफ़रल वेब ब्राउज़र के लिए बहुत लंबा है। कृपया &quot;%1&quot; को कम से कम %2 अक्षर छोटा करें</translation>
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
        <translation>आपका नाम</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Email Address</source>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Message</source>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Friend&apos;s Name</source>
        <translation>मित्र का नाम</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Friend&apos;s Email Address</source>
        <translation>मित्र का ईमेल पता</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please Enter Your Name</source>
        <translation>कृपया अपना नाम लिखें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Message</source>
        <translation>कृपया अपना संदेश लिखें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया अपने मित्र का नाम लिखें</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Web Browser Could Not Be Started. Your Referral Was Not Sent</source>
        <translation>आपका वेब ब्राउज़र शुरू नहीं हो सका। आपका रेफ़रल नहीं भेजा गया</translation>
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
        <translation>इस सॉफ़्टवेयर का नया संस्करण उपलब्ध हो सकता है।<byte value="xd"/>क्या आप अपडेट देखना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../reading/sectionwriter.cpp" line="+34"/>
        <source>You Chose: </source>
        <translation>आपने चुना: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Chirovel Analysis: </source>
        <translation>Chirovel विश्लेषण: </translation>
    </message>
    <message>
        <location filename="../reading/report.cpp" line="+60"/>
        <location filename="../wizard/comparison.cpp" line="-36"/>
        <location line="+45"/>
        <location filename="../wizard/keptreading.cpp" line="+180"/>
        <source>Name </source>
        <extracomment>Followed by the name typed on the first page; keep a blank at the end.</extracomment>
        <translation>नाम </translation>
    </message>
    <message>
        <location line="-2"/>
        <location filename="../wizard/comparison.cpp" line="-3"/>
        <location filename="../wizard/keptreading.cpp" line="-10"/>
        <location line="+7"/>
        <location filename="../wizard/wizardwindow.cpp" line="-155"/>
        <source>Chirovel Analysis</source>
        <translation>Chirovel विश्लेषण</translation>
    </message>
    <message>
        <location filename="../reading/sectionwriter.cpp" line="-18"/>
        <source>Significance: </source>
        <translation>महत्व: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Location: </source>
        <translation>स्थान: </translation>
    </message>
    <message>
        <location filename="../reading/reading.cpp" line="+14"/>
        <source>Right hand</source>
        <translation>दायाँ हाथ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left hand</source>
        <translation>बायाँ हाथ</translation>
    </message>
    <message>
        <location filename="../wizard/keptreading.cpp" line="-5"/>
        <source>Chirovel Analysis - %1</source>
        <translation>Chirovel विश्लेषण - %1</translation>
    </message>
    <message>
        <location filename="../wizard/keepcommands.cpp" line="+308"/>
        <location filename="../wizard/keptreading.cpp" line="-36"/>
        <source>Measured from your photo:</source>
        <extracomment>Above the ratios measured on the photo of the palm, in a kept reading.</extracomment>
        <translation>आपकी फ़ोटो से मापा गया:</translation>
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
        <translation>तुलना यहाँ छापी नहीं जा सकी:
%1

%2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Chirovel both hands - %1</source>
        <extracomment>The file name offered for a saved comparison of both hands, without its &quot;.pdf&quot;: %1 is the name typed.</extracomment>
        <translation>Chirovel दोनों हाथ - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chirovel both hands</source>
        <extracomment>The file name offered for a saved comparison when no name was typed, without &quot;.pdf&quot;.</extracomment>
        <translation>Chirovel दोनों हाथ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Keep the photo of your palm, with its marked points and what they measure, in it?</source>
        <extracomment>Asked before a reading (or the comparison) is saved or printed, when the user has opened a photo of the palm.</extracomment>
        <translation>क्या आपकी हथेली की फ़ोटो, उसके अंकित बिंदुओं और उनके माप के साथ, इसमें रखें?</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Save Comparison As</source>
        <translation>तुलना इस रूप में सहेजें</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The comparison could not be saved as
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the system&apos;s reason.</extracomment>
        <translation>तुलना इस नाम से सहेजी नहीं जा सकी:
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
        <translation>OpenDocument टेक्स्ट (*.odt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web page (*.html *.htm)</source>
        <translation>वेब पेज (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain text (*.txt)</source>
        <translation>सादा टेक्स्ट (*.txt)</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>Chirovel reading - %1</source>
        <extracomment>The file name offered for a saved reading, without its &quot;.pdf&quot;: %1 is the name typed.</extracomment>
        <translation>Chirovel फलादेश - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chirovel reading</source>
        <extracomment>The file name offered for a saved reading when no name was typed, without &quot;.pdf&quot;.</extracomment>
        <translation>Chirovel फलादेश</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>%1 पहले से मौजूद है।
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The reading could not be printed to
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path (or the printer&apos;s name), %2 the system&apos;s reason.</extracomment>
        <translation>फलादेश यहाँ छापा नहीं जा सका:
%1

%2</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Save Reading As</source>
        <translation>फलादेश इस रूप में सहेजें</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The reading could not be saved as
%1

%2</source>
        <extracomment>%1 is the file&apos;s full path, %2 the system&apos;s reason.</extracomment>
        <translation>फलादेश इस नाम से सहेजा नहीं जा सका:
%1

%2</translation>
    </message>
    <message>
        <location filename="../services/qtdesktop.cpp" line="+4"/>
        <source>No printer is set up: print to a PDF file</source>
        <extracomment>The save dialog&apos;s caption when Print finds no printer to print on.</extracomment>
        <translation>कोई प्रिंटर सेट नहीं है: PDF फ़ाइल में प्रिंट करें</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The printer reported an error.</source>
        <extracomment>Why a printout failed when the printer says no more.</extracomment>
        <translation>प्रिंटर ने त्रुटि बताई।</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../session/session.cpp" line="+239"/>
        <source>Open photo</source>
        <translation>फ़ोटो खोलें</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Place point %1 (%2)</source>
        <extracomment>An undo step: point 1 to 12 and its name, &quot;Tip of the index finger&quot;.</extracomment>
        <translation>बिंदु %1 लगाएँ (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move point %1 (%2)</source>
        <extracomment>An undo step: point 1 to 12 and its name, &quot;Tip of the index finger&quot;.</extracomment>
        <translation>बिंदु %1 खिसकाएँ (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear points</source>
        <translation>बिंदु मिटाएँ</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../shell/startup.cpp" line="+22"/>
        <source>Application is already running</source>
        <extracomment>Shown when the program is started a second time.</extracomment>
        <translation>प्रोग्राम पहले से चल रहा है</translation>
    </message>
</context>
</TS>
