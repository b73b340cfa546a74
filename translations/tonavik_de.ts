<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="da">
<context>
    <name>TForm1</name>
    <message>
        <source>Et tonavik med to strenge: find de strengelængder, der klinger godt sammen.</source>
        <translation>Ein Tonavik mit zwei Saiten: Finde die Saitenlängen, die gut zusammenklingen.</translation>
    </message>
    <message>
        <source>Programmets titel.</source>
        <translation>Der Titel des Programms.</translation>
    </message>
    <message>
        <source>Gammelt træsnit</source>
        <translation>Alter Holzschnitt</translation>
    </message>
    <message>
        <source>Et gammelt træsnit af en lærd ved et instrument med mange strenge og hængende lodder.</source>
        <translation>Ein alter Holzschnitt: ein Gelehrter an einem Instrument mit vielen Saiten und hängenden Gewichten.</translation>
    </message>
    <message>
        <source>Middelalderligt billede</source>
        <translation>Mittelalterliches Bild</translation>
    </message>
    <message>
        <source>Et middelalderligt billede af en lærd med et instrument med én streng.</source>
        <translation>Ein mittelalterliches Bild: ein Gelehrter mit einem einsaitigen Instrument.</translation>
    </message>
    <message>
        <source>Øverste strengs venstre ende</source>
        <translation>Linkes Ende der oberen Saite</translation>
    </message>
    <message>
        <source>Her er den øverste streng spændt fast.</source>
        <translation>Hier ist die obere Saite eingespannt.</translation>
    </message>
    <message>
        <source>Øverste strengs højre ende</source>
        <translation>Rechtes Ende der oberen Saite</translation>
    </message>
    <message>
        <source>Nederste strengs venstre ende</source>
        <translation>Linkes Ende der unteren Saite</translation>
    </message>
    <message>
        <source>Her er den nederste streng spændt fast.</source>
        <translation>Hier ist die untere Saite eingespannt.</translation>
    </message>
    <message>
        <source>Nederste strengs højre ende</source>
        <translation>Rechtes Ende der unteren Saite</translation>
    </message>
    <message>
        <source>Den røde klods</source>
        <translation>Der rote Steg</translation>
    </message>
    <message>
        <source>Øverste streng</source>
        <translation>Obere Saite</translation>
    </message>
    <message>
        <source>Den øverste streng i hvile. Den er altid 1000 mm lang.</source>
        <translation>Die obere Saite in Ruhe. Sie ist immer 1000 mm lang.</translation>
    </message>
    <message>
        <source>Nederste streng</source>
        <translation>Untere Saite</translation>
    </message>
    <message>
        <source>Den nederste streng i hvile. Den klinger fra klodsen til højre ende.</source>
        <translation>Die untere Saite in Ruhe. Sie schwingt vom Steg bis zu ihrem rechten Ende.</translation>
    </message>
    <message>
        <source>Strengenes område</source>
        <translation>Bereich der Saiten</translation>
    </message>
    <message>
        <source>Visker tegningen af strengene ud.</source>
        <translation>Wischt die Zeichnung der Saiten weg.</translation>
    </message>
    <message>
        <source> Virker kun med musen: hold museknappen nede på pilen. Med tastaturet flytter enkeltpilene klodsen.</source>
        <translation> Geht nur mit der Maus: Halte die Maustaste auf dem Pfeil gedrückt. Mit der Tastatur verschieben die Einzelpfeile den Steg.</translation>
    </message>
    <message>
        <source>En plads til venstre</source>
        <translation>Einen Schritt nach links</translation>
    </message>
    <message>
        <source>Mange pladser til venstre</source>
        <translation>Viele Schritte nach links</translation>
    </message>
    <message>
        <source>Mange pladser til højre</source>
        <translation>Viele Schritte nach rechts</translation>
    </message>
    <message>
        <source>En plads til højre</source>
        <translation>Einen Schritt nach rechts</translation>
    </message>
    <message>
        <source>Spiller de to strenge samtidig i 3 sekunder.</source>
        <translation>Spielt beide Saiten 3 Sekunden lang gleichzeitig.</translation>
    </message>
    <message>
        <source>Spiller først den øverste streng, så den nederste og til sidst begge samtidig.</source>
        <translation>Spielt zuerst die obere Saite, dann die untere und zuletzt beide gleichzeitig.</translation>
    </message>
    <message>
        <source>Øverste strengs længde</source>
        <translation>Länge der oberen Saite</translation>
    </message>
    <message>
        <source>Viser den øverste strengs længde i millimeter. Den er altid 1000.</source>
        <translation>Zeigt die Länge der oberen Saite in Millimetern. Sie ist immer 1000.</translation>
    </message>
    <message>
        <source>Øverste strengs frekvens</source>
        <translation>Frequenz der oberen Saite</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen, den øverste strengs frekvens. Tryk for at få at vide, hvor den ændres.</source>
        <translation>Zeigt die Grundfrequenz, die Frequenz der oberen Saite. Klicke, um zu erfahren, wo du sie ändern kannst.</translation>
    </message>
    <message>
        <source>Nederste strengs længde</source>
        <translation>Länge der unteren Saite</translation>
    </message>
    <message>
        <source>Viser den nederste strengs længde i millimeter. Tryk for at indtaste en ny længde.</source>
        <translation>Zeigt die Länge der unteren Saite in Millimetern. Klicke, um eine neue Länge einzugeben.</translation>
    </message>
    <message>
        <source>Nederste strengs frekvens</source>
        <translation>Frequenz der unteren Saite</translation>
    </message>
    <message>
        <source>Viser den nederste strengs frekvens. Tryk for at indtaste en ny frekvens.</source>
        <translation>Zeigt die Frequenz der unteren Saite. Klicke, um eine neue Frequenz einzugeben.</translation>
    </message>
    <message>
        <source>Overskrift over strengenes længder i millimeter.</source>
        <translation>Überschrift über den Längen der Saiten in Millimetern.</translation>
    </message>
    <message>
        <source>Frekvens</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Overskrift over strengenes frekvenser i hertz.</source>
        <translation>Überschrift über den Frequenzen der Saiten in Hertz.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen for grundfrekvensen.</source>
        <translation>Überschrift des Schiebereglers für die Grundfrequenz.</translation>
    </message>
    <message>
        <source>Grundfrekvens</source>
        <translation>Grundfrequenz</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge mellem 110 og 440 Hz. Positionen er frekvensen i tiendedele hertz.</source>
        <translation>Ändert die Grundfrequenz beider Saiten zwischen 110 und 440 Hz. Die Position ist die Frequenz in Zehntel-Hertz.</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen for de to strenge.</source>
        <translation>Zeigt die Grundfrequenz beider Saiten.</translation>
    </message>
    <message>
        <source>Introduktion</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Hvad et tonavik er, og hvad opgaven går ud på.</source>
        <translation>Was ein Tonavik ist und worum es in der Aufgabe geht.</translation>
    </message>
    <message>
        <source>Vejledning</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Sådan flytter du klodsen og lytter til strengene.</source>
        <translation>So verschiebst du den Steg und hörst dir die Saiten an.</translation>
    </message>
    <message>
        <source>Opgave 1</source>
        <translation>Aufgabe 1</translation>
    </message>
    <message>
        <source>Teksten til opgave 1.</source>
        <translation>Der Text von Aufgabe 1.</translation>
    </message>
    <message>
        <source>Opgave 2</source>
        <translation>Aufgabe 2</translation>
    </message>
    <message>
        <source>Teksten til opgave 2.</source>
        <translation>Der Text von Aufgabe 2.</translation>
    </message>
    <message>
        <source>Begynd lektionen: introduktionen forsvinder, og den nederste streng bliver 1000 mm.</source>
        <translation>Beginnt die Stunde: Die Einführung verschwindet, und die untere Saite wird 1000 mm lang.</translation>
    </message>
    <message>
        <source>Viser opgave 1.</source>
        <translation>Zeigt Aufgabe 1.</translation>
    </message>
    <message>
        <source>Viser opgave 2.</source>
        <translation>Zeigt Aufgabe 2.</translation>
    </message>
    <message>
        <source>Lukker opgave 1.</source>
        <translation>Schließt Aufgabe 1.</translation>
    </message>
    <message>
        <source>Lukker opgave 2.</source>
        <translation>Schließt Aufgabe 2.</translation>
    </message>
    <message>
        <source>Afdækning</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>Dækker en del af instrumentet, mens en opgave er åben.</source>
        <translation>Deckt einen Teil des Instruments ab, solange eine Aufgabe offen ist.</translation>
    </message>
    <message>
        <source>Viser styrken af de otte partialtoner, som begge strenges klang består af.</source>
        <translation>Zeigt die Stärke der acht Teiltöne, aus denen der Klang beider Saiten besteht.</translation>
    </message>
    <message>
        <source>Lukker partialtonerne.</source>
        <translation>Schließt die Einstellung der Teiltöne.</translation>
    </message>
    <message>
        <source>Partialtoner</source>
        <translation>Teiltöne</translation>
    </message>
    <message>
        <source>Styrken af de otte partialtoner og de faste klangfarver.</source>
        <translation>Die Stärke der acht Teiltöne und die festen Klangfarben.</translation>
    </message>
    <message>
        <source>Partialtone nr. 1 til 8</source>
        <translation>Teilton Nr. 1 bis 8</translation>
    </message>
    <message>
        <source>Overskrift over de otte skydere.</source>
        <translation>Überschrift über den acht Schiebereglern.</translation>
    </message>
    <message>
        <source>Partialtone %1</source>
        <translation>Teilton %1</translation>
    </message>
    <message>
        <source>Styrken af partialtone %1 for begge strenge: øverst 100, nederst 0.</source>
        <translation>Die Stärke von Teilton %1 für beide Saiten: oben 100, unten 0.</translation>
    </message>
    <message>
        <source>Styrke af partialtone %1</source>
        <translation>Stärke von Teilton %1</translation>
    </message>
    <message>
        <source>Viser styrken af partialtone %1 i procent.</source>
        <translation>Zeigt die Stärke von Teilton %1 in Prozent.</translation>
    </message>
    <message>
        <source>Giver partialtonerne den styrke, de havde ved start.</source>
        <translation>Gibt den Teiltönen die Stärke, die sie am Anfang hatten.</translation>
    </message>
    <message>
        <source>Klang som en klarinet: kun de ulige partialtoner.</source>
        <translation>Klingt wie eine Klarinette: nur die ungeradzahligen Teiltöne.</translation>
    </message>
    <message>
        <source>Klang som en fløjte.</source>
        <translation>Klingt wie eine Flöte.</translation>
    </message>
    <message>
        <source>En ren sinustone: kun første partialtone.</source>
        <translation>Ein reiner Sinuston: nur der erste Teilton.</translation>
    </message>
    <message>
        <source>Viser de to strenge og den røde klods.</source>
        <translation>Zeigt beide Saiten und den roten Steg.</translation>
    </message>
    <message>
        <source>Viser de to strenges partialtoner som søjler langs en frekvensakse.</source>
        <translation>Zeigt die Teiltöne beider Saiten als Balken entlang einer Frequenzachse.</translation>
    </message>
    <message>
        <source>Zoomer frekvensaksen: den viser fra 800 til 2400 Hz i alt.</source>
        <translation>Zoomt die Frequenzachse. Der Wert ist die Breite der ganzen Achse in Hertz: 800 ganz nah herangezoomt, 2400 ganz herausgezoomt.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen, der zoomer frekvensaksen.</source>
        <translation>Überschrift des Schiebereglers, der die Frequenzachse zoomt.</translation>
    </message>
    <message>
        <source>Frekvensakse for den øverste streng</source>
        <translation>Frequenzachse der oberen Saite</translation>
    </message>
    <message>
        <source>Søjlerne står ved deres frekvens.</source>
        <translation>Die Balken stehen bei ihrer Frequenz.</translation>
    </message>
    <message>
        <source>Frekvensakse for den nederste streng</source>
        <translation>Frequenzachse der unteren Saite</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, øverste streng</source>
        <translation>Balken für Teilton %1, obere Saite</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, nederste streng</source>
        <translation>Balken für Teilton %1, untere Saite</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, øverste streng</source>
        <translation>Frequenz von Teilton %1, obere Saite</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, nederste streng</source>
        <translation>Frequenz von Teilton %1, untere Saite</translation>
    </message>
    <message>
        <source>Højden viser partialtonens styrke.</source>
        <translation>Die Höhe zeigt die Stärke des Teiltons.</translation>
    </message>
    <message>
        <source>Viser partialtonens frekvens i hertz.</source>
        <translation>Zeigt die Frequenz des Teiltons in Hertz.</translation>
    </message>
    <message>
        <source>Ny værdi</source>
        <translation>Neuer Wert</translation>
    </message>
    <message>
        <source>Indtast en ny længde eller frekvens for den nederste streng og tryk på LUK.</source>
        <translation>Gib eine neue Länge oder Frequenz für die untere Saite ein und drücke OK.</translation>
    </message>
    <message>
        <source>De værdier, der kan bruges.</source>
        <translation>Die Werte, die möglich sind.</translation>
    </message>
    <message>
        <source>Vejledning.</source>
        <translation>Anleitung.</translation>
    </message>
    <message>
        <source>Ny længde</source>
        <translation>Neue Länge</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye længde i millimeter, og tryk på LUK.</source>
        <translation>Gib die neue Länge der unteren Saite in Millimetern ein und drücke OK.</translation>
    </message>
    <message>
        <source>Ny frekvens</source>
        <translation>Neue Frequenz</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye frekvens i hertz, og tryk på LUK.</source>
        <translation>Gib die neue Frequenz der unteren Saite in Hertz ein und drücke OK.</translation>
    </message>
    <message>
        <source>Godkender den nye længde.</source>
        <translation>Übernimmt die neue Länge.</translation>
    </message>
    <message>
        <source>Godkender den nye frekvens.</source>
        <translation>Übernimmt die neue Frequenz.</translation>
    </message>
    <message>
        <source>Flyt den røde klods med pilene nedenfor!</source>
        <translation>Verschiebe den roten Steg mit den Pfeilen darunter!</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge</source>
        <translation>Grundfrequenz beider Saiten ändern</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til højre!</source>
        <translation>Schiebe den Steg viele Schritte nach rechts!</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til venstre!</source>
        <translation>Schiebe den Steg viele Schritte nach links!</translation>
    </message>
    <message>
        <source>Længde</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Frekv</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Lyt til de to strenge slået an samtidig!</source>
        <translation>Hör dir beide Saiten zusammen an!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til højre!</source>
        <translation>Schiebe den Steg einen Schritt nach rechts!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til venstre!</source>
        <translation>Schiebe den Steg einen Schritt nach links!</translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Anslået enkeltvis og så samtidig</source>
        <translation>Erst einzeln, dann zusammen</translation>
    </message>
    <message>
        <source>Se/rediger partialtoner</source>
        <translation>Teiltöne ansehen/ändern</translation>
    </message>
    <message>
        <source>partialtone nr    1              2              3               4               5              6              7              8</source>
        <extracomment>Only the words before the digits count: each digit is centred over its slider.</extracomment>
        <translation>Teilton Nr.    1              2              3               4               5              6              7              8</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Klarinet</source>
        <translation>Klarinette</translation>
    </message>
    <message>
        <source>Fløjte</source>
        <translation>Flöte</translation>
    </message>
    <message>
        <source>Sinustone</source>
        <translation>Sinuston</translation>
    </message>
    <message>
        <source>Vis frekvenser</source>
        <translation>Frequenzen</translation>
    </message>
    <message>
        <source>Zoom ind/ud</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Vis streng</source>
        <translation>Saiten</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Angiv en ny frekvens og tryk på LUK</source>
        <translation>Frequenz eingeben und OK drücken</translation>
    </message>
    <message>
        <source>Angiv en ny længde og tryk på LUK</source>
        <translation>Länge eingeben und OK drücken</translation>
    </message>
    <message>
        <source>LUK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Klik her for at ændre længden!</source>
        <translation>Klicke hier, um die Länge zu ändern!</translation>
    </message>
    <message>
        <source>Klik her for at ændre frekvensen!</source>
        <translation>Klicke hier, um die Frequenz zu ändern!</translation>
    </message>
    <message>
        <source>Hvis du klikker på pilene nedenfor flytter du den røde 
klods og ændrer derved på længden af den nederste streng. 
Tryk derefter på knappen nederst for at høre de to strenge 
samtidig.</source>
        <extracomment>One memo line per line of text; each must fit the memo&apos;s width.</extracomment>
        <translation>Wenn du auf die Pfeile unten klickst, verschiebst du den 
roten Steg und änderst so die Länge der unteren Saite. 
Drücke dann auf den Knopf ganz unten, um beide Saiten 
zusammen zu hören.</translation>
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
        <translation>Ein Tonavik ist ein altes Instrument für Physik und Musik. Mit ihm 
findet man heraus, welche Saitenlängen gut zusammenklingen. Oben 
sind zwei Saiten von 1000 mm, auf denselben Ton gestimmt. Wenn du 
den roten Steg verschiebst, wird die untere Saite kürzer. Deine 
Aufgabe: Finde heraus, welche Saitenlängen gut zusammenklingen. 
Bei welchen Saitenlängen klingen beide wie EIN Ton? Welche 
Saitenlängen ergeben einen schönen ZUSAMMENKLANG?</translation>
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
        <translation>Aufgabe 2 – Bestimmung der kritischen Bandbreite.

In Aufgabe 1 habt ihr die Verhältnisse der Saitenlängen gefunden, die gut
zusammenklingen. Jetzt findet ihr heraus, wie empfindlich das Ohr auf kleine
Abweichungen von diesen Verhältnissen reagiert. Wie weit kann man den Steg
verschieben, bevor der Zusammenklang verschwindet? Das nennt man die kritische
Bandbreite des Intervalls. Sie ist zum Teil individuell: nicht bei allen gleich.

Arbeitet zu zweit. Eine Person stellt das Instrument ein, die andere hört zu,
ohne auf den Bildschirm zu schauen. Wer zuhört, gibt jeder Saitenlänge
Punkte nach dieser Skala:
4 – sehr guter Zusammenklang
3 – guter Zusammenklang, aber es beginnt rau zu klingen
2 – der Zusammenklang ist noch zu hören, aber es klingt sehr rau
1 – der Zusammenklang ist fast verschwunden
0 – Dissonanz. Kein schöner Zusammenklang.

Berechnet für jede Saitenlänge den Durchschnitt der Punkte und tragt ihn
gegen die Saitenlänge, die Frequenz der kurzen Saite oder das Verhältnis
der beiden Frequenzen auf – gern auch mit dem Logarithmus dieser Werte.

Sind Abweichungen vom idealen Wert bei manchen Intervallen leichter zu hören
als bei anderen?</translation>
    </message>
    <message>
        <source>Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!</source>
        <translation>Ändere die Grundfrequenz beider Saiten mit dem Schieberegler oben rechts!</translation>
    </message>
    <message>
        <source>Indtast en længde mellem 30 og 1000.</source>
        <translation>Gib eine Länge zwischen 30 und 1000 ein.</translation>
    </message>
    <message>
        <source>Angiv et tal mellem 30 og 1000.</source>
        <translation>Gib eine Zahl zwischen 30 und 1000 ein.</translation>
    </message>
    <message>
        <source>Indtast en frekvens mellem %1 og %2.</source>
        <translation>Gib eine Frequenz zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Frekvensen falder udenfor det område som Redazirad kan spille.</source>
        <translation>Die Frequenz liegt außerhalb des Bereichs, den Redazirad spielen kann.</translation>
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
        <translation>Aufgabe 1: 

Finde heraus, welche Saitenlängen gut zusammenklingen.

Bei welchen Saitenlängen klingen die beiden Saiten wie EIN Ton, wenn sie
gleichzeitig erklingen?

Manche Saitenlängen klingen wie ein schöner Zusammenklang. Welche sind das?

Den Abstand zwischen zwei Tönen nennt man Intervall. Finde heraus, wie das
Intervall für jeden schönen Zusammenklang heißt, den du findest. Nutze diese
Eselsbrücken:

Kleine Terz: die ersten beiden Töne von „Greensleeves“.
Große Terz: die ersten beiden Töne von „Alle Vögel sind schon da“.
Quarte: die ersten beiden Töne von „O Tannenbaum“ oder vom Brautchor
       „Treulich geführt“ (Here Comes the Bride).
Quinte: „Morgen kommt der Weihnachtsmann“ – von „Mor-“ bis „kommt“.
Kleine Sexte: ?
Große Sexte: die ersten beiden Töne von „My Bonnie Lies Over the Ocean“.
Oktave: die ersten beiden Töne von „Somewhere Over the Rainbow“.

Miss für jeden schönen Zusammenklang die Länge der kurzen und die Länge
der langen Saite. Erkennst du eine Regel im Verhältnis zwischen der Länge
der kurzen Saite und der Länge der langen Saite?

Sieh dir jetzt stattdessen die Frequenzen an. Erkennst du eine Regel im
Verhältnis der Frequenzen der beiden Saiten, wenn sie schön zusammenklingen?
Vergleiche mit dem, was du für die Längen gefunden hast.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Tonavik indlæses …</source>
        <translation>Tonavik wird geladen …</translation>
    </message>
    <message>
        <source>Klik eller tryk her for at begynde</source>
        <translation>Klicke oder tippe hier, um zu beginnen</translation>
    </message>
    <message>
        <source>Tonavik kan ikke starte i denne browser.</source>
        <translation>Tonavik kann in diesem Browser nicht starten.</translation>
    </message>
    <message>
        <source>Tonavik kunne ikke hentes: filen %1 findes ikke på serveren.</source>
        <translation>Tonavik konnte nicht geladen werden: Die Datei %1 gibt es auf dem Server nicht.</translation>
    </message>
    <message>
        <source>Tonavik kunne ikke hentes: serveren svarede med fejl %1.</source>
        <translation>Tonavik konnte nicht geladen werden: Der Server antwortete mit Fehler %1.</translation>
    </message>
    <message>
        <source>Forbindelsen til serveren blev afbrudt, mens Tonavik blev hentet.</source>
        <translation>Die Verbindung zum Server brach ab, während Tonavik geladen wurde.</translation>
    </message>
    <message>
        <source>Hentningen står stille. Tonavik bliver ved med at prøve …</source>
        <translation>Das Laden stockt. Tonavik versucht es weiter …</translation>
    </message>
    <message>
        <source>Prøv igen</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
</TS>
