// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Languages are named as their translation files are: "en" for tonavik_en.ts. Danish, the
// program's own language, is the empty name: it needs no translation.

// The translations built into the program.
QStringList BuiltInLanguages();

// The first of the preferred languages (best first, as QLocale::uiLanguages() lists them) that
// the program speaks; Danish when Danish comes first, or nothing matches. Tags that name no
// known language ("C" among them) are passed over; plain Norwegian ("no") is served by Bokmål.
QString ChooseLanguage(const QStringList& preferred, const QStringList& available);

// The user's language, chosen from the system's list of display languages; where the platform's
// locale variables decide (Linux), as desktop programs do: Danish in the C and POSIX locales,
// whatever LANGUAGE says.
QString UserLanguage();

// Puts the program's texts and Qt's own into the language, replacing those put in before. Texts
// are translated when a control is made, so this comes before the window.
void UseLanguage(const QString& language);
