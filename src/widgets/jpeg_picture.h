// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QLabel>

// Decodes JPEG bytes with libjpeg; a null image when the bytes are not a readable JPEG.
QImage DecodeJpeg(const QByteArray& bytes);

// A picture kept as JPEG bytes and decoded the first time it is shown, so that a picture the
// pupil may never open costs nothing at start-up.
class JpegPicture : public QLabel {
    Q_OBJECT
public:
    JpegPicture(const QString& resource, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_resource;
};
