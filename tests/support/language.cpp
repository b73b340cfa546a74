// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/language.h"

#include <QCoreApplication>
#include <QTest>

#include "app/language.h"
#include "core/lessons/texts.h"

// Repeats each test function per language through Qt's global data table. AddLanguageRows() fills
// the table, PinRowLanguage() applies the current row and RowLanguage() reads it back. Danish is
// the empty string in row "da", which is what RowIsDanish() tests for.
void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("da") << QString();
    for (const char* language : {"en", "sv", "nb", "de"})
        QTest::newRow(language) << QString::fromLatin1(language);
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

QString Shown(const QString& danish)
{
    for (const char* text : {tonavik::InstructionText(), tonavik::IntroductionText(), tonavik::Exercise1Text(),
                             tonavik::Exercise2Text()}) {
        const QString source = QString::fromUtf8(text);
        // A lesson text is looked up whole, so its first line alone would find no translation; the
        // full text is translated and then cut.
        if (!danish.contains(QLatin1Char('\n')) && source.section(QLatin1Char('\n'), 0, 0) == danish)
            return QCoreApplication::translate("TForm1", text).section(QLatin1Char('\n'), 0, 0);
    }
    return QCoreApplication::translate("TForm1", danish.toUtf8().constData());
}
