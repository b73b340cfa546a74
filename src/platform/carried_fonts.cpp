// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/carried_fonts.h"

#include <QDir>
#include <QFontDatabase>

void RegisterCarriedFonts()
{
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}
