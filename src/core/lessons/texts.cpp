// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lessons/texts.h"

// The core has no Qt; lupdate finds the texts by this mark all the same.
#define QT_TRANSLATE_NOOP(context, text) text

namespace tonavik {

// Holds the lesson texts as string literals, which the compiler joins line by line into one string
// per function. The pointers returned stay valid for the whole run and are not to be freed. The
// macro yields its argument unchanged, so callers get Danish and must look up the translation
// themselves. Because the whole string is the lookup key, changing even a space before a line
// break loses the existing translation until the translation files follow.
const char* InstructionText()
{
    //: One memo line per line of text; each must fit the memo's width.
    return QT_TRANSLATE_NOOP("TForm1", "Hvis du klikker på pilene nedenfor flytter du den røde \n"
                                       "klods og ændrer derved på længden af den nederste streng. \n"
                                       "Tryk derefter på knappen nederst for at høre de to strenge \n"
                                       "samtidig.");
}

// The wording leans on the window: the strings are said to be above this text (Ovenfor), while
// InstructionText puts the arrows below itself (nedenfor), so moving those controls makes the
// texts wrong. The 1000mm is typed out here and not taken from LongestLength, so the two have to
// be changed together. Capitals carry the emphasis in EN and SAMKLANG, as the string holds no
// markup.
const char* IntroductionText()
{
    //: One memo line per line of text; each must fit the memo's width.
    return QT_TRANSLATE_NOOP("TForm1", "Et tonavik er et gammelt fysik- og musik-instrument, der bruges til \n"
                                       "at bestemme hvilke strengelængder, der klinger godt sammen. Ovenfor \n"
                                       "har vi to strenge på 1000mm, der er stemt ens. Ved at flytte på den \n"
                                       "røde klods gøres den nederste streng kortere. Opgaven går ud på at \n"
                                       "bestemme, hvilke strengelængder der lyder godt sammen. Hvilke \n"
                                       "strengelængder lyder sammen som EN tone? Hvilke strengelængder \n"
                                       "lyder som en pæn SAMKLANG?");
}

// An empty line in the memo is a literal with nothing but a line break, and the seven spaces
// before "Here Comes the Bride" indent a continued line; both belong to the translation key. The
// answer the pupil is led to follows from ByStringLaw: at a base of 220, a 500 mm string sounds at
// 220 x 1000 / 500 = 440, so the lengths stand as 1 to 2 and the frequencies as 2 to 1.
const char* Exercise1Text()
{
    //: One memo line per line of text; each must fit the memo's width.
    return QT_TRANSLATE_NOOP("TForm1", "Opgave 1: \n"
                                       "\n"
                                       "Bestem hvilke strengelængder der klinger godt sammen.\n"
                                       "\n"
                                       "Ved hvilke strengelængder lyder de to strenge som EN tone, når de\n"
                                       "klinger samtidig?\n"
                                       "\n"
                                       "Nogle strengelængder lyder som en pæn samklang. Hvilke er det?\n"
                                       "\n"
                                       "Afstanden mellem de to toner kaldes et interval. Find ud af, hvad\n"
                                       "intervallet hedder for hver pæn samklang, du finder. Brug disse\n"
                                       "huskeregler:\n"
                                       "\n"
                                       "Lille terts: de to første toner i \"Greensleeves\".\n"
                                       "Stor terts: de to første toner i \"When the Saints Go Marching In\".\n"
                                       "Kvart: de to første toner i \"Auld Lang Syne\" eller i brudemarchen\n"
                                       "       \"Here Comes the Bride\".\n"
                                       "Kvint: \"Blinke, blinke, lille stjerne\" - fra første til andet \"blin\".\n"
                                       "Lille sekst: ?\n"
                                       "Stor sekst: de to første toner i \"My Bonnie Lies Over the Ocean\".\n"
                                       "Oktav: de to første toner i \"Somewhere Over the Rainbow\".\n"
                                       "\n"
                                       "Mål længden af den korte streng og af den lange streng for hver\n"
                                       "pæn samklang. Er der et system i forholdet mellem den korte\n"
                                       "strengs længde og den lange strengs længde?\n"
                                       "\n"
                                       "Se nu på frekvenserne i stedet. Er der et system i forholdet\n"
                                       "mellem de to strenges frekvenser, når de klinger pænt sammen?\n"
                                       "Sammenlign med det, du fandt for længderne.");
}

// Builds on the ratios found in Exercise1Text, so it makes sense only after that one. Count
// characters, not bytes, when fitting a line to the memo: å, æ and ø take two bytes each in UTF-8,
// so "båndbredde" is 10 characters but 11 bytes. The small deviations the pupils listen for can be
// finer than the step functions allow: those land on whole millimetres, while LengthEntry keeps
// tenths, such as 666.7.
const char* Exercise2Text()
{
    //: One memo line per line of text; each must fit the memo's width.
    return QT_TRANSLATE_NOOP("TForm1", "Opg 2 - Bestemmelse af kritisk båndbredde.\n"
                                       "\n"
                                       "I opgave 1 fandt I de forhold mellem strengelængderne, der klinger godt\n"
                                       "sammen. I denne opgave skal I finde ud af, hvor følsomt øret er over for\n"
                                       "små afvigelser fra disse forhold. Hvor langt kan man flytte klodsen, før\n"
                                       "samklangen forsvinder? Det kaldes intervallets kritiske båndbredde, og den\n"
                                       "er til dels individuel: den er ikke helt den samme for alle.\n"
                                       "\n"
                                       "Arbejd sammen to og to. Den ene indstiller instrumentet, mens den anden\n"
                                       "lytter uden at se på skærmen. Lytteren giver hver strengelængde en\n"
                                       "karakter efter denne skala:\n"
                                       "4 -rigtig god samklang\n"
                                       "3 - god samklang men en begyndende skurren\n"
                                       "2- samklangen kan fornemmes med det skurrer meget\n"
                                       "1 - samklangen er næsten væk\n"
                                       "0 - dissonans. Ingen pæn samklang.\n"
                                       "\n"
                                       "Find gennemsnittet af karaktererne for hver strengelængde, og tegn det\n"
                                       "som funktion af strengelængden, af den korte strengs frekvens eller af\n"
                                       "forholdet mellem de to frekvenser - gerne med logaritmen til disse værdier.\n"
                                       "\n"
                                       "Er afvigelser fra den ideelle værdi lettere at høre for nogle intervaller\n"
                                       "end for andre?");
}

} // namespace tonavik
