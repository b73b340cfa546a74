<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="da">
<context>
    <name>TForm1</name>
    <message>
        <source>Et tonavik med to strenge: find de strengelængder, der klinger godt sammen.</source>
        <translation>A tonavik with two strings: find the string lengths that sound good together.</translation>
    </message>
    <message>
        <source>Programmets titel.</source>
        <translation>The program&apos;s title.</translation>
    </message>
    <message>
        <source>Gammelt træsnit</source>
        <translation>Old woodcut</translation>
    </message>
    <message>
        <source>Et gammelt træsnit af en lærd ved et instrument med mange strenge og hængende lodder.</source>
        <translation>An old woodcut of a scholar at an instrument with many strings and hanging weights.</translation>
    </message>
    <message>
        <source>Middelalderligt billede</source>
        <translation>Medieval picture</translation>
    </message>
    <message>
        <source>Et middelalderligt billede af en lærd med et instrument med én streng.</source>
        <translation>A medieval picture of a scholar with a one-string instrument.</translation>
    </message>
    <message>
        <source>Øverste strengs venstre ende</source>
        <translation>Upper string&apos;s left end</translation>
    </message>
    <message>
        <source>Her er den øverste streng spændt fast.</source>
        <translation>The upper string is fixed here.</translation>
    </message>
    <message>
        <source>Øverste strengs højre ende</source>
        <translation>Upper string&apos;s right end</translation>
    </message>
    <message>
        <source>Nederste strengs venstre ende</source>
        <translation>Lower string&apos;s left end</translation>
    </message>
    <message>
        <source>Her er den nederste streng spændt fast.</source>
        <translation>The lower string is fixed here.</translation>
    </message>
    <message>
        <source>Nederste strengs højre ende</source>
        <translation>Lower string&apos;s right end</translation>
    </message>
    <message>
        <source>Den røde klods</source>
        <translation>The red bridge</translation>
    </message>
    <message>
        <source>Øverste streng</source>
        <translation>Upper string</translation>
    </message>
    <message>
        <source>Den øverste streng i hvile. Den er altid 1000 mm lang.</source>
        <translation>The upper string at rest. It is always 1000 mm long.</translation>
    </message>
    <message>
        <source>Nederste streng</source>
        <translation>Lower string</translation>
    </message>
    <message>
        <source>Den nederste streng i hvile. Den klinger fra klodsen til højre ende.</source>
        <translation>The lower string at rest. It vibrates from the bridge to its right end.</translation>
    </message>
    <message>
        <source>Strengenes område</source>
        <translation>String area</translation>
    </message>
    <message>
        <source>Visker tegningen af strengene ud.</source>
        <translation>Wipes out the drawing of the strings.</translation>
    </message>
    <message>
        <source> Virker kun med musen: hold museknappen nede på pilen. Med tastaturet flytter enkeltpilene klodsen.</source>
        <translation> Works with the mouse only: hold the mouse button down on the arrow. From the keyboard, the single arrows move the bridge.</translation>
    </message>
    <message>
        <source>En plads til venstre</source>
        <translation>One step to the left</translation>
    </message>
    <message>
        <source>Mange pladser til venstre</source>
        <translation>Many steps to the left</translation>
    </message>
    <message>
        <source>Mange pladser til højre</source>
        <translation>Many steps to the right</translation>
    </message>
    <message>
        <source>En plads til højre</source>
        <translation>One step to the right</translation>
    </message>
    <message>
        <source>Spiller de to strenge samtidig i 3 sekunder.</source>
        <translation>Plays both strings together for 3 seconds.</translation>
    </message>
    <message>
        <source>Spiller først den øverste streng, så den nederste og til sidst begge samtidig.</source>
        <translation>Plays the upper string first, then the lower one, and last both together.</translation>
    </message>
    <message>
        <source>Øverste strengs længde</source>
        <translation>Upper string&apos;s length</translation>
    </message>
    <message>
        <source>Viser den øverste strengs længde i millimeter. Den er altid 1000.</source>
        <translation>Shows the upper string&apos;s length in millimetres. It is always 1000.</translation>
    </message>
    <message>
        <source>Øverste strengs frekvens</source>
        <translation>Upper string&apos;s frequency</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen, den øverste strengs frekvens. Tryk for at få at vide, hvor den ændres.</source>
        <translation>Shows the base frequency, the upper string&apos;s frequency. Press to find out where to change it.</translation>
    </message>
    <message>
        <source>Nederste strengs længde</source>
        <translation>Lower string&apos;s length</translation>
    </message>
    <message>
        <source>Viser den nederste strengs længde i millimeter. Tryk for at indtaste en ny længde.</source>
        <translation>Shows the lower string&apos;s length in millimetres. Press to type a new length.</translation>
    </message>
    <message>
        <source>Nederste strengs frekvens</source>
        <translation>Lower string&apos;s frequency</translation>
    </message>
    <message>
        <source>Viser den nederste strengs frekvens. Tryk for at indtaste en ny frekvens.</source>
        <translation>Shows the lower string&apos;s frequency. Press to type a new frequency.</translation>
    </message>
    <message>
        <source>Overskrift over strengenes længder i millimeter.</source>
        <translation>Heading over the strings&apos; lengths in millimetres.</translation>
    </message>
    <message>
        <source>Frekvens</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Overskrift over strengenes frekvenser i hertz.</source>
        <translation>Heading over the strings&apos; frequencies in hertz.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen for grundfrekvensen.</source>
        <translation>Heading of the slider for the base frequency.</translation>
    </message>
    <message>
        <source>Grundfrekvens</source>
        <translation>Base frequency</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge mellem 110 og 440 Hz. Positionen er frekvensen i tiendedele hertz.</source>
        <translation>Changes the base frequency of both strings between 110 and 440 Hz. The position is the frequency in tenths of a hertz.</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen for de to strenge.</source>
        <translation>Shows the base frequency of both strings.</translation>
    </message>
    <message>
        <source>Introduktion</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Hvad et tonavik er, og hvad opgaven går ud på.</source>
        <translation>What a tonavik is, and what the task is.</translation>
    </message>
    <message>
        <source>Vejledning</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Sådan flytter du klodsen og lytter til strengene.</source>
        <translation>How to move the bridge and listen to the strings.</translation>
    </message>
    <message>
        <source>Opgave 1</source>
        <translation>Exercise 1</translation>
    </message>
    <message>
        <source>Teksten til opgave 1.</source>
        <translation>The text of exercise 1.</translation>
    </message>
    <message>
        <source>Opgave 2</source>
        <translation>Exercise 2</translation>
    </message>
    <message>
        <source>Teksten til opgave 2.</source>
        <translation>The text of exercise 2.</translation>
    </message>
    <message>
        <source>Begynd lektionen: introduktionen forsvinder, og den nederste streng bliver 1000 mm.</source>
        <translation>Begin the lesson: the introduction goes away, and the lower string becomes 1000 mm long.</translation>
    </message>
    <message>
        <source>Viser opgave 1.</source>
        <translation>Shows exercise 1.</translation>
    </message>
    <message>
        <source>Viser opgave 2.</source>
        <translation>Shows exercise 2.</translation>
    </message>
    <message>
        <source>Lukker opgave 1.</source>
        <translation>Closes exercise 1.</translation>
    </message>
    <message>
        <source>Lukker opgave 2.</source>
        <translation>Closes exercise 2.</translation>
    </message>
    <message>
        <source>Afdækning</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Dækker en del af instrumentet, mens en opgave er åben.</source>
        <translation>Covers part of the instrument while an exercise is open.</translation>
    </message>
    <message>
        <source>Viser styrken af de otte partialtoner, som begge strenges klang består af.</source>
        <translation>Shows the strength of the eight harmonics that make up both strings&apos; sound.</translation>
    </message>
    <message>
        <source>Lukker partialtonerne.</source>
        <translation>Closes the harmonics editor.</translation>
    </message>
    <message>
        <source>Partialtoner</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <source>Styrken af de otte partialtoner og de faste klangfarver.</source>
        <translation>The strength of the eight harmonics, and the ready-made timbres.</translation>
    </message>
    <message>
        <source>Partialtone nr. 1 til 8</source>
        <translation>Harmonics 1 to 8</translation>
    </message>
    <message>
        <source>Overskrift over de otte skydere.</source>
        <translation>Heading over the eight sliders.</translation>
    </message>
    <message>
        <source>Partialtone %1</source>
        <translation>Harmonic %1</translation>
    </message>
    <message>
        <source>Styrken af partialtone %1 for begge strenge: øverst 100, nederst 0.</source>
        <translation>The strength of harmonic %1 for both strings: 100 at the top, 0 at the bottom.</translation>
    </message>
    <message>
        <source>Styrke af partialtone %1</source>
        <translation>Strength of harmonic %1</translation>
    </message>
    <message>
        <source>Viser styrken af partialtone %1 i procent.</source>
        <translation>Shows the strength of harmonic %1 in per cent.</translation>
    </message>
    <message>
        <source>Giver partialtonerne den styrke, de havde ved start.</source>
        <translation>Gives the harmonics the strength they had at the start.</translation>
    </message>
    <message>
        <source>Klang som en klarinet: kun de ulige partialtoner.</source>
        <translation>Sounds like a clarinet: the odd harmonics only.</translation>
    </message>
    <message>
        <source>Klang som en fløjte.</source>
        <translation>Sounds like a flute.</translation>
    </message>
    <message>
        <source>En ren sinustone: kun første partialtone.</source>
        <translation>A pure sine tone: the first harmonic only.</translation>
    </message>
    <message>
        <source>Viser de to strenge og den røde klods.</source>
        <translation>Shows both strings and the red bridge.</translation>
    </message>
    <message>
        <source>Viser de to strenges partialtoner som søjler langs en frekvensakse.</source>
        <translation>Shows both strings&apos; harmonics as bars along a frequency axis.</translation>
    </message>
    <message>
        <source>Zoomer frekvensaksen: den viser fra 800 til 2400 Hz i alt.</source>
        <translation>Zooms the frequency axis. The value is how many hertz the whole axis spans: 800 zoomed fully in, 2400 zoomed fully out.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen, der zoomer frekvensaksen.</source>
        <translation>Heading of the slider that zooms the frequency axis.</translation>
    </message>
    <message>
        <source>Frekvensakse for den øverste streng</source>
        <translation>Frequency axis of the upper string</translation>
    </message>
    <message>
        <source>Søjlerne står ved deres frekvens.</source>
        <translation>The bars stand at their frequencies.</translation>
    </message>
    <message>
        <source>Frekvensakse for den nederste streng</source>
        <translation>Frequency axis of the lower string</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, øverste streng</source>
        <translation>Bar of harmonic %1, upper string</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, nederste streng</source>
        <translation>Bar of harmonic %1, lower string</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, øverste streng</source>
        <translation>Frequency of harmonic %1, upper string</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, nederste streng</source>
        <translation>Frequency of harmonic %1, lower string</translation>
    </message>
    <message>
        <source>Højden viser partialtonens styrke.</source>
        <translation>The height shows the harmonic&apos;s strength.</translation>
    </message>
    <message>
        <source>Viser partialtonens frekvens i hertz.</source>
        <translation>Shows the harmonic&apos;s frequency in hertz.</translation>
    </message>
    <message>
        <source>Ny værdi</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>Indtast en ny længde eller frekvens for den nederste streng og tryk på LUK.</source>
        <translation>Type a new length or frequency for the lower string and press OK.</translation>
    </message>
    <message>
        <source>De værdier, der kan bruges.</source>
        <translation>The values that can be used.</translation>
    </message>
    <message>
        <source>Vejledning.</source>
        <translation>Instructions.</translation>
    </message>
    <message>
        <source>Ny længde</source>
        <translation>New length</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye længde i millimeter, og tryk på LUK.</source>
        <translation>Type the lower string&apos;s new length in millimetres, and press OK.</translation>
    </message>
    <message>
        <source>Ny frekvens</source>
        <translation>New frequency</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye frekvens i hertz, og tryk på LUK.</source>
        <translation>Type the lower string&apos;s new frequency in hertz, and press OK.</translation>
    </message>
    <message>
        <source>Godkender den nye længde.</source>
        <translation>Accepts the new length.</translation>
    </message>
    <message>
        <source>Godkender den nye frekvens.</source>
        <translation>Accepts the new frequency.</translation>
    </message>
    <message>
        <source>Flyt den røde klods med pilene nedenfor!</source>
        <translation>Move the red bridge with the arrows below!</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge</source>
        <translation>Set the base frequency of both strings</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til højre!</source>
        <translation>Move the bridge many steps to the right!</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til venstre!</source>
        <translation>Move the bridge many steps to the left!</translation>
    </message>
    <message>
        <source>Længde</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Frekv</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Lyt til de to strenge slået an samtidig!</source>
        <translation>Listen to both strings plucked together!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til højre!</source>
        <translation>Move the bridge one step to the right!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til venstre!</source>
        <translation>Move the bridge one step to the left!</translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Anslået enkeltvis og så samtidig</source>
        <translation>Plucked one by one, then together</translation>
    </message>
    <message>
        <source>Se/rediger partialtoner</source>
        <translation>View/edit harmonics</translation>
    </message>
    <message>
        <source>partialtone nr    1              2              3               4               5              6              7              8</source>
        <extracomment>Only the words before the digits count: each digit is centred over its slider.</extracomment>
        <translation>harmonic no.    1              2              3               4               5              6              7              8</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Klarinet</source>
        <translation>Clarinet</translation>
    </message>
    <message>
        <source>Fløjte</source>
        <translation>Flute</translation>
    </message>
    <message>
        <source>Sinustone</source>
        <translation>Sine tone</translation>
    </message>
    <message>
        <source>Vis frekvenser</source>
        <translation>Frequencies</translation>
    </message>
    <message>
        <source>Zoom ind/ud</source>
        <translation>Zoom in/out</translation>
    </message>
    <message>
        <source>Vis streng</source>
        <translation>Strings</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Angiv en ny frekvens og tryk på LUK</source>
        <translation>Type a new frequency and press OK</translation>
    </message>
    <message>
        <source>Angiv en ny længde og tryk på LUK</source>
        <translation>Type a new length and press OK</translation>
    </message>
    <message>
        <source>LUK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Klik her for at ændre længden!</source>
        <translation>Click here to change the length!</translation>
    </message>
    <message>
        <source>Klik her for at ændre frekvensen!</source>
        <translation>Click here to change the frequency!</translation>
    </message>
    <message>
        <source>Hvis du klikker på pilene nedenfor flytter du den røde 
klods og ændrer derved på længden af den nederste streng. 
Tryk derefter på knappen nederst for at høre de to strenge 
samtidig.</source>
        <extracomment>One memo line per line of text; each must fit the memo&apos;s width.</extracomment>
        <translation>If you click the arrows below, you move the red 
bridge and so change the length of the lower string. 
Then press the button at the bottom to hear both 
strings together.</translation>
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
        <translation>A tonavik is an old instrument for physics and music, used to 
find out which string lengths sound good together. Above, we 
have two strings of 1000 mm, tuned to the same note. Moving the 
red bridge makes the lower string shorter. Your task is to find 
out which string lengths sound good together. Which string 
lengths sound together like ONE note? Which string lengths sound 
like a pleasant CONSONANCE?</translation>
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
        <translation>Exercise 2 - Finding the critical bandwidth.

In exercise 1 you found the ratios of string lengths that sound good together.
In this exercise you find out how sensitive the ear is to small deviations from
these ratios. How far can you move the bridge before the consonance goes away?
This is called the interval&apos;s critical bandwidth, and it is partly individual:
it is not quite the same for everyone.

Work in pairs. One of you sets the instrument while the other listens without
looking at the screen. The listener gives each string length a
rating on this scale:
4 - very good consonance
3 - good consonance, but it is beginning to sound rough
2 - the consonance can still be heard, but it sounds very rough
1 - the consonance has almost gone
0 - dissonance. No pleasant consonance.

Find the average rating for each string length, and plot it against the string
length, the short string&apos;s frequency or the ratio of the two frequencies -
preferably using the logarithms of these values.

Are deviations from the ideal value easier to hear for some intervals
than for others?</translation>
    </message>
    <message>
        <source>Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!</source>
        <translation>Change the base frequency of both strings with the slider in the top right-hand corner!</translation>
    </message>
    <message>
        <source>Indtast en længde mellem 30 og 1000.</source>
        <translation>Enter a length between 30 and 1000.</translation>
    </message>
    <message>
        <source>Angiv et tal mellem 30 og 1000.</source>
        <translation>Enter a number between 30 and 1000.</translation>
    </message>
    <message>
        <source>Indtast en frekvens mellem %1 og %2.</source>
        <translation>Enter a frequency between %1 and %2.</translation>
    </message>
    <message>
        <source>Frekvensen falder udenfor det område som Redazirad kan spille.</source>
        <translation>The frequency is outside the range that Redazirad can play.</translation>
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
        <translation>Exercise 1: 

Find out which string lengths sound good together.

At which string lengths do the two strings sound like ONE note when they
sound together?

Some string lengths sound like a pleasant consonance. Which are they?

The distance between the two notes is called an interval. Find out what the
interval is called for each consonance you find. Use these
memory aids:

Minor third: the first two notes of &quot;Greensleeves&quot;.
Major third: the first two notes of &quot;Oh When the Saints Go Marching In&quot;.
Perfect fourth: the first two notes of &quot;Auld Lang Syne&quot; or of the wedding march
       &quot;Here Comes the Bride&quot;.
Perfect fifth: &quot;Twinkle, Twinkle, Little Star&quot; - from the first to the second &quot;twin&quot;.
Minor sixth: ?
Major sixth: the first two notes of &quot;My Bonnie Lies Over the Ocean&quot;.
Octave: the first two notes of &quot;Somewhere Over the Rainbow&quot;.

Measure the length of the short string and of the long string for each
consonance. Is there a pattern in the ratio of the short string&apos;s length
to the long string&apos;s length?

Now look at the frequencies instead. Is there a pattern in the ratio of
the two strings&apos; frequencies when they sound good together?
Compare with what you found for the lengths.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Tonavik indlæses …</source>
        <translation>Loading Tonavik …</translation>
    </message>
    <message>
        <source>Klik eller tryk her for at begynde</source>
        <translation>Click or tap here to begin</translation>
    </message>
    <message>
        <source>Tonavik kan ikke starte i denne browser.</source>
        <translation>Tonavik cannot start in this browser.</translation>
    </message>
    <message>
        <source>Tonavik kunne ikke hentes: filen %1 findes ikke på serveren.</source>
        <translation>Tonavik could not be downloaded: the file %1 is not on the server.</translation>
    </message>
    <message>
        <source>Tonavik kunne ikke hentes: serveren svarede med fejl %1.</source>
        <translation>Tonavik could not be downloaded: the server answered with error %1.</translation>
    </message>
    <message>
        <source>Forbindelsen til serveren blev afbrudt, mens Tonavik blev hentet.</source>
        <translation>The connection to the server was lost while Tonavik was downloading.</translation>
    </message>
    <message>
        <source>Hentningen står stille. Tonavik bliver ved med at prøve …</source>
        <translation>The download has stalled. Tonavik keeps trying …</translation>
    </message>
    <message>
        <source>Prøv igen</source>
        <translation>Try again</translation>
    </message>
</context>
</TS>
