// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// Decodes JPEG bytes with libjpeg; a null image when the bytes are not a readable JPEG.
QImage DecodeJpeg(const QByteArray& bytes);
