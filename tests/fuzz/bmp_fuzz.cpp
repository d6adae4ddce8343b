// Any bytes as a tile picture file through the game's bitmap loader.

#include "tests/fuzz/picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzPictureLoader(picture_io::LoadBmp, data, size);
    return 0;
}
