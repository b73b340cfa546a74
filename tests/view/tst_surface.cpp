// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing on the window surface in a window larger than at start-up, where the pictures reach
// beyond the string area and across the controls beside it.
#include <QTest>

#include "core/view/strings.h"
#include "support/form_fixture.h"

namespace {

const QRect StringArea(tonavik::StringArea.x, tonavik::StringArea.y, tonavik::StringArea.width,
                       tonavik::StringArea.height);
const QSize Enlarged(1400 - 8, 1000 - 27);

void listen(FormFixture& f)
{
    f->Button1Click();
    f.runSequence(f->Timer2, &TForm1::Timer2Timer);
}

// Grey of the bare window surface outside the string area; controls may use that grey themselves.
int greyOutsideTheArea(FormFixture& f, const QImage& image)
{
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            grey += !StringArea.contains(x, y) && !f->childAt(x, y) && image.pixel(x, y) == qRgb(128, 128, 128);
    return grey;
}

} // namespace

class TestSurface : public QObject {
    Q_OBJECT

private slots:
    void backToTheStartUpSizeLeavesNothing();
    void fansOutsideTheAreaLastUntilTheWindowIsRepainted();
    void manyRoundsKeepTheDrawingBounded();
};

void TestSurface::backToTheStartUpSizeLeavesNothing()
{
    FormFixture f;
    f.startLesson();
    listen(f);
    const QSize startUp = f->size();
    const QImage before = f->grab().toImage();

    f->resize(Enlarged);
    for (int round = 0; round < 3; ++round) {
        listen(f);
        f->Button2Click();
        f.runSequence(f->Timer6, &TForm1::Timer6Timer);
    }
    f->resize(startUp);
    listen(f);
    QCOMPARE(f->grab().toImage(), before);
}

void TestSurface::fansOutsideTheAreaLastUntilTheWindowIsRepainted()
{
    FormFixture f;
    f->resize(Enlarged);
    QTest::qWait(50);
    f->SvingStrengClick();
    const QImage drawn = f->grab().toImage();
    QVERIFY2(greyOutsideTheArea(f, drawn) > 100, "the fans do not reach across the controls");

    f->resize(Enlarged + QSize(1, 1));
    const QImage repainted = f->grab().toImage();
    QCOMPARE(greyOutsideTheArea(f, repainted), 0);
    // The part inside the area is kept.
    QCOMPARE(repainted.copy(StringArea), drawn.copy(StringArea));
}

void TestSurface::manyRoundsKeepTheDrawingBounded()
{
    FormFixture f;
    f.startLesson();
    f->resize(Enlarged);
    listen(f);
    const std::size_t afterOneRound = f->strokes().size();
    for (int round = 0; round < 200; ++round) {
        listen(f);
        f->BitBtn3Click();
    }
    QCOMPARE(f->strokes().size(), afterOneRound);
}

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
