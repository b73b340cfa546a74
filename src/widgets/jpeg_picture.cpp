// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>

#include <QFile>
#include <QPixmap>

#include <jpeglib.h>

namespace {

// libjpeg hands returnToCaller a pointer to pub, which is cast back to ErrorManager to reach jump.
// That works only while pub stays the first member.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// libjpeg's own handler ends the process; this one returns to the caller instead.
[[noreturn]] void returnToCaller(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void silent(j_common_ptr) {}

// C style on purpose: no object with a destructor may live across the longjmp.
bool decode(const unsigned char* data, unsigned long size, QImage* out)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = returnToCaller;
    errors.pub.output_message = silent;
    // setjmp gives 0 on the first pass. A libjpeg error further down jumps back here with 1, so
    // the decompressor is freed and decode reports false.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // This must stand between reading the header, which sets the default colour space, and
    // starting. One grey byte per pixel matches Format_Grayscale8, so rows go straight into the
    // image.
    info.out_color_space = JCS_GRAYSCALE;
    jpeg_start_decompress(&info);
    *out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_Grayscale8);
    while (info.output_scanline < info.output_height) {
        // Each row's address is asked for anew because QImage pads rows to four bytes.
        // jpeg_read_scanlines advances output_scanline, which ends the loop.
        JSAMPROW row = out->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes)
{
    QImage image;
    if (bytes.isEmpty() || !decode(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                   static_cast<unsigned long>(bytes.size()), &image))
        return {};
    return image;
}

JpegPicture::JpegPicture(const QString& resource, QWidget* parent) : QLabel(parent), m_resource(resource)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void JpegPicture::showEvent(QShowEvent* event)
{
    // A null pixmap means not decoded yet. If opening or decoding fails it stays null, and the
    // next showing tries again.
    if (pixmap().isNull()) {
        QFile file(m_resource);
        if (file.open(QIODevice::ReadOnly))
            setPixmap(QPixmap::fromImage(DecodeJpeg(file.readAll())));
    }
    QLabel::showEvent(event);
}
