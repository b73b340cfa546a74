// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QScrollBar>
#include <QString>

#include <utility>

#include "window/TForm1.h"

// Every control of the window under its name, in creation order: the named widgets, leaving out
// the parts Qt builds inside its own widgets.
inline QList<std::pair<QString, QWidget*>> NamedControls(TForm1& f)
{
    QList<std::pair<QString, QWidget*>> controls;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Qt gives its internal widgets names that start with "qt_", and unnamed ones are helpers
        // too.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            controls.append({name, w});
    }
    return controls;
}

// Searches at any depth and returns null if no widget has the name.
inline QWidget* ControlNamed(TForm1& f, const QString& name)
{
    return f.findChild<QWidget*>(name);
}

inline QString NameOf(TForm1& f, const QWidget* widget)
{
    if (widget == &f)
        return QStringLiteral("Form1");
    if (!widget)
        return QStringLiteral("nothing");
    // Climbs to the nearest named widget below the form. An unnamed part inside a control called
    // Opg1 gives "Opg1 (inside)".
    for (const QWidget* w = widget; w && w != &f; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w == widget ? w->objectName() : w->objectName() + QStringLiteral(" (inside)");
    // No name was found on the way up, so the class name has to do.
    return QString::fromLatin1(widget->metaObject()->className());
}

// What the pupil could see or use of one control.
inline QString Appearance(QWidget* w)
{
    // Stays empty for other kinds of widget, which are then described by state and geometry alone.
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        text = b->text() + (b->isChecked() ? "[x]" : "[ ]");
    else if (auto* l = qobject_cast<QLabel*>(w))
        text = l->text();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        text = e->text();
    else if (auto* s = qobject_cast<QScrollBar*>(w))
        text = QString::number(s->value());
    const QRect g = w->geometry();
    // isVisibleTo() ignores whether the window itself is shown. The text is filled in last, so a
    // "%1" in a caption is not taken for a placeholder. A button may read "shown enabled 10,20
    // 75x25 Stop[ ]".
    return QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
        .arg(w->isVisibleTo(w->window()) ? "shown" : "hidden", w->isEnabled() ? "enabled" : "disabled")
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(text);
}
