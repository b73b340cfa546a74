// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// One language's translations as its Qt Linguist file in the source tree holds them, read from
// the file itself: what a test expects the window to show, independent of the translator the
// program loads.
class TranslationFile {
public:
    // The file of the language as UseLanguage() names it; Danish ("") has none and needs none.
    explicit TranslationFile(const QString& language);

    // Why the file could not be read; empty when it was.
    QString errorString() const { return m_error; }

    // What the program shows for a Danish source text of TForm1: the file's translation, or the
    // text itself where the translation is empty or missing, as Qt's translator falls back.
    QString shown(const QString& danish) const;
    // Whether the file translates the text, as the translator would.
    bool translates(const QString& danish) const;

private:
    QHash<QString, QString> m_translations;
    QString m_error;
};
