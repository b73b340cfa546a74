<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="da">
<context>
    <name>TForm1</name>
    <message>
        <source>Et tonavik med to strenge: find de strengelængder, der klinger godt sammen.</source>
        <translation>Ett tonavik med två strängar: hitta de stränglängder som klingar bra tillsammans.</translation>
    </message>
    <message>
        <source>Programmets titel.</source>
        <translation>Programmets titel.</translation>
    </message>
    <message>
        <source>Gammelt træsnit</source>
        <translation>Gammalt träsnitt</translation>
    </message>
    <message>
        <source>Et gammelt træsnit af en lærd ved et instrument med mange strenge og hængende lodder.</source>
        <translation>Ett gammalt träsnitt av en lärd man vid ett instrument med många strängar och hängande lod.</translation>
    </message>
    <message>
        <source>Middelalderligt billede</source>
        <translation>Medeltida bild</translation>
    </message>
    <message>
        <source>Et middelalderligt billede af en lærd med et instrument med én streng.</source>
        <translation>En medeltida bild av en lärd man med ett instrument med en enda sträng.</translation>
    </message>
    <message>
        <source>Øverste strengs venstre ende</source>
        <translation>Övre strängens vänstra ände</translation>
    </message>
    <message>
        <source>Her er den øverste streng spændt fast.</source>
        <translation>Här sitter den övre strängen fast.</translation>
    </message>
    <message>
        <source>Øverste strengs højre ende</source>
        <translation>Övre strängens högra ände</translation>
    </message>
    <message>
        <source>Nederste strengs venstre ende</source>
        <translation>Nedre strängens vänstra ände</translation>
    </message>
    <message>
        <source>Her er den nederste streng spændt fast.</source>
        <translation>Här sitter den nedre strängen fast.</translation>
    </message>
    <message>
        <source>Nederste strengs højre ende</source>
        <translation>Nedre strängens högra ände</translation>
    </message>
    <message>
        <source>Den røde klods</source>
        <translation>Den röda klossen</translation>
    </message>
    <message>
        <source>Øverste streng</source>
        <translation>Övre sträng</translation>
    </message>
    <message>
        <source>Den øverste streng i hvile. Den er altid 1000 mm lang.</source>
        <translation>Den övre strängen i vila. Den är alltid 1000 mm lång.</translation>
    </message>
    <message>
        <source>Nederste streng</source>
        <translation>Nedre sträng</translation>
    </message>
    <message>
        <source>Den nederste streng i hvile. Den klinger fra klodsen til højre ende.</source>
        <translation>Den nedre strängen i vila. Den svänger från klossen till sin högra ände.</translation>
    </message>
    <message>
        <source>Strengenes område</source>
        <translation>Strängarnas område</translation>
    </message>
    <message>
        <source>Visker tegningen af strengene ud.</source>
        <translation>Suddar ut teckningen av strängarna.</translation>
    </message>
    <message>
        <source> Virker kun med musen: hold museknappen nede på pilen. Med tastaturet flytter enkeltpilene klodsen.</source>
        <translation> Fungerar bara med musen: håll musknappen nedtryckt på pilen. Med tangentbordet flyttar enkelpilarna klossen.</translation>
    </message>
    <message>
        <source>En plads til venstre</source>
        <translation>Ett steg åt vänster</translation>
    </message>
    <message>
        <source>Mange pladser til venstre</source>
        <translation>Många steg åt vänster</translation>
    </message>
    <message>
        <source>Mange pladser til højre</source>
        <translation>Många steg åt höger</translation>
    </message>
    <message>
        <source>En plads til højre</source>
        <translation>Ett steg åt höger</translation>
    </message>
    <message>
        <source>Spiller de to strenge samtidig i 3 sekunder.</source>
        <translation>Spelar båda strängarna samtidigt i 3 sekunder.</translation>
    </message>
    <message>
        <source>Spiller først den øverste streng, så den nederste og til sidst begge samtidig.</source>
        <translation>Spelar först den övre strängen, sedan den nedre och sist båda samtidigt.</translation>
    </message>
    <message>
        <source>Øverste strengs længde</source>
        <translation>Övre strängens längd</translation>
    </message>
    <message>
        <source>Viser den øverste strengs længde i millimeter. Den er altid 1000.</source>
        <translation>Visar den övre strängens längd i millimeter. Den är alltid 1000.</translation>
    </message>
    <message>
        <source>Øverste strengs frekvens</source>
        <translation>Övre strängens frekvens</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen, den øverste strengs frekvens. Tryk for at få at vide, hvor den ændres.</source>
        <translation>Visar grundfrekvensen, den övre strängens frekvens. Tryck för att få veta var du ändrar den.</translation>
    </message>
    <message>
        <source>Nederste strengs længde</source>
        <translation>Nedre strängens längd</translation>
    </message>
    <message>
        <source>Viser den nederste strengs længde i millimeter. Tryk for at indtaste en ny længde.</source>
        <translation>Visar den nedre strängens längd i millimeter. Tryck för att skriva in en ny längd.</translation>
    </message>
    <message>
        <source>Nederste strengs frekvens</source>
        <translation>Nedre strängens frekvens</translation>
    </message>
    <message>
        <source>Viser den nederste strengs frekvens. Tryk for at indtaste en ny frekvens.</source>
        <translation>Visar den nedre strängens frekvens. Tryck för att skriva in en ny frekvens.</translation>
    </message>
    <message>
        <source>Overskrift over strengenes længder i millimeter.</source>
        <translation>Rubrik över strängarnas längder i millimeter.</translation>
    </message>
    <message>
        <source>Frekvens</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Overskrift over strengenes frekvenser i hertz.</source>
        <translation>Rubrik över strängarnas frekvenser i hertz.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen for grundfrekvensen.</source>
        <translation>Rubrik till reglaget för grundfrekvensen.</translation>
    </message>
    <message>
        <source>Grundfrekvens</source>
        <translation>Grundfrekvens</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge mellem 110 og 440 Hz. Positionen er frekvensen i tiendedele hertz.</source>
        <translation>Ändrar båda strängarnas grundfrekvens mellan 110 och 440 Hz. Läget är frekvensen i tiondels hertz.</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen for de to strenge.</source>
        <translation>Visar båda strängarnas grundfrekvens.</translation>
    </message>
    <message>
        <source>Introduktion</source>
        <translation>Introduktion</translation>
    </message>
    <message>
        <source>Hvad et tonavik er, og hvad opgaven går ud på.</source>
        <translation>Vad ett tonavik är och vad uppgiften går ut på.</translation>
    </message>
    <message>
        <source>Vejledning</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>Sådan flytter du klodsen og lytter til strengene.</source>
        <translation>Så här flyttar du klossen och lyssnar på strängarna.</translation>
    </message>
    <message>
        <source>Opgave 1</source>
        <translation>Uppgift 1</translation>
    </message>
    <message>
        <source>Teksten til opgave 1.</source>
        <translation>Texten till uppgift 1.</translation>
    </message>
    <message>
        <source>Opgave 2</source>
        <translation>Uppgift 2</translation>
    </message>
    <message>
        <source>Teksten til opgave 2.</source>
        <translation>Texten till uppgift 2.</translation>
    </message>
    <message>
        <source>Begynd lektionen: introduktionen forsvinder, og den nederste streng bliver 1000 mm.</source>
        <translation>Börjar lektionen: introduktionen försvinner och den nedre strängen blir 1000 mm.</translation>
    </message>
    <message>
        <source>Viser opgave 1.</source>
        <translation>Visar uppgift 1.</translation>
    </message>
    <message>
        <source>Viser opgave 2.</source>
        <translation>Visar uppgift 2.</translation>
    </message>
    <message>
        <source>Lukker opgave 1.</source>
        <translation>Stänger uppgift 1.</translation>
    </message>
    <message>
        <source>Lukker opgave 2.</source>
        <translation>Stänger uppgift 2.</translation>
    </message>
    <message>
        <source>Afdækning</source>
        <translation>Övertäckning</translation>
    </message>
    <message>
        <source>Dækker en del af instrumentet, mens en opgave er åben.</source>
        <translation>Täcker en del av instrumentet medan en uppgift är öppen.</translation>
    </message>
    <message>
        <source>Viser styrken af de otte partialtoner, som begge strenges klang består af.</source>
        <translation>Visar styrkan hos de åtta deltoner som båda strängarnas klang består av.</translation>
    </message>
    <message>
        <source>Lukker partialtonerne.</source>
        <translation>Stänger rutan med deltonerna.</translation>
    </message>
    <message>
        <source>Partialtoner</source>
        <translation>Deltoner</translation>
    </message>
    <message>
        <source>Styrken af de otte partialtoner og de faste klangfarver.</source>
        <translation>Styrkan hos de åtta deltonerna och de färdiga klangfärgerna.</translation>
    </message>
    <message>
        <source>Partialtone nr. 1 til 8</source>
        <translation>Delton nr 1 till 8</translation>
    </message>
    <message>
        <source>Overskrift over de otte skydere.</source>
        <translation>Rubrik över de åtta reglagen.</translation>
    </message>
    <message>
        <source>Partialtone %1</source>
        <translation>Delton %1</translation>
    </message>
    <message>
        <source>Styrken af partialtone %1 for begge strenge: øverst 100, nederst 0.</source>
        <translation>Styrkan hos delton %1 för båda strängarna: överst 100, nederst 0.</translation>
    </message>
    <message>
        <source>Styrke af partialtone %1</source>
        <translation>Styrka hos delton %1</translation>
    </message>
    <message>
        <source>Viser styrken af partialtone %1 i procent.</source>
        <translation>Visar styrkan hos delton %1 i procent.</translation>
    </message>
    <message>
        <source>Giver partialtonerne den styrke, de havde ved start.</source>
        <translation>Ger deltonerna den styrka de hade från början.</translation>
    </message>
    <message>
        <source>Klang som en klarinet: kun de ulige partialtoner.</source>
        <translation>Klingar som en klarinett: bara de udda deltonerna.</translation>
    </message>
    <message>
        <source>Klang som en fløjte.</source>
        <translation>Klingar som en flöjt.</translation>
    </message>
    <message>
        <source>En ren sinustone: kun første partialtone.</source>
        <translation>En ren sinuston: bara den första deltonen.</translation>
    </message>
    <message>
        <source>Viser de to strenge og den røde klods.</source>
        <translation>Visar båda strängarna och den röda klossen.</translation>
    </message>
    <message>
        <source>Viser de to strenges partialtoner som søjler langs en frekvensakse.</source>
        <translation>Visar båda strängarnas deltoner som staplar längs en frekvensaxel.</translation>
    </message>
    <message>
        <source>Zoomer frekvensaksen: den viser fra 800 til 2400 Hz i alt.</source>
        <translation>Zoomar frekvensaxeln. Värdet är hela axelns bredd i hertz: 800 helt inzoomad, 2400 helt utzoomad.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen, der zoomer frekvensaksen.</source>
        <translation>Rubrik till reglaget som zoomar frekvensaxeln.</translation>
    </message>
    <message>
        <source>Frekvensakse for den øverste streng</source>
        <translation>Frekvensaxel för den övre strängen</translation>
    </message>
    <message>
        <source>Søjlerne står ved deres frekvens.</source>
        <translation>Staplarna står vid sin frekvens.</translation>
    </message>
    <message>
        <source>Frekvensakse for den nederste streng</source>
        <translation>Frekvensaxel för den nedre strängen</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, øverste streng</source>
        <translation>Stapel för delton %1, övre strängen</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, nederste streng</source>
        <translation>Stapel för delton %1, nedre strängen</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, øverste streng</source>
        <translation>Frekvens för delton %1, övre strängen</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, nederste streng</source>
        <translation>Frekvens för delton %1, nedre strängen</translation>
    </message>
    <message>
        <source>Højden viser partialtonens styrke.</source>
        <translation>Höjden visar deltonens styrka.</translation>
    </message>
    <message>
        <source>Viser partialtonens frekvens i hertz.</source>
        <translation>Visar deltonens frekvens i hertz.</translation>
    </message>
    <message>
        <source>Ny værdi</source>
        <translation>Nytt värde</translation>
    </message>
    <message>
        <source>Indtast en ny længde eller frekvens for den nederste streng og tryk på LUK.</source>
        <translation>Skriv en ny längd eller frekvens för den nedre strängen och tryck på OK.</translation>
    </message>
    <message>
        <source>De værdier, der kan bruges.</source>
        <translation>De värden som går att använda.</translation>
    </message>
    <message>
        <source>Vejledning.</source>
        <translation>Instruktioner.</translation>
    </message>
    <message>
        <source>Ny længde</source>
        <translation>Ny längd</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye længde i millimeter, og tryk på LUK.</source>
        <translation>Skriv den nedre strängens nya längd i millimeter och tryck på OK.</translation>
    </message>
    <message>
        <source>Ny frekvens</source>
        <translation>Ny frekvens</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye frekvens i hertz, og tryk på LUK.</source>
        <translation>Skriv den nedre strängens nya frekvens i hertz och tryck på OK.</translation>
    </message>
    <message>
        <source>Godkender den nye længde.</source>
        <translation>Godkänner den nya längden.</translation>
    </message>
    <message>
        <source>Godkender den nye frekvens.</source>
        <translation>Godkänner den nya frekvensen.</translation>
    </message>
    <message>
        <source>Flyt den røde klods med pilene nedenfor!</source>
        <translation>Flytta den röda klossen med pilarna nedanför!</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge</source>
        <translation>Ändra båda strängarnas grundfrekvens</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til højre!</source>
        <translation>Flytta klossen många steg åt höger!</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til venstre!</source>
        <translation>Flytta klossen många steg åt vänster!</translation>
    </message>
    <message>
        <source>Længde</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Frekv</source>
        <translation>Frekv</translation>
    </message>
    <message>
        <source>Lyt til de to strenge slået an samtidig!</source>
        <translation>Lyssna på båda strängarna samtidigt!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til højre!</source>
        <translation>Flytta klossen ett steg åt höger!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til venstre!</source>
        <translation>Flytta klossen ett steg åt vänster!</translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Anslået enkeltvis og så samtidig</source>
        <translation>En i taget och sedan samtidigt</translation>
    </message>
    <message>
        <source>Se/rediger partialtoner</source>
        <translation>Visa/ändra deltoner</translation>
    </message>
    <message>
        <source>partialtone nr    1              2              3               4               5              6              7              8</source>
        <extracomment>Only the words before the digits count: each digit is centred over its slider.</extracomment>
        <translation>delton nr    1              2              3               4               5              6              7              8</translation>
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
        <translation>Flöjt</translation>
    </message>
    <message>
        <source>Sinustone</source>
        <translation>Sinuston</translation>
    </message>
    <message>
        <source>Vis frekvenser</source>
        <translation>Frekvenser</translation>
    </message>
    <message>
        <source>Zoom ind/ud</source>
        <translation>Zooma in/ut</translation>
    </message>
    <message>
        <source>Vis streng</source>
        <translation>Strängar</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Angiv en ny frekvens og tryk på LUK</source>
        <translation>Skriv ny frekvens och tryck på OK</translation>
    </message>
    <message>
        <source>Angiv en ny længde og tryk på LUK</source>
        <translation>Skriv ny längd och tryck på OK</translation>
    </message>
    <message>
        <source>LUK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Klik her for at ændre længden!</source>
        <translation>Klicka här för att ändra längden!</translation>
    </message>
    <message>
        <source>Klik her for at ændre frekvensen!</source>
        <translation>Klicka här för att ändra frekvensen!</translation>
    </message>
    <message>
        <source>Hvis du klikker på pilene nedenfor flytter du den røde 
klods og ændrer derved på længden af den nederste streng. 
Tryk derefter på knappen nederst for at høre de to strenge 
samtidig.</source>
        <extracomment>One memo line per line of text; each must fit the memo&apos;s width.</extracomment>
        <translation>Om du klickar på pilarna nedanför flyttar du den röda 
klossen och ändrar då längden på den nedre strängen. 
Tryck sedan på knappen längst ned för att höra båda 
strängarna samtidigt.</translation>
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
        <translation>Ett tonavik är ett gammalt instrument för fysik och musik. Med det 
tar man reda på vilka stränglängder som klingar bra tillsammans. Här 
ovanför har vi två strängar på 1000 mm, stämda på samma ton. När du 
flyttar den röda klossen blir den nedre strängen kortare. Uppgiften 
är att ta reda på vilka stränglängder som låter bra tillsammans. 
Vilka stränglängder låter tillsammans som EN ton? Vilka 
stränglängder låter som en vacker SAMKLANG?</translation>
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
        <translation>Uppgift 2 - Att bestämma den kritiska bandbredden.

I uppgift 1 hittade ni de förhållanden mellan stränglängderna som klingar bra
tillsammans. I den här uppgiften ska ni ta reda på hur känsligt örat är för
små avvikelser från de förhållandena. Hur långt kan man flytta klossen innan
samklangen försvinner? Det kallas intervallets kritiska bandbredd, och den
är delvis individuell: den är inte riktigt densamma för alla.

Arbeta två och två. Den ena ställer in instrumentet medan den andra
lyssnar utan att titta på skärmen. Den som lyssnar ger varje stränglängd
poäng enligt den här skalan:
4 - mycket bra samklang
3 - bra samklang, men det börjar skorra
2 - samklangen går att höra, men det skorrar mycket
1 - samklangen är nästan borta
0 - dissonans. Ingen vacker samklang.

Räkna ut medelvärdet av poängen för varje stränglängd och rita det
som funktion av stränglängden, av den korta strängens frekvens eller av
förhållandet mellan de två frekvenserna - gärna med logaritmen av värdena.

Är avvikelser från det ideala värdet lättare att höra för vissa intervall
än för andra?</translation>
    </message>
    <message>
        <source>Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!</source>
        <translation>Ändra båda strängarnas grundfrekvens med reglaget i det övre högra hörnet!</translation>
    </message>
    <message>
        <source>Indtast en længde mellem 30 og 1000.</source>
        <translation>Skriv en längd mellan 30 och 1000.</translation>
    </message>
    <message>
        <source>Angiv et tal mellem 30 og 1000.</source>
        <translation>Skriv ett tal mellan 30 och 1000.</translation>
    </message>
    <message>
        <source>Indtast en frekvens mellem %1 og %2.</source>
        <translation>Skriv en frekvens mellan %1 och %2.</translation>
    </message>
    <message>
        <source>Frekvensen falder udenfor det område som Redazirad kan spille.</source>
        <translation>Frekvensen ligger utanför det område som Redazirad kan spela.</translation>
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
        <translation>Uppgift 1: 

Ta reda på vilka stränglängder som klingar bra tillsammans.

Vid vilka stränglängder låter de två strängarna som EN ton när de
klingar samtidigt?

Vissa stränglängder låter som en vacker samklang. Vilka är det?

Avståndet mellan de två tonerna kallas ett intervall. Ta reda på vad
intervallet heter för varje vacker samklang du hittar. Använd de här
minnesreglerna:

Liten ters: de två första tonerna i ”Greensleeves”.
Stor ters: de två första tonerna i ”Oh When the Saints Go Marching In”.
Kvart: de två första tonerna i ”Auld Lang Syne” eller i bröllopsmarschen
       ”Here Comes the Bride”.
Kvint: ”Blinka lilla stjärna där” - från ”blin” till ”lil”.
Liten sext: ?
Stor sext: de två första tonerna i ”My Bonnie Lies Over the Ocean”.
Oktav: de två första tonerna i ”Somewhere Over the Rainbow”.

Mät längden på den korta strängen och på den långa strängen för varje
vacker samklang. Finns det något mönster i förhållandet mellan den korta
strängens längd och den långa strängens längd?

Titta nu på frekvenserna i stället. Finns det något mönster i förhållandet
mellan de två strängarnas frekvenser när de klingar vackert tillsammans?
Jämför med det du kom fram till för längderna.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Tonavik indlæses …</source>
        <translation>Tonavik laddas …</translation>
    </message>
    <message>
        <source>Klik eller tryk her for at begynde</source>
        <translation>Klicka eller tryck här för att börja</translation>
    </message>
    <message>
        <source>Tonavik kan ikke starte i denne browser.</source>
        <translation>Tonavik kan inte starta i den här webbläsaren.</translation>
    </message>
    <message>
        <source>Tonavik kunne ikke hentes: filen %1 findes ikke på serveren.</source>
        <translation>Tonavik kunde inte hämtas: filen %1 finns inte på servern.</translation>
    </message>
    <message>
        <source>Tonavik kunne ikke hentes: serveren svarede med fejl %1.</source>
        <translation>Tonavik kunde inte hämtas: servern svarade med fel %1.</translation>
    </message>
    <message>
        <source>Forbindelsen til serveren blev afbrudt, mens Tonavik blev hentet.</source>
        <translation>Anslutningen till servern bröts medan Tonavik hämtades.</translation>
    </message>
    <message>
        <source>Hentningen står stille. Tonavik bliver ved med at prøve …</source>
        <translation>Hämtningen står still. Tonavik fortsätter att försöka …</translation>
    </message>
    <message>
        <source>Prøv igen</source>
        <translation>Försök igen</translation>
    </message>
</context>
</TS>
