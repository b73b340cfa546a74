// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/bridge.h"
#include "core/model/numbers.h"
#include "core/model/value_entry.h"
#include "window/TForm1.h"

using namespace tonavik;

namespace {
// Takes the base frequency from a scroll bar and the second string's length or frequency from a
// typed entry. Clicking a readout saves Length2, hides the base controls and opens a field; the
// closing button reads the field and puts the controls back. Either kind of entry ends up as a
// length in Length2, from which the bridge, bars and lower tone follow.
QString text(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

void TForm1::ScrollBar1Change()
{
    // Stored first, since the texts and the bars below are worked out from it. The second string's
    // frequency changes too, although its length stays.
    BaseFrequency = BaseFrequencyOfPosition(ScrollBar1->value());
    frek1->setText(text(HzText(BaseFrequency, m_decimalSeparator)));
    frek2->setText(text(FrequencyText(BaseFrequency, Length2, m_decimalSeparator)));
    Edit1->setText(frek1->text());
    opdatersojlerClick();
}

void TForm1::frek1Click()
{
    showMessage(tr("Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!"));
}

void TForm1::streng2Click()
{
    // StrengLukClick falls back on this length when the entry gives no new one.
    SavedLength2 = Length2;
    if (beforeStart())
        return;
    NyFrekStrengTekst->setText(tr("Indtast en længde mellem 30 og 1000."));
    NyFrekStrengTekst->adjustSize();
    NyFrekTekst->hide();
    NyStrengTekst->show();
    NyStrengFelt->move(616, NyStrengFelt->y());
    NyFrekStreng->show();
    NyStrengFelt->show();
    StrengLuk->show();
    NyStrengFelt->setText(text(NumberToText(Length2, m_decimalSeparator)));
    for (QWidget* w : baseControls())
        w->hide();
    // Comes last: Qt moves the focus on when the widget holding it is hidden, so hiding the
    // controls afterwards could take it from the field.
    NyStrengFelt->setFocus();
}

void TForm1::StrengLukClick()
{
    const Entry entry = LengthEntry(NyStrengFelt->text().toStdString(), m_decimalSeparator);
    // Returns before anything is hidden, so the panel stays open for another try, with the saved
    // length back in the field.
    if (entry.outcome == Entry::OutOfRange) {
        showMessage(tr("Angiv et tal mellem 30 og 1000."));
        NyStrengFelt->setText(text(NumberToText(SavedLength2, m_decimalSeparator)));
        NyStrengFelt->setFocus();
        return;
    }
    const FocusHandOver focus(StrengLuk, streng2);
    // Out of range has already returned, so an entry that is not accepted here restores the saved
    // length and the panel still closes.
    Length2 = entry.outcome == Entry::Accepted ? entry.length : SavedLength2;
    ShowString2Readouts();
    PlaceBridge();
    for (QWidget* w : baseControls())
        w->show();
    NyFrekStreng->hide();
    NyFrekFelt->hide();
    NyStrengFelt->hide();
    StrengLuk->hide();
    // The second row's bars and numbers depend on Length2.
    opdatersojlerClick();
}

void TForm1::frek2Click()
{
    SavedLength2 = Length2;
    if (beforeStart())
        return;
    // The limits move with the base frequency, so the prompt is built anew at each opening.
    const auto [lowest, highest] = FrequencyPromptBounds(BaseFrequency, m_decimalSeparator);
    NyFrekStrengTekst->setText(tr("Indtast en frekvens mellem %1 og %2.").arg(text(lowest), text(highest)));
    NyFrekStrengTekst->adjustSize();
    NyStrengTekst->hide();
    NyFrekTekst->show();
    NyFrekStreng->show();
    FrekLuk->show();
    NyFrekFelt->show();
    NyFrekFelt->setText(text(FrequencyNumberText(BaseFrequency, Length2, m_decimalSeparator)));
    for (QWidget* w : baseControls())
        w->hide();
    NyFrekFelt->setFocus();
}

void TForm1::FrekLukClick()
{
    const Entry entry = FrequencyEntry(NyFrekFelt->text().toStdString(), BaseFrequency, m_decimalSeparator);
    if (entry.outcome == Entry::OutOfRange) {
        showMessage(tr("Frekvensen falder udenfor det område som Redazirad kan spille."));
        NyFrekFelt->setText(text(FrequencyNumberText(BaseFrequency, SavedLength2, m_decimalSeparator)));
        NyFrekFelt->setFocus();
        return;
    }
    const FocusHandOver focus(FrekLuk, frek2);
    auto closePanel = [this] {
        NyFrekStreng->hide();
        FrekLuk->hide();
        NyFrekFelt->hide();
        NyStrengFelt->hide();
    };
    auto showBaseControls = [this] {
        for (QWidget* w : baseControls())
            w->show();
    };
    // Length2 returns to its value from when the panel opened, so the bridge and bars need no
    // update.
    if (entry.outcome == Entry::NotANumber) {
        Length2 = SavedLength2;
        closePanel();
        showBaseControls();
        return;
    }
    Length2 = entry.length;
    showBaseControls();
    streng2->setText(text(NumberToText(Length2, m_decimalSeparator)));
    // Shows the frequency from the entry itself, not one worked out again from Length2, so
    // converting to a length and back cannot alter the figure the pupil typed.
    frek2->setText(text(HzText(entry.typed, m_decimalSeparator)));
    PlaceBridge();
    closePanel();
    opdatersojlerClick();
}
