// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/language.h"

#include <QTest>

#include <map>

#include "app/language.h"
#include "core/lessons/texts.h"
#include "support/translation_file.h"

// Runs the tests once per language and works out which text to expect in each. The row functions
// fetch from the global table that AddLanguageRows() fills, so they need a current row.
void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("da") << QString();
    for (const QString& language : BuiltInLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void PinRowLanguage()
{
    QFETCH_GLOBAL(QString, language);
    UseLanguage(language);
}

bool RowIsDanish()
{
    return RowLanguage().isEmpty();
}

QString RowLanguage()
{
    QFETCH_GLOBAL(QString, language);
    return language;
}

const TranslationFile& Translations(const QString& language)
{
    // Map entries stay where they are when others are added, so references handed out earlier
    // remain valid. A file that failed is kept too and warns once.
    static std::map<QString, TranslationFile> files;
    auto file = files.find(language);
    if (file == files.end()) {
        file = files.emplace(language, TranslationFile(language)).first;
        if (!file->second.errorString().isEmpty())
            qWarning("%s", qPrintable(file->second.errorString()));
    }
    return file->second;
}

QString Shown(const QString& danish)
{
    const TranslationFile& file = Translations(RowLanguage());
    for (const char* text : {tonavik::InstructionText(), tonavik::IntroductionText(), tonavik::Exercise1Text(),
                             tonavik::Exercise2Text()}) {
        const QString source = QString::fromUtf8(text);
        // Lesson texts are translated whole, so a first line is looked up through its full text:
        // "A" finds "A\nB" and gets that translation's first line.
        if (!danish.contains(QLatin1Char('\n')) && source.section(QLatin1Char('\n'), 0, 0) == danish)
            return file.shown(source).section(QLatin1Char('\n'), 0, 0);
    }
    return file.shown(danish);
}
