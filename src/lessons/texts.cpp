// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/texts.h"

namespace tonavik {

// Holds the Danish lesson texts as lists of lines already broken for display, one function per
// text. Each list is a local static, built on the first call and kept until the program ends, so
// callers share one read-only vector by reference. The functions don't depend on each other and
// can be called in any order.
const std::vector<std::string>& InstructionLines()
{
    // The wording follows the window: arrows below the text, a red block and a button at the
    // bottom. Moving or recolouring those controls means rewriting these lines.
    static const std::vector<std::string> lines{
        "Hvis du klikker på pilene nedenfor flytter du den røde ",
        "klods og ændrer derved på længden af den nederste streng. ",
        "Tryk derefter på knappen nederst for at høre de to strenge ",
        "samtidig.",
    };
    return lines;
}

const std::vector<std::string>& IntroductionLines()
{
    // Places the strings above the text and gives both as 1000 mm and tuned alike, so a new layout
    // or starting length must be matched here. As in the instructions, the entries before the last
    // end in a space, which keeps words apart if lines are joined.
    static const std::vector<std::string> lines{
        "Et tonavik er et gammelt fysik- og musik-instrument, der bruges til ",
        "at bestemme hvilke strengelængder, der klinger godt sammen. Ovenfor ",
        "har vi to strenge på 1000mm, der er stemt ens. Ved at flytte på den ",
        "røde klods gøres den nederste streng kortere. Opgaven går ud på at ",
        "bestemme, hvilke strengelængder der lyder godt sammen. Hvilke ",
        "strengelængder lyder sammen som EN tone? Hvilke strengelængder ",
        "lyder som en pæn SAMKLANG?",
    };
    return lines;
}

const std::vector<std::string>& Exercise1Lines()
{
    // Sentences broken across entries have no space at the break here, so joining the lines
    // directly would run words together: "de" and "klinger" would become "deklinger". The seven
    // spaces before "Here Comes the Bride" equal the width of "Kvart: " and line the two titles up
    // in a fixed-width font.
    static const std::vector<std::string> lines{
        "Opgave 1: ",
        "",
        "Bestem hvilke strengelængder der klinger godt sammen.",
        "",
        "Ved hvilke strengelængder lyder de to strenge som EN tone, når de",
        "klinger samtidig?",
        "",
        "Nogle strengelængder lyder som en pæn samklang. Hvilke er det?",
        "",
        "Afstanden mellem de to toner kaldes et interval. Find ud af, hvad",
        "intervallet hedder for hver pæn samklang, du finder. Brug disse",
        "huskeregler:",
        "",
        "Lille terts: de to første toner i \"Greensleeves\".",
        "Stor terts: de to første toner i \"When the Saints Go Marching In\".",
        "Kvart: de to første toner i \"Auld Lang Syne\" eller i brudemarchen",
        "       \"Here Comes the Bride\".",
        "Kvint: \"Blinke, blinke, lille stjerne\" - fra første til andet \"blin\".",
        "Lille sekst: ?",
        "Stor sekst: de to første toner i \"My Bonnie Lies Over the Ocean\".",
        "Oktav: de to første toner i \"Somewhere Over the Rainbow\".",
        "",
        "Mål længden af den korte streng og af den lange streng for hver",
        "pæn samklang. Er der et system i forholdet mellem den korte",
        "strengs længde og den lange strengs længde?",
        "",
        "Se nu på frekvenserne i stedet. Er der et system i forholdet",
        "mellem de to strenges frekvenser, når de klinger pænt sammen?",
        "Sammenlign med det, du fandt for længderne.",
    };
    return lines;
}

const std::vector<std::string>& Exercise2Lines()
{
    // Takes the ratios found in exercise 1 as known, so the two texts must be changed together.
    // The grades have to stay numbers, since the pupils are asked to average them and plot the
    // result. In UTF-8 letters such as "å" take two bytes, so an entry's size() can exceed its
    // count of characters.
    static const std::vector<std::string> lines{
        "Opg 2 - Bestemmelse af kritisk båndbredde.",
        "",
        "I opgave 1 fandt I de forhold mellem strengelængderne, der klinger godt",
        "sammen. I denne opgave skal I finde ud af, hvor følsomt øret er over for",
        "små afvigelser fra disse forhold. Hvor langt kan man flytte klodsen, før",
        "samklangen forsvinder? Det kaldes intervallets kritiske båndbredde, og den",
        "er til dels individuel: den er ikke helt den samme for alle.",
        "",
        "Arbejd sammen to og to. Den ene indstiller instrumentet, mens den anden",
        "lytter uden at se på skærmen. Lytteren giver hver strengelængde en",
        "karakter efter denne skala:",
        "4 -rigtig god samklang",
        "3 - god samklang men en begyndende skurren",
        "2- samklangen kan fornemmes med det skurrer meget",
        "1 - samklangen er næsten væk",
        "0 - dissonans. Ingen pæn samklang.",
        "",
        "Find gennemsnittet af karaktererne for hver strengelængde, og tegn det",
        "som funktion af strengelængden, af den korte strengs frekvens eller af",
        "forholdet mellem de to frekvenser - gerne med logaritmen til disse værdier.",
        "",
        "Er afvigelser fra den ideelle værdi lettere at høre for nogle intervaller",
        "end for andre?",
    };
    return lines;
}

} // namespace tonavik
