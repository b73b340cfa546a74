// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view/strings.h"
#include "string_rows.h"
#include "support/form_fixture.h"

#include <QTest>

using namespace tonavik;

namespace {

// Runs the string commands on a real form and checks the outcome at two levels: the strokes the
// form records, point by point, and the pixels of its grabbed picture, where controls cover parts
// of the drawing. Strokes are picked out by colour, grey for vibrating curves and black for
// resting strings, and then addressed by their order in the form. Some tests enlarge the window
// first, which tells the terms that follow its size from those that stay fixed.
const QRgb GreyPen = qRgb(128, 128, 128);
const QRgb BlackPen = qRgb(0, 0, 0);
const QRect Area(StringArea.x, StringArea.y, StringArea.width, StringArea.height);
using Command = void (TForm1::*)();

// Copies the strokes of one colour in the order the form holds them. The tests address the result
// by index, so that order matters.
std::vector<Stroke> strokesOf(const TForm1& form, std::uint32_t rgb)
{
    std::vector<Stroke> found;
    for (const Stroke& s : form.strokes())
        if (s.rgb == rgb)
            found.push_back(s);
    return found;
}

// Drops the alpha byte, which qRgb sets to 0xff. A pen colour has to be masked the same way, or
// 0xff808080 would never equal 0x808080.
QRgb pixelAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}

// Rows a horizontal stroke at y covers in column x.
QList<int> blackRowsAround(const QImage& image, int x, int y)
{
    // Seven rows are searched, so a line that is shifted or too thick shows up as wrong or extra
    // rows.
    QList<int> rows;
    for (int row = y - 3; row <= y + 3; ++row)
        if (pixelAt(image, x, row) == (BlackPen & 0xffffff))
            rows << row;
    return rows;
}

} // namespace

class TestStrings : public QObject {
    Q_OBJECT

private slots:
    void bridgeX_data() { AddBridgeXRows(); }
    void bridgeX();
    void vibratingBoth();
    void shapesHidden_data();
    void shapesHidden();
    void fixedTermsStayAfterResize();
    void vibratingPicturePixels();
    void restPicturePixels();
    void clearWipesTheAreaOfALargerWindow();
};

// Length2 must be set before the command, which places the bridge from it: 885 gives column 103.
// The fan then has to start at that column.
void TestStrings::bridgeX()
{
    QFETCH(double, length);
    QFETCH(int, bridgeX);
    FormFixture f(false);
    f->Length2 = length;
    f->SvingStreng2Click();
    QCOMPARE(f->BridgeX, bridgeX);
    QCOMPARE(f->StringLeftX, 35);
    QCOMPARE(f->StringRightX, 590);
    const auto fans = strokesOf(f.form(), Grey);
    QCOMPARE(fans.size(), std::size_t(7));
    QCOMPARE(fans.front().points.front().x, bridgeX);
    QCOMPARE(fans.front().points.back().x, 590);
}

// Strokes 0 to 6 are the upper fan and 7 to 13 the lower. A curve has 101 points, so point 50 is
// its middle. There the outermost upper curves lie at 157.75 - 12.2322 = 145.5178, so 146, and at
// 157.75 + 12.2322 = 169.9822, so 170.
void TestStrings::vibratingBoth()
{
    FormFixture f(false);
    QCOMPARE(f->Length2, 885.0);
    f->SvingStrengClick();
    QCOMPARE(f->BridgeX, 103);
    const auto fans = strokesOf(f.form(), Grey);
    QCOMPARE(fans.size(), std::size_t(14));
    for (const Stroke& s : fans)
        QCOMPARE(s.width, 1);
    QCOMPARE(fans[0].points[50].y, 146);
    QCOMPARE(fans[6].points[50].y, 170);
    QCOMPARE(fans[7].points[50], (Point{346, 213}));
    QCOMPARE(fans[13].points[50].y, 238);
    QCOMPARE(ys(fans[3].points), constant(158));
    QCOMPARE(ys(fans[10].points), constant(226));
    // The one black stroke is the resting piece of the lower string, from its left end to the
    // bridge.
    const auto black = strokesOf(f.form(), Black);
    QCOMPARE(black.size(), std::size_t(1));
    QCOMPARE(black[0].width, 2);
    QCOMPARE(black[0].points, (std::vector<Point>{{35, 226}, {103, 226}}));
}

// A vibrating command hides the shape of each string it sets in motion; stopping hides neither.
void TestStrings::shapesHidden_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("string1Stays");
    QTest::addColumn<bool>("string2Stays");
    QTest::addRow("StopStreng") << &TForm1::StopStrengClick << true << true;
    QTest::addRow("SvingStreng") << &TForm1::SvingStrengClick << false << false;
    QTest::addRow("SvingStreng1") << &TForm1::SvingStreng1Click << false << true;
    QTest::addRow("SvingStreng2") << &TForm1::SvingStreng2Click << true << false;
}

void TestStrings::shapesHidden()
{
    QFETCH(Command, command);
    QFETCH(bool, string1Stays);
    QFETCH(bool, string2Stays);
    FormFixture f;
    f.finishGreeting();
    QVERIFY(f->string1->isVisible() && f->string2->isVisible());
    (f.form().*command)();
    QCOMPARE(f->string1->isVisible(), string1Stays);
    QCOMPARE(f->string2->isVisible(), string2Stays);

    // No command shows them again.
    f->string1->hide();
    f->string2->hide();
    (f.form().*command)();
    QVERIFY(!f->string1->isVisible());
    QVERIFY(!f->string2->isVisible());
}

void TestStrings::fixedTermsStayAfterResize()
{
    // Outer size 1000 x 700: XL 45, XR 773, Y1 195, Y2 300.
    auto resized = [](Command command) {
        // The fixture is held by pointer so that it can be returned and replaced. Each assignment
        // below builds the new form before the former one is destroyed.
        auto f = std::make_unique<FormFixture>(false);
        (*f)->resize(1000 - 8, 700 - 27);
        (f->form().*command)();
        return f;
    };

    auto f = resized(&TForm1::SvingStreng1Click);
    auto black = strokesOf(f->form(), Black);
    QCOMPARE(black.size(), std::size_t(1));
    QCOMPARE(black[0].points, (std::vector<Point>{{45, 226}, {773, 226}}));
    auto fans = strokesOf(f->form(), Grey);
    QCOMPARE(fans.size(), std::size_t(7));
    QCOMPARE(ys(fans[3].points), constant(158)); // 137.75 + 20, not H/4
    QCOMPARE(fans[0].points[50].y, 146);
    QCOMPARE(fans[3].points.back().x, 773);

    f = resized(&TForm1::SvingStrengClick);
    fans = strokesOf(f->form(), Grey);
    QCOMPARE(fans.size(), std::size_t(14));
    QCOMPARE(ys(fans[3].points), constant(195)); // H/4 + 20
    QCOMPARE(fans[7].points.front().y, 226);     // the first point keeps 275.5
    QCOMPARE(fans[7].points[1].y, 300);
    // 300 - 12.2322 = 287.7678 gives 288. An amplitude in proportion to the height 700 would be
    // about 15.54 and give 284, as for the lower string alone below.
    QCOMPARE(fans[7].points[50].y, 288); // amplitude from 551
    QCOMPARE(fans[7].points.back().x, 590);

    f = resized(&TForm1::SvingStreng2Click);
    fans = strokesOf(f->form(), Grey);
    QCOMPARE(fans.size(), std::size_t(7));
    QCOMPARE(fans[0].points.front().y, 300);
    QCOMPARE(fans[0].points[50].y, 284); // amplitude from H
    // The order is the piece left of the bridge, then the upper string at rest. The bridge stays
    // at 103 although the left end has moved from 35 to 45.
    black = strokesOf(f->form(), Black);
    QCOMPARE(black.size(), std::size_t(2));
    QCOMPARE(black[0].points, (std::vector<Point>{{45, 300}, {103, 300}}));
    QCOMPARE(black[1].points, (std::vector<Point>{{45, 195}, {773, 195}}));

    f = resized(&TForm1::StopStrengClick);
    black = strokesOf(f->form(), Black);
    QCOMPARE(black.size(), std::size_t(2));
    QCOMPARE(black[0].points, (std::vector<Point>{{45, 195}, {773, 195}}));
    QCOMPARE(black[1].points, (std::vector<Point>{{45, 300}, {773, 300}}));
}

// The expected points come from the core's curves, so the window must paint what the core
// computes. The bridge column 103 holds only for the starting length of 885.
void TestStrings::vibratingPicturePixels()
{
    FormFixture f;
    f->SvingStrengClick();
    const QImage image = f->grab().toImage();

    for (int k : {1, 3, 5, 7})
        for (int i : {20, 50, 80}) {
            const Point upper = UpperCurve(k, 770, 551, 137.75L)[i];
            const Point lower = LowerCurve(k, 103, 590, 551, 551, 275.5L)[i];
            for (Point p : {upper, lower})
                QVERIFY2(pixelAt(image, p.x, p.y) == (GreyPen & 0xffffff),
                         qPrintable(QStringLiteral("k %1 i %2 at %3,%4").arg(k).arg(i).arg(p.x).arg(p.y)));
        }

    for (int x : {50, 70, 95})
        QVERIFY(blackRowsAround(image, x, 226).contains(226));

    // The bridge and the pegs stand above the drawing.
    const QRect block = f->klods->geometry().adjusted(1, 1, -1, -1);
    // One pixel is left off each side, so the block's edge is not tested. A stroke painted over
    // the bridge would break the red.
    for (int x = block.left(); x <= block.right(); ++x)
        for (int y = block.top(); y <= block.bottom(); ++y)
            QVERIFY2(pixelAt(image, x, y) == 0xff0000, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The centre of Shape1 gives the reference colour. It must differ from both pens, or a stroke
    // across a peg could not be told from the peg.
    const QRgb peg = pixelAt(image, f->Shape1->geometry().center().x(), f->Shape1->geometry().center().y());
    QVERIFY(peg != (GreyPen & 0xffffff) && peg != 0);
    for (Shape* s : {f->Shape1, f->Shape2, f->Shape3, f->Shape4}) {
        const int cx = s->geometry().center().x();
        for (int y : {158, 226})
            if (s->geometry().contains(cx, y))
                QCOMPARE(pixelAt(image, cx, y), peg);
    }
}

void TestStrings::restPicturePixels()
{
    FormFixture f;
    // Vibrating comes first because it hides both string shapes, and stopping does not show them
    // again.
    f->SvingStrengClick();
    f->StopStrengClick();
    QVERIFY(!f->string1->isVisible() && !f->string2->isVisible()); // the black comes from the drawing
    const QImage image = f->grab().toImage();

    // The 2-px pen covers the row of the line and the one above: where the string shapes stand.
    for (Shape* shape : {f->string1, f->string2}) {
        // A hidden shape keeps its position, so it still gives the expected rows: 157 and 158 for
        // string1, searched for in rows 155 to 161.
        const QList<int> rows{shape->y(), shape->y() + 1};
        for (int x : {60, 150, 315, 500, 570})
            QCOMPARE(blackRowsAround(image, x, shape->y() + 1), rows);
    }
    QCOMPARE(f->string1->y() + 1, 158);
    QCOMPARE(f->string2->y() + 1, 226);

    // Controls may use that grey themselves (the title's edges): look at the bare surface only.
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (!f->childAt(x, y))
                QVERIFY2(pixelAt(image, x, y) != (GreyPen & 0xffffff),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

// In a larger window the fans and lines reach beyond the string area; erasing the area must still
// leave none of their grey inside it, while what lies outside stays drawn.
void TestStrings::clearWipesTheAreaOfALargerWindow()
{
    FormFixture f;
    f->resize(1000 - 8, 700 - 27);
    f->SvingStreng1Click();
    f->StopStrengClick();
    const QImage image = f->grab().toImage();
    // childAt() finds visible children only, so the surface under the hidden string1 is scanned
    // too.
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (!f->childAt(x, y))
                QVERIFY2(pixelAt(image, x, y) != (GreyPen & 0xffffff),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // At this size the line ends at 773. The next two checks make sure that it passes the area's
    // right edge and that no control covers the probed pixel, so the black found there belongs to
    // the drawing.
    const RestStrings rest = RestStringsFor(f->W(), f->H());
    QVERIFY(rest.XR > Area.right() + 10);
    QVERIFY(!f->childAt(760, rest.Y1));
    QCOMPARE(pixelAt(image, 760, rest.Y1), BlackPen & 0xffffff);
}

QTEST_MAIN(TestStrings)
#include "tst_strings.moc"
