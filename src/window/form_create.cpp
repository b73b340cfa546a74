// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "core/lessons/texts.h"
#include "core/model/bridge.h"
#include "core/model/numbers.h"
#include "core/timbre/partials.h"
#include "core/view/frequency_bars.h"
#include "core/view/strings.h"
#include "widgets/jpeg_picture.h"
#include "window/TForm1.h"

using namespace tonavik;

namespace {

// Builds the program's window and puts it in its opening state. The constructor sets the window
// font, has createControls make the child widgets and connect their signals, fits the button
// captions, and ends with FormCreate. FormCreate fills in the start values, calls GivPladsClick to
// move many controls to their working places, and starts Timer1 and Timer2. The order matters: the
// fitting helpers need final widths, text and fonts, and GivPladsClick needs the start values and
// existing widgets. The last handlers run the short start-up countdown and turn a press and
// release on bare window area into FormClick.
QFont pixelFont(const QString& family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Window colour under a borderless edit used as a caption.
void flatEdit(QLineEdit* edit)
{
    // The window colour is read once, at the time of the call. The edit keeps its own copy in the
    // Base role and stays an ordinary line edit that can take focus.
    edit->setFrame(false);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    edit->setPalette(pal);
}

// Each line of a memo's text stays one line: the face 1 px smaller at a time while the longest
// would wrap. A line's trailing blank may stand beyond the edge.
void shrinkUntilEachLineFits(Memo* memo)
{
    const int caret = 1;
    // Width left for text: the document margin is taken off on both sides and rounded up, as it
    // may be fractional, then one pixel for the caret. With a margin of 4 the memo loses 2 * 4 + 1
    // = 9 px.
    const int room = memo->contentsRect().width() - 2 * qCeil(memo->document()->documentMargin()) - caret;
    QFont font = memo->font();
    // Captures font by reference, so a call after setPixelSize measures with the smaller face. The
    // splitting is on newlines in the text, not on lines as the memo wraps them.
    auto widest = [&] {
        const QFontMetrics fm(font);
        int widest = 0;
        for (QString line : memo->toPlainText().split(QLatin1Char('\n'))) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            widest = std::max(widest, fm.horizontalAdvance(line));
        }
        return widest;
    };
    // Stops at 8 px even if a line is still too wide. A font set in points reports a pixel size of
    // -1, so the loop leaves it as it is.
    while (font.pixelSize() > 8 && widest() > room)
        font.setPixelSize(font.pixelSize() - 1);
    memo->setFont(font);
}

// A caption in an edit scrolls as soon as text and caret outgrow it. Another release's hinting,
// or a translation, may make it a few pixels wider than measured here: then the face 1 px
// smaller at a time until it shows whole.
void shrinkUntilCaptionFits(QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    // Matches the frameless look that flatEdit gives. With a frame width here the style would take
    // a border off the room and the face would shrink too early.
    option.lineWidth = 0;
    const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width();
    QFont font = edit->font();
    auto fits = [&] {
        const QFontMetrics fm(font);
        const int marginsAndCaret = 2 + 1;
        // A negative right bearing means that a glyph reaches past its advance, so the overhang is
        // added; a positive bearing adds nothing. With a bearing of -1, a text 180 px wide needs
        // 180 + 3 + 1 = 184 px.
        return fm.horizontalAdvance(edit->text()) + marginsAndCaret + std::max(0, -fm.minRightBearing()) <= room;
    };
    // Returning before setFont leaves the edit without a font of its own, so it goes on inheriting
    // its parent's.
    if (fits())
        return;
    while (font.pixelSize() > 8 && !fits())
        font.setPixelSize(font.pixelSize() - 1);
    edit->setFont(font);
}

// A button's caption stays whole where another platform's metrics, or a translation, make it a few
// pixels wider than its control: the face 1 px smaller at a time until it fits.
void shrinkUntilButtonTextFits(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    // The style gives the area left for the caption: beside the round indicator for a radio
    // button, inside the frame for a push button.
    const auto element = radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents;
    QFont font = button->font();
    auto fits = [&] {
        // The style may use these metrics when it works out the contents, so they must follow the
        // face being tried.
        option.fontMetrics = QFontMetrics(font);
        const int room = button->style()->subElementRect(element, &option, button).width();
        return QFontMetrics(font).horizontalAdvance(button->text()) <= room;
    };
    // Leaves buttons without a caption, such as one that shows just a picture, and fonts set in
    // points, whose pixel size is -1. The fitting test comes last, so it runs only when there is
    // text to measure.
    if (button->text().isEmpty() || font.pixelSize() <= 0 || fits())
        return;
    while (font.pixelSize() > 8 && !fits())
        font.setPixelSize(font.pixelSize() - 1);
    button->setFont(font);
}

} // namespace

// Takes a share in the player's ownership and keeps the decimal separator for the frequency text
// that FormCreate writes.
TForm1::TForm1(std::shared_ptr<WavePlayer> player, char decimalSeparator, QWidget* parent)
    : QWidget(parent), m_player(std::move(player)), m_decimalSeparator(decimalSeparator)
{
    // The pictures live in the window library; a static library needs its resources pulled in.
    Q_INIT_RESOURCE(assets);
    showMessage = [this](const QString& text) { ShowMessageBox(this, text); };
    setWindowTitle(QStringLiteral("Tonavik"));
    // Must come before the children exist and must be in pixels. Children without a font of their
    // own inherit these 11 px, and shrinkUntilButtonTextFits does nothing for a font that has no
    // pixel size.
    setFont(pixelFont(QStringLiteral("Liberation Sans"), 11));
    setAutoFillBackground(true);
    move(140, 121);
    // Gives 786 by 524; FormCreate narrows the window to 762 by 524.
    resize(794 - 8, 551 - 27);
    createControls();
    // The search is recursive, so buttons inside partialtonerPanel and NyFrekStreng are found too.
    // It runs once captions, fonts and sizes are set; GivPladsClick later moves buttons without
    // resizing them, so the fit still holds.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(button) || qobject_cast<QRadioButton*>(button))
            shrinkUntilButtonTextFits(button);
    describeForAssistiveTechnology();
    // Comes last because it writes to the controls and starts timers whose handlers work on them.
    FormCreate();
}

// Controls and timers have the window, or a panel inside it, as their parent, so Qt deletes them
// with it and no delete is needed here.
TForm1::~TForm1() = default;

// Creation order is stacking order: Qt puts a new sibling above the earlier ones, so moving a
// block here can hide a control or uncover one. Scroll bar positions and the checked radio button
// are set before their signals are connected, so those handlers don't run while the window is half
// built.
void TForm1::createControls()
{
    // Each control is named as the handlers call it, so that a failing test can say which it is.
    auto named = [](auto* control, const QString& name) {
        // Returns the pointer with its own type, so that creating, naming and storing a control
        // fit in one expression without a cast.
        control->setObjectName(name);
        return control;
    };
    const QString sans = QStringLiteral("Liberation Sans");
    auto place = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(x, y, width, height);
        return w;
    };
    auto shape = [&](const QString& name, Shape::Kind kind, const QColor& fill, int x, int y, int w, int h) {
        auto* s = named(new Shape(kind, fill, this), name);
        place(s, x, y, w, h);
        return s;
    };
    auto panel = [&](const QString& name, const QString& caption, CaptionPanel::Bevel bevel, QWidget* parent, int x,
                     int y, int w, int h) {
        auto* p = named(new CaptionPanel(caption, bevel, parent), name);
        place(p, x, y, w, h);
        return p;
    };
    // Without a click handler the button is left unconnected. The preset buttons use this, as
    // their handler is chosen after the button is made.
    auto button = [&](const QString& name, const QString& caption, QWidget* parent, int x, int y, int w, int h,
                      void (TForm1::*click)() = nullptr) {
        auto* b = named(new QPushButton(caption, parent), name);
        place(b, x, y, w, h);
        if (click)
            connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    auto bitmapButton = [&](const QString& name, const QString& picture, int x, int y, int w, int h) {
        auto* b = named(new BitmapButton(picture, this), name);
        place(b, x, y, w, h);
        return b;
    };
    auto scrollBar = [&](const QString& name, Qt::Orientation orientation, QWidget* parent, int min, int max,
                         int position) {
        auto* s = named(new QScrollBar(orientation, parent), name);
        // The range must be set before the value. A new scroll bar runs from 0 to 99, so a start
        // position of 2200 would be cut to 99.
        s->setRange(min, max);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setValue(position);
        return s;
    };
    // A radio button's click comes only when it becomes checked.
    auto onChecked = [this](QRadioButton* radio, void (TForm1::*click)()) {
        // toggled comes for the button that loses the check as well, hence the test. Unlike
        // clicked, it also comes when code calls setChecked, so changing the choice from code runs
        // the handler too.
        connect(radio, &QRadioButton::toggled, this, [this, click](bool checked) {
            if (checked)
                (this->*click)();
        });
    };

    // Shapes, labels and pictures first: they lie below every windowed control.
    const QColor white(Qt::white);
    // This one bar is made ahead of the pegs and so lies below them; the other fifteen come after
    // the strings and axes and lie above those.
    sojle[0][0] = shape(QStringLiteral("sojle11"), Shape::Rectangle, white, 0, 0, 9, 2);
    const QColor peg(0x8b, 0x5a, 0x2b);
    Shape1 = shape(QStringLiteral("Shape1"), Shape::Circle, peg, 38, 126, 12, 33);
    Shape2 = shape(QStringLiteral("Shape2"), Shape::Circle, peg, 586, 122, 12, 33);
    Shape3 = shape(QStringLiteral("Shape3"), Shape::Circle, peg, 36, 261, 12, 33);
    Shape4 = shape(QStringLiteral("Shape4"), Shape::Circle, peg, 588, 260, 12, 33);
    klods = shape(QStringLiteral("klods"), Shape::Rectangle, Qt::red, 175, 219, 9, 33);
    klods->setToolTip(tr("Flyt den røde klods med pilene nedenfor!"));
    Label1 = named(new QLabel(tr("Skift grundfrekvensen for de to strenge"), this), QStringLiteral("Label1"));
    place(Label1, 496, 40, 192, 13);
    Image1 = named(new QLabel(this), QStringLiteral("Image1"));
    Image1->setPixmap(LoadPicture(QStringLiteral(":/pictures/image1.bmp")));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Image1, 584, 328, 161, 169);
    string1 = shape(QStringLiteral("string1"), Shape::Rectangle, Qt::black, 104, 128, 300, 2);
    string2 = shape(QStringLiteral("string2"), Shape::Rectangle, Qt::black, 128, 168, 65, 2);
    string1->hide();
    string2->hide();
    Akse1 = shape(QStringLiteral("Akse1"), Shape::Rectangle, white, 96, 144, 400, 2);
    akse2 = shape(QStringLiteral("akse2"), Shape::Rectangle, white, 128, 192, 65, 2);
    Akse1->hide();
    akse2->hide();
    // Skips the bar made above. A second one there would replace its pointer in sojle, and the
    // first would miss the hide loop below. Names count from 1, so r = 1, k = 2 gives sojle23.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k)
            if (r || k)
                sojle[r][k] =
                    shape(QStringLiteral("sojle%1%2").arg(r + 1).arg(k + 1), Shape::Rectangle, white, 0, 0, 9, 2);
    for (auto& row : sojle)
        for (Shape* bar : row)
            bar->hide();

    // Windowed controls, bottom to top.
    MemoOpg2 = named(new Memo(tr(Exercise2Text()).split(QLatin1Char('\n')), this), QStringLiteral("MemoOpg2"));
    place(MemoOpg2, 152, 256, 561, 105);
    MemoOpg2->hide();
    Panel5 = panel(QStringLiteral("Panel5"), QStringLiteral("Tonavik"), CaptionPanel::Flat, this, 8, 16, 409, 65);
    QFont title = pixelFont(QStringLiteral("Blankenburg_UNZ1A"), 64);
    // Families are tried in this order, so a system without the title face ends at its serif font.
    // The list takes the place of the single family given to pixelFont; the 64 px size stays.
    title.setFamilies({QStringLiteral("Blankenburg_UNZ1A"), QStringLiteral("Blankenburg"), QStringLiteral("serif")});
    Panel5->setFont(title);
    Opg2 = button(QStringLiteral("Opg2"), tr("Opgave 2"), this, 24, 448, 75, 25, &TForm1::Opg2Click);
    Opg2->hide();
    Opg1 = button(QStringLiteral("Opg1"), tr("Opgave 1"), this, 24, 416, 75, 25, &TForm1::Opg1Click);
    Opg1->hide();
    Streng1 = panel(QStringLiteral("Streng1"), QStringLiteral("1000"), CaptionPanel::Raised, this, 616, 144, 57, 33);
    BitBtn1 =
        bitmapButton(QStringLiteral("BitBtn1"), QStringLiteral(":/pictures/arrow_right_double.png"), 376, 410, 73, 30);
    BitBtn1->setToolTip(tr("Flyt klodsen mange pladser til højre!"));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn1, &BitmapButton::mouseDown, this, &TForm1::BitBtn1MouseDown);
    connect(BitBtn1, &BitmapButton::mouseUp, this, &TForm1::BitBtn1MouseUp);
    BitBtn2 =
        bitmapButton(QStringLiteral("BitBtn2"), QStringLiteral(":/pictures/arrow_left_double.png"), 248, 410, 65, 30);
    BitBtn2->setToolTip(tr("Flyt klodsen mange pladser til venstre!"));
    BitBtn2->setEnabled(false);
    connect(BitBtn2, &BitmapButton::mouseDown, this, &TForm1::BitBtn2MouseDown);
    connect(BitBtn2, &BitmapButton::mouseUp, this, &TForm1::BitBtn2MouseUp);
    frek1 = panel(QStringLiteral("frek1"), QStringLiteral("220Hz"), CaptionPanel::Raised, this, 680, 144, 57, 33);
    connect(frek1, &CaptionPanel::clicked, this, &TForm1::frek1Click);
    streng2 = panel(QStringLiteral("streng2"), QStringLiteral("1000"), CaptionPanel::Raised, this, 616, 212, 57, 33);
    connect(streng2, &CaptionPanel::clicked, this, &TForm1::streng2Click);
    frek2 = panel(QStringLiteral("frek2"), QStringLiteral("frek2"), CaptionPanel::Raised, this, 680, 212, 57, 33);
    connect(frek2, &CaptionPanel::clicked, this, &TForm1::frek2Click);
    Panel2 = panel(QStringLiteral("Panel2"), tr("Længde"), CaptionPanel::Flat, this, 616, 180, 57, 27);
    Panel4 = panel(QStringLiteral("Panel4"), tr("Frekv"), CaptionPanel::Flat, this, 679, 180, 57, 27);
    Button1 = button(QStringLiteral("Button1"), tr("Lyt til de to strenge slået an samtidig!"), this, 176, 448, 345, 25,
                     &TForm1::Button1Click);
    // An upper limit rather than a fixed size: the constructor makes the face smaller if the
    // caption is too wide for the 345 px button.
    Button1->setFont(pixelFont(sans, 19));
    BitBtn3 = bitmapButton(QStringLiteral("BitBtn3"), QStringLiteral(":/pictures/arrow_right.png"), 456, 410, 67, 30);
    BitBtn3->setToolTip(tr("Flyt klodsen en plads til højre!"));
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    BitBtn4 = bitmapButton(QStringLiteral("BitBtn4"), QStringLiteral(":/pictures/arrow_left.png"), 176, 410, 65, 30);
    BitBtn4->setToolTip(tr("Flyt klodsen en plads til venstre!"));
    BitBtn4->setEnabled(false);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    Panel1 = panel(QStringLiteral("Panel1"), QString(), CaptionPanel::Flat, this, 296, 200, 57, 25);
    Panel1->hide();
    Memo1 = named(new Memo(tr(InstructionText()).split(QLatin1Char('\n')), this), QStringLiteral("Memo1"));
    // Font and geometry come before the fitting call below, which starts from this size and
    // measures the memo's width.
    Memo1->setFont(pixelFont(sans, 16));
    place(Memo1, 254, 346, 425, 81);
    // Exercise 2's cover stands just right of the memo, so it cannot grow for a face wider than
    // the old one.
    shrinkUntilEachLineFits(Memo1);
    Gem = panel(QStringLiteral("Gem"), QString(), CaptionPanel::Flat, this, -16, 88, 65, 297);
    Gem->hide();
    MemoOpg1 = named(new Memo(tr(Exercise1Text()).split(QLatin1Char('\n')), this), QStringLiteral("MemoOpg1"));
    place(MemoOpg1, 232, 64, 361, 129);
    MemoOpg1->hide();
    LukOpg1 = button(QStringLiteral("LukOpg1"), tr("Tilbage"), this, 13, 328, 75, 25, &TForm1::LukOpg1Click);
    LukOpg1->hide();
    LukOpg2 = button(QStringLiteral("LukOpg2"), tr("Tilbage"), this, 8, 256, 75, 25, &TForm1::LukOpg2Click);
    LukOpg2->hide();
    // The start position 2200 is ten times the BaseFrequency of 220 that FormCreate sets. Change
    // the two together.
    ScrollBar1 = scrollBar(QStringLiteral("ScrollBar1"), Qt::Horizontal, this, 1100, 4400, 2200);
    place(ScrollBar1, 496, 64, 193, 9);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    Edit1 = named(new QLineEdit(QStringLiteral("Edit1"), this), QStringLiteral("Edit1"));
    flatEdit(Edit1);
    place(Edit1, 696, 61, 51, 21); // room for a frequency with tenths, "Hz" and the cursor in this face
    Button2 = button(QStringLiteral("Button2"), tr("Anslået enkeltvis og så samtidig"), this, 176, 480, 345, 25,
                     &TForm1::Button2Click);
    Button2->setFont(pixelFont(sans, 19));
    Button2->hide();
    Panel3 = panel(QStringLiteral("Panel3"), QString(), CaptionPanel::Flat, this, 448, 200, 177, 177);
    Panel3->hide();
    Panel6 = panel(QStringLiteral("Panel6"), QString(), CaptionPanel::Flat, this, 592, 240, 33, 49);
    Panel6->hide();
    Partialtoner = button(QStringLiteral("Partialtoner"), tr("Se/rediger partialtoner"), this, 488, 16, 201, 17,
                          &TForm1::PartialtonerClick);
    Partialtoner->setEnabled(false);
    // Black is set for the active and inactive groups alone, so the caption still takes the
    // style's disabled colour while the button is disabled.
    QPalette black = Partialtoner->palette();
    black.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
    black.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::black);
    Partialtoner->setPalette(black);
    partialtonerPanel =
        panel(QStringLiteral("partialtonerPanel"), QString(), CaptionPanel::Flat, this, 40, 152, 561, 193);
    partialtonerPanel->hide();
    //: Only the words before the digits count: each digit is centred over its slider.
    Panel7 = named(new ColumnHeader(tr("partialtone nr    1              2              3               4"
                                       "               5              6              7              8"),
                                    partialtonerPanel),
                   QStringLiteral("Panel7"));
    place(Panel7, -32, -4, 521, 24);
    Panel7->setFont(pixelFont(sans, 13));
    // Starting places and values for the eight columns. GivPladsClick later spaces the sliders
    // evenly, 50 px apart.
    const int sbLeft[8] = {104, 176, 248, 320, 376, 416, 448, 488};
    // A vertical scroll bar has its minimum at the top, so the position is 100 minus the strength
    // shown below it: 95 goes with "5" and 0 with "100". Keep this table and plDesign in step.
    const int sbDesign[8] = {0, 80, 90, 95, 98, 99, 100, 100};
    const int plLeft[8] = {88, 160, 232, 304, 360, 400, 440, 480};
    const char* plDesign[8] = {"100", "20", "10", "5", "2", "1", "0", "0"};
    for (int k = 0; k < 8; ++k) {
        SBpar[k] =
            scrollBar(QStringLiteral("SBpar%1").arg(k + 1), Qt::Vertical, partialtonerPanel, 0, 100, sbDesign[k]);
        place(SBpar[k], sbLeft[k], 40, 14, 72);
        // k is captured by value, since the loop variable is gone when the signal comes. The
        // handler counts from 1, so index 0 reports as 1.
        connect(SBpar[k], &QScrollBar::valueChanged, this, [this, k] { SBparChange(k + 1); });
        PLpar[k] = panel(QStringLiteral("PLpar%1").arg(k + 1), QString::fromLatin1(plDesign[k]), CaptionPanel::Flat,
                         partialtonerPanel, plLeft[k], 120, 41, 20);
    }
    // Each of the four named presets has a handler of its own; a preset added later applies itself.
    const std::pair<const char*, void (TForm1::*)()> handlers[] = {{"BTDefault", &TForm1::BTDefaultClick},
                                                                   {"Klarinet", &TForm1::KlarinetClick},
                                                                   {"BTflute", &TForm1::BTfluteClick},
                                                                   {"BTsinus", &TForm1::BTsinusClick}};
    const auto presets = Presets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const Preset& preset = presets[i];
        // The top edge depends on the number of presets as well as on the index, so a preset added
        // to the list also affects where the others can stand.
        QPushButton* b = button(QString::fromLatin1(preset.name), tr(preset.caption), partialtonerPanel, 8,
                                PresetButtonTop(i, presets.size()), 57, 17);
        // Compares the characters, as two equal names need not share an address. Inside this loop
        // the name hides the naming helper from the top of the method.
        const auto named = std::find_if(std::begin(handlers), std::end(handlers), [&](const auto& handler) {
            return std::strcmp(handler.first, preset.name) == 0;
        });
        if (named != std::end(handlers))
            connect(b, &QPushButton::clicked, this, named->second);
        else
            connect(b, &QPushButton::clicked, this, [this, &preset] { applyPreset(preset); });
        presetButtons.push_back(b);
    }
    // A child of the window and not of partialtonerPanel, so hiding or showing the panel does not
    // affect it; it must be hidden and shown separately.
    PartialtonerGem =
        button(QStringLiteral("PartialtonerGem"), tr("Tilbage"), this, 544, 336, 65, 41, &TForm1::PartialtonerGemClick);
    PartialtonerGem->hide();
    Visfrek = named(new QRadioButton(tr("Vis frekvenser"), this), QStringLiteral("Visfrek"));
    place(Visfrek, 640, 288, 89, 17);
    Visfrek->setEnabled(false);
    onChecked(Visfrek, &TForm1::VisfrekClick);
    // The start position equals the ZoomHz of 1200 that FormCreate sets, so slider and scale agree
    // at the start.
    ScBredde = scrollBar(QStringLiteral("ScBredde"), Qt::Horizontal, this, 800, 2400, 1200);
    place(ScBredde, 536, 288, 81, 9);
    ScBredde->hide();
    connect(ScBredde, &QScrollBar::valueChanged, this, &TForm1::ScBreddeChange);
    const int labelWidths[2][8] = {{30, 30, 30, 32, 32, 32, 32, 43}, {30, 32, 30, 32, 32, 32, 32, 34}};
    // A narrow face keeps a six-figure frequency inside the fixed label width.
    const QFont labelFont = spectrumLabelFont(30);
    for (int k = 0; k < 8; ++k)
        for (int r = 0; r < 2; ++r) {
            const QString name = QStringLiteral("PLff%1%2").arg(r + 1).arg(k + 1);
            // The object name doubles as a placeholder caption. GivPladsClick hides these labels,
            // so it is not seen at the start.
            PLff[r][k] = panel(name, name, CaptionPanel::Flat, this, 0, 0, labelWidths[r][k], 20);
            PLff[r][k]->setFont(labelFont);
            QPalette pal = PLff[r][k]->palette();
            pal.setColor(QPalette::WindowText, Qt::gray);
            PLff[r][k]->setPalette(pal);
        }
    PLzoom = panel(QStringLiteral("PLzoom"), tr("Zoom ind/ud"), CaptionPanel::Flat, this, 520, 269, 97, 17);
    PLzoom->hide();
    Visstreng = named(new QRadioButton(tr("Vis streng"), this), QStringLiteral("Visstreng"));
    place(Visstreng, 640, 272, 73, 17);
    // Set before onChecked connects, so VisstrengClick does not run here. Visfrek has the same
    // parent, so Qt lets just one of the two be checked at a time.
    Visstreng->setChecked(true);
    Visstreng->setEnabled(false);
    onChecked(Visstreng, &TForm1::VisstrengClick);
    MemoIntro = named(new Memo(tr(IntroductionText()).split(QLatin1Char('\n')), this), QStringLiteral("MemoIntro"));
    MemoIntro->setFont(pixelFont(sans, 16));
    place(MemoIntro, 152, 336, 513, 73);
    START = button(QStringLiteral("START"), tr("START"), this, 232, 472, 497, 25, &TForm1::STARTClick);
    START->setFont(pixelFont(QStringLiteral("Liberation Sans"), 16, true));
    QPalette startPalette = START->palette();
    // No colour group is named, so the caption is red in the disabled state too, unlike that of
    // Partialtoner.
    startPalette.setColor(QPalette::ButtonText, Qt::red);
    START->setPalette(startPalette);

    // Made after the other controls, so it covers what lies beneath when shown. Its children are
    // placed relative to the panel, not to the window.
    NyFrekStreng = panel(QStringLiteral("NyFrekStreng"), QString(), CaptionPanel::Flat, this, 64, 96, 601, 289);
    NyFrekStreng->hide();
    Image2 = named(new JpegPicture(QStringLiteral(":/pictures/image2.jpg"), NyFrekStreng), QStringLiteral("Image2"));
    place(Image2, 8, 0, 281, 337);
    NyFrekStrengTekst =
        named(new QLabel(QStringLiteral("NyFrekStrengTekst"), NyFrekStreng), QStringLiteral("NyFrekStrengTekst"));
    place(NyFrekStrengTekst, 360, 168, 92, 13);
    NyFrekTekst =
        named(new QLineEdit(tr("Angiv en ny frekvens og tryk på LUK"), NyFrekStreng), QStringLiteral("NyFrekTekst"));
    flatEdit(NyFrekTekst);
    place(NyFrekTekst, 296, 109, 184, 21); // room for the whole caption in this face
    NyStrengTekst =
        named(new QLineEdit(tr("Angiv en ny længde og tryk på LUK"), NyFrekStreng), QStringLiteral("NyStrengTekst"));
    flatEdit(NyStrengTekst);
    place(NyStrengTekst, 248, 189, 184, 21); // as wide as its twin, so both captions start alike
    // Runs after flatEdit and place, because the fit assumes no frame and reads the width. Each
    // caption is fitted by itself, so the two may end at different sizes.
    for (QLineEdit* caption : {NyFrekTekst, NyStrengTekst})
        shrinkUntilCaptionFits(caption);
    NyFrekFelt = named(new QLineEdit(QStringLiteral("NyFrekFelt"), NyFrekStreng), QStringLiteral("NyFrekFelt"));
    place(NyFrekFelt, 472, 136, 52, 21); // room for five figures, tenths and the cursor in this face
    NyFrekFelt->hide();
    NyStrengFelt = named(new QLineEdit(QStringLiteral("NyStrengFelt"), NyFrekStreng), QStringLiteral("NyStrengFelt"));
    place(NyStrengFelt, 408, 136, 41, 21);
    NyStrengFelt->hide();
    FrekLuk = button(QStringLiteral("FrekLuk"), tr("LUK"), NyFrekStreng, 312, 184, 97, 57, &TForm1::FrekLukClick);
    FrekLuk->hide();
    StrengLuk = button(QStringLiteral("StrengLuk"), tr("LUK"), NyFrekStreng, 432, 200, 97, 57, &TForm1::StrengLukClick);
    StrengLuk->hide();

    // Creates a timer without starting it. A QTimer repeats by default, so a started one ticks
    // until it is stopped.
    auto timer = [&](const QString& name, int interval, void (TForm1::*tick)()) {
        auto* t = named(new QTimer(this), name);
        t->setInterval(interval);
        connect(t, &QTimer::timeout, this, tick);
        return t;
    };
    Timer1 = timer(QStringLiteral("Timer1"), 2, &TForm1::Timer1Timer);
    Timer2 = timer(QStringLiteral("Timer2"), 10, &TForm1::Timer2Timer);
    Timer3 = timer(QStringLiteral("Timer3"), 10, &TForm1::Timer3Timer);
    Timer4 = timer(QStringLiteral("Timer4"), 20, &TForm1::Timer4Timer);
    Timer6 = timer(QStringLiteral("Timer6"), 50, &TForm1::Timer6Timer);
    TimerPile = timer(QStringLiteral("TimerPile"), 20, &TForm1::TimerPileTimer);
}

// Start values come first, then layout, then the calls that fill in the display. Ticks of the
// timers started here are delivered by the event loop, so they come after the method has returned
// to it.
void TForm1::FormCreate()
{
    Length2 = 885;
    BaseFrequency = 220;
    MemoIntro->setGeometry(66, 324, 521, 177);
    RowShift1 = 30;
    RowShift2 = 5;
    // Copies of the values, not references: a later change to RowShift1 or RowShift2 must be made
    // here as well. Index 0 is the upper row.
    BarRowShift[0] = RowShift1;
    BarRowShift[1] = RowShift2;
    ZoomHz = 1200;
    BarScale = 60;
    PartialtonerGem->setEnabled(false);
    Visstreng->setEnabled(false);
    Visfrek->setEnabled(false);
    Partialtoner->setEnabled(false);
    ScrollBar1->setEnabled(false);
    // Must be set before GivPladsClick, which copies it into PartialAmp.
    DefaultPartialAmp = DefaultTimbre;
    resize(770 - 8, 551 - 27);
    Panel1->setGeometry(StringArea.x, StringArea.y, StringArea.width, StringArea.height);
    GivPladsClick();
    // 225 is also the top that GivPladsClick gives string2, so the upper edge of the block meets
    // the lower string. Move the two together.
    klods->move(37, 225);
    PlaceBridge();
    ShowString2Readouts();
    Edit1->setText(QString::fromStdString(NumberToText(BaseFrequency, m_decimalSeparator)) + QStringLiteral("Hz"));
    ClearStringArea();
    Button33Click();
    Timer1->start();
    SequenceStep = 0;
    ToneDurationMs = 2000;
    // Both tones are worked out from the current BaseFrequency and Length2 and do not follow later
    // changes by themselves.
    ToneFreqA = BaseFrequency;
    ToneFreqB = LowerToneFrequency(BaseFrequency, Length2);
    ToneVolume = 100;
    disabledClick();
    opdatersojlerClick();
    SequenceStep = 0;
    // Started last, when the tone values and SequenceStep are in place for its first tick.
    Timer2->start();
}

// Sets up the lookup tables and gives the controls their working layout. It also puts PartialAmp
// back to the default, so calling it again would drop edited strengths and hide the spectrum
// labels.
void TForm1::GivPladsClick()
{
    PartialAmp = DefaultPartialAmp;
    // The tables hold second pointers to existing widgets and own nothing; hiding
    // SpectrumBar[0][0] hides sojle[0][0].
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k)
            SpectrumBar[r][k] = sojle[r][k];
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k)
            SpectrumLabel[r][k] = PLff[r][k];
    // These controls move a second time: createControls put them at their designed places, and
    // these are the places the pupil meets. A change of a place belongs here, unless the control
    // is missing below.
    START->move(64, 472);
    Memo1->move(150, 322);
    // Both strings run from x 40 to 592 and so end under the pegs at 35 and 587. The pegs start 14
    // px above their string: 157 - 143 and 225 - 211. A string and its two pegs must move
    // together.
    string1->setGeometry(40, 157, 552, 2);
    string2->setGeometry(40, 225, 552, 2);
    // AxisTop takes the row counted from 1 and the row's shift, so FormCreate must have set both
    // shifts before this point.
    Akse1->setGeometry(30, AxisTop(1, RowShift1), 562, 2);
    akse2->setGeometry(30, AxisTop(2, RowShift2), 562, 2);
    Shape1->move(35, 143);
    Shape2->move(587, 143);
    Shape3->move(35, 211);
    Shape4->move(587, 211);
    StopStrengClick();
    // The two exercise memos share one rectangle, and their buttons one spot inside it. The
    // buttons can be seen because they were created after the memos and so lie above them.
    MemoOpg1->setGeometry(72, 87, 510, 410);
    LukOpg1->move(500, 400);
    MemoOpg2->setGeometry(72, 87, 510, 410);
    LukOpg2->move(500, 400);
    Panel3->setGeometry(576, 144, 177, 177);
    Panel6->setGeometry(576, 344, 33, 49);
    partialtonerPanel->setGeometry(60, 270, 521, 140);
    PartialtonerGem->move(536, 326);
    for (int k = 0; k < 8; ++k) {
        // Puts a 41 px value panel under each 14 px slider. For k = 1 the slider starts at 142 and
        // the panel at 129, which puts both middles near 149.
        SBpar[k]->move(92 + 50 * k, 34);
        PLpar[k]->move(k == 0 ? 80 : 79 + 50 * k, 114);
    }
    Panel7->move(Panel7->x(), 4);
    QList<int> columns;
    // Must follow the loop that moves the sliders. QRect::center rounds down, so 1 is added: a
    // slider from 92 with width 14 gives 98 + 1 = 99, which is 92 + 7. The positions are in
    // partialtonerPanel's coordinates.
    for (QScrollBar* bar : SBpar)
        columns << bar->geometry().center().x() + 1;
    Panel7->setColumnCentres(columns);
    for (auto& row : SpectrumLabel)
        for (CaptionPanel* label : row)
            label->hide();
    // The panel starts at y 100, so its children stand 100 px lower in the window. NyStrengFelt at
    // 626, 118 lands at 626, 218, over the streng2 panel that createControls put at 616, 212.
    NyFrekStreng->setGeometry(0, 100, 750, 410);
    NyFrekFelt->move(690, 118);
    NyStrengFelt->move(626, 118);
    // Both captions share one spot, as do the two LUK buttons below. If both of a pair were shown,
    // the one created later would cover the other.
    NyFrekTekst->move(416, 120);
    NyStrengTekst->move(416, 120);
    NyFrekStrengTekst->move(416, 170);
    StrengLuk->move(480, 212);
    FrekLuk->move(480, 212);
    Image2->setGeometry(72, 16, 281, 337);
}

// Counts ticks of Timer1 and acts on the one that brings StartupTicks to 4, then stops the timer.
// At 2 ms a tick, a count from 0 takes about 8 ms, which lets the event loop run before
// SvingStrengClick.
void TForm1::Timer1Timer()
{
    ++StartupTicks;
    if (StartupTicks == 4) {
        SvingStrengClick();
        Timer1->stop();
    }
}

// Remembers whether a left press began on bare window area. A press that a child does not handle
// is passed up to the window, so childAt is needed to rule those out; hidden children do not
// count.
void TForm1::mousePressEvent(QMouseEvent* event)
{
    // Assigned anew at each press, so pressing another button while the left one is held cancels
    // the click.
    m_formPressed = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
}

// Completes the click if the left button is released inside the window. Children are checked at
// the press alone, so a drag from bare area that ends over a control still counts.
void TForm1::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        m_formPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before FormClick runs, so the press is used up even if that handler opens a dialog
    // with its own event loop.
    m_formPressed = false;
    if (click)
        FormClick();
}
