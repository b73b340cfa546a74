// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include "core/timbre/partials.h"
#include "core/view/strokes.h"
#include "platform/wave_player.h"
#include "widgets/controls.h"
#include "widgets/jpeg_picture.h"
#include "window/state.h"

// A key to the window's Danish names:
//   klods              the red block: the bridge on the lower string
//   streng, frek       string, frequency (streng2, frek2: the lower string's readouts)
//   grundfrekvens      the base frequency, the upper string's
//   Sving, Stop        vibrating, at rest: SvingStreng, SvingStreng1, SvingStreng2, StopStreng draw the strings
//   Vis                show: Visstreng chooses the string view, Visfrek the spectrum view
//   sojle              søjle, a bar of the spectrum (opdatersojler: lay the bars out again)
//   akse, pil          axis, arrow (KnapPil, TimerPile: the axes' arrowheads)
//   ScBredde           bredde, width: the zoom of the spectrum
//   partialtoner       the partials of the timbre (SBpar, PLpar: a partial's slider and figure)
//   Opg                opgave, an exercise (Opg1, MemoOpg1, ...)
//   Luk                close: LukOpg1 and LukOpg2 leave an exercise, FrekLuk and StrengLuk a value entry
//   Gem                put away: names both the cover panel Gem and PartialtonerGem, the partials' back button
//   GivPlads           make room: the start-up placement of the controls
//   NyFrek, NyStreng   new frequency, new length: the value entry (Felt: field, Tekst: text)
//
// The main window. It owns every control for the whole run; the handlers are its methods,
// named after the control and the event. Controls and handlers are public because the tests
// drive the window through them as a pupil would, and the accessibility set-up, free functions
// beside the window, describes each control.
class TForm1 : public QWidget, public InstrumentState {
    Q_OBJECT
public:
    // The decimal separator is the user's, for every number shown or typed.
    TForm1(std::shared_ptr<tonavik::WavePlayer> player, char decimalSeparator, QWidget* parent = nullptr);
    ~TForm1() override;

    // How a message reaches the pupil; tests put a recorder here.
    std::function<void(const QString&)> showMessage;

    // Outer size as the formulas of the string pictures see it: client area plus a nominal frame.
    int W() const { return width() + 8; }
    int H() const { return height() + 27; }
    char decimalSeparator() const { return m_decimalSeparator; }
    const std::vector<tonavik::Stroke>& strokes() const { return m_strokes; }
    // The lesson has not begun while START stands. Its own flag, not the window's: a window not
    // yet shown is still before START.
    bool beforeStart() const { return !START->isHidden(); }
    // A button that hides itself would hand the focus down the Tab order, often into a text box
    // whose blinking cursor then takes the pupil's keys. Held over a handler, this gives the focus
    // to the natural next control instead, once that is shown.
    class FocusHandOver {
    public:
        // The window's focus widget, not hasFocus(): a window that is not active still has one.
        FocusHandOver(QWidget* from, QWidget* to) : m_to(to), m_had(from->window()->focusWidget() == from) {}
        ~FocusHandOver()
        {
            if (!m_had)
                return;
            if (m_to->isVisible() && m_to->isEnabled())
                m_to->setFocus();
            else
                m_to->window()->setFocus();
        }

    private:
        QWidget* m_to;
        bool m_had;
    };

    // Title and pictures
    CaptionPanel* Panel5;
    QLabel* Image1;
    // String area
    Shape *Shape1, *Shape2, *Shape3, *Shape4, *klods, *string1, *string2;
    CaptionPanel* Panel1;
    BitmapButton *BitBtn4, *BitBtn2, *BitBtn1, *BitBtn3;
    // Readouts
    CaptionPanel *Streng1, *frek1, *Panel2, *Panel4, *streng2, *frek2;
    // Base frequency
    QLabel* Label1;
    QScrollBar* ScrollBar1;
    QLineEdit* Edit1;
    // Listening
    QPushButton *Button1, *Button2;
    // Introduction and exercises
    Memo *MemoIntro, *Memo1, *MemoOpg1, *MemoOpg2;
    QPushButton *START, *Opg1, *Opg2, *LukOpg1, *LukOpg2;
    CaptionPanel *Gem, *Panel3, *Panel6;
    // Partials editor
    QPushButton *Partialtoner, *PartialtonerGem;
    CaptionPanel* partialtonerPanel;
    ColumnHeader* Panel7;
    QScrollBar* SBpar[8];
    CaptionPanel* PLpar[8];
    std::vector<QPushButton*> presetButtons; // BTDefault, Klarinet, ...: one per row of Presets(), in its order
    // Spectrum view
    QRadioButton *Visstreng, *Visfrek;
    QScrollBar* ScBredde;
    CaptionPanel* PLzoom;
    Shape *Akse1, *akse2;
    Shape* sojle[2][8];       // sojle11 .. sojle28
    CaptionPanel* PLff[2][8]; // PLff11 .. PLff28
    // Value entry
    CaptionPanel* NyFrekStreng;
    JpegPicture* Image2;
    QLabel* NyFrekStrengTekst;
    QLineEdit *NyFrekTekst, *NyStrengTekst, *NyFrekFelt, *NyStrengFelt;
    QPushButton *FrekLuk, *StrengLuk;
    // Timers
    QTimer *Timer1, *Timer2, *Timer3, *Timer4, *Timer6, *TimerPile;

    // What a listening sequence greys out while it plays (`disabled`), the four arrows first.
    std::array<QWidget*, 12> sequenceControls() const
    {
        return {BitBtn1,         BitBtn2,   BitBtn3, BitBtn4,      Button1,    Button2,
                PartialtonerGem, Visstreng, Visfrek, Partialtoner, ScrollBar1, ScBredde};
    }
    // What the value-entry panel hides while it is open.
    std::array<QWidget*, 4> baseControls() const { return {Partialtoner, ScrollBar1, Edit1, Label1}; }

    // Start-up
    void FormCreate();
    void GivPladsClick();
    void Timer1Timer();
    void ClearStringArea();

    // Sound
    void PlayTones(std::int32_t DurationMs, std::uint8_t Volume, double FreqA, double FreqB);
    void disabledClick();
    void EnabledClick();
    void Button1Click();
    void Timer2Timer();
    void Button2Click();
    void Timer6Timer();

    // Bridge
    void PlaceBridge();
    void ShowString2Readouts();
    // One step of an arrow: the new length, the bridge where it belongs and both readouts.
    void moveBridgeTo(double length);
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn1MouseDown();
    void BitBtn1MouseUp();
    void BitBtn2MouseDown();
    void BitBtn2MouseUp();
    void Timer3Timer();
    void Timer4Timer();
    void FormClick();

    // Value entry and base frequency
    void ScrollBar1Change();
    void frek1Click();
    void streng2Click();
    void StrengLukClick();
    void frek2Click();
    void FrekLukClick();

    // String pictures
    void StopStrengClick();
    void SvingStrengClick();
    void SvingStreng1Click();
    void SvingStreng2Click();

    // Spectrum
    void opdatersojlerClick();
    void KnapPilClick();
    void VisfrekClick();
    void VisstrengClick();
    void ScBreddeChange();
    void TimerPileTimer();

    // Partials editor
    void PartialtonerClick();
    void PartialtonerGemClick();
    void SBparChange(int k); // SBpar1Change .. SBpar8Change
    void BTDefaultClick();
    void KlarinetClick();
    void BTfluteClick();
    void BTsinusClick();
    void Button33Click();

    // Lessons
    void STARTClick();
    void Opg1Click();
    void LukOpg1Click();
    void Opg2Click();
    void LukOpg2Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createControls();                 // with their names and events
    void describeForAssistiveTechnology(); // accessible names, tab order, keyboard
    void draw(const tonavik::Stroke& stroke);
    void windowRepaintedByPlatform();
    void showPictureBeforeSound();
    void restartAfterSound(QTimer* sequence);
    void enableArrowButtons();                                     // as far as the string's length allows
    void setPartialPositions(const std::array<int, 8>& positions); // presets
    void applyPreset(const tonavik::Preset& preset);
    bool sequenceStepWaitsForWindow();
    void giveFocusBack(); // to the control that disabledClick took it from, once it is enabled
    // The face of the spectrum labels: the narrow one where the system has it and the numbers fit.
    QFont spectrumLabelFont(int narrowestLabel) const;
    void thinOutSpectrumLabels(); // so that no number runs into the next

    std::shared_ptr<tonavik::WavePlayer> m_player;
    std::vector<tonavik::Stroke> m_strokes; // drawn since the string area was last erased
    bool m_onlyInsideArea = false;          // the platform has repainted the window since
    char m_decimalSeparator = ',';
    bool m_inSequenceStep = false;
    bool m_greetingWaitsForWindow = true;
    QPointer<QWidget> m_focusWhileGreyed;
    bool m_formPressed = false;
};
