// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString TranslationDirectory = QStringLiteral(":/i18n");

bool speaksDanish(const QString& tag)
{
    if (tag == QLatin1String("C") || tag == QLatin1String("POSIX") || tag.startsWith(QLatin1String("C.")))
        return true;
    const QLocale::Language language = QLocale(tag).language();
    return language == QLocale::Danish || language == QLocale::C;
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
        if (speaksDanish(tag))
            return {};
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
    }
    return {};
}

QString UserLanguage()
{
    return ChooseLanguage(QLocale::system().uiLanguages(), BuiltInLanguages());
}

void UseLanguage(const QString& language)
{
    static QTranslator program, qt;
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    if (!language.isEmpty() && program.load(QStringLiteral("tonavik_") + language, TranslationDirectory))
        QCoreApplication::installTranslator(&program);
    // Debian's translations of Qt itself, where the language has them; Danish ones too.
    const QString qtName = QStringLiteral("qtbase_") + (language.isEmpty() ? QStringLiteral("da") : language);
    if (qt.load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}
