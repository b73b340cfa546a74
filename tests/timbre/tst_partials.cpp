// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include "core/sound/wave_image.h"
#include "support/form_fixture.h"

using namespace tonavik;

// Tests the editor for the eight partials: its presets, scroll bars, read-outs and spectrum bars,
// and the sound made from them. Most tests create an EditorForm, which takes a fresh window
// through the greeting and START and opens the editor, then act through clicks or scroll bar
// values and compare what the form holds. The declaration here lets PartialAmps travel as a column
// in the test tables.
Q_DECLARE_METATYPE(tonavik::PartialAmps)

namespace {

// After START with the editor open; in the spectrum view when asked.
struct EditorForm {
    FormFixture f;
    explicit EditorForm(bool spectrumView = false)
    {
        f.startLesson();
        if (spectrumView)
            FormFixture::click(f->Visfrek);
        FormFixture::click(f->Partialtoner);
    }
    // The match is on the visible caption, and the result is null when no button has it; click()
    // needs a real widget, so callers pass captions that exist.
    QPushButton* preset(const QString& caption)
    {
        for (QPushButton* b : f->presetButtons)
            if (b->text() == caption)
                return b;
        return nullptr;
    }
    QList<int> positions()
    {
        QList<int> list;
        for (QScrollBar* bar : f->SBpar)
            list << bar->value();
        return list;
    }
    QStringList readouts()
    {
        QStringList list;
        for (CaptionPanel* label : f->PLpar)
            list << label->text();
        return list;
    }
    // Counts every change event of the eight scroll bars.
    int changesDuring(const std::function<void()>& action)
    {
        // A QSignalSpy can be neither copied nor moved, so the vector holds pointers. The spies
        // must be in place before the action runs.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QScrollBar* bar : f->SBpar)
            spies.push_back(std::make_unique<QSignalSpy>(bar, &QScrollBar::valueChanged));
        // valueChanged comes only when a value really changes, so setting a bar to where it
        // already stands counts nothing.
        action();
        int count = 0;
        for (const auto& spy : spies)
            count += spy->count();
        return count;
    }
};

// A vertical bar has its minimum at the top, so a position is 100 minus the percentage: amplitude
// 0.3 reads "30" and stands at 70.
const QList<int> DefaultPositions{0, 50, 70, 75, 80, 87, 90, 100};
const QStringList DefaultReadouts{"100", "50", "30", "25", "20", "13", "10", "0"};

bool hasStrokes(const TForm1& form)
{
    return !form.strokes().empty();
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot ending in _data is not a test
// itself but fills the rows for the one it is named after.
class TestPartials : public QObject {
    Q_OBJECT

private slots:
    void presets_data();
    void presets();
    void presetPressedTwice_data();
    void presetPressedTwice();
    void defaultRightAfterStartUp();
    void presetsShareTheColumn();
    void presetColumnHoldsItsLimit_data();
    void presetColumnHoldsItsLimit();
    void tilbageNeedsOneListening();
    void dragToBottomSilencesPartial();
    void scrollBarMovesBarsInBothRows();
    void soundFollowsTimbre_data();
    void soundFollowsTimbre();
};

void TestPartials::presets_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<PartialAmps>("amplitudes");
    QTest::addColumn<QStringList>("readouts");

    QTest::addRow("Sinustone") << "Sinustone" << QList<int>{0, 100, 100, 100, 100, 100, 100, 100}
                               << PartialAmps{1, 0, 0, 0, 0, 0, 0, 0}
                               << QStringList{"100", "0", "0", "0", "0", "0", "0", "0"};
    QTest::addRow("Default") << "Default" << DefaultPositions << PartialAmps{1, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0}
                             << DefaultReadouts;
    QTest::addRow("Klarinet") << "Klarinet" << QList<int>{0, 100, 55, 100, 44, 100, 52, 100}
                              << PartialAmps{1, 0, 0.45, 0, 0.56, 0, 0.48, 0}
                              << QStringList{"100", "0", "45", "0", "56", "0", "48", "0"};
    QTest::addRow("Fløjte") << "Fløjte" << QList<int>{0, 0, 89, 82, 85, 100, 100, 100}
                            << PartialAmps{1, 1, 0.11, 0.18, 0.15, 0, 0, 0}
                            << QStringList{"100", "100", "11", "18", "15", "0", "0", "0"};
}

void TestPartials::presets()
{
    QFETCH(QString, caption);
    QFETCH(QList<int>, positions);
    QFETCH(PartialAmps, amplitudes);
    QFETCH(QStringList, readouts);

    EditorForm e;
    for (QScrollBar* bar : e.f->SBpar)
        bar->setValue(33); // no preset stands there, so every bar must move
    FormFixture::click(e.preset(caption));

    QCOMPARE(e.positions(), positions);
    QCOMPARE(e.readouts(), readouts);
    // Exactly the doubles of the literals, as the sound is made from them.
    for (int k = 0; k < 8; ++k)
        QVERIFY2(e.f->PartialAmp[k] == amplitudes[k], qPrintable(QStringLiteral("partial %1").arg(k + 1)));
}

void TestPartials::presetPressedTwice_data()
{
    // The rows are shared; the test fetches only the caption and leaves the other columns alone.
    presets_data();
}

void TestPartials::presetPressedTwice()
{
    QFETCH(QString, caption);

    EditorForm e(true);
    for (QScrollBar* bar : e.f->SBpar)
        bar->setValue(33);
    // No preset has a bar at 33, so all eight must move, and exactly 8 means that none passes
    // through a value in between.
    QCOMPARE(e.changesDuring([&] { FormFixture::click(e.preset(caption)); }), 8);

    e.f->ClearStringArea(); // a layout in the spectrum view would draw the arrowheads again
    // The second press finds every bar in place, so nothing may change and nothing may be drawn.
    QCOMPARE(e.changesDuring([&] { FormFixture::click(e.preset(caption)); }), 0);
    QVERIFY(!hasStrokes(e.f.form()));
}

void TestPartials::defaultRightAfterStartUp()
{
    // No bar is touched first: the window must start in exactly the state the Default preset sets,
    // down to the same doubles.
    EditorForm e(true);
    QCOMPARE(e.positions(), DefaultPositions);
    QCOMPARE(e.readouts(), DefaultReadouts);
    const PartialAmps before = e.f->PartialAmp;
    e.f->ClearStringArea();

    QCOMPARE(e.changesDuring([&] { FormFixture::click(e.preset("Default")); }), 0);
    QVERIFY(e.f->PartialAmp == before);
    QVERIFY(!hasStrokes(e.f.form()));
}

// However many presets there are, each button stands whole inside the editor below the one
// before, with a description of its own.
void TestPartials::presetColumnHoldsItsLimit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("tops");
    // Both columns run from 48 to 120: four buttons stand 72 / 3 = 24 apart, five stand 72 / 4 =
    // 18 apart.
    QTest::addRow("the four") << 4 << QList<int>{48, 72, 96, 120};
    QTest::addRow("five") << 5 << QList<int>{48, 66, 84, 102, 120};
}

// The buttons are 17 pixels tall: at the column's limit each still clears the one above.
void TestPartials::presetColumnHoldsItsLimit()
{
    QFETCH(int, count);
    QFETCH(QList<int>, tops);
    QVERIFY(std::size_t(count) <= MaxPresets);
    QList<int> placed;
    // Asking for the positions directly lets a column of five be checked whatever number of
    // presets the program has.
    for (int i = 0; i < count; ++i)
        placed << PresetButtonTop(std::size_t(i), std::size_t(count));
    QCOMPARE(placed, tops);
    // The height of 17 plus one free pixel makes 18, which the column of five meets exactly.
    for (int i = 1; i < count; ++i)
        QVERIFY(placed[i] >= placed[i - 1] + 17 + 1);
}

void TestPartials::presetsShareTheColumn()
{
    EditorForm e;
    QCOMPARE(e.f->presetButtons.size(), Presets().size());
    // Stays null until the first button has been seen, as that one has nothing above it.
    QRect above;
    QStringList descriptions;
    for (QPushButton* button : e.f->presetButtons) {
        QVERIFY2(e.f->partialtonerPanel->rect().contains(button->geometry()), qPrintable(button->objectName()));
        // QRect::bottom() is the last row inside the rectangle: a button at 48, 17 tall, has its
        // bottom at 64, so the next may start at 65.
        QVERIFY2(above.isNull() || button->y() >= above.bottom() + 1, qPrintable(button->objectName()));
        QVERIFY2(!button->accessibleDescription().isEmpty() && !descriptions.contains(button->accessibleDescription()),
                 qPrintable(button->objectName()));
        descriptions << button->accessibleDescription();
        above = button->geometry();
    }
}

void TestPartials::tilbageNeedsOneListening()
{
    EditorForm e;
    TForm1& form = e.f.form();
    QVERIFY(form.partialtonerPanel->isVisible());
    QVERIFY(!form.Partialtoner->isEnabled());
    QVERIFY(form.PartialtonerGem->isVisible());
    QVERIFY(!form.PartialtonerGem->isEnabled());
    QVERIFY(!form.Opg1->isVisible() && !form.Opg2->isVisible());
    // The button is still disabled, so this click must leave the panel open.
    FormFixture::click(form.PartialtonerGem);
    QVERIFY(form.partialtonerPanel->isVisible());

    // One whole listening, ticked until Timer2 stops, is what enables the way back.
    FormFixture::click(form.Button1);
    e.f.runSequence(form.Timer2, &TForm1::Timer2Timer);
    QVERIFY(form.PartialtonerGem->isEnabled());
    FormFixture::click(form.PartialtonerGem);
    QVERIFY(!form.partialtonerPanel->isVisible());
    QVERIFY(!form.PartialtonerGem->isVisible());
    QVERIFY(form.Partialtoner->isEnabled());
    QVERIFY(form.Opg1->isVisible() && form.Opg2->isVisible());
    // Closing the editor must not move the bars.
    QCOMPARE(e.positions(), DefaultPositions);
}

void TestPartials::dragToBottomSilencesPartial()
{
    EditorForm e(true);
    QScrollBar* bar = e.f->SBpar[1];
    // The press must land on the thumb, since one beside it would page instead of drag. Only the
    // style knows where the thumb is, and QScrollBar's initStyleOption() is protected, so the
    // option is filled in by hand from the bar's own values.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    QVERIFY(!thumb.isEmpty());

    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    // A short drag first, with the button still down: the read-out must follow before the release.
    QTest::mouseMove(bar, thumb.center() + QPoint(0, 8));
    QVERIFY2(bar->value() > 50 && bar->value() < 100, "the read-out follows the drag");
    QCOMPARE(e.f->PLpar[1]->text(), QString::number(100 - bar->value()));
    // A full bar height is further than the thumb can travel, so the value stops at its maximum.
    QTest::mouseMove(bar, thumb.center() + QPoint(0, bar->height()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(0, bar->height()));

    QCOMPARE(bar->value(), 100);
    QCOMPARE(e.f->PLpar[1]->text(), QStringLiteral("0"));
    QCOMPARE(e.f->PartialAmp[1], 0.0);
    // A silent partial keeps a bar 2 pixels high in both rows.
    QCOMPARE(e.f->SpectrumBar[0][1]->height(), 2);
    QCOMPARE(e.f->SpectrumBar[1][1]->height(), 2);
}

void TestPartials::scrollBarMovesBarsInBothRows()
{
    EditorForm e(true);
    e.f->SBpar[2]->setValue(40);

    QCOMPARE(e.f->PLpar[2]->text(), QStringLiteral("60"));
    QVERIFY(e.f->PartialAmp[2] == 0.6);
    // The first index is the row, the second the partial. The heights expected in these tests fit
    // 2 + 60 times the amplitude: 0.6 gives 38, 0.5 gives 32, 0.25 gives 17 and 0 gives 2. The
    // rows differ only in y.
    QCOMPARE(e.f->SpectrumBar[0][2]->geometry(), QRect(299, 108, 9, 38));
    QCOMPARE(e.f->SpectrumBar[1][2]->geometry(), QRect(299, 201, 9, 38));
    QCOMPARE(e.f->SpectrumBar[0][1]->height(), 32); // the neighbours stay
    QCOMPARE(e.f->SpectrumBar[1][3]->height(), 17);
}

void TestPartials::soundFollowsTimbre_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<PartialAmps>("amplitudes");

    QTest::addRow("Sinustone") << "Sinustone" << PartialAmps{1, 0, 0, 0, 0, 0, 0, 0};
    QTest::addRow("Klarinet") << "Klarinet" << PartialAmps{1, 0, 0.45, 0, 0.56, 0, 0.48, 0};
}

void TestPartials::soundFollowsTimbre()
{
    QFETCH(QString, caption);
    QFETCH(PartialAmps, amplitudes);

    EditorForm e;
    FormFixture::click(e.preset(caption));
    QVERIFY(e.f->PartialAmp == amplitudes);
    // Drops whatever was played on the way here, so that the count below covers this listening
    // alone.
    e.f.player().images.clear();
    FormFixture::click(e.f->Button1);
    e.f.runSequence(e.f->Timer2, &TForm1::Timer2Timer);

    // A failed QCOMPARE leaves the test function, so front() below is reached only when there is
    // an image.
    QCOMPARE(e.f.player().images.size(), size_t(1));
    QVERIFY(e.f.player().images.front() == WaveImagePlain(3000, 100, 220, 220, amplitudes));
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in a source file.
QTEST_MAIN(TestPartials)
#include "tst_partials.moc"
