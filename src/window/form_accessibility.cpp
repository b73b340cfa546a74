// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

#include "window/TForm1.h"

namespace {

// What a reading shows; its accessible name is this followed by the caption.
constexpr char ReadingName[] = "readingName";

// The Tab bit of the focus policy decides whether a reading counts as a button. arrangeKeyboard
// sets it on frek1, streng2 and frek2. It is looked up at each query, so the order of describing
// and arranging does not matter.
bool clickable(const QWidget* w)
{
    return w->focusPolicy() & Qt::TabFocus;
}

// A panel that shows a reading: screen readers hear what it shows together with its value.
class ReadingAccessible : public QAccessibleWidget {
public:
    explicit ReadingAccessible(CaptionPanel* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override
    {
        return clickable(widget()) ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // The name is put together at each query, so it follows the caption without being set
            // again. With the property "Øverste strengs længde" and the caption 1000 it reads
            // "Øverste strengs længde: 1000".
            return panel()->property(ReadingName).toString() + QStringLiteral(": ") + panel()->text();
        case QAccessible::Value:
            return panel()->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickable(widget()))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // Pressing through a screen reader raises the same signal as a click, so the handlers need
        // no second path. A reading outside the Tab round does not offer the action, and a request
        // for it goes to the base class.
        if (name == pressAction() && clickable(widget()))
            emit panel()->clicked();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    CaptionPanel* panel() const { return static_cast<CaptionPanel*>(widget()); }
};

// Qt asks with the object's own class name first and then with those of its base classes, so a
// ColumnHeader also arrives here as "CaptionPanel". Without the property it is passed over, and
// nullptr lets Qt supply its standard interface.
QAccessibleInterface* tonavikAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("CaptionPanel") && object->property(ReadingName).isValid())
        return new ReadingAccessible(static_cast<CaptionPanel*>(object));
    if (className == QLatin1String("Shape"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

void describe(QWidget* w, const QString& name, const QString& description)
{
    w->setAccessibleName(name);
    w->setAccessibleDescription(description);
}

void describeReading(CaptionPanel* panel, const QString& name, const QString& description)
{
    // The property goes in before the description. Setting the description may make Qt ask for the
    // panel's interface, which it then keeps, and the factory picks ReadingAccessible only if the
    // property is already there.
    panel->setProperty(ReadingName, name);
    panel->setAccessibleDescription(description);
}

// Keyboard use as the mouse allows it: Tab stops only at controls the pupil can see and reach,
// Enter clicks a button as Space does, and a control lying under a cover never acts.
class KeyboardAccess : public QObject {
public:
    explicit KeyboardAccess(QWidget* form) : QObject(form), m_form(form) {}

    // Sees each key press before the control does; returning true keeps it from the control. Tab
    // is handled first, so it leads away even from a covered control. Then come the check for
    // covers, the scroll bar keys and Enter, and whatever is left goes on to the control.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The cast holds because arrangeKeyboard installs the filter on the form and on its
        // QWidget descendants only.
        auto* w = static_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held, so both forms
            // lead backwards.
            if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier))
                return moveFocus(w, false);
            if (key->key() == Qt::Key_Tab)
                return moveFocus(w, true);
        }
        // The form itself can hold the focus, for example after FocusHandOver finds its target
        // hidden. Tab leads out of it as usual, but the checks below are meant for controls, so
        // other keys pass through.
        if (w == m_form)
            return false;
        // The focus can remain on a control after a cover has been laid over it. The key is then
        // swallowed and only moves the focus on, so Space or Enter cannot work a button the pupil
        // does not see.
        if (!reachable(w)) {
            moveFocus(w, true);
            return true;
        }
        if (auto* bar = qobject_cast<QScrollBar*>(w))
            return scrollBarKey(bar, key->key());
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return clickButton(w, key->isAutoRepeat());
        return false;
    }

    // Asks which child lies topmost at the control's centre. A control counts as covered when
    // something else lies there, even if its edges show. A descendant on top is fine: at the
    // centre of a Memo it is the text box's own viewport. The window test comes first because
    // mapTo needs m_form to be an ancestor.
    bool reachable(const QWidget* w) const
    {
        if (!w->isVisible() || !w->isEnabled() || w->window() != m_form)
            return false;
        const QWidget* top = m_form->childAt(w->mapTo(m_form, w->rect().center()));
        return top && (top == w || w->isAncestorOf(top));
    }

private:
    // A group of radio buttons is one stop, at the chosen button; the arrow keys choose within it.
    bool tabStop(const QWidget* w) const
    {
        if (const auto* radio = qobject_cast<const QRadioButton*>(w))
            return radio->isChecked() && reachable(w);
        // A widget with a focus proxy would pass the focus on, so it is no stop of its own. The
        // form is left out too, although it is part of the ring.
        return w != m_form && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && reachable(w);
    }

    // The focus chain is a ring through the window and every control in it.
    bool moveFocus(QWidget* from, bool forward)
    {
        // Walks the ring until it finds a stop or is back at the start. If there is no other stop,
        // the focus stays where it is.
        for (QWidget* w = step(from, forward); w != from; w = step(w, forward))
            if (tabStop(w)) {
                // The reason matters to the receiver: a QLineEdit selects its whole text when
                // reached by Tab, so typing replaces the old value.
                w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                break;
            }
        // True even when nothing moved, otherwise Qt would go on to its own Tab handling, which
        // knows nothing of covers.
        return true;
    }

    static QWidget* step(QWidget* w, bool forward)
    {
        return forward ? w->nextInFocusChain() : w->previousInFocusChain();
    }

    // Qt steps a horizontal scroll bar against its arrow keys, and a page is one position
    // here, so from the keyboard the frequency would take hundreds of presses.
    static bool scrollBarKey(QScrollBar* bar, int key)
    {
        const bool horizontal = bar->orientation() == Qt::Horizontal;
        // Counted in single steps. The base frequency, 110 to 440 Hz in tenths, spans 3300
        // positions, so a page is 100 steps: 10 Hz if a step is one position. A span of 100 gives
        // a page of 10 steps.
        const int page = (bar->maximum() - bar->minimum() > 1000 ? 100 : 10) * bar->singleStep();
        // Up on a vertical bar moves the thumb up, towards the minimum.
        const int up = horizontal ? 1 : -1;
        switch (key) {
        case Qt::Key_PageUp:
            // setValue clamps to the bar's range, so a page past the end stops at the end. On a
            // vertical bar at 5 with minimum 0 and a page of 10, Page Up asks for -5 and gives 0.
            bar->setValue(bar->value() + up * page);
            return true;
        case Qt::Key_PageDown:
            bar->setValue(bar->value() - up * page);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Qt already steps a vertical bar the expected way, so its arrow keys are left to it.
            if (!horizontal)
                return false;
            // Right and Up raise the value, Left and Down lower it, by one single step and within
            // the range.
            bar->triggerAction(key == Qt::Key_Right || key == Qt::Key_Up ? QAbstractSlider::SliderSingleStepAdd
                                                                         : QAbstractSlider::SliderSingleStepSub);
            return true;
        default:
            return false;
        }
    }

    static bool clickButton(QWidget* w, bool autoRepeat)
    {
        auto* button = qobject_cast<QAbstractButton*>(w);
        // Anything but a button keeps its own use of Enter: a clickable CaptionPanel, for
        // instance, handles the key in keyPressEvent.
        if (!button)
            return false;
        // A held key clicks once. The repeats are still swallowed, so they do not reach the button
        // either.
        if (!autoRepeat)
            button->click();
        return true;
    }

    QWidget* m_form;
};

// Captions and tool tips are copied into the descriptions here, so the controls must have theirs
// before this runs. A later change of caption, tool tip or language does not reach these copies.
void describeInstrument(TForm1& f)
{
    f.setAccessibleDescription(
        TForm1::tr("Et tonavik med to strenge: find de strengelængder, der klinger godt sammen."));
    describe(f.Panel5, QStringLiteral("Tonavik"), TForm1::tr("Programmets titel."));
    describe(f.Image1, TForm1::tr("Gammelt træsnit"),
             TForm1::tr("Et gammelt træsnit af en lærd ved et instrument med mange strenge og hængende lodder."));
    describe(f.Image2, TForm1::tr("Middelalderligt billede"),
             TForm1::tr("Et middelalderligt billede af en lærd med et instrument med én streng."));

    describe(f.Shape1, TForm1::tr("Øverste strengs venstre ende"),
             TForm1::tr("Her er den øverste streng spændt fast."));
    describe(f.Shape2, TForm1::tr("Øverste strengs højre ende"), TForm1::tr("Her er den øverste streng spændt fast."));
    describe(f.Shape3, TForm1::tr("Nederste strengs venstre ende"),
             TForm1::tr("Her er den nederste streng spændt fast."));
    describe(f.Shape4, TForm1::tr("Nederste strengs højre ende"),
             TForm1::tr("Her er den nederste streng spændt fast."));
    describe(f.klods, TForm1::tr("Den røde klods"), f.klods->toolTip());
    describe(f.string1, TForm1::tr("Øverste streng"),
             TForm1::tr("Den øverste streng i hvile. Den er altid 1000 mm lang."));
    describe(f.string2, TForm1::tr("Nederste streng"),
             TForm1::tr("Den nederste streng i hvile. Den klinger fra klodsen til højre ende."));
    describe(f.Panel1, TForm1::tr("Strengenes område"), TForm1::tr("Visker tegningen af strengene ud."));
    // Begins with a space because it is appended to the tool tips of the two fast arrows. It
    // points keyboard users to the single arrows, BitBtn4 and BitBtn3.
    const QString pairHint = TForm1::tr(" Virker kun med musen: hold museknappen nede på pilen. "
                                        "Med tastaturet flytter enkeltpilene klodsen.");
    describe(f.BitBtn4, TForm1::tr("En plads til venstre"), f.BitBtn4->toolTip());
    describe(f.BitBtn2, TForm1::tr("Mange pladser til venstre"), f.BitBtn2->toolTip() + pairHint);
    describe(f.BitBtn1, TForm1::tr("Mange pladser til højre"), f.BitBtn1->toolTip() + pairHint);
    describe(f.BitBtn3, TForm1::tr("En plads til højre"), f.BitBtn3->toolTip());
    describe(f.Button1, f.Button1->text(), TForm1::tr("Spiller de to strenge samtidig i 3 sekunder."));
    describe(f.Button2, f.Button2->text(),
             TForm1::tr("Spiller først den øverste streng, så den nederste og til sidst begge samtidig."));
}

// Panels that show a value go through describeReading, so that the value is heard with the name.
// Panel2 and Panel4 are fixed headings and get a plain name.
void describeReadings(TForm1& f)
{
    describeReading(f.Streng1, TForm1::tr("Øverste strengs længde"),
                    TForm1::tr("Viser den øverste strengs længde i millimeter. Den er altid 1000."));
    describeReading(f.frek1, TForm1::tr("Øverste strengs frekvens"),
                    TForm1::tr("Viser grundfrekvensen, den øverste strengs frekvens. "
                               "Tryk for at få at vide, hvor den ændres."));
    describeReading(f.streng2, TForm1::tr("Nederste strengs længde"),
                    TForm1::tr("Viser den nederste strengs længde i millimeter. "
                               "Tryk for at indtaste en ny længde."));
    describeReading(f.frek2, TForm1::tr("Nederste strengs frekvens"),
                    TForm1::tr("Viser den nederste strengs frekvens. Tryk for at indtaste en ny frekvens."));
    describe(f.Panel2, f.Panel2->text(), TForm1::tr("Overskrift over strengenes længder i millimeter."));
    describe(f.Panel4, TForm1::tr("Frekvens"), TForm1::tr("Overskrift over strengenes frekvenser i hertz."));

    describe(f.Label1, f.Label1->text(), TForm1::tr("Overskrift til skyderen for grundfrekvensen."));
    // The buddy lets Qt report the label as belonging to the scroll bar, and a shortcut in the
    // caption would lead there.
    f.Label1->setBuddy(f.ScrollBar1);
    // A screen reader announces the bar's bare position, so the description has to give the unit:
    // 2200 stands for 220 Hz.
    describe(f.ScrollBar1, TForm1::tr("Grundfrekvens"),
             TForm1::tr("Skift grundfrekvensen for de to strenge mellem 110 og 440 Hz. "
                        "Positionen er frekvensen i tiendedele hertz."));
    describe(f.Edit1, TForm1::tr("Grundfrekvens"), TForm1::tr("Viser grundfrekvensen for de to strenge."));
}

void describeLessons(TForm1& f)
{
    describe(f.MemoIntro, TForm1::tr("Introduktion"), TForm1::tr("Hvad et tonavik er, og hvad opgaven går ud på."));
    describe(f.Memo1, TForm1::tr("Vejledning"), TForm1::tr("Sådan flytter du klodsen og lytter til strengene."));
    describe(f.MemoOpg1, TForm1::tr("Opgave 1"), TForm1::tr("Teksten til opgave 1."));
    describe(f.MemoOpg2, TForm1::tr("Opgave 2"), TForm1::tr("Teksten til opgave 2."));
    describe(f.START, f.START->text(),
             TForm1::tr("Begynd lektionen: introduktionen forsvinder, og den nederste streng bliver 1000 mm."));
    describe(f.Opg1, f.Opg1->text(), TForm1::tr("Viser opgave 1."));
    describe(f.Opg2, f.Opg2->text(), TForm1::tr("Viser opgave 2."));
    describe(f.LukOpg1, f.LukOpg1->text(), TForm1::tr("Lukker opgave 1."));
    describe(f.LukOpg2, f.LukOpg2->text(), TForm1::tr("Lukker opgave 2."));
    // These panels are what KeyboardAccess::reachable finds on top of the controls beneath them
    // while they are shown.
    for (CaptionPanel* cover : {f.Gem, f.Panel3, f.Panel6})
        describe(cover, TForm1::tr("Afdækning"), TForm1::tr("Dækker en del af instrumentet, mens en opgave er åben."));
}

void describeTimbreAndSpectrum(TForm1& f)
{
    describe(f.Partialtoner, f.Partialtoner->text(),
             TForm1::tr("Viser styrken af de otte partialtoner, som begge strenges klang består af."));
    describe(f.PartialtonerGem, f.PartialtonerGem->text(), TForm1::tr("Lukker partialtonerne."));
    describe(f.partialtonerPanel, TForm1::tr("Partialtoner"),
             TForm1::tr("Styrken af de otte partialtoner og de faste klangfarver."));
    describe(f.Panel7, TForm1::tr("Partialtone nr. 1 til 8"), TForm1::tr("Overskrift over de otte skydere."));
    // k is the number the pupil hears, one more than the array index: SBpar[0] becomes
    // "Partialtone 1". The number is filled in after tr, so one translation serves all eight.
    for (int k = 1; k <= 8; ++k) {
        describe(f.SBpar[k - 1], TForm1::tr("Partialtone %1").arg(k),
                 TForm1::tr("Styrken af partialtone %1 for begge strenge: øverst 100, nederst 0.").arg(k));
        describeReading(f.PLpar[k - 1], TForm1::tr("Styrke af partialtone %1").arg(k),
                        TForm1::tr("Viser styrken af partialtone %1 i procent.").arg(k));
    }
    // Button i is paired with row i of Presets(), so both must keep the same order and length. The
    // description is looked up for translation at run time, and translation tools cannot collect
    // it from this call.
    for (std::size_t i = 0; i < f.presetButtons.size(); ++i)
        describe(f.presetButtons[i], f.presetButtons[i]->text(), TForm1::tr(tonavik::Presets()[i].description));

    describe(f.Visstreng, f.Visstreng->text(), TForm1::tr("Viser de to strenge og den røde klods."));
    describe(f.Visfrek, f.Visfrek->text(),
             TForm1::tr("Viser de to strenges partialtoner som søjler langs en frekvensakse."));
    describe(f.ScBredde, f.PLzoom->text(), TForm1::tr("Zoomer frekvensaksen: den viser fra 800 til 2400 Hz i alt."));
    describe(f.PLzoom, f.PLzoom->text(), TForm1::tr("Overskrift til skyderen, der zoomer frekvensaksen."));
    f.PLzoom->setBuddy(f.ScBredde);
    describe(f.Akse1, TForm1::tr("Frekvensakse for den øverste streng"),
             TForm1::tr("Søjlerne står ved deres frekvens."));
    describe(f.akse2, TForm1::tr("Frekvensakse for den nederste streng"),
             TForm1::tr("Søjlerne står ved deres frekvens."));
    // Whole sentences per string: a translation may need to word the two rows differently.
    const QString barNames[2] = {TForm1::tr("Søjle for partialtone %1, øverste streng"),
                                 TForm1::tr("Søjle for partialtone %1, nederste streng")};
    const QString labelNames[2] = {TForm1::tr("Frekvens af partialtone %1, øverste streng"),
                                   TForm1::tr("Frekvens af partialtone %1, nederste streng")};
    // r picks the string, 0 the upper and 1 the lower, in the names as in the controls. With r = 1
    // and k = 3, sojle[1][2] becomes "Søjle for partialtone 3, nederste streng".
    for (int r = 0; r < 2; ++r)
        for (int k = 1; k <= 8; ++k) {
            describe(f.sojle[r][k - 1], barNames[r].arg(k), TForm1::tr("Højden viser partialtonens styrke."));
            describeReading(f.PLff[r][k - 1], labelNames[r].arg(k),
                            TForm1::tr("Viser partialtonens frekvens i hertz."));
        }
}

void describeValueEntry(TForm1& f)
{
    describe(f.NyFrekStreng, TForm1::tr("Ny værdi"),
             TForm1::tr("Indtast en ny længde eller frekvens for den nederste streng og tryk på LUK."));
    describe(f.NyFrekStrengTekst, QString(), TForm1::tr("De værdier, der kan bruges."));
    // This and the next are edits used as captions. Qt treats an edit's text as its value, so the
    // text is also given as the name.
    describe(f.NyFrekTekst, f.NyFrekTekst->text(), TForm1::tr("Vejledning."));
    describe(f.NyStrengTekst, f.NyStrengTekst->text(), TForm1::tr("Vejledning."));
    describe(f.NyStrengFelt, TForm1::tr("Ny længde"),
             TForm1::tr("Skriv den nederste strengs nye længde i millimeter, og tryk på LUK."));
    describe(f.NyFrekFelt, TForm1::tr("Ny frekvens"),
             TForm1::tr("Skriv den nederste strengs nye frekvens i hertz, og tryk på LUK."));
    describe(f.StrengLuk, f.StrengLuk->text(), TForm1::tr("Godkender den nye længde."));
    describe(f.FrekLuk, f.FrekLuk->text(), TForm1::tr("Godkender den nye frekvens."));
}

// Runs once, after all controls exist: a widget added to the window later would have neither a
// place in the order nor the key filter.
void arrangeKeyboard(TForm1& f)
{
    // Captions that happen to be edits, and the base frequency shown twice, stay out of the Tab round.
    for (QWidget* caption :
         {static_cast<QWidget*>(f.Edit1), static_cast<QWidget*>(f.NyFrekTekst), static_cast<QWidget*>(f.NyStrengTekst)})
        caption->setFocusPolicy(Qt::ClickFocus);
    for (Memo* memo : {f.MemoIntro, f.Memo1, f.MemoOpg1, f.MemoOpg2})
        memo->setTabChangesFocus(true);

    // One fixed order serves all views. Controls that are hidden, greyed out or covered stay in
    // the list, because tabStop skips them at the moment of the key press.
    std::vector<QWidget*> tabOrder = {f.Partialtoner, f.ScrollBar1, f.frek1,    f.streng2,  f.frek2,
                                      f.Visstreng,    f.Visfrek,    f.ScBredde, f.MemoOpg1, f.LukOpg1,
                                      f.MemoOpg2,     f.LukOpg2,    f.SBpar[0], f.SBpar[1], f.SBpar[2],
                                      f.SBpar[3],     f.SBpar[4],   f.SBpar[5], f.SBpar[6], f.SBpar[7]};
    // The presets come after the eight sliders and before PartialtonerGem, so Tab runs through the
    // partials editor from the sliders to its back button.
    tabOrder.insert(tabOrder.end(), f.presetButtons.begin(), f.presetButtons.end());
    tabOrder.insert(tabOrder.end(),
                    {f.PartialtonerGem, f.MemoIntro, f.START, f.Memo1, f.BitBtn4, f.BitBtn2, f.BitBtn1, f.BitBtn3,
                     f.Button1, f.Button2, f.Opg1, f.Opg2, f.NyStrengFelt, f.StrengLuk, f.NyFrekFelt, f.FrekLuk});
    // Strong focus includes both Tab and click. For frek1, streng2 and frek2 it is also what makes
    // clickable true and so turns them into buttons for screen readers.
    for (QWidget* w : tabOrder)
        w->setFocusPolicy(Qt::StrongFocus);
    // Each call places the second widget right after the first, so the pairs must be linked from
    // front to back for the chain to come out in list order.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The form is the filter's parent and deletes it.
    auto* keyboard = new KeyboardAccess(&f);
    f.installEventFilter(keyboard);
    // findChildren searches all levels, so the inner parts of the text boxes get the filter as
    // well.
    for (QWidget* w : f.findChildren<QWidget*>())
        w->installEventFilter(keyboard);
    // The pupil starts with f.START, as the greeting leaves it.
    f.START->setFocus();
}

} // namespace

// Needs the finished controls with their captions and tool tips, since the functions called here
// read them and follow the pointers without checking.
void TForm1::describeForAssistiveTechnology()
{
    // A factory applies to the whole process, so the static installs it once however many windows
    // are made. It comes before the descriptions, so that an interface requested while they are
    // being set is already the right one.
    static const bool factoryInstalled = (QAccessible::installFactory(tonavikAccessible), true);
    Q_UNUSED(factoryInstalled);
    describeInstrument(*this);
    describeReadings(*this);
    describeLessons(*this);
    describeTimbreAndSpectrum(*this);
    describeValueEntry(*this);
    arrangeKeyboard(*this);
}
