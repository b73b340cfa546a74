<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="da">
<context>
    <name>TForm1</name>
    <message>
        <source>Et tonavik med to strenge: find de strengelængder, der klinger godt sammen.</source>
        <translation>Et tonavik med to strenger: finn de strengelengdene som klinger godt sammen.</translation>
    </message>
    <message>
        <source>Programmets titel.</source>
        <translation>Programmets tittel.</translation>
    </message>
    <message>
        <source>Gammelt træsnit</source>
        <translation>Gammelt tresnitt</translation>
    </message>
    <message>
        <source>Et gammelt træsnit af en lærd ved et instrument med mange strenge og hængende lodder.</source>
        <translation>Et gammelt tresnitt av en lærd mann ved et instrument med mange strenger og hengende lodd.</translation>
    </message>
    <message>
        <source>Middelalderligt billede</source>
        <translation>Middelalderbilde</translation>
    </message>
    <message>
        <source>Et middelalderligt billede af en lærd med et instrument med én streng.</source>
        <translation>Et middelalderbilde av en lærd mann med et instrument med én streng.</translation>
    </message>
    <message>
        <source>Øverste strengs venstre ende</source>
        <translation>Venstre ende av den øverste strengen</translation>
    </message>
    <message>
        <source>Her er den øverste streng spændt fast.</source>
        <translation>Her er den øverste strengen spent fast.</translation>
    </message>
    <message>
        <source>Øverste strengs højre ende</source>
        <translation>Høyre ende av den øverste strengen</translation>
    </message>
    <message>
        <source>Nederste strengs venstre ende</source>
        <translation>Venstre ende av den nederste strengen</translation>
    </message>
    <message>
        <source>Her er den nederste streng spændt fast.</source>
        <translation>Her er den nederste strengen spent fast.</translation>
    </message>
    <message>
        <source>Nederste strengs højre ende</source>
        <translation>Høyre ende av den nederste strengen</translation>
    </message>
    <message>
        <source>Den røde klods</source>
        <translation>Den røde klossen</translation>
    </message>
    <message>
        <source>Øverste streng</source>
        <translation>Øverste streng</translation>
    </message>
    <message>
        <source>Den øverste streng i hvile. Den er altid 1000 mm lang.</source>
        <translation>Den øverste strengen i ro. Den er alltid 1000 mm lang.</translation>
    </message>
    <message>
        <source>Nederste streng</source>
        <translation>Nederste streng</translation>
    </message>
    <message>
        <source>Den nederste streng i hvile. Den klinger fra klodsen til højre ende.</source>
        <translation>Den nederste strengen i ro. Den svinger fra klossen til høyre ende.</translation>
    </message>
    <message>
        <source>Strengenes område</source>
        <translation>Strengenes område</translation>
    </message>
    <message>
        <source>Visker tegningen af strengene ud.</source>
        <translation>Visker ut tegningen av strengene.</translation>
    </message>
    <message>
        <source> Virker kun med musen: hold museknappen nede på pilen. Med tastaturet flytter enkeltpilene klodsen.</source>
        <translation> Virker bare med musen: hold museknappen nede på pilen. Med tastaturet flytter enkeltpilene klossen.</translation>
    </message>
    <message>
        <source>En plads til venstre</source>
        <translation>Ett steg til venstre</translation>
    </message>
    <message>
        <source>Mange pladser til venstre</source>
        <translation>Mange steg til venstre</translation>
    </message>
    <message>
        <source>Mange pladser til højre</source>
        <translation>Mange steg til høyre</translation>
    </message>
    <message>
        <source>En plads til højre</source>
        <translation>Ett steg til høyre</translation>
    </message>
    <message>
        <source>Spiller de to strenge samtidig i 3 sekunder.</source>
        <translation>Spiller de to strengene samtidig i 3 sekunder.</translation>
    </message>
    <message>
        <source>Spiller først den øverste streng, så den nederste og til sidst begge samtidig.</source>
        <translation>Spiller først den øverste strengen, så den nederste og til slutt begge samtidig.</translation>
    </message>
    <message>
        <source>Øverste strengs længde</source>
        <translation>Lengden på den øverste strengen</translation>
    </message>
    <message>
        <source>Viser den øverste strengs længde i millimeter. Den er altid 1000.</source>
        <translation>Viser lengden på den øverste strengen i millimeter. Den er alltid 1000.</translation>
    </message>
    <message>
        <source>Øverste strengs frekvens</source>
        <translation>Frekvensen til den øverste strengen</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen, den øverste strengs frekvens. Tryk for at få at vide, hvor den ændres.</source>
        <translation>Viser grunnfrekvensen, frekvensen til den øverste strengen. Trykk for å få vite hvor du endrer den.</translation>
    </message>
    <message>
        <source>Nederste strengs længde</source>
        <translation>Lengden på den nederste strengen</translation>
    </message>
    <message>
        <source>Viser den nederste strengs længde i millimeter. Tryk for at indtaste en ny længde.</source>
        <translation>Viser lengden på den nederste strengen i millimeter. Trykk for å skrive inn en ny lengde.</translation>
    </message>
    <message>
        <source>Nederste strengs frekvens</source>
        <translation>Frekvensen til den nederste strengen</translation>
    </message>
    <message>
        <source>Viser den nederste strengs frekvens. Tryk for at indtaste en ny frekvens.</source>
        <translation>Viser frekvensen til den nederste strengen. Trykk for å skrive inn en ny frekvens.</translation>
    </message>
    <message>
        <source>Overskrift over strengenes længder i millimeter.</source>
        <translation>Overskrift over strengenes lengder i millimeter.</translation>
    </message>
    <message>
        <source>Frekvens</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Overskrift over strengenes frekvenser i hertz.</source>
        <translation>Overskrift over strengenes frekvenser i hertz.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen for grundfrekvensen.</source>
        <translation>Overskrift til glidebryteren for grunnfrekvensen.</translation>
    </message>
    <message>
        <source>Grundfrekvens</source>
        <translation>Grunnfrekvens</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge mellem 110 og 440 Hz. Positionen er frekvensen i tiendedele hertz.</source>
        <translation>Endrer grunnfrekvensen for de to strengene mellom 110 og 440 Hz. Posisjonen er frekvensen i tideler av en hertz.</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen for de to strenge.</source>
        <translation>Viser grunnfrekvensen for de to strengene.</translation>
    </message>
    <message>
        <source>Introduktion</source>
        <translation>Introduksjon</translation>
    </message>
    <message>
        <source>Hvad et tonavik er, og hvad opgaven går ud på.</source>
        <translation>Hva et tonavik er, og hva oppgaven går ut på.</translation>
    </message>
    <message>
        <source>Vejledning</source>
        <translation>Veiledning</translation>
    </message>
    <message>
        <source>Sådan flytter du klodsen og lytter til strengene.</source>
        <translation>Slik flytter du klossen og lytter til strengene.</translation>
    </message>
    <message>
        <source>Opgave 1</source>
        <translation>Oppgave 1</translation>
    </message>
    <message>
        <source>Teksten til opgave 1.</source>
        <translation>Teksten til oppgave 1.</translation>
    </message>
    <message>
        <source>Opgave 2</source>
        <translation>Oppgave 2</translation>
    </message>
    <message>
        <source>Teksten til opgave 2.</source>
        <translation>Teksten til oppgave 2.</translation>
    </message>
    <message>
        <source>Begynd lektionen: introduktionen forsvinder, og den nederste streng bliver 1000 mm.</source>
        <translation>Begynner timen: introduksjonen forsvinner, og den nederste strengen blir 1000 mm.</translation>
    </message>
    <message>
        <source>Viser opgave 1.</source>
        <translation>Viser oppgave 1.</translation>
    </message>
    <message>
        <source>Viser opgave 2.</source>
        <translation>Viser oppgave 2.</translation>
    </message>
    <message>
        <source>Lukker opgave 1.</source>
        <translation>Lukker oppgave 1.</translation>
    </message>
    <message>
        <source>Lukker opgave 2.</source>
        <translation>Lukker oppgave 2.</translation>
    </message>
    <message>
        <source>Afdækning</source>
        <translation>Tildekking</translation>
    </message>
    <message>
        <source>Dækker en del af instrumentet, mens en opgave er åben.</source>
        <translation>Dekker en del av instrumentet mens en oppgave er åpen.</translation>
    </message>
    <message>
        <source>Viser styrken af de otte partialtoner, som begge strenges klang består af.</source>
        <translation>Viser styrken til de åtte deltonene som klangen til begge strengene består av.</translation>
    </message>
    <message>
        <source>Lukker partialtonerne.</source>
        <translation>Lukker ruten med deltonene.</translation>
    </message>
    <message>
        <source>Partialtoner</source>
        <translation>Deltoner</translation>
    </message>
    <message>
        <source>Styrken af de otte partialtoner og de faste klangfarver.</source>
        <translation>Styrken til de åtte deltonene og de faste klangfargene.</translation>
    </message>
    <message>
        <source>Partialtone nr. 1 til 8</source>
        <translation>Deltone nr. 1 til 8</translation>
    </message>
    <message>
        <source>Overskrift over de otte skydere.</source>
        <translation>Overskrift over de åtte glidebryterne.</translation>
    </message>
    <message>
        <source>Partialtone %1</source>
        <translation>Deltone %1</translation>
    </message>
    <message>
        <source>Styrken af partialtone %1 for begge strenge: øverst 100, nederst 0.</source>
        <translation>Styrken til deltone %1 for begge strengene: øverst 100, nederst 0.</translation>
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
        <translation>Gir deltonene den styrken de hadde ved start.</translation>
    </message>
    <message>
        <source>Klang som en klarinet: kun de ulige partialtoner.</source>
        <translation>Klinger som en klarinett: bare de odde deltonene.</translation>
    </message>
    <message>
        <source>Klang som en fløjte.</source>
        <translation>Klinger som en fløyte.</translation>
    </message>
    <message>
        <source>En ren sinustone: kun første partialtone.</source>
        <translation>En ren sinustone: bare første deltone.</translation>
    </message>
    <message>
        <source>Viser de to strenge og den røde klods.</source>
        <translation>Viser de to strengene og den røde klossen.</translation>
    </message>
    <message>
        <source>Viser de to strenges partialtoner som søjler langs en frekvensakse.</source>
        <translation>Viser deltonene til de to strengene som søyler langs en frekvensakse.</translation>
    </message>
    <message>
        <source>Zoomer frekvensaksen: den viser fra 800 til 2400 Hz i alt.</source>
        <translation>Zoomer frekvensaksen. Verdien er hele aksens bredde i hertz: 800 helt zoomet inn, 2400 helt zoomet ut.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen, der zoomer frekvensaksen.</source>
        <translation>Overskrift til glidebryteren som zoomer frekvensaksen.</translation>
    </message>
    <message>
        <source>Frekvensakse for den øverste streng</source>
        <translation>Frekvensakse for den øverste strengen</translation>
    </message>
    <message>
        <source>Søjlerne står ved deres frekvens.</source>
        <translation>Søylene står ved sin frekvens.</translation>
    </message>
    <message>
        <source>Frekvensakse for den nederste streng</source>
        <translation>Frekvensakse for den nederste strengen</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, øverste streng</source>
        <translation>Søyle for deltone %1, øverste streng</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, nederste streng</source>
        <translation>Søyle for deltone %1, nederste streng</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, øverste streng</source>
        <translation>Frekvensen til deltone %1, øverste streng</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, nederste streng</source>
        <translation>Frekvensen til deltone %1, nederste streng</translation>
    </message>
    <message>
        <source>Højden viser partialtonens styrke.</source>
        <translation>Høyden viser styrken til deltonen.</translation>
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
        <translation>Skriv inn en ny lengde eller frekvens for den nederste strengen, og trykk på OK.</translation>
    </message>
    <message>
        <source>De værdier, der kan bruges.</source>
        <translation>Verdiene som kan brukes.</translation>
    </message>
    <message>
        <source>Vejledning.</source>
        <translation>Veiledning.</translation>
    </message>
    <message>
        <source>Ny længde</source>
        <translation>Ny lengde</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye længde i millimeter, og tryk på LUK.</source>
        <translation>Skriv inn den nye lengden på den nederste strengen i millimeter, og trykk på OK.</translation>
    </message>
    <message>
        <source>Ny frekvens</source>
        <translation>Ny frekvens</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye frekvens i hertz, og tryk på LUK.</source>
        <translation>Skriv inn den nye frekvensen til den nederste strengen i hertz, og trykk på OK.</translation>
    </message>
    <message>
        <source>Godkender den nye længde.</source>
        <translation>Godkjenner den nye lengden.</translation>
    </message>
    <message>
        <source>Godkender den nye frekvens.</source>
        <translation>Godkjenner den nye frekvensen.</translation>
    </message>
    <message>
        <source>Flyt den røde klods med pilene nedenfor!</source>
        <translation>Flytt den røde klossen med pilene nedenfor!</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge</source>
        <translation>Endre grunnfrekvensen til strengene</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til højre!</source>
        <translation>Flytt klossen mange steg til høyre!</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til venstre!</source>
        <translation>Flytt klossen mange steg til venstre!</translation>
    </message>
    <message>
        <source>Længde</source>
        <translation>Lengde</translation>
    </message>
    <message>
        <source>Frekv</source>
        <translation>Frekv</translation>
    </message>
    <message>
        <source>Lyt til de to strenge slået an samtidig!</source>
        <translation>Lytt til begge strengene samtidig!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til højre!</source>
        <translation>Flytt klossen ett steg til høyre!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til venstre!</source>
        <translation>Flytt klossen ett steg til venstre!</translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Anslået enkeltvis og så samtidig</source>
        <translation>Slått an hver for seg og så samtidig</translation>
    </message>
    <message>
        <source>Se/rediger partialtoner</source>
        <translation>Se/endre deltoner</translation>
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
        <translation>Frekvenser</translation>
    </message>
    <message>
        <source>Zoom ind/ud</source>
        <translation>Zoom inn/ut</translation>
    </message>
    <message>
        <source>Vis streng</source>
        <translation>Strenger</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Angiv en ny frekvens og tryk på LUK</source>
        <translation>Skriv en ny frekvens og trykk på OK</translation>
    </message>
    <message>
        <source>Angiv en ny længde og tryk på LUK</source>
        <translation>Skriv en ny lengde og trykk på OK</translation>
    </message>
    <message>
        <source>LUK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Klik her for at ændre længden!</source>
        <translation>Klikk her for å endre lengden!</translation>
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
        <translation>Hvis du klikker på pilene nedenfor, flytter du den røde 
klossen og endrer dermed lengden på den nederste 
strengen. Trykk deretter på knappen nederst for å høre 
de to strengene samtidig.</translation>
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
        <translation>Et tonavik er et gammelt fysikk- og musikkinstrument som brukes til 
å finne ut hvilke strengelengder som klinger godt sammen. Ovenfor 
har vi to strenger på 1000 mm, stemt på samme tone. Når du flytter 
den røde klossen, blir den nederste strengen kortere. Oppgaven går 
ut på å finne ut hvilke strengelengder som låter godt sammen. Hvilke 
strengelengder låter sammen som ÉN tone? Hvilke strengelengder 
låter som en fin SAMKLANG?</translation>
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
        <translation>Oppgave 2 - Å bestemme den kritiske båndbredden.

I oppgave 1 fant dere de forholdene mellom strengelengdene som klinger godt
sammen. I denne oppgaven skal dere finne ut hvor følsomt øret er for små
avvik fra disse forholdene. Hvor langt kan man flytte klossen før
samklangen forsvinner? Det kalles intervallets kritiske båndbredde, og den
er delvis individuell: den er ikke helt den samme for alle.

Arbeid sammen to og to. Den ene stiller inn instrumentet, mens den andre
lytter uten å se på skjermen. Den som lytter, gir hver strengelengde
poeng etter denne skalaen:
4 - veldig god samklang
3 - god samklang, men den begynner å skurre
2 - samklangen kan høres, men det skurrer mye
1 - samklangen er nesten borte
0 - dissonans. Ingen fin samklang.

Finn gjennomsnittet av poengene for hver strengelengde, og tegn det
som funksjon av strengelengden, av frekvensen til den korte strengen eller
av forholdet mellom de to frekvensene - gjerne med logaritmen til verdiene.

Er avvik fra den ideelle verdien lettere å høre for noen intervaller
enn for andre?</translation>
    </message>
    <message>
        <source>Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!</source>
        <translation>Endre grunnfrekvensen til de to strengene med glidebryteren øverst i høyre hjørne!</translation>
    </message>
    <message>
        <source>Indtast en længde mellem 30 og 1000.</source>
        <translation>Skriv inn en lengde mellom 30 og 1000.</translation>
    </message>
    <message>
        <source>Angiv et tal mellem 30 og 1000.</source>
        <translation>Skriv inn et tall mellom 30 og 1000.</translation>
    </message>
    <message>
        <source>Indtast en frekvens mellem %1 og %2.</source>
        <translation>Skriv inn en frekvens mellom %1 og %2.</translation>
    </message>
    <message>
        <source>Frekvensen falder udenfor det område som Redazirad kan spille.</source>
        <translation>Frekvensen er utenfor området som Redazirad kan spille.</translation>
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
        <translation>Oppgave 1: 

Finn ut hvilke strengelengder som klinger godt sammen.

Ved hvilke strengelengder låter de to strengene som ÉN tone når de
klinger samtidig?

Noen strengelengder låter som en fin samklang. Hvilke er det?

Avstanden mellom de to tonene kalles et intervall. Finn ut hva
intervallet heter for hver fin samklang du finner. Bruk disse
huskereglene:

Liten ters: de to første tonene i «Greensleeves».
Stor ters: de to første tonene i «Oh When the Saints Go Marching In».
Kvart: de to første tonene i «Auld Lang Syne» eller i brudemarsjen
       «Here Comes the Bride».
Kvint: «Bæ, bæ, lille lam» - fra første «bæ» til «lil-».
Liten sekst: ?
Stor sekst: de to første tonene i «My Bonnie Lies Over the Ocean».
Oktav: de to første tonene i «Somewhere Over the Rainbow».

Mål lengden på den korte strengen og på den lange strengen for hver
fin samklang. Ser du et mønster i forholdet mellom lengden på den korte
strengen og lengden på den lange strengen?

Se nå på frekvensene i stedet. Ser du et mønster i forholdet
mellom frekvensene til de to strengene når de klinger fint sammen?
Sammenlign med det du fant for lengdene.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Tonavik indlæses …</source>
        <translation>Tonavik lastes inn …</translation>
    </message>
    <message>
        <source>Klik eller tryk her for at begynde</source>
        <translation>Klikk eller trykk her for å begynne</translation>
    </message>
    <message>
        <source>Tonavik kan ikke starte i denne browser.</source>
        <translation>Tonavik kan ikke starte i denne nettleseren.</translation>
    </message>
    <message>
        <source>Tonavik kunne ikke hentes: filen %1 findes ikke på serveren.</source>
        <translation>Tonavik kunne ikke lastes ned: filen %1 finnes ikke på serveren.</translation>
    </message>
    <message>
        <source>Tonavik kunne ikke hentes: serveren svarede med fejl %1.</source>
        <translation>Tonavik kunne ikke lastes ned: serveren svarte med feil %1.</translation>
    </message>
    <message>
        <source>Forbindelsen til serveren blev afbrudt, mens Tonavik blev hentet.</source>
        <translation>Forbindelsen til serveren ble brutt mens Tonavik ble lastet ned.</translation>
    </message>
    <message>
        <source>Hentningen står stille. Tonavik bliver ved med at prøve …</source>
        <translation>Nedlastingen står stille. Tonavik fortsetter å prøve …</translation>
    </message>
    <message>
        <source>Prøv igen</source>
        <translation>Prøv igjen</translation>
    </message>
</context>
</TS>
