// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/system.h"

namespace {

const QString TranslationDirectory = QStringLiteral(":/i18n");

bool isCLocale(const QString& name)
{
    return name == QLatin1String("C") || name == QLatin1String("POSIX") || name.startsWith(QLatin1String("C."));
}

// The locale for messages, read as gettext reads it; the C locale where nothing is set.
QString messagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

bool isNorwegian(QLocale::Language language)
{
    return language == QLocale::NorwegianBokmal || language == QLocale::NorwegianNynorsk;
}

} // namespace

QStringList BuiltInLanguages()
{
    QStringList languages;
    const QStringList files = QDir(TranslationDirectory).entryList({QStringLiteral("tonavik_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

QString ChooseLanguage(const QStringList& preferred, const QStringList& available)
{
    for (const QString& tag : preferred) {
        const QLocale::Language language = QLocale(tag).language();
        if (language == QLocale::Danish)
            return {};
        // A tag Qt does not know, and the "C" it lists after one, say nothing about Danish. The C
        // locale itself is read from the environment (UserLanguage).
        if (language == QLocale::C)
            continue;
        // "en-GB" is served by "en_GB" if there is one, else by "en".
        QString name = QString(tag).replace(QLatin1Char('-'), QLatin1Char('_'));
        for (;;) {
            if (available.contains(name))
                return name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            if (cut < 0)
                break;
            name.truncate(cut);
        }
        // Plain Norwegian ("no") names no written form: Bokmål serves it, and a Nynorsk reader too
        // where Nynorsk is not built in.
        if (isNorwegian(language) && available.contains(QLatin1String("nb")))
            return QStringLiteral("nb");
    }
    return {};
}

QString UserLanguage()
{
    // As gettext does, the C and POSIX locales ignore LANGUAGE: their messages are the program's own.
    if (tonavik::LanguageFollowsLocaleVariables() && isCLocale(messagesLocale()))
        return {};
    return ChooseLanguage(QLocale::system().uiLanguages(), BuiltInLanguages());
}

void UseLanguage(const QString& language)
{
    static QTranslator program, qt;
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    if (!language.isEmpty() && program.load(QStringLiteral("tonavik_") + language, TranslationDirectory))
        QCoreApplication::installTranslator(&program);
    // Debian's translations of Qt itself, where the language has them; Danish ones too. Debian has
    // Qt's texts in Nynorsk only, which a Bokmål reader reads too.
    QStringList names{language.isEmpty() ? QStringLiteral("da") : language};
    if (language == QLatin1String("nb"))
        names << QStringLiteral("nn");
    for (const QString& name : names)
        if (qt.load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt);
            break;
        }
}
