<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="da">
<context>
    <name>TForm1</name>
    <message>
        <source>Et tonavik med to strenge: find de strengelængder, der klinger godt sammen.</source>
        <translation>Eit tonavik med to strengar: finn dei strenglengdene som klingar godt saman.</translation>
    </message>
    <message>
        <source>Programmets titel.</source>
        <translation>Tittelen på programmet.</translation>
    </message>
    <message>
        <source>Gammelt træsnit</source>
        <translation>Gammalt tresnitt</translation>
    </message>
    <message>
        <source>Et gammelt træsnit af en lærd ved et instrument med mange strenge og hængende lodder.</source>
        <translation>Eit gammalt tresnitt av ein lærd mann ved eit instrument med mange strengar og hengjande lodd.</translation>
    </message>
    <message>
        <source>Middelalderligt billede</source>
        <translation>Mellomalderbilete</translation>
    </message>
    <message>
        <source>Et middelalderligt billede af en lærd med et instrument med én streng.</source>
        <translation>Eit mellomalderbilete av ein lærd mann med eit instrument med éin streng.</translation>
    </message>
    <message>
        <source>Øverste strengs venstre ende</source>
        <translation>Venstre ende av den øvste strengen</translation>
    </message>
    <message>
        <source>Her er den øverste streng spændt fast.</source>
        <translation>Her er den øvste strengen spent fast.</translation>
    </message>
    <message>
        <source>Øverste strengs højre ende</source>
        <translation>Høgre ende av den øvste strengen</translation>
    </message>
    <message>
        <source>Nederste strengs venstre ende</source>
        <translation>Venstre ende av den nedste strengen</translation>
    </message>
    <message>
        <source>Her er den nederste streng spændt fast.</source>
        <translation>Her er den nedste strengen spent fast.</translation>
    </message>
    <message>
        <source>Nederste strengs højre ende</source>
        <translation>Høgre ende av den nedste strengen</translation>
    </message>
    <message>
        <source>Den røde klods</source>
        <translation>Den raude klossen</translation>
    </message>
    <message>
        <source>Øverste streng</source>
        <translation>Øvste streng</translation>
    </message>
    <message>
        <source>Den øverste streng i hvile. Den er altid 1000 mm lang.</source>
        <translation>Den øvste strengen i ro. Han er alltid 1000 mm lang.</translation>
    </message>
    <message>
        <source>Nederste streng</source>
        <translation>Nedste streng</translation>
    </message>
    <message>
        <source>Den nederste streng i hvile. Den klinger fra klodsen til højre ende.</source>
        <translation>Den nedste strengen i ro. Han svingar frå klossen til høgre ende.</translation>
    </message>
    <message>
        <source>Strengenes område</source>
        <translation>Området til strengane</translation>
    </message>
    <message>
        <source>Visker tegningen af strengene ud.</source>
        <translation>Viskar ut teikninga av strengane.</translation>
    </message>
    <message>
        <source> Virker kun med musen: hold museknappen nede på pilen. Med tastaturet flytter enkeltpilene klodsen.</source>
        <translation> Verkar berre med musa: hald museknappen nede på pila. Med tastaturet flyttar enkeltpilene klossen.</translation>
    </message>
    <message>
        <source>En plads til venstre</source>
        <translation>Eitt steg til venstre</translation>
    </message>
    <message>
        <source>Mange pladser til venstre</source>
        <translation>Mange steg til venstre</translation>
    </message>
    <message>
        <source>Mange pladser til højre</source>
        <translation>Mange steg til høgre</translation>
    </message>
    <message>
        <source>En plads til højre</source>
        <translation>Eitt steg til høgre</translation>
    </message>
    <message>
        <source>Spiller de to strenge samtidig i 3 sekunder.</source>
        <translation>Spelar dei to strengane samtidig i 3 sekund.</translation>
    </message>
    <message>
        <source>Spiller først den øverste streng, så den nederste og til sidst begge samtidig.</source>
        <translation>Spelar først den øvste strengen, så den nedste og til slutt begge samtidig.</translation>
    </message>
    <message>
        <source>Øverste strengs længde</source>
        <translation>Lengda på den øvste strengen</translation>
    </message>
    <message>
        <source>Viser den øverste strengs længde i millimeter. Den er altid 1000.</source>
        <translation>Viser lengda på den øvste strengen i millimeter. Ho er alltid 1000.</translation>
    </message>
    <message>
        <source>Øverste strengs frekvens</source>
        <translation>Frekvensen til den øvste strengen</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen, den øverste strengs frekvens. Tryk for at få at vide, hvor den ændres.</source>
        <translation>Viser grunnfrekvensen, frekvensen til den øvste strengen. Trykk for å få vite kvar du endrar han.</translation>
    </message>
    <message>
        <source>Nederste strengs længde</source>
        <translation>Lengda på den nedste strengen</translation>
    </message>
    <message>
        <source>Viser den nederste strengs længde i millimeter. Tryk for at indtaste en ny længde.</source>
        <translation>Viser lengda på den nedste strengen i millimeter. Trykk for å skrive inn ei ny lengd.</translation>
    </message>
    <message>
        <source>Nederste strengs frekvens</source>
        <translation>Frekvensen til den nedste strengen</translation>
    </message>
    <message>
        <source>Viser den nederste strengs frekvens. Tryk for at indtaste en ny frekvens.</source>
        <translation>Viser frekvensen til den nedste strengen. Trykk for å skrive inn ein ny frekvens.</translation>
    </message>
    <message>
        <source>Overskrift over strengenes længder i millimeter.</source>
        <translation>Overskrift over lengdene til strengane i millimeter.</translation>
    </message>
    <message>
        <source>Frekvens</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Overskrift over strengenes frekvenser i hertz.</source>
        <translation>Overskrift over frekvensane til strengane i hertz.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen for grundfrekvensen.</source>
        <translation>Overskrift til glidebrytaren for grunnfrekvensen.</translation>
    </message>
    <message>
        <source>Grundfrekvens</source>
        <translation>Grunnfrekvens</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge mellem 110 og 440 Hz. Positionen er frekvensen i tiendedele hertz.</source>
        <translation>Endrar grunnfrekvensen for dei to strengane mellom 110 og 440 Hz. Posisjonen er frekvensen i tidelar av ein hertz.</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen for de to strenge.</source>
        <translation>Viser grunnfrekvensen for dei to strengane.</translation>
    </message>
    <message>
        <source>Introduktion</source>
        <translation>Introduksjon</translation>
    </message>
    <message>
        <source>Hvad et tonavik er, og hvad opgaven går ud på.</source>
        <translation>Kva eit tonavik er, og kva oppgåva går ut på.</translation>
    </message>
    <message>
        <source>Vejledning</source>
        <translation>Rettleiing</translation>
    </message>
    <message>
        <source>Sådan flytter du klodsen og lytter til strengene.</source>
        <translation>Slik flyttar du klossen og lyttar til strengane.</translation>
    </message>
    <message>
        <source>Opgave 1</source>
        <translation>Oppgåve 1</translation>
    </message>
    <message>
        <source>Teksten til opgave 1.</source>
        <translation>Teksten til oppgåve 1.</translation>
    </message>
    <message>
        <source>Opgave 2</source>
        <translation>Oppgåve 2</translation>
    </message>
    <message>
        <source>Teksten til opgave 2.</source>
        <translation>Teksten til oppgåve 2.</translation>
    </message>
    <message>
        <source>Begynd lektionen: introduktionen forsvinder, og den nederste streng bliver 1000 mm.</source>
        <translation>Byrjar timen: introduksjonen forsvinn, og den nedste strengen blir 1000 mm.</translation>
    </message>
    <message>
        <source>Viser opgave 1.</source>
        <translation>Viser oppgåve 1.</translation>
    </message>
    <message>
        <source>Viser opgave 2.</source>
        <translation>Viser oppgåve 2.</translation>
    </message>
    <message>
        <source>Lukker opgave 1.</source>
        <translation>Lèt att oppgåve 1.</translation>
    </message>
    <message>
        <source>Lukker opgave 2.</source>
        <translation>Lèt att oppgåve 2.</translation>
    </message>
    <message>
        <source>Afdækning</source>
        <translation>Tildekking</translation>
    </message>
    <message>
        <source>Dækker en del af instrumentet, mens en opgave er åben.</source>
        <translation>Dekkjer ein del av instrumentet medan ei oppgåve er open.</translation>
    </message>
    <message>
        <source>Viser styrken af de otte partialtoner, som begge strenges klang består af.</source>
        <translation>Viser styrken til dei åtte deltonane (grunntonen og overtonane) som klangen til begge strengane er sett saman av.</translation>
    </message>
    <message>
        <source>Lukker partialtonerne.</source>
        <translation>Lèt att ruta med deltonane.</translation>
    </message>
    <message>
        <source>Partialtoner</source>
        <translation>Deltonar</translation>
    </message>
    <message>
        <source>Styrken af de otte partialtoner og de faste klangfarver.</source>
        <translation>Styrken til dei åtte deltonane og dei faste klangfargane.</translation>
    </message>
    <message>
        <source>Partialtone nr. 1 til 8</source>
        <translation>Deltone nr. 1 til 8</translation>
    </message>
    <message>
        <source>Overskrift over de otte skydere.</source>
        <translation>Overskrift over dei åtte glidebrytarane.</translation>
    </message>
    <message>
        <source>Partialtone %1</source>
        <translation>Deltone %1</translation>
    </message>
    <message>
        <source>Styrken af partialtone %1 for begge strenge: øverst 100, nederst 0.</source>
        <translation>Styrken til deltone %1 for begge strengane: øvst 100, nedst 0.</translation>
    </message>
    <message>
        <source>Styrke af partialtone %1</source>
        <translation>Styrken til deltone %1</translation>
    </message>
    <message>
        <source>Viser styrken af partialtone %1 i procent.</source>
        <translation>Viser styrken til deltone %1 i prosent.</translation>
    </message>
    <message>
        <source>Giver partialtonerne den styrke, de havde ved start.</source>
        <translation>Gjev deltonane den styrken dei hadde ved start.</translation>
    </message>
    <message>
        <source>Klang som en klarinet: kun de ulige partialtoner.</source>
        <translation>Klang som ein klarinett: berre dei odde deltonane.</translation>
    </message>
    <message>
        <source>Klang som en fløjte.</source>
        <translation>Klang som ei fløyte.</translation>
    </message>
    <message>
        <source>En ren sinustone: kun første partialtone.</source>
        <translation>Ein rein sinustone: berre den første deltonen.</translation>
    </message>
    <message>
        <source>Viser de to strenge og den røde klods.</source>
        <translation>Viser dei to strengane og den raude klossen.</translation>
    </message>
    <message>
        <source>Viser de to strenges partialtoner som søjler langs en frekvensakse.</source>
        <translation>Viser deltonane til dei to strengane som søyler langs ein frekvensakse.</translation>
    </message>
    <message>
        <source>Zoomer frekvensaksen: den viser fra 800 til 2400 Hz i alt.</source>
        <translation>Zoomar frekvensaksen. Verdien er breidda av heile aksen i hertz: 800 heilt zooma inn, 2400 heilt zooma ut.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen, der zoomer frekvensaksen.</source>
        <translation>Overskrift til glidebrytaren som zoomar frekvensaksen.</translation>
    </message>
    <message>
        <source>Frekvensakse for den øverste streng</source>
        <translation>Frekvensakse for den øvste strengen</translation>
    </message>
    <message>
        <source>Søjlerne står ved deres frekvens.</source>
        <translation>Søylene står ved frekvensen sin.</translation>
    </message>
    <message>
        <source>Frekvensakse for den nederste streng</source>
        <translation>Frekvensakse for den nedste strengen</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, øverste streng</source>
        <translation>Søyle for deltone %1, øvste streng</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, nederste streng</source>
        <translation>Søyle for deltone %1, nedste streng</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, øverste streng</source>
        <translation>Frekvensen til deltone %1, øvste streng</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, nederste streng</source>
        <translation>Frekvensen til deltone %1, nedste streng</translation>
    </message>
    <message>
        <source>Højden viser partialtonens styrke.</source>
        <translation>Høgda viser styrken til deltonen.</translation>
    </message>
    <message>
        <source>Viser partialtonens frekvens i hertz.</source>
        <translation>Viser frekvensen til deltonen i hertz.</translation>
    </message>
    <message>
        <source>Ny værdi</source>
        <translation>Ny verdi</translation>
    </message>
    <message>
        <source>Indtast en ny længde eller frekvens for den nederste streng og tryk på LUK.</source>
        <translation>Skriv inn ei ny lengd eller ein ny frekvens for den nedste strengen, og trykk på OK.</translation>
    </message>
    <message>
        <source>De værdier, der kan bruges.</source>
        <translation>Verdiane som kan brukast.</translation>
    </message>
    <message>
        <source>Vejledning.</source>
        <translation>Rettleiing.</translation>
    </message>
    <message>
        <source>Ny længde</source>
        <translation>Ny lengd</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye længde i millimeter, og tryk på LUK.</source>
        <translation>Skriv inn den nye lengda på den nedste strengen i millimeter, og trykk på OK.</translation>
    </message>
    <message>
        <source>Ny frekvens</source>
        <translation>Ny frekvens</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye frekvens i hertz, og tryk på LUK.</source>
        <translation>Skriv inn den nye frekvensen til den nedste strengen i hertz, og trykk på OK.</translation>
    </message>
    <message>
        <source>Godkender den nye længde.</source>
        <translation>Godkjenner den nye lengda.</translation>
    </message>
    <message>
        <source>Godkender den nye frekvens.</source>
        <translation>Godkjenner den nye frekvensen.</translation>
    </message>
    <message>
        <source>Flyt den røde klods med pilene nedenfor!</source>
        <translation>Flytt den raude klossen med pilene nedanfor!</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge</source>
        <translation>Endre grunnfrekvensen til strengane</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til højre!</source>
        <translation>Flytt klossen mange steg til høgre!</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til venstre!</source>
        <translation>Flytt klossen mange steg til venstre!</translation>
    </message>
    <message>
        <source>Længde</source>
        <translation>Lengd</translation>
    </message>
    <message>
        <source>Frekv</source>
        <translation>Frekv</translation>
    </message>
    <message>
        <source>Lyt til de to strenge slået an samtidig!</source>
        <translation>Lytt til begge strengane samtidig!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til højre!</source>
        <translation>Flytt klossen eitt steg til høgre!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til venstre!</source>
        <translation>Flytt klossen eitt steg til venstre!</translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Anslået enkeltvis og så samtidig</source>
        <translation>Slått an kvar for seg og så samtidig</translation>
    </message>
    <message>
        <source>Se/rediger partialtoner</source>
        <translation>Sjå/endre deltonar</translation>
    </message>
    <message>
        <source>partialtone nr    1              2              3               4               5              6              7              8</source>
        <extracomment>Only the words before the digits count: each digit is centred over its slider.</extracomment>
        <translation>deltone nr    1              2              3               4               5              6              7              8</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Klarinet</source>
        <translation>Klarinett</translation>
    </message>
    <message>
        <source>Fløjte</source>
        <translation>Fløyte</translation>
    </message>
    <message>
        <source>Sinustone</source>
        <translation>Sinustone</translation>
    </message>
    <message>
        <source>Vis frekvenser</source>
        <translation>Frekvensar</translation>
    </message>
    <message>
        <source>Zoom ind/ud</source>
        <translation>Zoom inn/ut</translation>
    </message>
    <message>
        <source>Vis streng</source>
        <translation>Strengar</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Angiv en ny frekvens og tryk på LUK</source>
        <translation>Skriv ein ny frekvens og trykk på OK</translation>
    </message>
    <message>
        <source>Angiv en ny længde og tryk på LUK</source>
        <translation>Skriv ei ny lengd og trykk på OK</translation>
    </message>
    <message>
        <source>LUK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Klik her for at ændre længden!</source>
        <translation>Klikk her for å endre lengda!</translation>
    </message>
    <message>
        <source>Klik her for at ændre frekvensen!</source>
        <translation>Klikk her for å endre frekvensen!</translation>
    </message>
    <message>
        <source>Hvis du klikker på pilene nedenfor flytter du den røde 
klods og ændrer derved på længden af den nederste streng. 
Tryk derefter på knappen nederst for at høre de to strenge 
samtidig.</source>
        <extracomment>One memo line per line of text; each must fit the memo&apos;s width.</extracomment>
        <translation>Viss du klikkar på pilene nedanfor, flyttar du den raude 
klossen og endrar dermed lengda på den nedste strengen. 
Trykk deretter på knappen nedst for å høyre dei to 
strengane samtidig.</translation>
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
        <translation>Eit tonavik er eit gammalt fysikk- og musikkinstrument som blir brukt til 
å finne ut kva strenglengder som klingar godt saman. Ovanfor har vi 
to strengar på 1000 mm, stemde på same tone. Når du flyttar den raude 
klossen, blir den nedste strengen kortare. Oppgåva går ut på å finne 
ut kva strenglengder som høyrest godt ut saman. Kva strenglengder 
høyrest ut som ÉIN tone saman? Kva strenglengder høyrest ut som 
ein fin SAMKLANG?</translation>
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
        <translation>Oppgåve 2 - Å finne den kritiske bandbreidda.

I oppgåve 1 fann de dei forholda mellom strenglengdene som klingar godt
saman. I denne oppgåva skal de finne ut kor følsamt øyra er for små
avvik frå desse forholda. Kor langt kan ein flytte klossen før
samklangen forsvinn? Det blir kalla den kritiske bandbreidda til intervallet,
og ho er delvis individuell: ho er ikkje heilt den same for alle.

Arbeid saman to og to. Den eine stiller inn instrumentet, medan den andre
lyttar utan å sjå på skjermen. Den som lyttar, gjev kvar strenglengd
poeng etter denne skalaen:
4 - svært god samklang
3 - god samklang, men han byrjar å skurre
2 - samklangen kan høyrast, men det skurrar mykje
1 - samklangen er nesten borte
0 - dissonans. Ingen fin samklang.

Finn gjennomsnittet av poenga for kvar strenglengd, og teikn det
som funksjon av strenglengda, av frekvensen til den korte strengen eller
av forholdet mellom dei to frekvensane - gjerne med logaritmen til verdiane.

Er avvik frå den ideelle verdien lettare å høyre for nokre intervall
enn for andre?</translation>
    </message>
    <message>
        <source>Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!</source>
        <translation>Endre grunnfrekvensen til dei to strengane med glidebrytaren øvst i høgre hjørne!</translation>
    </message>
    <message>
        <source>Indtast en længde mellem 30 og 1000.</source>
        <translation>Skriv inn ei lengd mellom 30 og 1000.</translation>
    </message>
    <message>
        <source>Angiv et tal mellem 30 og 1000.</source>
        <translation>Skriv inn eit tal mellom 30 og 1000.</translation>
    </message>
    <message>
        <source>Indtast en frekvens mellem %1 og %2.</source>
        <translation>Skriv inn ein frekvens mellom %1 og %2.</translation>
    </message>
    <message>
        <source>Frekvensen falder udenfor det område som Redazirad kan spille.</source>
        <translation>Frekvensen er utanfor området som Redazirad kan spele.</translation>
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
        <translation>Oppgåve 1: 

Finn ut kva strenglengder som klingar godt saman.

Ved kva strenglengder høyrest dei to strengane ut som ÉIN tone når dei
klingar samtidig?

Nokre strenglengder høyrest ut som ein fin samklang. Kva for nokre er det?

Avstanden mellom dei to tonane blir kalla eit intervall. Finn ut kva
intervallet heiter for kvar fin samklang du finn. Bruk desse
hugsereglane:

Liten ters: dei to første tonane i «Greensleeves».
Stor ters: dei to første tonane i «Oh When the Saints Go Marching In».
Kvart: dei to første tonane i «Auld Lang Syne» eller i brudemarsjen
       «Here Comes the Bride».
Kvint: «Bæ, bæ, lille lam» - frå første «bæ» til «lil-».
Liten sekst: ?
Stor sekst: dei to første tonane i «My Bonnie Lies Over the Ocean».
Oktav: dei to første tonane i «Somewhere Over the Rainbow».

Mål lengda på den korte strengen og på den lange strengen for kvar
fin samklang. Ser du eit mønster i forholdet mellom lengda på den korte
strengen og lengda på den lange strengen?

Sjå no på frekvensane i staden. Ser du eit mønster i forholdet
mellom frekvensane til dei to strengane når dei klingar fint saman?
Samanlikn med det du fann for lengdene.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Tonavik indlæses …</source>
        <translation>Tonavik blir lasta inn …</translation>
    </message>
    <message>
        <source>Klik eller tryk her for at begynde</source>
        <translation>Klikk eller trykk her for å byrje</translation>
    </message>
    <message>
        <source>Tonavik kan ikke starte i denne browser.</source>
        <translation>Tonavik kan ikkje starte i denne nettlesaren.</translation>
    </message>
</context>
</TS>
