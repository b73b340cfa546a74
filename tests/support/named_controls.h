// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QScrollBar>
#include <QString>

#include <utility>

#include "app/TForm1.h"

// Every control of the window under its member name, so that tables and failure messages can
// speak of "BitBtn3" rather than of a pointer.
inline QList<std::pair<QString, QWidget*>> NamedControls(TForm1& f)
{
    QList<std::pair<QString, QWidget*>> controls = {
        {"Panel5", f.Panel5},
        {"Image1", f.Image1},
        {"Shape1", f.Shape1},
        {"Shape2", f.Shape2},
        {"Shape3", f.Shape3},
        {"Shape4", f.Shape4},
        {"klods", f.klods},
        {"string1", f.string1},
        {"string2", f.string2},
        {"Panel1", f.Panel1},
        {"BitBtn4", f.BitBtn4},
        {"BitBtn2", f.BitBtn2},
        {"BitBtn1", f.BitBtn1},
        {"BitBtn3", f.BitBtn3},
        {"Streng1", f.Streng1},
        {"frek1", f.frek1},
        {"Panel2", f.Panel2},
        {"Panel4", f.Panel4},
        {"streng2", f.streng2},
        {"frek2", f.frek2},
        {"Label1", f.Label1},
        {"ScrollBar1", f.ScrollBar1},
        {"Edit1", f.Edit1},
        {"Button1", f.Button1},
        {"Button2", f.Button2},
        {"MemoIntro", f.MemoIntro},
        {"Memo1", f.Memo1},
        {"MemoOpg1", f.MemoOpg1},
        {"MemoOpg2", f.MemoOpg2},
        {"START", f.START},
        {"Opg1", f.Opg1},
        {"Opg2", f.Opg2},
        {"LukOpg1", f.LukOpg1},
        {"LukOpg2", f.LukOpg2},
        {"Gem", f.Gem},
        {"Panel3", f.Panel3},
        {"Panel6", f.Panel6},
        {"Partialtoner", f.Partialtoner},
        {"PartialtonerGem", f.PartialtonerGem},
        {"partialtonerPanel", f.partialtonerPanel},
        {"Panel7", f.Panel7},
        {"BTDefault", f.BTDefault},
        {"Klarinet", f.Klarinet},
        {"BTflute", f.BTflute},
        {"BTsinus", f.BTsinus},
        {"Visstreng", f.Visstreng},
        {"Visfrek", f.Visfrek},
        {"ScBredde", f.ScBredde},
        {"PLzoom", f.PLzoom},
        {"Akse1", f.Akse1},
        {"akse2", f.akse2},
        {"NyFrekStreng", f.NyFrekStreng},
        {"Image2", f.Image2},
        {"NyFrekStrengTekst", f.NyFrekStrengTekst},
        {"NyFrekTekst", f.NyFrekTekst},
        {"NyStrengTekst", f.NyStrengTekst},
        {"NyFrekFelt", f.NyFrekFelt},
        {"NyStrengFelt", f.NyStrengFelt},
        {"FrekLuk", f.FrekLuk},
        {"StrengLuk", f.StrengLuk},
    };
    for (int k = 1; k <= 8; ++k) {
        controls.append({QStringLiteral("SBpar%1").arg(k), f.SBpar[k - 1]});
        controls.append({QStringLiteral("PLpar%1").arg(k), f.PLpar[k - 1]});
        for (int r = 1; r <= 2; ++r) {
            controls.append({QStringLiteral("sojle%1%2").arg(r).arg(k), f.sojle[r - 1][k - 1]});
            controls.append({QStringLiteral("PLff%1%2").arg(r).arg(k), f.PLff[r - 1][k - 1]});
        }
    }
    return controls;
}

inline QWidget* ControlNamed(TForm1& f, const QString& name)
{
    for (const auto& [n, w] : NamedControls(f))
        if (n == name)
            return w;
    return nullptr;
}

inline QString NameOf(TForm1& f, const QWidget* widget)
{
    if (widget == &f)
        return QStringLiteral("Form1");
    const auto controls = NamedControls(f);
    for (const auto& [n, w] : controls)
        if (w == widget)
            return n;
    for (const auto& [n, w] : controls)
        if (widget && w->isAncestorOf(widget))
            return n + QStringLiteral(" (inside)");
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("nothing");
}

// What the pupil could see or use of one control.
inline QString Appearance(QWidget* w)
{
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
    return QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
        .arg(w->isVisibleTo(w->window()) ? "shown" : "hidden", w->isEnabled() ? "enabled" : "disabled")
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(text);
}
