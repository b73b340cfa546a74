// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TranslationFile;

// The program's languages, Danish and every translation built in, as a global test table: every
// test function of a test program runs once per language. Call from initTestCase_data() and init().
void AddLanguageRows();
// Puts the language of the current row in place, whatever the machine's own is.
void PinRowLanguage();
// Whether the current row is the program's own language.
bool RowIsDanish();
// The current row's language, named as UseLanguage() names it: empty for Danish.
QString RowLanguage();

// A language's translations, read once from its file in the source tree.
const TranslationFile& Translations(const QString& language);

// What the window shows for a Danish source text in the current row's language, by the row
// language's translation file: its translation, or the text itself where there is none (numbers,
// names). For a lesson text's first line, the translated lesson text's first line.
QString Shown(const QString& danish);
