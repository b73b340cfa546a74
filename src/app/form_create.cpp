// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "app/TForm1.h"
#include "lessons/texts.h"
#include "model/bridge.h"
#include "model/numbers.h"
#include "platform/jpeg_picture.h"

using namespace tonavik;

namespace {

// Builds the main window and repaints what is drawn on it. The constructor creates the controls,
// connects their signals and then lets FormCreate set the starting values, place the controls and
// start two timers; that order matters, since each step uses what the one before it made. The
// control pointers and the sound and spectrum values are members shared by these steps and the
// event handlers. Lines drawn on the window are kept as strokes: draw adds one, ClearStringArea
// removes or masks them, and paintEvent replays the list at each repaint. A mouse click counts for
// the window itself only when it was pressed outside its child controls.
QFont pixelFont(const QString& family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Keeps the order of the lines, one list entry for each. QString::fromStdString reads the bytes as
// UTF-8, so the Danish letters in the texts must be stored that way.
QStringList toLines(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const auto& line : lines)
        list << QString::fromStdString(line);
    return list;
}

// Window colour under a borderless edit used as a caption.
void flatEdit(QLineEdit* edit)
{
    edit->setFrame(false);
    QPalette pal = edit->palette();
    // A line edit fills its background with the Base colour, so Base takes the Window colour. The
    // palette is a copy and has no effect until it is set back on the edit.
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    edit->setPalette(pal);
}

} // namespace

// The signals are connected after createControls, so the starting values set there run no
// handlers. FormCreate comes last because it moves controls that must exist by then, and changes
// it makes to connected controls do reach their handlers.
TForm1::TForm1(std::shared_ptr<WavePlayer> player, char decimalSeparator, QWidget* parent)
    : QWidget(parent), m_player(std::move(player)), m_decimalSeparator(decimalSeparator)
{
    // The pictures live in the window library; a static library needs its resources pulled in.
    Q_INIT_RESOURCE(assets);
    // The function holds a pointer to this window, so it must not be called after the window is
    // gone.
    showMessage = [this](const QString& text) { ShowMessage(this, text); };
    setWindowTitle(QStringLiteral("Tonavik"));
    setFont(pixelFont(QStringLiteral("Liberation Sans"), 11));
    setAutoFillBackground(true);
    move(140, 121);
    // Only a first size, 786 by 524: FormCreate narrows the window to 762 before the constructor
    // returns.
    resize(794 - 8, 551 - 27);
    createControls();
    connectEvents();
    describeForAssistiveTechnology();
    FormCreate();
}

// The controls and timers need no delete here. They have this window, or a panel inside it, as
// parent, and Qt deletes children with their parent.
TForm1::~TForm1() = default;

// Order of creation is order of stacking: among controls with the same parent, a later one covers
// an earlier one, so moving a line here can change what is seen. Many positions are only
// provisional, since GivPladsClick sets new ones before the window is shown.
void TForm1::createControls()
{
    const QString sans = QStringLiteral("Liberation Sans");
    // The coordinates count from the top left corner of the control's parent, so a control in a
    // panel moves along with that panel.
    auto place = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(x, y, width, height);
        return w;
    };
    auto shape = [&](Shape::Kind kind, const QColor& fill, int x, int y, int w, int h) {
        auto* s = new Shape(kind, fill, this);
        place(s, x, y, w, h);
        return s;
    };
    auto panel = [&](const QString& caption, CaptionPanel::Bevel bevel, QWidget* parent, int x, int y, int w, int h) {
        auto* p = new CaptionPanel(caption, bevel, parent);
        place(p, x, y, w, h);
        return p;
    };
    auto button = [&](const QString& caption, QWidget* parent, int x, int y, int w, int h) {
        auto* b = new QPushButton(caption, parent);
        place(b, x, y, w, h);
        return b;
    };
    // The range must be set before the value: a new scroll bar runs from 0 to 99, and a start
    // position such as 2200 would be cut down to 99.
    auto scrollBar = [&](Qt::Orientation orientation, QWidget* parent, int min, int max, int position) {
        auto* s = new QScrollBar(orientation, parent);
        s->setRange(min, max);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setValue(position);
        return s;
    };

    // Shapes, labels and pictures first: they lie below every windowed control.
    const QColor white(Qt::white);
    // The first bar is made before all other controls and so lies beneath them; the loop further
    // down makes the other fifteen.
    sojle[0][0] = shape(Shape::Rectangle, white, 0, 0, 9, 2);
    const QColor peg(0x8b, 0x5a, 0x2b);
    Shape1 = shape(Shape::Circle, peg, 38, 126, 12, 33);
    Shape2 = shape(Shape::Circle, peg, 586, 122, 12, 33);
    Shape3 = shape(Shape::Circle, peg, 36, 261, 12, 33);
    Shape4 = shape(Shape::Circle, peg, 588, 260, 12, 33);
    klods = shape(Shape::Rectangle, Qt::red, 175, 219, 9, 33);
    klods->setToolTip(QStringLiteral("Flyt den røde klods med pilene nedenfor!"));
    Label1 = new QLabel(QStringLiteral("Skift grundfrekvensen for de to strenge"), this);
    place(Label1, 496, 40, 192, 13);
    Image1 = new QLabel(this);
    Image1->setPixmap(LoadPicture(QStringLiteral(":/pictures/image1.bmp")));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Image1, 584, 328, 161, 169);
    string1 = shape(Shape::Rectangle, Qt::black, 104, 128, 300, 2);
    string2 = shape(Shape::Rectangle, Qt::black, 128, 168, 65, 2);
    string1->hide();
    string2->hide();
    Akse1 = shape(Shape::Rectangle, white, 96, 144, 400, 2);
    akse2 = shape(Shape::Rectangle, white, 128, 192, 65, 2);
    Akse1->hide();
    akse2->hide();
    // Skips row 0, column 0, which exists already. Making it again would overwrite its pointer and
    // leave the first shape on the window with nothing here to hide it.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k)
            if (r || k)
                sojle[r][k] = shape(Shape::Rectangle, white, 0, 0, 9, 2);
    for (auto& row : sojle)
        for (Shape* bar : row)
            bar->hide();

    // Windowed controls, bottom to top.
    MemoOpg2 = new Memo(toLines(Exercise2Lines()), this);
    place(MemoOpg2, 152, 256, 561, 105);
    MemoOpg2->hide();
    Panel5 = panel(QStringLiteral("Tonavik"), CaptionPanel::Flat, this, 8, 16, 409, 65);
    QFont title = pixelFont(QStringLiteral("Blankenburg_UNZ1A"), 64);
    // Qt tries the families in this order, so a computer without the first two still shows the
    // title in a serif face.
    title.setFamilies({QStringLiteral("Blankenburg_UNZ1A"), QStringLiteral("Blankenburg"), QStringLiteral("serif")});
    Panel5->setFont(title);
    Opg2 = button(QStringLiteral("Opgave 2"), this, 24, 448, 75, 25);
    Opg2->hide();
    Opg1 = button(QStringLiteral("Opgave 1"), this, 24, 416, 75, 25);
    Opg1->hide();
    Streng1 = panel(QStringLiteral("1000"), CaptionPanel::Raised, this, 616, 144, 57, 33);
    BitBtn1 = new BitmapButton(QStringLiteral(":/pictures/arrow_right_double.png"), this);
    place(BitBtn1, 376, 410, 73, 30);
    BitBtn1->setToolTip(QStringLiteral("Flyt klodsen mange pladser til højre!"));
    BitBtn2 = new BitmapButton(QStringLiteral(":/pictures/arrow_left_double.png"), this);
    place(BitBtn2, 248, 410, 65, 30);
    BitBtn2->setToolTip(QStringLiteral("Flyt klodsen mange pladser til venstre!"));
    BitBtn2->setEnabled(false);
    frek1 = panel(QStringLiteral("220Hz"), CaptionPanel::Raised, this, 680, 144, 57, 33);
    streng2 = panel(QStringLiteral("1000"), CaptionPanel::Raised, this, 616, 212, 57, 33);
    frek2 = panel(QStringLiteral("frek2"), CaptionPanel::Raised, this, 680, 212, 57, 33);
    Panel2 = panel(QStringLiteral("Længde"), CaptionPanel::Flat, this, 616, 180, 57, 27);
    Panel4 = panel(QStringLiteral("Frekv"), CaptionPanel::Flat, this, 679, 180, 57, 27);
    Button1 = button(QStringLiteral("Lyt til de to strenge slået an samtidig!"), this, 176, 448, 345, 25);
    Button1->setFont(pixelFont(sans, 19));
    BitBtn3 = new BitmapButton(QStringLiteral(":/pictures/arrow_right.png"), this);
    place(BitBtn3, 456, 410, 67, 30);
    BitBtn3->setToolTip(QStringLiteral("Flyt klodsen en plads til højre!"));
    BitBtn4 = new BitmapButton(QStringLiteral(":/pictures/arrow_left.png"), this);
    place(BitBtn4, 176, 410, 65, 30);
    BitBtn4->setToolTip(QStringLiteral("Flyt klodsen en plads til venstre!"));
    BitBtn4->setEnabled(false);
    Panel1 = panel(QString(), CaptionPanel::Flat, this, 296, 200, 57, 25);
    Panel1->hide();
    Memo1 = new Memo(toLines(InstructionLines()), this);
    Memo1->setFont(pixelFont(sans, 16));
    // 9 px wider than drawn for the old face, so that each instruction line stays one line.
    place(Memo1, 254, 346, 434, 81);
    Gem = panel(QString(), CaptionPanel::Flat, this, -16, 88, 65, 297);
    Gem->hide();
    MemoOpg1 = new Memo(toLines(Exercise1Lines()), this);
    place(MemoOpg1, 232, 64, 361, 129);
    MemoOpg1->hide();
    LukOpg1 = button(QStringLiteral("Tilbage"), this, 13, 328, 75, 25);
    LukOpg1->hide();
    LukOpg2 = button(QStringLiteral("Tilbage"), this, 8, 256, 75, 25);
    LukOpg2->hide();
    ScrollBar1 = scrollBar(Qt::Horizontal, this, 1100, 4400, 2200);
    place(ScrollBar1, 496, 64, 193, 9);
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
    flatEdit(Edit1);
    place(Edit1, 696, 61, 51, 21); // room for a frequency with tenths, "Hz" and the cursor in this face
    Button2 = button(QStringLiteral("Anslået enkeltvis og så samtidig"), this, 176, 480, 345, 25);
    Button2->setFont(pixelFont(sans, 19));
    Button2->hide();
    Panel3 = panel(QString(), CaptionPanel::Flat, this, 448, 200, 177, 177);
    Panel3->hide();
    Panel6 = panel(QString(), CaptionPanel::Flat, this, 592, 240, 33, 49);
    Panel6->hide();
    Partialtoner = button(QStringLiteral("Se/rediger partialtoner"), this, 488, 16, 201, 17);
    Partialtoner->setEnabled(false);
    // Only the active and inactive groups become black. The disabled group keeps its own colour,
    // so the button still looks greyed while it is disabled.
    QPalette black = Partialtoner->palette();
    black.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
    black.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::black);
    Partialtoner->setPalette(black);
    partialtonerPanel = panel(QString(), CaptionPanel::Flat, this, 40, 152, 561, 193);
    partialtonerPanel->hide();
    Panel7 = new ColumnHeader(QStringLiteral("partialtone nr    1              2              3               4"
                                             "               5              6              7              8"),
                              partialtonerPanel);
    place(Panel7, -32, -4, 521, 24);
    Panel7->setFont(pixelFont(sans, 13));
    const int sbLeft[8] = {104, 176, 248, 320, 376, 416, 448, 488};
    // A vertical scroll bar has its minimum at the top, so the position is 100 minus the
    // percentage shown below it: position 80 goes with the caption 20, and position 0, the top,
    // with 100.
    const int sbDesign[8] = {0, 80, 90, 95, 98, 99, 100, 100};
    const int plLeft[8] = {88, 160, 232, 304, 360, 400, 440, 480};
    const char* plDesign[8] = {"100", "20", "10", "5", "2", "1", "0", "0"};
    // The sliders and their captions are children of partialtonerPanel, so they show and hide with
    // it. The left edges given here last only until GivPladsClick spaces them evenly.
    for (int k = 0; k < 8; ++k) {
        SBpar[k] = scrollBar(Qt::Vertical, partialtonerPanel, 0, 100, sbDesign[k]);
        place(SBpar[k], sbLeft[k], 40, 14, 72);
        PLpar[k] =
            panel(QString::fromLatin1(plDesign[k]), CaptionPanel::Flat, partialtonerPanel, plLeft[k], 120, 41, 20);
    }
    BTDefault = button(QStringLiteral("Default"), partialtonerPanel, 8, 48, 57, 17);
    Klarinet = button(QStringLiteral("Klarinet"), partialtonerPanel, 8, 72, 57, 17);
    BTflute = button(QStringLiteral("Fløjte"), partialtonerPanel, 8, 96, 57, 17);
    BTsinus = button(QStringLiteral("Sinustone"), partialtonerPanel, 8, 120, 57, 17);
    // Its parent is the window and not partialtonerPanel, so hiding or moving the panel leaves it
    // alone; it has to be hidden and placed by itself.
    PartialtonerGem = button(QStringLiteral("Tilbage"), this, 544, 336, 65, 41);
    PartialtonerGem->hide();
    Visfrek = new QRadioButton(QStringLiteral("Vis frekvenser"), this);
    place(Visfrek, 640, 288, 89, 17);
    Visfrek->setEnabled(false);
    // The start position 1200 equals the ZoomHz that FormCreate sets; change the two together.
    ScBredde = scrollBar(Qt::Horizontal, this, 800, 2400, 1200);
    place(ScBredde, 536, 288, 81, 9);
    ScBredde->hide();
    const int labelWidths[2][8] = {{30, 30, 30, 32, 32, 32, 32, 43}, {30, 32, 30, 32, 32, 32, 32, 34}};
    // The columns form the outer loop, so both labels of a column are made before the next column,
    // and where labels overlap the one further right lies on top.
    for (int k = 0; k < 8; ++k)
        for (int r = 0; r < 2; ++r) {
            // The caption is a placeholder built from row and column counted from 1: r = 1 and k =
            // 7 gives PLff28.
            PLff[r][k] = panel(QStringLiteral("PLff%1%2").arg(r + 1).arg(k + 1), CaptionPanel::Flat, this, 0, 0,
                               labelWidths[r][k], 20);
            // The narrow face keeps a six-figure frequency inside the fixed label width.
            PLff[r][k]->setFont(pixelFont(QStringLiteral("Liberation Sans Narrow"), 11));
            QPalette pal = PLff[r][k]->palette();
            pal.setColor(QPalette::WindowText, Qt::gray);
            PLff[r][k]->setPalette(pal);
        }
    PLzoom = panel(QStringLiteral("Zoom ind/ud"), CaptionPanel::Flat, this, 520, 269, 97, 17);
    PLzoom->hide();
    Visstreng = new QRadioButton(QStringLiteral("Vis streng"), this);
    place(Visstreng, 640, 272, 73, 17);
    // Checked before its signal is connected, so VisstrengClick does not run during construction.
    // Visstreng and Visfrek share a parent, and Qt then lets only one of them be checked at a
    // time.
    Visstreng->setChecked(true);
    Visstreng->setEnabled(false);
    MemoIntro = new Memo(toLines(IntroductionLines()), this);
    MemoIntro->setFont(pixelFont(sans, 16));
    place(MemoIntro, 152, 336, 513, 73);
    START = button(QStringLiteral("START"), this, 232, 472, 497, 25);
    START->setFont(pixelFont(QStringLiteral("Liberation Sans"), 16, true));
    QPalette startPalette = START->palette();
    // Given without a colour group, the red applies to the disabled state too.
    startPalette.setColor(QPalette::ButtonText, Qt::red);
    START->setPalette(startPalette);

    // Made after the other controls placed directly on the window, so when shown it covers those
    // it overlaps. Its fields and buttons are its children and cannot be seen while it is hidden,
    // whatever their own state.
    NyFrekStreng = panel(QString(), CaptionPanel::Flat, this, 64, 96, 601, 289);
    NyFrekStreng->hide();
    Image2 = new JpegPicture(QStringLiteral(":/pictures/image2.jpg"), NyFrekStreng);
    place(Image2, 8, 0, 281, 337);
    NyFrekStrengTekst = new QLabel(QStringLiteral("NyFrekStrengTekst"), NyFrekStreng);
    place(NyFrekStrengTekst, 360, 168, 92, 13);
    NyFrekTekst = new QLineEdit(QStringLiteral("Angiv en ny frekvens og tryk på LUK"), NyFrekStreng);
    flatEdit(NyFrekTekst);
    place(NyFrekTekst, 296, 109, 184, 21); // room for the whole caption in this face
    NyStrengTekst = new QLineEdit(QStringLiteral("Angiv en ny længde og tryk på LUK"), NyFrekStreng);
    flatEdit(NyStrengTekst);
    place(NyStrengTekst, 248, 189, 184, 21); // as wide as its twin, so both captions start alike
    NyFrekFelt = new QLineEdit(QStringLiteral("NyFrekFelt"), NyFrekStreng);
    place(NyFrekFelt, 472, 136, 52, 21); // room for five figures, tenths and the cursor in this face
    NyFrekFelt->hide();
    NyStrengFelt = new QLineEdit(QStringLiteral("NyStrengFelt"), NyFrekStreng);
    place(NyStrengFelt, 408, 136, 41, 21);
    NyStrengFelt->hide();
    FrekLuk = button(QStringLiteral("LUK"), NyFrekStreng, 312, 184, 97, 57);
    FrekLuk->hide();
    StrengLuk = button(QStringLiteral("LUK"), NyFrekStreng, 432, 200, 97, 57);
    StrengLuk->hide();

    // Sets the interval in milliseconds but starts nothing; FormCreate starts Timer1 and Timer2.
    // The window as parent takes care of deleting the timer.
    auto timer = [this](int interval) {
        auto* t = new QTimer(this);
        t->setInterval(interval);
        return t;
    };
    Timer1 = timer(2);
    Timer2 = timer(10);
    Timer3 = timer(10);
    Timer4 = timer(20);
    Timer6 = timer(50);
    TimerPile = timer(20);
}

// Must run once only: a second call would connect each signal again, and the handlers would then
// run twice for one event.
void TForm1::connectEvents()
{
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn1, &BitmapButton::mouseDown, this, &TForm1::BitBtn1MouseDown);
    connect(BitBtn1, &BitmapButton::mouseUp, this, &TForm1::BitBtn1MouseUp);
    connect(BitBtn2, &BitmapButton::mouseDown, this, &TForm1::BitBtn2MouseDown);
    connect(BitBtn2, &BitmapButton::mouseUp, this, &TForm1::BitBtn2MouseUp);
    connect(frek1, &CaptionPanel::clicked, this, &TForm1::frek1Click);
    connect(streng2, &CaptionPanel::clicked, this, &TForm1::streng2Click);
    connect(frek2, &CaptionPanel::clicked, this, &TForm1::frek2Click);
    // valueChanged comes for a value set by code as well as for one set by the user, but not when
    // the new value equals the old.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(StrengLuk, &QPushButton::clicked, this, &TForm1::StrengLukClick);
    connect(FrekLuk, &QPushButton::clicked, this, &TForm1::FrekLukClick);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(START, &QPushButton::clicked, this, &TForm1::STARTClick);
    connect(Opg1, &QPushButton::clicked, this, &TForm1::Opg1Click);
    connect(Opg2, &QPushButton::clicked, this, &TForm1::Opg2Click);
    connect(LukOpg1, &QPushButton::clicked, this, &TForm1::LukOpg1Click);
    connect(LukOpg2, &QPushButton::clicked, this, &TForm1::LukOpg2Click);
    connect(Partialtoner, &QPushButton::clicked, this, &TForm1::PartialtonerClick);
    connect(PartialtonerGem, &QPushButton::clicked, this, &TForm1::PartialtonerGemClick);
    // k is captured by value, so each slider keeps its own number. The handler counts partials
    // from 1: SBpar[0] calls SBparChange(1) and SBpar[7] calls SBparChange(8).
    for (int k = 0; k < 8; ++k)
        connect(SBpar[k], &QScrollBar::valueChanged, this, [this, k] { SBparChange(k + 1); });
    connect(BTDefault, &QPushButton::clicked, this, &TForm1::BTDefaultClick);
    connect(Klarinet, &QPushButton::clicked, this, &TForm1::KlarinetClick);
    connect(BTflute, &QPushButton::clicked, this, &TForm1::BTfluteClick);
    connect(BTsinus, &QPushButton::clicked, this, &TForm1::BTsinusClick);
    // A radio button's click comes only when it becomes checked.
    connect(Visstreng, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            VisstrengClick();
    });
    connect(Visfrek, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            VisfrekClick();
    });
    connect(ScBredde, &QScrollBar::valueChanged, this, &TForm1::ScBreddeChange);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
    connect(Timer4, &QTimer::timeout, this, &TForm1::Timer4Timer);
    connect(Timer6, &QTimer::timeout, this, &TForm1::Timer6Timer);
    connect(TimerPile, &QTimer::timeout, this, &TForm1::TimerPileTimer);
}

// The values come before the calls that use them: GivPladsClick reads the row shifts and the
// default amplitudes, and the lower tone is worked out from BaseFrequency and Length2.
void TForm1::FormCreate()
{
    Length2 = 885;
    BaseFrequency = 220;
    MemoIntro->setGeometry(66, 324, 521, 177);
    RowShift1 = 30;
    RowShift2 = 5;
    // Copies of the two shifts, for use by row number. A later change to RowShift1 or RowShift2
    // does not reach them by itself.
    BarRowShift[0] = RowShift1;
    BarRowShift[1] = RowShift2;
    ZoomHz = 1200;
    BarScale = 60;
    PartialtonerGem->setEnabled(false);
    Visstreng->setEnabled(false);
    Visfrek->setEnabled(false);
    Partialtoner->setEnabled(false);
    ScrollBar1->setEnabled(false);
    // Relative strengths of partials 1 to 8, the first at full strength and the eighth left out.
    // They must be set before GivPladsClick copies them into PartialAmp.
    DefaultPartialAmp = {1, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0};
    // Gives 762 by 524, the client area that OuterSize in application.cpp counts on when it fits
    // the window to the screen; change both together.
    resize(770 - 8, 551 - 27);
    // The same rectangle that ClearStringArea wipes; keep the two alike.
    Panel1->setGeometry(16, 64, 609, 281);
    GivPladsClick();
    klods->move(37, 225);
    PlaceBridge();
    ShowString2Readouts();
    Edit1->setText(QString::fromStdString(NumberToText(BaseFrequency, m_decimalSeparator)) + QStringLiteral("Hz"));
    ClearStringArea();
    Button33Click();
    // The timers cannot fire before the event loop runs, so the rest of this method is finished
    // before the first tick.
    Timer1->start();
    SequenceStep = 0;
    ToneDurationMs = 2000;
    ToneFreqA = BaseFrequency;
    ToneFreqB = LowerToneFrequency(BaseFrequency, Length2);
    ToneVolume = 100;
    disabledClick();
    opdatersojlerClick();
    // Set again after the two calls above, so that it is 0 when Timer2 starts whatever they have
    // done to it.
    SequenceStep = 0;
    Timer2->start();
}

// Called directly by FormCreate, not by a click. Gives the controls their working positions in
// place of those from createControls, and fills the tables the spectrum is reached through.
void TForm1::GivPladsClick()
{
    // A copy, so changes to PartialAmp leave the defaults as they were.
    PartialAmp = DefaultPartialAmp;
    // SpectrumBar and SpectrumLabel hold the same pointers as sojle and PLff, not new controls:
    // what is done through one name shows through the other, and neither table owns anything.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k)
            SpectrumBar[r][k] = sojle[r][k];
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 8; ++k)
            SpectrumLabel[r][k] = PLff[r][k];
    START->move(64, 472);
    Memo1->move(150, 322);
    // Both strings run from x = 40 to 592. The pegs below begin at 35 and 587, five pixels before
    // each end, so that they overlap the string ends. The second string and its pegs lie 68 pixels
    // below the first: 157 and 225, 143 and 211.
    string1->setGeometry(40, 157, 552, 2);
    string2->setGeometry(40, 225, 552, 2);
    // With shifts of 30 and 5 the axes land at y = 147 and 240: ten pixels above the first string
    // and fifteen below the second.
    Akse1->setGeometry(30, 177 - RowShift1, 562, 2);
    akse2->setGeometry(30, 245 - RowShift2, 562, 2);
    Shape1->move(35, 143);
    Shape2->move(587, 143);
    Shape3->move(35, 211);
    Shape4->move(587, 211);
    StopStrengClick();
    // The two exercise texts share one place, so they are meant to be shown one at a time. Each
    // closing button, at 500, 400, falls inside that area and is visible because it was created
    // after the texts.
    MemoOpg1->setGeometry(72, 87, 510, 410);
    LukOpg1->move(500, 400);
    MemoOpg2->setGeometry(72, 87, 510, 410);
    LukOpg2->move(500, 400);
    Panel3->setGeometry(576, 144, 177, 177);
    Panel6->setGeometry(576, 344, 33, 49);
    partialtonerPanel->setGeometry(60, 270, 521, 140);
    PartialtonerGem->move(536, 326);
    // Sliders stand 50 pixels apart, from x = 92 to 442. A caption is 41 wide and a slider 14, so
    // a caption starts 13 pixels further left to sit centred under it; the first is one pixel
    // nearer.
    for (int k = 0; k < 8; ++k) {
        SBpar[k]->move(92 + 50 * k, 34);
        PLpar[k]->move(k == 0 ? 80 : 79 + 50 * k, 114);
    }
    Panel7->move(Panel7->x(), 4);
    QList<int> columns;
    // QRect's centre rounds down for an even width: a slider from 92 to 105 gives 98, and the
    // added 1 makes it 99, its true middle. The sliders must have been moved already, and the
    // values count from the left edge of partialtonerPanel, not of Panel7.
    for (QScrollBar* bar : SBpar)
        columns << bar->geometry().center().x() + 1;
    Panel7->setColumnCentres(columns);
    for (auto& row : SpectrumLabel)
        for (CaptionPanel* label : row)
            label->hide();
    // The panel must be this wide, since children are clipped to their parent: NyFrekFelt reaches
    // from 690 to 742, beyond the 601 pixels it was created with.
    NyFrekStreng->setGeometry(0, 100, 750, 410);
    NyFrekFelt->move(690, 118);
    NyStrengFelt->move(626, 118);
    NyFrekTekst->move(416, 120);
    NyStrengTekst->move(416, 120);
    NyFrekStrengTekst->move(416, 170);
    // Both buttons get the same place, as do the two caption edits above, so only one of each pair
    // should be visible at a time.
    StrengLuk->move(480, 212);
    FrekLuk->move(480, 212);
    Image2->setGeometry(72, 16, 281, 337);
}

void TForm1::Timer1Timer()
{
    ++StartupTicks;
    // Waits for the fourth tick, then starts the string's movement and stops the timer. The test
    // is for exactly 4, so a restarted timer would run on unless StartupTicks is set back first.
    if (StartupTicks == 4) {
        SvingStrengClick();
        Timer1->stop();
    }
}

// Wipes the string area for good, not just on the screen: paintEvent draws from m_strokes, so
// anything left there unmasked would come back at the next repaint.
void TForm1::ClearStringArea()
{
    const Rect area{16, 64, 609, 281};
    // Drops strokes whose points all lie in the area; the lines between such points cannot leave a
    // rectangle. A stroke without points is dropped too, as all_of is true for an empty list. One
    // from (20, 100) to (700, 100) stays, because 700 is beyond the right edge at 625.
    std::erase_if(m_strokes, [&](const Stroke& stroke) {
        return std::all_of(stroke.points.begin(), stroke.points.end(),
                           [&](const Point& p) { return area.contains(p); });
    });
    // A larger window lets a stroke reach out of the area; only its part inside is wiped.
    for (Stroke& stroke : m_strokes)
        stroke.erased.push_back(area);
    update(area.x, area.y, area.width, area.height);
}

// Stores a copy and asks for a repaint of the whole window, since a stroke may reach anywhere.
// Nothing is painted here; paintEvent does that when Qt gets to it.
void TForm1::draw(const Stroke& stroke)
{
    m_strokes.push_back(stroke);
    update();
}

// Draws the strokes in the order they were added, so a later one covers an earlier one. Child
// controls are painted after the window and lie above them all.
void TForm1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Stroke& stroke : m_strokes) {
        // Starts from the whole window and cuts out each wiped rectangle, so a stroke that crosses
        // the string area keeps only its outer parts.
        QRegion visible(rect());
        for (const Rect& r : stroke.erased)
            visible -= QRect(r.x, r.y, r.width, r.height);
        // Replaces the clip of the stroke before, so one stroke's wiped areas do not hide parts of
        // the next.
        painter.setClipRegion(visible);
        // A flat cap ends the line at its last point instead of running half a pen width past it.
        painter.setPen(QPen(QColor::fromRgb(stroke.rgb), stroke.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        QPolygon polygon;
        for (const Point& p : stroke.points)
            polygon << QPoint(p.x, p.y);
        painter.drawPolyline(polygon);
    }
}

void TForm1::mousePressEvent(QMouseEvent* event)
{
    // Qt passes a press on to the parent when a child such as a label ignores it, so childAt is
    // needed to tell the bare window from a control. The flag is set anew at each press: pressing
    // another button while the left one is held cancels the click.
    m_formPressed = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
}

void TForm1::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before the flag is cleared. A press on the window that is dragged outside it and
    // released there is no click.
    const bool click =
        m_formPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before FormClick runs, so events handled during that call do not find the old press
    // still standing.
    m_formPressed = false;
    if (click)
        FormClick();
}
