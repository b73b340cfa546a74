<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="da">
<context>
    <name>TForm1</name>
    <message>
        <source>Et tonavik med to strenge: find de strengelængder, der klinger godt sammen.</source>
        <translation>Tonavik, jossa on kaksi kieltä: etsi ne kielten pituudet, jotka soivat hyvin yhteen.</translation>
    </message>
    <message>
        <source>Programmets titel.</source>
        <translation>Ohjelman nimi.</translation>
    </message>
    <message>
        <source>Gammelt træsnit</source>
        <translation>Vanha puupiirros</translation>
    </message>
    <message>
        <source>Et gammelt træsnit af en lærd ved et instrument med mange strenge og hængende lodder.</source>
        <translation>Vanha puupiirros oppineesta miehestä soittimen ääressä. Soittimessa on monta kieltä ja riippuvia punnuksia.</translation>
    </message>
    <message>
        <source>Middelalderligt billede</source>
        <translation>Keskiaikainen kuva</translation>
    </message>
    <message>
        <source>Et middelalderligt billede af en lærd med et instrument med én streng.</source>
        <translation>Keskiaikainen kuva oppineesta miehestä ja soittimesta, jossa on yksi kieli.</translation>
    </message>
    <message>
        <source>Øverste strengs venstre ende</source>
        <translation>Ylemmän kielen vasen pää</translation>
    </message>
    <message>
        <source>Her er den øverste streng spændt fast.</source>
        <translation>Tähän ylempi kieli on kiinnitetty.</translation>
    </message>
    <message>
        <source>Øverste strengs højre ende</source>
        <translation>Ylemmän kielen oikea pää</translation>
    </message>
    <message>
        <source>Nederste strengs venstre ende</source>
        <translation>Alemman kielen vasen pää</translation>
    </message>
    <message>
        <source>Her er den nederste streng spændt fast.</source>
        <translation>Tähän alempi kieli on kiinnitetty.</translation>
    </message>
    <message>
        <source>Nederste strengs højre ende</source>
        <translation>Alemman kielen oikea pää</translation>
    </message>
    <message>
        <source>Den røde klods</source>
        <translation>Punainen talla</translation>
    </message>
    <message>
        <source>Øverste streng</source>
        <translation>Ylempi kieli</translation>
    </message>
    <message>
        <source>Den øverste streng i hvile. Den er altid 1000 mm lang.</source>
        <translation>Ylempi kieli levossa. Se on aina 1000 mm pitkä.</translation>
    </message>
    <message>
        <source>Nederste streng</source>
        <translation>Alempi kieli</translation>
    </message>
    <message>
        <source>Den nederste streng i hvile. Den klinger fra klodsen til højre ende.</source>
        <translation>Alempi kieli levossa. Se värähtelee tallasta oikeaan päähän asti.</translation>
    </message>
    <message>
        <source>Strengenes område</source>
        <translation>Kielten alue</translation>
    </message>
    <message>
        <source>Visker tegningen af strengene ud.</source>
        <translation>Pyyhkii kielten piirroksen pois.</translation>
    </message>
    <message>
        <source> Virker kun med musen: hold museknappen nede på pilen. Med tastaturet flytter enkeltpilene klodsen.</source>
        <translation> Toimii vain hiirellä: pidä hiiren painiketta painettuna nuolen päällä. Näppäimistöllä tallaa siirretään yhden askeleen nuolilla.</translation>
    </message>
    <message>
        <source>En plads til venstre</source>
        <translation>Yksi askel vasemmalle</translation>
    </message>
    <message>
        <source>Mange pladser til venstre</source>
        <translation>Monta askelta vasemmalle</translation>
    </message>
    <message>
        <source>Mange pladser til højre</source>
        <translation>Monta askelta oikealle</translation>
    </message>
    <message>
        <source>En plads til højre</source>
        <translation>Yksi askel oikealle</translation>
    </message>
    <message>
        <source>Spiller de to strenge samtidig i 3 sekunder.</source>
        <translation>Soittaa molempia kieliä yhtä aikaa 3 sekunnin ajan.</translation>
    </message>
    <message>
        <source>Spiller først den øverste streng, så den nederste og til sidst begge samtidig.</source>
        <translation>Soittaa ensin ylemmän kielen, sitten alemman ja lopuksi molemmat yhtä aikaa.</translation>
    </message>
    <message>
        <source>Øverste strengs længde</source>
        <translation>Ylemmän kielen pituus</translation>
    </message>
    <message>
        <source>Viser den øverste strengs længde i millimeter. Den er altid 1000.</source>
        <translation>Näyttää ylemmän kielen pituuden millimetreinä. Se on aina 1000.</translation>
    </message>
    <message>
        <source>Øverste strengs frekvens</source>
        <translation>Ylemmän kielen taajuus</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen, den øverste strengs frekvens. Tryk for at få at vide, hvor den ændres.</source>
        <translation>Näyttää perustaajuuden eli ylemmän kielen taajuuden. Paina, niin näet, mistä sitä muutetaan.</translation>
    </message>
    <message>
        <source>Nederste strengs længde</source>
        <translation>Alemman kielen pituus</translation>
    </message>
    <message>
        <source>Viser den nederste strengs længde i millimeter. Tryk for at indtaste en ny længde.</source>
        <translation>Näyttää alemman kielen pituuden millimetreinä. Paina, niin voit kirjoittaa uuden pituuden.</translation>
    </message>
    <message>
        <source>Nederste strengs frekvens</source>
        <translation>Alemman kielen taajuus</translation>
    </message>
    <message>
        <source>Viser den nederste strengs frekvens. Tryk for at indtaste en ny frekvens.</source>
        <translation>Näyttää alemman kielen taajuuden. Paina, niin voit kirjoittaa uuden taajuuden.</translation>
    </message>
    <message>
        <source>Overskrift over strengenes længder i millimeter.</source>
        <translation>Kielten pituuksien otsikko, millimetreinä.</translation>
    </message>
    <message>
        <source>Frekvens</source>
        <translation>Taajuus</translation>
    </message>
    <message>
        <source>Overskrift over strengenes frekvenser i hertz.</source>
        <translation>Kielten taajuuksien otsikko, hertseinä.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen for grundfrekvensen.</source>
        <translation>Perustaajuuden liukusäätimen otsikko.</translation>
    </message>
    <message>
        <source>Grundfrekvens</source>
        <translation>Perustaajuus</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge mellem 110 og 440 Hz. Positionen er frekvensen i tiendedele hertz.</source>
        <translation>Muuttaa molempien kielten perustaajuutta 110 ja 440 Hz:n välillä. Asento on taajuus hertsin kymmenesosina.</translation>
    </message>
    <message>
        <source>Viser grundfrekvensen for de to strenge.</source>
        <translation>Näyttää molempien kielten perustaajuuden.</translation>
    </message>
    <message>
        <source>Introduktion</source>
        <translation>Johdanto</translation>
    </message>
    <message>
        <source>Hvad et tonavik er, og hvad opgaven går ud på.</source>
        <translation>Mikä tonavik on ja mistä tehtävässä on kyse.</translation>
    </message>
    <message>
        <source>Vejledning</source>
        <translation>Ohjeet</translation>
    </message>
    <message>
        <source>Sådan flytter du klodsen og lytter til strengene.</source>
        <translation>Näin siirrät tallaa ja kuuntelet kieliä.</translation>
    </message>
    <message>
        <source>Opgave 1</source>
        <translation>Tehtävä 1</translation>
    </message>
    <message>
        <source>Teksten til opgave 1.</source>
        <translation>Tehtävän 1 teksti.</translation>
    </message>
    <message>
        <source>Opgave 2</source>
        <translation>Tehtävä 2</translation>
    </message>
    <message>
        <source>Teksten til opgave 2.</source>
        <translation>Tehtävän 2 teksti.</translation>
    </message>
    <message>
        <source>Begynd lektionen: introduktionen forsvinder, og den nederste streng bliver 1000 mm.</source>
        <translation>Aloittaa tunnin: johdanto katoaa, ja alemmasta kielestä tulee 1000 mm pitkä.</translation>
    </message>
    <message>
        <source>Viser opgave 1.</source>
        <translation>Näyttää tehtävän 1.</translation>
    </message>
    <message>
        <source>Viser opgave 2.</source>
        <translation>Näyttää tehtävän 2.</translation>
    </message>
    <message>
        <source>Lukker opgave 1.</source>
        <translation>Sulkee tehtävän 1.</translation>
    </message>
    <message>
        <source>Lukker opgave 2.</source>
        <translation>Sulkee tehtävän 2.</translation>
    </message>
    <message>
        <source>Afdækning</source>
        <translation>Peite</translation>
    </message>
    <message>
        <source>Dækker en del af instrumentet, mens en opgave er åben.</source>
        <translation>Peittää osan soittimesta, kun tehtävä on auki.</translation>
    </message>
    <message>
        <source>Viser styrken af de otte partialtoner, som begge strenges klang består af.</source>
        <translation>Näyttää niiden kahdeksan osasävelen (perussävelen ja yläsävelten) voimakkuuden, joista molempien kielten sointi koostuu.</translation>
    </message>
    <message>
        <source>Lukker partialtonerne.</source>
        <translation>Sulkee osasävelten ikkunan.</translation>
    </message>
    <message>
        <source>Partialtoner</source>
        <translation>Osasävelet</translation>
    </message>
    <message>
        <source>Styrken af de otte partialtoner og de faste klangfarver.</source>
        <translation>Kahdeksan osasävelen voimakkuus ja valmiit sointivärit.</translation>
    </message>
    <message>
        <source>Partialtone nr. 1 til 8</source>
        <translation>Osasävelet 1–8</translation>
    </message>
    <message>
        <source>Overskrift over de otte skydere.</source>
        <translation>Kahdeksan liukusäätimen otsikko.</translation>
    </message>
    <message>
        <source>Partialtone %1</source>
        <translation>Osasävel %1</translation>
    </message>
    <message>
        <source>Styrken af partialtone %1 for begge strenge: øverst 100, nederst 0.</source>
        <translation>Osasävelen %1 voimakkuus molemmille kielille: ylhäällä 100, alhaalla 0.</translation>
    </message>
    <message>
        <source>Styrke af partialtone %1</source>
        <translation>Osasävelen %1 voimakkuus</translation>
    </message>
    <message>
        <source>Viser styrken af partialtone %1 i procent.</source>
        <translation>Näyttää osasävelen %1 voimakkuuden prosentteina.</translation>
    </message>
    <message>
        <source>Giver partialtonerne den styrke, de havde ved start.</source>
        <translation>Palauttaa osasävelten voimakkuudet sellaisiksi kuin ne olivat alussa.</translation>
    </message>
    <message>
        <source>Klang som en klarinet: kun de ulige partialtoner.</source>
        <translation>Sointi kuin klarinetissa: vain parittomat osasävelet.</translation>
    </message>
    <message>
        <source>Klang som en fløjte.</source>
        <translation>Sointi kuin huilussa.</translation>
    </message>
    <message>
        <source>En ren sinustone: kun første partialtone.</source>
        <translation>Puhdas siniääni: vain ensimmäinen osasävel.</translation>
    </message>
    <message>
        <source>Viser de to strenge og den røde klods.</source>
        <translation>Näyttää molemmat kielet ja punaisen tallan.</translation>
    </message>
    <message>
        <source>Viser de to strenges partialtoner som søjler langs en frekvensakse.</source>
        <translation>Näyttää molempien kielten osasävelet pylväinä taajuusakselilla.</translation>
    </message>
    <message>
        <source>Zoomer frekvensaksen: den viser fra 800 til 2400 Hz i alt.</source>
        <translation>Zoomaa taajuusakselia. Arvo on koko akselin leveys hertseinä: 800 kokonaan lähennettynä, 2400 kokonaan loitonnettuna.</translation>
    </message>
    <message>
        <source>Overskrift til skyderen, der zoomer frekvensaksen.</source>
        <translation>Taajuusakselia zoomaavan liukusäätimen otsikko.</translation>
    </message>
    <message>
        <source>Frekvensakse for den øverste streng</source>
        <translation>Ylemmän kielen taajuusakseli</translation>
    </message>
    <message>
        <source>Søjlerne står ved deres frekvens.</source>
        <translation>Pylväät ovat taajuuksiensa kohdalla.</translation>
    </message>
    <message>
        <source>Frekvensakse for den nederste streng</source>
        <translation>Alemman kielen taajuusakseli</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, øverste streng</source>
        <translation>Osasävelen %1 pylväs, ylempi kieli</translation>
    </message>
    <message>
        <source>Søjle for partialtone %1, nederste streng</source>
        <translation>Osasävelen %1 pylväs, alempi kieli</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, øverste streng</source>
        <translation>Osasävelen %1 taajuus, ylempi kieli</translation>
    </message>
    <message>
        <source>Frekvens af partialtone %1, nederste streng</source>
        <translation>Osasävelen %1 taajuus, alempi kieli</translation>
    </message>
    <message>
        <source>Højden viser partialtonens styrke.</source>
        <translation>Korkeus kertoo osasävelen voimakkuuden.</translation>
    </message>
    <message>
        <source>Viser partialtonens frekvens i hertz.</source>
        <translation>Näyttää osasävelen taajuuden hertseinä.</translation>
    </message>
    <message>
        <source>Ny værdi</source>
        <translation>Uusi arvo</translation>
    </message>
    <message>
        <source>Indtast en ny længde eller frekvens for den nederste streng og tryk på LUK.</source>
        <translation>Kirjoita alemmalle kielelle uusi pituus tai taajuus ja paina OK.</translation>
    </message>
    <message>
        <source>De værdier, der kan bruges.</source>
        <translation>Arvot, joita voi käyttää.</translation>
    </message>
    <message>
        <source>Vejledning.</source>
        <translation>Ohjeet.</translation>
    </message>
    <message>
        <source>Ny længde</source>
        <translation>Uusi pituus</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye længde i millimeter, og tryk på LUK.</source>
        <translation>Kirjoita alemman kielen uusi pituus millimetreinä ja paina OK.</translation>
    </message>
    <message>
        <source>Ny frekvens</source>
        <translation>Uusi taajuus</translation>
    </message>
    <message>
        <source>Skriv den nederste strengs nye frekvens i hertz, og tryk på LUK.</source>
        <translation>Kirjoita alemman kielen uusi taajuus hertseinä ja paina OK.</translation>
    </message>
    <message>
        <source>Godkender den nye længde.</source>
        <translation>Hyväksyy uuden pituuden.</translation>
    </message>
    <message>
        <source>Godkender den nye frekvens.</source>
        <translation>Hyväksyy uuden taajuuden.</translation>
    </message>
    <message>
        <source>Flyt den røde klods med pilene nedenfor!</source>
        <translation>Siirrä punaista tallaa alla olevilla nuolilla!</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge</source>
        <translation>Muuta kielten perustaajuutta</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til højre!</source>
        <translation>Siirrä tallaa monta askelta oikealle!</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til venstre!</source>
        <translation>Siirrä tallaa monta askelta vasemmalle!</translation>
    </message>
    <message>
        <source>Længde</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Frekv</source>
        <translation>Taajuus</translation>
    </message>
    <message>
        <source>Lyt til de to strenge slået an samtidig!</source>
        <translation>Kuuntele molempia kieliä yhtä aikaa!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til højre!</source>
        <translation>Siirrä tallaa askel oikealle!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til venstre!</source>
        <translation>Siirrä tallaa askel vasemmalle!</translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Anslået enkeltvis og så samtidig</source>
        <translation>Ensin yksitellen, sitten yhdessä</translation>
    </message>
    <message>
        <source>Se/rediger partialtoner</source>
        <translation>Katso/muuta osasäveliä</translation>
    </message>
    <message>
        <source>partialtone nr    1              2              3               4               5              6              7              8</source>
        <extracomment>Only the words before the digits count: each digit is centred over its slider.</extracomment>
        <translation>osasävel nro    1              2              3               4               5              6              7              8</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Klarinet</source>
        <translation>Klarinetti</translation>
    </message>
    <message>
        <source>Fløjte</source>
        <translation>Huilu</translation>
    </message>
    <message>
        <source>Sinustone</source>
        <translation>Siniääni</translation>
    </message>
    <message>
        <source>Vis frekvenser</source>
        <translation>Taajuudet</translation>
    </message>
    <message>
        <source>Zoom ind/ud</source>
        <translation>Zoomaa</translation>
    </message>
    <message>
        <source>Vis streng</source>
        <translation>Kielet</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Angiv en ny frekvens og tryk på LUK</source>
        <translation>Kirjoita uusi taajuus ja paina OK</translation>
    </message>
    <message>
        <source>Angiv en ny længde og tryk på LUK</source>
        <translation>Kirjoita uusi pituus ja paina OK</translation>
    </message>
    <message>
        <source>LUK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Klik her for at ændre længden!</source>
        <translation>Muuta pituutta napsauttamalla tästä!</translation>
    </message>
    <message>
        <source>Klik her for at ændre frekvensen!</source>
        <translation>Muuta taajuutta napsauttamalla tästä!</translation>
    </message>
    <message>
        <source>Hvis du klikker på pilene nedenfor flytter du den røde 
klods og ændrer derved på længden af den nederste streng. 
Tryk derefter på knappen nederst for at høre de to strenge 
samtidig.</source>
        <extracomment>One memo line per line of text; each must fit the memo&apos;s width.</extracomment>
        <translation>Kun napsautat alla olevia nuolia, siirrät punaista tallaa 
ja muutat samalla alemman kielen pituutta. Paina sitten 
alinta painiketta, niin kuulet molemmat kielet yhtä 
aikaa.</translation>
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
        <translation>Tonavik on vanha fysiikan ja musiikin soitin, jolla selvitetään, mitkä 
kielten pituudet soivat hyvin yhteen. Yllä on kaksi 1000 mm:n kieltä, 
jotka on viritetty samaan säveleen. Kun siirrät punaista tallaa, alempi 
kieli lyhenee. Tehtävänä on selvittää, mitkä kielten pituudet 
kuulostavat hyvältä yhdessä. Millä pituuksilla kielet kuulostavat 
YHDELTÄ säveleltä? Millä pituuksilla ne kuulostavat kauniilta 
SOPUSOINNULTA?</translation>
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
        <translation>Tehtävä 2 - Kriittisen kaistanleveyden määrittäminen.

Tehtävässä 1 löysitte ne kielten pituuksien suhteet, jotka soivat hyvin
yhteen. Tässä tehtävässä selvitätte, kuinka herkästi korva huomaa pienet
poikkeamat näistä suhteista. Kuinka kauas tallaa voi siirtää, ennen kuin
sopusointu katoaa? Se on intervallin kriittinen kaistanleveys, joka on
osittain yksilöllinen: se ei ole aivan sama kaikilla.

Työskennelkää pareittain. Toinen säätää soitinta, ja toinen kuuntelee
katsomatta näyttöön. Kuuntelija antaa jokaiselle kielen pituudelle
arvosanan tämän asteikon mukaan:
4 - erittäin hyvä sopusointu
3 - hyvä sopusointu, mutta se alkaa kuulostaa karhealta
2 - sopusoinnun kuulee vielä, mutta se kuulostaa hyvin karhealta
1 - sopusointu on melkein kadonnut
0 - dissonanssi. Ei kaunista sopusointua.

Laskekaa arvosanojen keskiarvo jokaiselle kielen pituudelle ja piirtäkää
se kielen pituuden, lyhyen kielen taajuuden tai kahden taajuuden suhteen
funktiona - mielellään näiden arvojen logaritmien avulla.

Onko poikkeamat ihannearvosta helpompi kuulla joissakin intervalleissa
kuin toisissa?</translation>
    </message>
    <message>
        <source>Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!</source>
        <translation>Molempien kielten perustaajuutta muutetaan oikean yläkulman liukusäätimellä!</translation>
    </message>
    <message>
        <source>Indtast en længde mellem 30 og 1000.</source>
        <translation>Anna pituus väliltä 30–1000.</translation>
    </message>
    <message>
        <source>Angiv et tal mellem 30 og 1000.</source>
        <translation>Anna luku väliltä 30–1000.</translation>
    </message>
    <message>
        <source>Indtast en frekvens mellem %1 og %2.</source>
        <translation>Anna taajuus väliltä %1–%2.</translation>
    </message>
    <message>
        <source>Frekvensen falder udenfor det område som Redazirad kan spille.</source>
        <translation>Taajuus on sen alueen ulkopuolella, jonka Redazirad pystyy soittamaan.</translation>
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
        <translation>Tehtävä 1: 

Selvitä, mitkä kielten pituudet soivat hyvin yhteen.

Millä kielten pituuksilla kielet kuulostavat YHDELTÄ säveleltä,
kun ne soivat yhtä aikaa?

Jotkin kielten pituudet kuulostavat kauniilta sopusoinnulta. Mitkä?

Kahden sävelen välistä etäisyyttä kutsutaan intervalliksi. Selvitä,
mikä on kunkin löytämäsi kauniin sopusoinnun intervallin nimi. Käytä
näitä muistisääntöjä:

Pieni terssi: ”Greensleeves”, kaksi ensimmäistä säveltä.
Suuri terssi: ”Jaakko kulta”, tavusta ”Jaak” tavuun ”kul”.
Kvartti: Wagnerin häämarssi ”Here Comes the Bride”,
       kaksi ensimmäistä säveltä.
Kvintti: ”Tuiki tuiki tähtönen”, ensimmäisestä ”tui”-tavusta toiseen.
Pieni seksti: ?
Suuri seksti: ”My Bonnie Lies Over the Ocean”, kaksi ensimmäistä säveltä.
Oktaavi: ”Somewhere Over the Rainbow”, kaksi ensimmäistä säveltä.

Mittaa jokaisen kauniin sopusoinnun kohdalla lyhyen ja pitkän kielen
pituus. Löydätkö säännönmukaisuuden lyhyen kielen pituuden ja pitkän
kielen pituuden suhteesta?

Tarkastele nyt pituuksien sijaan taajuuksia. Löydätkö säännönmukaisuuden
kielten taajuuksien suhteesta, kun kielet soivat kauniisti yhteen?
Vertaa sitä siihen, mitä huomasit pituuksista.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Tonavik indlæses …</source>
        <translation>Tonavikia ladataan …</translation>
    </message>
    <message>
        <source>Klik eller tryk her for at begynde</source>
        <translation>Aloita napsauttamalla tai napauttamalla tästä</translation>
    </message>
    <message>
        <source>Tonavik kan ikke starte i denne browser.</source>
        <translation>Tonavik ei käynnisty tässä selaimessa.</translation>
    </message>
</context>
</TS>
