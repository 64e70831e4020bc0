// A 64-bit FNV-1a hash of the bytes of fields: what a result table or a window's
// picture was made from, told apart from other inputs in one word.
#pragma once

#include <cstddef>
#include <cstdint>

struct BytesHash {
    uint64_t value = 1469598103934665603ull;

    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    template <typename T>
    void Field(const T& v) {
        Bytes(&v, sizeof v);
    }
};
