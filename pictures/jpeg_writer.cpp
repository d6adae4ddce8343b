/*
 * Encodes a picture in memory: EncodeJpeg gathers the rows into one RGB block, Compress runs
 * libjpeg over it, and the result carries either the bytes or libjpeg's message. Failures inside
 * libjpeg come back through a longjmp, so the vectors live in EncodeJpeg, outside the frame that
 * the jump cuts short.
 */
#include "pictures/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace pictures {
namespace {

// libjpeg's default error handler ends the process; this one jumps back to the
// encoder so the failure can be reported.
struct ErrorTrap {
    // Must stay the first member: JumpOnError gets a pointer to it and casts that back to the
    // whole ErrorTrap.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->jump, 1);
}

// Kept free of objects with destructors: a longjmp out of libjpeg must not skip any.
bool Compress(const std::uint8_t* rgb, int width, int height, int quality, ErrorTrap& trap,
              unsigned char** buffer, unsigned long* size) {
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpOnError;
    // Set before jpeg_create_compress, which can itself fail and needs somewhere to jump to.
    // Zeroing info lets the destroy call cope with a compressor that was never fully created.
    if (setjmp(trap.jump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // Given a null buffer, libjpeg allocates the output with malloc, hence the free in EncodeJpeg.
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so that is set above; quality and optimize_coding follow, because the
    // defaults would overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    while (info.next_scanline < info.image_height) {
        // Libjpeg's row type is not const, though it just reads the samples; the write call
        // advances next_scanline, which ends the loop.
        auto* row = const_cast<JSAMPLE*>(rgb + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

Encoded EncodeJpeg(const Image& image, int quality) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) *
                3);
    for (int y = 0; y < image.Height(); ++y) {
        const std::vector<std::uint8_t> row = image.Row8(y);
        rgb.insert(rgb.end(), row.begin(), row.end());
    }

    ErrorTrap trap{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    Encoded result;
    if (Compress(rgb.data(), image.Width(), image.Height(), quality, trap, &buffer, &size))
        result.bytes.assign(buffer, buffer + size);
    else
        result.error = trap.message;
    std::free(buffer);
    return result;
}

}  // namespace pictures
