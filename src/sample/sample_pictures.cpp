/*
 * Draws a square bitmap in memory from a function that gives the colour of each pixel, then stores
 * it in the picture folder. The category picks the colour and the product index the size of the
 * disc, so products of one category look related but not all alike.
 */
#include "sample/sample_pictures.h"

#include <cstdint>
#include <functional>

#include "stores/record_file.h"

namespace tallyro::sample {

namespace {

// A row takes 96 × 3 = 288 bytes, already a multiple of four, so the padding comes to zero at this
// size.
constexpr int kSide = 96;

struct Colour {
    std::uint8_t red, green, blue;
};

// Lowest byte first, as the format wants: 27702 in four bytes is 36 6C 00 00 in hex.
void putLittleEndian(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit bitmap, rows bottom up, each padded to four bytes.
std::string bitmapBytes(const std::function<Colour(int x, int y)>& pixel) {
    const int rowBytes = (kSide * 3 + 3) / 4 * 4;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes * kSide);
    std::string bytes = "BM";
    // File size: 14 bytes of file header, 40 of info header, then 288 × 96 = 27648 of pixels,
    // 27702 in all.
    putLittleEndian(bytes, 54 + dataSize, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 54, 4);
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, kSide, 4);
    putLittleEndian(bytes, kSide, 4);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 24, 2);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, dataSize, 4);
    putLittleEndian(bytes, 2835, 4);
    putLittleEndian(bytes, 2835, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 0, 4);
    // The positive height in the header means bottom row first, so y counts down.
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; ++x) {
            const Colour c = pixel(x, y);
            // The format stores blue, green, red.
            bytes += static_cast<char>(c.blue);
            bytes += static_cast<char>(c.green);
            bytes += static_cast<char>(c.red);
        }
        bytes.append(static_cast<std::size_t>(rowBytes - kSide * 3), '\0');
    }
    return bytes;
}

Colour categoryColour(std::string_view category) {
    const std::uint32_t hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(category));
    // Each channel falls between 90 and 229. std::hash may differ between standard libraries, and
    // the colours with it.
    return {static_cast<std::uint8_t>(90 + hash % 140), static_cast<std::uint8_t>(90 + (hash >> 8) % 140),
            static_cast<std::uint8_t>(90 + (hash >> 16) % 140)};
}

}  // namespace

bool writeProductPicture(int index, std::string_view category, std::string& fileName) {
    const Colour base = categoryColour(category);
    // From 26 to 37 pixels, so the disc stays clear of the three-pixel border.
    const int radius = 26 + index % 12;
    // a light tile with the category's colour as a round "package" in the middle
    const std::string bytes = bitmapBytes([&](int x, int y) {
        const int dx = x - kSide / 2, dy = y - kSide / 2;
        if (dx * dx + dy * dy <= radius * radius) return base;
        if (x < 3 || y < 3 || x >= kSide - 3 || y >= kSide - 3) return Colour{120, 120, 120};
        return Colour{245, 243, 236};
    });
    // Names count from 1: index 4 gives 样品5.bmp.
    fileName = "样品" + std::to_string(index + 1) + ".bmp";
    return replaceFileContent("\\图形资料\\" + fileName, bytes);
}

}  // namespace tallyro::sample
