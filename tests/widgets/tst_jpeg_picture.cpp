// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTest>

#include "support/standard_error.h"
#include "widgets/jpeg_picture.h"

namespace {

QByteArray entryPicture()
{
    QFile file(QStringLiteral(TONAVIK_SOURCE_DIR "/assets/image2.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture with its frame header saying it is 0 pixels wide.
QByteArray withoutWidth(QByteArray bytes)
{
    const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (frame >= 0)
        bytes[frame + 7] = bytes[frame + 8] = 0;
    return bytes;
}

} // namespace

class TestJpegPicture : public QObject {
    Q_OBJECT
private slots:
    void damagedBytes_data();
    void damagedBytes();
};

// libjpeg's own error handler would end the program here; ours falls back to no picture, and
// libjpeg's complaints never reach the terminal.
void TestJpegPicture::damagedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    const QByteArray whole = entryPicture();
    QVERIFY(whole.size() > 1000);
    QTest::addRow("whole") << whole << QSize(268, 326);
    QTest::addRow("empty") << QByteArray() << QSize(0, 0);
    QTest::addRow("not a JPEG") << QByteArray("Tonavik") << QSize(0, 0);
    QTest::addRow("cut within the header") << whole.left(200) << QSize(0, 0);
    QTest::addRow("no width") << withoutWidth(whole) << QSize(0, 0);
    // Cut within the picture data, libjpeg warns and fills the rest: the picture keeps its size.
    QTest::addRow("cut within the picture data") << whole.left(whole.size() / 2) << QSize(268, 326);
}

void TestJpegPicture::damagedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QImage image;
    const QByteArray printed = tonavik::test::StderrOf([&] { image = DecodeJpeg(bytes); });
    QCOMPARE(image.size(), size);
    QCOMPARE(image.isNull(), size.isEmpty());
    QCOMPARE(printed, QByteArray());
}

QTEST_MAIN(TestJpegPicture)
#include "tst_jpeg_picture.moc"
