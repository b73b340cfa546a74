// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/carried_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QLoggingCategory>

namespace {
// Adds the font files under the resource path :/fonts to Qt's font database; one that fails to
// load is logged and the rest still follow.
Q_LOGGING_CATEGORY(lcFonts, "tonavik.fonts", QtWarningMsg)
}

void tonavik::AddCarriedFonts()
{
    // The static's initialiser runs the loop on the first call only.
    static const bool added = [] {
        const QDir fonts(QStringLiteral(":/fonts"));
        for (const QString& name : fonts.entryList(QDir::Files, QDir::Name))
            if (QFontDatabase::addApplicationFont(fonts.filePath(name)) < 0)
                qCWarning(lcFonts) << "cannot load" << name;
        return true;
    }();
    (void)added;
}
