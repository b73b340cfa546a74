<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is" sourcelanguage="da">
<context>
    <name>TForm1</name>
    <message>
        <source>Et tonavik med to strenge: find de strengelængder, der klinger godt sammen.</source>
        <translation>Tonavik með tveimur strengjum: finndu þær strengjalengdir sem hljóma vel saman.</translation>
    </message>
    <message>
        <source>Programmets titel.</source>
        <translation>Titill forritsins.</translation>
    </message>
    <message>
        <source>Gammelt træsnit</source>
        <translation>Gömul trérista</translation>
    </message>
    <message>
        <source>Et gammelt træsnit af en lærd ved et instrument med mange strenge og hængende lodder.</source>
        <translation>Gömul trérista af lærðum manni við hljóðfæri með mörgum strengjum og hangandi lóðum.</translation>
    </message>
    <message>
        <source>Middelalderligt billede</source>
        <translation>Mynd frá miðöldum</translation>
    </message>
    <message>
        <source>Et middelalderligt billede af en lærd med et instrument med én streng.</source>
        <translation>Mynd frá miðöldum af lærðum manni með hljóðfæri sem hefur einn streng.</translation>
    </message>
    <message>
        <source>Øverste strengs venstre ende</source>
        <translation>Vinstri endi efri strengsins</translation>
    </message>
    <message>
        <source>Her er den øverste streng spændt fast.</source>
        <translation>Hér er efri strengurinn festur.</translation>
    </message>
    <message>
        <source>Øverste strengs højre ende</source>
        <translation>Hægri endi efri strengsins</translation>
    </message>
    <message>
        <source>Nederste strengs venstre ende</source>
        <translation>Vinstri endi neðri strengsins</translation>
    </message>
    <message>
        <source>Her er den nederste streng spændt fast.</source>
        <translation>Hér er neðri strengurinn festur.</translation>
    </message>
    <message>
        <source>Nederste strengs højre ende</source>
        <translation>Hægri endi neðri strengsins</translation>
    </message>
    <message>
        <source>Den røde klods</source>
        <translation>Rauði kubburinn</translation>
    </message>
    <message>
        <source>Øverste streng</source>
        <translation>Efri strengur</translation>
    </message>
    <message>
        <source>Den øverste streng i hvile. Den er altid 1000 mm lang.</source>
        <translation>Efri strengurinn í hvíld. Hann er alltaf 1000 mm langur.</translation>
    </message>
    <message>
        <source>Nederste streng</source>
        <translation>Neðri strengur</translation>
    </message>
    <message>
        <source>Den nederste streng i hvile. Den klinger fra klodsen til højre ende.</source>
        <translation>Neðri strengurinn í hvíld. Hann sveiflast frá kubbnum að hægri endanum.</translation>
    </message>
    <message>
        <source>Strengenes område</source>
        <translation>Svæði strengjanna</translation>
    </message>
    <message>
        <source>Visker tegningen af strengene ud.</source>
        <translation>Strokar út teikninguna af strengjunum.</translation>
    </message>
    <message>
        <source> Virker kun med musen: hold museknappen nede på pilen. Med tastaturet flytter enkeltpilene klodsen.</source>
        <translation> Virkar aðeins með músinni: haltu músarhnappinum niðri á örinni. Með lyklaborðinu færa einföldu örvarnar kubbinn.</translation>
    </message>
    <message>
        <source>En plads til venstre</source>
        <translation>Eitt skref til vinstri</translation>
    </message>
    <message>
        <source>Mange pladser til venstre</source>
        <translation>Mörg skref til vinstri</translation>
    </message>
    <message>
        <source>Mange pladser til højre</source>
        <translation>Mörg skref til hægri</translation>
    </message>
    <message>
        <source>En plads til højre</source>
        <translation>Eitt skref til hægri</translation>
    </message>
    <message>
        <source>Spiller de to strenge samtidig i 3 sekunder.</source>
        <translation>Spilar báða strengina samtímis í 3 sekúndur.</translation>
    </message>
    <message>
        <source>Spiller først den øverste streng, så den nederste og til sidst begge samtidig.</source>
        <translation>Spilar fyrst efri strenginn, svo þann neðri og loks báða samtímis.</translation>
    </message>
    <message>
        <source>Øverste strengs længde</source>
        <translation>Lengd efri strengsins</translation>
    </message>
    <message>
        <source>Viser den øverste strengs længde i millimeter. Den er altid 1000.</source>
        <translation>Sýnir lengd efri strengsins í millimetrum. Hún er alltaf 1000.</translation>
    </message>
    <message>
        <source>Øverste strengs frekvens</source>
        <translation>Tíðni efri strengsins</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen, den øverste strengs frekvens. Tryk for at få at vide, hvor den ændres.</source>
        <translation>Sýnir grunntíðnina, tíðni efri strengsins. Smelltu til að sjá hvar henni er breytt.</translation>
    </message>
    <message>
        <source>Nederste strengs længde</source>
        <translation>Lengd neðri strengsins</translation>
    </message>
    <message>
        <source>Viser den nederste strengs længde i millimeter. Tryk for at indtaste en ny længde.</source>
        <translation>Sýnir lengd neðri strengsins í millimetrum. Smelltu til að slá inn nýja lengd.</translation>
    </message>
    <message>
        <source>Nederste strengs frekvens</source>
        <translation>Tíðni neðri strengsins</translation>
    </message>
    <message>
        <source>Viser den nederste strengs frekvens. Tryk for at indtaste en ny frekvens.</source>
        <translation>Sýnir tíðni neðri strengsins. Smelltu til að slá inn nýja tíðni.</translation>
    </message>
    <message>
        <source>Overskrift over strengenes længder i millimeter.</source>
        <translation>Fyrirsögn yfir lengdum strengjanna í millimetrum.</translation>
    </message>
    <message>
        <source>Frekvens</source>
        <translation>Tíðni</translation>
    </message>
    <message>
        <source>Overskrift over strengenes frekvenser i hertz.</source>
        <translation>Fyrirsögn yfir tíðni strengjanna í hertz.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen for grundfrekvensen.</source>
        <translation>Fyrirsögn sleðans fyrir grunntíðnina.</translation>
    </message>
    <message>
        <source>Grundfrekvens</source>
        <translation>Grunntíðni</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge mellem 110 og 440 Hz. Positionen er frekvensen i tiendedele hertz.</source>
        <translation>Breytir grunntíðni beggja strengja á milli 110 og 440 Hz. Staðan er tíðnin í tíundu hlutum úr hertz.</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen for de to strenge.</source>
        <translation>Sýnir grunntíðni beggja strengja.</translation>
    </message>
    <message>
        <source>Introduktion</source>
        <translation>Inngangur</translation>
    </message>
    <message>
        <source>Hvad et tonavik er, og hvad opgaven går ud på.</source>
        <translation>Hvað tonavik er og um hvað verkefnið snýst.</translation>
    </message>
    <message>
        <source>Vejledning</source>
        <translation>Leiðbeiningar</translation>
    </message>
    <message>
        <source>Sådan flytter du klodsen og lytter til strengene.</source>
        <translation>Svona færirðu kubbinn og hlustar á strengina.</translation>
    </message>
    <message>
        <source>Opgave 1</source>
        <translation>Verkefni 1</translation>
    </message>
    <message>
        <source>Teksten til opgave 1.</source>
        <translation>Texti verkefnis 1.</translation>
    </message>
    <message>
        <source>Opgave 2</source>
        <translation>Verkefni 2</translation>
    </message>
    <message>
        <source>Teksten til opgave 2.</source>
        <translation>Texti verkefnis 2.</translation>
    </message>
    <message>
        <source>Begynd lektionen: introduktionen forsvinder, og den nederste streng bliver 1000 mm.</source>
        <translation>Byrjar kennslustundina: inngangurinn hverfur og neðri strengurinn verður 1000 mm.</translation>
    </message>
    <message>
        <source>Viser opgave 1.</source>
        <translation>Sýnir verkefni 1.</translation>
    </message>
    <message>
        <source>Viser opgave 2.</source>
        <translation>Sýnir verkefni 2.</translation>
    </message>
    <message>
        <source>Lukker opgave 1.</source>
        <translation>Lokar verkefni 1.</translation>
    </message>
    <message>
        <source>Lukker opgave 2.</source>
        <translation>Lokar verkefni 2.</translation>
    </message>
    <message>
        <source>Afdækning</source>
        <translation>Hlíf</translation>
    </message>
    <message>
        <source>Dækker en del af instrumentet, mens en opgave er åben.</source>
        <translation>Hylur hluta hljóðfærisins á meðan verkefni er opið.</translation>
    </message>
    <message>
        <source>Viser styrken af de otte partialtoner, som begge strenges klang består af.</source>
        <translation>Sýnir styrk hlutatónanna átta (grunntóns og yfirtóna) sem hljómur beggja strengja er gerður úr.</translation>
    </message>
    <message>
        <source>Lukker partialtonerne.</source>
        <translation>Lokar glugganum með hlutatónunum.</translation>
    </message>
    <message>
        <source>Partialtoner</source>
        <translation>Hlutatónar</translation>
    </message>
    <message>
        <source>Styrken af de otte partialtoner og de faste klangfarver.</source>
        <translation>Styrkur hlutatónanna átta og tilbúnir hljómblæir.</translation>
    </message>
    <message>
        <source>Partialtone nr. 1 til 8</source>
        <translation>Hlutatónn nr. 1 til 8</translation>
    </message>
    <message>
        <source>Overskrift over de otte skydere.</source>
        <translation>Fyrirsögn yfir sleðunum átta.</translation>
    </message>
    <message>
        <source>Partialtone %1</source>
        <translation>Hlutatónn %1</translation>
    </message>
    <message>
        <source>Styrken af partialtone %1 for begge strenge: øverst 100, nederst 0.</source>
        <translation>Styrkur hlutatóns %1 fyrir báða strengi: efst 100, neðst 0.</translation>
    </message>
    <message>
        <source>Styrke af partialtone %1</source>
        <translation>Styrkur hlutatóns %1</translation>
    </message>
    <message>
        <source>Viser styrken af partialtone %1 i procent.</source>
        <translation>Sýnir styrk hlutatóns %1 í prósentum.</translation>
    </message>
    <message>
        <source>Giver partialtonerne den styrke, de havde ved start.</source>
        <translation>Gefur hlutatónunum þann styrk sem þeir höfðu í byrjun.</translation>
    </message>
    <message>
        <source>Klang som en klarinet: kun de ulige partialtoner.</source>
        <translation>Hljómar eins og klarínetta: aðeins hlutatónar með oddatölu.</translation>
    </message>
    <message>
        <source>Klang som en fløjte.</source>
        <translation>Hljómar eins og flauta.</translation>
    </message>
    <message>
        <source>En ren sinustone: kun første partialtone.</source>
        <translation>Hreinn sínustónn: aðeins fyrsti hlutatónninn.</translation>
    </message>
    <message>
        <source>Viser de to strenge og den røde klods.</source>
        <translation>Sýnir strengina tvo og rauða kubbinn.</translation>
    </message>
    <message>
        <source>Viser de to strenges partialtoner som søjler langs en frekvensakse.</source>
        <translation>Sýnir hlutatóna strengjanna tveggja sem súlur eftir tíðniási.</translation>
    </message>
    <message>
        <source>Zoomer frekvensaksen: den viser fra 800 til 2400 Hz i alt.</source>
        <translation>Þysjar tíðniásinn. Gildið er breidd alls ássins í hertz: 800 þegar mest er þysjað inn, 2400 þegar mest er þysjað út.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen, der zoomer frekvensaksen.</source>
        <translation>Fyrirsögn sleðans sem þysjar tíðniásinn.</translation>
    </message>
    <message>
        <source>Frekvensakse for den øverste streng</source>
        <translation>Tíðniás efri strengsins</translation>
    </message>
    <message>
        <source>Søjlerne står ved deres frekvens.</source>
        <translation>Súlurnar standa við tíðni sína.</translation>
    </message>
    <message>
        <source>Frekvensakse for den nederste streng</source>
        <translation>Tíðniás neðri strengsins</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, øverste streng</source>
        <translation>Súla hlutatóns %1, efri strengur</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, nederste streng</source>
        <translation>Súla hlutatóns %1, neðri strengur</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, øverste streng</source>
        <translation>Tíðni hlutatóns %1, efri strengur</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, nederste streng</source>
        <translation>Tíðni hlutatóns %1, neðri strengur</translation>
    </message>
    <message>
        <source>Højden viser partialtonens styrke.</source>
        <translation>Hæðin sýnir styrk hlutatónsins.</translation>
    </message>
    <message>
        <source>Viser partialtonens frekvens i hertz.</source>
        <translation>Sýnir tíðni hlutatónsins í hertz.</translation>
    </message>
    <message>
        <source>Ny værdi</source>
        <translation>Nýtt gildi</translation>
    </message>
    <message>
        <source>Indtast en ny længde eller frekvens for den nederste streng og tryk på LUK.</source>
        <translation>Sláðu inn nýja lengd eða tíðni fyrir neðri strenginn og smelltu á Í lagi.</translation>
    </message>
    <message>
        <source>De værdier, der kan bruges.</source>
        <translation>Gildin sem má nota.</translation>
    </message>
    <message>
        <source>Vejledning.</source>
        <translation>Leiðbeiningar.</translation>
    </message>
    <message>
        <source>Ny længde</source>
        <translation>Ný lengd</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye længde i millimeter, og tryk på LUK.</source>
        <translation>Sláðu inn nýja lengd neðri strengsins í millimetrum og smelltu á Í lagi.</translation>
    </message>
    <message>
        <source>Ny frekvens</source>
        <translation>Ný tíðni</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye frekvens i hertz, og tryk på LUK.</source>
        <translation>Sláðu inn nýja tíðni neðri strengsins í hertz og smelltu á Í lagi.</translation>
    </message>
    <message>
        <source>Godkender den nye længde.</source>
        <translation>Staðfestir nýju lengdina.</translation>
    </message>
    <message>
        <source>Godkender den nye frekvens.</source>
        <translation>Staðfestir nýju tíðnina.</translation>
    </message>
    <message>
        <source>Flyt den røde klods med pilene nedenfor!</source>
        <translation>Færðu rauða kubbinn með örvunum hér fyrir neðan!</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge</source>
        <translation>Breyttu grunntíðni strengjanna</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til højre!</source>
        <translation>Færðu kubbinn mörg skref til hægri!</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til venstre!</source>
        <translation>Færðu kubbinn mörg skref til vinstri!</translation>
    </message>
    <message>
        <source>Længde</source>
        <translation>Lengd</translation>
    </message>
    <message>
        <source>Frekv</source>
        <translation>Tíðni</translation>
    </message>
    <message>
        <source>Lyt til de to strenge slået an samtidig!</source>
        <translation>Hlustaðu á báða strengina saman!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til højre!</source>
        <translation>Færðu kubbinn eitt skref til hægri!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til venstre!</source>
        <translation>Færðu kubbinn eitt skref til vinstri!</translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation>Til baka</translation>
    </message>
    <message>
        <source>Anslået enkeltvis og så samtidig</source>
        <translation>Hvor fyrir sig og svo báðir saman</translation>
    </message>
    <message>
        <source>Se/rediger partialtoner</source>
        <translation>Skoða/breyta hlutatónum</translation>
    </message>
    <message>
        <source>partialtone nr    1              2              3               4               5              6              7              8</source>
        <extracomment>Only the words before the digits count: each digit is centred over its slider.</extracomment>
        <translation>hlutatónn nr.    1              2              3               4               5              6              7              8</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Sjálfgefið</translation>
    </message>
    <message>
        <source>Klarinet</source>
        <translation>Klarínetta</translation>
    </message>
    <message>
        <source>Fløjte</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Sinustone</source>
        <translation>Sínustónn</translation>
    </message>
    <message>
        <source>Vis frekvenser</source>
        <translation>Tíðnir</translation>
    </message>
    <message>
        <source>Zoom ind/ud</source>
        <translation>Þysja inn/út</translation>
    </message>
    <message>
        <source>Vis streng</source>
        <translation>Strengir</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Angiv en ny frekvens og tryk på LUK</source>
        <translation>Sláðu inn nýja tíðni og ýttu á Í lagi</translation>
    </message>
    <message>
        <source>Angiv en ny længde og tryk på LUK</source>
        <translation>Sláðu inn nýja lengd og ýttu á Í lagi</translation>
    </message>
    <message>
        <source>LUK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Klik her for at ændre længden!</source>
        <translation>Smelltu hér til að breyta lengdinni!</translation>
    </message>
    <message>
        <source>Klik her for at ændre frekvensen!</source>
        <translation>Smelltu hér til að breyta tíðninni!</translation>
    </message>
    <message>
        <source>Hvis du klikker på pilene nedenfor flytter du den røde 
klods og ændrer derved på længden af den nederste streng. 
Tryk derefter på knappen nederst for at høre de to strenge 
samtidig.</source>
        <extracomment>One memo line per line of text; each must fit the memo&apos;s width.</extracomment>
        <translation>Ef þú smellir á örvarnar hér fyrir neðan færirðu rauða 
kubbinn og breytir þannig lengd neðri strengsins. 
Smelltu svo á neðsta hnappinn til að heyra báða 
strengina samtímis.</translation>
    </message>
    <message>
        <source>Et tonavik er et gammelt fysik- og musik-instrument, der bruges til 
at bestemme hvilke strengelængder, der klinger godt sammen. Ovenfor 
har vi to strenge på 1000mm, der er stemt ens. Ved at flytte på den 
røde klods gøres den nederste streng kortere. Opgaven går ud på at 
bestemme, hvilke strengelængder der lyder godt sammen. Hvilke 
strengelængder lyder sammen som EN tone? Hvilke strengelængder 
lyder som en pæn SAMKLANG?</source>
        <extracomment>One memo line per line of text; each must fit the memo&apos;s width.</extracomment>
        <translation>Tonavik er gamalt hljóðfæri, notað í eðlisfræði og tónlist til að finna 
hvaða strengjalengdir hljóma vel saman. Hér fyrir ofan eru tveir 
1000 mm strengir sem eru stilltir eins. Þegar þú færir rauða kubbinn 
styttist neðri strengurinn. Verkefnið snýst um að finna hvaða 
strengjalengdir hljóma vel saman. Hvaða strengjalengdir hljóma 
saman sem EINN tónn? Hvaða strengjalengdir hljóma eins og fallegur 
SAMHLJÓMUR?</translation>
    </message>
    <message>
        <source>Opg 2 - Bestemmelse af kritisk båndbredde.

I opgave 1 fandt I de forhold mellem strengelængderne, der klinger godt
sammen. I denne opgave skal I finde ud af, hvor følsomt øret er over for
små afvigelser fra disse forhold. Hvor langt kan man flytte klodsen, før
samklangen forsvinder? Det kaldes intervallets kritiske båndbredde, og den
er til dels individuel: den er ikke helt den samme for alle.

Arbejd sammen to og to. Den ene indstiller instrumentet, mens den anden
lytter uden at se på skærmen. Lytteren giver hver strengelængde en
karakter efter denne skala:
4 -rigtig god samklang
3 - god samklang men en begyndende skurren
2- samklangen kan fornemmes med det skurrer meget
1 - samklangen er næsten væk
0 - dissonans. Ingen pæn samklang.

Find gennemsnittet af karaktererne for hver strengelængde, og tegn det
som funktion af strengelængden, af den korte strengs frekvens eller af
forholdet mellem de to frekvenser - gerne med logaritmen til disse værdier.

Er afvigelser fra den ideelle værdi lettere at høre for nogle intervaller
end for andre?</source>
        <extracomment>One memo line per line of text; each must fit the memo&apos;s width.</extracomment>
        <translation>Verkefni 2 - Að finna krítíska bandbreidd.

Í verkefni 1 funduð þið þau hlutföll milli strengjalengdanna sem hljóma vel
saman. Í þessu verkefni eigið þið að finna út hversu næmt eyrað er fyrir
litlum frávikum frá þessum hlutföllum. Hversu langt má færa kubbinn áður
en samhljómurinn hverfur? Það kallast krítísk bandbreidd tónbilsins, og hún
er að hluta til einstaklingsbundin: hún er ekki alveg sú sama hjá öllum.

Vinnið saman tvö og tvö. Annað stillir hljóðfærið en hitt hlustar án þess
að horfa á skjáinn. Hlustandinn gefur hverri strengjalengd einkunn
eftir þessum kvarða:
4 - mjög góður samhljómur
3 - góður samhljómur, en farinn að verða hrjúfur
2 - samhljómurinn heyrist enn, en hann er mjög hrjúfur
1 - samhljómurinn er næstum horfinn
0 - ómstríða. Enginn fallegur samhljómur.

Finnið meðaleinkunn hverrar strengjalengdar og teiknið hana sem fall af
strengjalengdinni, af tíðni stutta strengsins eða af hlutfallinu milli
tíðnanna tveggja - gjarnan með lógaritmanum af þessum gildum.

Er auðveldara að heyra frávik frá réttu gildi við sum tónbil
en önnur?</translation>
    </message>
    <message>
        <source>Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!</source>
        <translation>Þú breytir grunntíðni beggja strengja með sleðanum efst í hægra horninu!</translation>
    </message>
    <message>
        <source>Indtast en længde mellem 30 og 1000.</source>
        <translation>Sláðu inn lengd á milli 30 og 1000.</translation>
    </message>
    <message>
        <source>Angiv et tal mellem 30 og 1000.</source>
        <translation>Sláðu inn tölu á milli 30 og 1000.</translation>
    </message>
    <message>
        <source>Indtast en frekvens mellem %1 og %2.</source>
        <translation>Sláðu inn tíðni á milli %1 og %2.</translation>
    </message>
    <message>
        <source>Frekvensen falder udenfor det område som Redazirad kan spille.</source>
        <translation>Tíðnin er utan þess sviðs sem Redazirad getur spilað.</translation>
    </message>
    <message>
        <source>Opgave 1: 

Bestem hvilke strengelængder der klinger godt sammen.

Ved hvilke strengelængder lyder de to strenge som EN tone, når de
klinger samtidig?

Nogle strengelængder lyder som en pæn samklang. Hvilke er det?

Afstanden mellem de to toner kaldes et interval. Find ud af, hvad
intervallet hedder for hver pæn samklang, du finder. Brug disse
huskeregler:

Lille terts: de to første toner i &quot;Greensleeves&quot;.
Stor terts: de to første toner i &quot;When the Saints Go Marching In&quot;.
Kvart: de to første toner i &quot;Auld Lang Syne&quot; eller i brudemarchen
       &quot;Here Comes the Bride&quot;.
Kvint: &quot;Blinke, blinke, lille stjerne&quot; - fra første til andet &quot;blin&quot;.
Lille sekst: ?
Stor sekst: de to første toner i &quot;My Bonnie Lies Over the Ocean&quot;.
Oktav: de to første toner i &quot;Somewhere Over the Rainbow&quot;.

Mål længden af den korte streng og af den lange streng for hver
pæn samklang. Er der et system i forholdet mellem den korte
strengs længde og den lange strengs længde?

Se nu på frekvenserne i stedet. Er der et system i forholdet
mellem de to strenges frekvenser, når de klinger pænt sammen?
Sammenlign med det, du fandt for længderne.</source>
        <extracomment>One memo line per line of text; each must fit the memo&apos;s width.</extracomment>
        <translation>Verkefni 1: 

Finndu hvaða strengjalengdir hljóma vel saman.

Við hvaða strengjalengdir hljóma strengirnir tveir eins og EINN tónn
þegar þeir hljóma samtímis?

Sumar strengjalengdir hljóma eins og fallegur samhljómur. Hverjar eru það?

Bilið á milli tónanna tveggja kallast tónbil. Finndu út hvað tónbilið
heitir fyrir hvern fallegan samhljóm sem þú finnur. Notaðu þessar
minnisreglur:

Lítil þríund: fyrstu tveir tónarnir í „Greensleeves“.
Stór þríund: „Gamli Nói“ - frá „Nó“ til „i“.
Ferund: fyrstu tveir tónarnir í „Auld Lang Syne“ eða í brúðarmarsinum
       „Here Comes the Bride“.
Fimmund: „Twinkle, Twinkle, Little Star“ - frá fyrsta til annars „twin“.
Lítil sexund: ?
Stór sexund: fyrstu tveir tónarnir í „My Bonnie Lies Over the Ocean“.
Áttund: fyrstu tveir tónarnir í „Somewhere Over the Rainbow“.

Mældu lengd stutta strengsins og langa strengsins fyrir hvern
fallegan samhljóm. Sérðu reglu í hlutfallinu milli lengdar stutta
strengsins og lengdar langa strengsins?

Skoðaðu nú tíðnirnar í staðinn. Sérðu reglu í hlutfallinu milli
tíðni strengjanna tveggja þegar þeir hljóma vel saman?
Berðu það saman við niðurstöðuna fyrir lengdirnar.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Tonavik indlæses …</source>
        <translation>Tonavik hleðst inn …</translation>
    </message>
    <message>
        <source>Klik eller tryk her for at begynde</source>
        <translation>Smelltu eða pikkaðu hér til að byrja</translation>
    </message>
    <message>
        <source>Tonavik kan ikke starte i denne browser.</source>
        <translation>Tonavik getur ekki ræst í þessum vafra.</translation>
    </message>
</context>
</TS>
