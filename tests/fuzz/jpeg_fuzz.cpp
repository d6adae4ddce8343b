// Any bytes as a photo file through the game's JPEG loader.

#include "tests/fuzz/picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzPictureLoader(picture_io::LoadJpeg, data, size);
    return 0;
}
