// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/translation_file.h"

#include <QFile>
#include <QXmlStreamReader>

// Reads a Qt Linguist file once, in the constructor, into a hash from Danish source to
// translation; the two lookups use only that hash. A failure leaves its reason in m_error, and
// entries read before a parse error stay in the hash.
TranslationFile::TranslationFile(const QString& language)
{
    if (language.isEmpty())
        return;
    QFile file(QStringLiteral(TONAVIK_SOURCE_DIR "/translations/tonavik_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return;
    }
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool dropped = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message")) {
                // Starting each message afresh keeps one without a translation element from
                // inheriting the text before it.
                source.clear();
                translation.clear();
                dropped = false;
            } else if (name == QLatin1String("source"))
                source = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                // lrelease leaves out what lupdate found gone from the code; it keeps unfinished texts.
                const auto type = xml.attributes().value(QLatin1String("type"));
                dropped = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Only at the end tag are source, translation and type all known. The context is the
            // last name element read, so it holds for the messages that follow it. Empty
            // translations are left out, which is what makes shown() fall back to the Danish text.
            if (context == QLatin1String("TForm1") && !dropped && !translation.isEmpty())
                m_translations.insert(source, translation);
        }
    }
    if (xml.hasError())
        m_error = file.fileName() + QStringLiteral(": ") + xml.errorString();
}

QString TranslationFile::shown(const QString& danish) const
{
    return m_translations.value(danish, danish);
}

bool TranslationFile::translates(const QString& danish) const
{
    return m_translations.contains(danish);
}
