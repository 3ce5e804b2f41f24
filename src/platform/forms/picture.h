// A picture: an image held by value (shared, copy on write), loaded from a
// file, taken from another control or drawn by the picture store.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/types.h"

namespace tallyro::forms {

namespace detail { struct PictureData; }

class Picture {
public:
    Picture();  // the empty picture
    ~Picture();
    Picture(const Picture&);
    Picture& operator=(const Picture&);

    // Loads a BMP, JPG, GIF or PNG file; backslashes are taken as separators.
    // An unreadable file gives the empty picture.
    static Picture fromFile(std::string_view path);
    // A picture of one colour (for tests and placeholders).
    static Picture filled(int widthPixels, int heightPixels, Color color);
    // A corner mark: an L of one colour along the top and left edges of a
    // square, `thickness` pixels wide, the rest transparent.
    static Picture cornerMark(int sizePixels, int thicknessPixels, Color color);
    // A picture drawn pixel by pixel: row after row from the top left, each
    // an RGB colour; missing pixels are black.
    static Picture fromPixels(int widthPixels, int heightPixels, const std::vector<Color>& pixels);

    // A copy scaled to the given size, for a picture shown stretched in a
    // cell of that size: scaled once here rather than at every paint.
    // Enlarging repeats pixels as the screen's stretch does; shrinking is
    // smooth.  The empty picture stays empty.
    Picture scaled(int widthPixels, int heightPixels) const;

    bool isEmpty() const;
    int widthPixels() const;
    int heightPixels() const;
    double width() const { return widthPixels() * kTwipsPerPixel; }   // twips
    double height() const { return heightPixels() * kTwipsPerPixel; }  // twips
    // The RGB colour of the pixel at (x, y) twips; -1 outside the picture.
    long long pixel(double x, double y) const;

    // Same image data (pictures copied from one another compare equal).
    bool sameAs(const Picture& other) const { return data_ == other.data_; }

    std::shared_ptr<const detail::PictureData> data() const { return data_; }
    explicit Picture(std::shared_ptr<const detail::PictureData> data);

private:
    std::shared_ptr<const detail::PictureData> data_;
};

}  // namespace tallyro::forms
