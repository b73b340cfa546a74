// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The browser page's own words around the window, translated with the program's texts: the page
// is made with them read from the translation files. The program itself does not show them.
inline constexpr const char* PageTexts[] = {
    QT_TRANSLATE_NOOP("Page", "Tonavik indlæses …"),
    QT_TRANSLATE_NOOP("Page", "Klik eller tryk her for at begynde"),
    QT_TRANSLATE_NOOP("Page", "Tonavik kan ikke starte i denne browser."),
    QT_TRANSLATE_NOOP("Page", "Tonavik kunne ikke hentes: filen %1 findes ikke på serveren."),
    QT_TRANSLATE_NOOP("Page", "Tonavik kunne ikke hentes: serveren svarede med fejl %1."),
    QT_TRANSLATE_NOOP("Page", "Forbindelsen til serveren blev afbrudt, mens Tonavik blev hentet."),
    QT_TRANSLATE_NOOP("Page", "Hentningen står stille. Tonavik bliver ved med at prøve …"),
    QT_TRANSLATE_NOOP("Page", "Prøv igen"),
};
