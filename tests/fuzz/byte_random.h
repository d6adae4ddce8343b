#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drill/random.h"

namespace fuzz {

// Draws from the fuzzer's input, so that the bytes themselves pick the task.
// Every draw takes as few bytes as its range needs (one for every range the
// drill asks for); once the bytes run out, every draw is 0.
class ByteRandom final : public drill::RandomSource {
public:
    explicit ByteRandom(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    int32_t Random(int32_t n) override {
        if (n <= 0) {
            return 0;
        }
        uint64_t value = 0;
        for (uint64_t range = 1; range < static_cast<uint64_t>(n) && !bytes_.empty(); range <<= 8) {
            value = value << 8 | bytes_.front();
            bytes_ = bytes_.subspan(1);
        }
        return static_cast<int32_t>(value % static_cast<uint64_t>(n));
    }

    // The bytes no draw has taken.
    std::string_view Rest() const {
        return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
    }

private:
    std::span<const uint8_t> bytes_;
};

}  // namespace fuzz
